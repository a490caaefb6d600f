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

INSTANTIATE_TEST_SUITE_P(Edges, ViewEdges, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.edge);
                         });

}  // namespace
}  // namespace figure::view
