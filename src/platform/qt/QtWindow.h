// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The port's native window on one QWidget of its own: its geometry and states, and the
// toolkit's paints and input handed to the window's events (nativeWidget, QtBackend.h).

#include <memory>

#include "platform/qt/QtBackend.h"

namespace platform::qt {

std::unique_ptr<NativeWindow> makeWindow(NativeWindowEvents& events);

}  // namespace platform::qt
