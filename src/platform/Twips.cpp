// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace platform {

float twipsPerPixel() {
    // A backend that reports no usable resolution is taken as 96 dots per inch, giving 15; 144
    // would give 10.
    const double dpi = backend().screen().logicalDpi;
    return static_cast<float>(1440.0 / (dpi > 0 ? dpi : 96.0));
}

int toPixels(float twips) {
    const double pixels = std::round(static_cast<double>(twips) / twipsPerPixel());
    // Far beyond any screen; keeps the conversion defined for absurd values.
    constexpr double kLimit = 1 << 24;
    // Written as a negation so that NaN, which fails every comparison, is caught here as well.
    if (!(pixels > -kLimit)) return -(1 << 24);
    if (!(pixels < kLimit)) return 1 << 24;
    return static_cast<int>(pixels);
}

RectI toPixelRect(float left, float top, float width, float height) {
    const int x = toPixels(left);
    const int y = toPixels(top);
    // Example at 15 twips per pixel: left 20 and width 20 give edges 1 and 3, so 2 pixels, though
    // 20 twips alone round to 1. A neighbour starting at 40 begins at 3.
    const int right = toPixels(left + width);
    const int bottom = toPixels(top + height);
    return {x, y, std::max(0, right - x), std::max(0, bottom - y)};
}

OleColor systemWindowTextColor() {
    return backend().windowTextColour().toOle();
}

}  // namespace platform
