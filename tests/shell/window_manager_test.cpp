// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a window manager does to Qt's native window, as the window's buttons and its clamp see it:
// a drag far off the screen, a change of state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>

#include "shell/TestForm.h"
#include "support/DesktopInput.h"

namespace {

using shell_tests::TestForm;

constexpr float W = 15360;  // a 1024 × 768 screen
constexpr float H = 11520;

TEST(WindowButtons, AWindowDraggedFarOffTheScreenComesBackAtTheNextPointerMove) {
    TestForm form(1024, 768);
    form.Form_Load();
    desktop::surface(form)->move(-3000, -2000);  // as the pupil would drag it
    QApplication::processEvents();
    // Where the system says the frame is (some platforms add their frame's few pixels).
    EXPECT_FLOAT_EQ(form.Left(),
                    static_cast<float>(desktop::surface(form)->frameGeometry().left()) * 15);
    EXPECT_LT(form.Left(), -40000);
    EXPECT_LT(form.Top(), -25000);
    form.Form_MouseMove();
    EXPECT_FLOAT_EQ(form.Left(), 0);
    EXPECT_FLOAT_EQ(form.Top(), 0);
    EXPECT_EQ(desktop::surface(form)->frameGeometry().topLeft(), QPoint(0, 0));

    desktop::surface(form)->move(5000, 4000);
    QApplication::processEvents();
    form.Form_MouseMove();
    EXPECT_FLOAT_EQ(form.Left() + form.Width(), W);
    EXPECT_FLOAT_EQ(form.Top() + form.Height(), H - 15);
}

TEST(WindowButtons, AChangeOfStateByTheSystemRunsTheLayoutOnce) {
    TestForm form(shell_tests::écran(800, 600));
    form.Form_Load();
    form.impressions.clear();
    desktop::surface(form)->setWindowState(Qt::WindowMinimized);  // as a window manager would
    QApplication::processEvents();
    EXPECT_EQ(form.WindowState(), 1);
    EXPECT_TRUE(form.impressions.empty());
    desktop::surface(form)->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(form.WindowState(), 0);
    EXPECT_EQ(form.impressions.size(), 2u) << "one layout run: one clear, one instruction";
}

}  // namespace
