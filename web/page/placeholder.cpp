// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PLACEHOLDER, to be replaced by the browser adapter of the platform port: until the program
// above the port builds without Qt, the page shows the engine alone. It reads an activity's
// figure and hands the page what is drawn (points, segments, lines, circles) and drags free
// points; page/placeholder.js paints them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <variant>

#include "activities/figures/FigureTexts.h"
#include "figure/model/figure.h"

namespace {

using emscripten::val;

std::unique_ptr<figure::Figure> current;

bool loadActivity(int n) {
    auto read = figure::Figure::read(activities::activityFigureText(n));
    if (!std::holds_alternative<figure::Figure>(read)) return false;
    current = std::make_unique<figure::Figure>(std::move(std::get<figure::Figure>(read)));
    return true;
}

val window() {
    val out = val::object();
    if (!current) return out;
    const figure::ViewWindow w = current->window();
    out.set("xmin", w.xmin);
    out.set("xmax", w.xmax);
    out.set("ymax", w.ymax);
    return out;
}

val shape(const char* kind, std::string_view name) {
    val s = val::object();
    s.set("kind", std::string(kind));
    s.set("name", std::string(name));
    return s;
}

// What is drawn now, in construction order.
val shapes() {
    val out = val::array();
    if (!current) return out;
    current->forEachObject([&](const figure::ObjectView& o) {
        if (o.style.hidden || !current->isDrawn(o.name)) return;
        if (auto* p = std::get_if<figure::PointValue>(&o.value)) {
            val s = shape("point", o.name);
            s.set("x", p->p.x);
            s.set("y", p->p.y);
            s.set("free", o.isFree && !o.isLocked);
            out.call<void>("push", s);
        } else if (auto* g = std::get_if<figure::SegmentValue>(&o.value)) {
            val s = shape("segment", o.name);
            s.set("ax", g->a.x);
            s.set("ay", g->a.y);
            s.set("bx", g->b.x);
            s.set("by", g->b.y);
            out.call<void>("push", s);
        } else if (auto* l = std::get_if<figure::LineValue>(&o.value)) {
            val s = shape("line", o.name);
            s.set("ax", l->a.x);
            s.set("ay", l->a.y);
            s.set("bx", l->b.x);
            s.set("by", l->b.y);
            out.call<void>("push", s);
        } else if (auto* c = std::get_if<figure::CircleValue>(&o.value)) {
            val s = shape("circle", o.name);
            s.set("x", c->centre.x);
            s.set("y", c->centre.y);
            s.set("r", c->radius);
            out.call<void>("push", s);
        }
    });
    return out;
}

bool drag(const std::string& name, double x, double y) {
    return current && current->drag(name, {x, y}) == figure::DragResult::Ok;
}

}  // namespace

EMSCRIPTEN_BINDINGS(trivelle_placeholder) {
    emscripten::function("loadActivity", &loadActivity);
    emscripten::function("window", &window);
    emscripten::function("shapes", &shapes);
    emscripten::function("drag", &drag);
}
