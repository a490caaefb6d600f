// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/web/Mirror.h"

#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

// The page's side, in library_web.js.
extern "C" {
int tv_window_create(void* owner);
void tv_window_destroy(int id);
void tv_window_fit(int id);
void tv_window_set_visible(int id, int visible);
void tv_window_request_frame(int id);
void tv_window_cancel_frame(int id);
void tv_window_set_cursor(int id, int cursor);
int tv_window_has_focus(int id);
void tv_window_focus(int id);
void tv_window_label(int id, const char* utf8, int length);
int tv_fullscreen_enabled();
void tv_fullscreen(int id, int on);
void tv_screen(double* out);
void tv_post();
void tv_post_later();
void tv_save(int c);
void tv_restore(int c);
void tv_clip(int c, double x, double y, double width, double height);
void tv_clip_rects(int c, const int* rects, int count);
void tv_clear(int c, double x, double y, double width, double height);
void tv_fill_rect(int c, double x, double y, double width, double height, std::uint32_t rgba);
void tv_path(int c, const double* xy, int count, int mode, double width, int style,
             std::uint32_t rgba);
void tv_ellipse(int c, double x, double y, double rx, double ry, double width, std::uint32_t rgba);
void tv_text(int c, double x, double y, const char* utf8, int length, int family, double px,
             std::uint32_t rgba);
void tv_put_pixels(int c, const std::uint8_t* rgba, int stride, int rows, int width, int height,
                   int x, int y);
void tv_draw_pixels(int c, const std::uint8_t* rgba, int width, int height, double x, double y,
                    double drawnWidth, double drawnHeight);
void tv_get_pixels(int c, int x, int y, int width, int height, std::uint8_t* rgba);
int tv_scratch(int width, int height);
double tv_measure(int family, double px, const char* utf8, int length);
}

namespace platform::web {
namespace {

BlitMode blitMode = BlitMode::Auto;

// 0xRRGGBBAA, as the page's side takes a colour.
std::uint32_t rgbaOf(Colour c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           c.a;
}

// ---- Fonts ---------------------------------------------------------------------------------

// The served fonts, by their number on the page's side.
enum Family { ComicNeue = 0, DejaVuSans = 1 };

Family familyOf(const std::string& name) {
    // The design's fonts by what the site serves: Comic Neue stands for Comic Sans MS; DejaVu
    // Sans for the system font and for Webdings, whose symbols the window buttons draw.
    return name == "Comic Sans MS" || name == "Comic Neue" ? ComicNeue : DejaVuSans;
}

// A size in pixels, or points to CSS pixels at the logical 96 dpi; under the smallest size the
// desktop keeps, that. Whole pixels, nearest, at least one, as the desktop's font engine takes
// them: the window's sizes are multiples of 0.15 points, and 17.55 points written at 23.4 pixels
// instead of 23 would be wider by a few pixels on every button.
double pixelsOf(const FontSpec& font) {
    const double px =
        font.pixels > 0 ? font.pixels : (font.points > 0 ? font.points : 0.75) * 96.0 / 72.0;
    return std::max(1.0, std::round(px));
}

struct FontTable {
    // In ems, from the fonts' hhea and OS/2 tables (DejaVu's capital H for its cap height).
    double ascent, descent, averageWidth, capHeight;
};
constexpr FontTable kFontTables[] = {
    {900.0 / 1000, 250.0 / 1000, 493.0 / 1000, 670.0 / 1000},     // Comic Neue Regular
    {1901.0 / 2048, 483.0 / 2048, 1038.0 / 2048, 1493.0 / 2048},  // DejaVu Sans
};

class WebFontMetrics : public FontMetrics {
  public:
    WebFontMetrics(const FontSpec& font, double ratio)
        : family_(familyOf(font.family)), px_(pixelsOf(font)) {
        const FontTable& table = kFontTables[family_];
        // The fonts' own ascent and descent, in 64ths of a device pixel, as the desktop's font
        // engine gives them: the layout sizes the figure and the boxes from the line height, so
        // the browser's box, rounded to whole pixels, would make each a few pixels taller.
        const double r = ratio > 0 ? ratio : 1;
        ascent_ = std::round(table.ascent * px_ * r * 64) / (64 * r);
        descent_ = std::round(table.descent * px_ * r * 64) / (64 * r);
        average_ = table.averageWidth * px_;
        capHeight_ = table.capHeight * px_;
    }
    double ascent() const override { return ascent_; }
    double descent() const override { return descent_; }
    double height() const override { return ascent_ + descent_; }
    double capHeight() const override { return capHeight_; }
    double averageCharWidth() const override { return average_; }
    double advance(std::string_view utf8) const override {
        if (utf8.empty()) return 0;
        // The printers measure a character at a time: the same few strings, over and over.
        std::string key(utf8);
        auto found = advances_.find(key);
        if (found != advances_.end()) return found->second;
        if (advances_.size() > 4096) advances_.clear();
        const double width = tv_measure(family_, px_, utf8.data(), static_cast<int>(utf8.size()));
        advances_.emplace(std::move(key), width);
        return width;
    }
    Family family() const { return family_; }
    double px() const { return px_; }

  private:
    Family family_;
    double px_;
    double ascent_ = 0, descent_ = 0, average_ = 0, capHeight_ = 0;
    mutable std::unordered_map<std::string, double> advances_;
};

// ---- Pixels ----------------------------------------------------------------------------------

// Bytes for the canvas, kept at the largest size asked for: a vector shrunk for a small call
// would be filled with zeros again each time a whole image grows it back.
class Bytes {
  public:
    std::uint8_t* reserve(std::size_t n) {
        if (n > size_) {
            data_ = std::make_unique<std::uint8_t[]>(n);
            size_ = n;
        }
        return data_.get();
    }
    std::uint8_t* data() { return data_.get(); }
    std::size_t size() const { return size_; }

