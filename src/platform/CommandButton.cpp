// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CommandButton.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/FocusRing.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace platform {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
    // The casts are needed since std::tolower is undefined for negative values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The casts are explicit because braces refuse the narrowing of an int variable to double.
RectF whole(int x, int y, int w, int h) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(w),
            static_cast<double>(h)};
}

PointF at(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

CommandButton::CommandButton(Widget* parent, std::string fontFamily)
    : Widget(parent), Control(*this, std::move(fontFamily)) {
    setAcceptsFocus(true);
}

void CommandButton::setCaption(const std::string& caption) {
    setPainted(caption_, caption);
}

void CommandButton::setBackColor(OleColor color) {
    setPainted(backColor_, color);
}

void CommandButton::setFocusRingColor(OleColor color) {
    setPainted(focusRingColor_, color);
}

bool CommandButton::drawsSymbols() const {
    return sameIgnoringCase(fontFamily(), kWebdings);
}

void CommandButton::paint(Painter& painter) {
    const RectI r = rect();
    // The last column and row inside the button; lines drawn at r.width or r.height would fall
    // outside it.
    const int right = r.width - 1, bottom = r.height - 1;
    painter.fillRect(whole(0, 0, r.width, r.height), toColour(backColor_));
    // A raised bevel, pressed in while the mouse holds the button.
    const Pen light{Colour{255, 255, 255}}, shadow{Colour{128, 128, 128}}, dark{Colour{64, 64, 64}};
    const Pen& topLeft = pressed_ ? dark : light;
    const Pen& bottomRight = pressed_ ? light : dark;
    painter.drawLine(at(0, 0), at(right, 0), topLeft);
    painter.drawLine(at(0, 0), at(0, bottom), topLeft);
    // Drawn after the top and left lines, so this pair's colour wins at the two corners they
    // share.
    painter.drawLine(at(0, bottom), at(right, bottom), bottomRight);
    painter.drawLine(at(right, 0), at(right, bottom), bottomRight);
    // The inner shadow belongs to the raised look only, and is left out when a side is 4 pixels or
    // less.
    if (!pressed_ && r.width > 4 && r.height > 4) {
        painter.drawLine(at(1, bottom - 1), at(right - 1, bottom - 1), shadow);
        painter.drawLine(at(right - 1, 1), at(right - 1, bottom - 1), shadow);
    }
    if (drawsSymbols()) {
        paintSymbol(painter);
    } else {
        // The caption moves a pixel right and down with the press, as the symbols do in
        // paintSymbol().
        const int shift = pressed_ ? 1 : 0;
        painter.drawText(whole(shift, shift, r.width, r.height),
                         graphics::AlignCenter | graphics::WordWrap, caption_, font(),
                         Colour{0, 0, 0});
    }
    // Painted last so that the ring lies over the face and its caption. Having the focus is not
    // enough: focusChanged() decides whether it shows.
    if (focusShown_ && hasFocus()) paintFocusRing(painter, r, focusRingColor_);
}

void CommandButton::paintSymbol(Painter& painter) {
    // In device pixels, so every edge falls on a whole pixel whatever the ratio.
    const double ratio = painter.deviceRatio();
    // Paired with the restore() at the end, which brings back logical pixels for the focus ring
    // that paint() draws next; a return in between would break that.
    painter.save();
    painter.useDevicePixels();
    const int w = static_cast<int>(std::lround(width() * ratio));
    const int h = static_cast<int>(std::lround(height() * ratio));
    // The glyph follows the font size, as a symbol font's would, but never leaves the button.
    const double fontPixels =
        static_cast<double>(fontSize()) * backend().screen().logicalDpi / 72.0 * ratio;
    // The smaller of 0.8 of the font's height and 0.7 of the button's shorter side. At ratio 1 and
    // 96 dpi, a 9 point font is 12 pixels, so a 24 x 24 button gets a side of 10 (from 9.6), a
    // stroke of 1 and a corner at 7, 7.
    int side =
        static_cast<int>(std::lround(std::min<double>(fontPixels * 0.8, std::min(w, h) * 0.7)));
    side = std::max(side, 3);
    const int stroke = std::max(1, static_cast<int>(std::lround(side / 9.0)));
    // One logical pixel as whole device pixels: 2 at a ratio of 1.5.
    const int shift = pressed_ ? static_cast<int>(std::lround(ratio)) : 0;
    const int x = (w - side) / 2 + shift;
    const int y = (h - side) / 2 + shift;
    const Colour ink{0, 0, 0};
    auto bar = [&](int bx, int by, int bw, int bh) {
        painter.fillRect(whole(bx, by, bw, bh), ink);
    };
    auto box = [&](int bx, int by, int bs, int top) {
        bar(bx, by, bs, top);                   // title bar
        bar(bx, by + bs - stroke, bs, stroke);  // bottom
        bar(bx, by, stroke, bs);                // left
        bar(bx + bs - stroke, by, stroke, bs);  // right
    };
    const std::string& c = caption_;
    // The caption picks the drawing: a low bar, one box, two overlapping boxes or a cross. Other
    // captions are drawn as text in the button's font.
    if (c == "0") {
        bar(x + side / 6, y + side - 2 * stroke, side - side / 3, 2 * stroke);
    } else if (c == "1") {
        box(x, y, side, 2 * stroke);
    } else if (c == "2") {
        const int small = side * 3 / 4;
        const int offset = side - small;
        box(x + offset, y, small, 2 * stroke);
        // Wipes the part of the rear box that the front one covers, so it must come between the
        // two. With a side of 12 the boxes are 9 wide and 3 apart.
        painter.fillRect(whole(x, y + offset, small, small), toColour(backColor_));
        box(x, y + offset, small, 2 * stroke);
    } else if (c == "r") {
        // Slanted strokes cannot follow pixel edges, so this symbol alone is antialiased; its ends
        // are drawn in by half a stroke.
        const Pen pen{ink, static_cast<double>(stroke + 1), Pen::Cap::Flat, true};
        const double m = stroke * 0.5;
        painter.drawLine({x + m, y + m}, {x + side - m, y + side - m}, pen);
        painter.drawLine({x + side - m, y + m}, {x + m, y + side - m}, pen);
    } else {
        painter.drawText(whole(0, 0, w, h), graphics::AlignCenter, c, font(), ink);
    }
    painter.restore();
}

void CommandButton::pointerPressed(const PointerEvent& event) {
    if (event.button != 1) return;
    pressed_ = true;
    // Raised only around setFocus(), so that a focusChanged() called from within it knows the
    // mouse brought the focus and keeps the ring hidden.
    focusByMouse_ = true;
    setFocus();
    focusByMouse_ = false;
    update();
}

void CommandButton::pointerReleased(const PointerEvent& event) {
    // A click needs a press that began here and a left release inside the button; dragging out
    // before letting go cancels it. The state is cleared before clicked() runs, and no member is
    // touched after it.
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (wasPressed && event.button == 1 && rect().contains(event.at) && clicked) clicked();
}

bool CommandButton::keyPressed(const KeyEvent& event) {
    if (event.key == Key::Space || event.key == Key::Return || event.key == Key::Enter) {
        // A held key is one press.
        if (!event.autoRepeat && clicked) clicked();
        // Repeats are reported as handled too, although they do not click.
        return true;
    }
    return false;
}

void CommandButton::focusChanged(bool in) {
    // The mouse shows by itself where it pressed.
    focusShown_ = in && !focusByMouse_;
    update();
}

}  // namespace platform
