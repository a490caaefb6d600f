// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <cstring>

#ifdef TRIVELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {
namespace {

// Tells whether a display can be opened and whether its desktop can minimise a window.
// displayAvailable() needs no Qt application: it reads the environment and may open a short X
// connection of its own. desktopCanMinimise() goes by the running Qt platform and, on xcb,
// questions the server over Qt's connection, which is borrowed and must stay open.
bool variableSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

#ifdef TRIVELLE_HAVE_XCB
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 1 means "only if it exists": a name nobody has interned gives XCB_ATOM_NONE instead of a
    // new atom.
    const auto cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // The caller owns xcb replies; a failed request gives null, which free() accepts.
    std::free(reply);
    return result;
}

// A window manager owns the selection WM_S<screen> (ICCCM) or names its check window on the root
// (EWMH); most do both.
bool windowManagerOn(xcb_connection_t* connection) {
    int screen = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), ++screen) {
        const QByteArray selection = "WM_S" + QByteArray::number(screen);
        // An atom outlives the client that interned it, so its existence proves nothing until the
        // selection has an owner.
        if (const xcb_atom_t wmS = atom(connection, selection.constData()); wmS != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, wmS), nullptr);
            const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
            if (owned) return true;
        }
        if (const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
            check != XCB_ATOM_NONE) {
            // Reads at most one 32-bit unit, enough for a window id; an absent property still gets
            // a reply, of length 0.
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, it.data->root, check, XCB_ATOM_WINDOW, 0, 1),
                nullptr);
            const bool named = property && xcb_get_property_value_length(property) > 0;
            std::free(property);
            if (named) return true;
        }
    }
    return false;
}
#endif

}  // namespace

bool displayAvailable() {
    if (variableSet("WAYLAND_DISPLAY")) return true;
#ifdef TRIVELLE_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // xcb_connect() returns an object even on failure, so it is released in both cases.
    xcb_disconnect(connection);
    return connected;
#else
    return variableSet("DISPLAY");
#endif
}

bool desktopCanMinimise() {
    const QString name = QGuiApplication::platformName();
    // Platforms that draw into memory or onto a bare framebuffer have nothing to minimise into.
    for (const char* bare :
         {"offscreen", "minimal", "minimalegl", "linuxfb", "eglfs", "vnc", "vkkhrdisplay"})
        if (name == QLatin1String(bare)) return false;
#if defined(TRIVELLE_HAVE_XCB) && QT_CONFIG(xcb)
    if (name == QLatin1String("xcb")) {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (x11 && x11->connection()) return windowManagerOn(x11->connection());
    }
#endif
    // Other platforms, and xcb without a connection to ask, count as able to minimise.
    return true;
}

}  // namespace platform