  private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
};

// Premultiplied 0xAARRGGBB to the canvas's RGBA with straight alpha, into `out`, its rows
// `outStride` pixels apart (the part's width if 0); true when all opaque.
bool toRgba(const std::uint32_t* pixels, int stride, const RectI& r, Bytes& out,
            int outStride = 0) {
    if (outStride < r.width) outStride = r.width;
    auto* to = reinterpret_cast<std::uint32_t*>(
        out.reserve(static_cast<std::size_t>(outStride) * static_cast<std::size_t>(r.height) * 4));
    bool allOpaque = true;
    for (int y = 0; y < r.height; ++y, to += outStride) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r.y + y) * stride + r.x;
        // A figure's rows are opaque: swapped as if they were, without a branch; a row found
        // not to be is done again the slow way.
        std::uint32_t opaque = 0xFF000000u;
        int x = 0;
#ifdef __wasm_simd128__
        v128_t all = wasm_i32x4_splat(-1);
        for (; x + 4 <= r.width; x += 4) {
            const v128_t v = wasm_v128_load(row + x);
            all = wasm_v128_and(all, v);
            wasm_v128_store(to + x, wasm_i8x16_shuffle(v, v, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11,
                                                       14, 13, 12, 15));
        }
        opaque &= static_cast<std::uint32_t>(
            wasm_i32x4_extract_lane(all, 0) & wasm_i32x4_extract_lane(all, 1) &
            wasm_i32x4_extract_lane(all, 2) & wasm_i32x4_extract_lane(all, 3));
#else
        // Two pixels a step in WebAssembly's 64-bit integers.
        std::uint64_t pair = ~std::uint64_t{0};
        for (; x + 2 <= r.width; x += 2) {
            std::uint64_t v;
            std::memcpy(&v, row + x, sizeof v);
            pair &= v;
            v = (v & 0xFF00FF00FF00FF00u) | ((v >> 16) & 0x000000FF000000FFu) |
                ((v & 0x000000FF000000FFu) << 16);
            std::memcpy(to + x, &v, sizeof v);
        }
        opaque &= static_cast<std::uint32_t>(pair) & static_cast<std::uint32_t>(pair >> 32);
#endif
        for (; x < r.width; ++x) {
            const std::uint32_t v = row[x];
            opaque &= v;
            // Little-endian bytes B G R A become R G B A.
            to[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        }
        if ((opaque & 0xFF000000u) == 0xFF000000u) continue;
        allOpaque = false;
        for (x = 0; x < r.width; ++x) {
            const std::uint32_t v = row[x];
            const std::uint32_t a = v >> 24;
            if (a == 255) continue;
            if (a == 0) {
                to[x] = 0;
                continue;
            }
            auto un = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            to[x] = un((v >> 16) & 0xFF) | (un((v >> 8) & 0xFF) << 8) | (un(v & 0xFF) << 16) |
                    (a << 24);
        }
    }
    return allOpaque;
}

void fromRgba(const std::uint8_t* in, std::uint32_t* pixels, int stride, const RectI& r) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(in);
    for (int y = 0; y < r.height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r.y + y) * stride + r.x;
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t v = *from++;
            const std::uint32_t a = v >> 24;
            if (a == 255) {
                row[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
            } else {
                auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                row[x] = (a << 24) | (pm(v & 0xFF) << 16) | (pm((v >> 8) & 0xFF) << 8) |
                         pm((v >> 16) & 0xFF);
            }
        }
    }
}

// Source over, premultiplied.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t k = 255 - a;
    auto mix = [&](int shift) {
        const std::uint32_t d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
        return std::min(255u, s + (d * k + 127) / 255) << shift;
    };
    return mix(24) | mix(16) | mix(8) | mix(0);
}

Bytes& conversion() {
    static Bytes buffer;
    return buffer;
}

class WebImage : public Image {
  public:
    WebImage(SizeI size, double ratio)
        : size_{std::max(0, size.width), std::max(0, size.height)},
          ratio_(ratio > 0 ? ratio : 1),
          // Not cleared, as the desktop's images are not: whoever makes one paints it whole
          // before it is shown, and clearing a figure's frame was a part of the first frame.
          pixels_(new std::uint32_t[static_cast<std::size_t>(size_.width) *
                                    static_cast<std::size_t>(size_.height)]) {}
    SizeI deviceSize() const override { return size_; }
    double ratio() const override { return ratio_; }
    std::uint32_t* pixels() override { return pixels_.get(); }
    const std::uint32_t* pixels() const override { return pixels_.get(); }
    int stride() const override { return size_.width; }
    std::unique_ptr<Painter> paint() override;

  private:
    SizeI size_;
    double ratio_;
    std::unique_ptr<std::uint32_t[]> pixels_;
};

// ---- Painters --------------------------------------------------------------------------------

// Device coordinates are logical * scale + origin; the clip is in whole device pixels.
struct State {
    double ox = 0, oy = 0, scale = 1;
    RectI clip;
};

RectI outward(double l, double t, double r, double b) {
    const double kBig = 1e8;
    l = std::clamp(l, -kBig, kBig), t = std::clamp(t, -kBig, kBig);
    r = std::clamp(r, -kBig, kBig), b = std::clamp(b, -kBig, kBig);
    const int x0 = static_cast<int>(std::floor(l)), y0 = static_cast<int>(std::floor(t));
    return {x0, y0, static_cast<int>(std::ceil(r)) - x0, static_cast<int>(std::ceil(b)) - y0};
}

