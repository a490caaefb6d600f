// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The proportional layout: window limits, scale factor, base font size and the placement of every
// control, recomputed from the window's size on every resize.

#include <cmath>

#include "shell/Form1.h"

namespace shell {
namespace {

// The reference line whose width sets the width of the instruction and summary boxes.
const std::string kLigneDeRéférence(66, 'A');

// Font sizes other than the base size are multiples of 0.15 points.
float taille015(float k) {
    return std::floor(k) * 0.15f;
}

}  // namespace

void Form1::Form_Resize() {
    if (WindowState() == Minimised || FormeChargée == 0) return;
    // Where the platform closes the window, it also ends full screen by itself (Esc): the maximise
    // button, the only one there is, shows the state at once. On the desktop the symbol waits for
    // the pointer to cross the window.
    if (nativeWindow().ownsClosing()) SymboleDeLÉtat();

    // Limits of a normal window: on the screen, not below the smallest size, between 16:9 and 4:3.
    // Each test reads the values in force, which a nested run may already have corrected.
    if (WindowState() == Normal) {
        const platform::Screen& écran = screenTwips();
        const float largeurÉcran = écran.Width();
        const float hauteurUtile = écran.Height() - 15.0f;
        if (Width() > largeurÉcran) setWidth(largeurÉcran);
        if (Height() > hauteurUtile) setHeight(hauteurUtile);
        if (Height() < 3785.0f) setHeight(3785.0f);
        if (Width() < 5600.0f) setWidth(5600.0f);
        if (Width() * 0.75f < Height() + 15.0f) setHeight(Width() * 0.75f - 15.0f);
        if (Width() * 0.5625f > Height() + 15.0f) setWidth((Height() + 15.0f) * 16.0f / 9.0f);
        if (Left() + Width() > largeurÉcran) setLeft(largeurÉcran - Width());
        if (Top() + Height() > hauteurUtile) setTop(écran.Height() - Height() - 15.0f);
        if (Left() < 0.0f) setLeft(0.0f);
        if (Top() < 0.0f) setTop(0.0f);
    }

    const float parHauteur = (Height() + 15.0f) / 7200.0f;
    const float parLargeur = Width() / 8400.0f;
    const float s = parLargeur < parHauteur ? parLargeur : parHauteur;

    // The largest size, in steps of 0.75 points, at which the instruction line fits beside the
    // board and the column of boxes fits the height. The loop stops at 0.75 points, the smallest
    // size in that series, even if nothing fits there: only a window far below the normal limits
    // (maximised on a tiny screen) reaches it, and a zero or negative size has no font.
    constexpr float kPlusPetiteTaille = 0.75f;
    float w = 0;
    float L = 0;
    TaillePolice = std::floor(12.0f * s) * 0.75f;
    for (;;) {
        TaillePolice -= 0.75f;
        const bool auPlancher = TaillePolice <= kPlusPetiteTaille;
        if (auPlancher) TaillePolice = kPlusPetiteTaille;
        PictHypo->setFontSize(TaillePolice);
        w = PictHypo->textWidth(kLigneDeRéférence);
        L = PictHypo->textHeight("A");
        const float SW = ScaleWidth();
        const float SH = ScaleHeight();
        const bool largeurTient = SW - 210.0f * s > 1440.0f * s + w;
        const bool hauteurTient = 270.0f * s + 28.75f * L < SH;
        if ((largeurTient && hauteurTient) || auPlancher) break;
    }

    const float SW = ScaleWidth();
    const float SH = ScaleHeight();
    platform::FigureControl& figure1 = Figure(1);

    Frame1->setFontSize(taille015(36.0f * s));
    Frame1->Move(120.0f * s, 30.0f * s, 1440.0f * s, 1200.0f * s);

    CommandFin->setFontSize(taille015(30.0f * s));
    CommandFin->setWidth(144.0f * s);
    CommandFin->setHeight(135.0f * s);
    CommandFin->setLeft(SW - CommandFin->Width() - 15.0f);
    for (platform::CommandButton* bouton : {CommandAgrandir, CommandRéduire}) {
        bouton->setFontSize(CommandFin->fontSize());
        bouton->setWidth(CommandFin->Width());
        bouton->setHeight(CommandFin->Height());
    }
    // Without the close button, maximise takes its corner.
    CommandAgrandir->setLeft(CommandFin->isHidden()
                                 ? CommandFin->Left()
                                 : CommandFin->Left() - CommandAgrandir->Width() - 15.0f);
    CommandRéduire->setLeft(CommandAgrandir->Left() - CommandRéduire->Width());

    PictDonc->setFontSize(TaillePolice);
    PictDonc->setHeight(6.25f * PictDonc->textHeight("A"));
    PictHypo->setHeight(3.5f * L);
    figure1.setHeight(19.0f * L);
    PictHypo->setTop(135.0f * s);
    PictHypo->setWidth(PictHypo->textWidth(kLigneDeRéférence));
    PictHypo->setLeft((Frame1->Left() + Frame1->Width() + SW - PictHypo->Width()) / 2.0f);
    PictDonc->setLeft(PictHypo->Left());
    PictDonc->setWidth(PictHypo->Width());
    PictDonc->setTop(SH - PictDonc->Height() - 30.0f * s);
    figure1.setTop((PictHypo->Top() + PictHypo->Height() + PictDonc->Top() - figure1.Height()) /
                   2.0f);
    figure1.setWidth(1.5f * figure1.Height());
    if (figure1.Width() < PictHypo->Width())
        figure1.setLeft(PictHypo->Left());
    else
        figure1.setLeft(SW - 90.0f - figure1.Width());

    CmdTest->setFontSize(taille015(6.0f * TaillePolice));
    CmdTest->setTop(figure1.Top() + figure1.Height() + 300.0f * s);
    CmdTest->setWidth(2715.0f * s);
    CmdTest->setHeight(300.0f * s);
    CmdTest->setLeft(figure1.Left() + (figure1.Width() - CmdTest->Width()) * 2.0f / 3.0f);

    CommandDouze->setFontSize(CmdTest->fontSize());
    CommandDouze->Move(Frame1->Left(), Frame1->Top() + Frame1->Height() + 120.0f * s,
                       Frame1->Width(), 300.0f * s);

    const float tailleÉtiquettes = taille015(45.0f * s);
    for (int i = 0; i < NombreDActivités(); ++i) {
        platform::Label& étiquette = LblNumAct(i);
        étiquette.setFontSize(tailleÉtiquettes);
        étiquette.Move((60.0f + 270.0f * static_cast<float>(i % 5)) * s,
                       (300.0f + 258.0f * static_cast<float>(i / 5)) * s, 225.0f * s, 207.0f * s);
    }

    PictTab->setTop(SH - PictTab->Height() - 30.0f * s);
    PictTab->setLeft(Frame1->Left() + 30.0f * s);

    for (int i = 2; i <= NombreDActivités(); ++i)
        Figure(i).Move(figure1.Left(), figure1.Top(), figure1.Width(), figure1.Height());

    DessineLogo(s);
    ChargeExo();
    setMousePointer(DefaultPointer);
}

}  // namespace shell
