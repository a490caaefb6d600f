// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ring that shows which control of the board holds the keyboard: a dashed rounded frame
// inside the control, as thick as the control is large, so it reads at every size.

#include "platform/DrawingSurface.h"
#include "platform/port/Backend.h"

namespace platform {

void paintFocusRing(Painter& painter, const RectI& area, OleColor color);

}  // namespace platform