bool finite(PointF p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

class WebBackend;

// What both painters share: the transform and clip, and every call turned into device pixels.
// A call is drawn between begin(), which names the context and the shift that goes with it, and
// end(); fills of whole pixels go to fillPixels().
class CanvasPainter : public Painter {
  public:
    CanvasPainter(WebBackend& backend, double ratio, State state)
        : backend_(backend), ratio_(ratio), state_(state) {}

    double deviceRatio() const override { return ratio_; }
    void save() override {
        stack_.push_back(state_);
        saved();
    }
    void restore() override {
        if (stack_.empty()) return;
        state_ = stack_.back();
        stack_.pop_back();
        restored();
    }
    void translate(double dx, double dy) override {
        state_.ox += dx * state_.scale;
        state_.oy += dy * state_.scale;
    }
    void useDevicePixels() override { state_.scale /= ratio_; }
    void clipRect(const RectF& rect) override {
        // On device pixel edges: a clip through a pixel would blend the seams of a partial paint.
        const RectI r = snapped(rect);
        state_.clip = state_.clip.intersected(r);
        clipped(state_.clip);
    }

    void fillRect(const RectF& rect, Colour colour) override {
        const double l = rect.x * state_.scale + state_.ox, t = rect.y * state_.scale + state_.oy;
        const double r = rect.right() * state_.scale + state_.ox;
        const double b = rect.bottom() * state_.scale + state_.oy;
        if (whole(l) && whole(t) && whole(r) && whole(b)) {
            fillPixels(
                RectI{static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)),
                      static_cast<int>(std::lround(r - l)), static_cast<int>(std::lround(b - t))},
                colour);
            return;
        }
        const RectI box = outward(l, t, r, b);
        if (int c = begin(box)) {
            tv_fill_rect(c, l + sx_, t + sy_, r - l, b - t, rgbaOf(colour));
            end();
        }
    }
    void drawRect(const RectF& rect, const Pen& pen) override {
        // As the desktop's aliased pen: edges on x and x + width, an odd pixel right and below.
        const int w = penPixels(pen);
        const int half = w / 2;
        const int l = static_cast<int>(std::lround(rect.x * state_.scale + state_.ox)) - half;
        const int t = static_cast<int>(std::lround(rect.y * state_.scale + state_.oy)) - half;
        const int r = static_cast<int>(std::lround(rect.right() * state_.scale + state_.ox)) - half;
        const int b =
            static_cast<int>(std::lround(rect.bottom() * state_.scale + state_.oy)) - half;
        if (r - l <= w || b - t <= w) {
            fillPixels({l, t, r - l + w, b - t + w}, pen.colour);
            return;
        }
        fillPixels({l, t, r - l + w, w}, pen.colour);
        fillPixels({l, b, r - l + w, w}, pen.colour);
        fillPixels({l, t + w, w, b - t - w}, pen.colour);
        fillPixels({r, t + w, w, b - t - w}, pen.colour);
    }
    void drawLine(PointF a, PointF b, const Pen& pen) override {
        const PointF ends[2] = {a, b};
        drawLines(ends, 1, pen);
    }
    void drawLines(const PointF* ends, int pairs, const Pen& pen) override {
        xy_.clear();
        double l = 1e300, t = 1e300, r = -1e300, bt = -1e300;
        const double w = pen.antialias ? penWidth(pen) : penPixels(pen);
        for (int i = 0; i < pairs; ++i) {
            PointF a = device(ends[2 * i]), b = device(ends[2 * i + 1]);
            if (!finite(a) || !finite(b)) continue;
            if (!pen.antialias) {
                a = {std::round(a.x), std::round(a.y)};
                b = {std::round(b.x), std::round(b.y)};
                if (a.x == b.x || a.y == b.y) {
                    alignedLine(a, b, static_cast<int>(w), pen);
                    continue;
                }
                const double centre = static_cast<int>(w) % 2 ? 0.5 : 0;
                a = {a.x + centre, a.y + centre};
                b = {b.x + centre, b.y + centre};
            }
            xy_.insert(xy_.end(), {a.x, a.y, b.x, b.y});
            l = std::min({l, a.x, b.x}), r = std::max({r, a.x, b.x});
            t = std::min({t, a.y, b.y}), bt = std::max({bt, a.y, b.y});
        }
        if (xy_.empty()) return;
        stroke(0, l, t, r, bt, w, pen);
    }
    void drawPolyline(const PointF* points, int count, const Pen& pen) override {
        if (count < 2) return;
        const double w = pen.antialias ? penWidth(pen) : penPixels(pen);
        const double centre = !pen.antialias && static_cast<int>(w) % 2 ? 0.5 : 0;
        if (!path(points, count, pen.antialias, centre)) return;
        stroke(1, box_.x, box_.y, box_.right(), box_.bottom(), w, pen);
    }
    void fillPolygon(const PointF* points, int count, Colour colour) override {
        if (count < 3 || !path(points, count, true, 0)) return;
        if (int c = begin(outward(box_.x, box_.y, box_.right(), box_.bottom()))) {
            shift();
            tv_path(c, xy_.data(), static_cast<int>(xy_.size() / 2), 2, 0, 0, rgbaOf(colour));
            end();
        }
    }
    void drawEllipse(PointF centre, double rx, double ry, const Pen& pen) override {
        ellipse(centre, rx, ry, pen.antialias ? penWidth(pen) : penPixels(pen), pen.colour);
    }
    void fillEllipse(PointF centre, double rx, double ry, Colour colour) override {
        ellipse(centre, rx, ry, 0, colour);
    }
    // The corners stay square and the dashes whole: the focus frames it draws are a pixel wide
    // and a few radii round.
    void drawRoundedRect(const RectF& rect, double, double, const Pen& pen) override {
        drawRect(rect, pen);
    }

    void drawText(PointF origin, std::string_view utf8, const FontSpec& font,
                  Colour colour) override;
    void drawText(const RectF& rect, unsigned align, std::string_view utf8, const FontSpec& font,
                  Colour colour) override;
    void drawImage(PointF topLeft, const Image& image) override;

  protected:
    // The context to draw a call on, its bounding box in device pixels given; 0: nothing to
    // draw. The call's coordinates are shifted by (sx_, sy_).
    virtual int begin(const RectI& box) = 0;
    virtual void end() {}
    virtual void fillPixels(const RectI& rect, Colour colour) = 0;
    virtual void blit(const WebImage& image, int x, int y) = 0;
    virtual void saved() {}
    virtual void restored() {}
    virtual void clipped(const RectI&) {}

    RectI snapped(const RectF& r) const {
        auto edge = [](double v) {
            return static_cast<int>(std::floor(std::clamp(v, -1e8, 1e8) + 0.5));
        };
        const int l = edge(r.x * state_.scale + state_.ox);
        const int t = edge(r.y * state_.scale + state_.oy);
        return {l, t, edge(r.right() * state_.scale + state_.ox) - l,
                edge(r.bottom() * state_.scale + state_.oy) - t};
    }
    PointF device(PointF p) const {
        return {p.x * state_.scale + state_.ox, p.y * state_.scale + state_.oy};
    }
    static bool whole(double v) { return std::abs(v - std::round(v)) < 1e-6; }
    double penWidth(const Pen& pen) const { return (pen.width > 1 ? pen.width : 1) * state_.scale; }
    int penPixels(const Pen& pen) const {
        return std::max(1, static_cast<int>(std::lround(penWidth(pen))));
    }

    WebBackend& backend_;
    double ratio_;
    State state_;
    std::vector<State> stack_;
    double sx_ = 0, sy_ = 0;

  private:
    // A horizontal or vertical aliased stroke, as whole pixels.
    void alignedLine(PointF a, PointF b, int w, const Pen& pen) {
        const int half = w / 2;
        const bool flat = pen.cap == Pen::Cap::Flat;
        int x0 = static_cast<int>(std::min(a.x, b.x)), x1 = static_cast<int>(std::max(a.x, b.x));
        int y0 = static_cast<int>(std::min(a.y, b.y)), y1 = static_cast<int>(std::max(a.y, b.y));
        if (flat && x0 == x1 && y0 == y1) return;
        if (y0 == y1) {
            // Flat: from the first end to the last; square: half a pen beyond each.
            if (flat)
                fillPixels({x0, y0 - half, x1 - x0, w}, pen.colour);
            else
                fillPixels({x0 - half, y0 - half, x1 - x0 + w, w}, pen.colour);
        } else {
            if (flat)
                fillPixels({x0 - half, y0, w, y1 - y0}, pen.colour);
            else
                fillPixels({x0 - half, y0 - half, w, y1 - y0 + w}, pen.colour);
        }
    }
    // Device points into xy_ and their box into box_; false when none is finite.
    bool path(const PointF* points, int count, bool antialias, double centre) {
        xy_.clear();
        double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
        for (int i = 0; i < count; ++i) {
            PointF p = device(points[i]);
            if (!finite(p)) return false;
            if (!antialias) p = {std::round(p.x) + centre, std::round(p.y) + centre};
            xy_.push_back(p.x);
            xy_.push_back(p.y);
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        }
        box_ = {l, t, r - l, b - t};
        return true;
    }
    void shift() {
        if (sx_ == 0 && sy_ == 0) return;
        for (std::size_t i = 0; i < xy_.size(); i += 2) xy_[i] += sx_, xy_[i + 1] += sy_;
    }
    void stroke(int mode, double l, double t, double r, double b, double w, const Pen& pen) {
        const double m = w + 1;
        if (int c = begin(outward(l - m, t - m, r + m, b + m))) {
            shift();
            const int cap = pen.cap == Pen::Cap::Flat ? 1 : pen.cap == Pen::Cap::Round ? 2 : 0;
            const int style = cap | (pen.join == Pen::Join::Round ? 4 : 0) | (pen.dashed ? 8 : 0);
            tv_path(c, xy_.data(), static_cast<int>(xy_.size() / 2), mode, w, style,
                    rgbaOf(pen.colour));
            end();
        }
    }
    void ellipse(PointF centre, double rx, double ry, double w, Colour colour) {
        const PointF at = device(centre);
        const double dx = std::abs(rx * state_.scale), dy = std::abs(ry * state_.scale);
        if (!finite(at) || !std::isfinite(dx) || !std::isfinite(dy)) return;
        const double m = w + 1;
        if (int c = begin(outward(at.x - dx - m, at.y - dy - m, at.x + dx + m, at.y + dy + m))) {
            tv_ellipse(c, at.x + sx_, at.y + sy_, dx, dy, w, rgbaOf(colour));
            end();
        }
    }

    std::vector<double> xy_;
    RectF box_;
};

