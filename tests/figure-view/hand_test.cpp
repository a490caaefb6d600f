// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's hand: what a press grabs, how the grabbed object follows, the keyboard's way,
// and the widget that carries them.
#include "figure/view/Hand.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "figure-view/FakeScene.h"
#include "platform/FigureControl.h"
#include "support/DesktopFigure.h"
#include "support/SourceFile.h"

namespace figure::view {
namespace {

using testing::coloured;
using testing::FakeScene;

// 300 x 200 pixels for x in 0..10: 30 pixels a unit; (5, 3) is at (150, 120).
class HandRules : public ::testing::Test {
  protected:
    HandRules() { scene.view = {5 - 10.0 / 3, 5 + 10.0 / 3, 7}; }
    ViewMapping mapping() const { return ViewMapping(scene.view, SizeF(300, 200)); }
    PointF at(Vec p) const { return mapping().toView(p); }
    std::optional<Grab> pick(Vec p, double tolerance = kMouseTolerancePx) {
        return Hand::pick(scene, mapping(), at(p), tolerance);
    }
    // A visible point held by magnetism on the snapped image of its thin red driver.
    void heldOnDriver(Vec driver, Vec shown) {
        Style thin = coloured(255, 0, 0);
        thin.mark = PointMark::Thin;
        thin.nameHidden = true;
        scene.freePoint("M0", driver, thin);
        scene.freePoint("M", shown, coloured(255, 0, 0));
        scene.heldByMagnetism.push_back("M");
        scene.drivers["M"] = {"M0"};
    }

