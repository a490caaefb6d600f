// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting and hit testing of the view, on a figure of about 200 objects at 1500 x 1000.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <string>

#include "activities/FigureTexts.h"
#include "figure/model/figure.h"
#include "figure/view/Hand.h"
#include "figure/view/ScenePainter.h"
#include "platform/FigureControl.h"
#include "platform/PaintResources.h"
#include "platform/qt/QtBackend.h"
#include "support/DesktopFigure.h"

namespace {

// 40 free points, and on them lines, segments, circles, midpoints, triangles and names: 200
// objects. With `allDrawn`, every one is drawn, busier than any activity; otherwise, as in the
// activities, the construction behind the figure is not drawn (about a third is).
std::string busyFigure(bool allDrawn) {
    const std::string hidden = allDrawn ? "" : "non dessiné, ";
    std::string t =
        "Figure géométrique\nNuméro de version: 2\n\n"
        "Position de Roxy: Xmin: -6, Xmax: 6, Ymax: 4\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n";
    auto num = [](double v) { return std::to_string(v); };
    for (int i = 0; i < 40; ++i) {
        const std::string p = "P" + std::to_string(i);
        t += p + " point libre\n   Objet libre " + p +
             ", paramètres: " + num(-5.5 + (i % 10) * 1.2) + ", " + num(3.5 - (i / 10) * 1.9) +
             "\n   Objet dessinable " + p +
             ", particularités: " + (i % 3 ? "bleu, marque épaisse" : "rouge") + "\n";
    }
    auto P = [](int i) { return "P" + std::to_string(i % 40); };
    for (int i = 0; i < 30; ++i) {
        t += "droite (" + P(i) + P(i + 7) + ")\n   Objet dessinable (" + P(i) + P(i + 7) +
             "), particularités: " + (i % 3 ? hidden : "") + "gris\n";
    }
    for (int i = 0; i < 40; ++i) {
        t += "segment [" + P(i) + P(i + 1) + "]\n";
    }
    for (int i = 0; i < 20; ++i) {
        t += "c" + std::to_string(i) + " cercle de centre " + P(i) + " passant par " + P(i + 1) +
             "\n   Objet dessinable c" + std::to_string(i) + ", particularités: " + hidden +
             "vert foncé\n";
    }
    for (int i = 0; i < 40; ++i) {
        t += "I" + std::to_string(i) + " milieu du segment [" + P(i) + P(i + 3) + "]\n";
        if (i % 4)
            t += "   Objet dessinable I" + std::to_string(i) + ", particularités: " + hidden +
                 "bleu\n";
    }
    for (int i = 0; i < 10; ++i) {
        t += "t" + std::to_string(i) + " polygone " + P(i) + P(i + 1) + P(i + 10) +
             "\n   Objet dessinable t" + std::to_string(i) +
             ", particularités: couleur RVB(255,255,192)\n";
    }
    for (int i = 0; i < 20; ++i) {
        t += "r" + std::to_string(i) + " demi-droite [" + P(i) + P(i + 21) + ")\n";
        if (i % 4)
            t += "   Objet dessinable r" + std::to_string(i) + ", particularités: " + hidden +
                 "gris\n";
    }
    t += "\nOptions interdites: 2,3,4,5,6\n\nCommentaire\nFin de la figure\n";
    return t;
}

figure::Figure readOrSkip(benchmark::State& state, std::string_view text) {
    auto read = figure::Figure::read(text);
    if (auto* e = std::get_if<figure::Error>(&read)) {
        state.SkipWithError(("figure not read: " + e->message).c_str());
        return std::get<figure::Figure>(figure::Figure::read(""));
    }
    return std::move(std::get<figure::Figure>(read));
}

int objectCount(const figure::Figure& f) {
    int n = 0;
    f.forEachObject([&](const figure::ObjectView&) { ++n; });
    return n;
}

int drawnCount(const figure::Figure& f) {
    int n = 0;
    f.forEachObject([&](const figure::ObjectView& o) {
        n += figure::isDefined(o.value) && !o.style.hidden &&
             !std::holds_alternative<figure::NumberValue>(o.value);
    });
    return n;
}

void paintLoop(benchmark::State& state, figure::Figure& f) {
    figure::view::FigureScene scene(f);
    // The names' measures and images, from the desktop adapter.
    const std::unique_ptr<platform::Backend> backend = platform::qt::makeBackend();
    platform::BackendResources resources(*backend);
    const std::unique_ptr<graphics::Image> image = resources.createImage({1500, 1000}, 1);
    const figure::view::ViewMapping mapping(f.window(), {1500, 1000});
    for (auto _ : state) {
        figure::view::paintScene(*image, resources, scene, mapping);
        benchmark::DoNotOptimize(image->pixels());
    }
    state.counters["objects"] = objectCount(f);
    state.counters["drawn"] = drawnCount(f);
}

void BM_PaintBusyFigure(benchmark::State& state) {
    const std::string text = busyFigure(state.range(0) != 0);
    figure::Figure f = readOrSkip(state, text);
    paintLoop(state, f);
}
// Arg 1: every object drawn; 0: the construction hidden, as in the activities.
BENCHMARK(BM_PaintBusyFigure)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The widget's whole paint, as the window gets it: the figure drawn into the widget's own
// frame, then copied out.
void BM_PaintBusyWidget(benchmark::State& state) {
    desktop::FigureWindow widget;
    if (auto error = widget.view().setFigureText(busyFigure(true))) {
        state.SkipWithError(("figure not read: " + error->message).c_str());
        return;
    }
    widget.resize(1500, 1000);
    QImage image(1500, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.native()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintBusyWidget)->Unit(benchmark::kMillisecond);

void BM_PaintActivity(benchmark::State& state) {
    const std::string_view text = activities::activityFigureText(static_cast<int>(state.range(0)));
    figure::Figure f = readOrSkip(state, text);
    paintLoop(state, f);
}
BENCHMARK(BM_PaintActivity)->Arg(4)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond);

// What a hover costs: the cursor shows whether a press would grab something.
void BM_PickOnBusyFigure(benchmark::State& state) {
    const std::string text = busyFigure(true);
    figure::Figure f = readOrSkip(state, text);
    figure::view::FigureScene scene(f);
    const figure::view::ViewMapping mapping(f.window(), {1500, 1000});
    const graphics::PointF at = mapping.toView({-4.3, 1.6});
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            figure::view::Hand::pick(scene, mapping, at, figure::view::kMouseTolerancePx));
    }
}
BENCHMARK(BM_PickOnBusyFigure)->Unit(benchmark::kMicrosecond);

}  // namespace

