// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Strokes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "figure/view/Clipping.h"

namespace figure::view::painting {

namespace {

// A coordinate of a horizontal or vertical stroke `deviceWidth` device pixels wide, moved so
// that the stroke covers whole pixel rows (or columns).
double onPixelGrid(double logical, double ratio, int deviceWidth) {
    // A stroke on a boundary between rows takes the lower one, whatever the rounding noise.
    const double device = logical * ratio + 1e-7;
    return (deviceWidth % 2 ? std::floor(device) + 0.5 : std::round(device)) / ratio;
}

void strokeStraight(const Context& c, const Style& style, Vec a, Vec b, double tmin, double tmax) {
    auto piece = clipToBox(a, b, tmin, tmax, c.visible);
    if (!piece) return;
    PointF p = c.mapping.toView(piece->first);
    PointF q = c.mapping.toView(piece->second);
    if (!finite(p) || !finite(q)) return;
    const std::uint32_t colour = argb(styleColour(style));
    const double width = strokeWidth(style, c.unit);
    // Antialiasing only blurs a horizontal or vertical stroke over two rows: it is drawn on
    // whole device pixels instead, sharp at any pixel ratio.
    const bool horizontal = std::abs(p.y - q.y) < 1e-9;
    const bool vertical = std::abs(p.x - q.x) < 1e-9;
    if (horizontal != vertical) {
        const double ratio = c.devicePixelRatio;
        const int deviceWidth = std::max(1, static_cast<int>(std::lround(width * ratio)));
        if (horizontal) {
            const double y = onPixelGrid(p.y, ratio, deviceWidth);
            p.y = y;
            q.y = y;
        } else {
            const double x = onPixelGrid(p.x, ratio, deviceWidth);
            p.x = x;
            q.x = x;
        }
        std::vector<PointF>& ends = c.strokes.with(colour, deviceWidth / ratio, true);
        ends.push_back(p);
        ends.push_back(q);
        return;
    }
    std::vector<PointF>& ends = c.strokes.with(colour, width);
    ends.push_back(p);
    ends.push_back(q);
}

// The arc from `start` counterclockwise by `sweep` (radians, figure orientation), as chords
// that stay within a tenth of a device pixel of it: straight pieces take the rasteriser's fast
// path for lines, where a curved path is flattened and filled as an outline, twice the cost.
void strokeCircular(const Context& c, std::vector<PointF>& out, Vec centre, double radius,
                    double start, double sweep) {
    if (!finite(centre) || !std::isfinite(radius) || !(radius > 0) || !std::isfinite(start) ||
        !std::isfinite(sweep) || !(sweep > 0)) {
        return;
    }
    const double r = radius * c.mapping.scale();
    const PointF centreView = c.mapping.toView(centre);
    if (!std::isfinite(r) || !finite(centreView)) return;
    // Skip circles that do not cross the visible rectangle at all.
    const RectF view{-kMarginPx, -kMarginPx, c.mapping.size().width + 2 * kMarginPx,
                     c.mapping.size().height + 2 * kMarginPx};
    const double left = view.x, right = view.right(), top = view.y, bottom = view.bottom();
    const double nx = std::clamp(centreView.x, left, right) - centreView.x;
    const double ny = std::clamp(centreView.y, top, bottom) - centreView.y;
    const double fx = std::max(std::abs(left - centreView.x), std::abs(right - centreView.x));
    const double fy = std::max(std::abs(top - centreView.y), std::abs(bottom - centreView.y));
    if (std::hypot(nx, ny) > r + 2 || std::hypot(fx, fy) < r - 2) return;

    const bool full = sweep >= 2 * kPi - 1e-12;
    // Pieces wholly beyond one edge of the view are dropped.
    auto outside = [&](PointF p, PointF q) {
        return (p.x < left && q.x < left) || (p.x > right && q.x > right) ||
               (p.y < top && q.y < top) || (p.y > bottom && q.y > bottom);
    };
    auto piece = [&out](PointF p, PointF q) {
        out.push_back(p);
        out.push_back(q);
    };
    if (r <= kHugeRadiusPx) {
        const double deviceRadius = r * c.devicePixelRatio;
        const double step = 2 * std::acos(std::max(0.0, 1 - 0.1 / deviceRadius));
        const double span = full ? 2 * kPi : std::min(sweep, 2 * kPi);
        const int n = std::clamp(static_cast<int>(std::ceil(span / step)), 8, 20000);
        const double delta = span / n;
        const double cd = std::cos(delta), sd = std::sin(delta);
        // The unit vector turned by `delta` each piece; y grows downwards in the view.
        double ux = std::cos(start), uy = std::sin(start);
        PointF previous{centreView.x + r * ux, centreView.y + -r * uy};
        for (int i = 1; i <= n; ++i) {
            const double tx = ux * cd - uy * sd;
            uy = ux * sd + uy * cd;
            ux = tx;
            const PointF p{centreView.x + r * ux, centreView.y + -r * uy};
            if (!outside(previous, p)) piece(previous, p);
            previous = p;
        }
        return;
    }
    // Only the angles near the direction of the view can be seen; they are stroked as short
    // straight pieces.
    PointF previous;
    bool joined = false;
    auto visit = [&](double angle, bool shown) {
        const PointF p{centreView.x + r * std::cos(angle), centreView.y + -r * std::sin(angle)};
        if (!shown || !finite(p)) {
            joined = false;
            return;
        }
        if (joined && !outside(previous, p)) piece(previous, p);
        previous = p;
        joined = true;
    };
    const Vec viewCentre =
        c.mapping.toFigure({c.mapping.size().width / 2, c.mapping.size().height / 2});
    const double towards = std::atan2(viewCentre.y - centre.y, viewCentre.x - centre.x);
    const double halfDiagonal =
        std::hypot(c.mapping.size().width, c.mapping.size().height) / c.mapping.scale();
    const double spread = std::min(kPi, 2 * halfDiagonal / radius);
    constexpr int kSamples = 512;
    for (int i = 0; i <= kSamples; ++i) {
        const double angle = towards - spread + 2 * spread * i / kSamples;
        double offset = std::fmod(angle - start, 2 * kPi);
        if (offset < 0) offset += 2 * kPi;
        visit(angle, full || offset <= sweep);
    }
}

std::vector<PointF> mappedPolygon(const Context& c, const std::vector<Vec>& vertices) {
    std::vector<PointF> out;
    for (const Vec& v : clipPolygonToBox(vertices, c.visible)) {
        const PointF p = c.mapping.toView(v);
        if (!finite(p)) return {};
        out.push_back(p);
    }
    return out;
}

void strokePolygon(const Context& c, const ObjectView& o, const PolygonValue& polygon) {
    if (polygon.vertices.size() < 2) return;
    // A colour given to a polygon is its fill; its outline stays in the default ink unless the
    // fill takes the border's colour.
    Style outline = o.style;
    if (!o.style.filledWithBorderColor) outline.hasColor = false;
    const std::size_t n = polygon.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        strokeStraight(c, outline, polygon.vertices[i], polygon.vertices[(i + 1) % n], 0, 1);
    }
}

}  // namespace

