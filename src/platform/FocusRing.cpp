// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FocusRing.h"

#include <algorithm>

namespace platform {

void paintFocusRing(Painter& painter, const RectI& area, OleColor color) {
    const double side = std::min(area.width, area.height);
    const double width = std::max(1.0, side / 18.0);
    // Close to the edge: a label's caption stands at its top.
    const double inset = width / 2 + std::max(0.5, side / 24.0);
    const RectF ring{area.x + inset, area.y + inset, area.width - 2 * inset,
                     area.height - 2 * inset};
    if (ring.width <= 0 || ring.height <= 0) return;
    Pen pen{Colour::fromOle(color), width, Pen::Cap::Flat, true};
    pen.dashed = true;
    painter.drawRoundedRect(ring, 2 * width, 2 * width, pen);
}

}  // namespace platform
