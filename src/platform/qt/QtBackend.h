// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop adapter: the port on Qt 6 Widgets. One QWidget per window; everything inside it is
// drawn by the program through the painter.

#include <memory>

#include "platform/port/Backend.h"

class QImage;
class QPainter;
class QFont;
class QWidget;

namespace platform::qt {

// The font Qt draws a design family with ("Comic Sans MS" becomes Comic Neue where it is
// missing); `points` under the smallest size Qt keeps are raised to it.
QFont qtFont(const FontSpec& font);

// A painter over a QPainter that the caller owns.
std::unique_ptr<Painter> wrap(QPainter& painter);

// The pixels of a premultiplied 32-bit QImage that the caller owns, for strokes written into
// them directly; it has no painter of its own.
std::unique_ptr<Image> wrapPixels(QImage& image);

// The one QWidget of a window this backend made (for the desktop's tests and tools); null for
// another backend's window.
QWidget* nativeWidget(NativeWindow& window);

// Needs a QApplication.
std::unique_ptr<Backend> makeBackend();

}  // namespace platform::qt
