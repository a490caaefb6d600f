// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every control of the window shares: a place and size in the parent's twips (Placement), a
// tooltip, a tag and a font size. Texts are UTF-8.

#include <string>

#include "platform/Placement.h"
#include "platform/Widget.h"

namespace platform {

class Control : public Placement {
  public:
    explicit Control(Widget& widget, std::string fontFamily);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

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

    // Sets a property the control paints, and repaints it, unless the value is the one in force:
    // the layout and the activities set most of them again on every pass.
    template <class T>
    void setPainted(T& property, const T& value) {
        if (property == value) return;
        property = value;
        widget_.update();
    }

  private:
    void placed(bool) override { applyGeometry(); }
    void applyGeometry();

    Widget& widget_;
    std::string fontFamily_;
    float fontSize_ = 8.25f;
    std::string tag_;
};

}  // namespace platform