// ---- The backend and its windows -------------------------------------------------------------

class WebWindow;

class WebBackend : public Backend {
  public:
    ScreenInfo screen() const override {
        double s[3];
        tv_screen(s);
        return {{static_cast<int>(s[0]), static_cast<int>(s[1])}, 96, s[2]};
    }
    std::unique_ptr<NativeWindow> createWindow(NativeWindowEvents& events) override;
    Colour windowTextColour() const override { return {0, 0, 0}; }
    const FontMetrics& metrics(const FontSpec& font) override {
        auto found = metrics_.find(font);
        if (found == metrics_.end())
            found = metrics_
                        .emplace(font,
                                 std::make_unique<WebFontMetrics>(font, screen().devicePixelRatio))
                        .first;
        return *found->second;
    }
    std::unique_ptr<Image> createImage(SizeI deviceSize, double ratio) override {
        return std::make_unique<WebImage>(deviceSize, ratio);
    }
    void processPendingEvents() override { runPosted(); }
    void post(std::function<void()> task) override {
        posted_.push_back(std::move(task));
        if (!scheduled_) {
            scheduled_ = true;
            tv_post();
        }
    }
    void quit(int) override {}
    // Made when the window first asks, so that it follows the page's canvas in the DOM.
    Accessibility* accessibility() override {
        if (!mirror_) mirror_ = std::make_unique<Mirror>();
        return mirror_.get();
    }

    // Runs the tasks waiting now; those they post wait for the next round, after the browser
    // has had its turn (a task that posts itself again must not starve input and frames).
    void runPosted() {
        std::deque<std::function<void()>> tasks;
        tasks.swap(posted_);
        for (auto& task : tasks) task();
        scheduled_ = !posted_.empty();
        if (scheduled_) tv_post_later();
    }
    void posted() {
        scheduled_ = false;
        runPosted();
    }

  private:
    struct Less {
        bool operator()(const FontSpec& a, const FontSpec& b) const {
            if (a.pixels != b.pixels) return a.pixels < b.pixels;
            return a.points != b.points ? a.points < b.points : a.family < b.family;
        }
    };
    std::map<FontSpec, std::unique_ptr<WebFontMetrics>, Less> metrics_;
    std::deque<std::function<void()>> posted_;
    bool scheduled_ = false;
    std::unique_ptr<Mirror> mirror_;
};

void CanvasPainter::drawText(PointF origin, std::string_view utf8, const FontSpec& font,
                             Colour colour) {
    if (utf8.empty()) return;
    const PointF at = device(origin);
    if (!finite(at)) return;
    const double px = pixelsOf(font) * state_.scale;
    // The run's advance, which the printers have mostly measured already, and an em either side
    // for overhangs: on an image, every pixel of the box is copied to the canvas and back.
    const double width = backend_.metrics(font).advance(utf8) * state_.scale + px;
    if (int c = begin(outward(at.x - px, at.y - 1.5 * px, at.x + width, at.y + px))) {
        tv_text(c, at.x + sx_, at.y + sy_, utf8.data(), static_cast<int>(utf8.size()),
                familyOf(font.family), px, rgbaOf(colour));
        end();
    }
}

