// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Images held in memory and a painter that writes their pixels, with no toolkit behind them: the
// figure view writes its antialiased strokes into its frame itself, and what a painter adds to
// it is fills, polygons filled without antialiasing, straight crisp strokes, circles' outlines
// (the focus ring), copies of images and texts, each character drawn as a block. A painter asked
// for anything else notes it, so a test sees when its figure draws more than this can show.
//
// Rectangles and clips are rounded to whole device pixels corner by corner; a crisp stroke
// (horizontal or vertical, as the view draws them) covers the device pixels whose centre lies in
// it, its ends cut flat. Drawing is source over, pixels premultiplied 0xAARRGGBB.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "figure/view/FigureView.h"
#include "graphics/Painter.h"

namespace figure::view::testing {

using graphics::Colour;
using graphics::PointF;
using graphics::RectF;
using graphics::RectI;
using graphics::SizeI;

inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
        out |= std::min<std::uint32_t>(255, s + (d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

class PixelImage final : public graphics::Image {
  public:
    PixelImage(SizeI size, double ratio)
        : size_{std::max(0, size.width), std::max(0, size.height)},
          ratio_(ratio),
          pixels_(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height)) {}
    SizeI deviceSize() const override { return size_; }
    double ratio() const override { return ratio_; }
    std::uint32_t* pixels() override { return pixels_.data(); }
    const std::uint32_t* pixels() const override { return pixels_.data(); }
    int stride() const override { return size_.width; }
    std::unique_ptr<graphics::Painter> paint() override;

    std::uint32_t at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * size_.width + x];
    }
    const std::vector<std::uint32_t>& all() const { return pixels_; }
    // The painting asked for that these painters cannot show, by name.
    static std::vector<std::string>& unsupported() {
        static std::vector<std::string> calls;
        return calls;
    }

  private:
    SizeI size_;
    double ratio_;
    std::vector<std::uint32_t> pixels_;
};

class PixelPainter final : public graphics::Painter {
  public:
    explicit PixelPainter(PixelImage& image) : image_(image) {
        state_.clip = {0, 0, image.deviceSize().width, image.deviceSize().height};
    }

    double deviceRatio() const override { return image_.ratio(); }
    void save() override { saved_.push_back(state_); }
    void restore() override {
        if (saved_.empty()) return;
        state_ = saved_.back();
        saved_.pop_back();
    }
    void translate(double dx, double dy) override {
        state_.ox += dx * scale();
        state_.oy += dy * scale();
    }
    void useDevicePixels() override { state_.device = true; }
    void clipRect(const RectF& rect) override {
        state_.clip = state_.clip.intersected(place(rect));
    }

    void fillRect(const RectF& rect, Colour colour) override {
        fill(place(rect), colour.argbPremultiplied());
    }
    void drawLine(PointF a, PointF b, const graphics::Pen& pen) override {
        const PointF ends[] = {a, b};
        drawLines(ends, 1, pen);
    }
    void drawLines(const PointF* ends, int pairs, const graphics::Pen& pen) override {
        for (int i = 0; i < pairs; ++i) {
            const PointF a = ends[2 * i], b = ends[2 * i + 1];
            if (pen.antialias || (a.x != b.x && a.y != b.y)) {
                note("antialiased or slanted line");
                continue;
            }
            // The device pixels whose centre lies within the stroke.
            const double half = pen.width / 2;
            const double s = scale();
            const double l = (std::min(a.x, b.x) - (a.y == b.y ? 0 : half)) * s + state_.ox;
            const double r = (std::max(a.x, b.x) + (a.y == b.y ? 0 : half)) * s + state_.ox;
            const double t = (std::min(a.y, b.y) - (a.y == b.y ? half : 0)) * s + state_.oy;
            const double bt = (std::max(a.y, b.y) + (a.y == b.y ? half : 0)) * s + state_.oy;
            const int x0 = static_cast<int>(std::ceil(l - 0.5));
            const int x1 = static_cast<int>(std::ceil(r - 0.5));
            const int y0 = static_cast<int>(std::ceil(t - 0.5));
            const int y1 = static_cast<int>(std::ceil(bt - 0.5));
            fill({x0, y0, x1 - x0, y1 - y0}, pen.colour.argbPremultiplied());
        }
    }
    void drawImage(PointF topLeft, const graphics::Image& image) override {
        const int dx = static_cast<int>(std::lround(topLeft.x * scale() + state_.ox));
        const int dy = static_cast<int>(std::lround(topLeft.y * scale() + state_.oy));
        const SizeI size = image.deviceSize();
        const RectI area = state_.clip.intersected({dx, dy, size.width, size.height});
        for (int y = area.y; y < area.bottom(); ++y) {
            const std::uint32_t* from = image.pixels() + (y - dy) * image.stride();
            std::uint32_t* to = image_.pixels() + y * image_.stride();
            for (int x = area.x; x < area.right(); ++x) to[x] = over(from[x - dx], to[x]);
        }
    }

