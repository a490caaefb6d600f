// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Display.h"

#include <cstdlib>

#ifdef TRIVELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace app {
namespace {

bool variableSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

// With Wayland the variable alone decides and no connection is tried; for X, a real connection is
// tried when XCB is built in.
bool displayAvailable() {
    if (variableSet("WAYLAND_DISPLAY")) return true;
#ifdef TRIVELLE_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // Needed after a failed connection too: xcb_connect returns an object to free even then.
    xcb_disconnect(connection);
    return connected;
#else
    return variableSet("DISPLAY");
#endif
}

}  // namespace app