    FakeScene scene;
};

TEST_F(HandRules, APointHeldOnItsDriverMovesThroughTheDriver) {
    heldOnDriver({5.02, 3}, {5, 3});
    EXPECT_EQ(pick({5, 3}), (Grab{"M0", "M"}));

    Hand hand;
    ASSERT_TRUE(hand.press(scene, mapping(), at({5, 3}), kMouseTolerancePx));
    ASSERT_TRUE(hand.move(scene, mapping(), at({6, 4})));
    // The driver keeps its offset from the pointer: it moves by the pointer's displacement.
    ASSERT_FALSE(scene.drags.empty());
    EXPECT_EQ(scene.drags.back().first, "M0");
    EXPECT_NEAR(scene.drags.back().second.x, 6.02, 1e-9);
    EXPECT_NEAR(scene.drags.back().second.y, 4, 1e-9);
    ASSERT_TRUE(hand.release(scene, mapping(), at({7, 4})));
    EXPECT_NEAR(scene.drags.back().second.x, 7.02, 1e-9);
    EXPECT_FALSE(hand.grabbed());
    EXPECT_FALSE(hand.move(scene, mapping(), at({1, 1})));
}

TEST_F(HandRules, TheReachOfAPressGrowsWithTheView) {
    // Marks grow with the view, so must the distance a press may miss them by; it never falls
    // below the base tolerance.
    scene.freePoint("A", {5, 3});
    struct Case {
        SizeF view;
        double missPx;  // how far from the point the press lands, in the view's pixels
        bool grabbed;
    };
    const Case cases[] = {
        {{300, 200}, kMouseTolerancePx - 1, true},    {{300, 200}, kMouseTolerancePx + 2, false},
        {{150, 100}, kMouseTolerancePx - 1, true},    {{1800, 1200}, kMouseTolerancePx * 2, true},
        {{1800, 1200}, kMouseTolerancePx * 4, false},
    };
    for (const Case& c : cases) {
        const ViewMapping m(scene.view, c.view);
        const PointF press = m.toView({5, 3}) + PointF(c.missPx, 0);
        const auto grab = Hand::pick(scene, m, press, hitTolerancePx(c.view, false));
        EXPECT_EQ(grab.has_value(), c.grabbed) << c.view.height << " " << c.missPx;
    }
    EXPECT_GT(hitTolerancePx({1800, 1200}, true), hitTolerancePx({1800, 1200}, false));
}

TEST_F(HandRules, APointFreeOfMagnetismIsGrabbedItself) {
    scene.freePoint("A", {5, 3});
    EXPECT_EQ(pick({5, 3}), (Grab{"A", "A"}));
}

TEST_F(HandRules, LockedObjectsDoNotMove) {
    heldOnDriver({5, 3}, {5, 3});
    scene.find("M")->isLocked = true;
    scene.find("M0")->isLocked = true;
    EXPECT_EQ(pick({5, 3}), std::nullopt);
    Hand hand;
    EXPECT_FALSE(hand.press(scene, mapping(), at({5, 3}), kMouseTolerancePx));
    EXPECT_FALSE(hand.release(scene, mapping(), at({6, 4})));
    EXPECT_TRUE(scene.drags.empty());

    // A locked point held on an unlocked driver stays put too: the pupil took the point.
    scene.find("M0")->isLocked = false;
    scene.find("M0")->style.hidden = true;
    EXPECT_EQ(pick({5, 3}), std::nullopt);
    // Whatever unlocked point lies under a locked one is taken instead.
    scene.freePoint("B", {5.1, 3});
    EXPECT_EQ(pick({5, 3}), (Grab{"B", "B"}));
}

TEST_F(HandRules, ADriverDrawnUnderAPointBuiltOnItIsTakenAsThatPoint) {
    // M01, drawn white, and M built on it, red, over it: the pupil sees and takes M, and the
    // hand moves M01. The window is 6.7 units wide: built within 0.067 of its driver.
    struct Case {
        Vec image;
        std::vector<std::string> drivers;  // of the built point, nearest first
        const char* shown;
    };
    const Case cases[] = {
        {{5, 3}, {"M01"}, "M"},
        {{5.06, 3}, {"M01"}, "M"},      // snapped a little way off its driver
        {{5.1, 3}, {"M01"}, "M01"},     // drawn beside it: another point
        {{5, 3}, {"A", "M01"}, "M01"},  // built first on another driver
        {{5, 3}, {}, "M01"},            // built on nothing that moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.image.x << " " << c.drivers.size());
        scene.objects.clear();
        scene.drivers.clear();
        scene.freePoint("A", {1, 1});
        scene.freePoint("M01", {5, 3}, coloured(255, 255, 255));
        scene.add({"M", PointValue{c.image}, coloured(255, 0, 0)});
        scene.drivers["M"] = c.drivers;
        EXPECT_EQ(pick({5, 3}), (Grab{"M01", c.shown}));
        const auto points = Hand::movablePoints(scene);
        ASSERT_EQ(points.size(), 2u);
        // The red point comes first on the keyboard's way.
        const bool image = std::string(c.shown) == "M";
        EXPECT_EQ(points[image ? 0 : 1], (Grab{"M01", c.shown}));
    }
    // Hidden, the built point is not what the pupil sees.
    scene.find("M")->value = PointValue{{5, 3}};
    scene.drivers["M"] = {"M01"};
    scene.find("M")->style.hidden = true;
    EXPECT_EQ(pick({5, 3}), (Grab{"M01", "M01"}));
}

TEST_F(HandRules, HeldWithoutAMovableDriverIsNotGrabbed) {
    scene.freePoint("M", {5, 3});
    scene.heldByMagnetism.push_back("M");
    EXPECT_EQ(pick({5, 3}), std::nullopt);
    scene.freePoint("M0", {1, 1});
    scene.find("M0")->isLocked = true;
    scene.drivers["M"] = {"M0"};
    EXPECT_EQ(pick({5, 3}), std::nullopt);
}

TEST_F(HandRules, OnlyDrawnFreePointsAreCandidates) {
    Style hidden;
    hidden.hidden = true;
    scene.freePoint("H", {5, 3}, hidden);
    scene.add({"F", PointValue{{5, 3}}, {}});               // not free
    scene.add({"U", std::monostate{}, {}, true});           // undefined
    scene.add({"L", LineValue{{5, 3}, {6, 3}}, {}, true});  // free but not a point
    EXPECT_EQ(pick({5, 3}), std::nullopt);
    // A driver drawn in white is drawn: the pupil can take it.
    scene.freePoint("W", {5, 3}, coloured(255, 255, 255));
    EXPECT_EQ(pick({5, 3}), (Grab{"W", "W"}));
}

TEST_F(HandRules, TopmostAmongLevelHitsNearestOtherwise) {
    struct Case {
        Vec first, second;  // construction order: second is painted on top
        Vec press;
        const char* grabbed;
    };
    const Case cases[] = {
        {{5, 3}, {5, 3}, {5, 3}, "Q"},    // level: the one on top
        {{5, 3}, {5.2, 3}, {5, 3}, "P"},  // P is clearly nearer
        {{5, 3}, {5.2, 3}, {5.2, 3}, "Q"},
        {{5, 3}, {5.2, 3}, {5.1, 3}, "Q"},  // halfway: level again
        {{5, 3}, {5.2, 3}, {5.19, 3}, "Q"},
        {{5, 3}, {5.2, 3}, {5.01, 3}, "P"},
    };
    for (const Case& c : cases) {
        scene.objects.clear();
        scene.freePoint("P", c.first);
        scene.freePoint("Q", c.second);
        auto grab = pick(c.press);
        ASSERT_TRUE(grab) << c.press.x;
        EXPECT_EQ(grab->moved, c.grabbed) << c.press.x;
    }
}

TEST_F(HandRules, TouchReachesFartherThanTheMouse) {
    scene.freePoint("A", {5, 3});
    const PointF off = at({5, 3}) + PointF(12, 0);
    EXPECT_FALSE(Hand::pick(scene, mapping(), off, kMouseTolerancePx));
    EXPECT_TRUE(Hand::pick(scene, mapping(), off, kTouchTolerancePx));
    EXPECT_TRUE(Hand::pick(scene, mapping(), at({5, 3}) + PointF(0, 7), kMouseTolerancePx));
}

TEST_F(HandRules, KeyboardWalksTheMovablePointsOnce) {
    heldOnDriver({5, 3}, {5, 3});  // M0, then M: one entry, shown as M
    scene.freePoint("P", {2, 2});
    scene.freePoint("K", {3, 3});
    scene.find("K")->isLocked = true;
    const auto points = Hand::movablePoints(scene);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (Grab{"M0", "M"}));
    EXPECT_EQ(points[1], (Grab{"P", "P"}));