// One move of the pupil's hand, reach and view included, on the point the pupil moves: Arg 0
// sweeps a circle round the point where the drag began, clear of any place where magnetism
// holds it; Arg 1 circles 6 pixels from such a place, beyond the figure's own tolerance, so
// that every move finds it by trying drags around it.
void BM_HandMove(benchmark::State& state) {
    struct Activity {
        int number;
        const char* shown;  // the point the pupil takes
        const char* place;  // where magnetism holds it when the drawing is right
    };
    constexpr Activity kActivities[] = {{1, "M", "I"}, {4, "M", "S1"}, {11, "E", "A1"}};
    const Activity& a = kActivities[state.range(0)];
    figure::Figure f = readOrSkip(state, activities::activityFigureText(a.number));
    figure::view::FigureScene scene(f);
    const figure::view::ViewMapping mapping(f.window(), {900, 600});
    const auto shown = f.point(a.shown);
    const auto place = f.point(a.place);
    if (!shown || !place) return state.SkipWithError("no such point");
    const graphics::PointF from = mapping.toView(*shown);
    figure::view::Hand hand;
    if (!hand.press(scene, mapping, from, figure::view::kMouseTolerancePx))
        return state.SkipWithError("nothing grabbed");
    const bool nearPlace = state.range(1) != 0;
    const graphics::PointF centre = nearPlace ? mapping.toView(*place) : from;
    const double radius = nearPlace ? 6 : 40;
    int step = 0;
    for (auto _ : state) {
        const double angle = (step++ % 64) * (2 * M_PI / 64);
        const graphics::PointF at =
            centre + radius * graphics::PointF{std::cos(angle), std::sin(angle)};
        benchmark::DoNotOptimize(hand.move(scene, mapping, at));
    }
    if (nearPlace) {
        // The last move is held at the place, or the benchmark measures something else.
        const auto now = f.point(a.shown);
        if (!now || std::hypot(now->x - place->x, now->y - place->y) > 1e-9)
            state.SkipWithError("the hand did not reach the place");
    }
    state.SetLabel(std::string("activity ") + std::to_string(a.number) +
                   (nearPlace ? ", near " : ", away from ") + a.place);
}
BENCHMARK(BM_HandMove)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A free point P and `count` points that hang on it, spread over the view: a drag of P moves
// them all.
std::string manyPointsFigure(int count) {
    std::string t =
        "Figure géométrique\nNuméro de version: 2\n\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n"
        "P point libre\n   Objet libre P, paramètres: 0, 0\n"
        "   Objet dessinable P, particularités: rouge, marque épaisse\n";
    for (int i = 0; i < count; ++i) {
        const std::string q = "Q" + std::to_string(i);
        t += q + " image de P par la translation de vecteur " +
             std::to_string(-4.5 + (i % 40) * 0.23) + "vec(i)+" +
             std::to_string(-4.5 + (i / 40) * 0.37) + "vec(j)\n   Objet dessinable " + q +
             ", particularités: bleu, nom non dessiné\n";
    }
    return t + "\nCommentaire\nFin de la figure\n";
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The widget as the window has it, showing the figure with many points.
struct ManyPointsWidget {
    desktop::FigureWindow widget;
    PaintCount count;
    bool ready = false;
    explicit ManyPointsWidget(benchmark::State& state) {
        widget.native()->installEventFilter(&count);
        if (auto error = widget.view().setFigureText(manyPointsFigure(1000))) {
            state.SkipWithError(("figure not read: " + error->message).c_str());
            return;
        }
        widget.resize(1500, 1000);
        widget.show();
        QCoreApplication::processEvents();
        ready = true;
    }
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget.native()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget.native(), &event);
    }
};

