// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page tells its tests and benchmarks of what it shows (web/site/main.js,
// window.trivellePage, see tests/web/README.md): read-only, in CSS pixels of the page, through the
// scale the adapter shows the window at.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <utility>

#include "app/web_json.h"
#include "app/web_page.h"
#include "platform/web/WebBackend.h"
#include "shell/Form1.h"

namespace {

using webpage::Json;
using webpage::told;

shell::Form1* form() {
    return webpage::fenêtre();
}

// CSS pixels of the page per pixel of the window.
double scale() {
    return platform::web::pageScale(form()->nativeWindow());
}

// Where the window's client area starts, in pixels of the screen.
platform::PointI clientOrigin() {
    return form()->nativeWindow().clientGeometry().topLeft();
}

// A rectangle of the screen, where it shows on the page.
void rectValue(Json& j, const platform::RectI& r) {
    const double k = scale();
    j.open('{').key("x").value(r.x * k).key("y").value(r.y * k);
    j.key("width").value(r.width * k).key("height").value(r.height * k).close('}');
}

void rectOnPage(Json& j, const platform::Widget& widget) {
    rectValue(j, widget.treeRect().translated(clientOrigin().x, clientOrigin().y));
}

// A control's "rect" on the page and whether it is "shown", in the object being written.
void placeOnPage(Json& j, const platform::Widget& widget) {
    j.key("rect");
    rectOnPage(j, widget);
    j.key("shown").value(widget.isShown());
}

bool validActivity(int n) {
    return form() && n >= 1 && n <= form()->NombreDActivités();
}

void figureToPage(Json& j, int n, double x, double y) {
    if (!form() || !validActivity(n)) {
        j.null();
        return;
    }
    platform::FigureControl& control = form()->Figure(n);
    const graphics::PointF p = control.vue().mapping().toView(figure::Vec{x, y});
    const platform::PointI at = control.mapToTree({0, 0});
    const platform::PointI origin = clientOrigin();
    const double k = scale();
    j.open('{').key("x").value((origin.x + at.x + p.x) * k);
    j.key("y").value((origin.y + at.y + p.y) * k).close('}');
}

const figure::Figure* figureOf(int n) {
    return form() && validActivity(n) ? form()->Figure(n).vue().figure() : nullptr;
}

std::optional<figure::Vec> pointOf(int n, const std::string& name) {
    const figure::Figure* f = figureOf(n);
    if (!f) return std::nullopt;
    const std::optional<figure::Vec> p = f->point(name);
    if (!p || !std::isfinite(p->x) || !std::isfinite(p->y)) return std::nullopt;
    return p;
}

// {x, y, page: {x, y}} and, for the figure's list, its name.
void pointValue(Json& j, int n, const figure::Vec& p, const std::string* name = nullptr) {
    j.open('{').key("x").value(p.x).key("y").value(p.y).key("page");
    figureToPage(j, n, p.x, p.y);
    if (name) j.key("name").value(*name);
    j.close('}');
}

void state(Json& s) {
    s.open('{');
    if (!form()) {
        s.close('}');
        return;
    }
    s.key("caption").value(form()->caption());
    s.key("window");
    rectValue(s, form()->nativeWindow().frameGeometry());
    s.key("client");
    rectValue(s, form()->nativeWindow().clientGeometry());
    s.key("windowState").value(static_cast<int>(form()->WindowState()));
    s.key("ratio").value(form()->nativeWindow().devicePixelRatio());
    s.key("scale").value(scale());
    s.key("activity").value(static_cast<int>(form()->NumAct));
    s.key("labels").open('[');
    for (int i = 0; i < form()->NombreDActivités(); ++i) {
        const platform::Label& label = form()->LblNumAct(i);
        s.open('{').key("caption").value(label.caption()).key("rect");
        rectOnPage(s, label);
        s.key("done").value(label.backColor() == shell::kCouleurRéussi).close('}');
    }
    s.close(']');
    s.key("button").open('{').key("caption").value(form()->CmdTest->caption());
    placeOnPage(s, *form()->CmdTest);
    s.close('}');
    s.key("instruction").open('{');
    placeOnPage(s, *form()->PictHypo);
    s.close('}');
    s.key("summary").open('{');
    placeOnPage(s, *form()->PictDonc);
    s.close('}');
    // The window's own buttons, those the page shows and those it does not.
    s.key("windowButtons").open('{');
    const std::pair<const char*, const platform::CommandButton*> buttons[] = {
        {"minimise", form()->CommandRéduire},
        {"maximise", form()->CommandAgrandir},
        {"close", form()->CommandFin}};
    for (const auto& [name, b] : buttons) {
        s.key(name).open('{').key("caption").value(b->caption());
        s.key("toolTip").value(b->toolTipText());
        placeOnPage(s, *b);
        s.close('}');
    }
    s.close('}');
    // Where the keyboard is on its path: a number, a point of the figure, the test button.
    s.key("keyboard");
    if (const std::optional<shell::Arrêt> stop = form()->ArrêtAuClavier()) {
        s.open('{').key("stop").value(stop->genre == shell::Arrêt::Numéro  ? "number"
                                      : stop->genre == shell::Arrêt::Point ? "point"
                                                                           : "button");
        s.key("index").value(static_cast<int>(stop->rang));
        if (stop->genre == shell::Arrêt::Point)
            s.key("point").value(form()->Figure(form()->NumAct).pointChoisi());
        s.close('}');
    } else {
        s.null();
    }
    // The figure in front: its view on the page and its movable points.
    const int n = form()->NumAct;
    if (validActivity(n)) {
        platform::FigureControl& control = form()->Figure(n);
        s.key("figure").open('{').key("number").value(n);
        placeOnPage(s, control);
        s.key("points").open('[');
        for (const std::string& name : control.pointsMobiles())
            if (const std::optional<figure::Vec> p = pointOf(n, name)) pointValue(s, n, *p, &name);
        s.close(']').close('}');
    }
    s.close('}');
}

}  // namespace

// What the page tells its tests (web/site/main.js, window.trivellePage).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tv_page_state() {
    Json j;
    state(j);
    return told(j);
}

EMSCRIPTEN_KEEPALIVE const char* tv_page_figure_to_page(int n, double x, double y) {
    Json j;
    figureToPage(j, n, x, y);
    return told(j);
}

EMSCRIPTEN_KEEPALIVE const char* tv_page_figure_number(int n, const char* name) {
    Json j;
    const figure::Figure* f = figureOf(n);
    const std::optional<double> v = f && name ? f->number(name) : std::nullopt;
    if (v)
        j.value(*v);
    else
        j.null();
    return told(j);
}

EMSCRIPTEN_KEEPALIVE const char* tv_page_figure_point(int n, const char* name) {
    Json j;
    if (const std::optional<figure::Vec> p = name ? pointOf(n, name) : std::nullopt)
        pointValue(j, n, *p);
    else
        j.null();
    return told(j);
}

}  // extern "C"
