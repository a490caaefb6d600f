// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a figure answers about its names (the frame's own ones, unknown ones, ones of another
// kind), and copies that live apart from their original once assigned.

#include <gtest/gtest.h>

#include "helpers.h"

namespace figure {
namespace {

using testing::load;
using testing::near;

const std::string kFigure = R"(A point de coordonnées (-4, 0)
B point de coordonnées (2, 0)
I milieu du segment [AB]
k = 3
)";

TEST(Lookups, TheFrameNamesAreKnownAndUnknownNamesGiveNothing) {
    Figure f = load(kFigure);
    for (const char* name : {"Roxy", "o", "ox", "oy", "A", "I", "k"})
        EXPECT_TRUE(f.has(name)) << name;
    for (const char* name : {"Z", "", "a", "t1:I"}) {
        EXPECT_FALSE(f.has(name)) << name;
        EXPECT_FALSE(f.point(name)) << name;
        EXPECT_FALSE(f.number(name)) << name;
    }
    EXPECT_TRUE(near(f.point("o"), {0, 0}));
    EXPECT_TRUE(near(f.point("I"), {-1, 0}));
    EXPECT_EQ(f.number("k"), 3);
    // A name of another kind is no answer either.
    EXPECT_FALSE(f.number("I"));
    EXPECT_FALSE(f.point("k"));
    EXPECT_FALSE(f.point("Roxy"));
    EXPECT_FALSE(f.number("Roxy"));
    // The frame's names are there but not to be dragged.
    for (const char* name : {"Roxy", "o", "ox"}) {
        EXPECT_EQ(f.drag(name, {1, 1}), DragResult::NotFree) << name;
        EXPECT_FALSE(f.moveChangesDrawing(name)) << name;
    }
    EXPECT_EQ(f.drag("Z", {1, 1}), DragResult::Unknown);
    EXPECT_FALSE(f.moveChangesDrawing("Z"));
    EXPECT_TRUE(near(f.point("o"), {0, 0}));
}

TEST(Copies, AnAssignedFigureTakesTheOtherOnesObjectsAndThenLivesApart) {
    Figure original = load(kFigure);
    Figure copy = load("Z point de coordonnées (1, 1)\n");
    copy = original;
    EXPECT_FALSE(copy.has("Z"));
    EXPECT_TRUE(near(copy.point("I"), {-1, 0}));
    EXPECT_EQ(copy.text(), original.text());
    ASSERT_FALSE(copy.apply("A point de coordonnées (0, 0)"));
    EXPECT_TRUE(near(copy.point("I"), {1, 0}));
    EXPECT_TRUE(near(original.point("I"), {-1, 0}));
    // Assigned to itself, a figure stays whole.
    Figure& same = copy;
    copy = same;
    EXPECT_TRUE(near(copy.point("I"), {1, 0}));
}

}  // namespace
}  // namespace figure

namespace figure {
namespace {

// A value may be known while something it is built on is not ("ou" settles on its true side):
// the object is then not drawn, as its figure's author would expect of anything built on an
// undefined object.
TEST(Drawing, AnObjectBuiltOnAnUndefinedOneIsNotDrawnEvenWhenItsValueIsKnown) {
    Figure f = testing::load(R"(A point de coordonnées (-4, 0)
Z point de coordonnées (-4, 0)
u = 1/AZ
P point de coordonnées (µ(u<1 ou 1=1), 0)
Q point de coordonnées (µ(AZ<1 ou 1=1), 0)
)");
    EXPECT_TRUE(testing::near(f.point("P"), {1, 0}));
    EXPECT_FALSE(f.isDrawn("P"));
    EXPECT_TRUE(f.isDrawn("Q"));
    ASSERT_FALSE(f.apply("Z point de coordonnées (0, 0)"));
    EXPECT_TRUE(f.isDrawn("P"));
}

}  // namespace
}  // namespace figure
