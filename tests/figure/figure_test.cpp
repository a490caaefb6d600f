// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A live figure: snapping, magnetism, drags on paths, run-time lines, macros, memo, locks.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "helpers.h"
#include "support/CaseName.h"

namespace figure {
namespace {

using testing::fr;
using testing::load;
using testing::near;

// The midpoint exercise: M is held on M3, the snap of its driver M0 onto the perpendicular
// bisector (M2) and then onto the midpoint I (M3).
const std::string kMidpoint = testing::fixture("midpoint.fig");

TEST(FreePoints, AFramePointIsPlacedByFractionsFromTheMinCorner) {
    Figure f = load(kMidpoint);
    EXPECT_TRUE(near(f.point("M0"), {-2.53293488658, 3.16343154754}, 1e-6));
    EXPECT_TRUE(near(f.point("M"), {-2.53293488658, 3.16343154754}, 1e-6));
}

TEST(Snapping, TheDriverSnapsOntoTheBisectorThenOntoTheMidpoint) {
    Figure f = load(kMidpoint);
    // Within 0.04 of the bisector x = -1, far from I: M sits on the bisector, test stays 0.
    ASSERT_EQ(f.drag("M0", {-1.03, 2}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("M"), {-1, 2}));
    EXPECT_EQ(f.number("test"), 0);
    EXPECT_EQ(f.number("tst1"), 1);
    EXPECT_TRUE(f.isDrawn("I2"));
    // Farther than 0.04: M simply follows its driver and the feedback disappears.
    f.drag("M0", {-1.05, 2});
    EXPECT_TRUE(near(f.point("M"), {-1.05, 2}));
    EXPECT_FALSE(f.isDrawn("I2"));
    // Within 0.04 of the bisector and of I: both snaps in turn bring M onto I.
    f.drag("M0", {-0.98, 0.02});
    EXPECT_TRUE(near(f.point("M"), {-1, 0}));
    EXPECT_EQ(f.number("test"), 1);
    EXPECT_EQ(f.number("tst1"), 0);
    EXPECT_EQ(f.command("Teste égalité des valeurs de test et 1"), 0);
}

TEST(Dragging, APointHeldOnItsDriverIsGrabbedThroughTheDriver) {
    Figure f = load(kMidpoint);
    EXPECT_FALSE(f.moveChangesDrawing("M"));
    EXPECT_TRUE(f.moveChangesDrawing("M0"));
    const auto drivers = f.driversOf("M");
    ASSERT_FALSE(drivers.empty());
    EXPECT_EQ(drivers.front(), "M0");
    // Dragging M itself is overwritten by its magnetism at once.
    const auto before = *f.point("M");
    EXPECT_EQ(f.drag("M", {3, 3}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("M"), before));
    EXPECT_EQ(f.drag("I", {0, 0}), DragResult::NotFree);
    EXPECT_EQ(f.drag("nobody", {0, 0}), DragResult::Unknown);
    EXPECT_EQ(f.freeObjects(), (std::vector<std::string>{"M0", "M"}));
}

TEST(Dragging, ADragInAFrameIsClampedToTheFrame) {
    Figure f = load(kMidpoint);
    f.drag("M0", {100, -100});
    EXPECT_TRUE(near(f.point("M0"), {5, -3}));
}

// Activity 12's idiom: M is held on an image computed from its own position, so that it runs
// on a circle with the angle kept between 50° and 170°.
const std::string kSelfHeld = R"(Angles en degrés par défaut
B point de coordonnées (0, 0)
A point de coordonnées (3.2, 0)
M point libre
   Objet libre M, paramètres: -3.21393804843, 3.83022221559
ang2 mesure de l'angle géométrique ABM en degré
ang3 = min(170,max(50,ang2))
c5 cercle de centre o et de rayon 5
M1 point du cercle c5 d'angle ang3
l demi-droite [BM)
Le point M doit coller au point M1
)";

TEST(Magnetism, APointHeldOnAnImageOfItsOwnPosition) {
    Figure f = load(kSelfHeld);
    // At load M is put on M1: same direction (130°), radius 5.
    const double a = 130 * std::numbers::pi / 180;
    EXPECT_TRUE(near(f.point("M"), {5 * std::cos(a), 5 * std::sin(a)}, 1e-6));
    EXPECT_TRUE(f.moveChangesDrawing("M"));
    EXPECT_TRUE(f.driversOf("M").empty());
    // Dragged to 30°: held at 50° on the circle.
    f.drag("M", {2 * std::cos(std::numbers::pi / 6), 2 * std::sin(std::numbers::pi / 6)});
    const double b = 50 * std::numbers::pi / 180;
    EXPECT_TRUE(near(f.point("M"), {5 * std::cos(b), 5 * std::sin(b)}, 1e-9));
    // The ray built on M follows the held position, not the mouse.
    const auto* ray = [&]() -> const RayValue* {
        const RayValue* r = nullptr;
        f.forEachObject([&](const ObjectView& v) {
            if (v.name == "l") r = std::get_if<RayValue>(&v.value);
        });
        return r;
    }();
    ASSERT_TRUE(ray);
    EXPECT_TRUE(near(ray->through, *f.point("M")));
}

TEST(Magnetism, ALaterLineReplacesTheFormerTarget) {
    Figure f = load(kMidpoint);
    ASSERT_FALSE(f.apply("Le point M doit coller au point I"));
    EXPECT_TRUE(near(f.point("M"), {-1, 0}));
    f.drag("M0", {2, 2});
    EXPECT_TRUE(near(f.point("M"), {-1, 0}));
    // The run-time magnetism line holds M after R as well.
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("M"), {-1, 0}));
}

