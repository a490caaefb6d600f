// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Input as the adapters deliver it, in logical pixels of the window's client area.

#include <string>

#include "graphics/Geometry.h"

namespace graphics {

enum Modifier : unsigned {
    NoModifier = 0,
    ShiftModifier = 1,
    ControlModifier = 2,
    AltModifier = 4
};

struct PointerEvent {
    enum class Kind { Press, Move, Release, Cancel } kind = Kind::Move;
    enum class Device { Mouse, Touch, Pen } device = Device::Mouse;
    // 0 none, 1 left (or the touch), 2 right, 3 middle.
    int button = 0;
    // Buttons held after the event, as a mask of 1 << (button - 1).
    unsigned buttons = 0;
    PointF at;
    unsigned modifiers = NoModifier;
};

struct WheelEvent {
    PointF at;
    double deltaY = 0;  // eighths of a degree, positive away from the user
    unsigned modifiers = NoModifier;
};

enum class Key {
    Other,
    Tab,
    Backtab,
    Return,
    Enter,
    Space,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Character,  // see KeyEvent::text
};

struct KeyEvent {
    Key key = Key::Other;
    unsigned modifiers = NoModifier;
    std::string text;  // UTF-8 of the character typed, if any
    // The key is held and the platform repeats it.
    bool autoRepeat = false;
};

enum class Cursor { Arrow, Wait, OpenHand, ClosedHand, Pointing };

}  // namespace graphics