// One step of a drag that moves a thousand points, the paint it asks for included. Each step
// is followed, untimed, by the engine's own drag of P to the same place and by a whole repaint,
// so that the steps compare with them under the same load: `versus_whole`, the time of the
// steps over that of the whole repaints; `versus_engine_and_whole`, over that of both.
void BM_DragManyPoints(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ManyPointsWidget w(state);
    if (!w.ready) return;
    const figure::view::ViewMapping mapping = w.widget.mapping();
    const graphics::PointF origin = mapping.toView({0, 0});
    const QPointF p(origin.x, origin.y);
    w.send(QEvent::MouseButtonPress, p, Qt::LeftButton);
    bool out = false;
    Clock::duration steps{};
    Clock::duration engine{};
    Clock::duration wholes{};
    for (auto _ : state) {
        out = !out;
        const QPointF to = p + (out ? QPointF(3, 2) : QPointF(0, 0));
        const auto start = Clock::now();
        w.send(QEvent::MouseMove, to, Qt::LeftButton);
        QCoreApplication::processEvents();
        const auto stepped = Clock::now();
        state.PauseTiming();
        w.widget.figure()->drag("P", mapping.toFigure({to.x(), to.y()}));
        const auto dragged = Clock::now();
        w.widget.control().update();
        QCoreApplication::processEvents();
        wholes += Clock::now() - dragged;
        engine += dragged - stepped;
        steps += stepped - start;
        state.ResumeTiming();
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    state.counters["versus_whole"] = seconds(steps) / seconds(wholes);
    state.counters["versus_engine_and_whole"] = seconds(steps) / seconds(engine + wholes);
    state.counters["paints"] =
        benchmark::Counter(w.count.paints / 2.0, benchmark::Counter::kAvgIterations);
    w.send(QEvent::MouseButtonRelease, p, Qt::NoButton);
}
BENCHMARK(BM_DragManyPoints)->Unit(benchmark::kMillisecond);

void BM_WholeRepaintManyPoints(benchmark::State& state) {
    ManyPointsWidget w(state);
    if (!w.ready) return;
    for (auto _ : state) {
        w.widget.control().update();
        QCoreApplication::processEvents();
    }
    state.counters["paints"] =
        benchmark::Counter(w.count.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRepaintManyPoints)->Unit(benchmark::kMillisecond);

// One step of a drag of activity 4's M at the page's figure size, the paint it asks for
// included: the line (MN) through it crosses the whole figure. `pixels`: those repainted a step.
class PaintedPixels : public QObject {
  public:
    double pixels = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += double(r.width()) * r.height();
        }
        return false;
    }
};

void BM_DragActivity4M(benchmark::State& state) {
    desktop::FigureWindow widget;
    if (auto error = widget.view().setFigureText(activities::activityFigureText(4))) {
        state.SkipWithError(("figure not read: " + error->message).c_str());
        return;
    }
    widget.resize(852, 568);
    widget.show();
    QCoreApplication::processEvents();
    const auto m = widget.figure()->point("M");
    if (!m) {
        state.SkipWithError("no M");
        return;
    }
    const graphics::PointF at = widget.mapping().toView(*m);
    const QPointF p(at.x, at.y);
    const auto send = [&](QEvent::Type type, QPointF to, Qt::MouseButtons buttons) {
        QMouseEvent event(type, to, widget.native()->mapToGlobal(to), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget.native(), &event);
    };
    send(QEvent::MouseButtonPress, p, Qt::LeftButton);
    send(QEvent::MouseMove, p + QPointF(1, 0), Qt::LeftButton);
    QCoreApplication::processEvents();
    PaintedPixels painted;
    widget.native()->installEventFilter(&painted);
    int step = 0;
    for (auto _ : state) {
        // Back and forth along a slant, a few pixels a step, as a hand drags.
        const int k = step++ % 40;
        const double t = k < 20 ? k : 40 - k;
        send(QEvent::MouseMove, p + QPointF(3 * t, 2 * t), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    state.counters["pixels"] =
        benchmark::Counter(painted.pixels, benchmark::Counter::kAvgIterations);
    send(QEvent::MouseButtonRelease, p, Qt::NoButton);
}
BENCHMARK(BM_DragActivity4M)->Unit(benchmark::kMicrosecond);
