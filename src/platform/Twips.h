// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lengths at the toolkit's interface are twips (1440 per inch) in single precision; widgets get
// them rounded to pixels of the screen's logical resolution.

#include <QColor>
#include <QRect>

#include "platform/DrawingSurface.h"

namespace platform {

// 15 at 96 dots per inch.
float twipsPerPixel();

// Pixels for a position: edges are rounded, not sizes, so that controls laid edge to edge in
// twips stay edge to edge on the screen.
int toPixels(float twips);
QRect toPixelRect(float left, float top, float width, float height);

QColor toQColor(OleColor color);
OleColor toOleColor(const QColor& color);
// The system's colour for text on a window, which the design names for the focus box.
OleColor systemWindowTextColor();

}  // namespace platform