// Text in a rectangle: lines broken at '\n', and at spaces where WordWrap is set (a word wider
// than the rectangle stays whole on its line, as the desktop leaves it); each line aligned, the
// block aligned vertically, and clipped to the rectangle when it overflows.
void CanvasPainter::drawText(const RectF& rect, unsigned align, std::string_view utf8,
                             const FontSpec& font, Colour colour) {
    const FontMetrics& m = backend_.metrics(font);
    std::vector<std::string_view> lines;
    auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = utf8.find('\n', start);
        std::string_view paragraph = utf8.substr(
            start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!(align & graphics::WordWrap)) {
            lines.push_back(paragraph);
        } else {
            // Greedy: as many words as fit, the spaces after the last one hanging outside.
            std::size_t from = 0;
            while (true) {
                std::size_t end = paragraph.find(' ', from);
                std::size_t fits = std::string_view::npos;
                while (true) {
                    const std::size_t wordEnd =
                        end == std::string_view::npos ? paragraph.size() : end;
                    const double width = m.advance(trimmed(paragraph.substr(from, wordEnd - from)));
                    if (fits != std::string_view::npos && width > rect.width) break;
                    fits = wordEnd;
                    if (end == std::string_view::npos) break;
                    end = paragraph.find(' ', end + 1);
                }
                lines.push_back(trimmed(paragraph.substr(from, fits - from)));
                from = fits;
                while (from < paragraph.size() && paragraph[from] == ' ') ++from;
                if (from >= paragraph.size()) break;
            }
        }
        if (stop == std::string_view::npos) break;
        start = stop + 1;
    }
    const double lineHeight = m.height();
    const double total = lineHeight * static_cast<double>(lines.size());
    double top = rect.y;
    if (align & graphics::AlignBottom)
        top = rect.bottom() - total;
    else if (align & graphics::AlignVCenter)
        top = rect.y + (rect.height - total) / 2;
    double widest = 0;
    std::vector<double> widths;
    for (std::string_view line : lines) {
        widths.push_back(m.advance(trimmed(line)));
        widest = std::max(widest, widths.back());
    }
    const bool overflows = total > rect.height || widest > rect.width;
    if (overflows) {
        save();
        clipRect(rect);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double x = rect.x;
        if (align & graphics::AlignRight)
            x = rect.right() - widths[i];
        else if (align & graphics::AlignHCenter)
            x = rect.x + (rect.width - widths[i]) / 2;
        drawText({x, top + lineHeight * static_cast<double>(i) + m.ascent()}, lines[i], font,
                 colour);
    }
    if (overflows) restore();
}

