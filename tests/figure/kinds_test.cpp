// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One row per construction kind, with known answers, and the degenerate inputs of each: those
// give undefined (never NaN), and whatever is built on them is undefined and not drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "helpers.h"
#include "support/CaseName.h"

namespace figure {
namespace {

using testing::load;

// Checks construction sentences of a figure text against values worked out by hand. Each row of
// the table adds a sentence defining X to this shared base text; the table test loads the sum,
// fetches X and compares it with the numbers its expected kind selects. The base holds ordinary
// points and deliberately degenerate objects: Z lies on A, so U, u, g, cu, t and r are undefined
// and rows can build on them. Separate tests cover angle units, how an undefined value spreads to
// dependents and goes away again, and results that are not finite. Each case loads its own figure,
// so no state passes between them.
const std::string kBase = R"(Figure géométrique
Angles en degrés par défaut
A point de coordonnées (0, 0)
B point de coordonnées (4, 0)
C point de coordonnées (0, 3)
D point de coordonnées (4, 4)
F point de coordonnées (2, 0)
Z point de coordonnées (0, 0)
E point de coordonnées (0.0000001, 0.0000001)
c cercle de centre A et de rayon 2
h perpendiculaire à oy passant par C
cd cadre de diagonale [BC]
s segment [AB]
U milieu du segment [AZ]
u = AB/AZ
g droite (AZ)
cu cercle de centre A passant par Z
t segment [AZ]
r demi-droite [ZA)
)";

// The expected outcome of a row. It selects both the alternative that X's value must hold and
// which of the row's four numbers are read; Undefined reads none of them.
enum class Want { Point, Number, Line, Circle, Segment, Ray, Arc, Polygon, Frame, Undefined };

// The four numbers change meaning with `want`. Besides the cases listed at the fields: a segment
// runs from (a,b) to (c,d) in that order; a ray starts at (a,b) and passes through (c,d); an arc
// has radius a, start angle b and sweep c, both in radians; a polygon has a vertices. Numbers left
// out are 0, so an Undefined row can stop after `want`.
struct Row {
    // May hold more than one line, as long as the last one defines X: the row that needs [BD] as a
    // drawn object first declares "segment [BD]" and then X after a line break.
    const char* line;  // defines X
    Want want;
    double a = 0, b = 0, c = 0, d = 0;  // point (a,b); number a; line through (a,b) and (c,d);
                                        // circle centre (a,b) radius c; frame min (a,b) max (c,d)
};

// Finds a value by walking the whole figure, since the tests need the full variant and not just a
// point or a number. A name that is not there leaves the default-constructed Value, so check has()
// first where a missing object must be told apart from an undefined one.
Value valueOf(const Figure& f, std::string_view name) {
    Value out;
    f.forEachObject([&](const ObjectView& v) {
        // Assigns a copy, so the result stays valid after the walk and after the figure is gone.
        if (v.name == name) out = v.value;
    });
    return out;
}

// Tests whether (x, y) lies on the line through l.a and l.b by the cross product of b - a and (x,
// y) - a, which is 0 when the three points are aligned. For a = (0, 3), b = (4, 4) and the point
// (4, 4): 4 * 1 - 1 * 4 = 0. The bound applies to the cross product, that is the distance to the
// line times the length from a to b, not to the distance alone.
bool onLine(const LineValue& l, double x, double y) {
    const double cross = (l.b.x - l.a.x) * (y - l.a.y) - (l.b.y - l.a.y) * (x - l.a.x);
    return std::abs(cross) < 1e-9;
}

// The fixture keeps no members: all a case needs comes from its Row and the figure it loads
// itself.
class KindTable : public ::testing::TestWithParam<Row> {};

TEST_P(KindTable, GivesTheKnownAnswer) {
    const Row& r = GetParam();
    // The row goes after the base text, so its sentence can refer to every name defined there. The
    // base already ends in a line break; the one added here closes the row's line.
    Figure f = load(kBase + r.line + "\n");
    // Stops the case when the sentence did not produce X. A text that fails to load gives an empty
    // figure from load(), so the checks below would otherwise run against nothing.
    ASSERT_TRUE(f.has("X")) << r.line;
    const Value v = valueOf(f, "X");
    switch (r.want) {
        case Want::Undefined:
            // Undefinedness is checked twice, on the value and on the drawing, because an object
            // that cannot be computed must not show up on screen either.
            EXPECT_FALSE(isDefined(v)) << r.line;
            EXPECT_FALSE(f.isDrawn("X"));
            break;
        case Want::Point:
            // Goes through the figure's own accessor; near() reports an empty optional as a
            // failure, so no separate check for an undefined point is needed.
            EXPECT_TRUE(testing::near(f.point("X"), {r.a, r.b})) << r.line;
            break;
        case Want::Number:
            // Must be an ASSERT: the next line dereferences the optional. It tests that a number
            // is present, not that it differs from 0.
            ASSERT_TRUE(f.number("X")) << r.line;
            EXPECT_NEAR(*f.number("X"), r.a, 1e-9) << r.line;
            break;
        case Want::Line: {
            // get_if gives null when X holds another alternative, undefined included. The ASSERT
            // after it, here and in the cases below, reports that and leaves before the pointer is
            // used.
            const auto* l = std::get_if<LineValue>(&v);
            ASSERT_TRUE(l) << r.line;
            // Two points settle a line, so the test does not depend on which two points the engine
            // stores. The perpendicular to (AB) through D passes if both (4, 4) and (4, 0) lie on
            // it, whatever its own a and b are.
            EXPECT_TRUE(onLine(*l, r.a, r.b) && onLine(*l, r.c, r.d)) << r.line;
            break;
        }
        case Want::Circle: {
            const auto* c = std::get_if<CircleValue>(&v);
            ASSERT_TRUE(c) << r.line;
            EXPECT_NEAR(c->centre.x, r.a, 1e-9);
            EXPECT_NEAR(c->centre.y, r.b, 1e-9);
            // For "de rayon AC-1" the expected radius is 3 - 1 = 2; for the circle through B it is
            // AB = 4.
            EXPECT_NEAR(c->radius, r.c, 1e-9);
            break;
        }
        case Want::Segment: {
            const auto* s = std::get_if<SegmentValue>(&v);
            ASSERT_TRUE(s) << r.line;
            // The order of the ends counts: [CD] must come back as C = (0, 3) and then D = (4, 4).
            EXPECT_TRUE(testing::near(s->a, {r.a, r.b}) && testing::near(s->b, {r.c, r.d}));
            break;
        }
        case Want::Ray: {
            const auto* s = std::get_if<RayValue>(&v);
            ASSERT_TRUE(s) << r.line;
            // The second point is compared as a position, not as a direction: [BD) must pass
            // through D = (4, 4) itself, not through some other point on the same ray.
            EXPECT_TRUE(testing::near(s->origin, {r.a, r.b}) &&
                        testing::near(s->through, {r.c, r.d}));
            break;
        }
        case Want::Arc: {
            const auto* a = std::get_if<ArcValue>(&v);
            ASSERT_TRUE(a) << r.line;
            // The radius is the distance from the centre to the point named first, and the sweep
            // runs counterclockwise to the direction of the second. From B to C: radius 4, start
            // 0, sweep π/2. From C to B: radius 3, start π/2, sweep 3π/2, the long way round. The
            // centre is not compared.
            EXPECT_NEAR(a->radius, r.a, 1e-9);
            EXPECT_NEAR(a->start, r.b, 1e-9);
            EXPECT_NEAR(a->sweep, r.c, 1e-9);
            break;
        }
        case Want::Polygon: {
            const auto* p = std::get_if<PolygonValue>(&v);
            ASSERT_TRUE(p) << r.line;
            // Compares the number of vertices only, not their positions. "polygone ABZ" expects 3
            // although Z lies on A: coinciding vertices are kept and do not make the polygon
            // undefined.
            EXPECT_EQ(p->vertices.size(), static_cast<size_t>(r.a));
            break;
        }
        case Want::Frame: {
            const auto* fr = std::get_if<FrameValue>(&v);
            ASSERT_TRUE(fr) << r.line;
            // The corners come back sorted whatever the order of the diagonal: [DA] runs from (4,
            // 4) to (0, 0), and min is still (0, 0).
            EXPECT_TRUE(testing::near(fr->min, {r.a, r.b}) && testing::near(fr->max, {r.c, r.d}));
            break;
        }
    }
}

constexpr double kPi = std::numbers::pi;

// Some of the numbers, worked out. [AD) and [BC] are y = x and x/4 + y/3 = 1, hence 12/7 twice.
// (CD) climbs 1 for 4 and starts at height 3, so it meets (AB) at x = -12. Intersections with a
// circle are numbered along the line's direction: the second is (2, 0) on (AB) but (-2, 0) on
// (BA). Free points show their defaults: the middle of a segment or frame, the first point of a
// line, the origin of a ray, angle 0 on a circle.
INSTANTIATE_TEST_SUITE_P(
    Constructions, KindTable,
    ::testing::Values(
        Row{"X point de coordonnées (1.5, -2)", Want::Point, 1.5, -2},
        Row{"X point de coordonnées (AB, 1/0)", Want::Undefined},
        Row{"X milieu du segment [AB]", Want::Point, 2, 0},
        Row{"X milieu du segment s", Want::Point, 2, 0},
        Row{"X milieu du segment [AZ]", Want::Undefined},
        Row{"X médiatrice du segment [AB]", Want::Line, 2, 0, 2, 5},
        Row{"X médiatrice du segment [AZ]", Want::Undefined},
        Row{"X orthocentre du triangle ABC", Want::Point, 0, 0},
        Row{"X orthocentre du triangle AFB", Want::Undefined},
        Row{"X centre du cercle circonscrit au triangle ABC", Want::Point, 2, 1.5},
        Row{"X centre du cercle circonscrit au triangle AFB", Want::Undefined},
        Row{"X centre du cercle circonscrit au triangle AZB", Want::Undefined},
        Row{"X projeté orthogonal de D sur (AB)", Want::Point, 4, 0},
        Row{"X projeté orthogonal de D sur ox", Want::Point, 4, 0},
        Row{"X projeté orthogonal de D sur s", Want::Point, 4, 0},
        Row{"X projeté orthogonal de D sur (AZ)", Want::Undefined},
        Row{"X projeté de D sur (AB) parallèlement à (AC)", Want::Point, 4, 0},
        Row{"X projeté de D sur (AB) parallèlement à (BD)", Want::Point, 4, 0},
        Row{"X projeté de D sur (AB) parallèlement à ox", Want::Undefined},
        Row{"X image de D par la translation de vecteur vec(A,C)", Want::Point, 4, 7},
        Row{"X image de D par la translation de vecteur 0.5vec(A,B)-vec(j)", Want::Point, 6, 3},
        Row{"X image de D par la translation de vecteur vec(A,C)/0", Want::Undefined},
        Row{"X image de D par la translation de vecteur vec(A,C)/(AZ)", Want::Undefined},
        Row{"X image de B par la rotation de centre A et d'angle 90", Want::Point, 0, 4},
        Row{"X image de B par la rotation de centre A et d'angle -90", Want::Point, 0, -4},
        Row{"X image de B par la symétrie de centre A", Want::Point, -4, 0},
        Row{"X image de D par la symétrie d'axe (AB)", Want::Point, 4, -4},
        Row{"X image de D par la symétrie d'axe (AZ)", Want::Undefined},
        // Wherever a line is expected, a segment or a ray stands for its carrier.
        Row{"X image de C par la symétrie d'axe [AB]", Want::Point, 0, -3},
        Row{"X image de C par la symétrie d'axe [AD)", Want::Point, 3, 0},
        Row{"segment [BD]\nX image de C par la symétrie d'axe [BD]", Want::Point, 8, 3},
        Row{"X projeté orthogonal de C sur [BD]", Want::Point, 4, 3},
        Row{"X point d'intersection des droites [AD) et [BC]", Want::Point, 12.0 / 7, 12.0 / 7},
        Row{"X perpendiculaire à [AB] passant par D", Want::Line, 4, 4, 4, 0},
        Row{"X point libre sur la droite [BD]", Want::Point, 4, 0},
        Row{"X image de C par la symétrie d'axe [AZ]", Want::Undefined},
        Row{"X image de B dans la similitude (centre A angle 90 (degré) rapport 0.5)", Want::Point,
            0, 2},
        Row{"X image de B dans la similitude (centre A angle 180 rapport 2)", Want::Point, -8, 0},
        Row{"X point d'intersection des droites (AB) et (CD)", Want::Point, -12, 0},
        Row{"X point d'intersection des droites (AB) et ox", Want::Undefined},
        Row{"X point d'intersection des droites (AB) et h", Want::Undefined},
        Row{"X point d'intersection 1 de la droite (AB) et du cercle c", Want::Point, -2, 0},
        Row{"X point d'intersection 2 de la droite (AB) et du cercle c", Want::Point, 2, 0},
        Row{"X point d'intersection 2 de la droite (BA) et du cercle c", Want::Point, -2, 0},
        Row{"X point d'intersection 1 de la droite h et du cercle c", Want::Undefined},
        Row{"X point de la demi-droite [AB) à la distance 3 de A", Want::Point, 3, 0},
        Row{"X point de la demi-droite [AB) à la distance AC+1 de A", Want::Point, 4, 0},
        Row{"X point de la demi-droite [AB) à la distance -1 de A", Want::Undefined},
        Row{"X point de la demi-droite [AZ) à la distance 1 de A", Want::Undefined},
        Row{"X point du cercle c d'angle 90", Want::Point, 0, 2},
        Row{"X point du cercle c d'angle AB/0", Want::Undefined},
        Row{"X droite (CD)", Want::Line, 0, 3, 4, 4}, Row{"X droite s", Want::Line, 0, 0, 4, 0},
        Row{"X droite (AZ)", Want::Undefined}, Row{"X demi-droite [BD)", Want::Ray, 4, 0, 4, 4},
        Row{"X demi-droite [ZA)", Want::Undefined},
        Row{"X segment [CD]", Want::Segment, 0, 3, 4, 4}, Row{"X segment [AZ]", Want::Undefined},
        // A and E, 1.4e-7 apart, are distinct points: far above the engine's tolerance.
        Row{"X droite (AE)", Want::Line, 0, 0, 1, 1},
        Row{"X segment [AE]", Want::Segment, 0, 0, 1e-7, 1e-7},
        Row{"X demi-droite [AE)", Want::Ray, 0, 0, 1e-7, 1e-7},
        Row{"X milieu du segment [AE]", Want::Point, 5e-8, 5e-8},
        Row{"X médiatrice du segment [AE]", Want::Line, 5e-8, 5e-8, -1, 1 + 1e-7},
        Row{"X perpendiculaire à (AE) passant par D", Want::Line, 4, 4, 5, 3},
        Row{"X projeté orthogonal de F sur (AE)", Want::Point, 1, 1},
        Row{"X image de F par la symétrie d'axe (AE)", Want::Point, 0, 2},
        Row{"X point d'intersection des droites (AE) et (BD)", Want::Point, 4, 4},
        Row{"X perpendiculaire à (AB) passant par D", Want::Line, 4, 4, 4, 0},
        Row{"X perpendiculaire à (AZ) passant par D", Want::Undefined},
        Row{"X parallèle à (AB) passant par D", Want::Line, 4, 4, 0, 4},
        Row{"X parallèle à oy passant par D", Want::Line, 4, 4, 4, 0},
        Row{"X cercle de centre A passant par B", Want::Circle, 0, 0, 4},
        Row{"X cercle de centre A passant par Z", Want::Undefined},
        Row{"X cercle de centre A et de rayon AC-1", Want::Circle, 0, 0, 2},
        Row{"X cercle de centre A et de rayon 0", Want::Undefined},
        Row{"X cercle de centre A et de rayon -1", Want::Undefined},
        Row{"X arc de centre A allant de B à C", Want::Arc, 4, 0, kPi / 2},
        Row{"X arc de centre A allant de C à B", Want::Arc, 3, kPi / 2, 3 * kPi / 2},
        Row{"X arc de centre A allant de Z à B", Want::Undefined},
        Row{"X polygone ABDC", Want::Polygon, 4}, Row{"X polygone ABZ", Want::Polygon, 3},
        Row{"X cadre de diagonale [DA]", Want::Frame, 0, 0, 4, 4},
        Row{"X abscisse de D dans Roxy", Want::Number, 4},
        Row{"X ordonnée de C dans Roxy", Want::Number, 3},
        Row{"X mesure de l'angle géométrique BAC en degré", Want::Number, 90},
        Row{"X mesure de l'angle géométrique BAD en degré", Want::Number, 45},
        Row{"X mesure de l'angle géométrique BAZ en degré", Want::Undefined},
        Row{"X = AB/AZ", Want::Undefined},
        Row{"X = int(2.6)+min(3,AB)+max(1,2,0)", Want::Number, 7},
        Row{"X point libre sur le segment [AB]", Want::Point, 2, 0},
        Row{"X point libre sur le segment [AZ]", Want::Undefined},
        Row{"X point libre sur la droite (AB)", Want::Point, 0, 0},
        Row{"X point libre sur le cercle c", Want::Point, 2, 0},
        Row{"X point libre sur la demi-droite [BD)", Want::Point, 4, 0},
        Row{"X point libre sur la demi-droite [ZA)", Want::Undefined},
        Row{"X point libre dans le cadre cd", Want::Point, 2, 1.5},
        Row{"X point libre", Want::Point, 0, 0},
        // Built on something undefined (U, u, g, cu, t, r): undefined, whichever place it holds.
        Row{"X point de coordonnées (u, 1)", Want::Undefined},
        Row{"X point de coordonnées (1, u)", Want::Undefined},
        Row{"X cadre de diagonale t", Want::Undefined},
        Row{"X milieu du segment t", Want::Undefined},
        Row{"X médiatrice du segment t", Want::Undefined},
        Row{"X orthocentre du triangle UBC", Want::Undefined},
        Row{"X orthocentre du triangle AUC", Want::Undefined},
        Row{"X orthocentre du triangle ABU", Want::Undefined},
        Row{"X centre du cercle circonscrit au triangle UBC", Want::Undefined},
        Row{"X centre du cercle circonscrit au triangle ABU", Want::Undefined},
        Row{"X projeté orthogonal de U sur (AB)", Want::Undefined},
        Row{"X projeté orthogonal de D sur g", Want::Undefined},
        Row{"X projeté de U sur (AB) parallèlement à (AC)", Want::Undefined},
        Row{"X projeté de D sur g parallèlement à (AC)", Want::Undefined},
        Row{"X projeté de D sur (AB) parallèlement à g", Want::Undefined},
        Row{"X image de U par la translation de vecteur vec(A,C)", Want::Undefined},
        Row{"X image de D par la translation de vecteur vec(A,U)", Want::Undefined},
        Row{"X image de U par la rotation de centre A et d'angle 90", Want::Undefined},
        Row{"X image de B par la rotation de centre U et d'angle 90", Want::Undefined},
        Row{"X image de B par la rotation de centre A et d'angle u", Want::Undefined},
        Row{"X image de U par la symétrie de centre A", Want::Undefined},
        Row{"X image de B par la symétrie de centre U", Want::Undefined},
        Row{"X image de U par la symétrie d'axe (AB)", Want::Undefined},
        Row{"X image de D par la symétrie d'axe g", Want::Undefined},
        Row{"X image de U dans la similitude (centre A angle 90 (degré) rapport 2)",
            Want::Undefined},
        Row{"X image de B dans la similitude (centre U angle 90 (degré) rapport 2)",
            Want::Undefined},
        Row{"X image de B dans la similitude (centre A angle u (degré) rapport 2)",
            Want::Undefined},
        Row{"X image de B dans la similitude (centre A angle 90 (degré) rapport u)",
            Want::Undefined},
        Row{"X image de U dans la similitude (centre A angle 90 rapport 2)", Want::Undefined},
        Row{"X image de B dans la similitude (centre A angle 90 rapport u)", Want::Undefined},
        Row{"X point d'intersection des droites g et (CD)", Want::Undefined},
        Row{"X point d'intersection des droites (CD) et g", Want::Undefined},
        Row{"X point d'intersection 1 de la droite g et du cercle c", Want::Undefined},
        Row{"X point d'intersection 1 de la droite (AB) et du cercle cu", Want::Undefined},
        Row{"X point de la demi-droite r à la distance 1 de A", Want::Undefined},
        Row{"X point de la demi-droite [AB) à la distance u de A", Want::Undefined},
        Row{"X point de la demi-droite [AB) à la distance 1 de U", Want::Undefined},
        Row{"X point du cercle cu d'angle 90", Want::Undefined},
        Row{"X point du cercle c d'angle u", Want::Undefined}, Row{"X droite g", Want::Undefined},
        Row{"X demi-droite r", Want::Undefined}, Row{"X segment t", Want::Undefined},
        Row{"X perpendiculaire à g passant par D", Want::Undefined},
        Row{"X perpendiculaire à (AB) passant par U", Want::Undefined},
        Row{"X parallèle à g passant par D", Want::Undefined},
        Row{"X parallèle à (AB) passant par U", Want::Undefined},
        Row{"X cercle de centre U passant par B", Want::Undefined},
        Row{"X cercle de centre A passant par U", Want::Undefined},
        Row{"X cercle de centre U et de rayon 1", Want::Undefined},
        Row{"X cercle de centre A et de rayon u", Want::Undefined},
        Row{"X arc de centre U allant de B à C", Want::Undefined},
        Row{"X arc de centre A allant de U à C", Want::Undefined},
        Row{"X arc de centre A allant de B à U", Want::Undefined},
        Row{"X polygone ABUC", Want::Undefined}, Row{"X polygone UABC", Want::Undefined},
        Row{"X abscisse de U dans Roxy", Want::Undefined},
        Row{"X ordonnée de U dans Roxy", Want::Undefined},
        Row{"X mesure de l'angle géométrique UAB en degré", Want::Undefined},
        Row{"X mesure de l'angle géométrique BUA en degré", Want::Undefined},
        Row{"X mesure de l'angle géométrique BAU en degré", Want::Undefined},
        Row{"X point libre sur le segment t", Want::Undefined},
        Row{"X point libre sur la droite g", Want::Undefined},
        Row{"X point libre sur le cercle cu", Want::Undefined}),
    [](const auto& row) {
        // The construction X is defined by, without the name every row gives it; long
        // enough that the similitudes, which differ only in their last word, stay apart.
        std::string_view line = row.param.line;
        // Searches from the end because a row may have another line in front: in "segment [BD]\nX
        // image de C ..." the cut falls after the X of the second line. The + 2 skips the X and
        // its blank. A row without "X " would break this arithmetic, so every row must contain it.
        line.remove_prefix(line.rfind("X ") + 2);
        // GoogleTest requires the names within a suite to be distinct and does not accept blanks
        // or brackets in them, so a new row must still differ from the others once turned into an
        // identifier and cut to this length.
        return casenames::figureIdentifier(line, 72);
    });

// Angles in sentences follow "Angles en degrés par défaut"; without it they are radians.
TEST(Angles, SentencesUseRadiansUnlessTheFigureSaysDegrees) {
    // Does not use the base text, since that one switches the figure to degrees. X turns B by half
    // of 3.14159265358979, a quarter turn only if the angle is read in radians; Y states its unit
    // in the sentence and must give the same point.
    Figure f = load(
        "A point de coordonnées (0, 0)\nB point de coordonnées (1, 0)\n"
        "X image de B par la rotation de centre A et d'angle 3.14159265358979/2\n"
        "Y image de B dans la similitude (centre A angle 90 (degré) rapport 1)\n");
    EXPECT_FALSE(f.anglesInDegrees());
    EXPECT_TRUE(testing::near(f.point("X"), {0, 1}, 1e-9));
    // Both points are B = (1, 0) turned a quarter turn about A, with ratio 1 for Y. The digits of
    // π missing from the text shift X by far less than the tolerance.
    EXPECT_TRUE(testing::near(f.point("Y"), {0, 1}, 1e-9));
}

// Follows one cause through several levels: k has radius 0 because Z lies on A, P and R sit on k,
// and l, Q and n are built on P. Changing Z alone must then bring the chain back.
TEST(Degenerate, DependentsOfAnUndefinedObjectAreUndefinedAndNotDrawn) {
    Figure f = load(kBase +
                    "k cercle de centre A passant par Z\n"
                    "P point du cercle k d'angle 30\n"
                    "l droite (PB)\n"
                    "Q milieu du segment [PB]\n"
                    "n = PB+1\n"
                    "R point libre sur le cercle k\n");
    // Covers a circle, points, a line and a number, so that the rule is seen to hold across kinds,
    // and for the free point R as well as for computed ones.
    for (const char* name : {"k", "P", "l", "Q", "n", "R"}) {
        EXPECT_FALSE(f.isDrawn(name)) << name;
        // Starts as true so that a name absent from the figure fails the check below instead of
        // passing as undefined.
        bool defined = true;
        f.forEachObject([&](const ObjectView& v) {
            if (v.name == name) defined = isDefined(v.value);
        });
        EXPECT_FALSE(defined) << name;
    }
    // Undefined again only while the cause lasts.
    ASSERT_FALSE(f.apply("Z point de coordonnées (1, 0)"));
    // With Z at (1, 0), k has radius 1 and P lies at 30° on it, about (0.866, 0.5). PB is then
    // about 3.17 and n about 4.17; the next line asks only that n has a value.
    EXPECT_TRUE(f.isDrawn("P"));
    EXPECT_TRUE(f.number("n"));
}

// Tries the arithmetic that would give NaN or infinity in plain floating point: a root of -1,
// divisions by zero, and a product that outgrows a double, whose largest value is about 1.8e308.
TEST(Degenerate, NoValueEverHoldsNaN) {
    Figure g = load(kBase +
                    "P image de B par la translation de vecteur vec(A,B)/AZ\n"
                    "n = sqrt(0-1)\n"
                    "m = 1/0\n"
                    "w = 100000000*100000000*100000000*100000000*100000000*100000000*100000000*"
                    "100000000*100000000*100000000*100000000*100000000*100000000*100000000*"
                    "100000000*100000000*100000000*100000000*100000000*100000000*100000000*"
                    "100000000*100000000*100000000*100000000*100000000*100000000*100000000*"
                    "100000000*100000000*100000000*100000000*100000000*100000000*100000000*"
                    "100000000*100000000*100000000*100000000*100000000\n");
    // Visits every object, those of the base text included, but looks only inside points and
    // numbers; objects holding another alternative are passed over.
    g.forEachObject([&](const ObjectView& v) {
        if (const auto* p = std::get_if<PointValue>(&v.value)) {
            // isfinite refuses infinities as well as NaN, so it asks for more than the test's name
            // says.
            EXPECT_TRUE(std::isfinite(p->p.x) && std::isfinite(p->p.y)) << v.name;
        }
        if (const auto* n = std::get_if<NumberValue>(&v.value)) {
            EXPECT_TRUE(std::isfinite(n->v)) << v.name;
        }
    });
    // The walk above says nothing about an object that holds no number at all, so these lines pin
    // down the outcome itself: n, m and w must be empty, not replaced by some finite value.
    EXPECT_FALSE(g.number("n"));
    EXPECT_FALSE(g.number("m"));
    EXPECT_FALSE(g.number("w"));  // an overflow is undefined, not infinite
}

}  // namespace
}  // namespace figure
