// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in twips: the values the program set, the resize handler run at once and nested, one
// run per change made by the system, and the window states without a window manager.

#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/Twips.h"
#include "support/DesktopInput.h"

namespace {

// The probe window counts its resize runs and mouse moves and can run a handler given by the test,
// which may itself call the window's setters. With it the tests follow a size from the setter in
// twips, through the handler, to the native widget in pixels. Setters run the handler before they
// return, so those tests need no event loop; changes made on the native side and font notices do.
// Where only later runs matter, the counter is put back to zero after showing the window. The
// first tests check the conversions of lengths and colours that the rest rely on.
class ProbeWindow : public platform::Window {
  public:
    explicit ProbeWindow(std::shared_ptr<const platform::Screen> screen)
        : platform::Window(std::move(screen)) {}
    using platform::Window::nativeFontsChanged;
    // May stay empty, in which case a resize is only counted. A handler that sets a size re-enters
    // onResize before it has returned.
    std::function<void()> handler;
    int resizes = 0;
    // Highest nesting seen: 1 for a plain run, 2 when a handler's own setter has caused another.
    int deepest = 0;
    int moves = 0;

  protected:
    void onResize() override {
        ++resizes;
        deepest = std::max(deepest, resizeDepth());
        // Calling an empty std::function throws, hence the test first. The count has already been
        // raised, so a handler sees its own run included.
        if (handler) handler();
    }
    void onMouseMove() override { ++moves; }
};

// Takes pixels and hands the screen twips: 1024 by 768 becomes 15360 by 11520.
std::shared_ptr<platform::FixedScreen> screenOf(int widthPixels, int heightPixels) {
    return std::make_shared<platform::FixedScreen>(static_cast<float>(widthPixels) * 15.0f,
                                                   static_cast<float>(heightPixels) * 15.0f);
}

TEST(Twips, FifteenPerPixelOnTheOffscreenScreen) {
    EXPECT_FLOAT_EQ(platform::twipsPerPixel(), 15.0f);
    // 22.4 / 15 is 1.49 and 22.6 / 15 is 1.51, either side of the rounding point.
    EXPECT_EQ(platform::toPixels(22.4f), 1);
    EXPECT_EQ(platform::toPixels(22.6f), 2);
    // Edges are rounded, so two controls laid edge to edge in twips touch in pixels.
    const platform::RectI a = platform::toPixelRect(0, 0, 107, 10);
    // The shared edge at 107 twips is 7.13 pixels and rounds to 7 for both, as the right edge of
    // one and the left edge of the other.
    const platform::RectI b = platform::toPixelRect(107, 0, 107, 10);
    EXPECT_EQ(a.right(), b.x);
}

// Red sits in the lowest byte and blue in the highest, so 0xC00000 is blue 192. Going back, red
// 0x95, green 0x9D and blue 0xFF give 0xFF9D95.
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

// The first run sees 9000 and sets 6000, which starts a second run inside the first. That one sees
// 6000, which is not above the limit, and sets nothing, so both have ended when the outer setter
// returns.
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

// Each run widens the window by 15 and so asks for another. At the limit the last setter still
// stores its width but starts no run, which is why the final width holds one step of 15 for each
// run made.
TEST(Window, HandlersThatNeverAgreeStopAtTheNestingLimit) {
    ProbeWindow window(screenOf(1024, 768));
    window.handler = [&] { window.setWidth(window.Width() + 15); };
    window.setWidth(1500);
    EXPECT_EQ(window.resizes, platform::Window::kMaxResizeNesting);
    EXPECT_FLOAT_EQ(window.Width(), 1500.0f + 15.0f * platform::Window::kMaxResizeNesting);
}

TEST(Window, ASizeChangedByTheSystemReachesTheHandlerOnce) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    QApplication::processEvents();
    window.resizes = 0;
    // Goes past the window's setters, so the window learns of the size only through Qt's resize
    // event.
    desktop::surface(window)->resize(1, 1);  // as a window manager would
    QApplication::processEvents();
    EXPECT_EQ(window.resizes, 1);
    // The outer size, frame included.
    const QRect frame = desktop::surface(window)->frameGeometry();
    EXPECT_FLOAT_EQ(window.Width(), static_cast<float>(frame.width()) * 15.0f);
    EXPECT_FLOAT_EQ(window.Height(), static_cast<float>(frame.height()) * 15.0f);
    // One pixel inside the frame, hence 15 twips; the outer size above may be larger.
    EXPECT_FLOAT_EQ(window.ScaleWidth(), 15.0f);
}

// Two notices before the event loop turns are merged into one run, made later and with the size
// untouched.
TEST(Window, NewFontMetricsRunTheHandlerOnceAtTheSameSize) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    QApplication::processEvents();
    window.resizes = 0;
    // Both of a page's fonts arriving in one go: one layout, after the notice.
    window.nativeFontsChanged();
    window.nativeFontsChanged();
    EXPECT_EQ(window.resizes, 0);
    QApplication::processEvents();
    EXPECT_EQ(window.resizes, 1);
    EXPECT_FLOAT_EQ(window.Width(), 6000.0f);
    EXPECT_FLOAT_EQ(window.Height(), 4500.0f);
}

// Width, height and width again make three runs, all made inside the setters. The events Qt
// delivers afterwards for these same sizes must add nothing, and the position set first runs no
// handler.
TEST(Window, TheWindowsOwnSizesAreNotMistakenForTheSystems) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(3000);
    window.setHeight(3000);
    window.Show();
    QApplication::processEvents();
    window.resizes = 0;
    window.setLeft(1500);
    window.setWidth(6000);
    window.setHeight(4500);
    window.setWidth(7500);
    QApplication::processEvents();
    EXPECT_EQ(window.resizes, 3);
    EXPECT_FLOAT_EQ(window.Left(), 1500.0f);
    EXPECT_FLOAT_EQ(window.Width(), 7500.0f);
    EXPECT_FLOAT_EQ(window.Height(), 4500.0f);
}

