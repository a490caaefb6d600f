// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/PaintContext.h"

namespace figure::view::painting {

// The whole pixels a fractional rectangle is clipped to: its corner rounded, its size rounded
// with half the corner's shift, as the toolkit rounds a clip.
RectI roundedClip(const RectF& r) {
    const int x = roundHalfUp(r.x), y = roundHalfUp(r.y);
    return {x, y, roundHalfUp(r.width + (r.x - x) / 2), roundHalfUp(r.height + (r.y - y) / 2)};
}

// As a rectangle's edges are compared by the toolkit: a rectangle of no width meets nothing.
bool overlaps(const RectF& a, const RectF& b) {
    auto span = [](double at, double size) {
        return size < 0 ? std::pair(at + size, at) : std::pair(at, at + size);
    };
    const auto [l1, r1] = span(a.x, a.width);
    const auto [l2, r2] = span(b.x, b.width);
    if (l1 == r1 || l2 == r2 || l1 >= r2 || l2 >= r1) return false;
    const auto [t1, b1] = span(a.y, a.height);
    const auto [t2, b2] = span(b.y, b.height);
    return !(t1 == b1 || t2 == b2 || t1 >= b2 || t2 >= b1);
}

RectF united(const RectF& a, const RectF& b) {
    if (a.width == 0 && a.height == 0) return b;
    if (b.width == 0 && b.height == 0) return a;
    const double l = std::min({a.x, a.x + a.width, b.x, b.x + b.width});
    const double r = std::max({a.x, a.x + a.width, b.x, b.x + b.width});
    const double t = std::min({a.y, a.y + a.height, b.y, b.y + b.height});
    const double bottom = std::max({a.y, a.y + a.height, b.y, b.y + b.height});
    return {l, t, r - l, bottom - t};
}

Box visibleBox(const ViewMapping& m, double marginPx) {
    const Vec topLeft = m.toFigure({-marginPx, -marginPx});
    const Vec bottomRight = m.toFigure({m.size().width + marginPx, m.size().height + marginPx});
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

MarkShape markShape(PointMark mark, double unit) {
    switch (mark) {
        case PointMark::Thick:
            return {5.0 * unit, 2.6 * unit};
        case PointMark::Thin:
            return {3.0 * unit, 1.1 * unit};
        case PointMark::None:
            return {0, 0};
        case PointMark::Default:
            break;
    }
    return {4.0 * unit, 1.6 * unit};
}

}  // namespace figure::view::painting
