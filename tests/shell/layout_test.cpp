// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The proportional layout: window limits, scale factor, base font size and placement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/StartUp.h"
#include "shell/TestForm.h"

namespace {

using shell_tests::CasÉcran;
using shell_tests::démarreSur;
using shell_tests::kLigne66;
using shell_tests::TestForm;
using shell_tests::tientÀ;
using shell_tests::échelle;

// Each case is a screen in pixels with the window size expected in twips; démarreSur does the
// start-up and the checks.
class StartUpOnScreen : public ::testing::TestWithParam<CasÉcran> {};

TEST_P(StartUpOnScreen, LimitsHoldAndTheFontIsTheLargestThatFits) {
    démarreSur(GetParam());
}

// At 15 twips a pixel, 1024 by 768 is 15360 by 11520, and 15 less high gives 11505. For r5x4,
// 19200 × 0.75 − 15 = 14385. For r21x9, the height is 16200 − 15 = 16185 and the width (16185 +
// 15) × 16/9 = 28800, well under the screen's 38400.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartUpOnScreen,
    ::testing::Values(
        // As wide as the screen and 15 twips less high, where that is between 16:9 and 4:3.
        CasÉcran{"r4x3", 1024, 768, 15360, 11505}, CasÉcran{"r16x9", 1920, 1080, 28800, 16185},
        // Taller than 4:3: the height goes down to Width × 0.75 − 15.
        CasÉcran{"r5x4", 1280, 1024, 19200, 14385},
        // Wider than 16:9: the width goes down to (Height + 15) × 16/9.
        CasÉcran{"r21x9", 2560, 1080, 28800, 16185}, CasÉcran{"vga", 640, 480, 9600, 7185},
        CasÉcran{"uhd8k", 7680, 4320, 115200, 64785}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST(Layout, AWindowTooTallFor4x3LosesHeight) {
    TestForm form(1920, 1080);
    form.place(0, 0, 8280, 6795);
    form.Form_Resize();
    EXPECT_FLOAT_EQ(form.Width(), 8280);
    EXPECT_FLOAT_EQ(form.Height(), 6195);
    EXPECT_FLOAT_EQ(échelle(form), 0.8625f);
    // The first size tried, floor(12 × 0.8625) × 0.75 − 0.75, fits this window.
    EXPECT_FLOAT_EQ(form.TaillePolice, 6.75f);
}

TEST(Layout, TheSmallestWindow) {
    TestForm form(1920, 1080);
    form.place(0, 0, 4000, 3000);
    form.Form_Resize();
    EXPECT_FLOAT_EQ(form.Width(), 5600);
    EXPECT_FLOAT_EQ(form.Height(), 3785);
    EXPECT_FLOAT_EQ(échelle(form), 3800.0f / 7200.0f);
    EXPECT_LE(form.TaillePolice, 3.75f);
    EXPECT_TRUE(tientÀ(form, form.TaillePolice));
}

// The first window ends exactly at 28800, the right edge of the screen, and must stay where it is:
// touching the edge is allowed.
TEST(Layout, AWindowAtTheRightEdgeIsNotMovedAndOnePastItIs) {
    TestForm form(1920, 1080);
    form.place(28800 - 12000, 600, 12000, 8000);
    form.Form_Resize();
    EXPECT_FLOAT_EQ(form.Left(), 28800 - 12000);
    EXPECT_FLOAT_EQ(form.Top(), 600);
    // This window would end at 29800 across and 17985 down, past a screen of 28800 by 16200. It is
    // moved and not shrunk: left goes to 16800 and top to 7200, which leaves 15 twips under it.
    form.place(28800 - 11000, 9000, 12000, 8985);
    form.Form_Resize();
    EXPECT_FLOAT_EQ(form.Left(), 28800 - 12000);
    EXPECT_FLOAT_EQ(form.Top(), 16200 - 8985 - 15);
}

// 38400 by 16200 is wider than 16:9, a shape that a normal window would lose width for. Maximised,
// it keeps the whole screen, and the scale still comes from the height plus 15.
TEST(Layout, AMaximisedWindowKeepsItsSizeWhateverItsAspect) {
    TestForm form(2560, 1080);
    form.Form_Load();
    form.changeWindowState(2);
    EXPECT_FLOAT_EQ(form.Width(), 38400);
    EXPECT_FLOAT_EQ(form.Height(), 16200);
    EXPECT_FLOAT_EQ(échelle(form), 16215.0f / 7200.0f);
}

TEST(Layout, AtScaleOneEveryControlHasItsDesignPlace) {
    // Maximised on a screen whose height plus 15 is 7200 and whose width is 8400: s = 1.
    TestForm form(560, 479);
    form.Form_Load();
    form.changeWindowState(2);
    // The literal distances below are design values, valid at scale 1 alone. At another scale each
    // would fail and hide the real cause.
    ASSERT_FLOAT_EQ(échelle(form), 1.0f);
    // Controls placed from the right or the bottom are measured against the inner size of the
    // window, not its outer Width and Height.
    const float SW = form.ScaleWidth();
    const float SH = form.ScaleHeight();

    EXPECT_FLOAT_EQ(form.Frame1->Left(), 120);
    EXPECT_FLOAT_EQ(form.Frame1->Top(), 30);
    EXPECT_FLOAT_EQ(form.Frame1->Height(), 1200);
    EXPECT_FLOAT_EQ(form.Frame1->fontSize(), 5.4f);

    EXPECT_FLOAT_EQ(form.CommandFin->Width(), 144);
    EXPECT_FLOAT_EQ(form.CommandFin->Height(), 135);
    EXPECT_FLOAT_EQ(form.CommandFin->fontSize(), 4.5f);
    // Seen from the right: a margin of 15, Fin, a gap of 15, Agrandir, then Réduire with no gap.
    // Réduire ends at SW − 462 + 144 = SW − 318, which is where Agrandir starts.
    EXPECT_FLOAT_EQ(form.CommandFin->Left(), SW - 144 - 15);
    EXPECT_FLOAT_EQ(form.CommandAgrandir->Left(), SW - 2 * 144 - 30);
    EXPECT_FLOAT_EQ(form.CommandRéduire->Left(), SW - 3 * 144 - 30) << "touches Agrandir";
    for (platform::CommandButton* bouton :
         {form.CommandRéduire, form.CommandAgrandir, form.CommandFin}) {
        EXPECT_FLOAT_EQ(bouton->Top(), 0);
        EXPECT_FLOAT_EQ(bouton->Height(), 135);
        EXPECT_FLOAT_EQ(bouton->fontSize(), 4.5f);
    }

    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(form.LblNumAct(i).Width(), 225);
        EXPECT_FLOAT_EQ(form.LblNumAct(i).Height(), 207);
        EXPECT_FLOAT_EQ(form.LblNumAct(i).fontSize(), 6.75f);
    }
    // The three places sampled agree with rows of five, 270 twips apart across and 258 down. Index
    // 7 is in the second row, third column: 60 + 2 × 270 = 600 and 300 + 258 = 558.
    EXPECT_FLOAT_EQ(form.LblNumAct(0).Left(), 60);
    EXPECT_FLOAT_EQ(form.LblNumAct(0).Top(), 300);
    EXPECT_FLOAT_EQ(form.LblNumAct(7).Left(), 600);
    EXPECT_FLOAT_EQ(form.LblNumAct(7).Top(), 558);
    EXPECT_FLOAT_EQ(form.LblNumAct(11).Left(), 330);
    EXPECT_FLOAT_EQ(form.LblNumAct(11).Top(), 816);

    // The boxes and the figure are sized in lines of the font that the search chose, so they are
    // checked against its measured line height and not against fixed twips.
    const float L = form.PictHypo->textHeight("A");
    EXPECT_FLOAT_EQ(form.PictHypo->Top(), 135);
    EXPECT_FLOAT_EQ(form.PictHypo->Height(), 3.5f * L);
    EXPECT_FLOAT_EQ(form.PictHypo->Width(), form.PictHypo->textWidth(kLigne66));
    // Centred between 1560, the right edge of Frame1 (120 + 1440), and the inner right edge of the
    // window.
    EXPECT_FLOAT_EQ(form.PictHypo->Left(), (1560 + SW - form.PictHypo->Width()) / 2);
    EXPECT_FLOAT_EQ(form.PictDonc->Left(), form.PictHypo->Left());
    EXPECT_FLOAT_EQ(form.PictDonc->Width(), form.PictHypo->Width());
    EXPECT_FLOAT_EQ(form.PictDonc->Top(), SH - form.PictDonc->Height() - 30);
    EXPECT_FLOAT_EQ(form.PictDonc->fontSize(), form.TaillePolice);

    platform::FigureControl& figure = form.Figure(1);
    EXPECT_FLOAT_EQ(figure.Height(), 19 * L);
    EXPECT_FLOAT_EQ(figure.Width(), 1.5f * figure.Height());
    // Centred in height between the bottom of the instruction box, 135 + 3.5 L, and the top of the
    // summary box. PictDonc must therefore be placed before the figure.
    EXPECT_FLOAT_EQ(figure.Top(), (135 + 3.5f * L + form.PictDonc->Top() - figure.Height()) / 2);
    EXPECT_FLOAT_EQ(form.CmdTest->Top(), figure.Top() + figure.Height() + 300);
    EXPECT_FLOAT_EQ(form.CmdTest->Width(), 2715);
    EXPECT_FLOAT_EQ(form.CmdTest->Height(), 300);
    // Two thirds of the width left over beside the button go to its left and one third to its
    // right.
    EXPECT_FLOAT_EQ(form.CmdTest->Left(), figure.Left() + (figure.Width() - 2715) * 2 / 3);

    EXPECT_FLOAT_EQ(form.PictTab->Width(), 210);
    EXPECT_FLOAT_EQ(form.PictTab->Height(), 345);
    EXPECT_FLOAT_EQ(form.PictTab->Left(), 150);
    EXPECT_FLOAT_EQ(form.PictTab->Top(), SH - 345 - 30);
    // The twelve figures share one place, so changing activity needs no new layout of the figure.
    for (int i = 2; i <= 12; ++i) {
        EXPECT_FLOAT_EQ(form.Figure(i).Left(), figure.Left());
        EXPECT_FLOAT_EQ(form.Figure(i).Top(), figure.Top());
        EXPECT_FLOAT_EQ(form.Figure(i).Width(), figure.Width());
        EXPECT_FLOAT_EQ(form.Figure(i).Height(), figure.Height());
    }
}

// A figure narrower than the instruction box starts under it; one at least as wide is
// right-aligned 90 twips from the inner edge. Which case a screen gives depends on the font's
// proportions, not on the screen.
TEST(Layout, TheFigureIsUnderTheInstructionOrRightAligned) {
    int gauche = 0, droite = 0;
    // Four screens, each with a normal and a maximised window, make the eight layouts counted at
    // the end.
    for (auto [w, h] : {std::pair{1024, 768}, {1920, 1080}, {1280, 1024}, {2560, 1440}}) {
        TestForm form(w, h);
        form.Form_Load();
        for (int état : {0, 2}) {
            form.changeWindowState(état);
            platform::FigureControl& figure = form.Figure(1);
            // The comparison is strict: a figure exactly as wide as the instruction box takes the
            // right-aligned branch.
            if (figure.Width() < form.PictHypo->Width()) {
                ++gauche;
                EXPECT_FLOAT_EQ(figure.Left(), form.PictHypo->Left());
            } else {
                ++droite;
                EXPECT_FLOAT_EQ(figure.Left(), form.ScaleWidth() - 90 - figure.Width());
            }
        }
    }
    // With Comic Neue the figure (28.5 lines wide) is always narrower than 66 capital A.
    EXPECT_GT(gauche, 0);
    EXPECT_EQ(gauche + droite, 8);
}

TEST(Layout, MinimisedOrNotYetLoadedChangesNothing) {
    TestForm form(1920, 1080);
    form.Form_Load();
    const float taille = form.TaillePolice;
    const float largeurCadre = form.Frame1->Width();

    form.changeWindowState(1);
    form.impressions.clear();
    // 11 serves as a witness. A full layout run ends by setting the pointer to 0, so finding 11
    // afterwards shows that the run stopped early.
    form.setMousePointer(11);
    form.setWidth(9000);
    EXPECT_TRUE(form.impressions.empty()) << "ChargeExo is not called";
    EXPECT_EQ(form.mousePointer(), 11);
    EXPECT_FLOAT_EQ(form.Frame1->Width(), largeurCadre);

    // The window is restored while the form still counts as loaded. The flag is lowered
    // afterwards, so that the flag and not the window state is what blocks the next resize.
    form.changeWindowState(0);
    form.FormeChargée = 0;
    form.impressions.clear();
    form.setMousePointer(11);
    // 3000 is under the minimum of 3785, so a layout run would have raised it.
    form.setHeight(3000);
    EXPECT_TRUE(form.impressions.empty());
    EXPECT_EQ(form.mousePointer(), 11);
    EXPECT_FLOAT_EQ(form.Height(), 3000) << "no limit applied";
    EXPECT_FLOAT_EQ(form.TaillePolice, taille);

    // With the flag back at 1 the same handler does its full work, which shows that the two silent
    // cases above came from its guards.
    form.FormeChargée = 1;
    form.Form_Resize();
    EXPECT_EQ(form.mousePointer(), 0) << "a full run ends on the default pointer";
    EXPECT_FALSE(form.impressions.empty());
}

// The font size is still 0 because no run has set it. A run started by this height change would
// leave a positive size and recorded texts.
TEST(Layout, StartUpsHeightChangeLaysNothingOut) {
    TestForm form(1024, 768);
    form.FormeChargée = 0;
    form.setHeight(11505);
    EXPECT_FLOAT_EQ(form.TaillePolice, 0);
    EXPECT_TRUE(form.impressions.empty());
}

TEST(Layout, ASecondRunGivesTheSameLayout) {
    TestForm form(1920, 1080);
    form.Form_Load();
    const platform::RectI figure = form.Figure(1).geometry();
    const float taille = form.TaillePolice;
    // A copy, taken before the form's own list is cleared for the second run.
    const auto impressions = form.impressions;
    form.impressions.clear();
    form.Form_Resize();
    EXPECT_EQ(form.Figure(1).geometry(), figure);
    EXPECT_FLOAT_EQ(form.TaillePolice, taille);
    // A run hands two texts to the printers, and loading may have recorded others before its last
    // run, so the last two are compared. Parentheses matter here: braces would build a vector of
    // two iterators.
    EXPECT_EQ(form.impressions, std::vector(impressions.end() - 2, impressions.end()))
        << "the same texts are loaded again";
}

// Sizes a window manager or a pupil may give: nothing hangs, the limits hold afterwards.
TEST(Layout, ExtremeSizesFromTheSystem) {
    // The results are checked as bounds, since only the limits are promised: 28800 is the screen's
    // width and 16185 its height of 16200 less 15.
    TestForm form(1920, 1080);
    form.Form_Load();
    input::resizedBySystem(form, 1, 1);
    EXPECT_GE(form.Width(), 5600);
    EXPECT_GE(form.Height(), 3785);
    EXPECT_GT(form.TaillePolice, 0);

    input::resizedBySystem(form, 3000, 2000);
    EXPECT_LE(form.Width(), 28800);
    EXPECT_LE(form.Height(), 16185);
    EXPECT_GE(form.Left(), 0);
    EXPECT_GE(form.Top(), 0);
}

// A screen smaller than the smallest window: the limits cannot all hold; the layout must still end.
TEST(Layout, AScreenSmallerThanTheSmallestWindowStillEnds) {
    // The screen is 4500 by 3000 twips, under the minimum of 5600 by 3785. Growing to the minimum
    // and staying on the screen contradict each other, and corrections that answered one another
    // would never finish.
    TestForm form(300, 200);
    form.Form_Load();
    EXPECT_GT(form.TaillePolice, 0);
    EXPECT_EQ(form.resizeDepth(), 0);
}

// The fitting loop has a floor: a maximised window on a tiny screen stops at 0.75 points.
TEST(Layout, TheFontSizeStopsAtItsFloor) {
    // The screen is 600 by 450 twips, so the scale is far below 1/12 and floor(12 × s) is 0. The
    // formula alone would give −0.75, which is no font size.
    TestForm form(40, 30);
    form.Form_Load();
    form.changeWindowState(2);
    EXPECT_FLOAT_EQ(form.TaillePolice, 0.75f);
    EXPECT_FLOAT_EQ(form.PictHypo->fontSize(), 0.75f);
}

}  // namespace
