// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/LineRaster.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace figure::view {

std::optional<LineRaster> LineRaster::of(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return std::nullopt;
    // The widget's own painter draws through the backing store, whose image is not ours.
    auto* image = dynamic_cast<QImage*>(painter.device());
    // A shared image would be copied by the first write, away from the painter's pixels.
    if (!image || image->isNull() || image->depth() != 32 || !image->isDetached()) {
        return std::nullopt;
    }
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) {
        return std::nullopt;
    }
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0)) {
        return std::nullopt;
    }
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = painter.clipRegion() * t;
        if (region.rectCount() != 1) return std::nullopt;
        clip &= region.boundingRect();
    }
    return LineRaster(*image, clip, t.m11(), QPointF(t.dx(), t.dy()));
}

LineRaster::LineRaster(QImage& image, QRect clip, double scale, QPointF shift)
    : bits_(image.bits()),
      stride_(image.bytesPerLine()),
      clip_(clip),
      scale_(scale),
      shift_(shift) {}

void LineRaster::stroke(const QLineF* lines, int count, QRgb colour, double width) const {
    if (clip_.isEmpty() || !(width > 0)) return;
    for (int i = 0; i < count; ++i) {
        const QPointF a = lines[i].p1() * scale_ + shift_;
        const QPointF b = lines[i].p2() * scale_ + shift_;
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
            !std::isfinite(b.y())) {
            continue;
        }
        strokeOne(a, b, width * scale_, colour);
    }
}

namespace {

// Source over with an opaque colour at coverage `a` out of 255, two channels at a time.
inline void blendPixel(uchar* at, std::uint32_t colour, std::uint32_t a) {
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

void LineRaster::strokeOne(QPointF a, QPointF b, double width, QRgb colour) const {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (dx == 0 && dy == 0) return;
    // Walk along the main axis; u runs along it, v across.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    double u0 = alongX ? a.x() : a.y(), v0 = alongX ? a.y() : a.x();
    double u1 = alongX ? b.x() : b.y(), v1 = alongX ? b.y() : b.x();
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const double slope = (v1 - v0) / (u1 - u0);
    // Half the stroke's extent across the main axis.
    const double half = width / 2 * std::sqrt(1 + slope * slope);
    const int uMin = alongX ? clip_.left() : clip_.top();
    const int uMax = alongX ? clip_.right() : clip_.bottom();
    const int vMin = alongX ? clip_.top() : clip_.left();
    const int vMax = alongX ? clip_.bottom() : clip_.right();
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
    const qsizetype uStep = alongX ? 4 : stride_;
    const qsizetype vStep = alongX ? stride_ : 4;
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
        uchar* column = bits_ + u * uStep;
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
