// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character loop shared by both printers. Once its page is set up, the summary box differs
// from the instruction box only by the data in MarkupStyle, so both wrap and mark text by one
// mechanism.

#include <string_view>

#include "platform/DrawingSurface.h"

namespace printing::detail {

struct MarkupStyle {
    // Apex of the angle hat above the top of the line, in line heights.
    double hatRise;
    // The two pale copies that soften the hat's strokes, one pixel either side.
    platform::OleColor hatSideColor;
    // "$", ">", ">=" and "¶" are marks rather than text.
    bool summaryMarks;
    // A wrapped line gets a paragraph gap below it while the box's Tag holds "¶".
    bool gapAfterWrapWhenTagged;
};

inline constexpr MarkupStyle kConsigneStyle{0.25, 0x00C0C0C0, false, false};
inline constexpr MarkupStyle kRésuméStyle{0.225, 0x00C0A0A0, true, true};

// Top margin of a page, subscript drop and paragraph gap, in line heights.
inline constexpr double kThreeTenths = 0.3;

// Lengths are kept in single precision like the surface's; products are formed in double and
// stored back, so every position matches what the surface itself would hold.
inline float single(double value) {
    return static_cast<float>(value);
}

// Prints text, decoded to code points, from the box's current position; h is the line height
// measured at set-up and taillePolice the base size the box is at.
void printMarkup(platform::DrawingSurface& box, std::u32string_view text, float taillePolice,
                 float h, const MarkupStyle& style);

}  // namespace printing::detail
