// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/Fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/web/Page.h"

namespace platform::web {
namespace {

struct FontTable {
    // In ems, from the fonts' hhea and OS/2 tables (DejaVu's capital H for its cap height).
    double ascent, descent, averageWidth, capHeight;
};
constexpr FontTable kFontTables[] = {
    {900.0 / 1000, 250.0 / 1000, 493.0 / 1000, 670.0 / 1000},     // Comic Neue Regular
    {1901.0 / 2048, 483.0 / 2048, 1038.0 / 2048, 1493.0 / 2048},  // DejaVu Sans
};

}  // namespace

Family familyOf(const std::string& name) {
    // The design's fonts by what the site serves: Comic Neue stands for Comic Sans MS; DejaVu
    // Sans for the system font and for Webdings, whose symbols the window buttons draw.
    return name == "Comic Sans MS" || name == "Comic Neue" ? ComicNeue : DejaVuSans;
}

double pixelsOf(const FontSpec& font) {
    const double px =
        font.pixels > 0 ? font.pixels : (font.points > 0 ? font.points : 0.75) * 96.0 / 72.0;
    return std::max(1.0, std::round(px));
}

WebFontMetrics::WebFontMetrics(const FontSpec& font, double ratio)
    : family_(familyOf(font.family)), px_(pixelsOf(font)) {
    const FontTable& table = kFontTables[family_];
    // The fonts' own ascent and descent, in 64ths of a device pixel, as the desktop's font
    // engine gives them: the layout sizes the figure and the boxes from the line height, so the
    // browser's box, rounded to whole pixels, would make each a few pixels taller.
    const double r = ratio > 0 ? ratio : 1;
    ascent_ = std::round(table.ascent * px_ * r * 64) / (64 * r);
    descent_ = std::round(table.descent * px_ * r * 64) / (64 * r);
    average_ = table.averageWidth * px_;
    capHeight_ = table.capHeight * px_;
}

double WebFontMetrics::advance(std::string_view utf8) const {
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

}  // namespace platform::web
