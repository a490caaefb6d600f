// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FocusRing.h"

#include <QPen>
#include <algorithm>

#include "platform/Twips.h"

namespace platform {

void paintFocusRing(QPainter& painter, const QRect& area, OleColor color) {
    const qreal side = std::min(area.width(), area.height());
    const qreal width = std::max<qreal>(1.0, side / 18.0);
    // Close to the edge: a label's caption stands at its top.
    const qreal inset = width / 2 + std::max<qreal>(0.5, side / 24.0);
    const QRectF ring = QRectF(area).adjusted(inset, inset, -inset, -inset);
    if (ring.width() <= 0 || ring.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(toQColor(color), width, Qt::DashLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ring, 2 * width, 2 * width);
    painter.restore();
}

}  // namespace platform
