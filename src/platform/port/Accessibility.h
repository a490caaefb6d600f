// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window tells assistive technology beside what it draws: a drawn window is silent to a
// screen reader, so the program also states its board, instruction, summary, test button and
// movable points, and where its keyboard focus is. An adapter whose platform reads the drawn
// controls in another way has none (Backend::accessibility() is null).

#include <string>
#include <string_view>
#include <vector>

#include "graphics/Geometry.h"

namespace platform {

struct AccessibleItem {
    enum class Kind { None, Board, TestButton, Point } kind = Kind::None;
    int index = 0;  // the board's number's place (0 for the first), or the point's
    friend bool operator==(const AccessibleItem&, const AccessibleItem&) = default;
};

// Where the stated items are drawn, in logical pixels of the window's client area: for what
// shows or follows them on the screen (a magnifier following the focus, a screen reader's review
// of the screen). A point's place is the square where the mouse takes hold of it; an item not
// shown keeps the place it is shown at.
struct AccessiblePlaces {
    std::vector<graphics::RectI> board;  // one per number
    graphics::RectI instruction;
    graphics::RectI summary;
    graphics::RectI testButton;
    std::vector<graphics::RectI> points;  // as setPoints() last named them
    friend bool operator==(const AccessiblePlaces&, const AccessiblePlaces&) = default;
};

// What assistive technology does to the window.
class AccessibleEvents {
  public:
    virtual ~AccessibleEvents() = default;
    // The item took the focus not at the program's asking (a screen reader, a click).
    virtual void accessibleFocused(AccessibleItem item) = 0;
    // The item was activated: as a click on the control.
    virtual void accessibleActivated(AccessibleItem item) = 0;
    // Where the items are drawn now. Asked for, not told: they move with every drag and layout,
    // and a platform that lays its own elements out (the page's mirror) never asks.
    virtual AccessiblePlaces accessiblePlaces() const = 0;
};

class Accessibility {
  public:
    virtual ~Accessibility() = default;
    virtual void setEvents(AccessibleEvents* events) = 0;
    // One button per number, in order; `doneText` describes a number that is done, `label`
    // names the group.
    virtual void setBoard(std::string_view label, const std::vector<std::string>& numbers,
                          std::string_view doneText) = 0;
    virtual void setBoardState(int index, bool done, bool current) = 0;
    virtual void setInstruction(std::string_view text) = 0;
    // Read out as soon as it is set; empty when none is shown.
    virtual void setSummary(std::string_view text) = 0;
    virtual void setTestButton(std::string_view caption, bool shown) = 0;
    virtual void setPoints(std::string_view label, const std::vector<std::string>& names) = 0;
    // The program's keyboard focus is on `item` (Kind::None: on something not stated here).
    virtual void focus(AccessibleItem item) = 0;
};

}  // namespace platform
