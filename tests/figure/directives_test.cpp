// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Directives at run time: magnetism given again for one point leaves the others' alone, and what
// is built on a held point follows it whichever way it moves; display texts and the window.

#include <gtest/gtest.h>

#include "helpers.h"

namespace figure {
namespace {

using testing::fr;
using testing::load;
using testing::near;

// M is held on T, which follows the driver D; K is built on M alone.
const std::string kHeld = R"(A point de coordonnées (-4, 0)
B point de coordonnées (2, 0)
D point libre
T image de D par la translation de vecteur vec(A,B)
M point libre
N point libre
K milieu du segment [AM]
Le point M doit coller au point T
Le point N doit coller au point B
)";

TEST(Magnetism, WhatIsBuiltOnAHeldPointFollowsItAlongEitherAxis) {
    Figure f = load(kHeld);
    EXPECT_TRUE(near(f.point("M"), {6, 0}));
    EXPECT_TRUE(near(f.point("K"), {1, 0}));
    // Straight up: only the ordinate changes.
    ASSERT_EQ(f.drag("D", {0, 4}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("M"), {6, 4}));
    EXPECT_TRUE(near(f.point("K"), {1, 2}));
    // Then across: only the abscissa.
    ASSERT_EQ(f.drag("D", {2, 4}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("M"), {8, 4}));
    EXPECT_TRUE(near(f.point("K"), {2, 2}));
}

TEST(Magnetism, HoldingAPointAgainChangesOnlyThatPoint) {
    Figure f = load(kHeld);
    ASSERT_FALSE(f.apply("Le point M doit coller au point A"));
    EXPECT_TRUE(near(f.point("M"), {-4, 0}));
    EXPECT_TRUE(near(f.point("N"), {2, 0}));
    // N is still held on B: a drag of it is overwritten at once.
    ASSERT_EQ(f.drag("N", {3, 3}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("N"), {2, 0}));
    ASSERT_EQ(f.drag("M", {3, 3}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("M"), {-4, 0}));
}

const std::string* substitutionOf(const Figure& f, std::string_view name) {
    const std::string* out = nullptr;
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == name) out = v.substitution;
    });
    return out;
}

TEST(DisplayTexts, TheTextAfterTheColonMayBeEmpty) {
    Figure f = load(kHeld);
    for (const auto& [line, shown] : std::vector<std::pair<std::string, std::string>>{
             {"A la place de K, afficher:", ""},
             {"A la place de K, afficher: ", ""},
             {"A la place de K, afficher:  H", " H"},
             {"A la place de K, afficher:H", "H"},
         }) {
        ASSERT_FALSE(f.apply(line)) << line;
        const std::string* text = substitutionOf(f, "K");
        ASSERT_TRUE(text) << line;
        EXPECT_EQ(*text, shown) << line;
    }
}

TEST(Window, EachOfItsThreeNumbersIsNeeded) {
    const std::string form =
        "la fenêtre du repère s'écrit « Position de Roxy: Xmin: a, Xmax: b, Ymax: c »";
    for (const char* line : {
             "Position de Roxy: Xmin: 1, Xmax: 2, Ymax: y",
             "Position de Roxy: Xmin: 1, Xmax: 2, Ymax:",
             "Position de Roxy: Xmin: 1, Xmax: x, Ymax: 2",
             "Position de Roxy: Xmin: x, Xmax: 2, Ymax: 2",
             "Position de Roxy: Xmin: 1, Xmax: 2",
             "Position de Roxy: Xmin: 1 Xmax: 2 Ymax: 2",
         }) {
        Figure f = load(kHeld);
        const auto e = f.apply(line);
        ASSERT_TRUE(e) << "accepted: " << line;
        EXPECT_EQ(e->message, fr(form)) << line;
        EXPECT_EQ(f.window().xmin, -5) << line;
    }
}

}  // namespace
}  // namespace figure
