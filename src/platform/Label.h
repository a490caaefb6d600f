// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label: a caption on its own background, with an optional single-line border. The keyboard
// reaches it only when the program gives it the focus; Return or Space then click it.

#include <functional>

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

namespace platform {

class Label : public Widget, public Control {
  public:
    Label(Widget* parent, std::string fontFamily);

    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // 0 left, 1 right, 2 centred.
    void setAlignment(int alignment);
    // The colour of the ring drawn while the label holds the keyboard.
    void setFocusRingColor(OleColor color);

    // The program's handlers.
    std::function<void()> clicked;
    std::function<void()> mouseMoved;

    void paint(Painter& painter) override;
    // Its back colour fills the whole rectangle first.
    bool isOpaque() const override { return true; }
    void pointerPressed(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    bool keyPressed(const KeyEvent& event) override;
    void focusChanged(bool in) override;

  private:
    std::string caption_;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
    int borderStyle_ = 0;
    int alignment_ = 0;
    OleColor focusRingColor_ = 0;
    bool pressed_ = false;
};

}  // namespace platform
