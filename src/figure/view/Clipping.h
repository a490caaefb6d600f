// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cutting lines and polygons to a rectangle before they reach the painter: a line is drawn only
// where it is in view, and no far or non-finite coordinate is handed to the rasteriser.

#include <optional>
#include <utility>
#include <vector>

#include "figure/geom/values.h"

namespace figure::view {

struct Box {
    double xmin, ymin, xmax, ymax;
};

// The part of { a + t (b - a) : tmin <= t <= tmax } inside the box (t may be infinite: a line
// takes -inf..inf, a ray 0..inf, a segment 0..1); nullopt when nothing of it is inside or the
// input is degenerate or not finite.
std::optional<std::pair<Vec, Vec>> clipToBox(Vec a, Vec b, double tmin, double tmax,
                                             const Box& box);

// Sutherland–Hodgman; empty when nothing is inside or a vertex is not finite.
std::vector<Vec> clipPolygonToBox(const std::vector<Vec>& polygon, const Box& box);

}  // namespace figure::view