    Hand hand;
    EXPECT_TRUE(hand.focusNext(scene, true));
    EXPECT_EQ(hand.focused(), "M");
    EXPECT_TRUE(hand.focusNext(scene, true));
    EXPECT_EQ(hand.focused(), "P");
    EXPECT_FALSE(hand.focusNext(scene, true));  // off the end: the keyboard leaves the figure
    EXPECT_EQ(hand.focused(), "");
    EXPECT_TRUE(hand.focusNext(scene, false));
    EXPECT_EQ(hand.focused(), "P");
    EXPECT_TRUE(hand.focusNext(scene, false));
    EXPECT_EQ(hand.focused(), "M");
    EXPECT_FALSE(hand.focusNext(scene, false));
}

TEST_F(HandRules, KeyboardTakesTheRedPointsFirstEachInConstructionOrder) {
    scene.freePoint("A", {1, 1}, coloured(0, 0, 255));
    heldOnDriver({5, 3}, {5, 3});  // red M0 under red M
    scene.freePoint("B", {2, 1});  // the kind's own colour
    scene.freePoint("N", {6, 6}, coloured(255, 0, 0));
    scene.freePoint("C", {3, 1}, coloured(200, 0, 0));  // dark red is not the red to move
    std::vector<std::string> order;
    for (const Grab& g : Hand::movablePoints(scene)) order.push_back(g.shown);
    EXPECT_EQ(order, (std::vector<std::string>{"M", "N", "A", "B", "C"}));

    // Tab follows the same order; a point can be chosen by its name, and only a movable one.
    Hand hand;
    ASSERT_TRUE(hand.focusNext(scene, true));
    EXPECT_EQ(hand.focused(), "M");
    ASSERT_TRUE(hand.focusOn(scene, "A"));
    EXPECT_EQ(hand.focused(), "A");
    ASSERT_TRUE(hand.focusNext(scene, true));
    EXPECT_EQ(hand.focused(), "B");
    EXPECT_FALSE(hand.focusOn(scene, "M0")) << "a driver under its point is not a stop";
    scene.find("N")->isLocked = true;
    EXPECT_FALSE(hand.focusOn(scene, "N"));
    EXPECT_EQ(hand.focused(), "B");
}

TEST_F(HandRules, ArrowStepsMoveTheDriverByPixels) {
    heldOnDriver({5, 3}, {5, 3});
    Hand hand;
    // With nothing chosen, the first movable point is taken.
    ASSERT_TRUE(hand.nudge(scene, mapping(), PointF(kKeyStepPx, 0)));
    EXPECT_EQ(hand.focused(), "M");
    EXPECT_EQ(scene.drags.back().first, "M0");
    EXPECT_NEAR(scene.drags.back().second.x, 5 + kKeyStepPx / 30, 1e-12);
    EXPECT_NEAR(scene.drags.back().second.y, 3, 1e-12);
    // Down on the screen is down in the figure.
    ASSERT_TRUE(hand.nudge(scene, mapping(), PointF(0, 1)));
    EXPECT_NEAR(scene.drags.back().second.y, 3 - 1.0 / 30, 1e-12);
    // Once locked, the point is no longer the keyboard's.
    scene.find("M")->isLocked = true;
    const auto before = scene.drags.size();
    EXPECT_FALSE(hand.nudge(scene, mapping(), PointF(1, 0)));
    EXPECT_EQ(scene.drags.size(), before);
}

// With the engine, on the driver's figure.
using testfiles::driverFigure;

TEST(HandOnFigure, ArrowStepsSnapAsADragDoes) {
    auto read = Figure::read(driverFigure());
    ASSERT_TRUE(std::holds_alternative<Figure>(read));
    Figure& figure = std::get<Figure>(read);
    FigureScene scene(figure);
    const ViewMapping mapping(figure.window(), SizeF(1500, 1000));
    const double unit = mapping.scale();
    // One step from 0.05 away brings the driver within 0.04 of T.
    ASSERT_LT(kKeyStepPx / unit, 0.05);
    ASSERT_GT(kKeyStepPx / unit, 0.01);
    ASSERT_EQ(figure.drag("M0", {0.95, 1}), DragResult::Ok);
    Hand hand;
    ASSERT_TRUE(hand.focusNext(scene, true));
    ASSERT_EQ(hand.focused(), "M");
    ASSERT_TRUE(hand.nudge(scene, mapping, PointF(kKeyStepPx, 0)));
    auto m = figure.point("M");
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->x, 1, 1e-12);
    EXPECT_NEAR(m->y, 1, 1e-12);
    // Two steps back, the driver has left T's pull and M follows it again.
    hand.nudge(scene, mapping, PointF(-kKeyStepPx, 0));
    hand.nudge(scene, mapping, PointF(-kKeyStepPx, 0));
    m = figure.point("M");
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->x, 0.95 + kKeyStepPx / unit - 2 * kKeyStepPx / unit, 1e-9);
}

