// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading an activity: what goes to the printers, the boxes shown, the test button's caption.

#include <gtest/gtest.h>

#include "activities/ActivityReader.h"
#include "activities/Textes.h"
#include "shell/TestForm.h"

namespace {

using activities_tests::texte;
using shell_tests::Impression;
using shell_tests::TestForm;

// Checks what loading an activity prints and which boxes it shows. The tests set the state that
// loading depends on, call charge, then compare the recorded prints and the visible controls. A
// number label's back colour tells a solved activity from an unsolved one, and the figure's Tag
// carries the button's caption from one load to the next.
class LoadingTest : public ::testing::Test {
  protected:
    LoadingTest() : form(1920, 1080) { form.Form_Load(); }
    // Loads activity n as the board would, and returns what went to the printers.
    std::vector<Impression> charge(int n) {
        form.NumAct = static_cast<std::int16_t>(n);
        // Start-up and earlier loads may have printed too; without the clearing, their prints
        // would come first and shift the indexes used below.
        form.impressions.clear();
        form.hauteursRésumé.clear();
        form.ChargeExo();
        // A copy, so a result kept by a test survives the next clear.
        return form.impressions;
    }
    TestForm form;
};

TEST_F(LoadingTest, AnUnsolvedActivityShowsItsInstructionAndTheTestButton) {
    for (int n = 1; n <= 12; ++n) {
        const auto impressions = charge(n);
        // The empty summary comes first: it clears the box of what the last activity left there.
        const std::vector<Impression> attendues = {
            {Impression::Résumé, std::string(), 0},
            {Impression::Consigne, activities::lesDouze().activités.at(n - 1).consigne, 0}};
        EXPECT_EQ(impressions, attendues) << "activity " << n;
        EXPECT_TRUE(form.PictHypo->Visible());
        EXPECT_FALSE(form.PictDonc->Visible());
        EXPECT_TRUE(form.CmdTest->Visible());
        EXPECT_EQ(form.CmdTest->caption(), "Tester le dessin");
        EXPECT_EQ(form.Figure(n).tag(), "Tester le dessin") << "kept in the Tag";
    }
}

TEST_F(LoadingTest, TheCaptionOfAFailedTestComesBackFromTheFiguresTag) {
    form.Figure(5).setTag("Tester à nouveau le dessin");
    charge(5);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    // Another activity in between changes the button's caption, so the second load of 5 cannot
    // pass on a caption left over.
    charge(6);
    EXPECT_EQ(form.CmdTest->caption(), "Tester le dessin");
    charge(5);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
}

TEST_F(LoadingTest, ASolvedActivityShowsItsSummaryThenItsTitle) {
    // 2 and 3 have no summary lines and the text of 4 depends on NomDroite, so they have tests of
    // their own.
    for (int n : {1, 5, 6, 7, 8, 9, 10, 11, 12}) {
        form.LblNumAct(n - 1).setBackColor(shell::kCouleurRéussi);
        // Read before the load, to show that the load does not change it.
        const std::string tag = form.Figure(n).tag();
        const auto impressions = charge(n);
        const activities::Activité& t = activities::lesDouze().activités.at(n - 1);
        const std::vector<Impression> attendues = {{Impression::Résumé, std::string(), 0},
                                                   {Impression::Résumé, t.résumé[0], 0},
                                                   {Impression::Résumé, t.résumé[1], -1},
                                                   {Impression::Résumé, t.résumé[2], -1},
                                                   {Impression::Consigne, t.titre, 0}};
        EXPECT_EQ(impressions, attendues) << "activity " << n;
        EXPECT_TRUE(form.PictHypo->Visible());
        EXPECT_TRUE(form.PictDonc->Visible());
        EXPECT_FALSE(form.CmdTest->Visible());
        EXPECT_EQ(form.Figure(n).tag(), tag) << "a solved activity leaves the Tag alone";
    }
}

TEST_F(LoadingTest, SolvedActivities2And3ShowOnlyTheirTitleAndAnEmptySummaryBox) {
    for (int n : {2, 3}) {
        form.LblNumAct(n - 1).setBackColor(shell::kCouleurRéussi);
        const std::vector<Impression> attendues = {
            {Impression::Résumé, std::string(), 0},
            {Impression::Consigne, activities::lesDouze().activités.at(n - 1).titre, 0}};
        EXPECT_EQ(charge(n), attendues);
        EXPECT_TRUE(form.PictDonc->Visible());
        EXPECT_FALSE(form.CmdTest->Visible());
    }
}

TEST_F(LoadingTest, Activity4NamesTheAltitudeThatWasDrawn) {
    form.LblNumAct(3).setBackColor(shell::kCouleurRéussi);
    // Indexed by activity number, not from 0 as the labels are: activity 4 uses NomDroite[4] and
    // LblNumAct(3).
    form.NomDroite[4] = "(AH)";
    const auto impressions = charge(4);
    // The clear, three summary lines and the title; entries 1 and 3 below are the first and third
    // lines.
    ASSERT_EQ(impressions.size(), 5u);
    EXPECT_EQ(impressions[1].texte, texte("La droite (AH) passe par un sommet du triangle ABC|"));
    EXPECT_EQ(impressions[3].texte,
              texte("Donc la droite (AH) est une des hauteurs du triangle ABC."));
}

TEST_F(LoadingTest, Activity12SeparatesItsSummaryLinesByHalfALine) {
    form.LblNumAct(11).setBackColor(shell::kCouleurRéussi);
    charge(12);
    ASSERT_EQ(form.hauteursRésumé.size(), 4u);  // the clear, then three lines
    const float demi = form.PictDonc->textHeight("A") / 2;
    // A pair holds where a line starts and where it ends. With a text height of 16, a line ending
    // at 40 puts the next one at 48.
    EXPECT_FLOAT_EQ(form.hauteursRésumé[2].first, form.hauteursRésumé[1].second + demi);
    EXPECT_FLOAT_EQ(form.hauteursRésumé[3].first, form.hauteursRésumé[2].second + demi);

    form.LblNumAct(0).setBackColor(shell::kCouleurRéussi);
    charge(1);
    EXPECT_FLOAT_EQ(form.hauteursRésumé[2].first, form.hauteursRésumé[1].second) << "no gap";
}

TEST_F(LoadingTest, ARepeatedLoadOrAResizeShowsTheSameTexts) {
    form.LblNumAct(7).setBackColor(shell::kCouleurRéussi);
    const auto une = charge(8);
    const auto deux = charge(8);
    EXPECT_EQ(une, deux);
    // The window change prints again without going through charge, so the record is cleared here.
    form.impressions.clear();
    form.changeWindowState(2);
    EXPECT_EQ(form.impressions, une);
}

}  // namespace
