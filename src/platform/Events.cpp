// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Events.h"

#include "platform/port/Backend.h"

namespace platform {

void processPendingEvents() {
    backend().processPendingEvents();
}

}  // namespace platform
