// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and quit.

#include <gtest/gtest.h>

#include <cstdio>

#include "activities/ActivityReader.h"
#include "shell/TestForm.h"

namespace {

using shell_tests::Impression;
using shell_tests::TestForm;

TEST(StartUp, Activity1IsCurrentAndShown) {
    TestForm form(1024, 768);
    // Before loading the button carries the caption for a further try. Checking it first shows
    // that Form_Load is what sets the caption for a first try.
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    form.Form_Load();

    EXPECT_EQ(form.caption(), "Trivelle (1)");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.NumAct, 1);
    EXPECT_EQ(form.ExoAffiché, 1);
    EXPECT_EQ(form.FormeChargée, 1);
    // The labels count from 0 and the figures from 1: activity 1 is LblNumAct(0) and Figure(1).
    for (int i = 0; i < 12; ++i) EXPECT_EQ(form.LblNumAct(i).borderStyle(), i == 0 ? 1 : 0) << i;
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(form.Figure(i).Visible()) << i;
    // With the twelve figures visible in one place, stacking order alone decides which is seen, so
    // figure 1 must be above each of the others.
    for (int i = 2; i <= 12; ++i)
        EXPECT_GT(shell_tests::rangDansLaPile(&form.Figure(1)),
                  shell_tests::rangDansLaPile(&form.Figure(i)));
    EXPECT_TRUE(form.PictTab->Visible());
    EXPECT_TRUE(form.PictTab->holdsFocus());
    EXPECT_EQ(form.CmdTest->caption(), "Tester le dessin");
    EXPECT_TRUE(form.CmdTest->Visible());
    EXPECT_EQ(form.Figure(1).tag(), "Tester le dessin");
    ASSERT_FALSE(form.impressions.empty());
    // Layout runs may have printed earlier texts. The last one is what the pupil reads, and it
    // must be the first activity's instruction.
    EXPECT_EQ(form.impressions.back(),
              (Impression{Impression::Consigne, activities::lesDouze().activités[0].consigne, 0}));
}

// Form_Load is not called here, so these are the values the constructor leaves. That is why figure
// 1 alone is visible, while after loading all twelve are.
TEST(StartUp, TheFiguresCarryTheirDesign) {
    TestForm form(1024, 768);
    for (int i = 1; i <= 12; ++i) {
        platform::FigureControl& figure = form.Figure(i);
        EXPECT_EQ(figure.Visible(), i == 1);
        EXPECT_EQ(figure.toolTipText(), " Clique sur la figure pour l'activer ");
        // Two digits and the terminator need three characters: the numbers run from "01" to "12".
        char numéro[4];
        std::snprintf(numéro, sizeof numéro, "%02d", i);
        EXPECT_EQ(figure.numero_provisoire_pour_imprimer, numéro);
        EXPECT_EQ(figure.version, "1.3.3");
        EXPECT_FALSE(figure.affecter_textedelafigure);
        EXPECT_FALSE(figure.textedelafigure().empty());
        EXPECT_EQ(figure.derniereErreur(), std::string()) << "figure " << i;
    }
    // The spaces around the tool tips are part of the expected text and differ from one label to
    // another, so they are compared as they stand.
    EXPECT_EQ(form.LblNumAct(5).toolTipText(), " Hauteur d'un triangle relative à un côté  ");
    EXPECT_EQ(form.LblNumAct(9).toolTipText(), " Axe de symétrie d'une figure");
    EXPECT_EQ(form.CommandRéduire->toolTipText(), " Réduire ");
    EXPECT_EQ(form.CommandFin->toolTipText(), " Quitter ");
    EXPECT_EQ(form.CommandFin->caption(), "r");
    EXPECT_EQ(form.Frame1->caption(), "Activité");
    EXPECT_FALSE(form.PictDonc->Visible());
    EXPECT_FALSE(form.PictTab->Visible());
}

