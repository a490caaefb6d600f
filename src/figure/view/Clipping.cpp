// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Clipping.h"

#include <cmath>
#include <limits>

#include "figure/geom/geometry.h"

namespace figure::view {

using geom::finite;

// Cuts a line, ray or segment to a box by narrowing one interval of distances, and a polygon by
// trimming it against the box's four sides in turn. For a line, the origin is first moved near the
// box, then each axis can only shrink the interval, whose ends become the two returned points. For
// a polygon, each pass works on the vertices the previous one left. Both functions reject
// non-finite points before computing with them.
std::optional<std::pair<Vec, Vec>> clipToBox(Vec a, Vec b, double tmin, double tmax,
                                             const Box& box) {
    if (!finite(a) || !finite(b)) return std::nullopt;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    // Work with a unit direction so that far-off anchor points keep their precision.
    const double ux = dx / length;
    const double uy = dy / length;
    // Measure along the line from its point nearest the box's centre: a far-off anchor would
    // otherwise swallow the box's coordinates in rounding.
    const double cx = (box.xmin + box.xmax) / 2;
    const double cy = (box.ymin + box.ymax) / 2;
    const double shift = (cx - a.x) * ux + (cy - a.y) * uy;
    a = {a.x + shift * ux, a.y + shift * uy};
    if (!finite(a)) return std::nullopt;
    // From multiples of b - a to distances from the new origin. With a = (0,0), b = (10,0) and a
    // box spanning 4..8 by -1..1, shift is 6, a segment gives -6..4, and the x sides narrow that
    // to -2..2: the points (4,0) and (8,0).
    double lo = tmin * length - shift;
    double hi = tmax * length - shift;
    auto clip = [&](double direction, double start, double low, double high) {
        // Almost parallel to these two sides, so there is no usable crossing to divide for: the
        // line lies between them or misses the box.
        if (std::abs(direction) < 1e-15) return start >= low && start <= high;
        double t1 = (low - start) / direction;
        double t2 = (high - start) / direction;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        return lo <= hi;
    };
    if (!clip(ux, a.x, box.xmin, box.xmax) || !clip(uy, a.y, box.ymin, box.ymax)) {
        return std::nullopt;
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    Vec p{a.x + lo * ux, a.y + lo * uy};
    Vec q{a.x + hi * ux, a.y + hi * uy};
    if (!finite(p) || !finite(q)) return std::nullopt;
    return std::pair{p, q};
}

std::vector<Vec> clipPolygonToBox(const std::vector<Vec>& polygon, const Box& box) {
    for (const Vec& v : polygon) {
        if (!finite(v)) return {};
    }
    std::vector<Vec> current = polygon;
    // One pass per edge of the box: keep what lies on the inner side of it.
    auto pass = [&](auto inside, auto cross) {
        std::vector<Vec> out;
        out.reserve(current.size() + 4);
        for (std::size_t i = 0; i < current.size(); ++i) {
            const Vec& p = current[i];
            const Vec& q = current[(i + 1) % current.size()];
            const bool pIn = inside(p);
            const bool qIn = inside(q);
            if (pIn) out.push_back(p);
            // One end inside and the other outside means that they differ in the tested
            // coordinate, so cross does not divide by zero.
            if (pIn != qIn) out.push_back(cross(p, q));
        }
        current = std::move(out);
    };
    auto atX = [](double x) {
        return [x](Vec p, Vec q) {
            const double t = (x - p.x) / (q.x - p.x);
            return Vec{x, p.y + t * (q.y - p.y)};
        };
    };
    auto atY = [](double y) {
        return [y](Vec p, Vec q) {
            const double t = (y - p.y) / (q.y - p.y);
            return Vec{p.x + t * (q.x - p.x), y};
        };
    };
    pass([&](Vec p) { return p.x >= box.xmin; }, atX(box.xmin));
    pass([&](Vec p) { return p.x <= box.xmax; }, atX(box.xmax));
    pass([&](Vec p) { return p.y >= box.ymin; }, atY(box.ymin));
    pass([&](Vec p) { return p.y <= box.ymax; }, atY(box.ymax));
    // Fewer than three vertices enclose no area.
    return current.size() >= 3 ? current : std::vector<Vec>{};
}

}  // namespace figure::view