void CanvasPainter::drawImage(PointF topLeft, const Image& image) {
    const auto* web = dynamic_cast<const WebImage*>(&image);
    if (!web || web->deviceSize().isEmpty()) return;
    const SizeI size = web->deviceSize();
    const double k = state_.scale / web->ratio();  // device pixels of ours per image pixel
    const PointF at = device(topLeft);
    if (!finite(at)) return;
    if (std::abs(k - 1) < 1e-9 && whole(at.x) && whole(at.y)) {
        blit(*web, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
        return;
    }
    // Scaled: the part of the image under the clip, drawn through the scratch canvas.
    const RectI box = outward(at.x, at.y, at.x + size.width * k, at.y + size.height * k);
    const RectI shown = box.intersected(state_.clip);
    if (shown.isEmpty()) return;
    const RectI part = outward((shown.x - at.x) / k, (shown.y - at.y) / k,
                               (shown.right() - at.x) / k, (shown.bottom() - at.y) / k)
                           .intersected({0, 0, size.width, size.height});
    if (part.isEmpty()) return;
    if (int c = begin(shown)) {
        toRgba(web->pixels(), web->stride(), part, conversion());
        tv_draw_pixels(c, conversion().data(), part.width, part.height, at.x + part.x * k + sx_,
                       at.y + part.y * k + sy_, part.width * k, part.height * k);
        end();
    }
}

// The page's canvas: a call is drawn on it at once. The clip is the painter's own and reaches
// the context only before something the context draws itself: putImageData ignores it, and a
// figure's repaint during a drag is nothing else, so most paints set no clip at all.
class WindowPainter : public CanvasPainter {
  public:
    WindowPainter(WebBackend& backend, int context, double ratio, State state, SizeI canvas)
        : CanvasPainter(backend, ratio, state), context_(context) {
        state_.clip = {0, 0, canvas.width, canvas.height};
    }
    ~WindowPainter() override {
        if (applied_) tv_restore(context_);
    }
    // Clips to these pieces of the window, which do not overlap, on device pixel edges.
    void clipToPieces(const std::vector<RectI>& pieces) {
        region_.clear();
        RectI bounds;
        for (const RectI& piece : pieces) {
            const RectI r =
                snapped({static_cast<double>(piece.x), static_cast<double>(piece.y),
                         static_cast<double>(piece.width), static_cast<double>(piece.height)})
                    .intersected(state_.clip);
            if (r.isEmpty()) continue;
            region_.push_back(r);
            bounds = bounds.united(r);
        }
        state_.clip = bounds;
    }

  protected:
    int begin(const RectI& box) override {
        if (!box.intersects(state_.clip)) return 0;
        applyClip();
        return context_;
    }
    void fillPixels(const RectI& rect, Colour colour) override {
        const RectI r = rect.intersected(state_.clip);
        if (r.isEmpty()) return;
        applyClip();
        tv_fill_rect(context_, r.x, r.y, r.width, r.height, rgbaOf(colour));
    }
    void blit(const WebImage& image, int x, int y) override {
        const SizeI size = image.deviceSize();
        const RectI all = RectI{x, y, size.width, size.height}.intersected(state_.clip);
        // Clipped since to within one piece (the widgets painted piece by piece): that piece
        // alone, where the others would put again what they share with it.
        const bool inOne = std::any_of(region_.begin(), region_.end(), [&all](const RectI& piece) {
            return piece.intersected(all) == all;
        });
        if (region_.empty() || inOne) return blitPart(image, x, y, all);
        for (const RectI& piece : region_) blitPart(image, x, y, all.intersected(piece));
    }
    void blitPart(const WebImage& image, int x, int y, const RectI& shown) {
        if (shown.isEmpty()) return;
        // In bands of rows as long as the image's: the bytes for the canvas stay a fraction of
        // the image, which a whole figure's repaint would otherwise double in memory, and the
        // page keeps one view of them for all the parts of a drag, whatever their size.
        const int stride = std::max(1, image.stride());
        const int band = std::max(1, kBandBytes / (stride * 4));
        for (int top = shown.y; top < shown.bottom(); top += band) {
            const RectI piece{shown.x, top, shown.width, std::min(band, shown.bottom() - top)};
            const RectI part = piece.translated(-x, -y);
            const bool opaque = toRgba(image.pixels(), stride, part, conversion(), stride);
            // putImageData replaces pixels and ignores the clip: only an opaque part, inside it.
            if (opaque && blitMode == BlitMode::Auto) {
                const auto rows = static_cast<int>(conversion().size() / (std::size_t(stride) * 4));
                tv_put_pixels(context_, conversion().data(), stride, rows, part.width, part.height,
                              piece.x, piece.y);
            } else {
                // drawImage takes the part's rows packed.
                toRgba(image.pixels(), stride, part, conversion());
                applyClip();
                tv_draw_pixels(context_, conversion().data(), part.width, part.height, piece.x,
                               piece.y, part.width, part.height);
            }
        }
    }

  private:
    static constexpr int kBandBytes = 512 * 1024;

    // The context's clip made the painter's: the pieces, then the rectangle within them.
    void applyClip() {
        if (applied_ && *applied_ == state_.clip) return;
        if (applied_) tv_restore(context_);
        tv_save(context_);
        if (region_.size() > 1) {
            rects_.clear();
            for (const RectI& r : region_)
                rects_.insert(rects_.end(), {r.x, r.y, r.width, r.height});
            tv_clip_rects(context_, rects_.data(), static_cast<int>(region_.size()));
        }
        const RectI& c = state_.clip;
        tv_clip(context_, c.x, c.y, std::max(0, c.width), std::max(0, c.height));
        applied_ = state_.clip;
    }

    int context_;
    // The pieces the clip is the union of, where putImageData, which ignores the clip, may
    // write; empty for a clip of one rectangle.
    std::vector<RectI> region_;
    std::vector<int> rects_;
    std::optional<RectI> applied_;  // the clip the context holds, if any
};

// An image's painter: the pixels are the one true copy; see WebBackend.h.
class ImagePainter : public CanvasPainter {
  public:
    ImagePainter(WebBackend& backend, WebImage& image)
        : CanvasPainter(backend, image.ratio(),
                        State{0,
                              0,
                              image.ratio(),
                              {0, 0, image.deviceSize().width, image.deviceSize().height}}),
          image_(image) {}

  protected:
    int begin(const RectI& box) override {
        region_ = box.intersected(state_.clip);
        if (region_.isEmpty()) return 0;
        const int scratch = tv_scratch(region_.width, region_.height);
        toRgba(image_.pixels(), image_.stride(), region_, conversion());
        tv_put_pixels(scratch, conversion().data(), region_.width, region_.height, region_.width,
                      region_.height, 0, 0);
        tv_save(scratch);
        tv_clip(scratch, 0, 0, region_.width, region_.height);
        sx_ = -region_.x;
        sy_ = -region_.y;
        scratch_ = scratch;
        return scratch;
    }
    void end() override {
        tv_restore(scratch_);
        std::uint8_t* bytes = conversion().reserve(static_cast<std::size_t>(region_.width) *
                                                   static_cast<std::size_t>(region_.height) * 4);
        tv_get_pixels(scratch_, 0, 0, region_.width, region_.height, bytes);
        fromRgba(bytes, image_.pixels(), image_.stride(), region_);
        sx_ = sy_ = 0;
    }
    void fillPixels(const RectI& rect, Colour colour) override {
        const RectI r = rect.intersected(state_.clip);
        const std::uint32_t v = colour.argbPremultiplied();
        if ((v >> 24) == 0) return;
        for (int y = r.y; y < r.bottom(); ++y) {
            std::uint32_t* row = image_.pixels() + static_cast<std::ptrdiff_t>(y) * image_.stride();
            // Opaque, as a figure's background is: what was there does not matter.
            if ((v >> 24) == 255)
                std::fill(row + r.x, row + r.right(), v);
            else
                for (int x = r.x; x < r.right(); ++x) row[x] = over(row[x], v);
        }
    }
    // Whole pixels whose centre lies inside, even-odd, as the desktop fills without
    // antialiasing, written straight into the pixels.
    void fillPolygonStepped(const PointF* points, int count, Colour colour) override {
        const std::uint32_t v = colour.argbPremultiplied();
        if (count < 3 || (v >> 24) == 0) return;
        corners_.clear();
        double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
        for (int i = 0; i < count; ++i) {
            const PointF p = device(points[i]);
            if (!finite(p)) return;
            corners_.push_back(p);
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        }
        const RectI box = outward(l, t, r, b).intersected(state_.clip);
        for (int y = box.y; y < box.bottom(); ++y) {
            const double centre = y + 0.5;
            crossings_.clear();
            for (int i = 0; i < count; ++i) {
                const PointF a = corners_[i], e = corners_[(i + 1) % count];
                if ((a.y <= centre) != (e.y <= centre))
                    crossings_.push_back(a.x + (centre - a.y) * (e.x - a.x) / (e.y - a.y));
            }
            std::sort(crossings_.begin(), crossings_.end());
            std::uint32_t* row = image_.pixels() + static_cast<std::ptrdiff_t>(y) * image_.stride();
            for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
                auto column = [&box](double x) {
                    return static_cast<int>(
                        std::clamp(std::ceil(x - 0.5), double(box.x), double(box.right())));
                };
                const int from = column(crossings_[k]), to = column(crossings_[k + 1]);
                if ((v >> 24) == 255)
                    std::fill(row + from, row + to, v);
                else
                    for (int x = from; x < to; ++x) row[x] = over(row[x], v);
            }
        }
    }
    void blit(const WebImage& from, int x, int y) override {
        const SizeI size = from.deviceSize();
        const RectI r = RectI{x, y, size.width, size.height}.intersected(state_.clip);
        for (int j = r.y; j < r.bottom(); ++j) {
            std::uint32_t* row = image_.pixels() + static_cast<std::ptrdiff_t>(j) * image_.stride();
            const std::uint32_t* src =
                from.pixels() + static_cast<std::ptrdiff_t>(j - y) * from.stride() - x;
            for (int i = r.x; i < r.right(); ++i) row[i] = over(row[i], src[i]);
        }
    }

  private:
    WebImage& image_;
    RectI region_;
    int scratch_ = 0;
    std::vector<PointF> corners_;
    std::vector<double> crossings_;
};