TEST(Locks, StopDragsButNotTheRKey) {
    Figure f = load(kMidpoint);
    f.drag("M0", {0, 4});
    ASSERT_FALSE(f.apply("Objets libres bloqués: M,M0"));
    const auto held = *f.point("M0");
    EXPECT_EQ(f.drag("M0", {1, 1}), DragResult::Locked);
    EXPECT_TRUE(near(f.point("M0"), held));
    bool lockedSeen = false;
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == "M0") lockedSeen = v.isLocked;
    });
    EXPECT_TRUE(lockedSeen);
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("M0"), {-2.53293488658, 3.16343154754}, 1e-6));
    EXPECT_TRUE(near(f.point("M"), {-2.53293488658, 3.16343154754}, 1e-6));
    // Locks are added to, never replaced.
    ASSERT_FALSE(f.apply("Objets libres bloqués: M"));
    EXPECT_EQ(f.drag("M0", {1, 1}), DragResult::Locked);
}

TEST(Memo, RunTimeListsAndParameters) {
    Figure f = load(kMidpoint);
    // A new list alone memorises the current parameters.
    f.drag("M0", {0, 4});
    ASSERT_FALSE(f.apply("Cm0 (touche R) position mémorisée de M0"));
    f.drag("M0", {1, 1});
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("M0"), {0, 4}));
    // New parameters for the current list.
    ASSERT_FALSE(f.apply("   Paramètres pour Cm0: 0.5 0.5"));
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("M0"), {-1.5, 1.1}));
    // The count must match the kinds: two for a point in a frame.
    EXPECT_TRUE(f.apply("   Paramètres pour Cm0: 0.5"));
    EXPECT_TRUE(f.apply("   Paramètres pour Cm0: 0.5 1.5"));  // out of the frame
    EXPECT_TRUE(f.apply("   Paramètres pour Cx: 0.5 0.5"));
}

