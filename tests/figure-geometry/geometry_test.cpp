// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/geom/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace figure::geom {
namespace {

// Pins the plane-geometry constructions and path functions to answers worked out by hand, then to
// rules that hold for whatever input. A construction hands back an optional that is empty where
// the figure has no answer, while a path function hands back a plain value that must be finite
// even for bad input. The tables list calls beside their wanted results, and the loops under them
// compare through expectSame and expectNear or with direct checks. Later tests feed positions back
// into the parameter functions and sweep extreme coordinates through nearly all of the calls. The
// tests share just the constants and the fixed lines and circle below, so they can run in any
// order.
constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Taken as an absolute bound where angles, radii and parameters are compared, and as a relative
// one in expectNear once a wanted coordinate exceeds 1.
constexpr double kNear = 1e-9;

// The constructions take angles in radians, so rows written in degrees pass through here: deg(-30)
// is -kPi / 6. The exception is angleDegrees, whose results are in degrees already.
double deg(double d) {
    return d * kPi / 180;
}
// Measured from the origin, so a row using it for a wanted point must have its circle or centre of
// rotation at {0, 0}.
Vec polar(double r, double radians) {
    return {r * std::cos(radians), r * std::sin(radians)};
}

// Relative beyond 1, so that far and huge answers are held to the same digits.
void expectNear(Vec got, Vec want) {
    // One tolerance serves both coordinates and follows the larger wanted one: {3, 0} allows 3e-9,
    // {-0x1p20, 0} about 1e-3 on x and on y alike. A small coordinate beside a huge one is
    // therefore held loosely. A NaN in got fails, since no difference from NaN is within a bound.
    const double tolerance = kNear * std::max({1.0, std::abs(want.x), std::abs(want.y)});
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

// The assertion leaves this helper alone when one side is empty and the other not, so the
// dereference below is never reached with an empty got, and the caller's loop still goes on to its
// next row.
void expectSame(const std::optional<Vec>& got, const std::optional<Vec>& want) {
    ASSERT_EQ(got.has_value(), want.has_value());
    if (want) expectNear(*got, *want);
}

// got is filled in while the table is being built, so all the calls of a table have run before its
// first comparison. A function returning a plain Vec fits too: it converts to an optional that has
// a value.
struct PointCase {
    const char* name;
    std::optional<Vec> got;
    std::optional<Vec> want;
};

const LineValue xAxis{{0, 0}, {1, 0}};
const LineValue diagonal{{0, 0}, {1, 1}};
// Both points are the same, so there is no direction. Constructions that need one must come out
// undefined, while onLine and lineParameter must still give a finite answer.
const LineValue flatLine{{1, 1}, {1, 1}};
// Radius 5 gives whole-number hits through the 3-4-5 triangle: the line x = 3 meets it at y = -4
// and y = 4.
const CircleValue circle5{{0, 0}, 5};

// Undefined rows cover missing directions, parallel or collinear input, bad radii, NaN, infinity
// and results beyond the range of double. The huge rows guard the intermediate steps: 1e308 +
// 1e308 overflows although the midpoint is 1e308, and 1e200 squared overflows although the hit at
// 1e200 is an ordinary double.
TEST(GeometryConstructions, PointsMatchHandComputedAnswers) {
    // Hits on a circle are numbered from 1 in the order the line's a->b direction meets them, so
    // reversing the line swaps them. The off-centre circle has its centre 3 above the axis, which
    // leaves a half chord of sqrt(25 - 9) = 4 and hits at x = 6 and x = 14; number 2 is 14. A
    // tangent gives its one point for both numbers. Projection along the diagonal takes {1, 5}
    // back by 5 in x and y, to {-4, 0}.
    const std::vector<PointCase> cases = {
        {"midpoint", midpoint({0, 0}, {4, 2}), Vec{2, 1}},
        {"midpoint of one point", midpoint({-1, 3}, {-1, 3}), Vec{-1, 3}},
        {"midpoint of huge points", midpoint({1e308, -1e308}, {1e308, -1e308}), Vec{1e308, -1e308}},
        {"midpoint NaN", midpoint({kNaN, 0}, {1, 1}), std::nullopt},
        {"midpoint infinite", midpoint({0, 0}, {kInf, 1}), std::nullopt},

        {"projection", orthogonalProjection({3, 4}, xAxis), Vec{3, 0}},
        {"projection on slant", orthogonalProjection({0, 2}, diagonal), Vec{1, 1}},
        {"projection of a point on the line", orthogonalProjection({2, 2}, diagonal), Vec{2, 2}},
        {"projection on flat line", orthogonalProjection({0, 2}, flatLine), std::nullopt},
        {"projection along", projectionAlong({1, 5}, xAxis, diagonal), Vec{-4, 0}},
        {"projection along d itself", projectionAlong({1, 5}, xAxis, xAxis), std::nullopt},
        {"projection along flat line", projectionAlong({1, 5}, xAxis, flatLine), std::nullopt},

        {"crossing lines", intersection(LineValue{{0, 0}, {2, 2}}, LineValue{{0, 2}, {2, 0}}),
         Vec{1, 1}},
        {"parallel lines", intersection(xAxis, LineValue{{0, 1}, {5, 1}}), std::nullopt},
        {"same line", intersection(xAxis, LineValue{{3, 0}, {-2, 0}}), std::nullopt},
        {"lines 1e-13 rad apart", intersection(xAxis, LineValue{{0, 1}, {1, 1 + 1e-13}}),
         std::nullopt},
        // The parallel test is on the angle, not on the size of the determinant.
        {"lines 1e-6 rad apart, far crossing",
         intersection(xAxis, LineValue{{0, 1}, {1, 1 + 0x1p-20}}), Vec{-0x1p20, 0}},
        {"short direction vectors",
         intersection(LineValue{{0, 0}, {1e-9, 0}}, LineValue{{3, 1}, {3, 1 + 1e-9}}), Vec{3, 0}},
        {"line with a flat one", intersection(xAxis, flatLine), std::nullopt},
        {"lines overflowing",
         intersection(LineValue{{-1e308, 0}, {1e308, 0}}, LineValue{{0, -1}, {0, 1}}),
         std::nullopt},
        {"crossing of huge lines", intersection(LineValue{{1e200, 0}, {1e200, 1e200}}, xAxis),
         Vec{1e200, 0}},

        {"circle hit 1", intersection(LineValue{{3, -10}, {3, 10}}, circle5, 1), Vec{3, -4}},
        {"circle hit 2", intersection(LineValue{{3, -10}, {3, 10}}, circle5, 2), Vec{3, 4}},
        {"reversed line hit 1", intersection(LineValue{{3, 10}, {3, -10}}, circle5, 1), Vec{3, 4}},
        {"slant line hit 1", intersection(LineValue{{-7, -7}, {-6, -6}}, circle5, 1),
         Vec{-5 / std::sqrt(2), -5 / std::sqrt(2)}},
        {"off-centre circle", intersection(xAxis, CircleValue{{10, 3}, 5}, 2), Vec{14, 0}},
        {"tangent 1", intersection(LineValue{{-9, 5}, {9, 5}}, circle5, 1), Vec{0, 5}},
        {"tangent 2", intersection(LineValue{{-9, 5}, {9, 5}}, circle5, 2), Vec{0, 5}},
        {"tangent within tolerance",
         intersection(LineValue{{-9, 5 + 1e-13}, {9, 5 + 1e-13}}, circle5, 1), Vec{0, 5}},
        {"line missing circle", intersection(LineValue{{-9, 5.1}, {9, 5.1}}, circle5, 1),
         std::nullopt},
        {"intersection 0", intersection(xAxis, circle5, 0), std::nullopt},
        {"intersection 3", intersection(xAxis, circle5, 3), std::nullopt},
        {"radius 0", intersection(xAxis, CircleValue{{0, 0}, 0}, 1), std::nullopt},
        {"negative radius", intersection(xAxis, CircleValue{{0, 0}, -5}, 1), std::nullopt},
        {"flat line and circle", intersection(flatLine, circle5, 1), std::nullopt},

        {"orthocentre", orthocentre({0, 0}, {4, 0}, {1, 3}), Vec{1, 1}},
        {"orthocentre of right angle", orthocentre({0, 0}, {4, 0}, {0, 3}), Vec{0, 0}},
        {"orthocentre obtuse", orthocentre({0, 0}, {4, 0}, {5, 1}), Vec{5, -5}},
        {"orthocentre collinear", orthocentre({0, 0}, {1, 1}, {2, 2}), std::nullopt},
        {"orthocentre nearly collinear", orthocentre({0, 0}, {1, 0}, {2, 1e-14}), std::nullopt},
        {"orthocentre coincident", orthocentre({1, 1}, {1, 1}, {3, 0}), std::nullopt},
        {"circumcentre", circumcentre({0, 0}, {4, 0}, {1, 3}), Vec{2, 1}},
        {"circumcentre of right angle", circumcentre({0, 0}, {4, 0}, {0, 3}), Vec{2, 1.5}},
        {"circumcentre collinear", circumcentre({0, 0}, {1, 1}, {3, 3}), std::nullopt},
        {"circumcentre nearly collinear", circumcentre({0, 0}, {1, 0}, {2, 1e-14}), std::nullopt},
        {"circumcentre coincident", circumcentre({2, 0}, {0, 1}, {0, 1}), std::nullopt},
        {"circumcentre shifted far", circumcentre({1e6, 1e6}, {1e6 + 4, 1e6}, {1e6 + 1, 1e6 + 3}),
         Vec{1e6 + 2, 1e6 + 1}},
        {"circle hit on a huge circle", intersection(xAxis, CircleValue{{0, 0}, 1e200}, 2),
         Vec{1e200, 0}},

        {"rotate quarter", rotate({2, 1}, {1, 1}, kPi / 2), Vec{1, 2}},
        {"rotate half", rotate({2, 1}, {1, 1}, kPi), Vec{0, 1}},
        {"rotate -30 deg", rotate({2, 0}, {0, 0}, deg(-30)), Vec{std::sqrt(3), -1}},
        {"rotate NaN angle", rotate({2, 1}, {1, 1}, kNaN), std::nullopt},
        {"rotate infinite angle", rotate({2, 1}, {1, 1}, kInf), std::nullopt},
        {"point symmetry", pointSymmetry({3, 1}, {1, 0}), Vec{-1, -1}},
        {"point symmetry overflowing", pointSymmetry({1e308, 0}, {-1e308, 0}), std::nullopt},
        {"reflect in diagonal", reflect({1, 0}, diagonal), Vec{0, 1}},
        {"reflect in vertical", reflect({2, 3}, LineValue{{0, 0}, {0, 5}}), Vec{-2, 3}},
        {"reflect a point of the axis", reflect({4, 0}, xAxis), Vec{4, 0}},
        {"reflect in flat line", reflect({1, 0}, flatLine), std::nullopt},
        {"similarity", similarity({2, 0}, {1, 0}, kPi / 2, 2), Vec{1, 2}},
        {"similarity 35 deg x1.2", similarity({1, 0}, {0, 0}, deg(35), 1.2), polar(1.2, deg(35))},
        {"similarity negative ratio", similarity({2, 0}, {1, 0}, 0, -1), Vec{0, 0}},
        {"similarity ratio 0", similarity({2, 5}, {1, 0}, 1, 0), Vec{1, 0}},
        {"similarity infinite ratio", similarity({2, 5}, {1, 0}, 1, kInf), std::nullopt},

        {"ray point", pointOnRay(RayValue{{1, 1}, {4, 5}}, 10), Vec{7, 9}},
        {"ray origin", pointOnRay(RayValue{{1, 1}, {4, 5}}, 0), Vec{1, 1}},
        {"ray negative length", pointOnRay(RayValue{{1, 1}, {4, 5}}, -1), std::nullopt},
        {"ray NaN length", pointOnRay(RayValue{{1, 1}, {4, 5}}, kNaN), std::nullopt},
        {"ray without direction", pointOnRay(RayValue{{1, 1}, {1, 1}}, 2), std::nullopt},
        {"ray infinite length", pointOnRay(RayValue{{0, 0}, {1, 0}}, kInf), std::nullopt},
        {"ray beyond doubles", pointOnRay(RayValue{{1.5e308, 0}, {1.6e308, 0}}, 1e308),
         std::nullopt},
        {"circle point", pointOnCircle(CircleValue{{1, 2}, 2}, kPi / 2), Vec{1, 4}},
        {"circle point 30 deg", pointOnCircle(CircleValue{{1, 2}, 2}, deg(30)),
         Vec{1 + std::sqrt(3), 3}},
        {"circle point -170 deg", pointOnCircle(CircleValue{{0, 0}, 1}, deg(-170)),
         polar(1, deg(190))},
        {"circle point radius 0", pointOnCircle(CircleValue{{1, 2}, 0}, 1), std::nullopt},
        {"circle point NaN angle", pointOnCircle(CircleValue{{1, 2}, 1}, kNaN), std::nullopt},
    };
    for (const auto& c : cases) {
        // Failures are reported at lines inside the helpers, which are the same for all rows; the
        // trace adds the row's name to the message.
        SCOPED_TRACE(c.name);
        expectSame(c.got, c.want);
    }
}

// Checks a line by its first point and unit direction, not by its second point, so a construction
// may choose how far away it puts b.
struct LineCase {
    const char* name;
    std::optional<LineValue> got;
    // When false, start and direction are not read, and the empty braces in those rows are mere
    // filler.
    bool defined;
    Vec start;      // the line's first point
    Vec direction;  // unit direction a->b
};

// The bisector starts at the midpoint and runs along a->b turned a quarter counterclockwise: for
// {0, 0} to {4, 0} that is {2, 0} and {0, 1}, and swapping the points flips the direction. The
// slant line has length 5, so its direction is {0.6, 0.8} and its perpendicular {-0.8, 0.6}.
TEST(GeometryConstructions, LinesStartAndPointAsDocumented) {
    const LineValue slant{{0, 0}, {3, 4}};
    const std::vector<LineCase> cases = {
        {"line through", lineThrough({1, 2}, {1, 7}), true, {1, 2}, {0, 1}},
        {"line through one point", lineThrough({1, 2}, {1, 2}), false, {}, {}},
        {"line through points 1e-13 apart", lineThrough({1, 2}, {1, 2 + 1e-13}), false, {}, {}},
        {"line through NaN", lineThrough({1, kNaN}, {1, 2}), false, {}, {}},
        {"bisector", perpendicularBisector({0, 0}, {4, 0}), true, {2, 0}, {0, 1}},
        {"bisector reversed", perpendicularBisector({4, 0}, {0, 0}), true, {2, 0}, {0, -1}},
        {"bisector of slant", perpendicularBisector(slant.a, slant.b), true, {1.5, 2}, {-0.8, 0.6}},
        {"bisector of one point", perpendicularBisector({1, 1}, {1, 1}), false, {}, {}},
        {"perpendicular", perpendicular(slant, {5, 3}), true, {5, 3}, {-0.8, 0.6}},
        {"perpendicular to flat line", perpendicular(flatLine, {5, 3}), false, {}, {}},
        {"perpendicular through infinity", perpendicular(xAxis, {kInf, 3}), false, {}, {}},
        {"parallel", parallel(slant, {5, 3}), true, {5, 3}, {0.6, 0.8}},
        {"parallel through a far point", parallel(slant, {1e17, 0}), true, {1e17, 0}, {0.6, 0.8}},
        {"parallel to flat line", parallel(flatLine, {5, 3}), false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& line = c.got;
        // Unlike the assertion in expectSame, this one sits in the test body, so a mismatch ends
        // the test and the remaining rows are not tried.
        ASSERT_EQ(line.has_value(), c.defined);
        if (!line) continue;
        // Compared exactly, not within a tolerance: the first point must be the given point
        // itself, or a midpoint such as {1.5, 2} that a double holds without rounding.
        EXPECT_EQ(line->a.x, c.start.x);
        EXPECT_EQ(line->a.y, c.start.y);
        const double length = dist(line->a, line->b);
        // The second point must be told apart from the first at the line's magnitude.
        ASSERT_GT(length, kEpsilon * std::max(1.0, std::abs(line->a.x) + std::abs(line->a.y)));
        // The assertion above comes first so that coincident points stop the test before the
        // division. The row at 1e17 is the hard one: doubles there lie 16 apart, so adding a unit
        // step of 0.6 to x would change nothing, and the second point has to be put far enough
        // away for the direction to survive rounding.
        expectNear(scale(sub(line->b, line->a), 1 / length), c.direction);
    }
}

// An arc runs counterclockwise from the ray through its second argument to the ray through its
// third. The radius comes from the second point alone: {3, 1} about {1, 1} gives 2 although {1, 9}
// is 8 away. Going from {0, 1} round to {1, 0} therefore sweeps three quarters of a turn, not one.
TEST(GeometryConstructions, ArcsAndCircles) {
    struct ArcCase {
        const char* name;
        Vec centre, from, to;
        std::optional<ArcValue> want;
    };
    // Two points on the same ray mean a sweep of 2 * kPi, not 0. From -170 to 10 degrees the sweep
    // is half a turn. An endpoint at the centre has no angle, so no arc is wanted.
    const std::vector<ArcCase> cases = {
        {"quarter", {0, 0}, {1, 0}, {0, 1}, ArcValue{{0, 0}, 1, 0, kPi / 2}},
        {"three quarters", {0, 0}, {0, 1}, {1, 0}, ArcValue{{0, 0}, 1, kPi / 2, 3 * kPi / 2}},
        {"radius from the first point", {1, 1}, {3, 1}, {1, 9}, ArcValue{{1, 1}, 2, 0, kPi / 2}},
        {"across the cut",
         {0, 0},
         polar(1, deg(-170)),
         polar(3, deg(10)),
         ArcValue{{0, 0}, 1, deg(-170), kPi}},
        {"same ray: whole circle", {0, 0}, {2, 0}, {5, 0}, ArcValue{{0, 0}, 2, 0, 2 * kPi}},
        {"from the centre", {0, 0}, {0, 0}, {1, 0}, std::nullopt},
        {"to the centre", {0, 0}, {1, 0}, {0, 0}, std::nullopt},
        {"NaN", {0, 0}, {1, 0}, {kNaN, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = arc(c.centre, c.from, c.to);
        ASSERT_EQ(a.has_value(), c.want.has_value());
        if (!a) continue;
        expectNear(a->centre, c.want->centre);
        EXPECT_NEAR(a->radius, c.want->radius, kNear);
        // Compared as plain numbers, not modulo a turn, so an arc starting at -170 degrees must
        // report that and not 190.
        EXPECT_NEAR(a->start, c.want->start, kNear);
        EXPECT_NEAR(a->sweep, c.want->sweep, kNear);
    }

    struct RadiusCase {
        double radius;
        bool defined;
    };
    // Around {1, 1} the smallest accepted radius lies somewhere between 1e-13 and 1e-6; zero,
    // negative and non-finite radii are refused outright.
    for (const auto& [radius, defined] : std::vector<RadiusCase>{{2, true},
                                                                 {1e-6, true},
                                                                 {1e-13, false},
                                                                 {0, false},
                                                                 {-1, false},
                                                                 {kNaN, false},
                                                                 {kInf, false}}) {
        SCOPED_TRACE(radius);
        EXPECT_EQ(circle({1, 1}, radius).has_value(), defined);
    }
    // The radius tolerance is relative far from the origin.
    EXPECT_FALSE(circle({1e9, 0}, 1e-6).has_value());
    // Measured against a centre at 1e9, 1e-2 is a share of 1e-11 and is accepted, while the 1e-6
    // above is a share of 1e-15 and is refused, though the same radius passes at {1, 1}.
    EXPECT_TRUE(circle({1e9, 0}, 1e-2).has_value());
}

// The vertex is the middle argument. Only the directions of the two arms count, not their lengths:
// the 120 degree row has arms of 3 and 1. An arm of zero length or with an infinite end has no
// angle.
TEST(GeometryConstructions, GeometricAngles) {
    struct AngleCase {
        Vec a, p, b;
        std::optional<double> want;
    };
    const std::vector<AngleCase> cases = {
        {{1, 0}, {0, 0}, {0, 1}, 90},
        {{0, 1}, {0, 0}, {1, 0}, 90},  // unsigned
        {{1, 0}, {0, 0}, {1, 1}, 45},
        {{1, 0}, {0, 0}, {-1, 0}, 180},
        {{1, 0}, {0, 0}, {5, 0}, 0},
        {{4, 1}, {1, 1}, {1 + std::cos(deg(120)), 1 + std::sin(deg(120))}, 120},
        {{0, 0}, {0, 0}, {1, 0}, std::nullopt},
        {{1, 0}, {0, 0}, {0, 0}, std::nullopt},
        {{1, 0}, {0, 0}, {kInf, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = angleDegrees(c.a, c.p, c.b);
        // These rows have no names and no trace, so a failure shows the values but not which row
        // they came from.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.want, 1e-9);
        }
    }
}

// Free points on paths: the position of a parameter, and the parameter a drag to a wanted point
// stores.
TEST(GeometryPaths, PositionsOfParameters) {
    const SegmentValue seg{{0, 0}, {4, 2}};
    // The direction {3, 4} has length 5, and a line's parameter is a signed distance from a, not a
    // fraction of a->b: 5 lands on b and -5 on {-2, -3}.
    const LineValue line{{1, 1}, {4, 5}};
    const CircleValue c{{1, 2}, 2};
    // Runs from {0, 1} through {-1, 0} to {0, -1}. An arc's parameter is the fraction of its
    // sweep, so 0.5 means the angle kPi.
    const ArcValue leftHalf{{0, 0}, 1, kPi / 2, kPi};
    // Fractions count from the lowest x and y whichever corners are given: {0.25, 0.5} is x = -2 +
    // 0.25 * 2 = -1.5 and y = -1 + 0.5 * 1 = -0.5.
    const FrameValue frame{{-2, 0}, {0, -1}};  // corners given the other way round
    // Nothing here is undefined. Segments, arcs and frames clamp their parameters to 0..1, circles
    // wrap round, and a NaN parameter counts as 0. In a frame that holds for one coordinate at a
    // time: {NaN, 1} keeps the 1 and gives {-2, 0}.
    const std::vector<PointCase> cases = {
        {"segment start", onSegment(seg, 0), Vec{0, 0}},
        {"segment middle", onSegment(seg, 0.5), Vec{2, 1}},
        {"segment end", onSegment(seg, 1), Vec{4, 2}},
        {"segment before", onSegment(seg, -1), Vec{0, 0}},
        {"segment after", onSegment(seg, kInf), Vec{4, 2}},
        {"segment NaN", onSegment(seg, kNaN), Vec{0, 0}},
        {"segment of one point", onSegment(SegmentValue{{3, 3}, {3, 3}}, 0.4), Vec{3, 3}},
        {"line forward", onLine(line, 5), Vec{4, 5}},
        {"line backward", onLine(line, -5), Vec{-2, -3}},
        {"line NaN", onLine(line, kNaN), Vec{1, 1}},
        {"flat line", onLine(flatLine, 3), Vec{1, 1}},
        {"circle 0", onCircle(c, 0), Vec{3, 2}},
        {"circle quarter", onCircle(c, kPi / 2), Vec{1, 4}},
        {"circle beyond a turn", onCircle(c, 2 * kPi + kPi), Vec{-1, 2}},
        {"circle NaN", onCircle(c, kNaN), Vec{3, 2}},
        {"circle of radius 0", onCircle(CircleValue{{1, 2}, 0}, 1), Vec{1, 2}},
        {"arc start", onArc(leftHalf, 0), Vec{0, 1}},
        {"arc middle", onArc(leftHalf, 0.5), Vec{-1, 0}},
        {"arc end", onArc(leftHalf, 1), Vec{0, -1}},
        {"arc past the end", onArc(leftHalf, 2), Vec{0, -1}},
        {"arc before the start", onArc(leftHalf, -1), Vec{0, 1}},
        {"arc -170 to 10 deg, end", onArc(ArcValue{{0, 0}, 2, deg(-170), kPi}, 1),
         polar(2, deg(10))},
        {"frame", inFrame(frame, {0.25, 0.5}), Vec{-1.5, -0.5}},
        {"frame clamped", inFrame(frame, {2, -1}), Vec{0, -1}},
        {"frame NaN", inFrame(frame, {kNaN, 1}), Vec{-2, 0}},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.name);
        expectSame(p.got, p.want);
    }
}

// A wanted point off the path is taken to a nearby point on it: {2, 5} projects on the segment at
// (2 * 4 + 5 * 2) / 20 = 0.9. Where there is no direction to go by, as at a circle's centre, on a
// one-point segment or with a NaN, the parameter is 0.
TEST(GeometryPaths, ParametersOfWantedPoints) {
    const SegmentValue seg{{0, 0}, {4, 2}};
    const LineValue line{{1, 1}, {4, 5}};
    const CircleValue c{{1, 2}, 2};
    const ArcValue leftHalf{{0, 0}, 1, kPi / 2, kPi};
    struct ParameterCase {
        const char* name;
        double got;
        double want;
    };
    // The point beside the line is 2 along {0.6, 0.8} and 3 across it, so 2 is wanted. Far points
    // are held to 1e15. Outside an arc the nearer end wins: from the left half, {1, 0.1} lies
    // about 84 degrees from the start and 96 from the end, which gives 0. The arc across the cut
    // spans 3 to 4 radians, so the direction 3.5 must give 0.5 even though it is past kPi.
    const std::vector<ParameterCase> cases = {
        {"segment, beside", segmentParameter(seg, {2, 5}), 0.9},
        {"segment, before", segmentParameter(seg, {-3, 0}), 0},
        {"segment, after", segmentParameter(seg, {10, 10}), 1},
        {"segment of one point", segmentParameter(SegmentValue{{1, 1}, {1, 1}}, {5, 5}), 0},
        {"segment, NaN wanted", segmentParameter(seg, {kNaN, 0}), 0},
        {"line, on it", lineParameter(line, {4, 5}), 5},
        {"line, behind", lineParameter(line, {-2, -3}), -5},
        {"line, beside", lineParameter(line, {1 - 2.4 + 1.2, 1 + 1.8 + 1.6}), 2},
        {"line, beyond doubles", lineParameter(line, {1e308, 1e308}), 1e15},
        {"flat line", lineParameter(flatLine, {3, 3}), 0},
        {"circle, above", circleParameter(c, {1, 5}), kPi / 2},
        {"circle, left", circleParameter(c, {-5, 2}), kPi},
        {"circle, below", circleParameter(c, {1, -10}), -kPi / 2},
        {"circle, centre", circleParameter(c, {1, 2}), 0},
        {"arc, on it", arcParameter(leftHalf, {-3, 0}), 0.5},
        {"arc, its start", arcParameter(leftHalf, {0, 5}), 0},
        {"arc, its end", arcParameter(leftHalf, {0, -5}), 1},
        {"arc, outside nearer the start", arcParameter(leftHalf, {1, 0.1}), 0},
        {"arc, outside nearer the end", arcParameter(leftHalf, {1, -0.1}), 1},
        {"arc, centre", arcParameter(leftHalf, {0, 0}), 0},
        {"arc, across the cut", arcParameter(ArcValue{{0, 0}, 1, 3, 1}, polar(1, 3.5)), 0.5},
        {"arc of sweep 0", arcParameter(ArcValue{{0, 0}, 1, 0, 0}, {0, 1}), 0},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.name);
        // The bound is absolute, and doubles near 1e15 are 0.125 apart, so the row beyond doubles
        // has to give exactly 1e15.
        EXPECT_NEAR(p.got, p.want, kNear);
    }

    struct FrameCase {
        const char* name;
        FrameValue frame;
        Vec wanted, want;
    };
    // A side of no extent takes the fraction 0 while the other is still measured: with flat width,
    // y = 1.5 of 3 gives 0.5. A NaN in x resets both fractions, unlike in inFrame, where the other
    // coordinate is kept.
    const std::vector<FrameCase> frames = {
        {"inside", {{-2, 0}, {0, -1}}, {-1.5, -0.5}, {0.25, 0.5}},
        {"outside", {{-2, -1}, {0, 0}}, {5, -7}, {1, 0}},
        {"flat width", {{0, 0}, {0, 3}}, {7, 1.5}, {0, 0.5}},
        {"flat height", {{0, 1}, {4, 1}}, {1, -9}, {0.25, 0}},
        {"a single point", {{2, 2}, {2, 2}}, {0, 0}, {0, 0}},
        {"NaN wanted", {{0, 0}, {1, 1}}, {kNaN, 0.5}, {0, 0}},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        expectNear(frameParameters(f.frame, f.wanted), f.want);
    }
}

// A drag stores the parameter of the dragged position; the next evaluation rebuilds the point
// from it. Both ways must agree along every kind of path.
TEST(GeometryPaths, RoundTrips) {
    for (const SegmentValue s :
         {SegmentValue{{0, 0}, {4, 2}}, SegmentValue{{-5, -0.5}, {-3.2, -0.5}}}) {
        // Kept within 0..1, because values outside are clamped and could not come back.
        for (double t : {0.0, 0.1, 0.36783422002, 0.5, 0.999, 1.0}) {
            EXPECT_NEAR(segmentParameter(s, onSegment(s, t)), t, kNear);
        }
    }
    for (const LineValue d : {LineValue{{1, 1}, {4, 5}}, LineValue{{-2, 2.7}, {-10, 2.7}}}) {
        for (double x : {-1e6, -3.0, 0.0, 2.5, 1e6}) {
            // The bound grows with the parameter: 1e-9 for 2.5 becomes 1e-3 for 1e6, as rounding
            // in the coordinates grows with the distance too.
            EXPECT_NEAR(lineParameter(d, onLine(d, x)), x, 1e-9 * std::max(1.0, std::abs(x)));
        }
    }
    for (const CircleValue c : {CircleValue{{1, 2}, 2}, CircleValue{{-3, 0}, 1e-3}}) {
        // kPi is included but -kPi is not, since both name the same point and circleParameter
        // gives results in (-pi, pi].
        for (double a : {-3.0, -1.0, 0.0, 1.0, 2.5532004949, 3.0, kPi}) {
            EXPECT_NEAR(circleParameter(c, onCircle(c, a)), a, 1e-9);
        }
        // Angles outside (-pi, pi] come back as the same point.
        expectNear(onCircle(c, circleParameter(c, onCircle(c, 7.5))), onCircle(c, 7.5));
    }
    // Covers arcs whose angles pass kPi as well as a whole circle, the cases where an angle
    // measured from the centre differs from the one on the arc by a full turn.
    for (const ArcValue a :
         {ArcValue{{0, 0}, 1, kPi / 2, kPi}, ArcValue{{1, 1}, 2, 3, 1},
          ArcValue{{0, 0}, 2, deg(-170), kPi}, ArcValue{{0, 0}, 1, 1, 2 * kPi}}) {
        for (double t : {0.0, 0.25, 0.5, 0.9, 1.0}) {
            const Vec p = onArc(a, t);
            const double back = arcParameter(a, p);
            // Compares the points before the parameters, as this must hold even where two
            // parameters name one point.
            expectNear(onArc(a, back), p);
            // On a whole circle the end is the start again, so either parameter will do.
            if (a.sweep < 2 * kPi || t < 1) {
                EXPECT_NEAR(back, t, 1e-9);
            }
        }
    }
    // The second corner has the larger x but the smaller y, so the trip also has to cope with
    // corners that are not lowest first.
    const FrameValue f{{-0.2, 4}, {3.2, 0.8}};
    for (double fx : {0.0, 0.24628457845, 1.0}) {
        for (double fy : {0.0, 0.15973904763, 1.0}) {
            expectNear(frameParameters(f, inFrame(f, {fx, fy})), {fx, fy});
        }
    }
}

// Whatever the inputs, nothing non-finite comes out: every construction is either undefined or
// finite, every path position finite.
TEST(GeometryTotality, NoNonFiniteResultForAnyInput) {
    // Ten values for x and y make 100 points and so 10,000 ordered pairs below. They mix ordinary
    // numbers with ones whose products or sums underflow or overflow, and with infinities and NaN.
    const std::vector<double> values = {0,      1,     -2.5, 1e-300, 1e300,
                                        -1e308, 1e308, kInf, -kInf,  kNaN};
    std::vector<Vec> points;
    for (double x : values)
        for (double y : values) points.push_back({x, y});
    // An empty result passes, so this sweep says nothing about whether a construction should have
    // been defined; the tables above settle that.
    const auto ok = [](const std::optional<Vec>& v) { return !v || finite(*v); };
    const auto okLine = [](const std::optional<LineValue>& d) {
        return !d || (finite(d->a) && finite(d->b));
    };
    for (Vec p : points) {
        for (Vec q : points) {
            const LineValue d{p, q};
            // Radii, angles, ratios and parameters are borrowed from the coordinates of p and q,
            // so they too run through negative, huge and non-finite values without further loops.
            const CircleValue c{p, q.x};
            ASSERT_TRUE(ok(midpoint(p, q)));
            ASSERT_TRUE(okLine(perpendicularBisector(p, q)));
            ASSERT_TRUE(okLine(lineThrough(p, q)));
            ASSERT_TRUE(ok(pointSymmetry(p, q)));
            ASSERT_TRUE(ok(rotate(p, q, q.y)));
            ASSERT_TRUE(ok(similarity(p, q, p.x, q.y)));
            ASSERT_TRUE(ok(pointOnRay(RayValue{p, q}, q.x)));
            ASSERT_TRUE(ok(pointOnCircle(c, p.y)));
            ASSERT_TRUE(ok(intersection(LineValue{{0, 0}, {1, 1}}, c, 1)));
            // Path functions return plain values, so finite is applied directly: even a segment
            // with infinite or NaN ends has to give a finite point.
            ASSERT_TRUE(finite(onSegment(SegmentValue{p, q}, q.x)));
            ASSERT_TRUE(finite(onLine(d, q.x)));
            ASSERT_TRUE(finite(onCircle(c, p.y)));
            ASSERT_TRUE(finite(onArc(ArcValue{p, q.x, q.y, p.x}, p.y)));
            ASSERT_TRUE(finite(inFrame(FrameValue{p, q}, {p.y, q.y})));
            ASSERT_TRUE(finite(frameParameters(FrameValue{p, q}, {p.y, q.x})));
            ASSERT_TRUE(std::isfinite(segmentParameter(SegmentValue{p, q}, {q.y, p.x})));
            ASSERT_TRUE(std::isfinite(lineParameter(d, {q.y, p.x})));
            ASSERT_TRUE(std::isfinite(circleParameter(c, q)));
            ASSERT_TRUE(std::isfinite(arcParameter(ArcValue{p, 1, q.x, q.y}, {p.y, q.x})));
            const auto angle = angleDegrees(p, q, {q.y, p.x});
            // The range test also catches NaN, for which both comparisons are false.
            ASSERT_TRUE(!angle || (*angle >= 0 && *angle <= 180));
            const auto a = arc(p, q, {q.y, p.x});
            // The sweep must be above 0 and at most one turn; points on the same ray count as a
            // whole turn, so 0 is not a valid answer.
            ASSERT_TRUE(!a || (finite(a->centre) && std::isfinite(a->radius) &&
                               std::isfinite(a->start) && a->sweep > 0 && a->sweep <= 2 * kPi));
        }
    }
    // Pairs of lines and triangles through a coarser set, to keep the run short.
    std::vector<Vec> few;
    // Every third of the 100 points makes 34, and the one below brings it to 35, or 42,875
    // triples. Because 3 shares no factor with the ten values in a row, all ten still turn up as x
    // and as y.
    for (std::size_t i = 0; i < points.size(); i += 3) few.push_back(points[i]);
    few.push_back({3, 1});
    for (Vec p : few) {
        for (Vec q : few) {
            for (Vec r : few) {
                const LineValue d{p, q};
                // The second point reuses coordinates of r and p, which gives pairs of lines
                // without a fourth nested loop.
                const LineValue e{r, {r.y, p.x}};
                ASSERT_TRUE(ok(orthocentre(p, q, r)));
                ASSERT_TRUE(ok(circumcentre(p, q, r)));
                ASSERT_TRUE(ok(intersection(d, e)));
                ASSERT_TRUE(ok(orthogonalProjection(r, d)));
                ASSERT_TRUE(ok(projectionAlong(r, d, e)));
                ASSERT_TRUE(ok(reflect(r, d)));
                // Asks for the second hit with a varying line; the pair loop above asked for the
                // first hit on a fixed diagonal.
                ASSERT_TRUE(ok(intersection(d, CircleValue{r, q.y}, 2)));
                ASSERT_TRUE(okLine(perpendicular(d, r)));
                ASSERT_TRUE(okLine(parallel(d, r)));
            }
        }
    }
}

}  // namespace
}  // namespace figure::geom
