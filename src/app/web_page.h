// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the page's module shares between its files: the window it shows, and the reading of the
// figures it keeps unread until their turn.

namespace shell {
class Form1;
}

namespace webpage {

// The page's window, made by main(); null before.
shell::Form1* fenêtre();
// Reads the figures not yet read, one a task, so that the pupil's input comes between.
void litLesFiguresEnAttente();
// Each success of `fenêtre` told to the page, for a school's platform (web_platform.cpp).
void annonceLesRéussites(shell::Form1& fenêtre);

}  // namespace webpage
