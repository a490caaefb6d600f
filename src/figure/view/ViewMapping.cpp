// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace figure::view {

namespace {

// The height is no field of its own, so only the width is bounded; the lower limit also rejects
// reversed windows and keeps scale_ finite.
bool usable(const ViewWindow& w) {
    return std::isfinite(w.xmin) && std::isfinite(w.xmax) && std::isfinite(w.ymax) &&
           w.xmax - w.xmin > 1e-9 && w.xmax - w.xmin < 1e9;
}

}  // namespace

ViewMapping::ViewMapping(const ViewWindow& window, SizeF size)
    : window_(usable(window) ? window : ViewWindow{}),
      size_(size.width >= 1 && size.height >= 1 ? size : SizeF{1, 1}) {
    const double w = window_.xmax - window_.xmin;
    scale_ = std::min(size_.width, size_.height) / w;
    // Puts the window's middle at the view's middle: for -5..5 in a 300 x 200 view the scale is 20
    // and left_ is -7.5, so x = -5 lands on pixel 50.
    left_ = (window_.xmin + window_.xmax) / 2 - size_.width / 2 / scale_;
}

ViewWindow zoomedWindow(const ViewMapping& mapping, PointF anchor, double factor) {
    const ViewWindow& w = mapping.window();
    // Written as a negation so that a NaN factor is refused too.
    if (!(factor > 0) || !std::isfinite(factor)) return w;
    const Vec fixed = mapping.toFigure(anchor);
    ViewWindow out{fixed.x - (fixed.x - w.xmin) / factor, fixed.x + (w.xmax - fixed.x) / factor,
                   fixed.y + (w.ymax - fixed.y) / factor};
    return usable(out) ? out : w;
}

ViewWindow pannedWindow(const ViewMapping& mapping, PointF deltaPx) {
    const ViewWindow& w = mapping.window();
    const double dx = deltaPx.x / mapping.scale();
    const double dy = deltaPx.y / mapping.scale();
    // Dragging right moves the window left; y is added because the view's y grows downwards.
    ViewWindow out{w.xmin - dx, w.xmax - dx, w.ymax + dy};
    return usable(out) ? out : w;
}

}  // namespace figure::view
