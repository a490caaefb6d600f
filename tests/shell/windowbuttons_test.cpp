// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own buttons and the screen clamp of a pointer move over the window, through the
// port alone.

#include <gtest/gtest.h>

#include "shell/TestForm.h"

namespace {

using shell_tests::TestForm;

// Positions and sizes are in twips, 15 to the pixel: 1024 × 15 = 15360 and 768 × 15 = 11520.
constexpr float W = 15360;  // a 1024 × 768 screen
constexpr float H = 11520;

// A window placed at left, top with the given size, and where one pointer move must leave it.
// There is no expected size, since the test requires width and height to stay as given. The name
// ends up in the test's name, so gtest accepts only letters, digits and underscores in it.
struct CasDePince {
    const char* nom;
    float left, top, width, height;
    float leftAttendu, topAttendu;
};

class ScreenClamp : public ::testing::TestWithParam<CasDePince> {};

TEST_P(ScreenClamp, PullsTheWindowBackOntoTheScreen) {
    const CasDePince& cas = GetParam();
    TestForm form(1024, 768);
    form.FormeChargée = 0;  // the window is placed as it stands, without the layout's own limits
    form.setLeft(cas.left);
    form.setTop(cas.top);
    form.setWidth(cas.width);
    form.setHeight(cas.height);
    // One pointer move does two jobs checked below: it clamps the position, and it sets the
    // caption and tooltip of CommandAgrandir from the window's state.
    form.Form_MouseMove();
    EXPECT_FLOAT_EQ(form.Left(), cas.leftAttendu);
    EXPECT_FLOAT_EQ(form.Top(), cas.topAttendu);
    EXPECT_FLOAT_EQ(form.Width(), cas.width) << "the clamp only moves the window";
    EXPECT_FLOAT_EQ(form.Height(), cas.height);
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), " Agrandir ");
    EXPECT_EQ(form.CommandAgrandir->caption(), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ScreenClamp,
    ::testing::Values(CasDePince{"startUpWindow", 0, 0, W, H - 15, 0, 0},
                      CasDePince{"bottomOneTwipLow", 0, 1, W, H - 15, 0, 0},
                      CasDePince{"bottomAtTheMargin", 0, 100, W, H - 115, 0, 100},
                      CasDePince{"rightEdgeOnTheScreensEdge", 5360, 0, 10000, 8000, 5360, 0},
                      CasDePince{"pastTheRightEdge", 5660, 0, 10000, 8000, 5360, 0},
                      CasDePince{"aboveAndLeftOfTheScreen", -4000, -2500, 10000, 8000, 0, 0},
                      CasDePince{"farOffScreen", 900000, 900000, 10000, 8000, W - 10000,
                                 H - 8000 - 15},
                      CasDePince{"widerThanTheScreen", 200, 0, W + 1000, 8000, 0, 0},
                      CasDePince{"tallerThanTheScreen", 0, 300, 10000, H + 500, 0, 0}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST(WindowButtons, MaximiseThenRestoreFollowTheCaptionAndTooltip) {
    TestForm form(1024, 768);
    form.Form_Load();
    // No spaces around the word yet: the padded texts appear only after a pointer move, which lets
    // the checks below tell the two apart.
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), "Agrandir");

    shell_tests::clique(form.CommandAgrandir);
    EXPECT_EQ(form.WindowState(), 2);
    EXPECT_EQ(form.CommandAgrandir->caption(), "2");
    EXPECT_TRUE(form.PictTab->holdsFocus());

    form.setLeft(3000);  // a maximised window is never moved by the clamp
    form.Form_MouseMove();
    EXPECT_FLOAT_EQ(form.Left(), 3000);
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), " Restaurer ");

    shell_tests::clique(form.CommandAgrandir);
    EXPECT_EQ(form.WindowState(), 0);
    EXPECT_EQ(form.CommandAgrandir->caption(), "1");
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), " Restaurer ")
        << "until the pointer next moves over the window";
    EXPECT_TRUE(form.PictTab->holdsFocus());
    form.Form_MouseMove();
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), " Agrandir ");
}

TEST(WindowButtons, MinimiseLaysNothingOutAndKeepsTheFocusOnTheFocusBox) {
    TestForm form(1024, 768);
    form.Form_Load();
    // The focus starts elsewhere, so that finding it on PictTab afterwards proves the click moved
    // it.
    form.CmdTest->setFocus();
    form.impressions.clear();
    shell_tests::clique(form.CommandRéduire);
    EXPECT_EQ(form.WindowState(), 1);
    EXPECT_TRUE(form.impressions.empty());
    EXPECT_TRUE(form.PictTab->holdsFocus());
    EXPECT_EQ(form.CommandAgrandir->caption(), "1") << "unchanged";

    // A minimised window shows the restore symbol once the pointer crosses it again.
    form.Form_MouseMove();
    EXPECT_EQ(form.CommandAgrandir->caption(), "2");
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), " Restaurer ");
}

TEST(WindowButtons, WithoutAWindowManagerMinimiseLeavesTheWindowAsItWas) {
    // The last argument, false, gives a screen without a window manager.
    TestForm form(shell_tests::écran(1024, 768, false));
    form.Form_Load();
    platform::processPendingEvents();
    form.CmdTest->setFocus();
    form.impressions.clear();
    shell_tests::clique(form.CommandRéduire);
    EXPECT_EQ(form.WindowState(), 0) << "nothing could take the window off the screen";
    EXPECT_TRUE(form.impressions.empty());
    EXPECT_TRUE(form.PictTab->holdsFocus());
    form.Form_MouseMove();
    EXPECT_EQ(form.CommandAgrandir->caption(), "1");
    EXPECT_EQ(form.CommandAgrandir->toolTipText(), " Agrandir ");

    // The layout still follows the window: a size from the system, then the window's own
    // maximise and restore.
    input::resizedBySystem(form, 700, 500);
    // Two entries are one layout run: one clear and one instruction.
    EXPECT_EQ(form.impressions.size(), 2u);
    // The layout keeps CommandFin's right edge one pixel, 15 twips, inside the window, so this
    // equality fails if the layout missed the new width.
    EXPECT_FLOAT_EQ(form.CommandFin->Left() + form.CommandFin->Width() + 15.0f, form.ScaleWidth());
    shell_tests::clique(form.CommandAgrandir);
    EXPECT_EQ(form.WindowState(), 2);
    EXPECT_FLOAT_EQ(form.Width(), 15360.0f);
    shell_tests::clique(form.CommandAgrandir);
    EXPECT_EQ(form.WindowState(), 0);
    // Checked again after restoring, as the width has changed once more.
    EXPECT_FLOAT_EQ(form.CommandFin->Left() + form.CommandFin->Width() + 15.0f, form.ScaleWidth());
}

}  // namespace
