// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Fonts by the design's family names ("Comic Sans MS", "MS Sans Serif", "Webdings"); each
// adapter maps them to the fonts it ships. Metrics are in logical pixels.

#include <string>
#include <string_view>

namespace graphics {

struct FontSpec {
    std::string family;
    float points = 8.25f;
    // A size in logical pixels, when above 0, instead of `points`: drawings that scale with
    // their view (the figure's names) are sized in the view's pixels, whatever the screen.
    float pixels = 0;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// An order of fonts, for the adapters' metrics kept by font.
struct FontSpecLess {
    bool operator()(const FontSpec& a, const FontSpec& b) const {
        if (a.pixels != b.pixels) return a.pixels < b.pixels;
        return a.points != b.points ? a.points < b.points : a.family < b.family;
    }
};

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual double ascent() const = 0;
    virtual double descent() const = 0;
    // The distance from one line's top to the next.
    virtual double height() const = 0;
    // The height of a capital letter above the baseline.
    virtual double capHeight() const = 0;
    virtual double averageCharWidth() const = 0;
    // The advance of one line of UTF-8 text.
    virtual double advance(std::string_view utf8) const = 0;
    // Another number once the font behind the metrics has changed (a page's font that came after
    // text was measured without it): what was measured or drawn with them before is out of date.
    virtual unsigned revision() const { return 0; }
};

}  // namespace graphics
