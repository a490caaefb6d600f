// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of points and the texts shown: where each goes beside its mark, and its image,
// halo included, kept by what it shows.

#include <optional>
#include <vector>

#include "figure/view/LabelMarkup.h"
#include "figure/view/PaintContext.h"

namespace figure::view::painting {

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
                                     const graphics::FontMetrics& metrics);

void drawLabel(const Context& c, const ObjectView& o, PointF anchor, const graphics::FontSpec& font,
               const graphics::FontMetrics& metrics, const NumberLookup& number);

}  // namespace figure::view::painting
