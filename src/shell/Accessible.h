// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window states for assistive technology, where the backend asks for it
// (platform::Accessibility): the board, the instruction and summary as text, the test button,
// the figure's movable points, and where the keyboard path stands. What assistive technology
// does there comes back as the pupil's own acts: a number activated is its click, a point
// focused is the figure taking the keyboard on it.
//
// Only what changed since it was last told is told again: a summary set twice would be read out
// twice, and a list of points rebuilt would lose the focus held on one of them.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/port/Accessibility.h"

namespace shell {

class Form1;

class Accessible : private platform::AccessibleEvents {
  public:
    Accessible(Form1& form, platform::Accessibility& accessibility);
    ~Accessible() override;
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    // Tells what changed in the window since the last call, the focus last.
    void tell();
    // Tells the focus even when unchanged: the platform's focus came back to the window, and
    // what it holds may have moved meanwhile.
    void tellFocus();

  private:
    void accessibleFocused(platform::AccessibleItem item) override;
    void accessibleActivated(platform::AccessibleItem item) override;
    platform::AccessiblePlaces accessiblePlaces() const override;
    void tellState();
    platform::AccessibleItem focusNow() const;

    Form1& form_;
    platform::Accessibility& accessibility_;
    std::array<std::optional<std::pair<bool, bool>>, 12> board_;
    std::optional<std::string> instruction_;
    std::optional<std::string> summary_;
    std::optional<std::pair<std::string, bool>> test_;
    std::optional<std::vector<std::string>> points_;
    std::optional<platform::AccessibleItem> focus_;
};

}  // namespace shell
