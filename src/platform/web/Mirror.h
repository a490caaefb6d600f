// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The accessible mirror of the window: a canvas is silent to a screen reader and to the
// browser's zoom and translation, so the page keeps, outside the visible area, DOM elements
// that say what the window shows: the board's numbers as buttons with their state, the
// instruction, the summary in a live region (read out when it appears), the test button, and the
// figure's movable points as focusable items named by their letter.
//
// Focus goes with the program's keyboard path: when the program moves its drawn focus onto
// something the mirror shows, it calls focus(); the matching element takes the DOM focus, so a
// screen reader says it, and the keys pressed there still reach the program (Tab, arrows, R,
// Enter, Space go to the window's key handler first). When a screen reader or the browser moves
// the focus onto an element, or clicks it, the program hears it through MirrorEvents and moves
// or acts as for the drawn control.
//
// Nothing here knows the program: texts are the program's own, passed as they are shown.

#include <string>
#include <string_view>
#include <vector>

#include "platform/port/Accessibility.h"

namespace platform::web {

using MirrorItem = AccessibleItem;
using MirrorEvents = AccessibleEvents;

class Mirror : public Accessibility {
  public:
    // One per page; the backend makes it when the window first asks for it.
    Mirror();
    ~Mirror();
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    void setEvents(MirrorEvents* events) override { events_ = events; }

    // The board: one button per number, in order; `doneText` describes a number that is done
    // (for instance "réussie"), `label` names the whole group.
    void setBoard(std::string_view label, const std::vector<std::string>& numbers,
                  std::string_view doneText) override;
    void setBoardState(int index, bool done, bool current) override;
    void setInstruction(std::string_view text) override;
    // Read out as soon as it is set; empty when none is shown.
    void setSummary(std::string_view text) override;
    void setTestButton(std::string_view caption, bool shown) override;
    // The figure's movable points, by name; `label` names the group.
    void setPoints(std::string_view label, const std::vector<std::string>& names) override;
    // The program's focus is on `item` (Kind::None: on something the mirror does not show).
    void focus(MirrorItem item) override;

    // From the page.
    void focused(MirrorItem item);
    void activated(MirrorItem item);

  private:
    MirrorEvents* events_ = nullptr;
    bool focusing_ = false;
};

}  // namespace platform::web
