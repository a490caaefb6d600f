// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program draws with, whatever draws it: strokes, fills, text runs and image blits in
// logical pixels of the surface, which the adapter scales by the device pixel ratio.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "graphics/Font.h"
#include "graphics/Geometry.h"

namespace graphics {

struct Pen {
    Colour colour;
    double width = 1;  // 0 or 1: one device-independent pixel
    enum class Cap { Square, Flat, Round } cap = Cap::Square;
    bool antialias = false;
    enum class Join { Bevel, Round } join = Join::Bevel;
    // Dashes four widths long, two widths apart.
    bool dashed = false;
};

// Text alignment in a rectangle.
enum Align : unsigned {
    AlignLeft = 0x1,
    AlignRight = 0x2,
    AlignHCenter = 0x4,
    AlignTop = 0x20,
    AlignBottom = 0x40,
    AlignVCenter = 0x80,
    AlignCenter = AlignHCenter | AlignVCenter,
    WordWrap = 0x1000,
};

class Image;

class Painter {
  public:
    virtual ~Painter() = default;

    // Device pixels per logical pixel of the surface painted on.
    virtual double deviceRatio() const = 0;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    // From now on, coordinates are device pixels from the current origin (for drawing on
    // whole device pixels); undone by restore().
    virtual void useDevicePixels() = 0;
    // Intersects the clip with a rectangle.
    virtual void clipRect(const RectF& rect) = 0;

    virtual void fillRect(const RectF& rect, Colour colour) = 0;
    // The outline of a rectangle with a one-pixel pen: its edges on x and x + width.
    virtual void drawRect(const RectF& rect, const Pen& pen) = 0;
    virtual void drawLine(PointF a, PointF b, const Pen& pen) = 0;
    // Pairs of points, one stroke each.
    virtual void drawLines(const PointF* ends, int pairs, const Pen& pen) = 0;
    virtual void drawPolyline(const PointF* points, int count, const Pen& pen) = 0;
    virtual void fillPolygon(const PointF* points, int count, Colour colour) = 0;
    // Even-odd, without antialiasing where the toolkit can: for a fill whose antialiased
    // outline is drawn over its stepped edge, a tenth of the cost on a large polygon.
    virtual void fillPolygonStepped(const PointF* points, int count, Colour colour) {
        fillPolygon(points, count, colour);
    }
    virtual void drawEllipse(PointF centre, double rx, double ry, const Pen& pen) = 0;
    virtual void fillEllipse(PointF centre, double rx, double ry, Colour colour) = 0;
    virtual void drawRoundedRect(const RectF& rect, double rx, double ry, const Pen& pen) = 0;

    // One line of UTF-8 text, its baseline starting at `origin`.
    virtual void drawText(PointF origin, std::string_view utf8, const FontSpec& font,
                          Colour colour) = 0;
    // Text aligned in a rectangle (Align flags), wrapped at spaces when WordWrap is set.
    virtual void drawText(const RectF& rect, unsigned align, std::string_view utf8,
                          const FontSpec& font, Colour colour) = 0;

    // The image at its own device pixel ratio, its top-left at `topLeft`.
    virtual void drawImage(PointF topLeft, const Image& image) = 0;

    // Makes the pixels of the image painted on hold everything drawn so far, for writing into
    // them directly; what is written then lies under what is drawn next. A toolkit that draws
    // into the image's memory at once has nothing to do.
    virtual void flush() {}
};

// The pixels from `first` to `last` set to `v`, two a step in 64-bit integers: a page's first
// frame fills whole images before the browser has optimised the code that does it, and runs a
// store for every step.
inline void setPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t v) {
    if (first < last && (reinterpret_cast<std::uintptr_t>(first) & 7) != 0) *first++ = v;
    const std::uint64_t two = (std::uint64_t{v} << 32) | v;
    for (; last - first >= 2; first += 2) std::memcpy(first, &two, sizeof two);
    if (first < last) *first = v;
}

// A picture kept between paints: the picture box's persistent image, a figure's frame. Its
// pixels are 0xAARRGGBB premultiplied, rows of `stride` pixels, readable and writable in place
// (the figure view writes strokes into it directly) as well as through a painter.
class Image {
  public:
    virtual ~Image() = default;
    virtual SizeI deviceSize() const = 0;
    virtual double ratio() const = 0;
    virtual std::uint32_t* pixels() = 0;
    virtual const std::uint32_t* pixels() const = 0;
    virtual int stride() const = 0;
    // A painter on the image, in its logical pixels; the pixels are up to date once it is gone.
    virtual std::unique_ptr<Painter> paint() = 0;
    void fill(Colour colour);
};

inline void Image::fill(Colour colour) {
    const std::uint32_t v = colour.argbPremultiplied();
    const SizeI s = deviceSize();
    std::uint32_t* row = pixels();
    for (int y = 0; y < s.height; ++y, row += stride()) setPixels(row, row + s.width, v);
}

}  // namespace graphics