TEST(Memo, AnObjectNoLongerFreeKeepsItsNewPlaceAndTheOthersAreRestored) {
    Figure f = load(kMidpoint);
    ASSERT_FALSE(f.apply("Cm0 (touche R) position mémorisée de M0, M"));
    ASSERT_FALSE(f.apply("Paramètres pour Cm0: 0.5 0.5 3 3"));
    ASSERT_FALSE(f.apply("M0 point de coordonnées (1, 1)"));
    ASSERT_FALSE(f.apply("Le point M doit coller au point I"));
    ASSERT_FALSE(f.apply("Le point M doit coller au point M3"));
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("M0"), {1, 1}));
    EXPECT_TRUE(near(f.point("M"), {1, 1}));  // restored to (3, 3), then held on M3 = M0
}

TEST(Memo, TheFrameOfCoordinatesKeepsItsWindowAsThreeNumbers) {
    Figure f = load(
        "Position de Roxy: Xmin: -4, Xmax: 4.6, Ymax: 4.5\n"
        "A point libre\n"
        "Cm0 (touche R) position mémorisée de Roxy, A\n");
    // Remembered from the window at the time of the list: 200/8.6, -k*0.3, k*4.5-100.
    ASSERT_FALSE(f.apply("Position de Roxy: Xmin: 0, Xmax: 10, Ymax: 3"));
    f.restoreMemo();
    EXPECT_NEAR(f.window().xmin, -4, 1e-9);
    EXPECT_NEAR(f.window().xmax, 4.6, 1e-9);
    EXPECT_NEAR(f.window().ymax, 4.5, 1e-9);
    ASSERT_FALSE(f.apply("Paramètres pour Cm0: 23.255813953 -6.976744186 4.6511627907 1 2"));
    f.restoreMemo();
    EXPECT_NEAR(f.window().xmin, -4, 1e-8);
    EXPECT_NEAR(f.window().xmax, 4.6, 1e-8);
    EXPECT_NEAR(f.window().ymax, 4.5, 1e-8);
    EXPECT_TRUE(near(f.point("A"), {1, 2}));
    EXPECT_TRUE(f.apply("Paramètres pour Cm0: 0 0 0 1 2"));  // no window
}

TEST(Paths, ParametersOfPointsOnPaths) {
    Figure f = load(R"(Angles en degrés par défaut
P point de coordonnées (-7.6, 6)
Q point de coordonnées (6, 6)
M0 point libre sur le segment [PQ]
   Objet libre M0, paramètre: 0.5
d droite (PQ)
L point libre sur la droite d
   Objet libre L, paramètre: -2
c cercle de centre o et de rayon 1
C point libre sur le cercle c
   Objet libre C, paramètre: 1.5707963268
W point du cercle c d'angle 180
E point du cercle c d'angle 0
a arc de centre o allant de W à E
N0 point libre sur l'arc a
   Objet libre N0, paramètre: 0.8338
)");
    EXPECT_TRUE(near(f.point("M0"), {-0.8, 6}));
    EXPECT_TRUE(near(f.point("L"), {-9.6, 6}));
    EXPECT_TRUE(near(f.point("C"), {0, 1}, 1e-9));
    // The arc from 180° to 0° runs counterclockwise: the lower half; 0.8338 is near 330°.
    const auto n0 = *f.point("N0");
    EXPECT_LT(n0.y, 0);
    EXPECT_NEAR(std::atan2(n0.y, n0.x) * 180 / std::numbers::pi, -29.9, 0.1);
    // Drags map onto the path.
    f.drag("M0", {100, 0});
    EXPECT_TRUE(near(f.point("M0"), {6, 6}));
    f.drag("L", {0, 50});
    EXPECT_TRUE(near(f.point("L"), {0, 6}));
    f.drag("C", {-3, 0});
    EXPECT_TRUE(near(f.point("C"), {-1, 0}));
    f.drag("N0", {0, 3});  // above: the nearer end of the arc
    EXPECT_NEAR(f.point("N0")->y, 0, 1e-9);
}

