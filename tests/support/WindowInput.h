// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's tests as the user: the mouse and the keyboard reach a control the way every
// backend hands them on, as events of the window's client area through NativeWindowEvents, so
// that the same tests run over Qt, over the stub and as the page gets them.

#include <string>

#include "graphics/Input.h"
#include "platform/Events.h"
#include "platform/Window.h"
#include "platform/port/Backend.h"

namespace input {

using Kind = graphics::PointerEvent::Kind;

inline platform::Window& windowOf(const platform::Widget& control) {
    return *dynamic_cast<platform::Window*>(control.tree());
}

// The window as its backend sees it: what it is told of the system and the user.
inline platform::NativeWindowEvents& eventsOf(const platform::Widget& control) {
    return windowOf(control);
}

// A point of the control (its own logical pixels) in its window's client area.
inline graphics::PointF inWindow(const platform::Widget& control, graphics::PointF local) {
    const platform::PointI origin = control.mapToTree({0, 0});
    return {local.x + origin.x, local.y + origin.y};
}

// The pointer at a point of the control: a press or a release of `button`, or a move with the
// buttons `held`; a press holds its button, a release lets it go.
inline void pointer(const platform::Widget& control, Kind kind, graphics::PointF local,
                    int button = 1, unsigned held = 0, unsigned modifiers = graphics::NoModifier) {
    graphics::PointerEvent e;
    e.kind = kind;
    e.at = inWindow(control, local);
    e.modifiers = modifiers;
    const unsigned mask = button > 0 ? 1u << (button - 1) : 0u;
    switch (kind) {
        case Kind::Press:
            e.button = button;
            e.buttons = held | mask;
            break;
        case Kind::Release:
            e.button = button;
            e.buttons = held & ~mask;
            break;
        case Kind::Move:
        case Kind::Cancel:
            e.buttons = held;
            break;
    }
    eventsOf(control).nativePointer(e);
}

// A press and a release of a button at a point of the control.
inline void click(const platform::Widget& control, graphics::PointF local, int button = 1) {
    pointer(control, Kind::Press, local, button);
    pointer(control, Kind::Release, local, button);
}

// The same click, queued: it runs when the next handler lets pending events run.
inline void postClick(const platform::Widget& control, graphics::PointF local) {
    const platform::Widget* target = &control;
    platform::backend().post([target, local] { click(*target, local); });
}

// A key pressed in the window: it goes to the control that holds the keyboard. The text is what
// the keyboard types with it, as the platforms report it.
inline bool key(const platform::Widget& anyControl, graphics::Key key,
                unsigned modifiers = graphics::NoModifier, std::string text = {},
                bool autoRepeat = false) {
    if (text.empty() && key == graphics::Key::Space) text = " ";
    if (text.empty() && (key == graphics::Key::Return || key == graphics::Key::Enter)) text = "\r";
    return eventsOf(anyControl).nativeKey({key, modifiers, std::move(text), autoRepeat});
}

// A character typed, as a letter key makes it.
inline bool type(const platform::Widget& anyControl, std::string text,
                 unsigned modifiers = graphics::NoModifier) {
    return key(anyControl, graphics::Key::Character, modifiers, std::move(text));
}

// The system gives the window's client area this size in pixels, as a window manager would: the
// native window takes it, then reports the size it has; then what that leaves waiting runs.
inline void resizedBySystem(const platform::Widget& anyControl, int width, int height) {
    platform::NativeWindow& native = windowOf(anyControl).nativeWindow();
    const platform::RectI frame = native.frameGeometry();
    const platform::RectI client = native.clientGeometry();
    native.setFrameGeometry({frame.x, frame.y, frame.width - client.width + width,
                             frame.height - client.height + height});
    eventsOf(anyControl).nativeResized(native.clientGeometry().size());
    platform::processPendingEvents();
}

}  // namespace input
