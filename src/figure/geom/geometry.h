// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The geometric kernel: stateless constructions on values. Each returns nullopt for a degenerate
// input (coincident points, parallel lines, zero radius, no intersection, ...) with explicit
// tolerances, so that no NaN or infinity ever leaves it.

#include <optional>

#include "figure/geom/values.h"

namespace figure::geom {

// Below this, two points coincide and a length or radius counts as zero. It is absolute for
// coordinates up to 1 and relative to the largest coordinate involved beyond (kEpsilon * max(1,
// |x|, |y|)), since doubles cannot tell nearer points apart out there. Two lines are parallel,
// and three points collinear, when the sine of their angle is at most kEpsilon.
inline constexpr double kEpsilon = 1e-12;

// Numbers are equal when they differ by at most kSameNumber, relative beyond 1:
// |a - b| <= kSameNumber * max(1, |a|, |b|). Conditions (=, <=, >=, <>) and the test command
// use it.
inline constexpr double kSameNumber = 1e-9;
bool sameNumber(double a, double b);

bool finite(Vec v);
// Two points coincide when they are no farther apart than the tolerance above; a point that is
// not finite coincides with everything.
bool coincide(Vec a, Vec b);
// Plain arithmetic, unchecked: the constructions below check what they build from it.
double dist(Vec a, Vec b);
Vec add(Vec a, Vec b);
Vec sub(Vec a, Vec b);
Vec scale(Vec a, double k);
double dot(Vec a, Vec b);
double cross(Vec a, Vec b);

// Two finite points far enough apart to make a line: they do not coincide.
bool distinct(Vec a, Vec b);
// The line that carries a line, a segment or a ray, wherever a line is expected; nullopt for
// any other value and for a segment or ray whose ends coincide.
std::optional<LineValue> carrier(const Value& v);

// Lines are given by two distinct points; their direction a->b orders what is measured along
// them. A constructed line starts at its given point (the midpoint for a bisector) and is
// directed: a bisector of [AB] and a perpendicular to d by a quarter turn counterclockwise
// from A->B and from d's direction, a parallel as d.
std::optional<LineValue> lineThrough(Vec a, Vec b);
std::optional<Vec> midpoint(Vec a, Vec b);  // a itself when a and b coincide
std::optional<LineValue> perpendicularBisector(Vec a, Vec b);
std::optional<LineValue> perpendicular(const LineValue& d, Vec through);
std::optional<LineValue> parallel(const LineValue& d, Vec through);
std::optional<Vec> orthogonalProjection(Vec p, const LineValue& d);
// Projection of p on d along the direction of `along`.
std::optional<Vec> projectionAlong(Vec p, const LineValue& d, const LineValue& along);
std::optional<Vec> intersection(const LineValue& d1, const LineValue& d2);
// Intersection `which` (1 or 2) of a line and a circle: 1 and 2 ordered along the line's
// direction (from a to b); a tangent line (within the tolerance) gives the same point twice.
std::optional<Vec> intersection(const LineValue& d, const CircleValue& c, int which);
std::optional<Vec> orthocentre(Vec a, Vec b, Vec c);
std::optional<Vec> circumcentre(Vec a, Vec b, Vec c);

std::optional<Vec> rotate(Vec p, Vec centre, double radians);
std::optional<Vec> pointSymmetry(Vec p, Vec centre);
std::optional<Vec> reflect(Vec p, const LineValue& axis);
// A negative ratio turns by an extra half turn; ratio 0 gives the centre.
std::optional<Vec> similarity(Vec p, Vec centre, double radians, double ratio);

// The point of the ray at distance `length` (>= 0) from its origin.
std::optional<Vec> pointOnRay(const RayValue& r, double length);
std::optional<Vec> pointOnCircle(const CircleValue& c, double radians);
std::optional<CircleValue> circle(Vec centre, double radius);  // radius > 0
// Arc of circle of centre `centre` from the ray towards `from` counterclockwise to the ray
// towards `to`, with the radius |centre from|.
std::optional<ArcValue> arc(Vec centre, Vec from, Vec to);

// The geometric angle APB in degrees, in [0, 180]; undefined if A or B coincides with P.
std::optional<double> angleDegrees(Vec a, Vec p, Vec b);

// Parameters of free points on paths: position from parameter, and the parameter of the
// nearest allowed position to a wanted point (what a drag stores). They never fail: a NaN
// parameter counts as 0 and an infinite one is clamped (line abscissas to +-1e15); a degenerate
// path gives its first finite defining point (the origin if none), and a parameter asked of one,
// or of a non-finite wanted point, is 0.
Vec onSegment(const SegmentValue& s, double t);  // t in [0, 1], clamped
double segmentParameter(const SegmentValue& s, Vec wanted);
Vec onLine(const LineValue& d, double abscissa);  // signed distance from a along a->b
double lineParameter(const LineValue& d, Vec wanted);
Vec onRay(const RayValue& r, double length);  // distance from the origin, clamped at 0
double rayParameter(const RayValue& r, Vec wanted);
Vec onCircle(const CircleValue& c, double radians);
// Radians counterclockwise from +x, in (-pi, pi]; 0 if wanted is the centre.
double circleParameter(const CircleValue& c, Vec wanted);
Vec onArc(const ArcValue& a, double t);              // t in [0, 1] from start, clamped
double arcParameter(const ArcValue& a, Vec wanted);  // nearest end outside the arc
// A frame: fractions of its width and height from its lower-left (min) corner, each in [0, 1];
// corners given the other way round are sorted first.
Vec inFrame(const FrameValue& f, Vec fractions);
Vec frameParameters(const FrameValue& f, Vec wanted);  // clamped; 0 on a flat side

}  // namespace figure::geom