class Widget : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(widget.view().setFigureText(driverFigure()));
        widget.resize(1500, 1000);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.native()));
    }
    QPoint at(Vec p) const {
        const PointF q = widget.mapping().toView(p);
        return QPointF(q.x, q.y).toPoint();
    }
    Vec pos(const char* name) { return widget.figure()->point(name).value_or(Vec{-99, -99}); }

    desktop::FigureWindow widget;
};

TEST_F(Widget, MapsTheFigureWindowOntoItself) {
    // -5..5 by 4..-6 is a square of 1000 pixels, in the middle of the 1500.
    const ViewMapping m = widget.mapping();
    EXPECT_NEAR(m.scale(), 100, 1e-9);
    EXPECT_NEAR(m.toView({-5, 4}).x, 250, 1e-9);
    EXPECT_NEAR(m.toView({-5, 4}).y, 0, 1e-9);
    EXPECT_NEAR(m.toView({5, -6}).x, 1250, 1e-9);
    EXPECT_NEAR(m.toView({5, -6}).y, 1000, 1e-9);
}

TEST_F(Widget, TheMouseDragsThroughTheDriver) {
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, at({-2, 1}));
    QTest::mouseMove(widget.native(), at({-1, 0}));
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, at({0, 0.5}));
    EXPECT_NEAR(pos("M0").x, 0, 1e-9);
    EXPECT_NEAR(pos("M0").y, 0.5, 1e-9);
    EXPECT_NEAR(pos("M").x, 0, 1e-9);
    // R puts the memo back.
    QTest::keyClick(widget.native(), Qt::Key_R);
    EXPECT_NEAR(pos("M").x, -2, 1e-9);
    EXPECT_NEAR(pos("M").y, 1, 1e-9);
}

