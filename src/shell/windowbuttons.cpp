// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own buttons and the screen clamp.

#include "shell/Form1.h"

namespace shell {

void Form1::CommandRéduire_Click() {
    changeWindowState(Minimised);
    PictTab->setFocus();
}

void Form1::CommandAgrandir_Click() {
    if (WindowState() == Normal) {
        CommandAgrandir->setCaption("2");
        changeWindowState(Maximised);
    } else {
        CommandAgrandir->setCaption("1");
        changeWindowState(Normal);
    }
    PictTab->setFocus();
}

void Form1::MontreLesBoutonsDeLaFenêtre() {
    // Where the platform closes the window (a browser its page's tab), the program has no button
    // to close it, none to minimise what cannot be minimised, and maximises only where the
    // platform can (to full screen). A desktop without a window manager keeps its minimise
    // button, which then leaves the window as it is.
    const platform::NativeWindow& natif = nativeWindow();
    if (!natif.ownsClosing()) return;
    CommandFin->setVisible(false);
    CommandRéduire->setVisible(natif.canEnter(platform::NativeState::Minimised));
    CommandAgrandir->setVisible(natif.canEnter(platform::NativeState::Maximised));
}

void Form1::SymboleDeLÉtat() {
    const bool agrandie = WindowState() != Normal;
    CommandAgrandir->setToolTipText(agrandie ? " Restaurer " : " Agrandir ");
    CommandAgrandir->setCaption(agrandie ? "2" : "1");
}

void Form1::Form_MouseMove() {
    RéinitialiseSurvol();
    if (WindowState() != Normal) {
        SymboleDeLÉtat();
        return;
    }
    // Pulls a window moved partly off the screen back onto it; the left and top edges win.
    const float W = screenTwips().Width();
    const float H = screenTwips().Height();
    if (Left() + Width() > W) setLeft(W - Width());
    if (Top() + Height() > H - 15.0f) setTop(H - Height() - 15.0f);
    if (Left() < 0.0f) setLeft(0.0f);
    if (Top() < 0.0f) setTop(0.0f);
    SymboleDeLÉtat();
}

}  // namespace shell
