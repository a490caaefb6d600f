// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every control of the window shares: a place and size in the parent's twips, kept as the
// program set them (a read returns the value in force, not the rounded pixels), a tooltip, a tag
// and a font size. Texts are UTF-8.

#include <string>

#include "platform/Widget.h"

namespace platform {

class Control {
  public:
    explicit Control(Widget& widget, std::string fontFamily);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void Move(float left, float top, float width, float height);

    // The flag the program set, whatever the parent's own visibility.
    bool Visible() const { return widget_.isHidden() == false; }
    // In front of its siblings.
    void ZOrder() { widget_.raise(); }

    std::string toolTipText() const { return widget_.toolTip(); }
    void setToolTipText(const std::string& text) { widget_.setToolTip(text); }

    virtual std::string tag() const { return tag_; }
    virtual void setTag(const std::string& tag) { tag_ = tag; }

    virtual float fontSize() const { return fontSize_; }
    virtual void setFontSize(float points);
    const std::string& fontFamily() const { return fontFamily_; }
    FontSpec font() const { return {fontFamily_, fontSize_}; }

    // Whether the window would give this control the keyboard when it is active.
    bool holdsFocus() const;

  protected:
    // After the pixel geometry has been set.
    virtual void geometryApplied() {}

  private:
    void applyGeometry();

    Widget& widget_;
    std::string fontFamily_;
    float fontSize_ = 8.25f;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    std::string tag_;
};

}  // namespace platform