// Only the left button takes a point: a drag with another one leaves the figure as it was.
TEST_F(Widget, OnlyTheLeftButtonDrags) {
    const Vec driver = pos("M0"), point = pos("M");
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        QTest::mousePress(widget.native(), button, {}, at({-2, 1}));
        QTest::mouseMove(widget.native(), at({-1, 0}));
        QTest::mouseRelease(widget.native(), button, {}, at({0, 0.5}));
        EXPECT_FALSE(widget.view().hand().grabbed());
        EXPECT_NEAR(pos("M0").x, driver.x, 1e-9);
        EXPECT_NEAR(pos("M0").y, driver.y, 1e-9);
        EXPECT_NEAR(pos("M").x, point.x, 1e-9);
        EXPECT_NEAR(pos("M").y, point.y, 1e-9);
    }
    // The same gesture with the left button does move it, so the press was on the point.
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, at({-2, 1}));
    QTest::mouseMove(widget.native(), at({-1, 0}));
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, at({0, 0.5}));
    EXPECT_NEAR(pos("M0").x, 0, 1e-9);
}

TEST_F(Widget, ArrowKeysMoveTheFocusedPoint) {
    widget.setFocus();
    QTest::keyClick(widget.native(), Qt::Key_Right);
    EXPECT_EQ(widget.view().hand().focused(), "M");
    const double unit = widget.mapping().scale();
    EXPECT_NEAR(pos("M").x, -2 + kKeyStepPx / unit, 1e-9);
    QTest::keyClick(widget.native(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_NEAR(pos("M").y, 1 + 1.0 / unit, 1e-9);
}

TEST_F(Widget, TheHostChoosesThePointAndTheChosenOneIsRinged) {
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.native()));
    EXPECT_EQ(widget.view().keyboardPoints(), (std::vector<std::string>{"M", "P"}));
    // Pixels of the ring's blue around a point.
    const auto ring = [&](const char* name) {
        const QImage image = widget.grab().toImage();
        const QPoint c = at(pos(name)) * image.devicePixelRatio();
        const int r = static_cast<int>(40 * image.devicePixelRatio());
        int count = 0;
        for (int y = std::max(0, c.y() - r); y < std::min(image.height(), c.y() + r); ++y) {
            for (int x = std::max(0, c.x() - r); x < std::min(image.width(), c.x() + r); ++x) {
                const QColor p(image.pixel(x, y));
                count +=
                    p.red() < 40 && std::abs(p.green() - 102) < 40 && std::abs(p.blue() - 204) < 40;
            }
        }
        return count;
    };
    widget.setFocus();
    EXPECT_EQ(widget.view().keyboardPoint(), "");
    EXPECT_EQ(ring("M") + ring("P"), 0) << "the figure held, no point chosen: no ring";

    ASSERT_TRUE(widget.view().focusPoint("P"));
    EXPECT_EQ(widget.view().keyboardPoint(), "P");
    EXPECT_GT(ring("P"), 20);
    EXPECT_EQ(ring("M"), 0);
    EXPECT_FALSE(widget.view().focusPoint("T")) << "T is not movable";
    EXPECT_EQ(widget.view().keyboardPoint(), "P");

    // Tab is the host's: the widget does not walk its points by itself.
    QTest::keyClick(widget.native(), Qt::Key_Tab);
    EXPECT_NE(widget.view().keyboardPoint(), "M");
    // The arrows move the chosen point.
    ASSERT_TRUE(widget.view().focusPoint("P"));
    QTest::keyClick(widget.native(), Qt::Key_Left);
    EXPECT_NEAR(pos("P").x, 3 - kKeyStepPx / widget.mapping().scale(), 1e-9);
}