WebBackend* theBackend = nullptr;

// Under a quarter nothing on the window could be read or hit any more; the floor keeps its
// images and text at sizes that still mean something. A viewport smaller still (1x1) shows the
// window's top-left part.
constexpr double kMinScale = 0.25;

// The scale a window is shown at: 1 while it fits the viewport, else as large as lets all of it.
double scaleToFit(SizeI window, SizeI viewport) {
    if (window.isEmpty() || viewport.isEmpty()) return 1;
    const double s = std::min({1.0, static_cast<double>(viewport.width) / window.width,
                               static_cast<double>(viewport.height) / window.height});
    return std::max(kMinScale, s);
}

std::unique_ptr<Painter> WebImage::paint() {
    if (size_.isEmpty() || !theBackend) return nullptr;
    return std::make_unique<ImagePainter>(*theBackend, *this);
}

class WebWindow : public NativeWindow {
  public:
    WebWindow(WebBackend& backend, NativeWindowEvents& events)
        : backend_(backend), events_(events), id_(tv_window_create(this)) {
        tv_window_fit(id_);
    }
    ~WebWindow() override { tv_window_destroy(id_); }

    void setFrameGeometry(const RectI& outer) override { place(outer); }
    void place(const RectI& outer) {
        const RectI r{outer.x, outer.y, std::max(1, outer.width), std::max(1, outer.height)};
        if (r == frame_) return;
        const SizeI before = frame_.size();
        // What the window leaves uncovered shows the page again.
        uncovered_ = true;
        frame_ = r;
        present();
        requestFrame();
        if (r.size() != before) events_.nativeResized(r.size());
        update({0, 0, frame_.width, frame_.height});
    }
    RectI frameGeometry() const override { return frame_; }
    RectI clientGeometry() const override { return frame_; }
    Margins frameMargins() const override { return {}; }
    void setTitle(std::string_view utf8) override {
        title_ = utf8;
        tv_window_label(id_, title_.data(), static_cast<int>(title_.size()));
    }
    std::string title() const override { return title_; }
    // The page's tooltips are its own elements, in the page's font.
    void setFont(const FontSpec&) override {}
    // Minimising and closing are the browser's; maximised is full screen.
    bool canEnter(NativeState state) const override {
        if (state == NativeState::Minimised) return false;
        return state == NativeState::Normal || tv_fullscreen_enabled();
    }
    bool ownsClosing() const override { return true; }
    void setState(NativeState state) override {
        if (state == NativeState::Minimised) return;
        tv_fullscreen(id_, state == NativeState::Maximised);
    }
    void show() override {
        if (visible_) return;
        visible_ = true;
        tv_window_set_visible(id_, 1);
        tv_window_fit(id_);
        uncovered_ = true;
        update({0, 0, frame_.width, frame_.height});
    }
    void hide() override {
        if (!visible_) return;
        visible_ = false;
        tv_window_set_visible(id_, 0);
    }
    bool isVisible() const override { return visible_; }
    void update(const RectI& area) override {
        const RectI r = area.intersected({0, 0, frame_.width, frame_.height});
        if (r.isEmpty()) return;
        addDirty(r);
        requestFrame();
    }
    void repaintNow() override {
        tv_window_cancel_frame(id_);
        paint();
    }
    void setCursor(Cursor cursor) override { tv_window_set_cursor(id_, static_cast<int>(cursor)); }
    // Device pixels of the canvas per pixel of the window, the presentation's scale in it.
    double devicePixelRatio() const override { return ratio_; }
    bool hasFocus() const override { return tv_window_has_focus(id_); }
    void takeFocus() override { tv_window_focus(id_); }

    // From the page.
    void frame() { paint(); }
    void resized(SizeI viewport, double ratio, SizeI canvas) {
        const bool first = viewport_.isEmpty();
        const SizeI before = viewport_;
        viewport_ = viewport;
        pageRatio_ = ratio > 0 ? ratio : 1;
        canvas_ = canvas;
        uncovered_ = true;
        present();
        if (!first && viewport != before && !frame_.isEmpty()) {
            // The viewport is the screen: the window is given all of a new one, and the
            // program's limits make of that what its window may be, as at start-up.
            place({0, 0, viewport.width, viewport.height});
        }
        // A new backing store starts blank.
        update({0, 0, frame_.width, frame_.height});
    }
    NativeWindowEvents& events() { return events_; }
    // A place on the canvas, in CSS pixels, on the window.
    PointF client(double x, double y) const {
        return {x / scale_ - frame_.x, y / scale_ - frame_.y};
    }
    double scale() const { return scale_; }
    const std::string& toolTip(double x, double y) {
        tip_ = events_.nativeToolTipAt(client(x, y));
        return tip_;
    }

