// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The adapter's painters: one on an image (WebImages.h), and one on the page's canvas for one
// paint of a window.

#include <memory>
#include <vector>

#include "platform/port/Backend.h"

namespace platform::web {

class WebImage;

// A painter on `image`, measuring text with `backend`'s fonts.
std::unique_ptr<Painter> imagePainter(Backend& backend, WebImage& image);

// The painter of one paint of a window on the page's canvas `context`, `canvas` device pixels
// large: the window's top-left at `origin` (device pixels), `ratio` device pixels to one of the
// window's, clipped to `pieces` of the window, which do not overlap.
std::unique_ptr<Painter> windowPainter(Backend& backend, int context, double ratio, PointF origin,
                                       SizeI canvas, const std::vector<RectI>& pieces);

}  // namespace platform::web
