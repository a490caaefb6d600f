// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small value types that cross the port: logical pixels (device-independent), colours.
// Nothing here knows which toolkit draws them.

#include <algorithm>
#include <cstdint>

namespace graphics {

// &H00BBGGRR, as the design writes colours.
using OleColor = std::uint32_t;

struct PointF {
    double x = 0;
    double y = 0;
    // Exact comparison of doubles, with no tolerance: two points that differ by a rounding error
    // are unequal.
    friend bool operator==(const PointF&, const PointF&) = default;
    friend constexpr PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr PointF operator*(PointF a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr PointF operator*(double k, PointF a) { return {a.x * k, a.y * k}; }
    friend constexpr PointF operator/(PointF a, double k) { return {a.x / k, a.y / k}; }
};

struct SizeF {
    double width = 0;
    double height = 0;
    friend bool operator==(const SizeF&, const SizeF&) = default;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The negated test makes a rectangle with a NaN side empty, which `width <= 0 || height <= 0`
    // would not.
    bool isEmpty() const { return !(width > 0 && height > 0); }
    // The right and bottom edges are outside, so a point on the edge shared by two adjoining
    // rectangles belongs to just one of them.
    bool contains(PointF p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

struct PointI {
    int x = 0;
    int y = 0;
    friend bool operator==(const PointI&, const PointI&) = default;
};

struct SizeI {
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const SizeI&, const SizeI&) = default;
};

// Edges are x .. x + width (exclusive), as pixels are counted.
struct RectI {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Plain int addition: x + width, like y + height below, must fit in an int.
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    PointI topLeft() const { return {x, y}; }
    SizeI size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(PointI p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    bool contains(PointF p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    RectI translated(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    // Rectangles that are apart or only touch give the default RectI at 0, 0, so the position of
    // an empty result says nothing about where they were.
    RectI intersected(const RectI& o) const {
        const int l = std::max(x, o.x), t = std::max(y, o.y);
        const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return r > l && b > t ? RectI{l, t, r - l, b - t} : RectI{};
    }
    // The smallest rectangle around both, which may cover area in neither: {0, 0, 2, 2} and {5, 5,
    // 1, 1} give {0, 0, 6, 6}. An empty rectangle is passed over, since its position would
    // otherwise stretch the bounds.
    RectI united(const RectI& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        const int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool intersects(const RectI& o) const { return !intersected(o).isEmpty(); }
    friend bool operator==(const RectI&, const RectI&) = default;
};

// What of `a` lies outside `b`, appended to `out` in at most four pieces.
template <class Out>
void subtractInto(const RectI& a, const RectI& b, Out& out) {
    const RectI common = a.intersected(b);
    if (common.isEmpty()) {
        if (!a.isEmpty()) out.push_back(a);
        return;
    }
    // Above and below take the full width of `a`, left and right only the rows of the common part,
    // so no two pieces overlap. For a = {0, 0, 10, 10} and b = {3, 4, 2, 2} they are {0, 0, 10,
    // 4}, {0, 6, 10, 4}, {0, 4, 3, 2} and {5, 4, 5, 2}: 96 pixels, which is 100 less the 4 in
    // common.
    const RectI pieces[] = {
        {a.x, a.y, a.width, common.y - a.y},                                   // above
        {a.x, common.bottom(), a.width, a.bottom() - common.bottom()},         // below
        {a.x, common.y, common.x - a.x, common.height},                        // left
        {common.right(), common.y, a.right() - common.right(), common.height}  // right
    };
    // A side where `b` reaches the edge of `a` leaves a piece of no width or height, dropped here;
    // when `b` covers `a` nothing is appended.
    for (const RectI& piece : pieces)
        if (!piece.isEmpty()) out.push_back(piece);
}

struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Opaque by default, so a colour written with three numbers needs no alpha.
    std::uint8_t a = 255;

    // Red is in the low byte: 0x00FF9D95 gives r = 0x95, g = 0x9D, b = 0xFF. The top byte is
    // ignored and the result is opaque.
    static constexpr Colour fromOle(OleColor c) {
        return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                static_cast<std::uint8_t>((c >> 16) & 0xFF), 255};
    }
    // Alpha has no place in an OleColor, so a translucent colour comes back from fromOle() opaque.
    constexpr OleColor toOle() const {
        return static_cast<OleColor>(r) | (static_cast<OleColor>(g) << 8) |
               (static_cast<OleColor>(b) << 16);
    }
    // 0xAARRGGBB, premultiplied when a < 255: the raster's own pixel format.
    constexpr std::uint32_t argbPremultiplied() const {
        // The product is computed as an int, so it cannot overflow the byte, and the division
        // rounds down: 100 at alpha 128 becomes 50. At alpha 255 each channel keeps its value.
        auto pm = [this](std::uint8_t v) { return static_cast<std::uint32_t>(v * a / 255); };
        return (static_cast<std::uint32_t>(a) << 24) | (pm(r) << 16) | (pm(g) << 8) | pm(b);
    }
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace graphics
