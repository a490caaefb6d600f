// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Asked of the system itself, before the toolkit tries and ends the program its own way.

namespace app {

// Whether a display can be opened: the X server that DISPLAY names, or a Wayland compositor.
bool displayAvailable();

}  // namespace app
