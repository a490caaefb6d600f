// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and quit.

#include "platform/port/Backend.h"
#include "shell/Form1.h"

namespace shell {

void Form1::Form_Load() {
    if (lecture_ == LectureDesFigures::AuDépart) DécritLaFenêtre();
    setTop(0);
    setLeft(0);
    FormeChargée = 0;
    NumAct = 1;
    ExoAffiché = 1;
    // Lays nothing out: the layout is still disabled.
    setHeight(screenTwips().Height() - 15.0f);
    FormeChargée = 1;
    // Lays the window out and loads activity 1.
    setWidth(screenTwips().Width());
    Show();
    PictTab->setVisible(true);
    PictTab->setFocus();
    Refresh();
    for (int i = 2; i <= NombreDActivités(); ++i) Figure(i).setVisible(true);
    Décrit();
}

void Form1::DécritLaFenêtre() {
    if (accessible_) return;
    platform::Accessibility* a = platform::backend().accessibility();
    if (!a) return;
    accessible_ = std::make_unique<Accessible>(*this, *a);
    // Once the window is loaded: what it shows already, and where its focus is.
    if (FormeChargée) accessible_->tell();
}

void Form1::CommandFin_Click() {
    for (int i = 1; i <= NombreDActivités(); ++i) Figure(i).setVisible(false);
    finDuProgramme();
}

}  // namespace shell
