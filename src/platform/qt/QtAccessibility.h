// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window stated to assistive technology through Qt's accessibility: every control is drawn
// on one native widget, which Qt alone would present as an empty window. The widget's
// accessible interface is ours, and its children are what the program states (the board's
// numbers, the instruction, the points, the test button, the summary), in the keyboard path's
// order. A screen reader reaches them over the platform's bridge (AT-SPI on Linux); what it does
// to them (a press, a focus) comes back through AccessibleEvents, after the call that asked for
// it has returned, as a click would.

#include <memory>

#include "platform/port/Accessibility.h"

class QWidget;

namespace platform::qt {

class QtAccessibility final : public Accessibility {
  public:
    QtAccessibility();
    ~QtAccessibility() override;
    QtAccessibility(const QtAccessibility&) = delete;
    QtAccessibility& operator=(const QtAccessibility&) = delete;

    // The widget the window is drawn on; the last one given is where the items are stated, and
    // those of the one before are forgotten. To be given before anything asks Qt for the
    // widget's accessible interface, which is made once.
    void attach(QWidget* surface);

    void setEvents(AccessibleEvents* events) override;
    void setBoard(std::string_view label, const std::vector<std::string>& numbers,
                  std::string_view doneText) override;
    void setBoardState(int index, bool done, bool current) override;
    void setInstruction(std::string_view text) override;
    void setSummary(std::string_view text) override;
    void setTestButton(std::string_view caption, bool shown) override;
    void setPoints(std::string_view label, const std::vector<std::string>& names) override;
    void focus(AccessibleItem item) override;

    struct Tree;

  private:
    std::unique_ptr<Tree> tree_;
};

}  // namespace platform::qt
