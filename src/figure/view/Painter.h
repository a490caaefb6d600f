// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Paints a figure as the pupil sees it: filled polygons under the strokes, marks over them,
// names and displayed texts on top, in construction order within each layer. Undefined and
// undrawn objects are skipped.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "figure/view/LabelMarkup.h"
#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"

namespace figure::view {

struct PaintOptions {
    std::string focused;  // the point that has the keyboard, ringed; empty for none
    QColor background = Qt::white;
};

// The size of marks, pens and names grows with the view, within limits.
double lookUnit(QSizeF viewSize);
// The colour a style paints with; `fallback` is the kind's default.
QColor styleColour(const Style& style, QColor fallback = QColor(0, 0, 0));
// The font of names and displayed texts at a look unit.
QFont nameFont(double unit);

// Everything paintScene draws of a point, its mark and its name (`label`, as pointLabel gives
// it), in view pixels; empty when nothing of it is drawn. Repainting this area before and after
// the point moves redraws it whole.
QRectF pointFootprint(const ObjectView& point, const std::optional<std::vector<LabelRun>>& label,
                      const ViewMapping& mapping);

void paintScene(QPainter& painter, const Scene& scene, const ViewMapping& mapping,
                const PaintOptions& options = {});

}  // namespace figure::view