// The page's window reads each figure when first needed: up to that, and after a click on a
// number whose figure was not read yet, it is the window that read them all at once.
TEST(StartUp, FiguresReadWhenNeededActAsThoseReadAtOnce) {
    using shell::LectureDesFigures;
    // Two windows on the same screen get the same calls, and differ only in when their figures are
    // read.
    TestForm àLaFois(1024, 768);
    TestForm auBesoin(1024, 768, LectureDesFigures::AuBesoin);
    const auto compare = [&](const char* quand) {
        EXPECT_EQ(auBesoin.NumAct, àLaFois.NumAct) << quand;
        EXPECT_EQ(auBesoin.impressions, àLaFois.impressions) << quand;
        EXPECT_EQ(auBesoin.ConsigneAffichée, àLaFois.ConsigneAffichée) << quand;
        EXPECT_EQ(auBesoin.CmdTest->caption(), àLaFois.CmdTest->caption()) << quand;
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(auBesoin.Figure(i).Visible(), àLaFois.Figure(i).Visible()) << quand << i;
            // Compared for all twelve, read or not: a figure still waiting to be read must already
            // give its text.
            EXPECT_EQ(auBesoin.Figure(i).textedelafigure(), àLaFois.Figure(i).textedelafigure());
        }
        // Points and view are compared for the current figure alone, the one that both windows
        // must have read by then.
        const int n = àLaFois.NumAct;
        EXPECT_EQ(auBesoin.Figure(n).pointsMobiles(), àLaFois.Figure(n).pointsMobiles()) << quand;
        EXPECT_EQ(auBesoin.Figure(n).vue().size(), àLaFois.Figure(n).vue().size()) << quand;
    };
    àLaFois.Form_Load();
    auBesoin.Form_Load();
    compare("after loading");
    EXPECT_FALSE(auBesoin.Figure(1).readKeptText()) << "the figure shown is read";
    // Index 4 is activity 5. Both windows need the click before they are compared.
    shell_tests::clique(&àLaFois.LblNumAct(4));
    shell_tests::clique(&auBesoin.LblNumAct(4));
    compare("after a click on 5");
    EXPECT_EQ(auBesoin.NumAct, 5);
    EXPECT_FALSE(auBesoin.Figure(5).readKeptText()) << "read for the click";
    // A true result means that a text was still waiting. compare has asked this figure for its
    // text twice by now, so asking for the text does not cause the reading.
    EXPECT_TRUE(auBesoin.Figure(9).readKeptText()) << "never needed, still kept";
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(àLaFois.Figure(i).readKeptText()) << i;
}

// Records the order in which the figures are hidden: a hidden figure asks the window for a
// paint of where it was, so the figures are looked at before each paint and at the end.
struct Observateur {
    std::vector<int> cachées;
    // Thirteen places let a figure's number serve as its index; place 0 is not used.
    std::vector<bool> vues = std::vector<bool>(13, false);
    // Notes a figure the first time it is found hidden and skips it from then on. Figures hidden
    // between two looks are added in ascending order, so the real order is known only if a look
    // follows each hiding.
    void regarde(TestForm& form) {
        for (int i = 1; i <= 12; ++i) {
            if (vues[static_cast<std::size_t>(i)] || form.Figure(i).Visible()) continue;
            vues[static_cast<std::size_t>(i)] = true;
            cachées.push_back(i);
        }
    }
};

TEST(Quit, HidesTheFiguresInOrderThenEndsTheProgram) {
    TestForm form(1024, 768);
    form.Form_Load();
    Observateur observateur;
    // A first look before the click: a figure already hidden would enter the list here and be
    // taken for one hidden by quitting.
    observateur.regarde(form);
    ASSERT_TRUE(observateur.cachées.empty()) << "every figure is shown before";
    form.avantChaquePeinture = [&] { observateur.regarde(form); };
    int finsVues = -1;
    std::vector<int> cachéesÀLaFin;
    // Replaces the counter that TestForm installs, so fins stays at 0 in this test. The look taken
    // here catches the last figure hidden, and the list is copied at that moment, so a figure
    // hidden after the end of the program would be missing from it.
    form.finDuProgramme = [&] {
        finsVues = 1;
        observateur.regarde(form);
        cachéesÀLaFin = observateur.cachées;
    };
    shell_tests::clique(form.CommandFin);
    EXPECT_EQ(finsVues, 1);
    EXPECT_EQ(cachéesÀLaFin, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
