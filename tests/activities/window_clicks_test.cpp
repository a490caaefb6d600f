// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window, offscreen: a click on each number shows that activity; the keyboard's path
// reaches every number, point and button and shows where it is.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityReader.h"
#include "platform/FigureControl.h"
#include "shell/TestForm.h"
#include "support/DesktopInput.h"

namespace {

TEST(WindowClicks, EachNumberShowsItsInstructionAndBringsItsFigureToTheFront) {
    shell_tests::TestForm form(platform::Screen::system());
    form.Form_Load();
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}) {
        shell_tests::clique(&form.LblNumAct(n - 1));
        EXPECT_EQ(form.NumAct, n);
        ASSERT_FALSE(form.impressions.empty());
        EXPECT_EQ(form.impressions.back().texte,
                  activities::lesDouze().activités.at(n - 1).consigne)
            << n;
        EXPECT_TRUE(form.PictHypo->Visible());
        for (int i = 1; i <= 12; ++i) {
            if (i == n) continue;
            EXPECT_GT(shell_tests::rangDansLaPile(&form.Figure(n)),
                      shell_tests::rangDansLaPile(&form.Figure(i)))
                << "figure " << n << " in front of " << i;
        }
        // The instruction is on the screen: the box's image holds the text colour.
        const QImage image = desktop::grab(*form.PictHypo);
        bool encre = false;
        for (int y = 0; y < image.height() && !encre; ++y)
            for (int x = 0; x < image.width() && !encre; ++x)
                encre =
                    QColor(image.pixel(x, y)).blue() > 150 && QColor(image.pixel(x, y)).red() < 80;
        EXPECT_TRUE(encre) << "activity " << n;
    }
}

// The keyboard's one path, in the real window: from the focus box of start-up, Tab goes through
// the numbers, the movable points of the figure in front and the test button, round and round.

using shell_tests::TestForm;

// Where the keyboard is, as the pupil would say it: a number, a point, the button, the box.
std::string clavier(TestForm& form) {
    for (int i = 0; i < 12; ++i) {
        if (form.LblNumAct(i).holdsFocus()) return std::to_string(i + 1);
    }
    if (form.CmdTest->holdsFocus()) return "bouton";
    if (form.PictTab->holdsFocus()) return "PictTab";
    for (int n = 1; n <= 12; ++n) {
        if (!form.Figure(n).holdsKeyboard()) continue;
        const std::string point = form.Figure(n).pointChoisi();
        return (n == form.NumAct ? "" : "figure " + std::to_string(n) + " ") +
               (point.empty() ? std::string("figure") : point);
    }
    return "ailleurs";
}

// A key as the platform delivers it: to the control that holds the keyboard.
void touche(TestForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(desktop::surface(form), key, modifiers);
}
void tab(TestForm& form) {
    touche(form, Qt::Key_Tab);
}
void tabArrière(TestForm& form) {
    touche(form, Qt::Key_Backtab, Qt::ShiftModifier);
}

// The stops Tab (or Shift+Tab) visits, one a press.
std::vector<std::string> parcours(TestForm& form, int pressions, bool enAvant = true) {
    std::vector<std::string> vus;
    for (int i = 0; i < pressions; ++i) {
        enAvant ? tab(form) : tabArrière(form);
        vus.push_back(clavier(form));
    }
    return vus;
}

std::vector<std::string> numéros(int de, int à) {
    std::vector<std::string> out;
    for (int n = de; de <= à ? n <= à : n >= à; n += de <= à ? 1 : -1)
        out.push_back(std::to_string(n));
    return out;
}

std::vector<std::string> suite(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pixels of the board's focus blue (&H00C00000) in a control's image.
int pixelsDeLAnneau(const platform::Widget* contrôle) {
    const QImage image = desktop::grab(*contrôle);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p(image.pixel(x, y));
            count += p.red() < 60 && p.green() < 60 && std::abs(p.blue() - 192) < 50;
        }
    return count;
}

class WindowKeyboard : public ::testing::Test {
  protected:
    WindowKeyboard() : form(1920, 1080) {}
    void SetUp() override {
        form.Form_Load();
        desktop::surface(form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop::surface(form)));
    }
    TestForm form;
};

