// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window over Qt's native one: one run of the resize handler per change made by the system,
// the window states as the native window takes them, the pointer's shape and the device that
// moved it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWindow>
#include <vector>

#include "platform/ProbeWindow.h"
#include "support/DesktopInput.h"

namespace {

using platform_tests::ProbeWindow;
using platform_tests::screenOf;

// Changes reach a window here either through its own setters or through the native Qt widget
// behind it, and the tests count how often the resize handler runs for them. The usual course is
// to set a size, show the window, process events, put the counter back to zero and only then make
// the change under test. Native changes need the event loop before they are checked, while the
// setters and state changes act within the call. Later tests look at the cursor, at the device
// reported with a press, and at states on the system's screen. Lengths are in twips, 15 to a
// pixel.
TEST(Window, ASizeChangedByTheSystemReachesTheHandlerOnce) {
    ProbeWindow window(screenOf(1024, 768));
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    QApplication::processEvents();
    // Setting the sizes and showing the window have run the handler already; those runs must not
    // count.
    window.resizes = 0;
    desktop::surface(window)->resize(1, 1);  // as a window manager would
    QApplication::processEvents();
    EXPECT_EQ(window.resizes, 1);
    // The outer size, frame included.
    const QRect frame = desktop::surface(window)->frameGeometry();
    EXPECT_FLOAT_EQ(window.Width(), static_cast<float>(frame.width()) * 15.0f);
    EXPECT_FLOAT_EQ(window.Height(), static_cast<float>(frame.height()) * 15.0f);
    // The inner size is the single pixel given above, 1 * 15 twips, while Width and Height also
    // take in any frame.
    EXPECT_FLOAT_EQ(window.ScaleWidth(), 15.0f);
}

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
    // The notice only asks for a layout; running the handler inside the call would give two runs
    // for two fonts.
    EXPECT_EQ(window.resizes, 0);
    QApplication::processEvents();
    EXPECT_EQ(window.resizes, 1);
    // The run leaves the size as it was, so a handler must not take a run as proof that the size
    // changed.
    EXPECT_FLOAT_EQ(window.Width(), 6000.0f);
    EXPECT_FLOAT_EQ(window.Height(), 4500.0f);
}

// The three runs belong to the three size setters: width 6000, height 4500, width 7500. Moving the
// window adds none, and neither do the native resize events that follow from the setters.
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
    // Qt's own reports of the new sizes are handled here; taken for changes by the system, they
    // would push the count above 3 or bring back an earlier size.
    QApplication::processEvents();
    EXPECT_EQ(window.resizes, 3);
    EXPECT_FLOAT_EQ(window.Left(), 1500.0f);
    EXPECT_FLOAT_EQ(window.Width(), 7500.0f);
    EXPECT_FLOAT_EQ(window.Height(), 4500.0f);
}

// A window that told its own resizes from the system's by remembering the sizes it asked for would
// fail here, since it would ignore a size given later that happens to match one of them.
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
    window.resizes = 0;
    // 7500 - 6000 = 1500 twips are 100 pixels, so this is the width the window itself asked for a
    // moment ago.
    const QSize other = asked + QSize(100, 0);
    // Each size differs from the one before it, starting from the current one, so each must bring
    // exactly one run. The second and fourth are the same size, given again after another.
    for (const QSize given : {other, asked, other + QSize(0, 50), asked}) {
        // Resizing the QWindow and not the widget lets the change come in from the platform side.
        native->windowHandle()->resize(given);
        QApplication::processEvents();
        EXPECT_EQ(native->size(), given);
        EXPECT_EQ(window.geometry().size(), (platform::SizeI{given.width(), given.height()}));
        EXPECT_FLOAT_EQ(window.Width(), static_cast<float>(native->frameGeometry().width()) * 15);
        EXPECT_FLOAT_EQ(window.Height(), static_cast<float>(native->frameGeometry().height()) * 15);
    }
    EXPECT_EQ(window.resizes, 4) << "one run for each size the system gave";
}