void fillPolygon(const Context& c, const ObjectView& o, const PolygonValue& polygon) {
    if (!o.style.hasColor) return;
    const std::vector<PointF> shape = mappedPolygon(c, polygon.vertices);
    if (shape.size() < 3) return;
    // The outline, drawn antialiased over it, hides the fill's stepped edge.
    c.surface.painter.fillPolygonStepped(shape.data(), static_cast<int>(shape.size()),
                                         styleColour(o.style));
}

void strokeObject(const Context& c, const ObjectView& o) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, LineValue>) {
                strokeStraight(c, o.style, v.a, v.b, -kInf, kInf);
            } else if constexpr (std::is_same_v<T, RayValue>) {
                strokeStraight(c, o.style, v.origin, v.through, 0, kInf);
            } else if constexpr (std::is_same_v<T, SegmentValue>) {
                strokeStraight(c, o.style, v.a, v.b, 0, 1);
            } else if constexpr (std::is_same_v<T, CircleValue>) {
                strokeCircular(c, strokesFor(c, o.style), v.centre, v.radius, 0, 2 * kPi);
            } else if constexpr (std::is_same_v<T, ArcValue>) {
                strokeCircular(c, strokesFor(c, o.style), v.centre, v.radius, v.start, v.sweep);
            } else if constexpr (std::is_same_v<T, PolygonValue>) {
                strokePolygon(c, o, v);
            } else if constexpr (std::is_same_v<T, FrameValue>) {
                strokePolygon(c, o,
                              PolygonValue{{v.min, {v.max.x, v.min.y}, v.max, {v.min.x, v.max.y}}});
            }
        },
        o.value);
}

void drawMark(const Context& c, PointF p, const Style& style) {
    const MarkShape shape = markShape(style.mark, c.unit);
    if (shape.half <= 0) return;
    std::vector<PointF>& out = c.strokes.with(argb(styleColour(style)), shape.width);
    const double h = shape.half;
    out.insert(out.end(), {PointF{p.x + -h, p.y + -h}, PointF{p.x + h, p.y + h},
                           PointF{p.x + -h, p.y + h}, PointF{p.x + h, p.y + -h}});
}

}  // namespace figure::view::painting
