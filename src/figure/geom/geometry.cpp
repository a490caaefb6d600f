// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/geom/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace figure::geom {

namespace {

// Builds points, lines, circles and arcs from plain coordinates, and converts between positions on
// a path and the parameter that stands for them. The constructions that need a direction get it
// from unit, which refuses ends too close together; new lines are laid out by lineAlong, and
// computed points mostly leave through checked, so a degenerate or overflowing step ends in
// nullopt and the next construction passes it on. The path functions near the end come in pairs,
// position from parameter and parameter from position, and clamp or fall back rather than fail.
// There is no shared state, so calls may come in any order.
constexpr double kTwoPi = 2 * std::numbers::pi;
// Path parameters are held inside this bound so that a point built from one stays finite.
constexpr double kFar = 1e15;

double magnitude(Vec v) {
    return std::max(std::abs(v.x), std::abs(v.y));
}

// The tolerance for lengths near points a and b: kEpsilon for coordinates up to 1, relative to
// the coordinates beyond, since a double cannot tell closer points apart out there.
double tolerance(Vec a, Vec b) {
    // Around coordinates of 1e6 this gives 1e-6; at 1 or below it stays at 1e-12.
    return kEpsilon * std::max({1.0, magnitude(a), magnitude(b)});
}

// Last step of a computation on finite input that may still overflow: an infinite or NaN
// coordinate becomes nullopt.
std::optional<Vec> checked(Vec v) {
    return finite(v) ? std::optional<Vec>(v) : std::nullopt;
}

// A quarter turn counterclockwise: (1, 0) becomes (0, 1). The direction of perpendiculars and
// bisectors rests on this sign.
Vec rot90(Vec v) {
    return {-v.y, v.x};
}

std::optional<Vec> unit(Vec from, Vec to) {
    if (!distinct(from, to)) return std::nullopt;
    const Vec d = sub(to, from);
    const double n = std::hypot(d.x, d.y);
    // Two finite points may still be so far apart that their difference or its length overflows;
    // dividing by that would give a useless direction.
    if (!std::isfinite(n) || n == 0) return std::nullopt;
    return scale(d, 1 / n);
}

std::optional<Vec> direction(const LineValue& d) {
    return unit(d.a, d.b);
}

// A line through p with the direction u (unit); its second point is far enough from p to be
// told apart from it at p's magnitude.
std::optional<LineValue> lineAlong(Vec p, Vec u) {
    if (!finite(p)) return std::nullopt;
    // A fixed step of 1 would not do: at p.x = 1e13 the tolerance is 10, so both points would
    // coincide and the line would have no direction.
    const Vec q = add(p, scale(u, std::max(1.0, magnitude(p))));
    if (!finite(q)) return std::nullopt;
    return LineValue{p, q};
}

// The bound grows with the centre's coordinates: around (1e6, 0) a radius must exceed 1e-6, since
// a smaller one would not separate the rim from the centre.
bool validRadius(Vec centre, double radius) {
    return finite(centre) && std::isfinite(radius) && radius > tolerance(centre, centre);
}

double clampParameter(double t, double lo, double hi) {
    // NaN has to be caught first, because std::clamp compares and would hand it back unchanged.
    // Infinities need no such care: they end at a bound.
    if (std::isnan(t)) return lo <= 0 && 0 <= hi ? 0 : lo;
    return std::clamp(t, lo, hi);
}

// Angle in [0, 2 pi).
double normalizedAngle(double radians) {
    // fmod keeps the sign of its argument, so -pi/2 stays negative here and becomes 3 pi/2 on the
    // next line.
    double r = std::fmod(radians, kTwoPi);
    if (r < 0) r += kTwoPi;
    // A tiny negative angle such as -1e-20 rounds to exactly 2 pi once 2 pi is added; it is
    // brought back to 0 to keep the upper bound excluded.
    return r >= kTwoPi ? 0 : r;
}

Vec firstFinite(Vec a, Vec b) {
    if (finite(a)) return a;
    if (finite(b)) return b;
    return {};
}

}  // namespace

