// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Control.h"

#include "platform/Twips.h"

namespace platform {

// Keeps a control's place in twips and passes it to its widget in pixels. Move() and placed() both
// end in applyGeometry(), which converts the four lengths and then calls the geometryApplied()
// hook.
Control::Control(Widget& widget, std::string fontFamily)
    : widget_(widget), fontFamily_(std::move(fontFamily)) {}

void Control::Move(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setFontSize(float points) {
    // The layout sets every size again on each pass.
    if (points == fontSize_) return;
    fontSize_ = points;
    widget_.update();
}

// A widget that belongs to no tree holds no focus.
bool Control::holdsFocus() const {
    const WidgetTree* tree = widget_.tree();
    return tree && tree->focusWidget() == &widget_;
}

void Control::applyGeometry() {
    const RectI rect = toPixelRect(left_, top_, width_, height_);
    if (widget_.geometry() != rect) widget_.setGeometry(rect);
    // Called even when the pixel rectangle is unchanged: FigureControl reads the device ratio
    // again here.
    geometryApplied();
}

}  // namespace platform
