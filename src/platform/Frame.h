// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A frame: a captioned border that groups controls; its children are placed in its own twips.

#include <functional>

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

namespace platform {

class Frame : public Widget, public Control {
  public:
    Frame(Widget* parent, std::string fontFamily);

    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);

    // The pointer moved over the frame itself, not over one of its controls.
    std::function<void()> mouseMoved;

    void paint(Painter& painter) override;
    // Its back colour fills the whole rectangle first.
    bool isOpaque() const override { return true; }
    void pointerMoved(const PointerEvent& event) override;

  private:
    std::string caption_;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
};

// Whether a shown child of `widget` lies under a point of it (a grab sends the moves of a press
// to the widget pressed, wherever the pointer goes).
bool childUnder(const Widget& widget, PointF at);

}  // namespace platform