// A point free on a ray: its parameter is its distance from the origin, in Roxy's unit, and
// never negative.
TEST(Paths, APointOnARayIsItsDistanceFromTheOriginAndStopsThere) {
    Figure f = load(R"(P point de coordonnées (1, 1)
Q point de coordonnées (4, 5)
R point libre sur la demi-droite [PQ)
S point libre sur la demi-droite [PQ)
   Objet libre S, paramètre: 10
Cm0 (touche R) position mémorisée de S
)");
    EXPECT_TRUE(near(f.point("R"), {1, 1}));  // the default is the origin
    EXPECT_TRUE(near(f.point("S"), {7, 9}));  // 10 along (3, 4) / 5, beyond Q
    // A drag stores the foot of the perpendicular, or the origin when that falls behind it.
    EXPECT_EQ(f.drag("S", {4 + 4, 5 - 3}), DragResult::Ok);
    EXPECT_TRUE(near(f.point("S"), {4, 5}));
    f.drag("S", {-20, 3});
    EXPECT_TRUE(near(f.point("S"), {1, 1}));
    // The parameter follows its ray when the ray moves.
    f.drag("S", {2.8, 3.4});
    ASSERT_FALSE(f.apply("Q point de coordonnées (1, 3)"));
    EXPECT_TRUE(near(f.point("S"), {1, 4}));
    // The memo keeps one number, at least 0.
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("S"), {1, 11}));
    EXPECT_FALSE(f.apply("Paramètres pour Cm0: 2.5"));
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("S"), {1, 3.5}));
    const auto refused = f.apply("Paramètres pour Cm0: -0.5");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, fr("le paramètre de « S » vaut au moins 0, et non -0.5"));
    EXPECT_TRUE(f.apply("   Objet libre S, paramètres: 1, 2"));
    EXPECT_TRUE(f.apply("   Objet libre S, paramètre: -1"));
    ASSERT_FALSE(f.apply("   Objet libre S, paramètre: 0.5"));
    EXPECT_TRUE(near(f.point("S"), {1, 1.5}));
    // A ray whose ends coincide leaves its point undefined.
    ASSERT_FALSE(f.apply("Q point de coordonnées (1, 1)"));
    EXPECT_FALSE(f.point("S"));
    EXPECT_FALSE(f.isDrawn("S"));
}

TEST(RunTime, AVariableDefinedAgainBecomesThatConstant) {
    Figure f = load(kMidpoint + "tst2 = µ(MI<0.04)\n");
    f.drag("M0", {-1, 0});
    EXPECT_EQ(f.number("tst2"), 1);
    ASSERT_FALSE(f.apply("tst2 = 1"));
    f.drag("M0", {3, 3});
    EXPECT_EQ(f.number("test"), 0);
    EXPECT_EQ(f.number("tst2"), 1);  // frozen
    ASSERT_FALSE(f.apply("test=1"));
    EXPECT_EQ(f.command("Teste égalité des valeurs de test et 1"), 0);
}

TEST(RunTime, AnObjectDefinedAnewCarriesItsDependents) {
    Figure f = load(kMidpoint +
                    "K milieu du segment [M3A]\n   Objet dessinable K, particularités: bleu\n");
    ASSERT_FALSE(f.apply("M3 image de A par la translation de vecteur vec(A,B)"));
    // M is held on M3, K is built on it: both follow the new definition.
    EXPECT_TRUE(near(f.point("M3"), {2, 0}));
    EXPECT_TRUE(near(f.point("M"), {2, 0}));
    EXPECT_TRUE(near(f.point("K"), {-1, 0}));
    // The look is kept through a new definition.
    bool blue = false;
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == "K") blue = v.style.hasColor && v.style.color == Rgb{0, 0, 255};
    });
    EXPECT_TRUE(blue);
    // A new object by a run-time line, using a point notation for a line.
    ASSERT_FALSE(f.apply("H point d'intersection des droites (MM0) et (AB)"));
    EXPECT_TRUE(f.has("H"));
}

