// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the scene painter draws of one object, in view pixels: what a repaint must cover
// before and after the object moves.

#include <cstddef>
#include <optional>
#include <vector>

#include "figure/view/LabelMarkup.h"
#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"
#include "graphics/Font.h"
#include "graphics/Geometry.h"

namespace figure::view {

using graphics::RectF;

// Everything paintScene draws of a point, its mark and its name (`label`, as pointLabel gives
// it, measured with the metrics of nameFont at the view's look unit), in view pixels; empty
// when nothing of it is drawn. Repainting this area before and after the point moves redraws
// it whole.
RectF pointFootprint(const ObjectView& point, const std::optional<std::vector<LabelRun>>& label,
                     const ViewMapping& mapping, const graphics::FontMetrics& nameMetrics);

// What paintScene draws of a line, ray or segment, as a few rectangles along it (view pixels,
// within the view), appended to `out`, at most `most` of them; nothing when none of it is in
// view. False for any other kind of object, whose footprint is not known.
bool straightFootprint(const ObjectView& object, const ViewMapping& mapping, double deviceRatio,
                       std::size_t most, std::vector<RectF>& out);

}  // namespace figure::view
