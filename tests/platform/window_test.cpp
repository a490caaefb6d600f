// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in twips, through the port alone: the values the program set, the resize handler
// run at once and nested, the states a screen without a window manager refuses, and the moves
// over its surface.

#include "platform/Window.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ProbeWindow.h"
#include "platform/Twips.h"
#include "support/WindowInput.h"

namespace {

using platform_tests::ProbeWindow;
using platform_tests::screenOf;

TEST(Twips, FifteenPerPixelOnTheOffscreenScreen) {
    EXPECT_FLOAT_EQ(platform::twipsPerPixel(), 15.0f);
    EXPECT_EQ(platform::toPixels(22.4f), 1);
    EXPECT_EQ(platform::toPixels(22.6f), 2);
    // Edges are rounded, so two controls laid edge to edge in twips touch in pixels.
    const platform::RectI a = platform::toPixelRect(0, 0, 107, 10);
    const platform::RectI b = platform::toPixelRect(107, 0, 107, 10);
    EXPECT_EQ(a.right(), b.x);
}

TEST(Twips, ColoursAreBlueGreenRed) {
    EXPECT_EQ(platform::toColour(0x0000FF), (platform::Colour{255, 0, 0}));
    EXPECT_EQ(platform::toColour(0xC00000), (platform::Colour{0, 0, 192}));
    EXPECT_EQ((platform::Colour{0x95, 0x9D, 0xFF}).toOle(), 0xFF9D95u);
}

TEST(Window, AReadReturnsTheTwipsSetAndTheWidgetGetsPixels) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(1000.4f);
    window.setHeight(7184.6f);
    EXPECT_FLOAT_EQ(window.Width(), 1000.4f);
    EXPECT_FLOAT_EQ(window.Height(), 7184.6f);
    EXPECT_EQ(window.geometry().size(), (platform::SizeI{67, 479}));
    EXPECT_FLOAT_EQ(window.ScaleWidth(), 1000.4f);
}

TEST(Window, SettingASizeRunsTheHandlerInsideTheSetterAndNested) {
    ProbeWindow window(screenOf(1024, 768));
    std::vector<float> heightsSeen;
    window.handler = [&] {
        heightsSeen.push_back(window.Height());
        if (window.Height() > 6000) window.setHeight(6000);  // nested run
    };
    window.setHeight(9000);
    ASSERT_EQ(window.resizes, 2);
    EXPECT_EQ(window.deepest, 2);
    EXPECT_EQ(heightsSeen, (std::vector<float>{9000, 6000}));
    EXPECT_FLOAT_EQ(window.Height(), 6000);
}

TEST(Window, HandlersThatNeverAgreeStopAtTheNestingLimit) {
    ProbeWindow window(screenOf(1024, 768));
    window.handler = [&] { window.setWidth(window.Width() + 15); };
    window.setWidth(1500);
    EXPECT_EQ(window.resizes, platform::Window::kMaxResizeNesting);
    EXPECT_FLOAT_EQ(window.Width(), 1500.0f + 15.0f * platform::Window::kMaxResizeNesting);
}

TEST(Window, MinimiseIsRefusedWhereNothingCanMinimise) {
    ProbeWindow window(std::make_shared<platform::FixedScreen>(15360.0f, 11520.0f, false));
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    window.resizes = 0;
    window.changeWindowState(platform::Window::Minimised);
    EXPECT_EQ(window.WindowState(), platform::Window::Normal);
    EXPECT_EQ(window.resizes, 0);
    window.changeWindowState(platform::Window::Maximised);
    EXPECT_EQ(window.WindowState(), platform::Window::Maximised);
    window.changeWindowState(platform::Window::Minimised);
    EXPECT_EQ(window.WindowState(), platform::Window::Maximised);
    EXPECT_EQ(window.resizes, 1);
}

TEST(Window, MovesOverTheSurfaceOnlyOutsideItsControls) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(6000);
    window.setHeight(4500);
    auto* child = new platform::Widget(&window);
    child->setGeometry({0, 0, 50, 50});
    window.Show();
    auto move = [&](platform::PointF at) { input::pointer(window, input::Kind::Move, at, 0); };
    move({10, 10});
    EXPECT_EQ(window.moves, 0);
    move({200, 200});
    EXPECT_EQ(window.moves, 1);
}

}  // namespace
