// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's icon: the logo's nine segments on the window's background, in 16 colours. Plain
// C++, so that every edition draws the same icon: the desktop at 16 and 32 pixels, a web page at
// the sizes its manifest asks for.

#include <cstdint>
#include <string>
#include <vector>

namespace trivelle_icon {

// &H00F0FBFF and &H00FF9D95 are blue-green-red; these are the same colours as 0xAARRGGBB.
inline constexpr std::uint32_t kBackground = 0xFFFFFBF0;
inline constexpr std::uint32_t kStroke = 0xFF959DFF;
inline constexpr int kColours = 16;

// A square image whose pixels index its palette, row by row from the top-left corner.
struct IndexedImage {
    int size = 0;
    std::vector<std::uint32_t> palette;  // 0xAARRGGBB, from the background to the stroke
    std::vector<std::uint8_t> pixels;    // size * size indices into the palette

    std::uint32_t argb(int x, int y) const {
        return palette[pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                              static_cast<std::size_t>(x)]];
    }
};

// The icon at the given size (16 and 32 are the sizes shipped). Drawn by sampling, with no
// painter, so the pixels are the same on every machine.
IndexedImage raster(int size);

// The same drawing as a scalable SVG document, on a 32-unit grid.
std::string svg();

}  // namespace trivelle_icon
