// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Label.h"

#include "platform/FocusRing.h"
#include "platform/Twips.h"

namespace platform {

Label::Label(Widget* parent, std::string fontFamily)
    : Widget(parent), Control(*this, std::move(fontFamily)) {
    // Only the program gives it the keyboard; a click does not.
    setAcceptsFocus(true);
}

void Label::setCaption(const std::string& caption) {
    setPainted(caption_, caption);
}
void Label::setBackColor(OleColor color) {
    setPainted(backColor_, color);
}
void Label::setForeColor(OleColor color) {
    setPainted(foreColor_, color);
}
void Label::setBorderStyle(int style) {
    setPainted(borderStyle_, style);
}
void Label::setAlignment(int alignment) {
    setPainted(alignment_, alignment);
}
void Label::setFocusRingColor(OleColor color) {
    setPainted(focusRingColor_, color);
}

void Label::paint(Painter& painter) {
    const RectI r = rect();
    painter.fillRect({0, 0, static_cast<double>(r.width), static_cast<double>(r.height)},
                     toColour(backColor_));
    if (borderStyle_ != 0)
        painter.drawRect({0, 0, r.width - 1.0, r.height - 1.0}, Pen{Colour{0, 0, 0}});
    // Any alignment other than 1 or 2, not just 0, falls through to left.
    const unsigned horizontal = alignment_ == 2   ? graphics::AlignHCenter
                                : alignment_ == 1 ? graphics::AlignRight
                                                  : graphics::AlignLeft;
    painter.drawText({0, 0, static_cast<double>(r.width), static_cast<double>(r.height)},
                     horizontal | graphics::AlignTop | graphics::WordWrap, caption_, font(),
                     toColour(foreColor_));
    // Drawn last, so the ring lies over the background, the border and the text.
    if (hasFocus()) paintFocusRing(painter, r, focusRingColor_);
}

// Arms a click only for button 1. A press with another button disarms it, and nothing is called
// until the release.
void Label::pointerPressed(const PointerEvent& event) {
    pressed_ = event.button == 1;
}

void Label::pointerReleased(const PointerEvent& event) {
    // The tree grabs the pressed widget, so the release arrives here even when the pointer has
    // left the label. Letting go outside therefore cancels the click.
    const bool inside = rect().contains(event.at);
    const bool wasPressed = pressed_;
    // The flag is cleared before the handler runs, whichever button was released, so one press
    // gives at most one click.
    pressed_ = false;
    if (wasPressed && event.button == 1 && inside && clicked) clicked();
}

void Label::pointerMoved(const PointerEvent&) {
    if (mouseMoved) mouseMoved();
}

bool Label::keyPressed(const KeyEvent& event) {
    if (event.key == Key::Space || event.key == Key::Return || event.key == Key::Enter) {
        // A held key is one click.
        if (!event.autoRepeat && clicked) clicked();
        // A repeat is consumed as well, though it clicks nothing; only other keys are reported as
        // unhandled.
        return true;
    }
    return false;
}

// `paint` draws the ring only while `hasFocus()` is true, so gaining and losing the focus both
// need a repaint.
void Label::focusChanged(bool) {
    update();
}

}  // namespace platform
