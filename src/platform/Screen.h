// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screen the window stands on, in twips. The window asks it for its size each time, so a test
// can stand the window on any screen.

#include <memory>

namespace platform {

class Screen {
  public:
    virtual ~Screen() = default;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // The screen the platform itself manages: the window then also tells the platform about its
    // state, so a window manager can maximise and minimise it. A screen made up for a test does
    // not, or the platform would size the window to its own screen.
    virtual bool isSystem() const { return false; }
    // Whether something on the desktop can minimise a window; without a window manager nothing
    // takes it off the screen. The platform's own screen leaves it to the window's platform.
    virtual bool canMinimise() const { return true; }

    // The primary screen of the running application.
    static std::shared_ptr<const Screen> system();
};

// A screen of a given size, in twips, on a desktop that can minimise or not.
class FixedScreen : public Screen {
  public:
    FixedScreen(float width, float height, bool canMinimise = true)
        : width_(width), height_(height), canMinimise_(canMinimise) {}
    float Width() const override { return width_; }
    float Height() const override { return height_; }
    bool canMinimise() const override { return canMinimise_; }

  private:
    float width_;
    float height_;
    bool canMinimise_;
};

}  // namespace platform
