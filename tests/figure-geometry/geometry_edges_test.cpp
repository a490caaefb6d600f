// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tolerances at their edges: a value exactly at a bound counts as within it, the next double
// past it does not. Each bound is met with inputs that reach it exactly in doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "figure/geom/geometry.h"

namespace figure::geom {
namespace {

constexpr double kPi = std::numbers::pi;

double above(double v) {
    return std::nextafter(v, 2 * v + 1);
}

TEST(GeometryEdges, NumbersWithinTheToleranceAreTheSame) {
    EXPECT_TRUE(sameNumber(0, kSameNumber));
    EXPECT_TRUE(sameNumber(kSameNumber, 0));
    EXPECT_TRUE(sameNumber(-kSameNumber, 0));
    EXPECT_FALSE(sameNumber(0, above(kSameNumber)));
    EXPECT_FALSE(sameNumber(above(kSameNumber), 0));
}

TEST(GeometryEdges, PointsAtTheToleranceApartCoincide) {
    EXPECT_TRUE(coincide({0, 0}, {kEpsilon, 0}));
    EXPECT_FALSE(distinct({0, 0}, {kEpsilon, 0}));
    EXPECT_FALSE(coincide({0, 0}, {above(kEpsilon), 0}));
    EXPECT_TRUE(distinct({0, 0}, {above(kEpsilon), 0}));
    // So far out that the squared distance overflows: the distance itself is compared.
    const double far = 1e200;
    const double tolerance = kEpsilon * far;
    ASSERT_FALSE(std::isfinite(tolerance * tolerance));
    EXPECT_TRUE(coincide({far, 0}, {far, tolerance}));
    EXPECT_FALSE(coincide({far, 0}, {far, above(tolerance)}));
}

TEST(GeometryEdges, ARadiusAtTheToleranceIsNoCircle) {
    EXPECT_FALSE(circle({1, 1}, kEpsilon));
    EXPECT_TRUE(circle({1, 1}, above(kEpsilon)));
    EXPECT_FALSE(pointOnCircle(CircleValue{{1, 1}, kEpsilon}, 0));
    EXPECT_TRUE(pointOnCircle(CircleValue{{1, 1}, above(kEpsilon)}, 0));
}

// A unit direction (1, 1e-12) against the x axis: a sine of exactly kEpsilon.
TEST(GeometryEdges, LinesWhoseSineIsAtTheToleranceAreParallel) {
    const LineValue xAxis{{0, 0}, {1, 0}};
    EXPECT_FALSE(intersection(xAxis, LineValue{{0, 0}, {1, kEpsilon}}));
    const auto crossing = intersection(xAxis, LineValue{{0, 0}, {1, 2 * kEpsilon}});
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(crossing->x, 0, 1e-9);
    EXPECT_NEAR(crossing->y, 0, 1e-9);
}

TEST(GeometryEdges, ArcsBetweenRaysAtTheToleranceAreWholeCircles) {
    const auto whole = arc({0, 0}, {1, 0}, {1, kEpsilon});
    ASSERT_TRUE(whole);
    EXPECT_DOUBLE_EQ(whole->sweep, 2 * kPi);
    const auto thin = arc({0, 0}, {1, 0}, {1, 2 * kEpsilon});
    ASSERT_TRUE(thin);
    EXPECT_NEAR(thin->sweep, 2 * kEpsilon, 1e-20);
    // An arc given with a sweep at the tolerance has no parameter but 0; one just wider has.
    EXPECT_EQ(arcParameter(ArcValue{{0, 0}, 1, 0, kEpsilon}, {1, kEpsilon / 2}), 0);
    EXPECT_NEAR(arcParameter(ArcValue{{0, 0}, 1, 0, 2 * kEpsilon}, {1, kEpsilon}), 0.5, 1e-6);
}

TEST(GeometryEdges, TrianglesWithTwoCornersTogetherHaveNoCentres) {
    const Vec a{0, 0}, b{4, 0}, c{1, 3};
    for (const auto& [p, q, r] :
         {std::tuple{a, a, c}, std::tuple{a, b, b}, std::tuple{c, b, c}, std::tuple{a, a, a}}) {
        EXPECT_FALSE(orthocentre(p, q, r));
        EXPECT_FALSE(circumcentre(p, q, r));
    }
    EXPECT_TRUE(orthocentre(a, b, c));
    EXPECT_TRUE(circumcentre(a, b, c));
}

TEST(GeometryEdges, ParametersNearTheCentreOrEquallyFarFromBothEnds) {
    // Within the tolerance of the centre a point has no angle: 0, whatever the arc's start.
    const Vec nearCentre{1 + kEpsilon / 4, 2 + kEpsilon / 4};
    EXPECT_EQ(circleParameter(CircleValue{{1, 2}, 2}, nearCentre), 0);
    EXPECT_EQ(arcParameter(ArcValue{{1, 2}, 2, -kPi / 2, kPi}, nearCentre), 0);
    EXPECT_EQ(arcParameter(ArcValue{{0, 0}, 1, -kPi / 2, kPi}, {0, 0}), 0);
    // Outside the arc and as near its start as its end in angle: the start.
    EXPECT_EQ(arcParameter(ArcValue{{0, 0}, 1, kPi / 2, kPi}, {1, 0}), 0);
}

TEST(GeometryEdges, ACircleOfNoPositiveRadiusIsItsCentre) {
    for (const double radius : {0.0, -1.0, -1e-300}) {
        const Vec p = onCircle(CircleValue{{1, 2}, radius}, 0.5);
        EXPECT_EQ(p.x, 1) << radius;
        EXPECT_EQ(p.y, 2) << radius;
    }
}

TEST(GeometryEdges, AFrameOfAWidthAtTheToleranceIsFlat) {
    const FrameValue flat{{0, 0}, {kEpsilon, 1}};
    EXPECT_EQ(frameParameters(flat, {kEpsilon, 0.5}).x, 0);
    EXPECT_EQ(frameParameters(flat, {kEpsilon, 0.5}).y, 0.5);
    const FrameValue thin{{0, 0}, {2 * kEpsilon, 1}};
    EXPECT_EQ(frameParameters(thin, {2 * kEpsilon, 0.5}).x, 1);
}

}  // namespace
}  // namespace figure::geom
