// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Expressions as figures write them: distances between run-together points, juxtaposed
// products, µ(condition) with "et" and "ou", functions, vectors and the unit suffix.

#include <gtest/gtest.h>

#include "helpers.h"
#include "support/CaseName.h"

namespace figure {
namespace {

using testing::load;

// Each test here appends definitions to these thirteen lines of points and numbers and loads the
// result as a new figure, so no state passes from one test to another. Two tables drive the
// parameterised tests: one pairs an expression with its value or with no value, the other pairs it
// with the message that refuses it. The two plain tests cover vectors, including a change made
// after loading, and the choice between two readings of a name. Expected values follow from these
// coordinates, and the refusal test also relies on the line count, so editing this text can change
// both.
const std::string kPoints = R"(A point de coordonnées (0, 0)
T point de coordonnées (3, 4)
M point de coordonnées (1, 0)
N point de coordonnées (1, 2)
N0 point de coordonnées (4, 0)
N'1 point de coordonnées (4, 3)
a06 point de coordonnées (0, 1)
a03 point de coordonnées (0, 7)
M1 point de coordonnées (2, 0)
B point de coordonnées (2, 3)
xM abscisse de M dans Roxy
ang1 = 30.3
tst2 = 1
)";

// One row of the value table, where the expression becomes the right-hand side of a definition of
// v.
struct Case {
    const char* expr;
    double want;  // NaN: undefined
};

// The fixture holds nothing; it lets each row run as a test of its own, so one failing expression
// does not hide the others.
class NumberExpressions : public ::testing::TestWithParam<Case> {};

TEST_P(NumberExpressions, Evaluate) {
    const Case& c = GetParam();
    Figure f = load(kPoints + "v = " + c.expr + "\n");
    // Checked before the value, since a missing v must not pass for one that is defined but has no
    // value.
    ASSERT_TRUE(f.has("v")) << c.expr;
    const auto v = f.number("v");
    // NaN never equals itself, so the row is recognised with isnan and the figure is then expected
    // to give no number at all, rather than a NaN.
    if (std::isnan(c.want)) {
        EXPECT_FALSE(v) << c.expr;
    } else {
        // This has to stop the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(v) << c.expr;
        EXPECT_NEAR(*v, c.want, 1e-9) << c.expr;
    }
}

const double kUndefined = std::nan("");

// The distances come from the coordinates: AT joins (0, 0) to (3, 4), hence 5. In
// int(2ang1+0.5)/2, twice 30.3 plus 0.5 is 61.1, the floor is 61 and half of it 30.5; int(-0.5)
// gives -1 because the floor goes down, not towards zero. Around 1000 the tolerance grows to 1e-6,
// so a gap of 9e-7 counts as equal and one of 1.1e-6 does not. The last argument builds the test
// names, which gtest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Figures, NumberExpressions,
    ::testing::Values(Case{"AT", 5}, Case{"N0N'1", 3}, Case{"a06a03-1", 5}, Case{"M1B", 3},
                      Case{"2AT", 10}, Case{"4.5MN", 9}, Case{"dist(A,T)", 5}, Case{"xM", 1},
                      Case{"2xM+1", 3}, Case{"int(2ang1+0.5)/2", 30.5}, Case{"int(-0.5)", -1},
                      // The floor takes no tolerance: 0.3/0.1 is a hair under 3.
                      Case{"int(0.3/0.1)", 2}, Case{"int(0.3/0.1+0.5)", 3},
                      // Equal numbers: within 1e-9, relative beyond 1.
                      Case{"µ(1=1.0000000009)", 1}, Case{"µ(1=1.0000000011)", 0},
                      Case{"µ(1000=1000.0000009)", 1}, Case{"µ(1000=1000.0000011)", 0},
                      Case{"µ(1.0000000009<=1)", 1}, Case{"µ(1.0000000011<=1)", 0},
                      Case{"µ(1000.0000009<=1000)", 1}, Case{"µ(1000.0000011<=1000)", 0},
                      Case{"µ(1>=1.0000000009)", 1}, Case{"µ(1>=1.0000000011)", 0},
                      Case{"µ(1000>=1000.0000009)", 1}, Case{"µ(1000>=1000.0000011)", 0},
                      Case{"min(170,max(50,ang1))", 50}, Case{"µ(AT<6)", 1}, Case{"µ(AT<5)", 0},
                      Case{"µ(AT<=5)", 1}, Case{"µ(AT>=5.0000001)", 0}, Case{"µ(AT=5)", 1},
                      Case{"µ(AT<4 et MN=2)", 0}, Case{"µ(AT<4 ou MN=2)", 1},
                      Case{"µ((AT<4 ou MN=2) et tst2=1)", 1}, Case{"µ(AT<4 ou MN=2 et tst2=0)", 0},
                      Case{"µ(AT>4)µ(MN>1)", 1}, Case{"µ(AT>4)µ(MN>3)", 0}, Case{"µ(AT>4)*3", 3},
                      Case{"2*3+4/2-1", 7}, Case{"-2+5", 3}, Case{"(1+2)(3+4)", 21},
                      Case{"AT (unité de longueur Uoxy)", 5},
                      Case{"µ(AT<6) (unité de longueur Uoxy)", 1}, Case{"1/0", kUndefined},
                      Case{"1/(AT-5)", kUndefined}, Case{"2+1/0", kUndefined},
                      // Only a divisor near zero is undefined, not a negative one.
                      Case{"3/(-2)", -1.5}, Case{"AT/(0-5)", -1}, Case{"µ(1/0<1)", kUndefined},
                      // One side settles "ou" and "et" even when the other is undefined.
                      Case{"µ(1/0<1 ou AT=5)", 1}, Case{"µ(1/0<1 et AT=4)", 0},
                      Case{"µ(1/0<1 et AT=5)", kUndefined}),
    [](const auto& row) { return casenames::expressionIdentifier(row.param.expr); });

