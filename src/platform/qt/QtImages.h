// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The backend's images, each a premultiplied 32-bit QImage, and the pixels of a QImage held
// elsewhere (wrapPixels, QtBackend.h).

#include <QImage>
#include <memory>

#include "platform/qt/QtBackend.h"

namespace platform::qt {

std::unique_ptr<Image> makeImage(SizeI deviceSize, double ratio);

// The QImage of an image made here; null for any other image.
const QImage* qtImage(const Image& image);

}  // namespace platform::qt
