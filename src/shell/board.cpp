// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The activity board: hover highlight, selection, and the change of activity.

#include "shell/Form1.h"

namespace shell {

void Form1::RéinitialiseSurvol() {
    for (int i = 1; i <= NombreDActivités(); ++i) {
        platform::Label& étiquette = LblNumAct(i - 1);
        if (étiquette.backColor() == kCouleurSurvol) étiquette.setBackColor(backColor());
    }
}

void Form1::Frame1_MouseMove() {
    RéinitialiseSurvol();
}

void Form1::LblNumAct_MouseMove(int Index) {
    platform::Label& étiquette = LblNumAct(Index);
    if (étiquette.backColor() != backColor()) return;
    RéinitialiseSurvol();
    étiquette.setBackColor(kCouleurSurvol);
}

void Form1::LblNumAct_Click(int Index) {
    if (Index + 1 == NumAct) return;
    platform::Label& quittée = LblNumAct(NumAct - 1);
    quittée.setForeColor(kTexteFenêtre);
    quittée.setBorderStyle(0);
    // An activity left after a failed test is marked as tried.
    if (CmdTest->Visible() && CmdTest->caption().find("nouveau") != std::string::npos)
        quittée.setBackColor(kCouleurEssayé);
    platform::Label& choisie = LblNumAct(Index);
    choisie.setForeColor(kRougeChargement);
    choisie.setBorderStyle(1);
    NumAct = static_cast<std::int16_t>(Index + 1);
    ChangeExo();
}

void Form1::ChangeExo() {
    if (ExoAffiché == NumAct) return;
    ExoAffiché = NumAct;
    Figure(NumAct).ZOrder();
    // A click queued meanwhile may run a whole selection inside this one; the label to restore
    // is the one of the newest activity.
    ChargeExo();
    LblNumAct(NumAct - 1).setForeColor(kTexteFenêtre);
}

}  // namespace shell
