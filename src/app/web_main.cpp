// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Trivelle in a page: the program on the browser adapter. The window is made and laid out by
// Form_Load, as on the desktop; then main() returns and the runtime stays alive (the module is
// linked with -sEXIT_RUNTIME=0, and the page calls main() itself: web/site/main.js), the page's
// events driving the window from then on.
//
// What the page tells its tests is web_probe.cpp's; a teacher's set opened in it, web_sets.cpp's;
// the page in a school's platform, web_platform.cpp's.

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include "app/web_page.h"
#include "platform/web/WebBackend.h"
#include "shell/Form1.h"

namespace {

shell::Form1* form = nullptr;

// The figures not read for the first frame, one a task so that the pupil's input comes between:
// a figure needed before its turn (a click on its number) is read then.
void readNextFigure(void*) {
    for (int n = 1; n <= form->NombreDActivités(); ++n) {
        if (form->Figure(n).readKeptText()) {
            emscripten_set_timeout(readNextFigure, 0, nullptr);
            return;
        }
    }
}

// The window stated for assistive technology once its first frame is out, then the figures.
void describeThenRead(void*) {
    form->DécritLaFenêtre();
    emscripten_set_timeout(readNextFigure, 0, nullptr);
}

// Called in the frame that paints the window first, before the browser shows it: what follows
// waits for a task of its own.
EM_BOOL afterFirstFrame(double, void*) {
    emscripten_set_timeout(describeThenRead, 0, nullptr);
    return EM_FALSE;
}

}  // namespace

namespace webpage {

shell::Form1* fenêtre() {
    return form;
}

void litLesFiguresEnAttente() {
    emscripten_set_timeout(readNextFigure, 0, nullptr);
}

}  // namespace webpage

int main() {
    platform::installBackend(platform::web::makeBackend());
    // Lives as long as the page: nothing ever closes it.
    form = new shell::Form1(nullptr, shell::LectureDesFigures::AuBesoin);
    form->Form_Load();
    webpage::annonceLesRéussites(*form);
    emscripten_request_animation_frame(afterFirstFrame, nullptr);
    // Returning keeps the runtime (no exit at all, see above), without the exception that
    // emscripten_exit_with_live_runtime() throws to unwind main()'s stack.
    return 0;
}