// In twips the screen is 1600 * 15 = 24000 by 900 * 15 = 13500. The normal window is 6000 / 15 =
// 400 by 4500 / 15 = 300 pixels, placed at 300 / 15 = 20 and 450 / 15 = 30.
TEST(Window, MaximiseFillsTheScreenAndRestoreGoesBack) {
    ProbeWindow window(screenOf(1600, 900));
    window.setLeft(300);
    window.setTop(450);
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    window.resizes = 0;

    // The checks follow with no event loop between, so the state, the size and the handler's run
    // must all be done when the call returns.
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

    // The state before minimising was maximised, yet the normal placement must come back, so
    // neither earlier step may overwrite the remembered one.
    window.changeWindowState(platform::Window::Normal);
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

// The program reads back the number it set, 11 for the hourglass, while the native widget gets the
// matching Qt cursor.
TEST(Window, MousePointerIsKept) {
    ProbeWindow window(screenOf(1024, 768));
    window.setMousePointer(platform::Window::Hourglass);
    EXPECT_EQ(window.mousePointer(), 11);
    EXPECT_EQ(desktop::surface(window)->cursor().shape(), Qt::WaitCursor);
    window.setMousePointer(platform::Window::DefaultPointer);
    EXPECT_EQ(window.mousePointer(), 0);
}

// The pointer's device, as the window is told of it.
class DeviceWindow : public platform::Window {
  public:
    DeviceWindow() : platform::Window(screenOf(1024, 768)) {}
    // Notes the device before handing the event on, so the window still handles the press and
    // release as it would without the probe.
    void nativePointer(const platform::PointerEvent& event) override {
        devices.push_back(event.device);
        platform::Window::nativePointer(event);
    }
    // In order of arrival; the test empties it before each case so that the first entry belongs to
    // that case's press.
    std::vector<platform::PointerEvent::Device> devices;
};

// Neither Qt property settles the answer alone. A touchpad with a generic pointer is touch by its
// device type, and a finger on an unknown device is touch by its pointer type.
TEST(Window, APressSaysWhetherAMouseAFingerOrAPenMadeIt) {
    using Device = platform::PointerEvent::Device;
    using Type = QInputDevice::DeviceType;
    using Pointer = QPointingDevice::PointerType;
    DeviceWindow window;
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    QApplication::processEvents();
    struct Case {
        const char* what;
        Type type;
        Pointer pointer;
        Device device;
    };
    const Case cases[] = {
        {"a mouse", Type::Mouse, Pointer::Generic, Device::Mouse},
        {"a finger on the screen", Type::TouchScreen, Pointer::Finger, Device::Touch},
        {"a touchpad", Type::TouchPad, Pointer::Generic, Device::Touch},
        {"a finger elsewhere", Type::Unknown, Pointer::Finger, Device::Touch},
        {"a pen", Type::Stylus, Pointer::Pen, Device::Pen},
    };
    QWidget* native = desktop::surface(window);
    for (const Case& c : cases) {
        // The events hold only a pointer to this device, so it has to outlive both sends below.
        const QPointingDevice device(c.what, 1000 + static_cast<int>(c.device), c.type, c.pointer,
                                     QInputDevice::Capability::Position, 1, 3);
        window.devices.clear();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                          native->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier, &device);
        // sendEvent delivers before it returns, so no event loop is needed and the event can live
        // on the stack.
        QApplication::sendEvent(native, &press);
        // Ends the press, so that the next case starts with no button held.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                            native->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier, &device);
        QApplication::sendEvent(native, &release);
        // Stops the test here if nothing arrived, since front() on an empty vector is undefined.
        ASSERT_FALSE(window.devices.empty()) << c.what;
        EXPECT_EQ(window.devices.front(), c.device) << c.what;
    }
}

TEST(Window, OnTheSystemsScreenTheNativeWindowIsMaximisedAndRestoredButNotMinimisedOffscreen) {
    // With no screen object handed in, the window uses the system's, so the checks compare its own
    // state with the one the native widget reports.
    platform::Window window(nullptr);
    window.setWidth(6000);
    window.setHeight(4500);
    window.Show();
    QApplication::processEvents();
    QWidget* native = desktop::surface(window);
    window.changeWindowState(platform::Window::Maximised);
    QApplication::processEvents();
    EXPECT_EQ(window.WindowState(), platform::Window::Maximised);
    EXPECT_EQ(native->windowState(), Qt::WindowMaximized);
    // Drawn into memory, the window has nowhere to be minimised into.
    window.changeWindowState(platform::Window::Minimised);
    QApplication::processEvents();
    // A refused state must leave the earlier one in place on both sides, and not fall back to
    // normal.
    EXPECT_EQ(window.WindowState(), platform::Window::Maximised);
    EXPECT_EQ(native->windowState(), Qt::WindowMaximized);
    window.changeWindowState(platform::Window::Normal);
    QApplication::processEvents();
    EXPECT_EQ(window.WindowState(), platform::Window::Normal);
    EXPECT_EQ(native->windowState(), Qt::WindowNoState);
}

}  // namespace
