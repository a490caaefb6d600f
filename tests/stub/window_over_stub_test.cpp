// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window and its widgets over the recording stub, as the native window sees them: the
// pointer's shape, and what reaches the screen of a control out of sight.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Screen.h"
#include "platform/Window.h"
#include "platform/stub/StubBackend.h"
#include "support/WindowInput.h"

namespace {

using graphics::Cursor;
using platform::stub::StubWindow;

class OverStub : public ::testing::Test {
  protected:
    OverStub() {
        auto owned = std::make_unique<platform::stub::StubBackend>();
        backend = owned.get();
        platform::installBackend(std::move(owned));
        window = std::make_unique<platform::Window>(
            std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f));
        native = backend->windows.back();
        window->setWidth(400 * 15.0f);
        window->setHeight(300 * 15.0f);
        window->Show();
        window->Refresh();
    }
    ~OverStub() override {
        window.reset();
        platform::installBackend(nullptr);
    }
    void moveTo(platform::PointF at) { input::pointer(*window, input::Kind::Move, at, 0); }

    platform::stub::StubBackend* backend = nullptr;
    std::unique_ptr<platform::Window> window;
    StubWindow* native = nullptr;
};

TEST_F(OverStub, ThePointerTakesTheShapeOfTheWidgetUnderIt) {
    auto* hand = new platform::Widget(window.get());
    hand->setGeometry({0, 0, 100, 100});
    hand->setCursor(Cursor::OpenHand);
    auto* plain = new platform::Widget(window.get());
    plain->setGeometry({200, 0, 100, 100});
    moveTo({50, 50});
    EXPECT_EQ(native->cursor(), Cursor::OpenHand);
    moveTo({250, 50});
    EXPECT_EQ(native->cursor(), Cursor::Arrow);
    moveTo({50, 50});
    hand->setCursor(Cursor::ClosedHand);
    EXPECT_EQ(native->cursor(), Cursor::ClosedHand) << "changed under the pointer";
    hand->setCursor(Cursor::OpenHand);
    EXPECT_EQ(native->cursor(), Cursor::OpenHand) << "and back";

    // While the program works, the hourglass stands wherever no widget has a shape of its own.
    window->setMousePointer(platform::Window::Hourglass);
    EXPECT_EQ(native->cursor(), Cursor::OpenHand);
    moveTo({250, 50});
    EXPECT_EQ(native->cursor(), Cursor::Wait);
    moveTo({350, 250});
    EXPECT_EQ(native->cursor(), Cursor::Wait) << "over the window itself";
    window->setMousePointer(platform::Window::DefaultPointer);
    EXPECT_EQ(native->cursor(), Cursor::Arrow);
}

TEST_F(OverStub, AWidgetOutOfSightPaintsNothingWhenMovedOrRepainted) {
    auto* hidden = new platform::Widget(window.get());
    hidden->setGeometry({0, 0, 50, 50});
    hidden->setVisible(false);
    window->Refresh();
    const int before = native->paints();
    hidden->setGeometry({100, 100, 50, 50});
    hidden->repaint();
    window->Refresh();
    EXPECT_EQ(native->paints(), before);
    hidden->setVisible(true);
    hidden->repaint();
    EXPECT_EQ(native->paints(), before + 1) << "shown, it is painted where it is";
    EXPECT_EQ(native->lastPaint(), (std::vector<platform::RectI>{{100, 100, 50, 50}}));
}

}  // namespace
