#pragma once
// The geometric kernel: stateless constructions on values. Each returns nullopt for a degenerate
// input (coincident points, parallel lines, zero radius, no intersection, ...) with explicit
// tolerances, so that no NaN or infinity ever leaves it.

#include <optional>

#include "figure/model/values.h"

namespace figure::geom {

// Below this, two points coincide and a length, radius or determinant counts as zero.
inline constexpr double kEpsilon = 1e-12;

bool finite(Vec v);
double dist(Vec a, Vec b);
Vec add(Vec a, Vec b);
Vec sub(Vec a, Vec b);
Vec scale(Vec a, double k);
double dot(Vec a, Vec b);
double cross(Vec a, Vec b);

// Lines are given by two distinct points.
std::optional<LineValue> lineThrough(Vec a, Vec b);
std::optional<Vec> midpoint(Vec a, Vec b);
std::optional<LineValue> perpendicularBisector(Vec a, Vec b);
std::optional<LineValue> perpendicular(const LineValue& d, Vec through);
std::optional<LineValue> parallel(const LineValue& d, Vec through);
std::optional<Vec> orthogonalProjection(Vec p, const LineValue& d);
// Projection of p on d along the direction of `along`.
std::optional<Vec> projectionAlong(Vec p, const LineValue& d, const LineValue& along);
std::optional<Vec> intersection(const LineValue& d1, const LineValue& d2);
// Intersection `which` (1 or 2) of a line and a circle: 1 and 2 ordered along the line's
// direction (from a to b); a tangent line gives the same point twice.
std::optional<Vec> intersection(const LineValue& d, const CircleValue& c, int which);
std::optional<Vec> orthocentre(Vec a, Vec b, Vec c);
std::optional<Vec> circumcentre(Vec a, Vec b, Vec c);

std::optional<Vec> rotate(Vec p, Vec centre, double radians);
std::optional<Vec> pointSymmetry(Vec p, Vec centre);
std::optional<Vec> reflect(Vec p, const LineValue& axis);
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
// nearest allowed position to a wanted point (what a drag stores).
Vec onSegment(const SegmentValue& s, double t);          // t in [0, 1], clamped
double segmentParameter(const SegmentValue& s, Vec wanted);
Vec onLine(const LineValue& d, double abscissa);         // signed distance from a along a->b
double lineParameter(const LineValue& d, Vec wanted);
Vec onCircle(const CircleValue& c, double radians);
double circleParameter(const CircleValue& c, Vec wanted);  // any angle if wanted is the centre
Vec onArc(const ArcValue& a, double t);                  // t in [0, 1] from start, clamped
double arcParameter(const ArcValue& a, Vec wanted);        // nearest end outside the arc
// A frame: fractions of its width and height from its lower-left (min) corner, each in [0, 1].
Vec inFrame(const FrameValue& f, Vec fractions);
Vec frameParameters(const FrameValue& f, Vec wanted);      // clamped; 0 on a flat side

}  // namespace figure::geom
