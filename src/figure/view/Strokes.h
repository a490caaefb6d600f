// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The strokes of a figure: lines, rays and segments cut to the view, circles and arcs as
// chords, polygons filled and outlined, and the marks of points.

#include "figure/view/PaintContext.h"

namespace figure::view::painting {

void fillPolygon(const Context& c, const ObjectView& o, const PolygonValue& polygon);
// The stroke of any object but a point, in the batch of its pen.
void strokeObject(const Context& c, const ObjectView& o);
void drawMark(const Context& c, PointF p, const Style& style);

}  // namespace figure::view::painting
