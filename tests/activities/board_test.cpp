// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The activity board: hover, selection, the tried and solved marks, and a selection that runs
// inside another one's loading.

#include <gtest/gtest.h>

#include "activities/ActivityReader.h"
#include "shell/TestForm.h"

namespace {

using shell::kCouleurEssayé;
using shell::kCouleurRéussi;
using shell::kCouleurSurvol;
using shell::kFondFenêtre;
using shell_tests::TestForm;

// Label indexes start at 0 and activity numbers at 1, so choosing label 2 loads activity 3. Each
// test gets a new window.
class BoardTest : public ::testing::Test {
  protected:
    // Loading the form lays it out and loads activity 1, so label 0 is the current one when a test
    // begins.
    BoardTest() : form(1920, 1080) { form.Form_Load(); }
    platform::OleColor fond(int i) { return form.LblNumAct(i).backColor(); }
    void survole(int i) { shell_tests::envoieSouris(&form.LblNumAct(i), input::Kind::Move); }
    void choisit(int i) { shell_tests::clique(&form.LblNumAct(i)); }
    // The same choice from the keyboard: the number holds it, then Return or Space.
    void choisitAuClavier(int i, graphics::Key touche) {
        form.LblNumAct(i).setFocus();
        input::key(form, touche);
    }
    // A failed test: the current figure's drawing starts wrong.
    void échoue() {
        form.CmdTest_Click();
        // A fatal assertion in a helper returns from the helper alone; the calling test would
        // carry on.
        ASSERT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    }
    TestForm form;
};

TEST_F(BoardTest, HoverFollowsThePointerOverNeutralLabelsOnly) {
    survole(2);
    EXPECT_EQ(fond(2), kCouleurSurvol);
    survole(4);
    EXPECT_EQ(fond(2), kFondFenêtre);
    EXPECT_EQ(fond(4), kCouleurSurvol);

    // Colours set by hand stand in for a solved and a tried activity, with no test to run first.
    form.LblNumAct(6).setBackColor(kCouleurRéussi);
    form.LblNumAct(7).setBackColor(kCouleurEssayé);
    survole(6);
    survole(7);
    EXPECT_EQ(fond(4), kCouleurSurvol) << "a green or grey label leaves the highlight in place";
    EXPECT_EQ(fond(6), kCouleurRéussi);
    EXPECT_EQ(fond(7), kCouleurEssayé);

    // Over the figures nothing is reset; over the frame or the window's surface it is.
    shell_tests::envoieSouris(&form.Figure(1), input::Kind::Move);
    EXPECT_EQ(fond(4), kCouleurSurvol);
    form.Frame1_MouseMove();
    EXPECT_EQ(fond(4), kFondFenêtre);
    // The highlight is put back first, so that the window's own reset is checked apart from the
    // frame's.
    survole(4);
    form.Form_MouseMove();
    EXPECT_EQ(fond(4), kFondFenêtre);
}

TEST_F(BoardTest, AClickOnTheCurrentActivityChangesNothing) {
    survole(0);
    EXPECT_EQ(fond(0), kCouleurSurvol) << "the current label can take the hover colour";
    // Emptied after start-up has written its instruction, so that anything recorded afterwards
    // comes from the click.
    form.impressions.clear();
    choisit(0);
    EXPECT_TRUE(form.impressions.empty());
    EXPECT_EQ(form.NumAct, 1);
    EXPECT_EQ(form.LblNumAct(0).borderStyle(), 1);
}

// Label 2 turns to the tried colour once activity 3 is left after its failed test.
TEST_F(BoardTest, LeavingAfterAFailedTestMarksTheActivityTried) {
    choisit(2);
    échoue();
    std::vector<platform::OleColor> couleursPendantLeChargement;
    std::vector<platform::OleColor> textePendantLeChargement;
    form.impressions.clear();
    choisit(4);
    EXPECT_EQ(fond(2), kCouleurEssayé);
    EXPECT_EQ(form.LblNumAct(2).borderStyle(), 0);
    EXPECT_EQ(form.LblNumAct(2).foreColor(), shell::kTexteFenêtre);
    EXPECT_EQ(form.LblNumAct(4).borderStyle(), 1);
    EXPECT_EQ(form.LblNumAct(4).foreColor(), shell::kTexteFenêtre) << "red only while loading";
    EXPECT_EQ(form.NumAct, 5);
    EXPECT_EQ(form.ExoAffiché, 5);
    // The last text is the one to compare: ChargeExo first clears the summary with an empty text,
    // then writes the instruction. Index 4 of the list is activity 5.
    EXPECT_EQ(form.impressions.back().texte, activities::lesDouze().activités[4].consigne);

    // Back to 3: the caption of the failed test comes back.
    choisit(2);
    // ChargeExo takes the caption from the figure's tag and sets the default one when the tag is
    // empty, so the words of a failed test last while another activity is shown.
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_EQ(fond(2), kCouleurEssayé);
}

TEST_F(BoardTest, ReturnOrSpaceOnANumberChoosesItAsAClickDoes) {
    choisitAuClavier(2, graphics::Key::Return);
    EXPECT_EQ(form.NumAct, 3);
    EXPECT_EQ(form.ExoAffiché, 3);
    EXPECT_EQ(form.LblNumAct(0).borderStyle(), 0);
    EXPECT_EQ(form.LblNumAct(2).borderStyle(), 1);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(form.texteÉtiquettePendantConsigne.empty());
    EXPECT_EQ(form.texteÉtiquettePendantConsigne.back(), shell::kRougeChargement);
    EXPECT_EQ(form.LblNumAct(2).foreColor(), shell::kTexteFenêtre);
    EXPECT_EQ(form.impressions.back().texte, activities::lesDouze().activités[2].consigne);

    échoue();
    choisitAuClavier(4, graphics::Key::Space);
    EXPECT_EQ(form.NumAct, 5);
    EXPECT_EQ(fond(2), kCouleurEssayé) << "left after a failed test, by the keyboard too";

    // On the current number, nothing.
    form.impressions.clear();
    choisitAuClavier(4, graphics::Key::Return);
    EXPECT_TRUE(form.impressions.empty());
    EXPECT_EQ(form.NumAct, 5);
}

// The counterpart of the failed test: a visit without a test leaves no mark.
TEST_F(BoardTest, LeavingAnUntestedActivityLeavesItNeutral) {
    choisit(2);
    choisit(6);
    EXPECT_EQ(fond(2), kFondFenêtre);
}

TEST_F(BoardTest, TheLabelShowsLoadingRedWhileItsActivityLoads) {
    // Drops what earlier loading recorded, so the count of one below belongs to this choice.
    form.texteÉtiquettePendantConsigne.clear();
    choisit(8);
    ASSERT_EQ(form.texteÉtiquettePendantConsigne.size(), 1u);
    EXPECT_EQ(form.texteÉtiquettePendantConsigne[0], shell::kRougeChargement);
    EXPECT_EQ(form.LblNumAct(8).foreColor(), shell::kTexteFenêtre);
}

// The green is also what ChargeExo reads to show the title and summary instead of the instruction.
// Two round trips check that neither showing the solved activity nor leaving it changes the
// colour.
TEST_F(BoardTest, ASolvedActivityStaysGreen) {
    form.LblNumAct(1).setBackColor(kCouleurRéussi);
    choisit(1);
    choisit(3);
    EXPECT_EQ(fond(1), kCouleurRéussi);
    choisit(1);
    choisit(3);
    EXPECT_EQ(fond(1), kCouleurRéussi);
}

TEST_F(BoardTest, ASelectionQueuedDuringLoadingRunsInsideIt) {
    // The click on "9" waits in the queue; loading activity 3 lets it run.
    shell_tests::cliqueEnAttente(&form.LblNumAct(8));
    // The handler is called directly while the other click still waits. ChargeExo handles pending
    // events as its last step, so the click on label 8 loads activity 9 before this call returns;
    // the rest of the outer run must not bring activity 3 back.
    form.LblNumAct_Click(2);
    EXPECT_EQ(form.NumAct, 9);
    EXPECT_EQ(form.ExoAffiché, 9);
    // Both runs must have tidied up: no label keeps the loading red, and the border is on label 8
    // alone, not on label 2 where the outer choice began.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(form.LblNumAct(i).foreColor(), shell::kTexteFenêtre) << i;
        EXPECT_EQ(form.LblNumAct(i).borderStyle(), i == 8 ? 1 : 0) << i;
    }
    // The inner choice must also win in the stacking order, with figure 9 ranked above figure 3.
    EXPECT_GT(shell_tests::rangDansLaPile(&form.Figure(9)),
              shell_tests::rangDansLaPile(&form.Figure(3)));
    EXPECT_EQ(form.impressions.back().texte, activities::lesDouze().activités[8].consigne);
}

}  // namespace
