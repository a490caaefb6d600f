// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Font metrics from Qt, and the fonts that stand for the design's families where the machine
// lacks them.

#include <QFontMetricsF>
#include <string_view>

#include "platform/qt/QtBackend.h"

namespace platform::qt {

// Once per program, before any font is made: the design's families Qt lacks, substituted.
void installFontSubstitutions();

class QtFontMetrics : public FontMetrics {
  public:
    explicit QtFontMetrics(const FontSpec& font) : metrics_(qtFont(font)) {}
    double ascent() const override { return metrics_.ascent(); }
    double descent() const override { return metrics_.descent(); }
    double height() const override { return metrics_.height(); }
    double capHeight() const override { return metrics_.capHeight(); }
    double averageCharWidth() const override { return metrics_.averageCharWidth(); }
    double advance(std::string_view utf8) const override;

  private:
    QFontMetricsF metrics_;
};

}  // namespace platform::qt