TEST(VectorExpressions, TranslateAndScale) {
    Figure f = load(kPoints +
                    "P image de A par la translation de vecteur 0.2vec(A,T)\n"
                    "vec(u) = vec(A,M)+vec(A,N)\n"
                    "vec(w) = -2.5vec(i)-1.5vec(j)\n"
                    "Q image de A par la translation de vecteur vec(u)-vec(w)\n"
                    "R image de A par la translation de vecteur µ(tst2=1)vec(A,T)\n"
                    "S image de A par la translation de vecteur vec(A,T)/tst2\n"
                    "U image de A par la translation de vecteur vec(A,T)*0.5\n"
                    "vec(z) = vec(w)*2\n"
                    "V image de A par la translation de vecteur vec(z)\n");
    // A is the origin, so each image has the coordinates of its vector: 0.2 times (3, 4) here.
    EXPECT_TRUE(testing::near(f.point("P"), {0.6, 0.8}));
    // A vector times a number scales both its coordinates, as a number times a vector does.
    EXPECT_TRUE(testing::near(f.point("U"), {1.5, 2}));
    EXPECT_TRUE(testing::near(f.point("V"), {-5, -3}));
    // u is (1, 0) + (1, 2) = (2, 2) and w is (-2.5, -1.5), so u minus w is (4.5, 3.5).
    EXPECT_TRUE(testing::near(f.point("Q"), {4.5, 3.5}));
    EXPECT_TRUE(testing::near(f.point("R"), {3, 4}));
    EXPECT_TRUE(testing::near(f.point("S"), {3, 4}));
    // A vector divided by 0: the image is undefined and not drawn, and comes back with tst2.
    ASSERT_FALSE(f.apply("tst2 = 0"));
    EXPECT_FALSE(f.point("S"));
    EXPECT_FALSE(f.isDrawn("S"));
    // With tst2 at 0 the condition is worth 0, which makes a zero vector and not an undefined one:
    // R falls on A while S disappears.
    EXPECT_TRUE(testing::near(f.point("R"), {0, 0}));
    ASSERT_FALSE(f.apply("tst2 = 1"));
    EXPECT_TRUE(f.isDrawn("S"));
}

TEST(Expressions, ANumberNameIsPreferredWholeOverAPairOfPoints) {
    // "xM" is a number and also reads as x + M if there were a point x: the whole name wins.
    Figure f = load(kPoints + "x point de coordonnées (5, 0)\nv = xM\nw = xA\n");
    // Read as a distance, xM would be 4, from (5, 0) to (1, 0); the value 1 is the abscissa of M.
    EXPECT_NEAR(*f.number("v"), 1, 1e-12);
    EXPECT_NEAR(*f.number("w"), 5, 1e-12);
}

struct BadCase {
    const char* expr;
    const char* message;  // whole (testing::fr)
};

class BadExpressions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadExpressions, AreRefusedWithAReasonAtTheirLine) {
    const BadCase& c = GetParam();
    EXPECT_EQ(testing::readError(kPoints + "v = " + c.expr + "\n"),
              "14: " + testing::fr(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, BadExpressions,
    ::testing::Values(
        BadCase{"AQ", "le nom « AQ » n'est pas défini (ni un nombre, ni deux points)"},
        BadCase{"tst3",
                "le nom « tst3 » n'est pas défini (ni un nombre, ni deux points) ; "
                "voulez-vous dire « tst2 » ?"},
        BadCase{"A", "le point « A » seul n'est pas un nombre"},
        BadCase{"vec(A,T)", "« vec(A,T) » est un vecteur ; un nombre est attendu ici"},
        BadCase{"vec(A,T)vec(A,T)",
                "deux vecteurs ne se multiplient pas dans « vec(A,T)vec(A,T) »"},
        BadCase{"1+vec(i)", "un nombre et un vecteur ne s'ajoutent pas dans « 1+vec(i) »"},
        BadCase{"2/vec(i)", "on ne divise pas par un vecteur dans « 2/vec(i) »"},
        BadCase{"(1+2", "il manque « ) » à la fin de « (1+2 »"},
        BadCase{"(1+2,3", "« ) » est attendu à la place de « , » dans « (1+2,3 »"},
        BadCase{"1+", "l'expression « 1+ » s'arrête trop tôt"},
        BadCase{"µ(AT<1", "il manque « ) » à la fin de « µ(AT<1 »"},
        BadCase{"int(1,2)", "« int » prend un seul argument dans « int(1,2) »"},
        BadCase{"vec(q)", "le vecteur « vec(q) » n'est pas défini"},
        BadCase{"dist(A,3)", "un nom de point est attendu dans « dist(A,3) », à la place de « 3 »"},
        BadCase{"dist(A,Q)", "le nom « Q » n'est pas défini"},
        BadCase{"1 # 2", "le caractère « # » n'a pas sa place dans « 1 # 2 »"},
        BadCase{"1..2", "« 1..2 » n'est pas un nombre bien écrit"},
        BadCase{"", "il manque une expression"},
        BadCase{"µ(vec(i)<1)",
                "un vecteur ne peut pas servir dans une comparaison dans "
                "« µ(vec(i)<1) »"},
        BadCase{"µ(1<2 et vec(i))",
                "un vecteur ne peut pas servir de condition dans "
                "« µ(1<2 et vec(i)) »"},
        BadCase{"max(1, vec(i))",
                "un vecteur ne peut pas servir d'argument de fonction dans "
                "« max(1, vec(i)) »"}),
    [](const auto& row) { return casenames::expressionIdentifier(row.param.expr); });

}  // namespace
}  // namespace figure
