// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Antialiased straight strokes written straight into a raster image. Qt's rasteriser spends
// most of a busy figure's paint on the partly covered pixels along slanted lines, computing
// each one's exact area; sampling the stroke's cross-section per column (per row for steep
// strokes) costs a fraction of that and looks the same at these widths.
//
// Only a painter on a 32-bit image under a plain scale and shift, with no clip but a
// rectangle, can be written to; anywhere else the caller keeps to QPainter.

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <optional>

namespace figure::view {

class LineRaster {
  public:
    // The raster behind `painter`, or nullopt where it cannot be written to directly.
    static std::optional<LineRaster> of(QPainter& painter);

    // Strokes in the painter's logical coordinates, `width` logical pixels wide, in an opaque
    // colour, with ends cut square to the stroke's main axis.
    void stroke(const QLineF* lines, int count, QRgb colour, double width) const;

  private:
    LineRaster(QImage& image, QRect clip, double scale, QPointF shift);
    void strokeOne(QPointF a, QPointF b, double width, QRgb colour) const;

    uchar* bits_;
    qsizetype stride_;
    QRect clip_;  // device pixels that may be written
    double scale_;
    QPointF shift_;
};

}  // namespace figure::view