// Matching a size against earlier requests is not enough to tell who made a change, so the system
// hands back sizes the window has just asked for.
TEST(Window, ASizeTheSystemGivesIsTheWindowsEvenIfTheWindowAskedForItBefore) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    QApplication::processEvents();
    QWidget* native = desktop::surface(window);
    const QSize asked = native->size();
    // The window asks for two more sizes of its own, then the system gives them back in turn.
    window.setWidth(7500);
    window.setWidth(6000);
    QApplication::processEvents();
    // The window's own two changes are over and delivered by now, so what is counted from here
    // comes from the system.
    window.resizes = 0;
    // 100 pixels wider is 1500 twips, the step from 6000 to the 7500 asked for above.
    const QSize other = asked + QSize(100, 0);
    for (const QSize given : {other, asked, other + QSize(0, 50), asked}) {
        native->windowHandle()->resize(given);
        QApplication::processEvents();
        EXPECT_EQ(native->size(), given);
        EXPECT_EQ(window.geometry().size(), (platform::SizeI{given.width(), given.height()}));
        EXPECT_FLOAT_EQ(window.Width(), static_cast<float>(native->frameGeometry().width()) * 15);
        EXPECT_FLOAT_EQ(window.Height(), static_cast<float>(native->frameGeometry().height()) * 15);
    }
    EXPECT_EQ(window.resizes, 4) << "one run for each size the system gave";
}

TEST(Window, MinimiseIsRefusedWhereNothingCanMinimise) {
    // The false makes this a screen that cannot minimise; its size is the 1024 by 768 pixels used
    // elsewhere.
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
    // Only the change to maximised ran the handler; the two refused requests ran none and kept the
    // state they met, first normal and then maximised.
    EXPECT_EQ(window.resizes, 1);
}

// Checks the handler's count at each change of state, and that the normal place and size outlast
// both maximising and minimising. The screen of 1600 by 900 pixels reads as 24000 by 13500 twips.
TEST(Window, MaximiseFillsTheScreenAndRestoreGoesBack) {
    ProbeWindow window(screenOf(1600, 900));
    window.setLeft(300);
    window.setTop(450);
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    window.resizes = 0;

    window.changeWindowState(platform::Window::Maximised);
    EXPECT_EQ(window.WindowState(), 2);
    EXPECT_EQ(window.resizes, 1);
    EXPECT_FLOAT_EQ(window.Left(), 0);
    EXPECT_FLOAT_EQ(window.Top(), 0);
    EXPECT_FLOAT_EQ(window.Width(), 24000);
    EXPECT_FLOAT_EQ(window.Height(), 13500);
    // The state it already has changes nothing and runs no handler.
    window.changeWindowState(platform::Window::Maximised);
    EXPECT_EQ(window.resizes, 1);

    window.changeWindowState(platform::Window::Minimised);
    EXPECT_EQ(window.WindowState(), 1);
    EXPECT_EQ(window.resizes, 2);

    window.changeWindowState(platform::Window::Normal);
    // Lets the native widget settle before its frame is compared below with 400 by 300 pixels at
    // (20, 30).
    QApplication::processEvents();
    EXPECT_EQ(window.WindowState(), 0);
    EXPECT_EQ(window.resizes, 3);
    // Back to the place and size of the normal window, through the minimised state.
    EXPECT_FLOAT_EQ(window.Left(), 300);
    EXPECT_FLOAT_EQ(window.Top(), 450);
    EXPECT_FLOAT_EQ(window.Width(), 6000);
    EXPECT_FLOAT_EQ(window.Height(), 4500);
    EXPECT_EQ(desktop::surface(window)->frameGeometry().size(), QSize(400, 300));
    EXPECT_EQ(desktop::surface(window)->frameGeometry().topLeft(), QPoint(20, 30));
    window.changeWindowState(platform::Window::Normal);
    EXPECT_EQ(window.resizes, 3);
}

// The child covers the first 50 pixels each way, so a move at (10, 10) is the child's and the
// window's handler stays silent. (200, 200) lies outside it but still within the window's 400 by
// 300 pixels.
TEST(Window, MovesOverTheSurfaceOnlyOutsideItsControls) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(6000);
    window.setHeight(4500);
    auto* child = new platform::Widget(&window);
    child->setGeometry({0, 0, 50, 50});
    window.Show();
    auto move = [&](QPoint at) {
        desktop::mouse(window, QEvent::MouseMove, QPointF(at), Qt::NoButton, Qt::NoButton);
    };
    move(QPoint(10, 10));
    EXPECT_EQ(window.moves, 0);
    move(QPoint(200, 200));
    EXPECT_EQ(window.moves, 1);
}

TEST(Window, MousePointerIsKept) {
    ProbeWindow window(screenOf(1024, 768));
    window.setMousePointer(platform::Window::Hourglass);
    // Both sides are checked: the number the program reads back and the cursor shape on the native
    // widget.
    EXPECT_EQ(window.mousePointer(), 11);
    EXPECT_EQ(desktop::surface(window)->cursor().shape(), Qt::WaitCursor);
    window.setMousePointer(platform::Window::DefaultPointer);
    EXPECT_EQ(window.mousePointer(), 0);
}

}  // namespace
