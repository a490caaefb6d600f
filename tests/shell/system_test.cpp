// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the system does to the window: sizes it reports, with or without a window manager's frame,
// are laid out once each, even sizes the program asked for before; the outer size counts the
// frame, also one that comes after the window is shown.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Twips.h"
#include "shell/TestForm.h"
#include "support/DesktopInput.h"

namespace {

using shell_tests::TestForm;

// The layout in place is the one for the window's present size.
void expectLaidOutForItsSize(TestForm& form, const std::string& étape) {
    const float s = std::min((form.Height() + 15.0f) / 7200.0f, form.Width() / 8400.0f);
    EXPECT_FLOAT_EQ(form.CommandFin->Left() + form.CommandFin->Width() + 15.0f, form.ScaleWidth())
        << étape;
    EXPECT_FLOAT_EQ(form.CommandFin->Width(), 144.0f * s) << étape;
    EXPECT_NEAR(form.PictDonc->Top() + form.PictDonc->Height() + 30.0f * s, form.ScaleHeight(),
                0.01f)
        << étape;
    EXPECT_GE(form.CommandRéduire->Left(), 0.0f) << étape;
    EXPECT_LE(form.CmdTest->Top() + form.CmdTest->Height(), form.ScaleHeight()) << étape;
}

struct Cadre {
    const char* nom;
    platform::Margins marges;
};

class SystemSizes : public ::testing::TestWithParam<Cadre> {};

TEST_P(SystemSizes, EverySizeTheSystemReportsIsLaidOutEvenOneAskedBefore) {
    const platform::Margins m = GetParam().marges;
    TestForm form(1920, 1080);
    form.cadre = m;
    form.Form_Load();
    QApplication::processEvents();
    const int bordsL = m.left + m.right;
    const int bordsH = m.top + m.bottom;
    ASSERT_FLOAT_EQ(form.Width(), 28800.0f);
    ASSERT_FLOAT_EQ(form.Height(), 16185.0f);

    struct Étape {
        int largeur, hauteur;  // the inner size the system gives, in pixels
        float width, height;   // the outer size laid out, in twips
        bool limité;           // the layout's limits change the size again
    };
    const float départL = 28800.0f;
    const float départH = 16185.0f;
    const float l1200 = static_cast<float>(1200 + bordsL) * 15.0f;
    const float h700 = static_cast<float>(700 + bordsH) * 15.0f;
    const std::vector<Étape> étapes = {
        {1200, 700, l1200, h700, false},
        {1920 - bordsL, 1079 - bordsH, départL, départH, false},  // the start-up size again
        {100, 100, 5600.0f, 3785.0f, true},
        {1200, 700, l1200, h700, false},
        {100, 100, 5600.0f, 3785.0f, true},  // the smallest window a second time
        {1920 - bordsL, 1079 - bordsH, départL, départH, false},
    };
    for (const Étape& é : étapes) {
        const std::string nom = std::to_string(é.largeur) + "x" + std::to_string(é.hauteur);
        form.impressions.clear();
        desktop::resizedBySystem(form, é.largeur, é.hauteur);
        EXPECT_FLOAT_EQ(form.Width(), é.width) << nom;
        EXPECT_FLOAT_EQ(form.Height(), é.height) << nom;
        const platform::RectI dehors =
            platform::toPixelRect(form.Left(), form.Top(), form.Width(), form.Height());
        EXPECT_EQ(desktop::surface(form)->size(),
                  QSize(dehors.width - bordsL, dehors.height - bordsH))
            << nom;
        if (!é.limité) {
            EXPECT_EQ(form.impressions.size(), 2u) << nom
                                                   << ": one layout, one clear and one "
                                                      "instruction";
        } else {
            EXPECT_FALSE(form.impressions.empty()) << nom;
        }
        expectLaidOutForItsSize(form, nom);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, SystemSizes,
                         ::testing::Values(Cadre{"withoutWindowManager", platform::Margins{}},
                                           Cadre{"withAFrame", platform::Margins{1, 20, 1, 5}}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// The offscreen platform draws a frame of 2 pixels all round, known as soon as the window shows.
TEST(Frame, AFrameKnownAtShowIsCountedInTheStartUpSize) {
    TestForm form(1920, 1080);
    form.Form_Load();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(form.Left(), 0.0f);
    EXPECT_FLOAT_EQ(form.Top(), 0.0f);
    EXPECT_FLOAT_EQ(form.Width(), 28800.0f);
    EXPECT_FLOAT_EQ(form.Height(), 16185.0f);
    EXPECT_EQ(desktop::surface(form)->frameGeometry(), QRect(0, 0, 1920, 1079));
    EXPECT_EQ(desktop::surface(form)->size(), QSize(1916, 1075));
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 1916.0f * 15.0f);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 1075.0f * 15.0f);
    expectLaidOutForItsSize(form, "start-up");
    // The clamp finds the window on the screen, frame and all.
    form.Form_MouseMove();
    EXPECT_FLOAT_EQ(form.Left(), 0.0f);
    EXPECT_FLOAT_EQ(form.Top(), 0.0f);
}

TEST(Frame, AFrameThatComesAfterTheWindowIsShownTakesItsRoomFromTheInside) {
    TestForm form(1920, 1080);
    form.Form_Load();
    QApplication::processEvents();
    ASSERT_EQ(desktop::surface(form)->size(), QSize(1916, 1075));
    const float taille = form.TaillePolice;
    form.impressions.clear();

    // A window manager frames the window with a title bar: the platform reports the inside
    // moved into the new frame.
    const platform::Margins titre{2, 22, 2, 6};
    form.cadre = titre;
    QMoveEvent déplacé(QPoint(2, 22), QPoint(2, 2));
    QApplication::sendEvent(desktop::surface(form), &déplacé);
    QApplication::processEvents();

    EXPECT_FLOAT_EQ(form.Width(), 28800.0f) << "the outer size stays the screen's";
    EXPECT_FLOAT_EQ(form.Height(), 16185.0f);
    EXPECT_FLOAT_EQ(form.Left(), 0.0f);
    EXPECT_FLOAT_EQ(form.Top(), 0.0f);
    EXPECT_EQ(desktop::surface(form)->size(), QSize(1916, 1051));
    EXPECT_EQ(desktop::surface(form)->geometry().topLeft(), QPoint(2, 22));
    EXPECT_EQ(form.impressions.size(), 2u) << "laid out once for the smaller inside";
    EXPECT_LE(form.TaillePolice, taille);
    expectLaidOutForItsSize(form, "framed");

    // A move of the frame by the pupil is followed; the size does not change.
    form.impressions.clear();
    desktop::surface(form)->windowHandle()->setPosition(302, 222);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(form.Left(), 300.0f * 15.0f);
    EXPECT_FLOAT_EQ(form.Top(), 200.0f * 15.0f);
    EXPECT_FLOAT_EQ(form.Width(), 28800.0f);
    EXPECT_TRUE(form.impressions.empty());
    form.Form_MouseMove();
    EXPECT_FLOAT_EQ(form.Left(), 0.0f) << "the frame's right edge went past the screen's";
    EXPECT_FLOAT_EQ(form.Top(), 0.0f);
    EXPECT_EQ(desktop::surface(form)->geometry().topLeft(), QPoint(2, 22));
}

}  // namespace
