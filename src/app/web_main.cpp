// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Trivelle in a page: the program on the browser adapter. The window is made and laid out by
// Form_Load, as on the desktop; then main() returns and the runtime stays alive (the module is
// linked with -sEXIT_RUNTIME=0, and the page calls main() itself: web/site/main.js), the page's
// events driving the window from then on.
//
// The page also answers what it shows, for its tests and benchmarks (window.trivellePage, see
// tests/web/README.md): read-only, in CSS pixels of the page, through the scale the adapter shows
// the window at.

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/web/WebBackend.h"
#include "shell/Form1.h"

namespace {

using emscripten::val;

shell::Form1* form = nullptr;

// CSS pixels of the page per pixel of the window.
double scale() {
    return platform::web::pageScale(form->nativeWindow());
}

// Where the window's client area starts, in pixels of the screen.
platform::PointI clientOrigin() {
    return form->nativeWindow().clientGeometry().topLeft();
}

// A rectangle of the screen, where it shows on the page.
val rectValue(const platform::RectI& r) {
    const double k = scale();
    val o = val::object();
    o.set("x", r.x * k);
    o.set("y", r.y * k);
    o.set("width", r.width * k);
    o.set("height", r.height * k);
    return o;
}

val rectOnPage(const platform::Widget& widget) {
    return rectValue(widget.treeRect().translated(clientOrigin().x, clientOrigin().y));
}

bool validActivity(int n) {
    return n >= 1 && n <= 12;
}

val figureToPage(int n, double x, double y) {
    if (!form || !validActivity(n)) return val::null();
    platform::FigureControl& control = form->Figure(n);
    const graphics::PointF p = control.view().mapping().toView(figure::Vec{x, y});
    const platform::PointI at = control.mapToTree({0, 0});
    const platform::PointI origin = clientOrigin();
    const double k = scale();
    val o = val::object();
    o.set("x", (origin.x + at.x + p.x) * k);
    o.set("y", (origin.y + at.y + p.y) * k);
    return o;
}

val figureNumber(int n, const std::string& name) {
    if (!form || !validActivity(n)) return val::null();
    const figure::Figure* f = form->Figure(n).view().figure();
    if (!f) return val::null();
    const std::optional<double> v = f->number(name);
    return v && std::isfinite(*v) ? val(*v) : val::null();
}

val pointOf(int n, const std::string& name) {
    if (!form || !validActivity(n)) return val::null();
    const figure::Figure* f = form->Figure(n).view().figure();
    if (!f) return val::null();
    const std::optional<figure::Vec> p = f->point(name);
    if (!p || !std::isfinite(p->x) || !std::isfinite(p->y)) return val::null();
    val o = val::object();
    o.set("x", p->x);
    o.set("y", p->y);
    o.set("page", figureToPage(n, p->x, p->y));
    return o;
}

val state() {
    val s = val::object();
    if (!form) return s;
    s.set("caption", form->caption());
    s.set("window", rectValue(form->nativeWindow().frameGeometry()));
    s.set("client", rectValue(form->nativeWindow().clientGeometry()));
    s.set("windowState", form->WindowState());
    s.set("ratio", form->nativeWindow().devicePixelRatio());
    s.set("scale", scale());
    s.set("activity", static_cast<int>(form->NumAct));
    val labels = val::array();
    for (int i = 0; i < 12; ++i) {
        const platform::Label& label = form->LblNumAct(i);
        val l = val::object();
        l.set("caption", label.caption());
        l.set("rect", rectOnPage(label));
        l.set("done", label.backColor() == shell::kCouleurRéussi);
        labels.call<void>("push", l);
    }
    s.set("labels", labels);
    val button = val::object();
    button.set("caption", form->CmdTest->caption());
    button.set("rect", rectOnPage(*form->CmdTest));
    button.set("shown", form->CmdTest->isShown());
    s.set("button", button);
    val instruction = val::object();
    instruction.set("rect", rectOnPage(*form->PictHypo));
    instruction.set("shown", form->PictHypo->isShown());
    s.set("instruction", instruction);
    val summary = val::object();
    summary.set("rect", rectOnPage(*form->PictDonc));
    summary.set("shown", form->PictDonc->isShown());
    s.set("summary", summary);
    // The window's own buttons, those the page shows and those it does not.
    val windowButtons = val::object();
    const std::pair<const char*, const platform::CommandButton*> buttons[] = {
        {"minimise", form->CommandRéduire},
        {"maximise", form->CommandAgrandir},
        {"close", form->CommandFin}};
    for (const auto& [name, b] : buttons) {
        val o = val::object();
        o.set("caption", b->caption());
        o.set("toolTip", b->toolTipText());
        o.set("rect", rectOnPage(*b));
        o.set("shown", b->isShown());
        windowButtons.set(name, o);
    }
    s.set("windowButtons", windowButtons);
    // Where the keyboard is on its path: a number, a point of the figure, the test button.
    if (const std::optional<shell::Arrêt> stop = form->ArrêtAuClavier()) {
        val k = val::object();
        k.set("stop", stop->genre == shell::Arrêt::Numéro  ? "number"
                      : stop->genre == shell::Arrêt::Point ? "point"
                                                           : "button");
        k.set("index", stop->rang);
        if (stop->genre == shell::Arrêt::Point)
            k.set("point", form->Figure(form->NumAct).pointChoisi());
        s.set("keyboard", k);
    } else {
        s.set("keyboard", val::null());
    }
    // The figure in front: its view on the page and its movable points.
    const int n = form->NumAct;
    if (validActivity(n)) {
        platform::FigureControl& control = form->Figure(n);
        val f = val::object();
        f.set("number", n);
        f.set("rect", rectOnPage(control));
        f.set("shown", control.isShown());
        val points = val::array();
        for (const std::string& name : control.pointsMobiles()) {
            val p = pointOf(n, name);
            if (p.isNull()) continue;
            p.set("name", name);
            points.call<void>("push", p);
        }
        f.set("points", points);
        s.set("figure", f);
    }
    return s;
}

// The figures not read for the first frame, one a task so that the pupil's input comes between:
// a figure needed before its turn (a click on its number) is read then.
void readNextFigure(void*) {
    for (int n = 1; n <= 12; ++n) {
        if (form->Figure(n).readKeptText()) {
            emscripten_set_timeout(readNextFigure, 0, nullptr);
            return;
        }
    }
}

EM_BOOL afterFirstFrame(double, void*) {
    emscripten_set_timeout(readNextFigure, 0, nullptr);
    return EM_FALSE;
}

}  // namespace

int main() {
    platform::installBackend(platform::web::makeBackend());
    // Lives as long as the page: nothing ever closes it.
    form = new shell::Form1(nullptr, shell::LectureDesFigures::AuBesoin);
    form->Form_Load();
    emscripten_request_animation_frame(afterFirstFrame, nullptr);
    // Returning keeps the runtime (no exit at all, see above), without the exception that
    // emscripten_exit_with_live_runtime() throws to unwind main()'s stack.
    return 0;
}

EMSCRIPTEN_BINDINGS(trivelle_page) {
    emscripten::function("pageState", &state);
    emscripten::function("figureToPage", &figureToPage);
    emscripten::function("figureNumber", &figureNumber);
    emscripten::function("figurePoint", &pointOf);
}
