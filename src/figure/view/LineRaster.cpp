// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace figure::view {

LineRaster::LineRaster(graphics::Image& image, graphics::RectI clip, double scale,
                       graphics::PointF shift)
    : bits_(reinterpret_cast<unsigned char*>(image.pixels())),
      stride_(static_cast<std::ptrdiff_t>(image.stride()) * 4),
      scale_(scale),
      shift_(shift) {
    const graphics::SizeI size = image.deviceSize();
    const graphics::RectI inside = clip.intersected({0, 0, size.width, size.height});
    if (!bits_ || inside.isEmpty()) return;
    left_ = inside.x;
    top_ = inside.y;
    right_ = inside.right() - 1;
    bottom_ = inside.bottom() - 1;
}

void LineRaster::stroke(const graphics::PointF* ends, int pairs, std::uint32_t colour,
                        double width) const {
    if (right_ < left_ || bottom_ < top_ || !(width > 0)) return;
    for (int i = 0; i < pairs; ++i) {
        const graphics::PointF a{ends[2 * i].x * scale_ + shift_.x,
                                 ends[2 * i].y * scale_ + shift_.y};
        const graphics::PointF b{ends[2 * i + 1].x * scale_ + shift_.x,
                                 ends[2 * i + 1].y * scale_ + shift_.y};
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
            !std::isfinite(b.y)) {
            continue;
        }
        strokeOne(a, b, width * scale_, colour);
    }
}

namespace {

// Source over with an opaque colour at coverage `a` out of 255, two channels at a time.
inline void blendPixel(unsigned char* at, std::uint32_t colour, std::uint32_t a) {
    auto* pixel = reinterpret_cast<std::uint32_t*>(at);
    if (a >= 255) {
        *pixel = colour;
        return;
    }
    const std::uint32_t d = *pixel, ia = 255 - a;
    std::uint32_t rb = (colour & 0xff00ff) * a + (d & 0xff00ff) * ia;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    std::uint32_t ag = ((colour >> 8) & 0xff00ff) * a + ((d >> 8) & 0xff00ff) * ia;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    *pixel = ag | rb;
}

inline std::uint32_t alpha(double coverage) {
    return coverage <= 0 ? 0 : static_cast<std::uint32_t>(std::min(coverage, 1.0) * 255 + 0.5);
}

}  // namespace

void LineRaster::strokeOne(graphics::PointF a, graphics::PointF b, double width,
                           std::uint32_t colour) const {
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0) return;
    // Walk along the main axis; u runs along it, v across.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    double u0 = alongX ? a.x : a.y, v0 = alongX ? a.y : a.x;
    double u1 = alongX ? b.x : b.y, v1 = alongX ? b.y : b.x;
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const double slope = (v1 - v0) / (u1 - u0);
    // Half the stroke's extent across the main axis.
    const double half = width / 2 * std::sqrt(1 + slope * slope);
    const int uMin = alongX ? left_ : top_;
    const int uMax = alongX ? right_ : bottom_;
    const int vMin = alongX ? top_ : left_;
    const int vMax = alongX ? bottom_ : right_;
    const int first =
        std::max(uMin, static_cast<int>(std::floor(std::clamp(u0, uMin - 1.0, uMax + 1.0))));
    const int last =
        std::min(uMax, static_cast<int>(std::ceil(std::clamp(u1, uMin - 1.0, uMax + 1.0))) - 1);
    // Rows are counted from vMin - 4 so that truncation is the floor, without a libm call
    // per column.
    const double base = vMin - 4.0;
    auto row = [&](double v) {
        return static_cast<int>(std::clamp(v, vMin - 2.0, vMax + 2.0) - base) + vMin - 4;
    };
    // Walking across is one row down for a shallow stroke, one pixel right for a steep one.
    const std::ptrdiff_t uStep = alongX ? 4 : stride_;
    const std::ptrdiff_t vStep = alongX ? stride_ : 4;
    double centre = v0 + (first + 0.5 - u0) * slope;
    for (int u = first; u <= last; ++u, centre += slope) {
        // The part of this column the stroke spans (its two ends cut it).
        double reach = 1;
        if (u < u0 + 1 || u + 1 > u1) {
            reach = std::min(1.0, std::min(u + 1.0, u1) - std::max(static_cast<double>(u), u0));
            if (reach <= 0) continue;
        }
        if (!std::isfinite(centre)) continue;
        const double top = centre - half, bottom = centre + half;
        const int iTop = row(top);
        const int iBottom = row(bottom);
        unsigned char* column = bits_ + u * uStep;
        auto put = [&](int v, std::uint32_t cover) {
            if (cover && v >= vMin && v <= vMax) blendPixel(column + v * vStep, colour, cover);
        };
        if (iTop >= iBottom) {
            put(iTop, alpha((bottom - top) * reach));
            continue;
        }
        // Partly covered at the two edges, wholly in between.
        put(iTop, alpha((iTop + 1 - top) * reach));
        const std::uint32_t inner = alpha(reach);
        const int from = std::max(vMin, iTop + 1), to = std::min(vMax, iBottom - 1);
        for (int v = from; v <= to; ++v) blendPixel(column + v * vStep, colour, inner);
        put(iBottom, alpha((bottom - iBottom) * reach));
    }
}

}  // namespace figure::view
