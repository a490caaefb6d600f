// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Frame.h"

#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {

// Whole pixels, as the desktop's integer metrics give them.
int whole(double pixels) {
    return static_cast<int>(std::floor(pixels + 0.5));
}

RectF toF(const RectI& r) {
    return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
            static_cast<double>(r.height)};
}

}  // namespace

bool childUnder(const Widget& widget, PointF at) {
    for (const Widget* child : widget.childWidgets())
        if (!child->isHidden() && child->geometry().contains(at)) return true;
    return false;
}

Frame::Frame(Widget* parent, std::string fontFamily)
    : Widget(parent), Control(*this, std::move(fontFamily)) {}

void Frame::setCaption(const std::string& caption) {
    setPainted(caption_, caption);
}
void Frame::setBackColor(OleColor color) {
    setPainted(backColor_, color);
}
void Frame::setForeColor(OleColor color) {
    setPainted(foreColor_, color);
}

void Frame::paint(Painter& painter) {
    const RectI r = rect();
    painter.fillRect(toF(r), toColour(backColor_));
    const FontMetrics& metrics = backend().metrics(font());
    const int lineHeight = whole(metrics.height());
    const int middle = lineHeight / 2;
    const int indent = std::max(2, whole(metrics.averageCharWidth()));
    // The box's edges are x .. x + width - 1 of pixels, as a one-pixel pen draws them.
    const RectI box{0, middle, r.width - 1, r.height - middle - 1};
    // An etched line: dark, then light one pixel inside.
    painter.drawRect(toF({box.x, box.y, box.width - 1, box.height - 1}), Pen{{160, 160, 160}});
    painter.drawRect(toF({box.x + 1, box.y + 1, box.width - 1, box.height - 1}),
                     Pen{{255, 255, 255}});
    if (caption_.empty()) return;
    const int textWidth = whole(metrics.advance(caption_));
    const RectF label = toF({indent, 0, textWidth + 4, lineHeight});
    painter.fillRect(label, toColour(backColor_));
    painter.drawText(label, graphics::AlignCenter, caption_, font(), toColour(foreColor_));
}

void Frame::pointerMoved(const PointerEvent& event) {
    if (!childUnder(*this, event.at) && mouseMoved) mouseMoved();
}

}  // namespace platform
