// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lengths at the toolkit's interface are twips (1440 per inch) in single precision; controls get
// them rounded to pixels of the screen's logical resolution, which the backend reports.

#include "platform/DrawingSurface.h"
#include "platform/port/Backend.h"

namespace platform {

// 15 at 96 dots per inch.
float twipsPerPixel();

// Pixels for a position: edges are rounded, not sizes, so that controls laid edge to edge in
// twips stay edge to edge on the screen.
int toPixels(float twips);
RectI toPixelRect(float left, float top, float width, float height);

inline Colour toColour(OleColor color) {
    return Colour::fromOle(color);
}
// The system's colour for text on a window, which the design names for the focus box.
OleColor systemWindowTextColor();

}  // namespace platform