TEST(KeyboardPath, GoesRoundAndGoesOnFromWhereAStopWas) {
    using shell::Arrêt;
    const Arrêt n1{Arrêt::Numéro, 0}, n12{Arrêt::Numéro, 11}, p0{Arrêt::Point, 0},
        p1{Arrêt::Point, 1}, p2{Arrêt::Point, 2}, bouton{Arrêt::Bouton, 0},
        figureSansPoint{Arrêt::Point, -1};
    const std::vector<Arrêt> avecBouton = {n1, n12, p0, p1, bouton};
    const std::vector<Arrêt> sansBouton = {n1, n12, p0, p1};
    const std::vector<Arrêt> sansPoint = {n1, n12, bouton};
    struct Cas {
        const char* quoi;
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
    EXPECT_FALSE(shell::arrêtVoisin({}, n1, true));
}

TEST_F(WindowKeyboard, TabGoesThroughTheNumbersTheRedPointsTheOthersAndTheButton) {
    EXPECT_EQ(clavier(form), "PictTab") << "start-up gives the keyboard to the focus box";
    // Activity 1: the red M, then the blue A and B.
    const std::vector<std::string> tour = suite(numéros(1, 12), {"M", "A", "B", "bouton"});
    EXPECT_EQ(parcours(form, 17), suite(tour, {"1"}));
    EXPECT_EQ(parcours(form, 6, false),
              (std::vector<std::string>{"bouton", "B", "A", "M", "12", "11"}));
}

TEST_F(WindowKeyboard, ShiftTabFromStartUpTakesTheButtonFirst) {
    EXPECT_EQ(parcours(form, 3, false), (std::vector<std::string>{"bouton", "B", "A"}));
}

TEST_F(WindowKeyboard, ReturnOrSpaceOnANumberSelectsItAndThePathTakesItsFigure) {
    parcours(form, 3);
    ASSERT_EQ(clavier(form), "3");
    touche(form, Qt::Key_Return);
    EXPECT_EQ(form.NumAct, 3);
    EXPECT_EQ(form.ExoAffiché, 3);
    EXPECT_EQ(form.LblNumAct(2).borderStyle(), 1);
    EXPECT_EQ(form.impressions.back().texte, activities::lesDouze().activités[2].consigne);
    EXPECT_EQ(clavier(form), "3") << "the number keeps the keyboard";
    // Activity 3: the red M and N, then the givens a03 and A.
    EXPECT_EQ(parcours(form, 14), suite(numéros(4, 12), {"M", "N", "a03", "A", "bouton"}));

    parcours(form, 8);  // round to 8
    ASSERT_EQ(clavier(form), "8");
    touche(form, Qt::Key_Space);
    EXPECT_EQ(form.NumAct, 8);
    EXPECT_EQ(form.LblNumAct(2).borderStyle(), 0);
    EXPECT_EQ(form.LblNumAct(7).borderStyle(), 1);
}

TEST_F(WindowKeyboard, SpaceOnTheButtonPressesItAndTheFocusBoxGoesOnFromThere) {
    tabArrière(form);
    ASSERT_EQ(clavier(form), "bouton");
    touche(form, Qt::Key_Space);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_TRUE(form.CmdTest->Visible());
    EXPECT_EQ(clavier(form), "PictTab") << "the test gives the keyboard to the focus box";
    // Back to the points to mend the drawing, or on round the path.
    EXPECT_EQ(parcours(form, 1, false), (std::vector<std::string>{"B"}));
    EXPECT_EQ(parcours(form, 1), (std::vector<std::string>{"bouton"}));
    touche(form, Qt::Key_Return);
    EXPECT_EQ(clavier(form), "PictTab");
    EXPECT_EQ(parcours(form, 1), (std::vector<std::string>{"1"}));
}

TEST_F(WindowKeyboard, AnActivitySolvedFromTheKeyboardLeavesThePathWithoutItsLockedPoints) {
    figure::Figure& figure = *form.Figure(1).vue().figure();
    const auto A = figure.point("A");
    const auto B = figure.point("B");
    ASSERT_TRUE(A && B);
    ASSERT_EQ(figure.drag("M0", {(A->x + B->x) / 2, (A->y + B->y) / 2}), figure::DragResult::Ok);
    tabArrière(form);
    touche(form, Qt::Key_Return);
    ASSERT_EQ(form.LblNumAct(0).backColor(), shell::kCouleurRéussi);
    ASSERT_FALSE(form.CmdTest->Visible());
    // M is locked and the button gone: the path goes round the numbers and A and B.
    EXPECT_EQ(parcours(form, 16), suite(numéros(1, 12), {"A", "B", "1", "2"}));
    EXPECT_EQ(parcours(form, 4, false), (std::vector<std::string>{"1", "B", "A", "12"}));
}

TEST_F(WindowKeyboard, TheArrowsMoveThePointThePathChose) {
    parcours(form, 14);
    ASSERT_EQ(clavier(form), "A");
    figure::Figure& figure = *form.Figure(1).vue().figure();
    const auto avant = figure.point("A");
    const auto M = figure.point("M");
    touche(form, Qt::Key_Right);
    const auto après = figure.point("A");
    ASSERT_TRUE(avant && après && M);
    EXPECT_GT(après->x, avant->x);
    EXPECT_EQ(figure.point("M")->x, M->x) << "only the chosen point moves";
}

TEST_F(WindowKeyboard, EveryStopShowsItsRing) {
    const platform::Widget* trois = &form.LblNumAct(2);
    EXPECT_EQ(pixelsDeLAnneau(trois), 0);
    parcours(form, 3);
    EXPECT_GT(pixelsDeLAnneau(trois), 10) << "the number that holds the keyboard";
    tab(form);
    EXPECT_EQ(pixelsDeLAnneau(trois), 0) << "and only while it holds it";
    EXPECT_GT(pixelsDeLAnneau(&form.LblNumAct(3)), 10);

    // The current number, with its border, and a hovered one show the ring as well.
    for (int i : {0, 5}) {
        if (i == 5) shell_tests::envoieSouris(&form.LblNumAct(5), input::Kind::Move);
        form.LblNumAct(i).setFocus();
        EXPECT_GT(pixelsDeLAnneau(&form.LblNumAct(i)), 10) << i;
    }

    const platform::Widget* bouton = form.CmdTest;
    EXPECT_EQ(pixelsDeLAnneau(bouton), 0);
    tabArrière(form);  // from 6 back to 5
    while (clavier(form) != "bouton") tabArrière(form);
    EXPECT_GT(pixelsDeLAnneau(bouton), 10);

    // A point: the figure's own dashed ring, around the chosen point.
    tabArrière(form);
    ASSERT_EQ(clavier(form), "B");
    figure::view::FigureView& vue = form.Figure(1).vue();
    const QImage image = desktop::grab(form.Figure(1));
    const graphics::PointF at = vue.mapping().toView(*vue.figure()->point("B"));
    const QPointF b = QPointF(at.x, at.y) * image.devicePixelRatio();
    int anneau = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p(image.pixel(x, y));
            if (p.red() < 40 && std::abs(p.green() - 102) < 40 && std::abs(p.blue() - 204) < 40)
                anneau +=
                    std::hypot(x - b.x(), y - b.y()) < 60 * image.devicePixelRatio() ? 1 : -1000;
        }
    EXPECT_GT(anneau, 20) << "a ring around B and nowhere else";
}