    void drawRect(const RectF&, const graphics::Pen&) override { note("drawRect"); }
    void drawPolyline(const PointF*, int, const graphics::Pen&) override { note("drawPolyline"); }
    // Even-odd, without antialiasing: the device pixels whose centre lies inside.
    void fillPolygon(const PointF* points, int count, Colour colour) override {
        const double s = scale();
        const std::uint32_t v = colour.argbPremultiplied();
        const RectI clip = state_.clip;
        for (int y = clip.y; y < clip.bottom(); ++y) {
            const double cy = y + 0.5;
            std::vector<double> crossings;
            for (int i = 0; i < count; ++i) {
                const PointF a = points[i], b = points[(i + 1) % count];
                const double ay = a.y * s + state_.oy, by = b.y * s + state_.oy;
                if ((ay <= cy) == (by <= cy)) continue;
                const double ax = a.x * s + state_.ox, bx = b.x * s + state_.ox;
                crossings.push_back(ax + (cy - ay) / (by - ay) * (bx - ax));
            }
            std::sort(crossings.begin(), crossings.end());
            std::uint32_t* row = image_.pixels() + y * image_.stride();
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const int from = std::max(clip.x, static_cast<int>(std::ceil(crossings[k] - 0.5)));
                const int to =
                    std::min(clip.right(), static_cast<int>(std::ceil(crossings[k + 1] - 0.5)));
                for (int x = from; x < to; ++x) row[x] = over(v, row[x]);
            }
        }
    }
    // The device pixels whose centre lies within the pen of the outline (dashes drawn whole).
    void drawEllipse(PointF centre, double rx, double ry, const graphics::Pen& pen) override {
        if (rx != ry) {
            note("drawEllipse");
            return;
        }
        const double s = scale();
        const double cx = centre.x * s + state_.ox, cy = centre.y * s + state_.oy;
        const double inner = (rx - pen.width / 2) * s, outer = (rx + pen.width / 2) * s;
        const RectI area = state_.clip.intersected(
            {static_cast<int>(std::floor(cx - outer)), static_cast<int>(std::floor(cy - outer)),
             static_cast<int>(2 * outer) + 2, static_cast<int>(2 * outer) + 2});
        const std::uint32_t v = pen.colour.argbPremultiplied();
        for (int y = area.y; y < area.bottom(); ++y) {
            std::uint32_t* row = image_.pixels() + y * image_.stride();
            for (int x = area.x; x < area.right(); ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d >= inner && d <= outer) row[x] = over(v, row[x]);
            }
        }
    }
    void fillEllipse(PointF, double, double, Colour) override { note("fillEllipse"); }
    void drawRoundedRect(const RectF&, double, double, const graphics::Pen&) override {
        note("drawRoundedRect");
    }
    // Each character a block as wide as PlainMetrics measures it, less a gap, and as high as a
    // capital, standing on the baseline: where a name is drawn, and at what size, shows.
    void drawText(PointF at, std::string_view utf8, const graphics::FontSpec& font,
                  Colour colour) override {
        const double size = font.pixels > 0 ? font.pixels : 11;
        double x = at.x;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) == 0x80) continue;
            fill(place(RectF{x, at.y - 0.7 * size, 0.5 * size, 0.7 * size}),
                 colour.argbPremultiplied());
            x += 0.6 * size;
        }
    }
    void drawText(const RectF&, unsigned, std::string_view, const graphics::FontSpec&,
                  Colour) override {
        note("drawText");
    }

  private:
    struct State {
        double ox = 0, oy = 0;  // device pixels
        bool device = false;
        RectI clip;
    };
    double scale() const { return state_.device ? 1 : image_.ratio(); }
    RectI place(const RectF& r) const {
        const double s = scale();
        const int l = static_cast<int>(std::lround(r.x * s + state_.ox));
        const int t = static_cast<int>(std::lround(r.y * s + state_.oy));
        const int right = static_cast<int>(std::lround(r.right() * s + state_.ox));
        const int bottom = static_cast<int>(std::lround(r.bottom() * s + state_.oy));
        return {l, t, right - l, bottom - t};
    }
    void fill(const RectI& rect, std::uint32_t colour) {
        const RectI area = rect.intersected(state_.clip);
        for (int y = area.y; y < area.bottom(); ++y) {
            std::uint32_t* row = image_.pixels() + y * image_.stride();
            for (int x = area.x; x < area.right(); ++x) row[x] = over(colour, row[x]);
        }
    }
    static void note(const char* what) { PixelImage::unsupported().emplace_back(what); }

    PixelImage& image_;
    State state_;
    std::vector<State> saved_;
};

