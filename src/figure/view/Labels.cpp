// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Labels.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace figure::view::painting {

namespace {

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

template <typename T>
void appendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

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

}  // namespace figure::view::painting
