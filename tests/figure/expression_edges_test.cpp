// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Expressions at the edges of what they take: a divisor at the engine's epsilon, the root of
// zero, strict and wide comparisons at equality, both spellings of µ, the deepest nesting, and
// the whole character quoted when one has no place.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helpers.h"

namespace figure {
namespace {

using testing::load;

const std::string kPoints = R"(A point de coordonnées (0, 0)
T point de coordonnées (3, 4)
Z point de coordonnées (0, 0)
z point de coordonnées (0, 2)
five = 5
)";

TEST(ExpressionEdges, ValuesAtTheEdges) {
    const double undefined = std::nan("");
    struct Case {
        const char* expr;
        double want;  // NaN: undefined
    };
    for (const Case& c : {
             // A divisor is zero below 1e-12 in size, and a divisor from 1e-12 on.
             Case{"1/0.000000000001", 1e12},
             Case{"1/(0-0.000000000001)", -1e12},
             Case{"1/0.0000000000009", undefined},
             Case{"1/(0-0.0000000000009)", undefined},
             Case{"sqrt(0)", 0},
             Case{"sqrt(2.25)", 1.5},
             Case{"sqrt(0-0.000001)", undefined},
             Case{"abs(0-2.5)", 2.5},
             Case{"int(2.999)", 2},
             Case{"int(0-2)", -2},
             // Strict comparisons are false at equality, wide ones true.
             Case{"µ(five<5)", 0},
             Case{"µ(five>5)", 0},
             Case{"µ(AT>5)", 0},
             Case{"µ(5>AT)", 0},
             Case{"µ(AT<=5)", 1},
             Case{"µ(AT>=5)", 1},
             Case{"µ(5<=AT)", 1},
             Case{"µ(five>4.999)", 1},
             Case{"µ(five<5.001)", 1},
             Case{"µ(five<>5)", 0},
             Case{"µ(five<>5.001)", 1},
             Case{"µ(five=5.001)", 0},
             // µ of a number: 1 for any but zero.
             Case{"µ(0)", 0},
             Case{"µ(2)", 1},
             Case{"µ(0-1)", 1},
             Case{"µ(0.000000000001)", 1},
             Case{"\xCE\xBC(five=5)", 1},  // Greek mu, as some keyboards type it
             Case{"2\xCE\xBC(AT=5)", 2},
             Case{"min(3)", 3},
             Case{"max(1,3,2)", 3},
             Case{"min(3,1,2)", 1},
             Case{"max(1,1/0)", undefined},
             Case{"min(1/0,1)", undefined},
             // A number may start with its point; the digits 0 and 9 after it.
             Case{".0+1", 1},
             Case{".9", 0.9},
             Case{"2*.5", 1},
             Case{"2 .5", 1},
             // Names from a to z and A to Z run together as two points.
             Case{"zZ", 2},
             Case{"Zz", 2},
             Case{"zA", 2},
         }) {
        Figure f = load(kPoints + "v = " + c.expr + "\n");
        ASSERT_TRUE(f.has("v")) << c.expr;
        const auto v = f.number("v");
        if (std::isnan(c.want)) {
            EXPECT_FALSE(v) << c.expr;
        } else {
            ASSERT_TRUE(v) << c.expr;
            EXPECT_NEAR(*v, c.want, 1e-9 * std::max(1.0, std::abs(c.want))) << c.expr;
        }
    }
}

// A vector from or to an undefined point is undefined, and so is what it moves.
TEST(ExpressionEdges, AVectorOfAnUndefinedPointIsUndefined) {
    Figure f = load(kPoints +
                    "k = 1\n"
                    "S image de A par la translation de vecteur vec(A,T)/k\n"
                    "P image de T par la translation de vecteur vec(A,S)\n"
                    "Q image de T par la translation de vecteur vec(S,A)\n"
                    "d = dist(A,S)\n");
    EXPECT_TRUE(testing::near(f.point("P"), {6, 8}));
    EXPECT_TRUE(testing::near(f.point("Q"), {0, 0}));
    ASSERT_FALSE(f.apply("k = 0"));
    EXPECT_FALSE(f.point("S"));
    EXPECT_FALSE(f.point("P"));
    EXPECT_FALSE(f.point("Q"));
    EXPECT_FALSE(f.isDrawn("P"));
    EXPECT_FALSE(f.number("d"));
    ASSERT_FALSE(f.apply("k = 1"));
    EXPECT_TRUE(testing::near(f.point("P"), {6, 8}));
    EXPECT_TRUE(f.isDrawn("Q"));
}

// Each parenthesis takes two levels and the expression two more; a hundred are allowed.
TEST(ExpressionEdges, FortyNineParenthesesNestButFiftyAreTooDeep) {
    const auto nested = [](int n) {
        return "v = " + std::string(static_cast<size_t>(n), '(') + "1" +
               std::string(static_cast<size_t>(n), ')') + "\n";
    };
    Figure f = load(kPoints + nested(49));
    ASSERT_TRUE(f.number("v"));
    EXPECT_EQ(*f.number("v"), 1);
    EXPECT_EQ(testing::readError(kPoints + nested(50)),
              "6: " + testing::fr("l'expression a trop de niveaux imbriqués"));
    // A sign takes one level, the number after the signs one more.
    const auto signs = [](int n) {
        return "v = " + std::string(static_cast<size_t>(n), '-') + "1\n";
    };
    Figure g = load(kPoints + signs(98));
    ASSERT_TRUE(g.number("v"));
    EXPECT_EQ(*g.number("v"), 1);
    EXPECT_EQ(testing::readError(kPoints + signs(99)),
              "6: " + testing::fr("l'expression a trop de niveaux imbriqués"));
}

TEST(ExpressionEdges, ACharacterWithNoPlaceIsQuotedWhole) {
    for (const char* c :
         {"\xC2\xA7", "\xDF\xBF", "\xE0\xA4\x85", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80"}) {
        const std::string expr = std::string("1 ") + c + " 2";
        EXPECT_EQ(testing::readError(kPoints + "v = " + expr + "\n"),
                  "6: " + testing::fr("le caractère « " + std::string(c) +
                                      " » n'a pas sa place dans « " + expr + " »"))
            << expr;
    }
}

}  // namespace
}  // namespace figure
