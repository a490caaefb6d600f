// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Paints a figure as the pupil sees it: filled polygons under the strokes, marks over them,
// names and displayed texts on top, in construction order within each layer. Undefined and
// undrawn objects are skipped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"
#include "graphics/Font.h"
#include "graphics/Geometry.h"
#include "graphics/Painter.h"

namespace figure::view {

using graphics::Colour;
using graphics::RectF;
using graphics::RectI;

struct PaintOptions {
    std::string focused;  // the point that has the keyboard, ringed; empty for none
    Colour background{255, 255, 255};
    // The part of the view painted, in its pixels; the rest is left as it is.
    std::optional<RectI> area;
    // The caller has covered the view with the background already: an opaque one is not
    // painted again.
    bool backgroundFilled = false;
};

// What painting needs of the platform beside a painter: the names' measures, and images to
// keep drawn names in.
class PaintResources {
  public:
    virtual ~PaintResources() = default;
    virtual const graphics::FontMetrics& metrics(const graphics::FontSpec& font) = 0;
    virtual std::unique_ptr<graphics::Image> createImage(graphics::SizeI device, double ratio) = 0;
};

// The size of marks, pens and names grows with the view, within limits.
double lookUnit(SizeF viewSize);
// The colour a style paints with; `fallback` is the kind's default.
Colour styleColour(const Style& style, Colour fallback = Colour{0, 0, 0});
// The font of names and displayed texts at a look unit.
graphics::FontSpec nameFont(double unit);

// Paints through `painter`. With `frame`, the image the painter draws on in its logical pixels
// (no turn, no shift), the antialiased strokes are written straight into its pixels: most of a
// busy figure's paint, at a fraction of a toolkit's cost.
void paintScene(graphics::Painter& painter, PaintResources& resources, const Scene& scene,
                const ViewMapping& mapping, const PaintOptions& options = {},
                graphics::Image* frame = nullptr);
// Paints into an image, its strokes written directly.
void paintScene(graphics::Image& frame, PaintResources& resources, const Scene& scene,
                const ViewMapping& mapping, const PaintOptions& options = {});

}  // namespace figure::view
