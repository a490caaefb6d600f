// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Defining an object anew: another kind only when nothing uses it, a lock kept while it stays
// free; and the unnamed notations, whose brackets must be the ones of their word.

#include <gtest/gtest.h>

#include "helpers.h"

namespace figure {
namespace {

using testing::fr;
using testing::load;
using testing::near;

const std::string kFigure = R"(A point de coordonnées (-4, 0)
B point de coordonnées (2, 0)
I milieu du segment [AB]
K milieu du segment [AI]
d droite (AB)
M point libre
N point libre
Objets libres bloqués: M
)";

TEST(Redefinitions, AnObjectNobodyUsesMayBecomeAnotherKind) {
    Figure f = load(kFigure);
    ASSERT_FALSE(f.apply("d point de coordonnées (1, 1)"));
    EXPECT_TRUE(near(f.point("d"), {1, 1}));
    const auto e = f.apply("I droite (AB)");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, fr("« I » est un point dont d'autres objets se servent ; il ne peut pas "
                             "devenir une droite"));
    // A point stays a point whatever uses it, and what uses it follows.
    ASSERT_FALSE(f.apply("I image de A par la translation de vecteur vec(A,B)"));
    EXPECT_TRUE(near(f.point("K"), {-1, 0}));
}

TEST(Redefinitions, ALockStaysWhileTheObjectStaysFree) {
    Figure f = load(kFigure);
    ASSERT_FALSE(f.apply("M point libre sur la droite (AB)"));
    EXPECT_EQ(f.drag("M", {0, 3}), DragResult::Locked);
    // A free object never locked is not locked by a new definition.
    ASSERT_FALSE(f.apply("N point libre sur la droite (AB)"));
    EXPECT_EQ(f.drag("N", {0, 3}), DragResult::Ok);
    // Built, then free again: the lock went with the free object.
    ASSERT_FALSE(f.apply("M point de coordonnées (1, 1)"));
    ASSERT_FALSE(f.apply("M point libre"));
    EXPECT_EQ(f.drag("M", {0, 3}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("M"), {0, 3}));
}

TEST(Redefinitions, UnnamedNotationsTakeTheBracketsOfTheirWord) {
    struct Case {
        const char* line;
        const char* message;  // empty: accepted, and the object is named by its notation
        const char* name;
    };
    for (const Case& c : {
             Case{"droite (AB)", "", "(AB)"},
             Case{"segment [AB]", "", "[AB]"},
             Case{"demi-droite [AB)", "", "[AB)"},
             Case{"droite [AB]", "« [AB] » n'est pas une construction connue", "[AB]"},
             Case{"droite (AB]", "« (AB] » n'est pas une construction connue", "(AB]"},
             Case{"segment (AB)", "« (AB) » n'est pas une construction connue", "(AB)"},
             Case{"segment [AB)", "« [AB) » n'est pas une construction connue", "[AB)"},
             Case{"demi-droite (AB)",
                  "« demi-droite (AB) » n'est pas une ligne connue du langage des figures", "(AB)"},
             Case{"demi-droite [AB]",
                  "« demi-droite [AB] » n'est pas une ligne connue du langage des figures", "[AB]"},
             Case{"droite ()", "« () » n'est pas une construction connue", "()"},
             // One name inside is a notation still, of two points that are not there.
             Case{"droite (A)", "« A » ne se lit pas comme deux noms de la figure", "(A)"},
             Case{"segment [A]", "« A » ne se lit pas comme deux noms de la figure", "[A]"},
         }) {
        Figure f = load(kFigure);
        const auto e = f.apply(c.line);
        if (*c.message == '\0') {
            EXPECT_FALSE(e) << c.line;
            EXPECT_TRUE(f.has(c.name)) << c.line;
        } else {
            ASSERT_TRUE(e) << "accepted: " << c.line;
            EXPECT_EQ(e->message, fr(c.message)) << c.line;
            EXPECT_FALSE(f.has(c.name)) << c.line;
        }
    }
}

}  // namespace
}  // namespace figure
