// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view a drag keeps the drawn points in, at its very edges: a point on an edge is in the
// view, and a drag that would push it out stops where it is.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "figure-view/FakeScene.h"
#include "figure/view/Hand.h"

namespace figure::view {
namespace {

using testing::FakeObject;
using testing::FakeScene;

// 630 x 420 pixels, 4 a unit, whole numbers of quarters everywhere: the margin is 7 pixels, so
// the points may lie from x = -24.5 to 129.5 and from y = 1.75 to 103.25, edges included.
constexpr SizeF kView{630, 420};
constexpr ViewWindow kWindow{0, 105, 105};

struct EdgeCase {
    const char* edge;
    Vec onEdge;    // where B, which follows A, sits
    PointF out;    // a move of A, in view pixels, that would take B across the edge
    PointF along;  // one that keeps B on it
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.edge << " edge";
}

const EdgeCase kEdges[] = {
    {"right", {129.5, 50}, {10, 0}, {0, 10}},
    {"left", {-24.5, 50}, {-10, 0}, {0, -10}},
    {"top", {50, 103.25}, {0, -10}, {10, 0}},
    {"bottom", {50, 1.75}, {0, 10}, {-10, 0}},
};

class ViewEdges : public ::testing::TestWithParam<EdgeCase> {
  protected:
    ViewEdges() : mapping(kWindow, kView) {
        scene.view = kWindow;
        const EdgeCase& c = GetParam();
        scene.freePoint("A", a);
        scene.add({"B", PointValue{c.onEdge}});
        scene.followers["A"] = {{"B", {c.onEdge.x - a.x, c.onEdge.y - a.y}}};
    }
    // Takes A and drags it by `by`, as the mouse does.
    void dragA(PointF by) {
        Hand hand;
        const PointF from = mapping.toView(a);
        ASSERT_TRUE(hand.press(scene, mapping, from, kMouseTolerancePx));
        ASSERT_EQ(hand.grabbed()->moved, "A");
        ASSERT_TRUE(hand.move(scene, mapping, from + by / 2));
        ASSERT_TRUE(hand.release(scene, mapping, from + by));
    }
    PointF shown(const char* name) { return mapping.toView(*scene.point(name)); }
    static bool inView(PointF p) { return p.x >= 7 && p.x <= 623 && p.y >= 7 && p.y <= 413; }

    const Vec a{50, 50};
    FakeScene scene;
    ViewMapping mapping;
};

TEST_P(ViewEdges, APointOnTheEdgeIsKeptInTheView) {
    ASSERT_EQ(mapping.scale(), 4);
    ASSERT_TRUE(inView(shown("B")));
    dragA(GetParam().out);
    EXPECT_TRUE(inView(shown("B")))
        << "B taken out of the view, to " << shown("B").x << ", " << shown("B").y;
    const PointF moved = shown("A") - mapping.toView(a);
    EXPECT_LT(std::hypot(moved.x, moved.y), 0.1) << "A moved while B was on the edge";
}

TEST_P(ViewEdges, APointOnTheEdgeMovesAlongIt) {
    dragA(GetParam().along);
    const PointF moved = shown("A") - mapping.toView(a);
    EXPECT_NEAR(moved.x, GetParam().along.x, 1e-6);
    EXPECT_NEAR(moved.y, GetParam().along.y, 1e-6);
    EXPECT_TRUE(inView(shown("B")));
}

// Short of an edge, a drag that would take the point across it takes it up to the edge.
TEST_P(ViewEdges, ADragTowardsAnEdgeGoesUpToIt) {
    const EdgeCase& c = GetParam();
    // B seven pixels inside the edge: the move halfway leaves it inside, the release would take
    // it across.
    const PointF inward = c.out * -0.7;
    const Vec b{c.onEdge.x + inward.x / 4, c.onEdge.y - inward.y / 4};
    scene.find("B")->value = PointValue{b};
    scene.followers["A"] = {{"B", {b.x - a.x, b.y - a.y}}};
    dragA(c.out);
    EXPECT_TRUE(inView(shown("B")));
    const PointF short_ = mapping.toView(c.onEdge) - shown("B");
    EXPECT_LT(std::hypot(short_.x, short_.y), 0.05) << "stopped short of the edge";
    const PointF moved = shown("A") - mapping.toView(a);
    EXPECT_NEAR(std::hypot(moved.x, moved.y), 7, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Edges, ViewEdges, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& row) {
                             return std::string(row.param.edge);
                         });

// A point shown only as a text in its place (a line's name, say) follows its line out of the
// view; any other drawn point is kept in it.
TEST(ViewEdgesText, OnlyAPointShownAsATextAloneMayLeaveTheView) {
    struct Case {
        const char* what;
        bool text;
        PointMark mark;
        bool leaves;
    };
    const Case cases[] = {
        {"a text in place of the mark", true, PointMark::None, true},
        {"a text beside a mark", true, PointMark::Default, false},
        {"a name without a mark", false, PointMark::None, false},
        {"a mark", false, PointMark::Thin, false},
    };
    const ViewMapping mapping(kWindow, kView);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeScene scene;
        scene.view = kWindow;
        scene.freePoint("A", {50, 50});
        Style style;
        style.mark = c.mark;
        FakeObject& b = scene.add({"B", PointValue{{129.5, 50}}, style});
        if (c.text) b.substitution = "d";
        scene.followers["A"] = {{"B", {79.5, 0}}};
        Hand hand;
        const PointF from = mapping.toView({50, 50});
        ASSERT_TRUE(hand.press(scene, mapping, from, kMouseTolerancePx));
        ASSERT_TRUE(hand.release(scene, mapping, from + PointF{10, 0}));
        EXPECT_EQ(scene.point("A")->x, c.leaves ? 52.5 : 50);
    }
}

// Nor does the hand's reach for a place where magnetism holds the dragged point take another
// point out of the view: the pull stops where that point reaches the edge.
TEST(ViewEdgesReach, APullTowardsAPlaceStopsAtTheEdgeOfTheView) {
    const ViewMapping mapping(kWindow, kView);
    FakeScene scene;
    scene.view = kWindow;
    scene.freePoint("A", {50, 50});
    scene.add({"P", PointValue{{51, 50}}});  // four pixels right of A
    // B a pixel inside the right edge, following A.
    scene.add({"B", PointValue{{129.25, 50}}});
    scene.followers["A"] = {{"B", {79.25, 0}}};
    scene.afterDrag = [](FakeScene& s, std::string_view name, Vec to) {
        if (name != "A" || std::hypot(to.x - 51, to.y - 50) > 0.1) return;
        s.find("A")->value = PointValue{{51, 50}};
        s.find("B")->value = PointValue{{130.25, 50}};
    };
    Hand hand;
    const PointF from = mapping.toView({50, 50});
    ASSERT_TRUE(hand.press(scene, mapping, from, kMouseTolerancePx));
    // Released three pixels right: within the hand's reach of P, which holds A.
    ASSERT_TRUE(hand.release(scene, mapping, from + PointF{3, 0}));
    EXPECT_LE(mapping.toView(*scene.point("B")).x, 623) << "B taken out of the view";
    EXPECT_NEAR(mapping.toView(*scene.point("A")).x - from.x, 1, 0.05);
}

}  // namespace
}  // namespace figure::view
