// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figure/view/Labels.h"
#include "figure/view/PaintContext.h"
#include "figure/view/Strokes.h"

namespace figure::view {

using namespace painting;

namespace {

// Draws one frame in passes over a single filtered list of objects: polygon fills, then strokes
// and marks, then the focus ring, then labels. A shared context carries the mapping, look unit,
// pixel ratio and stroke batch to the helpers of each pass. Fills go straight to the painter,
// while strokes and marks add line ends to the batch, which is flushed before the ring and labels.
// Marks, ring and labels all take their position from the same point lookup, which yields nothing
// for objects that are not points.
std::optional<PointF> pointInView(const Context& c, const ObjectView& o) {
    const auto* point = std::get_if<PointValue>(&o.value);
    if (!point || !finite(point->p)) return std::nullopt;
    const PointF p = c.mapping.toView(point->p);
    // Far outside points are not drawn, but their labels may still reach into the view.
    const double slack = 2000;
    // In a view 800 pixels wide, x may run from -2000 to 2800. The mapped position is tested for
    // finiteness again, since mapping a finite point can still overflow.
    if (!finite(p) || p.x < -slack || p.y < -slack || p.x > c.mapping.size().width + slack ||
        p.y > c.mapping.size().height + slack) {
        return std::nullopt;
    }
    return p;
}

// The wide translucent ring goes first, so the narrower blue one leaves a pale rim of 1.15 units
// on either side that sets it off from dark strokes.
void drawFocusRing(const Context& c, PointF p) {
    const double radius = 11 * c.unit;
    c.surface.painter.drawEllipse(
        p, radius, radius, Pen{Colour{255, 255, 255, 220}, 4.5 * c.unit, Pen::Cap::Square, true});
    c.surface.painter.drawEllipse(
        p, radius, radius,
        Pen{Colour{0, 102, 204}, 2.2 * c.unit, Pen::Cap::Square, true, Pen::Join::Bevel, true});
}

}  // namespace

double lookUnit(SizeF viewSize) {
    // The side of the square the figure is laid out in: its height in a wide view.
    const double side = std::min(viewSize.width, viewSize.height);
    if (!std::isfinite(side)) return 1;
    // A shorter side of 420 pixels gives 1, 840 gives 2; below 336 the unit stays at 0.8 and above
    // 1680 at 4.
    return std::clamp(side / 420, 0.8, 4.0);
}

Colour styleColour(const Style& style, Colour fallback) {
    if (!style.hasColor) return fallback;
    return Colour{style.color.r, style.color.g, style.color.b};
}

graphics::FontSpec nameFont(double unit) {
    graphics::FontSpec font;
    font.family = "DejaVu Sans";
    // Whole pixels, at least 9: a unit of 1 gives 16, and 0.8 gives 12.8, rounded to 13.
    font.pixels = static_cast<float>(std::max(9, static_cast<int>(std::lround(16 * unit))));
    return font;
}

void paintScene(Painter& painter, PaintResources& resources, const Scene& scene,
                const ViewMapping& mapping, const PaintOptions& options, graphics::Image* frame) {
    painter.save();
    const RectF view{0, 0, mapping.size().width, mapping.size().height};
    if (options.area) {
        painter.clipRect(RectF{double(options.area->x), double(options.area->y),
                               double(options.area->width), double(options.area->height)});
    }
    // A translucent background is painted even when the caller has filled the view.
    if (!options.backgroundFilled || options.background.a != 255)
        painter.fillRect(view, options.background);
    Surface surface(painter, frame, options.area);
    StrokeBatch strokes(surface);
    const double ratio = frame ? frame->ratio() : painter.deviceRatio();
    RectF painted = view;
    if (options.area) {
        painted = RectF{double(options.area->x), double(options.area->y),
                        double(options.area->width), double(options.area->height)};
    }
    // Stroke code multiplies and divides by the pixel ratio, so a zero, negative or non-finite one
    // becomes 1.
    const Context c{surface,
                    mapping,
                    lookUnit(mapping.size()),
                    visibleBox(mapping, kMarginPx),
                    options.background,
                    std::isfinite(ratio) && ratio > 0 ? ratio : 1.0,
                    strokes,
                    painted,
                    resources};

    std::vector<ObjectView> drawn;
    scene.forEachObject([&](const ObjectView& o) {
        if (!o.style.hidden && isDefined(o.value)) drawn.push_back(o);
    });

    for (const ObjectView& o : drawn) {
        if (const auto* polygon = std::get_if<PolygonValue>(&o.value)) {
            FrameClip clip(c, o.clip);
            if (clip.ok) fillPolygon(c, o, *polygon);
        }
    }
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (clip.ok) strokeObject(c, o);
    }
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (!clip.ok) continue;
        if (auto p = pointInView(c, o)) drawMark(c, *p, o.style);
    }
    // The batch must be drawn out here, or strokes and marks could land over the ring and names.
    strokes.flush();
    // Under the names, whose halo keeps them legible where the ring passes.
    if (!options.focused.empty()) {
        // The ring is drawn without the object's own frame clip.
        for (const ObjectView& o : drawn) {
            if (o.name != options.focused) continue;
            if (auto p = pointInView(c, o)) drawFocusRing(c, *p);
        }
    }
    const graphics::FontSpec font = nameFont(c.unit);
    const graphics::FontMetrics& metrics = resources.metrics(font);
    const NumberLookup number = [&scene](std::string_view name) { return scene.number(name); };
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (!clip.ok) continue;
        if (auto p = pointInView(c, o)) drawLabel(c, o, *p, font, metrics, number);
    }
    painter.restore();
}

void paintScene(graphics::Image& frame, PaintResources& resources, const Scene& scene,
                const ViewMapping& mapping, const PaintOptions& options) {
    // Without a painter for the image, nothing is drawn.
    const std::unique_ptr<Painter> painter = frame.paint();
    if (painter) paintScene(*painter, resources, scene, mapping, options, &frame);
}

}  // namespace figure::view
