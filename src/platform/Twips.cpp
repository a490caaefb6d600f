// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

float twipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return static_cast<float>(1440.0 / (dpi > 0 ? dpi : 96.0));
}

int toPixels(float twips) {
    const double pixels = std::round(static_cast<double>(twips) / twipsPerPixel());
    // Far beyond any screen; keeps the conversion defined for absurd values.
    constexpr double kLimit = 1 << 24;
    if (!(pixels > -kLimit)) return -(1 << 24);
    if (!(pixels < kLimit)) return 1 << 24;
    return static_cast<int>(pixels);
}

QRect toPixelRect(float left, float top, float width, float height) {
    const int x = toPixels(left);
    const int y = toPixels(top);
    const int right = toPixels(left + width);
    const int bottom = toPixels(top + height);
    return QRect(x, y, std::max(0, right - x), std::max(0, bottom - y));
}

QColor toQColor(OleColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

OleColor toOleColor(const QColor& color) {
    return static_cast<OleColor>(color.red()) | (static_cast<OleColor>(color.green()) << 8) |
           (static_cast<OleColor>(color.blue()) << 16);
}

OleColor systemWindowTextColor() {
    return toOleColor(QGuiApplication::palette().color(QPalette::WindowText));
}

}  // namespace platform