// The areas the widget repaints, as its paint events give them.
class PaintLog : public QObject {
  public:
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> regions;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

// What the window shows, pieced together from partial paints, against a whole paint of it.
::testing::AssertionResult showsAWholePaint(desktop::FigureWindow& widget) {
    const QImage shown = widget.native()
                             ->screen()
                             ->grabWindow(widget.native()->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage whole = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != whole.size()) return ::testing::AssertionFailure() << "another size";
    if (shown != whole) return ::testing::AssertionFailure() << "other pixels";
    return ::testing::AssertionSuccess();
}

// Reads `text` into a widget, takes the point at `from` and drags it through `moves`: one paint
// a move, of less than `share` of the view and round where the point went, after which the
// window shows what a whole paint would.
void expectPartialRepaints(const std::string& text, Vec from, std::initializer_list<Vec> moves,
                           double share) {
    desktop::FigureWindow widget;
    ASSERT_FALSE(widget.view().setFigureText(text));
    widget.resize(900, 540);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.native()));
    const auto at = [&](Vec p) {
        const PointF q = widget.mapping().toView(p);
        return QPointF(q.x, q.y).toPoint();
    };
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, at(from));
    ASSERT_TRUE(widget.view().hand().grabbed());
    QTest::mouseMove(widget.native(), at({from.x + 0.02, from.y}));
    QTest::qWait(20);
    PaintLog paints(*widget.native());
    const double viewArea = double(widget.native()->width()) * widget.native()->height();
    Vec last = from;
    for (const Vec to : moves) {
        QTest::mouseMove(widget.native(), at(to));
        QCoreApplication::processEvents();
        ASSERT_EQ(paints.regions.size(), 1u) << "one paint a move, to " << to.x << ", " << to.y;
        double area = 0;
        for (const QRect& r : paints.regions.front()) area += double(r.width()) * r.height();
        EXPECT_LT(area, viewArea * share) << to.x << ", " << to.y;
        EXPECT_TRUE(paints.regions.front().contains(at(to))) << to.x << ", " << to.y;
        EXPECT_TRUE(showsAWholePaint(widget)) << to.x << ", " << to.y;
        paints.regions.clear();  // the grab's own paint
        last = to;
    }
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, at(last));
}