// One free object of each kind, each dragged away from its default place first.
const std::string kFreeKinds = R"(Angles en degrés par défaut
P point de coordonnées (-2, 1)
Q point de coordonnées (2, 1)
R point de coordonnées (2, -1)
cd cadre de diagonale [PR]
cd2 cadre de diagonale [oR]
c cercle de centre o et de rayon 2
W point du cercle c d'angle 180
E point du cercle c d'angle 0
a arc de centre o allant de W à E
M point libre
F point libre dans le cadre cd
S point libre sur le segment [PQ]
L point libre sur la droite (PQ)
C point libre sur le cercle c
N point libre sur l'arc a
)";

struct Anew {
    const char* name;
    Vec dragTo;
    Vec afterDrag;
    const char* line;  // defines `name` again
    Vec afterLine;
};

class DefinedAnew : public ::testing::TestWithParam<Anew> {};

TEST_P(DefinedAnew, AFreeObjectOfTheSameKindKeepsItsParameters) {
    const Anew& r = GetParam();
    Figure f = load(kFreeKinds);
    ASSERT_FALSE(
        f.apply(std::string("K image de ") + r.name + " par la translation de vecteur vec(P,Q)"));
    ASSERT_EQ(f.drag(r.name, r.dragTo), DragResult::Ok);
    ASSERT_TRUE(near(f.point(r.name), r.afterDrag));
    ASSERT_FALSE(f.apply(r.line)) << r.line;
    EXPECT_TRUE(near(f.point(r.name), r.afterLine)) << r.line;
    // What is built on it follows.
    EXPECT_TRUE(near(f.point("K"), {r.afterLine.x + 4, r.afterLine.y}));
}

INSTANTIATE_TEST_SUITE_P(
    RunTime, DefinedAnew,
    ::testing::Values(
        Anew{"M", {1.5, -0.5}, {1.5, -0.5}, "M point libre", {1.5, -0.5}},
        Anew{"F", {1, 0}, {1, 0}, "F point libre dans le cadre cd", {1, 0}},
        Anew{"S", {1, 5}, {1, 1}, "S point libre sur le segment [PQ]", {1, 1}},
        Anew{"L", {-5, 0}, {-5, 1}, "L point libre sur la droite (PQ)", {-5, 1}},
        Anew{"C", {0, 3}, {0, 2}, "C point libre sur le cercle c", {0, 2}},
        Anew{"N",
             {3, -3},
             {std::sqrt(2.0), -std::sqrt(2.0)},
             "N point libre sur l'arc a",
             {std::sqrt(2.0), -std::sqrt(2.0)}},
        // The same parameter on another path of the same kind: a quarter from Q now.
        Anew{"S", {1, 5}, {1, 1}, "S point libre sur le segment [QP]", {-1, 1}},
        // The same fractions of another frame.
        Anew{"F", {1, 0}, {1, 0}, "F point libre dans le cadre cd2", {1.5, -0.5}},
        // Another kind starts at its default: the middle of the segment.
        Anew{"M", {1.5, -0.5}, {1.5, -0.5}, "M point libre sur le segment [PQ]", {0, 1}}),
    [](const auto& essai) { return casenames::identifier(essai.param.line); });

TEST(RunTime, ARedefinitionThatMakesACycleIsRefused) {
    Figure f = load(kMidpoint);
    const auto before = *f.point("M1");
    const auto e = f.apply("d médiatrice du segment [AM1]");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, fr("cette ligne ferait dépendre « d » de lui-même"));
    EXPECT_TRUE(near(f.point("M1"), before));
    EXPECT_TRUE(f.apply("test = test+1"));
    EXPECT_EQ(f.number("test"), 0);
    // A kind change under dependents is refused too.
    EXPECT_TRUE(f.apply("I droite (AB)"));
    EXPECT_TRUE(f.point("I"));
}

