// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Antialiased straight strokes written straight into a raster image. Qt's rasteriser spends
// most of a busy figure's paint on the partly covered pixels along slanted lines, computing
// each one's exact area; sampling the stroke's cross-section per column (per row for steep
// strokes) costs a fraction of that and looks the same at these widths.
//
// The image's pixels are written in place: strokes opaque, pixels premultiplied 0xAARRGGBB.

#include <cstddef>
#include <cstdint>

#include "graphics/Geometry.h"
#include "graphics/Painter.h"

namespace figure::view {

class LineRaster {
  public:
    // Logical coordinates map to the image's device pixels by `scale`, then `shift`; only the
    // device pixels in `clip` (within the image) are written.
    LineRaster(graphics::Image& image, graphics::RectI clip, double scale,
               graphics::PointF shift = {});

    // Strokes from ends[2i] to ends[2i + 1] in logical coordinates, `width` logical pixels
    // wide, in an opaque colour (0xffRRGGBB), with ends cut square to the stroke's main axis.
    void stroke(const graphics::PointF* ends, int pairs, std::uint32_t colour, double width) const;

  private:
    void strokeOne(graphics::PointF a, graphics::PointF b, double width,
                   std::uint32_t colour) const;

    unsigned char* bits_;
    std::ptrdiff_t stride_;  // bytes
    // Device pixels that may be written, edges included.
    int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
    double scale_;
    graphics::PointF shift_;
};

}  // namespace figure::view
