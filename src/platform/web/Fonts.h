// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The served fonts and their metrics: the tables' ascent and descent, the page's canvas's
// advances.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/port/Backend.h"

namespace platform::web {

// The served fonts, by their number on the page's side.
enum Family { ComicNeue = 0, DejaVuSans = 1 };

Family familyOf(const std::string& name);

// A size in pixels, or points to CSS pixels at the logical 96 dpi; under the smallest size the
// desktop keeps, that. Whole pixels, nearest, at least one, as the desktop's font engine takes
// them: the window's sizes are multiples of 0.15 points, and 17.55 points written at 23.4 pixels
// instead of 23 would be wider by a few pixels on every button.
double pixelsOf(const FontSpec& font);

class WebFontMetrics : public FontMetrics {
  public:
    WebFontMetrics(const FontSpec& font, double ratio);
    double ascent() const override { return ascent_; }
    double descent() const override { return descent_; }
    double height() const override { return ascent_ + descent_; }
    double capHeight() const override { return capHeight_; }
    double averageCharWidth() const override { return average_; }
    double advance(std::string_view utf8) const override;
    unsigned revision() const override { return revision_; }
    // The page's font changed under the same name: the widths are asked of it again.
    void remeasure() {
        advances_.clear();
        ++revision_;
    }

  private:
    Family family_;
    double px_;
    double ascent_ = 0, descent_ = 0, average_ = 0, capHeight_ = 0;
    mutable std::unordered_map<std::string, double> advances_;
    unsigned revision_ = 0;
};

}  // namespace platform::web
