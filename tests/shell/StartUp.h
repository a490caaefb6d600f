// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Start-up on a screen: the window's limits and the largest font size that fits, whichever
// backend measures the texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/TestForm.h"

namespace shell_tests {

inline const std::string kLigne66(66, 'A');

// The scale factor the layout used, read back from the frame it placed at 1440 s.
inline float échelle(TestForm& form) {
    return form.Frame1->Width() / 1440.0f;
}

inline bool tientÀ(TestForm& form, float taille) {
    const float s = échelle(form);
    form.PictHypo->setFontSize(taille);
    const float w = form.PictHypo->textWidth(kLigne66);
    const float L = form.PictHypo->textHeight("A");
    const bool tient =
        form.ScaleWidth() - 210 * s > 1440 * s + w && 270 * s + 28.75f * L < form.ScaleHeight();
    form.PictHypo->setFontSize(form.TaillePolice);
    return tient;
}

struct CasÉcran {
    const char* nom;
    int largeur, hauteur;  // pixels
    float largeurFenêtre;  // twips, after start-up (and maximising)
    float hauteurFenêtre;
    bool agrandie = false;            // maximised after start-up: no limit of aspect holds
    bool premièreTropGrande = false;  // the first size tried does not fit: the search must run
};

// Starts the window on the case's screen and checks its limits and its font size.
inline void démarreSur(const CasÉcran& cas) {
    TestForm form(cas.largeur, cas.hauteur);
    form.Form_Load();
    if (cas.agrandie) form.changeWindowState(2);
    EXPECT_FLOAT_EQ(form.Left(), 0);
    EXPECT_FLOAT_EQ(form.Top(), 0);
    EXPECT_FLOAT_EQ(form.Width(), cas.largeurFenêtre);
    EXPECT_FLOAT_EQ(form.Height(), cas.hauteurFenêtre);
    EXPECT_EQ(form.WindowState(), cas.agrandie ? 2 : 0);

    const float s = échelle(form);
    EXPECT_FLOAT_EQ(s, std::min(form.Width() / 8400, (form.Height() + 15) / 7200));
    if (!cas.agrandie) {
        EXPECT_FLOAT_EQ(s, (form.Height() + 15) / 7200) << "the 4:3 limit makes the height decide";
        const float ratio = (form.Height() + 15) / form.Width();
        EXPECT_GE(ratio, 0.5625f - 1e-6f);
        EXPECT_LE(ratio, 0.75f + 1e-6f);
    }

    // Every size tried is a multiple of 0.75 below floor(12 s) × 0.75.
    const float première = std::floor(12 * s) * 0.75f - 0.75f;
    EXPECT_LE(form.TaillePolice, première);
    EXPECT_FLOAT_EQ(std::fmod(form.TaillePolice, 0.75f), 0.0f);
    EXPECT_TRUE(tientÀ(form, form.TaillePolice));
    if (cas.premièreTropGrande) {
        EXPECT_FALSE(tientÀ(form, première)) << "a row meant to need the search";
        EXPECT_LT(form.TaillePolice, première);
    }
    if (form.TaillePolice < première) {
        EXPECT_FALSE(tientÀ(form, form.TaillePolice + 0.75f)) << "the first size that fits";
    }
    EXPECT_FLOAT_EQ(form.PictHypo->fontSize(), form.TaillePolice);
    EXPECT_FLOAT_EQ(form.CmdTest->fontSize(), std::floor(6 * form.TaillePolice) * 0.15f);
    EXPECT_EQ(form.CmdTest->caption(), "Tester le dessin");
}

}  // namespace shell_tests
