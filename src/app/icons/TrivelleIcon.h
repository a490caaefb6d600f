#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

// The window's icon: the logo's nine segments on the window's background, in 16 colours.
namespace trivelle_icon {

// &H00F0FBFF and &H00FF9D95 are blue-green-red; these are the same colours as RGB.
inline constexpr QRgb kBackground = 0xFFFFFBF0;
inline constexpr QRgb kStroke = 0xFF959DFF;
inline constexpr int kColours = 16;

// A square indexed image of the given size (16 and 32 are the sizes shipped). Drawn by sampling,
// with no painter, so the pixels are the same on every machine.
QImage draw(int size);

// The same drawing as a scalable SVG document, on a 32-unit grid.
QByteArray svg();

}  // namespace trivelle_icon
