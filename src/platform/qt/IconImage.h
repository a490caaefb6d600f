// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The icon as a Qt image, for the desktop window and the tools that write the shipped files.

#include <QImage>
#include <QList>

#include "icons/TrivelleIcon.h"

namespace trivelle_icon {

inline QImage draw(int size) {
    const IndexedImage drawn = raster(size);
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(drawn.palette.begin(), drawn.palette.end()));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, drawn.pixels[static_cast<std::size_t>(y * size + x)]);
        }
    }
    return image;
}

}  // namespace trivelle_icon
