// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A push button in the graphical style: its background colour is drawn. A button whose font is
// the symbol font draws the window symbols of its caption ("0" minimise, "1" maximise, "2" restore,
// "r" close) itself, aligned on device pixels, so they are sharp at any pixel ratio and need no
// symbol font on the machine.

#include <functional>

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

namespace platform {

class CommandButton : public Widget, public Control {
  public:
    CommandButton(Widget* parent, std::string fontFamily);

    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    bool drawsSymbols() const;
    // The colour of the ring drawn while the button holds the keyboard, unless a mouse press
    // gave it.
    void setFocusRingColor(OleColor color);

    // The program's handler.
    std::function<void()> clicked;

    void paint(Painter& painter) override;
    // Its back colour fills the whole rectangle first.
    bool isOpaque() const override { return true; }
    void pointerPressed(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    bool keyPressed(const KeyEvent& event) override;
    void focusChanged(bool in) override;

  private:
    void paintSymbol(Painter& painter);

    std::string caption_;
    OleColor backColor_ = 0xE0E0E0;
    bool pressed_ = false;
    OleColor focusRingColor_ = 0;
    bool focusShown_ = false;
    // The focus is coming from a press of the mouse, which shows by itself where it pressed.
    bool focusByMouse_ = false;
};

}  // namespace platform
