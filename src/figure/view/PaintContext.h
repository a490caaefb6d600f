// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the scene's painting jobs (strokes, labels, footprints, the scene) share: the surface
// strokes are written on, the batch of strokes of one pen, and the context of one paint. Only
// the files of the scene painter include it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "figure/geom/geometry.h"
#include "figure/view/Clipping.h"
#include "figure/view/LineRaster.h"
#include "figure/view/ScenePainter.h"

namespace figure::view::painting {

constexpr double kPi = std::numbers::pi;
// Strokes are cut a little outside the view so that round caps never show at its edges.
constexpr double kMarginPx = 8;
// Beyond this radius in pixels a circle is drawn as a polyline of its visible part: the
// rasteriser loses precision on huge ellipses.
constexpr double kHugeRadiusPx = 20000;

inline double strokeWidthAt(bool thick, double unit) {
    // Never under a pixel: a thinner stroke is only a paler one.
    return std::max(1.0, (thick ? 2.4 : 1.1) * unit);
}

using geom::finite;
inline bool finite(PointF p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

using graphics::Painter;
using graphics::Pen;

// Rounding as Qt's own rectangles round, halves up.
inline int roundHalfUp(double d) {
    return d >= 0.0 ? int(d + 0.5) : int(d - double(int(d - 1)) + 0.5) + int(d - 1);
}

// The whole pixels a fractional rectangle is clipped to: its corner rounded, its size rounded
// with half the corner's shift, as the toolkit rounds a clip.
RectI roundedClip(const RectF& r);

// As a rectangle's edges are compared by the toolkit: a rectangle of no width meets nothing.
bool overlaps(const RectF& a, const RectF& b);

RectF united(const RectF& a, const RectF& b);

// Where strokes may be written straight into the frame's pixels: the frame, the painted area
// and the frame limit of the object drawn, as the painter clips them.
class Surface {
  public:
    Surface(Painter& onto, graphics::Image* frame, std::optional<RectI> area)
        : painter(onto), frame_(frame), area_(area) {}

    Painter& painter;
    // The raster of the frame under the clip in force; nullopt without a frame.
    std::optional<LineRaster> raster() const {
        if (!frame_) return std::nullopt;
        const double ratio = frame_->ratio();
        const graphics::SizeI size = frame_->deviceSize();
        RectI device{0, 0, size.width, size.height};
        std::optional<RectI> logical = area_;
        if (limit_) logical = logical ? logical->intersected(*limit_) : *limit_;
        if (logical) {
            // Corners rounded apart, as the painter scales a clip to device pixels.
            const int l = roundHalfUp(logical->x * ratio), t = roundHalfUp(logical->y * ratio);
            const int r = roundHalfUp(logical->right() * ratio);
            const int b = roundHalfUp(logical->bottom() * ratio);
            device = logical->isEmpty() ? RectI{} : device.intersected({l, t, r - l, b - t});
        }
        painter.flush();
        return LineRaster(*frame_, device, ratio);
    }
    void limit(const RectF& rect) {
        painter.save();
        painter.clipRect(rect);
        saved_.push_back(limit_);
        const RectI r = roundedClip(rect);
        limit_ = limit_ ? limit_->intersected(r) : r;
    }
    void unlimit() {
        painter.restore();
        limit_ = saved_.back();
        saved_.pop_back();
    }

  private:
    graphics::Image* frame_;
    std::optional<RectI> area_;
    std::optional<RectI> limit_;
    std::vector<std::optional<RectI>> saved_;
};

// Strokes of one pen, gathered and handed over together: every pen change is a state change
// in the toolkit's rasteriser, and every call a trip through its stroker set-up. Only
// consecutive strokes are gathered, so the painting order stays the construction order.
class StrokeBatch {
  public:
    explicit StrokeBatch(Surface& surface) : surface_(surface) {}
    ~StrokeBatch() { flush(); }
    StrokeBatch(const StrokeBatch&) = delete;
    StrokeBatch& operator=(const StrokeBatch&) = delete;

    // The list of ends (two a stroke) to append to for strokes of this colour (0xAARRGGBB)
    // and width; `crisp` ones are drawn without antialiasing (whole device pixels, already
    // placed on the pixel grid).
    std::vector<PointF>& with(std::uint32_t colour, double width, bool crisp = false) {
        if (colour != colour_ || width != width_ || crisp != crisp_) {
            flush();
            colour_ = colour;
            width_ = width;
            crisp_ = crisp;
        }
        return ends_;
    }
    void flush() {
        if (ends_.empty()) return;
        const int pairs = static_cast<int>(ends_.size() / 2);
        // Written into the image directly where it can be (the clip may have changed since
        // the last time).
        if (!crisp_ && (colour_ >> 24) == 255) {
            if (auto raster = surface_.raster()) {
                raster->stroke(ends_.data(), pairs, colour_, width_);
                ends_.clear();
                return;
            }
        }
        // Round caps on wide pens send long lines down a slow path of the stroker (twenty
        // times slower); lines are cut outside the view anyway, where their caps are not seen.
        const Colour colour{
            static_cast<std::uint8_t>(colour_ >> 16), static_cast<std::uint8_t>(colour_ >> 8),
            static_cast<std::uint8_t>(colour_), static_cast<std::uint8_t>(colour_ >> 24)};
        surface_.painter.drawLines(ends_.data(), pairs,
                                   Pen{colour, width_, Pen::Cap::Flat, !crisp_});
        ends_.clear();
    }

  private:
    Surface& surface_;
    std::vector<PointF> ends_;
    std::uint32_t colour_ = 0;
    double width_ = -1;
    bool crisp_ = false;
};

inline std::uint32_t argb(Colour c) {
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) |
           c.b;
}

struct Context {
    Surface& surface;
    const ViewMapping& mapping;
    double unit;
    Box visible;  // figure coordinates, margin included
    Colour background;
    double devicePixelRatio;
    StrokeBatch& strokes;
    RectF painted;  // view pixels that can change: the area, or the whole view
    PaintResources& resources;
};

Box visibleBox(const ViewMapping& m, double marginPx);

inline double strokeWidth(const Style& style, double unit) {
    return strokeWidthAt(style.thick, unit);
}

inline std::vector<PointF>& strokesFor(const Context& c, const Style& style) {
    return c.strokes.with(argb(styleColour(style)), strokeWidth(style, c.unit));
}

// Restricts drawing to the object's frame while alive; `ok` is false when that frame cannot be
// mapped, and then nothing of the object is drawn.
class FrameClip {
  public:
    FrameClip(const Context& c, const FrameValue* frame)
        : surface_(c.surface), strokes_(c.strokes) {
        if (!frame) return;
        if (!finite(frame->min) || !finite(frame->max)) {
            ok = false;
            return;
        }
        const PointF a = c.mapping.toView({frame->min.x, frame->max.y});
        const PointF b = c.mapping.toView({frame->max.x, frame->min.y});
        if (!finite(a) || !finite(b)) {
            ok = false;
            return;
        }
        RectF rect{a.x, a.y, b.x - a.x, b.y - a.y};
        if (rect.width < 0) {
            rect.x += rect.width;
            rect.width = -rect.width;
        }
        if (rect.height < 0) {
            rect.y += rect.height;
            rect.height = -rect.height;
        }
        strokes_.flush();
        surface_.limit(rect);
        saved_ = true;
    }
    ~FrameClip() {
        if (!saved_) return;
        strokes_.flush();
        surface_.unlimit();
    }
    FrameClip(const FrameClip&) = delete;
    FrameClip& operator=(const FrameClip&) = delete;
    bool ok = true;

  private:
    Surface& surface_;
    StrokeBatch& strokes_;
    bool saved_ = false;
};

struct MarkShape {
    double half;
    double width;
};

MarkShape markShape(PointMark mark, double unit);

}  // namespace figure::view::painting