bool finite(Vec v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
double dist(Vec a, Vec b) {
    // hypot avoids squaring huge coordinates into infinity, which is why coincide turns to it when
    // its own squares overflow.
    return std::hypot(b.x - a.x, b.y - a.y);
}
Vec add(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec sub(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec scale(Vec a, double k) {
    return {a.x * k, a.y * k};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counterclockwise from a. For unit vectors it is the sine of the angle
// between them, as dot is the cosine.
double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

bool sameNumber(double a, double b) {
    // 1000 and 1000.0000005 are equal: they differ by 5e-7 and the allowance is 1e-6. A NaN on
    // either side makes the comparison false.
    return std::abs(a - b) <= kSameNumber * std::max({1.0, std::abs(a), std::abs(b)});
}

// Squared, without the square root, since a drag tests this for every notation such as "(AB)"
// or "[PR]"; beyond the squares' range, the distance itself.
bool coincide(Vec a, Vec b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double tol = tolerance(a, b);
    const double d2 = dx * dx + dy * dy;
    // Written as "not greater" so that a NaN, which fails every ordering, counts as coincident;
    // "d2 <= tol * tol" would answer the opposite.
    if (std::isfinite(d2)) return !(d2 > tol * tol);
    return !(dist(a, b) > tol);
}

bool distinct(Vec a, Vec b) {
    return finite(a) && finite(b) && !coincide(a, b);
}

std::optional<LineValue> carrier(const Value& v) {
    // A line is passed on without testing its two points; the constructions that take one test
    // them through direction.
    if (const auto* l = std::get_if<LineValue>(&v)) return *l;
    if (const auto* s = std::get_if<SegmentValue>(&v)) {
        if (distinct(s->a, s->b)) return LineValue{s->a, s->b};
        return std::nullopt;
    }
    if (const auto* r = std::get_if<RayValue>(&v)) {
        if (distinct(r->origin, r->through)) return LineValue{r->origin, r->through};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<LineValue> lineThrough(Vec a, Vec b) {
    // Goes through direction rather than distinct so that points whose distance overflows are
    // refused too.
    if (!direction(LineValue{a, b})) return std::nullopt;
    return LineValue{a, b};
}

std::optional<Vec> midpoint(Vec a, Vec b) {
    if (!finite(a) || !finite(b)) return std::nullopt;
    // Halving first keeps the sum of two huge coordinates finite.
    return checked(add(scale(a, 0.5), scale(b, 0.5)));
}

std::optional<LineValue> perpendicularBisector(Vec a, Vec b) {
    const auto u = unit(a, b);
    if (!u) return std::nullopt;
    // The midpoint can be dereferenced untested: unit has already required both ends to be finite,
    // and the sum of their halves cannot overflow.
    return lineAlong(*midpoint(a, b), rot90(*u));
}

std::optional<LineValue> perpendicular(const LineValue& d, Vec through) {
    const auto u = direction(d);
    if (!u) return std::nullopt;
    return lineAlong(through, rot90(*u));
}

std::optional<LineValue> parallel(const LineValue& d, Vec through) {
    const auto u = direction(d);
    if (!u) return std::nullopt;
    return lineAlong(through, *u);
}

std::optional<Vec> orthogonalProjection(Vec p, const LineValue& d) {
    const auto u = direction(d);
    if (!u || !finite(p)) return std::nullopt;
    // With a unit direction the dot product is the signed distance from d.a to the foot. For d
    // from (0, 0) to (2, 0) and p = (3, 4) it is 3, hence (3, 0).
    return checked(add(d.a, scale(*u, dot(sub(p, d.a), *u))));
}

std::optional<Vec> projectionAlong(Vec p, const LineValue& d, const LineValue& along) {
    const auto u = direction(along);
    if (!u) return std::nullopt;
    const auto through = lineAlong(p, *u);
    if (!through) return std::nullopt;
    // When `along` is parallel to d, the line through p never crosses d at one point and
    // intersection returns nullopt, even if p is on d.
    return intersection(d, *through);
}

std::optional<Vec> intersection(const LineValue& d1, const LineValue& d2) {
    const auto u1 = direction(d1);
    const auto u2 = direction(d2);
    if (!u1 || !u2) return std::nullopt;
    // Unit directions: the cross product is the sine of the angle between the lines.
    const double s = cross(*u1, *u2);
    // Also keeps the division below away from zero. Two identical lines are refused like any
    // parallel pair.
    if (std::abs(s) <= kEpsilon) return std::nullopt;
    // Crossing d1.a + t * u1 = d2.a + k * u2 with u2 removes k and leaves t. From (0, 0) along (1,
    // 0), against the line through (3, 5) along (0, 1): s = 1, t = 3, the point (3, 0).
    const double t = cross(sub(d2.a, d1.a), *u2) / s;
    return checked(add(d1.a, scale(*u1, t)));
}

std::optional<Vec> intersection(const LineValue& d, const CircleValue& c, int which) {
    if (which != 1 && which != 2) return std::nullopt;
    const auto u = direction(d);
    if (!u || !validRadius(c.centre, c.radius)) return std::nullopt;
    const Vec toCentre = sub(c.centre, d.a);
    // The point of the line nearest the centre; the two intersections lie at equal distances on
    // either side of it.
    const Vec foot = add(d.a, scale(*u, dot(toCentre, *u)));
    const double off = std::abs(cross(*u, toCentre));
    if (!finite(foot) || !std::isfinite(off)) return std::nullopt;
    // A line that misses the circle by no more than the tolerance is taken as tangent.
    if (off - c.radius > tolerance(c.centre, foot)) return std::nullopt;
    // Two roots rather than one of the product, which would overflow for huge radii.
    const double half = std::sqrt(std::max(0.0, c.radius - off)) * std::sqrt(c.radius + off);
    // With radius 5 and the line at distance 3 from the centre, half is sqrt(2) * sqrt(8) = 4:
    // point 1 is 4 before the foot, point 2 is 4 after. A line just beyond the rim has half 0, so
    // both are the foot.
    return checked(add(foot, scale(*u, which == 1 ? -half : half)));
}

std::optional<Vec> orthocentre(Vec a, Vec b, Vec c) {
    const auto bc = lineThrough(b, c);
    const auto ac = lineThrough(a, c);
    // The side AB carries no altitude used below but is tested all the same, so that any two
    // coincident vertices make the triangle undefined.
    if (!bc || !ac || !lineThrough(a, b)) return std::nullopt;
    const auto fromA = perpendicular(*bc, a);
    const auto fromB = perpendicular(*ac, b);
    if (!fromA || !fromB) return std::nullopt;
    // Altitudes of a flat triangle are parallel, so the intersection rejects it.
    return intersection(*fromA, *fromB);
}

std::optional<Vec> circumcentre(Vec a, Vec b, Vec c) {
    const auto ab = perpendicularBisector(a, b);
    const auto ac = perpendicularBisector(a, c);
    // The bisectors have already tested AB and AC; this covers the remaining pair. For a flat
    // triangle they are parallel, and intersection refuses them.
    if (!ab || !ac || !lineThrough(b, c)) return std::nullopt;
    return intersection(*ab, *ac);
}

std::optional<Vec> rotate(Vec p, Vec centre, double radians) {
    return similarity(p, centre, radians, 1);
}

std::optional<Vec> pointSymmetry(Vec p, Vec centre) {
    if (!finite(p) || !finite(centre)) return std::nullopt;
    return checked(add(centre, sub(centre, p)));
}

std::optional<Vec> reflect(Vec p, const LineValue& axis) {
    const auto foot = orthogonalProjection(p, axis);
    if (!foot) return std::nullopt;
    // Reflecting is a point symmetry about the foot of the perpendicular: over the x axis, (3, 4)
    // has the foot (3, 0) and goes to (3, -4).
    return pointSymmetry(p, *foot);
}

std::optional<Vec> similarity(Vec p, Vec centre, double radians, double ratio) {
    if (!finite(p) || !finite(centre) || !std::isfinite(radians) || !std::isfinite(ratio))
        return std::nullopt;
    const Vec v = sub(p, centre);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Turns the offset from the centre counterclockwise, then stretches it: (2, 0) about the
    // origin by a quarter turn with ratio 3 goes to (0, 6), up to rounding.
    return checked(add(centre, scale(Vec{c * v.x - s * v.y, s * v.x + c * v.y}, ratio)));
}

std::optional<Vec> pointOnRay(const RayValue& r, double length) {
    const auto u = unit(r.origin, r.through);
    // A negative length is an error here, whereas onRay clamps it to the origin.
    if (!u || !std::isfinite(length) || length < 0) return std::nullopt;
    return checked(add(r.origin, scale(*u, length)));
}

std::optional<Vec> pointOnCircle(const CircleValue& c, double radians) {
    // onCircle would replace a non-finite angle by 0 and a non-positive radius by the centre
    // itself; testing first gives nullopt in those cases.
    if (!validRadius(c.centre, c.radius) || !std::isfinite(radians)) return std::nullopt;
    return checked(onCircle(c, radians));
}

std::optional<CircleValue> circle(Vec centre, double radius) {
    if (!validRadius(centre, radius)) return std::nullopt;
    return CircleValue{centre, radius};
}

std::optional<ArcValue> arc(Vec centre, Vec from, Vec to) {
    const auto u = unit(centre, from);
    const auto v = unit(centre, to);
    if (!u || !v) return std::nullopt;
    const double radius = dist(centre, from);
    if (!validRadius(centre, radius)) return std::nullopt;
    // atan2 gives a signed angle, which normalizing makes counterclockwise: from (1, 0) to (0, -1)
    // about the origin it is -pi/2, so the sweep is 3 pi/2.
    double sweep = normalizedAngle(std::atan2(cross(*u, *v), dot(*u, *v)));
    // Both rays the same: the whole circle rather than an empty arc.
    if (sweep <= kEpsilon) sweep = kTwoPi;
    return ArcValue{centre, radius, std::atan2(u->y, u->x), sweep};
}

std::optional<double> angleDegrees(Vec a, Vec p, Vec b) {
    const auto u = unit(p, a);
    const auto v = unit(p, b);
    if (!u || !v) return std::nullopt;
    // The absolute value drops the turning sense. Unlike an arc cosine, atan2 stays precise near 0
    // and 180 degrees and accepts a dot product that rounding has pushed past 1.
    return std::atan2(std::abs(cross(*u, *v)), dot(*u, *v)) * (180 / std::numbers::pi);
}

Vec onSegment(const SegmentValue& s, double t) {
    t = clampParameter(t, 0, 1);
    // The ends are returned directly, so the other end may be non-finite: in the sum below, 0
    // times infinity would be NaN.
    if (t == 0 && finite(s.a)) return s.a;
    if (t == 1 && finite(s.b)) return s.b;
    const Vec p = add(scale(s.a, 1 - t), scale(s.b, t));
    return finite(p) ? p : firstFinite(s.a, s.b);
}

double segmentParameter(const SegmentValue& s, Vec wanted) {
    const auto u = unit(s.a, s.b);
    if (!u || !finite(wanted)) return 0;
    // The projected distance over the length: on the segment from (0, 0) to (4, 0), a wanted (3,
    // 7) gives 3 / 4 = 0.75.
    const double t = dot(sub(wanted, s.a), *u) / dist(s.a, s.b);
    return clampParameter(t, 0, 1);
}

Vec onLine(const LineValue& d, double abscissa) {
    const auto u = direction(d);
    if (!u) return firstFinite(d.a, d.b);
    const Vec p = add(d.a, scale(*u, clampParameter(abscissa, -kFar, kFar)));
    return finite(p) ? p : d.a;
}

double lineParameter(const LineValue& d, Vec wanted) {
    const auto u = direction(d);
    if (!u || !finite(wanted)) return 0;
    return clampParameter(dot(sub(wanted, d.a), *u), -kFar, kFar);
}

Vec onRay(const RayValue& r, double length) {
    return onLine(LineValue{r.origin, r.through}, clampParameter(length, 0, kFar));
}

double rayParameter(const RayValue& r, Vec wanted) {
    // A position behind the origin has a negative abscissa; clamping it to 0 gives the origin, the
    // nearest point of the ray.
    return clampParameter(lineParameter(LineValue{r.origin, r.through}, wanted), 0, kFar);
}

Vec onCircle(const CircleValue& c, double radians) {
    if (!finite(c.centre)) return {};
    if (!std::isfinite(c.radius) || c.radius <= 0) return c.centre;
    const double r = std::isfinite(radians) ? radians : 0;
    const Vec p = add(c.centre, Vec{c.radius * std::cos(r), c.radius * std::sin(r)});
    return finite(p) ? p : c.centre;
}

double circleParameter(const CircleValue& c, Vec wanted) {
    // At the centre all points of the circle are equally near, and the angle of a minute offset
    // would be rounding noise.
    if (!finite(c.centre) || !finite(wanted) || coincide(c.centre, wanted)) return 0;
    const Vec v = sub(wanted, c.centre);
    return std::isfinite(v.x) && std::isfinite(v.y) ? std::atan2(v.y, v.x) : 0;
}

Vec onArc(const ArcValue& a, double t) {
    const double sweep = clampParameter(a.sweep, 0, kTwoPi);
    const double start = std::isfinite(a.start) ? a.start : 0;
    // t is a fraction of the sweep, not an angle: with start 0 and sweep pi, t = 0.5 is the point
    // at pi/2.
    return onCircle(CircleValue{a.centre, a.radius}, start + clampParameter(t, 0, 1) * sweep);
}

double arcParameter(const ArcValue& a, Vec wanted) {
    const double sweep = clampParameter(a.sweep, 0, kTwoPi);
    // Beyond refusing an empty arc, the test on sweep keeps the division below from being by zero.
    if (!(sweep > kEpsilon) || !std::isfinite(a.start) || !finite(a.centre) || !finite(wanted) ||
        coincide(a.centre, wanted))
        return 0;
    const Vec v = sub(wanted, a.centre);
    if (!finite(v)) return 0;
    // Angle travelled counterclockwise from the start. For a quarter arc, 45 degrees past gives
    // 0.5; 100 is 10 beyond the end and gives 1; 300 is only 60 short of the start and gives 0.
    const double past = normalizedAngle(std::atan2(v.y, v.x) - a.start);
    if (past <= sweep) return past / sweep;
    // Outside the arc the nearer end is the one nearer in angle.
    return past - sweep < kTwoPi - past ? 1 : 0;
}

Vec inFrame(const FrameValue& f, Vec fractions) {
    if (!finite(f.min) || !finite(f.max)) return firstFinite(f.min, f.max);
    const Vec lo{std::min(f.min.x, f.max.x), std::min(f.min.y, f.max.y)};
    const Vec hi{std::max(f.min.x, f.max.x), std::max(f.min.y, f.max.y)};
    const double fx = clampParameter(fractions.x, 0, 1);
    const double fy = clampParameter(fractions.y, 0, 1);
    // Weighting both corners avoids computing hi - lo, which can overflow. A frame from (0, 0) to
    // (10, 4) with fractions (0.5, 0.25) gives (5, 1).
    const Vec p{lo.x * (1 - fx) + hi.x * fx, lo.y * (1 - fy) + hi.y * fy};
    return finite(p) ? p : lo;
}

Vec frameParameters(const FrameValue& f, Vec wanted) {
    if (!finite(f.min) || !finite(f.max) || !finite(wanted)) return {};
    const auto fraction = [&](double lo, double hi, double w) {
        const double a = std::min(lo, hi);
        const double b = std::max(lo, hi);
        const double width = b - a;
        // A side too flat to divide by, or too wide for a double, gives 0 on that axis alone; the
        // other axis keeps its fraction.
        if (!std::isfinite(width) || width <= kEpsilon * std::max({1.0, std::abs(a), std::abs(b)}))
            return 0.0;
        return clampParameter((w - a) / width, 0, 1);
    };
    return {fraction(f.min.x, f.max.x, wanted.x), fraction(f.min.y, f.max.y, wanted.y)};
}

}  // namespace figure::geom
