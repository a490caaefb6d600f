// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Trivelle in a page: the program on the browser adapter. The window is made and laid out by
// Form_Load, as on the desktop; then main() returns and the runtime stays alive (the module is
// linked with -sEXIT_RUNTIME=0), the page's events driving the window from then on.
//
// Built in place of web/page/demo.cpp once everything above the port compiles without Qt.

#include <emscripten/emscripten.h>

#include <memory>

#include "platform/web/WebBackend.h"
#include "shell/Form1.h"

int main() {
    platform::installBackend(platform::web::makeBackend());
    // Lives as long as the page: nothing ever closes it.
    static auto* form = new shell::Form1;
    form->Form_Load();
    emscripten_exit_with_live_runtime();
}