TEST(RunTime, TheTestCommandsResults) {
    Figure f = load("a = 1\nb = 2\nz = 1/0\n");
    EXPECT_EQ(f.command("Teste égalité des valeurs de a et 1"), 0);
    EXPECT_EQ(f.command("Teste égalité des valeurs de a et b"), 1);
    EXPECT_EQ(f.command("Teste égalité des valeurs de b et a+1"), 0);
    EXPECT_EQ(f.command("Teste égalité des valeurs de µ(a=1 et b=2) et 1"), 0);
    EXPECT_EQ(f.command("Teste égalité des valeurs de z et 1"), 2);
    EXPECT_EQ(f.command("Teste égalité des valeurs de q et 1"), -1);
    EXPECT_EQ(f.command("Dessine tout"), -1);
}

const std::string kMacros = R"(Figure géométrique
Début de [Marquer un angle droit]
A point donné
B point donné
c cercle de centre A et de rayon 0.3
P point d'intersection 2 de la droite (AB) et du cercle c
Q image de P par la rotation de centre A et d'angle 90
R image de Q par la translation de vecteur vec(A,P)
   Objet dessinable P, particularités: non dessiné
s1 segment [PR]
s2 segment [QR]
Description de l'interface
m marque l'angle droit en A à la droite (AB)
Sommet de l'angle droit ?
 Cette macro marque un angle droit.
Fin de [Marquer un angle droit]
Début de [Marque double sur segment]
A point donné
B point donné
I milieu du segment [AB]
Description de l'interface
m marque double  sur [AB]
Fin de [Marque double sur segment]
Angles en degrés par défaut
K'1 point libre
   Objet libre K'1, paramètres: 1, 1
M point de coordonnées (3, 1)
C point de coordonnées (1, 4)
tst2 = 1
H image de K'1 par la translation de vecteur vec(i)/tst2
m1 marque l'angle droit en K'1 à la droite (K'1M)
   Objet dessinable m1, particularités: gris foncé
m2 marque l'angle droit en H à la droite (HM)
mq marque double  sur [K'1M]
)";

std::vector<std::string> drawnNames(const Figure& f) {
    std::vector<std::string> out;
    f.forEachObject([&](const ObjectView& v) {
        if (!v.style.hidden && isDefined(v.value)) out.emplace_back(v.name);
    });
    return out;
}

TEST(Macros, AnInstanceDrawsItsObjectsWithItsLook) {
    Figure f = load(kMacros);
    EXPECT_TRUE(f.isDrawn("m1"));
    int segments = 0;
    f.forEachObject([&](const ObjectView& v) {
        if (v.name.starts_with("m1:")) {
            EXPECT_TRUE(v.style.nameHidden);
            if (std::holds_alternative<SegmentValue>(v.value)) {
                ++segments;
                EXPECT_EQ(v.style.color, (Rgb{64, 64, 64}));
                // The mark lies at K'1 on (K'1M): its corner R is at (1.3, 1.3).
                const auto& s = std::get<SegmentValue>(v.value);
                EXPECT_TRUE(near(s.b, {1.3, 1.3}, 1e-9));
            }
            if (v.name == "m1:P") {
                EXPECT_TRUE(v.style.hidden);
            }
        }
    });
    EXPECT_EQ(segments, 2);
    // The pattern with two blanks is its own: one blank does not match it.
    EXPECT_TRUE(f.has("mq"));
    EXPECT_TRUE(f.apply("mq2 marque double sur [K'1M]"));
}

TEST(Macros, AnInstanceOnUndefinedInputsIsNotDrawn) {
    Figure f = load(kMacros);
    EXPECT_TRUE(f.isDrawn("m2"));
    ASSERT_FALSE(f.apply("tst2 = 0"));
    EXPECT_FALSE(f.isDrawn("m2"));
    for (const auto& n : drawnNames(f)) EXPECT_FALSE(n.starts_with("m2:")) << n;
}

TEST(Macros, ApplyingAgainReplacesTheWholeInstance) {
    Figure f = load(kMacros);
    const size_t before = drawnNames(f).size();
    ASSERT_FALSE(f.apply("m1 marque l'angle droit en K'1 à la droite (K'1C)"));
    EXPECT_EQ(drawnNames(f).size(), before);
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == "m1:s1") {
            // Now along (K'1C), direction (0, 1): P at (1, 1.3), R at (0.7, 1.3).
            EXPECT_TRUE(near(std::get<SegmentValue>(v.value).b, {0.7, 1.3}, 1e-9));
            EXPECT_EQ(v.style.color, (Rgb{64, 64, 64}));  // its look stays
        }
    });
    // The instance follows its inputs.
    f.drag("K'1", {0, 0});
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == "m1:s1") {
            // P is 0.3 from K'1 towards C (1, 4).
            const Vec p = std::get<SegmentValue>(v.value).a;
            EXPECT_NEAR(std::hypot(p.x, p.y), 0.3, 1e-9);
            EXPECT_NEAR(p.y, 4 * p.x, 1e-9);
        }
    });
}