TEST_F(Widget, ADragRepaintsOnlyAroundTheMovedPointAndShowsWhatAWholePaintWould) {
    // The press and the first move bring focus and activation, which repaint the whole
    // figure; the moves after them are the drag's own.
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, at({-2, 1}));
    QTest::mouseMove(widget.native(), at({-1.95, 1}));
    QTest::qWait(20);
    PaintLog paints(*widget.native());
    for (const Vec to : {Vec{-1.9, 1.05}, Vec{-1.8, 1.1}, Vec{-1.6, 0.9}}) {
        const Vec before = pos("M");
        QTest::mouseMove(widget.native(), at(to));
        QCoreApplication::processEvents();
        ASSERT_EQ(paints.regions.size(), 1u) << "one paint a move";
        const QRegion area = paints.regions.front();
        const QRect bounds = area.boundingRect();
        EXPECT_LT(bounds.width() * bounds.height() * 20,
                  widget.native()->width() * widget.native()->height());
        EXPECT_TRUE(area.contains(at(before)));
        EXPECT_TRUE(area.contains(at(pos("M"))));
        EXPECT_TRUE(showsAWholePaint(widget));
        paints.regions.clear();  // the grab's own paint
    }
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, at({-1.6, 0.9}));
}

// Lines through a dragged point cross the view: they are repainted in strips along where they
// were and where they are, which together show what a whole paint would.
TEST(WidgetRepaint, ADragMovingLinesRepaintsStripsAlongThemAndShowsWhatAWholePaintWould) {
    // M dragged; the line (MN) turns about N, the segment [MK] runs out of the view, the ray
    // [NM) starts inside it.
    const std::string text =
        "Figure géométrique\nNuméro de version: 2\n\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 3\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n"
        "N point de coordonnées (0.3, -0.2)\n"
        "M point libre\n   Objet libre M, paramètres: 3, 1\n"
        "   Objet dessinable M, particularités: rouge, marque épaisse\n"
        "K image de M par la translation de vecteur 7vec(i)+5vec(j)\n"
        "   Objet dessinable K, particularités: non dessiné\n"
        "droite (MN)\n   Objet dessinable (MN), particularités: gris\n"
        "segment [MK]\n   Objet dessinable [MK], particularités: bleu, trait épais\n"
        "demi-droite [NM)\n   Objet dessinable [NM), particularités: vert foncé\n"
        "\nChangement de cadrage interdit\n\nCommentaire\nFin de la figure\n";
    // Diagonal, near horizontal, near vertical, the other diagonal, steep, and back.
    expectPartialRepaints(
        text, {3, 1},
        {Vec{3.2, 1.6}, Vec{4.5, -0.15}, Vec{4.4, -0.3}, Vec{0.35, 2.5}, Vec{0.32, 2.6},
         Vec{-3, 2.4}, Vec{-2.8, 2.5}, Vec{-1, -2.5}, Vec{2.5, 2.5}},
        1.0 / 3);
}

// Numbers and vectors are not drawn: those that follow the dragged point change nothing but the
// points and labels that depend on them, and the drag still repaints only around those.
TEST(WidgetRepaint, NumbersFollowingADraggedPointLeaveTheRepaintPartial) {
    // near flips as M crosses x = 1; r00's text shows it and the angle at O; K is M moved by a
    // vector that follows M too.
    const std::string text =
        "Figure géométrique\nNuméro de version: 2\n\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 3\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n"
        "O point de coordonnées (0, 0)\n"
        "I point de coordonnées (1, 0)\n"
        "M point libre\n   Objet libre M, paramètres: 0.5, 1\n"
        "   Objet dessinable M, particularités: rouge, marque épaisse\n"
        "near = µ(MI<1.2) (unité de longueur Uoxy)\n"
        "ang mesure de l'angle géométrique IOM en degré\n"
        "K image de M par la translation de vecteur 0.5vec(O,M)\n"
        "   Objet dessinable K, particularités: bleu\n"
        "r00 point de coordonnées (-4, 2)\n"
        "   Objet dessinable r00, particularités: marque non dessinée, nom à droite\n"
        "\nChangement de cadrage interdit\n\n"
        "A la place de r00, afficher:\\val(near,0)\\ \\val(ang,0)\\°\n\n"
        "Commentaire\nFin de la figure\n";
    // Into reach of I and out again, and up, K staying in the view.
    expectPartialRepaints(text, {0.5, 1},
                          {Vec{1.1, 0.9}, Vec{1.3, 0.7}, Vec{2.8, 1.5}, Vec{0.6, 1.6}}, 1.0 / 4);
}

