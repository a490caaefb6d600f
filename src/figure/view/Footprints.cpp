// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Footprints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "figure/view/Clipping.h"
#include "figure/view/Labels.h"
#include "figure/view/PaintContext.h"

namespace figure::view {

using namespace painting;

RectF pointFootprint(const ObjectView& point, const std::optional<std::vector<LabelRun>>& label,
                     const ViewMapping& mapping, const graphics::FontMetrics& nameMetrics) {
    const auto* value = std::get_if<PointValue>(&point.value);
    if (point.style.hidden || !value || !finite(value->p)) return {};
    const PointF p = mapping.toView(value->p);
    if (!finite(p)) return {};
    const double unit = lookUnit(mapping.size());
    const MarkShape shape = markShape(point.style.mark, unit);
    // The antialiased edge of the strokes reaches a pixel beyond them; the arms, at 45 degrees,
    // are cut square across the rows, so that their ends reach √2 times their half width.
    const double reach = shape.half + shape.width * std::numbers::sqrt2 / 2 + 1;
    RectF area{p.x - reach, p.y - reach, (p.x + reach) - (p.x - reach),
               (p.y + reach) - (p.y - reach)};
    if (auto place = placeLabel(point, label, p, unit, nameFont(unit), nameMetrics)) {
        area = united(area, place->image());
    }
    return area;
}

bool straightFootprint(const ObjectView& object, const ViewMapping& mapping, double deviceRatio,
                       std::size_t most, std::vector<RectF>& out) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    Vec a, b;
    double tmin = 0, tmax = 1;
    if (const auto* line = std::get_if<LineValue>(&object.value)) {
        a = line->a, b = line->b, tmin = -kInf, tmax = kInf;
    } else if (const auto* ray = std::get_if<RayValue>(&object.value)) {
        a = ray->origin, b = ray->through, tmax = kInf;
    } else if (const auto* segment = std::get_if<SegmentValue>(&object.value)) {
        a = segment->a, b = segment->b;
    } else {
        return false;
    }
    if (object.style.hidden || most == 0) return true;
    // Cut as strokeStraight cuts it.
    const auto piece = clipToBox(a, b, tmin, tmax, visibleBox(mapping, kMarginPx));
    if (!piece) return true;
    const PointF p = mapping.toView(piece->first);
    const PointF q = mapping.toView(piece->second);
    if (!finite(p) || !finite(q)) return true;
    const double ratio = std::isfinite(deviceRatio) && deviceRatio > 0 ? deviceRatio : 1.0;
    const double width = strokeWidthAt(object.style.thick, lookUnit(mapping.size()));
    // The antialiased edge reaches a pixel beyond the pen, and the ends of a slanted stroke, cut
    // square across its rows (or columns), up to √2 times its half width; a horizontal or
    // vertical stroke is widened to whole device pixels and moved onto them, by up to one more.
    const double reach = std::max(width, 1 / ratio) * std::numbers::sqrt2 / 2 + 1 + 1.5 / ratio;
    const double right = mapping.size().width, bottom = mapping.size().height;
    // What of p..q lies within reach of the view (Liang-Barsky).
    const double dx = q.x - p.x, dy = q.y - p.y;
    double t0 = 0, t1 = 1;
    const auto within = [&](double den, double num) {
        if (den == 0) return num >= 0;
        const double t = num / den;
        if (den < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!within(-dx, p.x + reach) || !within(dx, right + reach - p.x) ||
        !within(-dy, p.y + reach) || !within(dy, bottom + reach - p.y) || t0 > t1) {
        return true;
    }
    const PointF from{p.x + t0 * dx, p.y + t0 * dy};
    const double sx = (t1 - t0) * dx, sy = (t1 - t0) * dy;
    // A slanted stroke's box grows with the product of its sides: cut into pieces about this
    // many pixels on a side of that product's root, each piece's box is a thin strip's worth.
    constexpr double kStripSidePx = 48;
    const double root = std::sqrt(std::abs(sx) * std::abs(sy));
    const std::size_t n = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::lround(root / kStripSidePx)), 1, most);
    for (std::size_t i = 0; i < n; ++i) {
        const double u = double(i) / double(n), v = double(i + 1) / double(n);
        const double x0 = from.x + u * sx, x1 = from.x + v * sx;
        const double y0 = from.y + u * sy, y1 = from.y + v * sy;
        const double l = std::max(0.0, std::min(x0, x1) - reach);
        const double t = std::max(0.0, std::min(y0, y1) - reach);
        const double r = std::min(right, std::max(x0, x1) + reach);
        const double bt = std::min(bottom, std::max(y0, y1) + reach);
        if (r > l && bt > t) out.push_back({l, t, r - l, bt - t});
    }
    return true;
}

}  // namespace figure::view
