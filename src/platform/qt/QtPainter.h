// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The port's painter over a QPainter; wrap() (QtBackend.h) over one the caller owns.

#include <QPainter>
#include <memory>

#include "platform/qt/QtBackend.h"

namespace platform::qt {

// A painter that owns its QPainter, on one of the backend's images.
std::unique_ptr<Painter> wrapOwned(std::unique_ptr<QPainter> painter);

}  // namespace platform::qt