TEST(Attributes, ALineReplacesTheWholeStyle) {
    Figure f = load(kMidpoint +
                    "   Objet dessinable M, particularités: rouge, marque épaisse, nom au-dessus, "
                    "nom à gauche\n");
    auto styleOf = [&](std::string_view name) {
        Style st;
        f.forEachObject([&](const ObjectView& v) {
            if (v.name == name) st = v.style;
        });
        return st;
    };
    EXPECT_EQ(styleOf("M").mark, PointMark::Thick);
    EXPECT_EQ(styleOf("M").namePlacement, NameAbove | NameLeft);
    ASSERT_FALSE(f.apply("   Objet dessinable M, particularités: nom au-dessus, marque épaisse"));
    EXPECT_FALSE(styleOf("M").hasColor);
    EXPECT_EQ(styleOf("M").namePlacement, NameAbove);
    ASSERT_FALSE(
        f.apply("Objet dessinable M, particularités: couleur RVB(192,0,192), trait épais, rempli "
                "avec la couleur du bord, nom non dessiné, marque non dessinée"));
    const Style st = styleOf("M");
    EXPECT_EQ(st.color, (Rgb{192, 0, 192}));
    EXPECT_TRUE(st.thick && st.filledWithBorderColor && st.nameHidden);
    EXPECT_EQ(st.mark, PointMark::None);
    ASSERT_FALSE(f.apply("  Objet dessinable M0, particularités: non dessiné"));
    EXPECT_FALSE(f.isDrawn("M0"));
}

TEST(Notations, UnnamedLinesSegmentsAndRaysAreNamedByTheirNotation) {
    Figure f = load(R"(B point de coordonnées (0, 0)
M point de coordonnées (1, 1)
A point de coordonnées (2, 0)
P point de coordonnées (-8, 6.8)
Q point de coordonnées (10, -2)
cad1 cadre de diagonale [PQ]
segment [AB]
demi-droite [BM)
droite (AM)
   Objet dessinable [AB], particularités: bleu
d droite (BM)
Dessins limités au cadre cad1: d, [BM)
A la place de M, afficher:  M est \val(x,1)\
X point d'intersection des droites (AM) et ox
)");
    EXPECT_TRUE(f.has("[AB]"));
    EXPECT_TRUE(f.has("[BM)"));
    EXPECT_TRUE(f.has("(AM)"));
    EXPECT_TRUE(near(f.point("X"), {2, 0}));
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == "[AB]") {
            EXPECT_EQ(v.style.color, (Rgb{0, 0, 255}));
        }
        if (v.name == "d" || v.name == "[BM)") {
            ASSERT_TRUE(v.clip);
            EXPECT_TRUE(near(v.clip->min, {-8, -2}));
        } else {
            EXPECT_FALSE(v.clip) << v.name;
        }
        if (v.name == "M") {
            ASSERT_TRUE(v.substitution);
            EXPECT_EQ(*v.substitution, " M est \\val(x,1)\\");
        }
    });
}

}  // namespace
}  // namespace figure
