// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/web/Fonts.h"
#include "platform/web/Page.h"
#include "platform/web/Pixels.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebImages.h"

namespace platform::web {
namespace {

BlitMode blitMode = BlitMode::Auto;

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

// What both painters share: the transform and clip, and every call turned into device pixels.
// A call is drawn between begin(), which names the context and the shift that goes with it, and
// end(); fills of whole pixels go to fillPixels().
class CanvasPainter : public Painter {
  public:
    CanvasPainter(Backend& backend, double ratio, State state)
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

    // Aliased, as the desktop fills a rectangle: on the nearest device pixel edges, those of the
    // clip, so that two which meet leave no seam of half-covered pixels between them and a
    // repaint clipped to one covers all it drew.
    void fillRect(const RectF& rect, Colour colour) override {
        const RectI r = snapped(rect);
        if (!r.isEmpty()) fillPixels(r, colour);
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

    Backend& backend_;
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

void CanvasPainter::drawText(PointF origin, std::string_view utf8, const FontSpec& font,
                             Colour colour) {
    if (utf8.empty()) return;
    const PointF at = device(origin);
    if (!finite(at)) return;
    const double px = pixelsOf(font) * state_.scale;
    // The run's advance, which the printers have mostly measured already, and an em either side
    // for overhangs: the box the text is clipped to.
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
    WindowPainter(Backend& backend, int context, double ratio, State state, SizeI canvas)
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

class ImagePainter : public CanvasPainter {
  public:
    ImagePainter(Backend& backend, WebImage& image)
        : CanvasPainter(backend, image.ratio(),
                        State{0,
                              0,
                              image.ratio(),
                              {0, 0, image.deviceSize().width, image.deviceSize().height}}),
          image_(image) {}

  protected:
    int begin(const RectI& box) override {
        const RectI wanted = box.intersected(state_.clip);
        if (wanted.isEmpty()) return 0;
        const auto [canvas, region] = image_.holdOnScratch(wanted);
        tv_save(canvas);
        tv_clip(canvas, wanted.x - region.x, wanted.y - region.y, wanted.width, wanted.height);
        sx_ = -region.x;
        sy_ = -region.y;
        scratch_ = canvas;
        return canvas;
    }
    void end() override {
        tv_restore(scratch_);
        sx_ = sy_ = 0;
    }
    void flush() override { image_.pixels(); }
    void fillPixels(const RectI& rect, Colour colour) override {
        const RectI r = rect.intersected(state_.clip);
        const std::uint32_t v = colour.argbPremultiplied();
        if ((v >> 24) == 0) return;
        for (int y = r.y; y < r.bottom(); ++y) {
            std::uint32_t* row = image_.pixels() + static_cast<std::ptrdiff_t>(y) * image_.stride();
            // Opaque, as a figure's background is: what was there does not matter.
            if ((v >> 24) == 255)
                graphics::setPixels(row + r.x, row + r.right(), v);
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
                    graphics::setPixels(row + from, row + to, v);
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
    int scratch_ = 0;
    std::vector<PointF> corners_;
    std::vector<double> crossings_;
};

}  // namespace

std::unique_ptr<Painter> imagePainter(Backend& backend, WebImage& image) {
    return std::make_unique<ImagePainter>(backend, image);
}

std::unique_ptr<Painter> windowPainter(Backend& backend, int context, double ratio, PointF origin,
                                       SizeI canvas, const std::vector<RectI>& pieces) {
    auto painter = std::make_unique<WindowPainter>(backend, context, ratio,
                                                   State{origin.x, origin.y, ratio, {}}, canvas);
    if (pieces.size() == 1) {
        const RectI& area = pieces.front();
        // The clip given to the painter is the dirty area on device pixel edges.
        painter->clipRect({static_cast<double>(area.x), static_cast<double>(area.y),
                           static_cast<double>(area.width), static_cast<double>(area.height)});
    } else {
        // The canvas gets the pixels of the pieces alone, where their bounds may be most of the
        // window (strips along a line across the figure).
        painter->clipToPieces(pieces);
    }
    return painter;
}

void setBlitMode(BlitMode mode) {
    blitMode = mode;
}

}  // namespace platform::web
