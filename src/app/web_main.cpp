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

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/web_json.h"
#include "app/web_page.h"
#include "figure/lang/decimal.h"
#include "platform/web/WebBackend.h"
#include "shell/Form1.h"

namespace {

using webpage::Json;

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
    return form && n >= 1 && n <= form->NombreDActivités();
}

void figureToPage(Json& j, int n, double x, double y) {
    if (!form || !validActivity(n)) {
        j.null();
        return;
    }
    platform::FigureControl& control = form->Figure(n);
    const graphics::PointF p = control.vue().mapping().toView(figure::Vec{x, y});
    const platform::PointI at = control.mapToTree({0, 0});
    const platform::PointI origin = clientOrigin();
    const double k = scale();
    j.open('{').key("x").value((origin.x + at.x + p.x) * k);
    j.key("y").value((origin.y + at.y + p.y) * k).close('}');
}

const figure::Figure* figureOf(int n) {
    return form && validActivity(n) ? form->Figure(n).vue().figure() : nullptr;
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
    if (!form) {
        s.close('}');
        return;
    }
    s.key("caption").value(form->caption());
    s.key("window");
    rectValue(s, form->nativeWindow().frameGeometry());
    s.key("client");
    rectValue(s, form->nativeWindow().clientGeometry());
    s.key("windowState").value(static_cast<int>(form->WindowState()));
    s.key("ratio").value(form->nativeWindow().devicePixelRatio());
    s.key("scale").value(scale());
    s.key("activity").value(static_cast<int>(form->NumAct));
    s.key("labels").open('[');
    for (int i = 0; i < form->NombreDActivités(); ++i) {
        const platform::Label& label = form->LblNumAct(i);
        s.open('{').key("caption").value(label.caption()).key("rect");
        rectOnPage(s, label);
        s.key("done").value(label.backColor() == shell::kCouleurRéussi).close('}');
    }
    s.close(']');
    s.key("button").open('{').key("caption").value(form->CmdTest->caption());
    placeOnPage(s, *form->CmdTest);
    s.close('}');
    s.key("instruction").open('{');
    placeOnPage(s, *form->PictHypo);
    s.close('}');
    s.key("summary").open('{');
    placeOnPage(s, *form->PictDonc);
    s.close('}');
    // The window's own buttons, those the page shows and those it does not.
    s.key("windowButtons").open('{');
    const std::pair<const char*, const platform::CommandButton*> buttons[] = {
        {"minimise", form->CommandRéduire},
        {"maximise", form->CommandAgrandir},
        {"close", form->CommandFin}};
    for (const auto& [name, b] : buttons) {
        s.key(name).open('{').key("caption").value(b->caption());
        s.key("toolTip").value(b->toolTipText());
        placeOnPage(s, *b);
        s.close('}');
    }
    s.close('}');
    // Where the keyboard is on its path: a number, a point of the figure, the test button.
    s.key("keyboard");
    if (const std::optional<shell::Arrêt> stop = form->ArrêtAuClavier()) {
        s.open('{').key("stop").value(stop->genre == shell::Arrêt::Numéro  ? "number"
                                      : stop->genre == shell::Arrêt::Point ? "point"
                                                                           : "button");
        s.key("index").value(static_cast<int>(stop->rang));
        if (stop->genre == shell::Arrêt::Point)
            s.key("point").value(form->Figure(form->NumAct).pointChoisi());
        s.close('}');
    } else {
        s.null();
    }
    // The figure in front: its view on the page and its movable points.
    const int n = form->NumAct;
    if (validActivity(n)) {
        platform::FigureControl& control = form->Figure(n);
        s.key("figure").open('{').key("number").value(n);
        placeOnPage(s, control);
        s.key("points").open('[');
        for (const std::string& name : control.pointsMobiles())
            if (const std::optional<figure::Vec> p = pointOf(n, name)) pointValue(s, n, *p, &name);
        s.close(']').close('}');
    }
    s.close('}');
}

// A success, told to the page (src/app/library_page.js).
extern "C" void tv_page_solved(int activity, const char* frozenJson);

// The set the board holds, the same for the same texts: a record kept by a school's platform
// is given back only to the set it was made with. FNV-1a over what the pupil sees and does.
std::string empreinte(const activities::Ensemble& set) {
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::string_view text) {
        for (const unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
        h = (h ^ 0xFF) * 1099511628211ULL;
    };
    for (const activities::Activité& a : set.activités) {
        mix(a.titre);
        mix(a.consigne);
        mix(a.figure);
        for (const std::string& l : a.complétion) mix(l);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

void tellSuccess(int activity, const shell::Form1::ValeursFigées& frozen) {
    Json j;
    j.open('{');
    for (const auto& [name, value] : frozen) j.key(name).value(value);
    j.close('}');
    tv_page_solved(activity, j.text().c_str());
}

// The last answer, read by the page before it asks again.
std::string answer;

const char* told(const Json& j) {
    answer = j.text();
    return answer.c_str();
}

// The figures not read for the first frame, one a task so that the pupil's input comes between:
// a figure needed before its turn (a click on its number) is read then.
void readNextFigure(void*) {
    for (int n = 1; n <= form->NombreDActivités(); ++n) {
        if (form->Figure(n).readKeptText()) {
            emscripten_set_timeout(readNextFigure, 0, nullptr);
            return;
        }
    }
}

// The window stated for assistive technology once its first frame is out, then the figures.
void describeThenRead(void*) {
    form->DécritLaFenêtre();
    emscripten_set_timeout(readNextFigure, 0, nullptr);
}

// Called in the frame that paints the window first, before the browser shows it: what follows
// waits for a task of its own.
EM_BOOL afterFirstFrame(double, void*) {
    emscripten_set_timeout(describeThenRead, 0, nullptr);
    return EM_FALSE;
}

}  // namespace

namespace webpage {

shell::Form1* fenêtre() {
    return form;
}

void litLesFiguresEnAttente() {
    emscripten_set_timeout(readNextFigure, 0, nullptr);
}

}  // namespace webpage

int main() {
    platform::installBackend(platform::web::makeBackend());
    // Lives as long as the page: nothing ever closes it.
    form = new shell::Form1(nullptr, shell::LectureDesFigures::AuBesoin);
    form->Form_Load();
    form->RéussiteAnnoncée = tellSuccess;
    emscripten_request_animation_frame(afterFirstFrame, nullptr);
    // Returning keeps the runtime (no exit at all, see above), without the exception that
    // emscripten_exit_with_live_runtime() throws to unwind main()'s stack.
    return 0;
}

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

// The set on the board, for a school's platform: {count, fingerprint}.
EMSCRIPTEN_KEEPALIVE const char* tv_page_set() {
    Json j;
    j.open('{').key("count").value(form->NombreDActivités());
    j.key("fingerprint").value(empreinte(form->EnsembleOuvert)).close('}');
    return told(j);
}

// An activity the platform says was solved at an earlier visit; `frozen` is "name=value,..."
// as the platform kept it, checked again here.
EMSCRIPTEN_KEEPALIVE void tv_page_restore(int n, const char* frozen) {
    shell::Form1::ValeursFigées values;
    std::string_view rest = frozen ? frozen : "";
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        const std::string_view value = pair.substr(equals + 1);
        double v = 0;
        const auto read = figure::lang::fromChars(value.data(), value.data() + value.size(), v);
        if (read.ec != std::errc() || read.ptr != value.data() + value.size()) continue;
        values.emplace_back(std::string(pair.substr(0, equals)), v);
    }
    form->RestaureRéussite(n, values);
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
