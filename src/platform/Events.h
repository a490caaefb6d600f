// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Runs the handlers of every window event that is waiting (clicks, moves, paints), then returns.
void processPendingEvents();

}  // namespace platform
