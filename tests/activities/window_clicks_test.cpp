// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on Qt, offscreen: a click on each number shows that activity; the keyboard's
// path, through Qt's keys and mouse, shows where it is.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityReader.h"
#include "activities/KeyboardPath.h"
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

using activities_tests::clavier;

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

Qt::Key qtKey(graphics::Key key) {
    switch (key) {
        case graphics::Key::Tab:
            return Qt::Key_Tab;
        case graphics::Key::Backtab:
            return Qt::Key_Backtab;
        case graphics::Key::Escape:
            return Qt::Key_Escape;
        case graphics::Key::Return:
            return Qt::Key_Return;
        case graphics::Key::Space:
            return Qt::Key_Space;
        case graphics::Key::Right:
            return Qt::Key_Right;
        default:
            ADD_FAILURE() << "no Qt key for " << static_cast<int>(key);
            return Qt::Key_unknown;
    }
}

// The keys through Qt's native widget, the window active, as the desktop delivers them.
class WindowKeyboard : public activities_tests::ClavierDeLaFenêtre {
  protected:
    void SetUp() override {
        form.Form_Load();
        desktop::surface(form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop::surface(form)));
    }
    void touche(Key key, unsigned modifiers = graphics::NoModifier) override {
        QTest::keyClick(desktop::surface(form), qtKey(key),
                        (modifiers & graphics::ShiftModifier) ? Qt::ShiftModifier : Qt::NoModifier);
    }
};

TEST_F(WindowKeyboard, EveryStopShowsItsRing) {
    const platform::Widget* trois = &form.LblNumAct(2);
    EXPECT_EQ(pixelsDeLAnneau(trois), 0);
    parcours(3);
    EXPECT_GT(pixelsDeLAnneau(trois), 10) << "the number that holds the keyboard";
    tab();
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
    tabArrière();  // from 6 back to 5
    while (clavier(form) != "bouton") tabArrière();
    EXPECT_GT(pixelsDeLAnneau(bouton), 10);

    // A point: the figure's own dashed ring, around the chosen point.
    tabArrière();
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
    tab();
    EXPECT_EQ(clavier(form), "M");
    // Escape lets go of the point and keeps the figure.
    touche(Key::Escape);
    EXPECT_EQ(clavier(form), "figure");
    tabArrière();
    EXPECT_EQ(clavier(form), "12");
}

}  // namespace
