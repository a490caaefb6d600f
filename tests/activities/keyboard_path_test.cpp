// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's path through the port: the keys reach the window as every backend hands them
// on, and Tab, Shift+Tab, Return, Space and the arrows go where the pupil expects.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityReader.h"
#include "activities/KeyboardPath.h"
#include "platform/FigureControl.h"
#include "support/WindowInput.h"

namespace {

using activities_tests::clavier;
using activities_tests::numéros;
using activities_tests::suite;

// Checks which stop the keyboard goes to next: first with shell::arrêtVoisin on bare lists of
// stops, then on a loaded window driven by keys. The window tests start from Form_Load, walk with
// parcours, tab and tabArrière, press keys through touche, and read back the name of the holder
// with clavier. A walk starts where the last one ended, so the step counts in a test depend on the
// calls before them. Selecting an activity or solving it changes the stops, and the later walks of
// the same test check the new path.
class WindowKeyboard : public activities_tests::ClavierDeLaFenêtre {
  protected:
    void SetUp() override { form.Form_Load(); }
    void touche(Key key, unsigned modifiers = graphics::NoModifier) override {
        input::key(form, key, modifiers);
    }
};

TEST(KeyboardPath, GoesRoundAndGoesOnFromWhereAStopWas) {
    using shell::Arrêt;
    // Ranks count from 0, so n12 is the number shown as 12. Rank -1 means the figure holds the
    // keyboard with no point chosen: it sorts before p0, so forward gives p0 and backward the last
    // number.
    const Arrêt n1{Arrêt::Numéro, 0}, n12{Arrêt::Numéro, 11}, p0{Arrêt::Point, 0},
        p1{Arrêt::Point, 1}, p2{Arrêt::Point, 2}, bouton{Arrêt::Bouton, 0},
        figureSansPoint{Arrêt::Point, -1};
    const std::vector<Arrêt> avecBouton = {n1, n12, p0, p1, bouton};
    const std::vector<Arrêt> sansBouton = {n1, n12, p0, p1};
    const std::vector<Arrêt> sansPoint = {n1, n12, bouton};
    struct Cas {
        const char* quoi;
        // A reference, so the lists above must outlive the cases. A starting stop may be absent
        // from its list, as p2 is from avecBouton.
        const std::vector<Arrêt>& arrêts;
        std::optional<Arrêt> depuis;
        bool enAvant;
        Arrêt attendu;
    };
    const Cas cas[] = {
        {"nowhere yet, forward: the first number", avecBouton, std::nullopt, true, n1},
        {"nowhere yet, backward: the button", avecBouton, std::nullopt, false, bouton},
        {"the last number to the first point", avecBouton, n12, true, p0},
        {"the first point back to the last number", avecBouton, p0, false, n12},
        {"the last point to the button", avecBouton, p1, true, bouton},
        {"round after the button", avecBouton, bouton, true, n1},
        {"round before the first number", avecBouton, n1, false, bouton},
        {"the figure held, no point: its first point next", avecBouton, figureSansPoint, true, p0},
        {"the figure held, no point: the last number before", avecBouton, figureSansPoint, false,
         n12},
        {"a point gone: the one after where it stood", avecBouton, p2, true, bouton},
        {"a point gone, backward", avecBouton, p2, false, p1},
        {"the hidden button, forward: round", sansBouton, bouton, true, n1},
        {"the hidden button, backward: the last point", sansBouton, bouton, false, p1},
        {"no point: the last number to the button", sansPoint, n12, true, bouton},
        {"no point: the button back to the last number", sansPoint, bouton, false, n12},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(shell::arrêtVoisin(c.arrêts, c.depuis, c.enAvant), c.attendu) << c.quoi;
    }
    // With no stop to go to, the result is empty even when a starting stop is given.
    EXPECT_FALSE(shell::arrêtVoisin({}, n1, true));
}

TEST_F(WindowKeyboard, TabGoesThroughTheNumbersTheRedPointsTheOthersAndTheButton) {
    EXPECT_EQ(clavier(form), "PictTab") << "start-up gives the keyboard to the focus box";
    // Activity 1: the red M, then the blue A and B.
    const std::vector<std::string> tour = suite(numéros(1, 12), {"M", "A", "B", "bouton"});
    // Twelve numbers, three points and the button make 16 stops, so the 17th Tab shows the wrap
    // back to 1.
    EXPECT_EQ(parcours(17), suite(tour, {"1"}));
    EXPECT_EQ(parcours(6, false), (std::vector<std::string>{"bouton", "B", "A", "M", "12", "11"}));
}

TEST_F(WindowKeyboard, ShiftTabFromStartUpTakesTheButtonFirst) {
    // The focus box is no stop of the path, so the first step back enters the path from its end.
    EXPECT_EQ(parcours(3, false), (std::vector<std::string>{"bouton", "B", "A"}));
}

TEST_F(WindowKeyboard, ReturnOrSpaceOnANumberSelectsItAndThePathTakesItsFigure) {
    parcours(3);
    ASSERT_EQ(clavier(form), "3");
    touche(Key::Return);
    EXPECT_EQ(form.NumAct, 3);
    EXPECT_EQ(form.ExoAffiché, 3);
    // Labels count from 0 and activities from 1, so activity 3 has label 2.
    EXPECT_EQ(form.LblNumAct(2).borderStyle(), 1);
    EXPECT_EQ(form.impressions.back().texte, activities::lesDouze().activités[2].consigne);
    EXPECT_EQ(clavier(form), "3") << "the number keeps the keyboard";
    // Activity 3: the red M and N, then the givens a03 and A.
    EXPECT_EQ(parcours(14), suite(numéros(4, 12), {"M", "N", "a03", "A", "bouton"}));

    parcours(8);  // round to 8
    ASSERT_EQ(clavier(form), "8");
    touche(Key::Space);
    EXPECT_EQ(form.NumAct, 8);
    EXPECT_EQ(form.LblNumAct(2).borderStyle(), 0);
    EXPECT_EQ(form.LblNumAct(7).borderStyle(), 1);
}

TEST_F(WindowKeyboard, SpaceOnTheButtonPressesItAndTheFocusBoxGoesOnFromThere) {
    tabArrière();
    ASSERT_EQ(clavier(form), "bouton");
    touche(Key::Space);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_TRUE(form.CmdTest->Visible());
    EXPECT_EQ(clavier(form), "PictTab") << "the test gives the keyboard to the focus box";
    // Back to the points to mend the drawing, or on round the path.
    EXPECT_EQ(parcours(1, false), (std::vector<std::string>{"B"}));
    EXPECT_EQ(parcours(1), (std::vector<std::string>{"bouton"}));
    touche(Key::Return);
    EXPECT_EQ(clavier(form), "PictTab");
    EXPECT_EQ(parcours(1), (std::vector<std::string>{"1"}));
}

TEST_F(WindowKeyboard, AnActivitySolvedFromTheKeyboardLeavesThePathWithoutItsLockedPoints) {
    figure::Figure& figure = *form.Figure(1).vue().figure();
    const auto A = figure.point("A");
    const auto B = figure.point("B");
    ASSERT_TRUE(A && B);
    // The midpoint of [AB] is what activity 1 asks for; without this move the drawing would fail
    // its test and the button would stay.
    ASSERT_EQ(figure.drag("M0", {(A->x + B->x) / 2, (A->y + B->y) / 2}), figure::DragResult::Ok);
    tabArrière();
    touche(Key::Return);
    ASSERT_EQ(form.LblNumAct(0).backColor(), shell::kCouleurRéussi);
    ASSERT_FALSE(form.CmdTest->Visible());
    // M is locked and the button gone: the path goes round the numbers and A and B.
    EXPECT_EQ(parcours(16), suite(numéros(1, 12), {"A", "B", "1", "2"}));
    EXPECT_EQ(parcours(4, false), (std::vector<std::string>{"1", "B", "A", "12"}));
}

TEST_F(WindowKeyboard, TheArrowsMoveThePointThePathChose) {
    parcours(14);
    ASSERT_EQ(clavier(form), "A");
    figure::Figure& figure = *form.Figure(1).vue().figure();
    const auto avant = figure.point("A");
    const auto M = figure.point("M");
    touche(Key::Right);
    const auto après = figure.point("A");
    ASSERT_TRUE(avant && après && M);
    EXPECT_GT(après->x, avant->x);
    EXPECT_EQ(figure.point("M")->x, M->x) << "only the chosen point moves";
}

TEST_F(WindowKeyboard, AFigureSentBehindLetsGoOfTheKeyboard) {
    parcours(13);
    ASSERT_EQ(clavier(form), "M");
    figure::Figure& figure = *form.Figure(1).vue().figure();
    const auto M = figure.point("M");
    shell_tests::clique(&form.LblNumAct(1));
    ASSERT_EQ(form.NumAct, 2);
    EXPECT_FALSE(form.Figure(1).holdsKeyboard());
    touche(Key::Right);
    ASSERT_TRUE(M && figure.point("M"));
    // Both figures have a point M, so the check goes through the reference to the first figure and
    // not through the one in front.
    EXPECT_EQ(figure.point("M")->x, M->x) << "a hidden figure's point stays where it was";
    // Tab goes on in the figure now in front, from its first point.
    tab();
    EXPECT_EQ(clavier(form), "M");
}

}  // namespace