TEST_F(WindowKeyboard, TheMouseLeavesTheKeyboardAndTheRingsAlone) {
    // A click on a number selects it without taking the keyboard or showing a ring.
    shell_tests::clique(&form.LblNumAct(3));
    EXPECT_EQ(form.NumAct, 4);
    EXPECT_EQ(clavier(form), "PictTab");
    EXPECT_EQ(pixelsDeLAnneau(&form.LblNumAct(3)), 0);

    // The button held down by the mouse shows no ring; the click gives the keyboard to the box.
    shell_tests::envoieSouris(form.CmdTest, input::Kind::Press);
    EXPECT_EQ(pixelsDeLAnneau(form.CmdTest), 0);
    shell_tests::envoieSouris(form.CmdTest, input::Kind::Release);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_EQ(clavier(form), "PictTab");

    // A click on the figure gives it the keyboard with no point chosen; Tab then takes its
    // first point, and from there Shift+Tab the number before them.
    QTest::mouseClick(desktop::surface(form), Qt::LeftButton, {},
                      desktop::inWindow(form.Figure(4), QPointF(3, 3)).toPoint());
    EXPECT_EQ(clavier(form), "figure");
    tab(form);
    EXPECT_EQ(clavier(form), "M");
    // Escape lets go of the point and keeps the figure.
    touche(form, Qt::Key_Escape);
    EXPECT_EQ(clavier(form), "figure");
    tabArrière(form);
    EXPECT_EQ(clavier(form), "12");
}

TEST_F(WindowKeyboard, AFigureSentBehindLetsGoOfTheKeyboard) {
    parcours(form, 13);
    ASSERT_EQ(clavier(form), "M");
    figure::Figure& figure = *form.Figure(1).vue().figure();
    const auto M = figure.point("M");
    shell_tests::clique(&form.LblNumAct(1));
    ASSERT_EQ(form.NumAct, 2);
    EXPECT_FALSE(form.Figure(1).holdsKeyboard());
    touche(form, Qt::Key_Right);
    ASSERT_TRUE(M && figure.point("M"));
    EXPECT_EQ(figure.point("M")->x, M->x) << "a hidden figure's point stays where it was";
    // Tab goes on in the figure now in front, from its first point.
    tab(form);
    EXPECT_EQ(clavier(form), "M");
}

}  // namespace
