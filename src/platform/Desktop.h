// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop offers, asked of the system itself where the toolkit does not say.

namespace platform {

// Whether a display can be opened, before the toolkit tries: the X server that DISPLAY names, or
// a Wayland compositor.
bool displayAvailable();

// Whether something on the running desktop can minimise a window: on X11, a window manager.
bool desktopCanMinimise();

}  // namespace platform