TEST(WidgetRepaint, ADragMovingManyPointsRepaintsTheWholeViewAtOnce) {
    // P and 40 points hanging on it, close together: past a few moved points the widget asks
    // for one whole paint rather than measuring the area round each, however small.
    std::string text =
        "Figure géométrique\nNuméro de version: 2\n\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n"
        "P point libre\n   Objet libre P, paramètres: 0, 0\n";
    for (int i = 0; i < 40; ++i) {
        // Tenths written by hand: std::to_string follows the locale's decimal comma.
        text += "Q" + std::to_string(i) + " image de P par la translation de vecteur 0." +
                std::to_string(i % 8) + "vec(i)+0." + std::to_string(i / 8) + "vec(j)\n";
    }
    text += "\nChangement de cadrage interdit\n\nCommentaire\nFin de la figure\n";
    desktop::FigureWindow widget;
    ASSERT_FALSE(widget.view().setFigureText(text));
    widget.resize(600, 400);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.native()));
    const PointF origin = widget.mapping().toView({0, 0});
    const QPoint p = QPointF(origin.x, origin.y).toPoint();
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(widget.view().hand().grabbed());
    QTest::mouseMove(widget.native(), p + QPoint(2, 0));
    QTest::qWait(20);
    PaintLog paints(*widget.native());
    QTest::mouseMove(widget.native(), p + QPoint(5, 3));
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_TRUE((QRegion(widget.native()->rect()) - paints.regions.front()).isEmpty())
        << paints.regions.front().boundingRect().width() << " x "
        << paints.regions.front().boundingRect().height();
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, p + QPoint(5, 3));
}

TEST_F(Widget, FramingStaysPutWhenForbidden) {
    const double before = widget.mapping().window().xmin;
    QWheelEvent wheel(QPointF(300, 300), widget.native()->mapToGlobal(QPointF(300, 300)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.native(), &wheel);
    EXPECT_EQ(widget.mapping().window().xmin, before);
    // A drag on empty space does not pan either.
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, QPoint(700, 900));
    QTest::mouseMove(widget.native(), QPoint(800, 950));
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, QPoint(800, 950));
    EXPECT_EQ(widget.mapping().window().xmin, before);
}

TEST_F(Widget, ZoomAndPanWhereTheFigureAllowsThem) {
    std::string text = driverFigure();
    const std::string forbid = "Changement de cadrage interdit";
    const auto at = text.find(forbid);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, forbid.size());
    ASSERT_FALSE(widget.view().setFigureText(text));
    const double scale = widget.mapping().scale();
    QWheelEvent wheel(QPointF(300, 300), widget.native()->mapToGlobal(QPointF(300, 300)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.native(), &wheel);
    EXPECT_GT(widget.mapping().scale(), scale);
    const double xmin = widget.mapping().window().xmin;
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, QPoint(700, 900));
    QTest::mouseMove(widget.native(), QPoint(800, 900));
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, QPoint(800, 900));
    EXPECT_LT(widget.mapping().window().xmin, xmin);
}

TEST_F(Widget, ABadFigureTextKeepsTheFormerFigure) {
    const Figure* before = widget.figure();
    EXPECT_TRUE(widget.view().setFigureText("Figure géométrique\nnot a figure at all\n"));
    EXPECT_EQ(widget.figure(), before);
    EXPECT_TRUE(widget.view().applyLine("M n'importe quoi"));
    EXPECT_NEAR(pos("M").x, -2, 1e-9);
    EXPECT_EQ(widget.view().variable("test"), 0);
}

}  // namespace
}  // namespace figure::view
