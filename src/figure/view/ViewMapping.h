// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame's visible window mapped onto a view of the given size in logical pixels, one scale
// for both axes and y growing downwards. The window names the square [Xmin, Xmax] x
// [Ymax - (Xmax - Xmin), Ymax]; the view shows all of it, Ymax at its top edge, centred across
// the width when the view is wider than high (the figures are laid out for that square: at 3:2
// with Xmin..Xmax across the width, activity 12's vertex B and its angle labels fall outside).

#include "figure/model/figure.h"
#include "graphics/Geometry.h"

namespace figure::view {

using graphics::PointF;
using graphics::SizeF;

class ViewMapping {
  public:
    ViewMapping() = default;
    // A window that cannot be mapped (empty or not finite) falls back to the default one.
    ViewMapping(const ViewWindow& window, SizeF size);

    PointF toView(Vec p) const { return {(p.x - left_) * scale_, (window_.ymax - p.y) * scale_}; }
    Vec toFigure(PointF q) const { return {left_ + q.x / scale_, window_.ymax - q.y / scale_}; }
    // Pixels per unit of the frame.
    double scale() const { return scale_; }
    SizeF size() const { return size_; }
    const ViewWindow& window() const { return window_; }
    // The figure's y at the bottom edge of the view.
    double ymin() const { return window_.ymax - size_.height / scale_; }

  private:
    ViewWindow window_;
    SizeF size_{1, 1};
    double scale_ = 0.1;
    double left_ = -5;
};

// The window seen after zooming by `factor` (> 1 enlarges) about the view point `anchor`, or
// panning by `deltaPx`; used only when the figure lets the pupil change its framing.
ViewWindow zoomedWindow(const ViewMapping& mapping, PointF anchor, double factor);
ViewWindow pannedWindow(const ViewMapping& mapping, PointF deltaPx);

}  // namespace figure::view
