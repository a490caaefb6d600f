// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which object the hand moves for the point the pupil takes, at the edges of its rules: how near
// a built point must be drawn to its driver to be taken for it, which of a held point's drivers
// moves it, and which points are no stops at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "figure-view/FakeScene.h"
#include "figure/view/Hand.h"

namespace figure::view {
namespace {

using testing::FakeScene;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 300 x 200 pixels for x in 0..16: (0, 0) at the left edge, halfway down.
class HandChoice : public ::testing::Test {
  protected:
    HandChoice() { scene.view = {0, 16, 8}; }
    ViewMapping mapping() const { return ViewMapping(scene.view, SizeF(300, 200)); }
    std::optional<Grab> pick(Vec p) {
        return Hand::pick(scene, mapping(), mapping().toView(p), kMouseTolerancePx);
    }
    std::vector<std::string> stops() const {
        std::vector<std::string> names;
        for (const Grab& g : Hand::movablePoints(scene)) names.push_back(g.shown);
        return names;
    }

    FakeScene scene;
};

TEST_F(HandChoice, APointWhereverItsCoordinatesAreNoNumberIsNoStop) {
    scene.freePoint("X", {kNaN, 1});
    scene.freePoint("Y", {1, kNaN});
    scene.freePoint("I", {kInf, 1});
    scene.freePoint("J", {1, -kInf});
    scene.add({"L", LineValue{{1, 1}, {2, 1}}, {}, true});  // free, but no point
    scene.freePoint("P", {2, 2});
    EXPECT_EQ(stops(), (std::vector<std::string>{"P"}));
    EXPECT_EQ(pick({2, 2}), (Grab{"P", "P"}));
    EXPECT_EQ(pick({1, 1}), std::nullopt);
}

// Within a hundredth of the window's width of its driver, a point built on it is what the pupil
// sees there and takes; a hair beyond, it is another point beside the driver.
TEST_F(HandChoice, APointBuiltOnADriverIsTakenForItUpToAHundredthOfTheWindow) {
    const double near = 0.01 * (scene.view.xmax - scene.view.xmin);
    const double beyond = std::nextafter(near, kInf);
    struct Case {
        Vec offset;
        const char* shown;
    };
    const Case cases[] = {
        {{0, 0}, "M"}, {{near, 0}, "M"}, {{0, -near}, "M"}, {{beyond, 0}, "D"}, {{0, beyond}, "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset.x << ", " << c.offset.y);
        scene.objects.clear();
        scene.freePoint("D", {0, 0});
        scene.add({"M", PointValue{c.offset}});
        scene.drivers["M"] = {"D"};
        EXPECT_EQ(pick({0, 0}), (Grab{"D", c.shown}));
        EXPECT_EQ(stops(), (std::vector<std::string>{c.shown}));
    }
}

// A point held by magnetism moves through the driver nearest it, among those that move and are
// points; level, the first in the construction's order; failing a point, the first that moves.
TEST_F(HandChoice, AHeldPointMovesThroughItsNearestDriver) {
    struct Case {
        std::vector<std::string> drivers;  // nearest in the construction first
        const char* moved;
    };
    // M at (5, 0); N at a unit from it, F at two, E at two on the other side; k a number.
    const Case cases[] = {
        {{"F", "N"}, "N"},      {{"N", "F"}, "N"}, {{"F", "E"}, "F"}, {{"E", "F"}, "E"},
        {{"k", "F", "N"}, "N"}, {{"k"}, "k"},      {{"M", "F"}, "F"},  // a point is no driver of
                                                                       // itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drivers.front() << " first of " << c.drivers.size());
        scene.objects.clear();
        scene.freePoint("M", {5, 0});
        scene.freePoint("N", {5, 1});
        scene.freePoint("F", {7, 0});
        scene.freePoint("E", {3, 0});
        scene.add({"k", NumberValue{2}, {}, true});
        scene.heldByMagnetism = {"M"};
        scene.drivers["M"] = c.drivers;
        EXPECT_EQ(pick({5, 0}), (Grab{c.moved, "M"}));
    }
}

// Magnetism holds a point where drags all round a place leave it there. A point that is
// defined at a place and nowhere round it is not held there: the hand does not reach for it.
TEST_F(HandChoice, APlaceWhereThePointIsDefinedAloneDoesNotPullIt) {
    // M follows its driver M0, and has no coordinates within half a unit of P but on P itself.
    const Vec p{6, 0};
    scene.freePoint("M0", {5, 0});
    scene.freePoint("M", {5, 0});
    scene.add({"P", PointValue{p}});
    scene.heldByMagnetism = {"M"};
    scene.drivers["M"] = {"M0"};
    scene.afterDrag = [p](FakeScene& s, std::string_view name, Vec to) {
        if (name != "M0") return;
        const double d = std::hypot(to.x - p.x, to.y - p.y);
        s.find("M")->value = PointValue{d == 0 || d > 0.5 ? to : Vec{kNaN, kNaN}};
    };
    const ViewMapping m = mapping();
    Hand hand;
    ASSERT_TRUE(hand.press(scene, m, m.toView({5, 0}), kMouseTolerancePx));
    ASSERT_EQ(hand.grabbed(), (Grab{"M0", "M"}));
    // Released a twentieth of a unit short of P, well within the hand's reach of it.
    ASSERT_TRUE(hand.release(scene, m, m.toView({5.95, 0})));
    EXPECT_NE(scene.point("M0")->x, p.x) << "pulled onto P";
    EXPECT_LE(scene.point("M0")->x, 5.95);
}

// Magnetism at each of `places`: a point dragged within a tenth of a unit of one is held on it.
void holdOn(FakeScene& scene, std::vector<Vec> places) {
    scene.afterDrag = [places](FakeScene& s, std::string_view name, Vec to) {
        for (const Vec& p : places) {
            if (std::hypot(to.x - p.x, to.y - p.y) > 0.1) continue;
            s.find(name)->value = PointValue{p};
            return;
        }
    };
}

// The hand reaches for a place where magnetism holds the point up to its reach, edge included.
TEST(HandReach, APlaceExactlyAtTheHandsReachPullsThePointAndOneBeyondDoesNot) {
    // 4 pixels a unit, and whole numbers of quarters: the distances below come out exact.
    FakeScene scene;
    scene.view = {0, 105, 105};
    const ViewMapping m(scene.view, SizeF(630, 420));
    ASSERT_EQ(m.scale(), 4);
    const Vec p{30, 50};
    struct Case {
        double reachPx;
        double shortPx;  // how far short of P the hand lets go
        bool onP;
    };
    const Case cases[] = {
        {kMouseReachPx, kMouseReachPx, true},
        {kMouseReachPx, kMouseReachPx + 0.25, false},
        {kTouchReachPx, kTouchReachPx, true},
        {kTouchReachPx, kTouchReachPx + 0.25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shortPx << " short of P, reaching " << c.reachPx);
        scene.objects.clear();
        scene.freePoint("A", {10, 50});
        scene.add({"P", PointValue{p}});
        holdOn(scene, {p});
        Hand hand;
        ASSERT_TRUE(hand.press(scene, m, m.toView({10, 50}), kMouseTolerancePx, c.reachPx));
        ASSERT_TRUE(hand.release(scene, m, m.toView(p) - PointF{c.shortPx, 0}));
        const Vec a = *scene.point("A");
        if (c.onP) {
            EXPECT_EQ(a.x, p.x);
        } else {
            EXPECT_EQ(a.x, p.x - c.shortPx / 4);
        }
        EXPECT_EQ(a.y, p.y);
    }
}

// Of two places as near the hand, the one built first; a step of the keyboard reaches only for
// the places it goes towards, not one as near behind it as ahead.
TEST(HandReach, TiesGoToTheFirstPlaceBuiltAndAStepOnlyReachesAhead) {
    FakeScene scene;
    scene.view = {0, 105, 105};
    const ViewMapping m(scene.view, SizeF(630, 420));
    ASSERT_EQ(m.scale(), 4);
    {
        SCOPED_TRACE("a drag half a unit from two places");
        scene.freePoint("A", {10, 50});
        scene.add({"P", PointValue{{20, 50.5}}});
        scene.add({"Q", PointValue{{20, 49.5}}});
        holdOn(scene, {{20, 50.5}, {20, 49.5}});
        Hand hand;
        ASSERT_TRUE(hand.press(scene, m, m.toView({10, 50}), kMouseTolerancePx));
        ASSERT_TRUE(hand.release(scene, m, m.toView({20, 50})));
        EXPECT_EQ(scene.point("A")->x, 20);
        EXPECT_EQ(scene.point("A")->y, 50.5);
    }
    struct Case {
        Vec place;
        bool reached;
    };
    // A step of 4 pixels is a unit, from (10, 50) to (11, 50).
    for (const Case c : {Case{{10.5, 50.5}, false}, Case{{10.75, 50.5}, true}}) {
        SCOPED_TRACE(::testing::Message() << "a step towards " << c.place.x << ", " << c.place.y);
        scene.objects.clear();
        scene.freePoint("A", {10, 50});
        scene.add({"P", PointValue{c.place}});
        holdOn(scene, {c.place});
        Hand hand;
        ASSERT_TRUE(hand.focusOn(scene, "A"));
        ASSERT_TRUE(hand.nudge(scene, m, PointF{kKeyStepPx, 0}));
        const Vec a = *scene.point("A");
        EXPECT_EQ(a.x, c.reached ? c.place.x : 11);
        EXPECT_EQ(a.y, c.reached ? c.place.y : 50);
    }
}

// A press takes a point up to its tolerance, edge included; of two points under it, the nearer
// unless they are within a pixel of each other, edge included, when the one on top wins.
TEST(HandPress, TakesAPointUpToItsToleranceAndTheTopmostOfTwoLevelOnes) {
    FakeScene scene;
    scene.view = {0, 105, 105};
    const ViewMapping m(scene.view, SizeF(630, 420));
    ASSERT_EQ(m.scale(), 4);
    scene.freePoint("P", {50, 50});
    const PointF p = m.toView({50, 50});
    EXPECT_EQ(Hand::pick(scene, m, p + PointF{kMouseTolerancePx, 0}, kMouseTolerancePx),
              (Grab{"P", "P"}));
    EXPECT_EQ(Hand::pick(scene, m, p + PointF{0, -kMouseTolerancePx}, kMouseTolerancePx),
              (Grab{"P", "P"}));
    EXPECT_EQ(Hand::pick(scene, m, p + PointF{kMouseTolerancePx + 0.25, 0}, kMouseTolerancePx),
              std::nullopt);
    // Q, built after P and so drawn over it, a unit (4 pixels) to its right.
    scene.freePoint("Q", {51, 50});
    struct Case {
        double x;  // of the press, in pixels right of P
        const char* grabbed;
    };
    const Case cases[] = {
        {0, "P"},     // 4 pixels nearer P
        {1.5, "Q"},   // 1.5 and 2.5: level by a pixel exactly
        {1.25, "P"},  // 1.25 and 2.75
        {2, "Q"},    {4, "Q"},
    };
    for (const Case& c : cases) {
        const auto grab = Hand::pick(scene, m, p + PointF{c.x, 0}, kMouseTolerancePx);
        ASSERT_TRUE(grab) << c.x;
        EXPECT_EQ(grab->moved, c.grabbed) << c.x;
    }
}

// A point held on a driver drawn away from it: where following the hand does not bring it onto a
// place, the driver itself may be brought onto the place, when that lies within the hand's reach
// of where the driver would go.
TEST(HandReach, ADriverOffItsPointIsBroughtOntoAPlaceWithinReachOfItsOwnWay) {
    FakeScene scene;
    scene.view = {0, 105, 105};
    const ViewMapping m(scene.view, SizeF(630, 420));
    const Vec p{60, 50};
    struct Case {
        double hand;  // how far the hand moves, in units (4 pixels)
        bool onP;
    };
    // M's way ends 0.5 short of P; its driver's, 2 beyond it: the reach, exactly.
    const Case cases[] = {{9.5, true}, {9.5625, false}, {9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        scene.objects.clear();
        // M is shown 2.5 units left of its driver M0, and held on P while M0 is near it.
        scene.freePoint("M0", {52.5, 50});
        scene.freePoint("M", {50, 50});
        scene.add({"P", PointValue{p}});
        scene.heldByMagnetism = {"M"};
        scene.drivers["M"] = {"M0"};
        scene.afterDrag = [p](FakeScene& s, std::string_view name, Vec to) {
            if (name != "M0") return;
            const bool held = std::hypot(to.x - p.x, to.y - p.y) <= 0.1;
            s.find("M")->value = PointValue{held ? p : Vec{to.x - 2.5, to.y}};
        };
        Hand hand;
        const PointF from = m.toView({50, 50});
        ASSERT_TRUE(hand.press(scene, m, from, kMouseTolerancePx));
        ASSERT_EQ(hand.grabbed(), (Grab{"M0", "M"}));
        ASSERT_TRUE(hand.release(scene, m, from + PointF{c.hand * 4, 0}));
        EXPECT_EQ(scene.point("M0")->x, c.onP ? p.x : 52.5 + c.hand);
        EXPECT_EQ(scene.point("M")->x, c.onP ? p.x : 50 + c.hand);
    }
}

}  // namespace
}  // namespace figure::view
