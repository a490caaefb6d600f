// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "figure/geom/geometry.h"
#include "figure/view/Clipping.h"
#include "figure/view/LabelMarkup.h"
#include "figure/view/LineRaster.h"

namespace figure::view {

namespace {

constexpr double kPi = std::numbers::pi;
// Strokes are cut a little outside the view so that round caps never show at its edges.
constexpr double kMarginPx = 8;
// Beyond this radius in pixels a circle is drawn as a polyline of its visible part: the
// rasteriser loses precision on huge ellipses.
constexpr double kHugeRadiusPx = 20000;

double strokeWidthAt(bool thick, double unit) {
    // Never under a pixel: a thinner stroke is only a paler one.
    return std::max(1.0, (thick ? 2.4 : 1.1) * unit);
}

using geom::finite;
bool finite(PointF p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

using graphics::Painter;
using graphics::Pen;

// Rounding as Qt's own rectangles round, halves up.
int roundHalfUp(double d) {
    return d >= 0.0 ? int(d + 0.5) : int(d - double(int(d - 1)) + 0.5) + int(d - 1);
}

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

std::uint32_t argb(Colour c) {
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

Box visibleBox(const ViewMapping& m, double marginPx) {
    const Vec topLeft = m.toFigure({-marginPx, -marginPx});
    const Vec bottomRight = m.toFigure({m.size().width + marginPx, m.size().height + marginPx});
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

double strokeWidth(const Style& style, double unit) {
    return strokeWidthAt(style.thick, unit);
}

std::vector<PointF>& strokesFor(const Context& c, const Style& style) {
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

void fillPolygon(const Context& c, const ObjectView& o, const PolygonValue& polygon) {
    if (!o.style.hasColor) return;
    const std::vector<PointF> shape = mappedPolygon(c, polygon.vertices);
    if (shape.size() < 3) return;
    // The outline, drawn antialiased over it, hides the fill's stepped edge.
    c.surface.painter.fillPolygonStepped(shape.data(), static_cast<int>(shape.size()),
                                         styleColour(o.style));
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

struct MarkShape {
    double half;
    double width;
};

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

void drawMark(const Context& c, PointF p, const Style& style) {
    const MarkShape shape = markShape(style.mark, c.unit);
    if (shape.half <= 0) return;
    std::vector<PointF>& out = c.strokes.with(argb(styleColour(style)), shape.width);
    const double h = shape.half;
    out.insert(out.end(), {PointF{p.x + -h, p.y + -h}, PointF{p.x + h, p.y + h},
                           PointF{p.x + -h, p.y + h}, PointF{p.x + h, p.y + -h}});
}

std::optional<PointF> pointInView(const Context& c, const ObjectView& o) {
    const auto* point = std::get_if<PointValue>(&o.value);
    if (!point || !finite(point->p)) return std::nullopt;
    const PointF p = c.mapping.toView(point->p);
    // Far outside points are not drawn, but their labels may still reach into the view.
    const double slack = 2000;
    if (!finite(p) || p.x < -slack || p.y < -slack || p.x > c.mapping.size().width + slack ||
        p.y > c.mapping.size().height + slack) {
        return std::nullopt;
    }
    return p;
}

// Names are written in the object's colour, unless it is too pale to be read on the page.
Colour labelColour(const Style& style) {
    const Colour colour = styleColour(style);
    const int grey = (colour.r * 11 + colour.g * 16 + colour.b * 5) / 32;
    if (grey > 200) return Colour{70, 70, 70};
    return colour;
}

// A name's advance, kept: measuring is shaping, which costs more than placing the name.
double advanceOf(const graphics::FontMetrics& metrics, const graphics::FontSpec& font,
                 const std::string& text) {
    thread_local std::unordered_map<std::string, double> cache;
    thread_local graphics::FontSpec cachedFont;
    thread_local const graphics::FontMetrics* cachedMetrics = nullptr;
    thread_local unsigned cachedRevision = 0;
    if (!(cachedFont == font) || cachedMetrics != &metrics ||
        cachedRevision != metrics.revision() || cache.size() > 2048) {
        cache.clear();
        cachedFont = font;
        cachedMetrics = &metrics;
        cachedRevision = metrics.revision();
    }
    auto it = cache.find(text);
    if (it != cache.end()) return it->second;
    return cache.emplace(text, metrics.advance(text)).first->second;
}

// The code points of UTF-8 text, each as its bytes: the hat's geometry counts letters.
std::vector<std::string_view> letters(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string joined(const std::vector<std::string_view>& parts, std::size_t from,
                   std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < std::min(parts.size(), from + count); ++i) out += parts[i];
    return out;
}

// Where a name goes beside its mark, and the image of it, halo included, in view pixels.
struct LabelPlace {
    std::vector<LabelRun> runs;
    double width = 0;
    double height = 0;
    double hatRoom = 0;
    double x = 0;    // left of the text
    double top = 0;  // top of the text, hat included
    double halo = 0;
    double pad = 0;
    // A pixel wider on each side: the image is placed on whole device pixels.
    RectF image() const {
        return {x - pad - 1, top - pad - 1, width + 2 * pad + 3, height + 2 * pad + 3};
    }
};

std::optional<LabelPlace> placeLabel(const ObjectView& o,
                                     std::optional<std::vector<LabelRun>> label, PointF anchor,
                                     double unit, const graphics::FontSpec& font,
                                     const graphics::FontMetrics& metrics) {
    if (!label) return std::nullopt;
    LabelPlace place;
    place.runs = std::move(*label);
    bool hasHat = false;
    for (const LabelRun& run : place.runs) {
        place.width += advanceOf(metrics, font, run.text);
        hasHat = hasHat || run.kind == LabelRun::Kind::Hat;
    }
    if (place.width <= 0) return std::nullopt;
    place.hatRoom = hasHat ? 0.45 * metrics.capHeight() : 0;
    place.height = metrics.ascent() + metrics.descent() + place.hatRoom;

    std::uint8_t placement = o.style.namePlacement;
    if (placement == 0) placement = NameAbove | NameRight;
    const bool left = (placement & NameLeft) && !(placement & NameRight);
    const bool right = (placement & NameRight) && !(placement & NameLeft);
    const bool above = (placement & NameAbove) && !(placement & NameBelow);
    const bool below = (placement & NameBelow) && !(placement & NameAbove);
    const double markHalf = markShape(o.style.mark, unit).half;
    // Diagonal placements sit closer on each axis so the name stays near its corner.
    const double gap = (markHalf + 4 * unit) * ((left || right) && (above || below) ? 0.8 : 1);
    place.x = right  ? anchor.x + gap
              : left ? anchor.x - gap - place.width
                     : anchor.x - place.width / 2;
    // Text hangs from the mark's level; descenders matter little for capitals.
    place.top = above   ? anchor.y - gap - (place.height - metrics.descent() * 0.6)
                : below ? anchor.y + gap - place.hatRoom * 0.2
                        : anchor.y - place.height / 2;
    // A thin halo of the page's colour keeps a name legible where it crosses a stroke.
    place.halo = 1.2 * unit;
    place.pad = place.halo + 2 * unit + 2;
    return place;
}

template <typename T>
void appendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void drawLabel(const Context& c, const ObjectView& o, PointF anchor, const graphics::FontSpec& font,
               const graphics::FontMetrics& metrics, const NumberLookup& number) {
    const std::optional<LabelPlace> place =
        placeLabel(o, pointLabel(o, number), anchor, c.unit, font, metrics);
    // Most names lie outside a small repaint: their image is not even looked up.
    if (!place || !overlaps(place->image(), c.painted)) return;
    const std::vector<LabelRun>& runs = place->runs;
    const double width = place->width, height = place->height, hatRoom = place->hatRoom;
    const double x = place->x, top = place->top;
    const double h = place->halo, pad = place->pad;
    const Colour ink = labelColour(o.style);
    const double ratio = c.devicePixelRatio;
    std::string key = plainLabel(runs);
    key.push_back('\0');
    appendBytes(key, argb(ink));
    appendBytes(key, argb(c.background));
    appendBytes(key, font.pixels);
    appendBytes(key, c.unit);
    appendBytes(key, ratio);
    appendBytes(key, metrics.revision());
    // The drawn name, halo and all, is kept as an image by what it shows: a halo is five
    // drawings of the text, one image is one. The key holds everything that is drawn, the
    // font's revision included, so a kept image is never out of date.
    thread_local std::unordered_map<std::string, std::unique_ptr<graphics::Image>> sprites;
    auto found = sprites.find(key);
    if (found == sprites.end()) {
        if (sprites.size() > 512) sprites.clear();
        const graphics::SizeI size{roundHalfUp((width + 2 * pad) * ratio) + 1,
                                   roundHalfUp((height + 2 * pad) * ratio) + 1};
        std::unique_ptr<graphics::Image> sprite = c.resources.createImage(size, ratio);
        if (!sprite) return;
        sprite->fill(Colour{0, 0, 0, 0});
        if (std::unique_ptr<Painter> painter = sprite->paint()) {
            auto drawRuns = [&](PointF offset, Colour colour) {
                const Pen pen{colour, std::max(1.0, 1.1 * c.unit), Pen::Cap::Round, true,
                              Pen::Join::Round};
                double cursor = pad + offset.x;
                const double line = pad + hatRoom + metrics.ascent() + offset.y;
                for (const LabelRun& run : runs) {
                    const double advance = advanceOf(metrics, font, run.text);
                    painter->drawText(PointF{cursor, line}, run.text, font, colour);
                    if (run.kind == LabelRun::Kind::Hat) {
                        // Over the whole angle, as the instruction and the summary draw it:
                        // from inside the first letter to inside the last, its peak over the
                        // vertex.
                        const std::vector<std::string_view> each = letters(run.text);
                        const std::size_t middle = each.size() / 2;
                        const double before = advanceOf(metrics, font, joined(each, 0, middle));
                        const double letter = advanceOf(metrics, font, joined(each, middle, 1));
                        const double first = advanceOf(metrics, font, joined(each, 0, 1));
                        const double last =
                            advanceOf(metrics, font, joined(each, each.size() - 1, 1));
                        const double cap = metrics.capHeight();
                        const double capTop = line - cap;
                        const PointF hat[] = {
                            {cursor + 0.15 * first, capTop - 0.05 * cap},
                            {cursor + before + letter / 2, capTop - 0.4 * cap},
                            {cursor + advance - 0.15 * last, capTop - 0.05 * cap}};
                        painter->drawPolyline(hat, 3, pen);
                    }
                    cursor += advance;
                }
            };
            for (PointF offset : {PointF{-h, 0}, PointF{h, 0}, PointF{0, -h}, PointF{0, h}}) {
                drawRuns(offset, c.background);
            }
            drawRuns({0, 0}, ink);
        }
        found = sprites.emplace(std::move(key), std::move(sprite)).first;
    }
    // On whole device pixels, as the image was drawn.
    const PointF corner{std::round((x - pad) * ratio) / ratio,
                        std::round((top - pad) * ratio) / ratio};
    c.surface.painter.drawImage(corner, *found->second);
}

void drawFocusRing(const Context& c, PointF p) {
    const double radius = 11 * c.unit;
    c.surface.painter.drawEllipse(
        p, radius, radius, Pen{Colour{255, 255, 255, 220}, 4.5 * c.unit, Pen::Cap::Square, true});
    c.surface.painter.drawEllipse(
        p, radius, radius,
        Pen{Colour{0, 102, 204}, 2.2 * c.unit, Pen::Cap::Square, true, Pen::Join::Bevel, true});
}

}  // namespace

double lookUnit(SizeF viewSize) {
    // The side of the square the figure is laid out in: its height in a wide view.
    const double side = std::min(viewSize.width, viewSize.height);
    if (!std::isfinite(side)) return 1;
    return std::clamp(side / 420, 0.8, 4.0);
}

Colour styleColour(const Style& style, Colour fallback) {
    if (!style.hasColor) return fallback;
    return Colour{style.color.r, style.color.g, style.color.b};
}

graphics::FontSpec nameFont(double unit) {
    graphics::FontSpec font;
    font.family = "DejaVu Sans";
    font.pixels = static_cast<float>(std::max(9, static_cast<int>(std::lround(16 * unit))));
    return font;
}

RectF pointFootprint(const ObjectView& point, const std::optional<std::vector<LabelRun>>& label,
                     const ViewMapping& mapping, const graphics::FontMetrics& nameMetrics) {
    const auto* value = std::get_if<PointValue>(&point.value);
    if (point.style.hidden || !value || !finite(value->p)) return {};
    const PointF p = mapping.toView(value->p);
    if (!finite(p)) return {};
    const double unit = lookUnit(mapping.size());
    const MarkShape shape = markShape(point.style.mark, unit);
    // The antialiased edge of the strokes reaches a pixel beyond them.
    const double reach = shape.half + shape.width / 2 + 1;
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
    // The antialiased edge reaches a pixel beyond the pen; a horizontal or vertical stroke is
    // widened to whole device pixels and moved onto them, by up to one more.
    const double reach = std::max(width, 1 / ratio) / 2 + 1 + 1.5 / ratio;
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

void paintScene(Painter& painter, PaintResources& resources, const Scene& scene,
                const ViewMapping& mapping, const PaintOptions& options, graphics::Image* frame) {
    painter.save();
    const RectF view{0, 0, mapping.size().width, mapping.size().height};
    if (options.area) {
        painter.clipRect(RectF{double(options.area->x), double(options.area->y),
                               double(options.area->width), double(options.area->height)});
    }
    if (!options.backgroundFilled || options.background.a != 255)
        painter.fillRect(view, options.background);
    Surface surface(painter, frame, options.area);
    StrokeBatch strokes(surface);
    const double ratio = frame ? frame->ratio() : painter.deviceRatio();
    RectF painted = view;
    if (options.area) {
        painted = RectF{double(options.area->x), double(options.area->y),
                        double(options.area->width), double(options.area->height)};
    }
    const Context c{surface,
                    mapping,
                    lookUnit(mapping.size()),
                    visibleBox(mapping, kMarginPx),
                    options.background,
                    std::isfinite(ratio) && ratio > 0 ? ratio : 1.0,
                    strokes,
                    painted,
                    resources};

    std::vector<ObjectView> drawn;
    scene.forEachObject([&](const ObjectView& o) {
        if (!o.style.hidden && isDefined(o.value)) drawn.push_back(o);
    });

    for (const ObjectView& o : drawn) {
        if (const auto* polygon = std::get_if<PolygonValue>(&o.value)) {
            FrameClip clip(c, o.clip);
            if (clip.ok) fillPolygon(c, o, *polygon);
        }
    }
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (clip.ok) strokeObject(c, o);
    }
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (!clip.ok) continue;
        if (auto p = pointInView(c, o)) drawMark(c, *p, o.style);
    }
    strokes.flush();
    // Under the names, whose halo keeps them legible where the ring passes.
    if (!options.focused.empty()) {
        for (const ObjectView& o : drawn) {
            if (o.name != options.focused) continue;
            if (auto p = pointInView(c, o)) drawFocusRing(c, *p);
        }
    }
    const graphics::FontSpec font = nameFont(c.unit);
    const graphics::FontMetrics& metrics = resources.metrics(font);
    const NumberLookup number = [&scene](std::string_view name) { return scene.number(name); };
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (!clip.ok) continue;
        if (auto p = pointInView(c, o)) drawLabel(c, o, *p, font, metrics, number);
    }
    painter.restore();
}

void paintScene(graphics::Image& frame, PaintResources& resources, const Scene& scene,
                const ViewMapping& mapping, const PaintOptions& options) {
    const std::unique_ptr<Painter> painter = frame.paint();
    if (painter) paintScene(*painter, resources, scene, mapping, options, &frame);
}

}  // namespace figure::view
