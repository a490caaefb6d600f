// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The port's values as Qt's, for the adapter's own files.

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string_view>

#include "platform/port/Backend.h"

namespace platform::qt {

// Overloads of one name turn the port's colours, geometry, text and pens into Qt's values, each a
// fresh copy.
inline QColor toQ(Colour c) {
    return QColor(c.r, c.g, c.b, c.a);
}
inline QPointF toQ(PointF p) {
    return QPointF(p.x, p.y);
}
inline QRectF toQ(const RectF& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}
inline QString toQ(std::string_view utf8) {
    // The length is passed along because a string_view need not end in a null.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QPen toQ(const Pen& pen) {
    QPen q(toQ(pen.colour));
    // Qt takes width 0 as a cosmetic pen, one pixel wide under any scale.
    q.setWidthF(pen.width);
    q.setCapStyle(pen.cap == Pen::Cap::Flat    ? Qt::FlatCap
                  : pen.cap == Pen::Cap::Round ? Qt::RoundCap
                                               : Qt::SquareCap);
    // Any other join keeps QPen's default, a bevel.
    if (pen.join == Pen::Join::Round) q.setJoinStyle(Qt::RoundJoin);
    if (pen.dashed) q.setStyle(Qt::DashLine);
    return q;
}

}  // namespace platform::qt