  private:
    void requestFrame() {
        if (visible_) tv_window_request_frame(id_);
    }
    // A window larger than the viewport (a phone held upright, under the program's smallest
    // window) is shown whole, scaled down from the page's top-left corner, where an unscaled one
    // is too: the page does not jump as the scale leaves 1, and the top stays in sight when a
    // phone's bars and keyboard take the bottom. It is drawn at the scaled size's own device
    // pixels, as sharp as at 1; the screen's ratio and the fonts' metrics stay the page's, so the
    // layout is the one the window has at its size.
    void present() {
        scale_ = scaleToFit(frame_.size(), viewport_);
        ratio_ = pageRatio_ * scale_;
    }
    void paint() {
        if (!visible_) return;
        const double r = ratio_;
        if (uncovered_) {
            uncovered_ = false;
            clearAround();
        }
        if (dirty_.empty()) return;
        std::vector<RectI> pieces;
        pieces.swap(dirty_);
        State state{frame_.x * r, frame_.y * r, r, {}};
        WindowPainter painter(backend_, id_, r, state, canvas_);
        if (pieces.size() == 1) {
            const RectI& area = pieces.front();
            // The clip given to the painter is the dirty area on device pixel edges.
            painter.clipRect({static_cast<double>(area.x), static_cast<double>(area.y),
                              static_cast<double>(area.width), static_cast<double>(area.height)});
            events_.nativePaint(painter, area);
            return;
        }
        // The canvas gets the pixels of the pieces alone, where their bounds may be most of the
        // window (strips along a line across the figure).
        painter.clipToPieces(pieces);
        events_.nativePaintPieces(painter, pieces);
    }
    // Kept apart while few: two that overlap become one when their bounds cover little more
    // than they do; past a few dozen, all are one.
    void addDirty(RectI r) {
        constexpr std::size_t kMostPieces = 48;
        const auto area = [](const RectI& a) { return double(a.width) * double(a.height); };
        for (std::size_t i = 0; i < dirty_.size();) {
            const RectI& e = dirty_[i];
            const RectI bounds = e.united(r);
            if (e.intersected(r) == r) return;
            if (e.intersects(r) && area(bounds) <= area(e) + area(r)) {
                r = bounds;
                dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
                continue;
            }
            ++i;
        }
        dirty_.push_back(r);
        if (dirty_.size() > kMostPieces) {
            RectI all;
            for (const RectI& piece : dirty_) all = all.united(piece);
            dirty_ = {all};
        }
    }
    void clearAround() {
        // The canvas outside the window: transparent, so the page's background shows. On the
        // device pixel edges the window's clip is snapped to, under a scale too.
        const double r = ratio_;
        const double l = std::round(frame_.x * r), t = std::round(frame_.y * r);
        const double right = std::round(frame_.right() * r);
        const double bottom = std::round(frame_.bottom() * r);
        const double w = canvas_.width, h = canvas_.height;
        if (t > 0) tv_clear(id_, 0, 0, w, t);
        if (bottom < h) tv_clear(id_, 0, bottom, w, h - bottom);
        if (l > 0) tv_clear(id_, 0, t, l, bottom - t);
        if (right < w) tv_clear(id_, right, t, w - right, bottom - t);
    }

    WebBackend& backend_;
    NativeWindowEvents& events_;
    int id_;
    RectI frame_;
    SizeI viewport_, canvas_;
    double pageRatio_ = 1;  // the page's devicePixelRatio
    double scale_ = 1;      // CSS pixels of the page per pixel of the window
    double ratio_ = 1;      // their product
    std::string title_;
    bool visible_ = false;
    bool uncovered_ = true;
    std::vector<RectI> dirty_;  // pieces that may overlap
    std::string tip_;
};

std::unique_ptr<NativeWindow> WebBackend::createWindow(NativeWindowEvents& events) {
    return std::make_unique<WebWindow>(*this, events);
}

}  // namespace

std::unique_ptr<Backend> makeBackend() {
    auto backend = std::make_unique<WebBackend>();
    theBackend = backend.get();
    return backend;
}

void setBlitMode(BlitMode mode) {
    blitMode = mode;
}

double pageScale(const NativeWindow& window) {
    const auto* web = dynamic_cast<const WebWindow*>(&window);
    return web ? web->scale() : 1;
}

}  // namespace platform::web

// ---- Called by the page ----------------------------------------------------------------------

using platform::web::WebWindow;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tv_on_frame(WebWindow* w, double) {
    w->frame();
}

EMSCRIPTEN_KEEPALIVE void tv_on_resize(WebWindow* w, double vw, double vh, double ratio,
                                       int canvasWidth, int canvasHeight) {
    w->resized({static_cast<int>(vw), static_cast<int>(vh)}, ratio, {canvasWidth, canvasHeight});
}

EMSCRIPTEN_KEEPALIVE void tv_on_state(WebWindow* w, int state) {
    w->events().nativeStateChanged(state == 2 ? platform::NativeState::Maximised
                                              : platform::NativeState::Normal);
}

EMSCRIPTEN_KEEPALIVE void tv_on_pointer(WebWindow* w, int kind, int device, int button, int buttons,
                                        double x, double y, int modifiers) {
    graphics::PointerEvent e;
    e.kind = static_cast<graphics::PointerEvent::Kind>(kind);
    e.device = static_cast<graphics::PointerEvent::Device>(device);
    e.button = button;
    e.buttons = static_cast<unsigned>(buttons);
    e.at = w->client(x, y);
    e.modifiers = static_cast<unsigned>(modifiers);
    w->events().nativePointer(e);
}

EMSCRIPTEN_KEEPALIVE void tv_on_wheel(WebWindow* w, double x, double y, double delta,
                                      int modifiers) {
    w->events().nativeWheel({w->client(x, y), delta, static_cast<unsigned>(modifiers)});
}

EMSCRIPTEN_KEEPALIVE char* tv_buffer(int bytes) {
    static std::vector<char> buffer;
    buffer.resize(static_cast<std::size_t>(std::max(1, bytes)));
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE int tv_on_key(WebWindow* w, int key, int modifiers, const char* text) {
    return w->events().nativeKey(
        {static_cast<graphics::Key>(key), static_cast<unsigned>(modifiers), text ? text : ""});
}

EMSCRIPTEN_KEEPALIVE void tv_on_focus(WebWindow* w, int in) {
    w->events().nativeFocusChanged(in != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_on_leave(WebWindow* w) {
    w->events().nativeLeave();
}

EMSCRIPTEN_KEEPALIVE const char* tv_on_tooltip(WebWindow* w, double x, double y) {
    return w->toolTip(x, y).c_str();
}

EMSCRIPTEN_KEEPALIVE void tv_on_post() {
    if (platform::web::theBackend) platform::web::theBackend->posted();
}
}