inline std::unique_ptr<graphics::Painter> PixelImage::paint() {
    return std::make_unique<PixelPainter>(*this);
}

// Measures of a font: every character 0.6 of its size wide.
class PlainMetrics final : public graphics::FontMetrics {
  public:
    explicit PlainMetrics(double pixels) : size_(pixels > 0 ? pixels : 11) {}
    double ascent() const override { return 0.8 * size_; }
    double descent() const override { return 0.2 * size_; }
    double height() const override { return size_; }
    double capHeight() const override { return 0.7 * size_; }
    double averageCharWidth() const override { return 0.6 * size_; }
    double advance(std::string_view utf8) const override {
        double n = 0;
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
        return 0.6 * size_ * n;
    }

  private:
    double size_;
};

// A window of pixels that a figure view is painted in: it keeps what each paint left, as a
// window's surface does between paints, and paints what the view asked to repaint when told.
class PixelWindow final : public FigureView::Host {
  public:
    const graphics::FontMetrics& metrics(const graphics::FontSpec& font) override {
        for (const auto& [pixels, m] : metrics_) {
            if (pixels == font.pixels) return *m;
        }
        metrics_.emplace_back(font.pixels, std::make_unique<PlainMetrics>(font.pixels));
        return *metrics_.back().second;
    }
    std::unique_ptr<graphics::Image> createImage(SizeI device, double ratio) override {
        return std::make_unique<PixelImage>(device, ratio);
    }
    void requestRepaint(const RectI& area) override { requested.push_back(area); }
    void setCursor(graphics::Cursor shape) override { cursor = shape; }
    bool hasFocus() const override { return focused; }
    void takeFocus() override {}

    // The view's device pixels, white before its first paint.
    void show(FigureView& view) {
        const SizeI size = view.size();
        const double ratio = view.deviceRatio();
        screen =
            std::make_unique<PixelImage>(SizeI{static_cast<int>(std::lround(size.width * ratio)),
                                               static_cast<int>(std::lround(size.height * ratio))},
                                         ratio);
        screen->fill({255, 255, 255});
        requested.clear();
        if (auto painter = screen->paint())
            view.paint(*painter, RectI{0, 0, size.width, size.height});
        requested.clear();
    }
    // Paints what the view asked for, as the platform does before the next event; a paint may
    // ask for more, painted in turn.
    void flush(FigureView& view) {
        for (int round = 0; round < 8 && !requested.empty(); ++round) {
            std::vector<RectI> areas;
            areas.swap(requested);
            lastPainted.insert(lastPainted.end(), areas.begin(), areas.end());
            if (auto painter = screen->paint()) view.paint(*painter, areas);
        }
    }
    // The view painted whole on an image of its own.
    static std::vector<std::uint32_t> wholePaint(FigureView& view, PixelWindow& host) {
        const SizeI size = view.size();
        PixelImage image(host.screen->deviceSize(), view.deviceRatio());
        image.fill({255, 255, 255});
        const std::vector<RectI> keep = host.requested;
        if (auto painter = image.paint())
            view.paint(*painter, RectI{0, 0, size.width, size.height});
        host.requested = keep;
        return image.all();
    }

    std::unique_ptr<PixelImage> screen;
    bool focused = false;  // the view has its window's keyboard
    graphics::Cursor cursor = graphics::Cursor::Arrow;
    std::vector<RectI> requested;
    std::vector<RectI> lastPainted;

  private:
    std::vector<std::pair<float, std::unique_ptr<PlainMetrics>>> metrics_;
};

}  // namespace figure::view::testing
