// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CommandButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/FocusRing.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace platform {

CommandButton::CommandButton(QWidget* parent, std::string fontFamily)
    : QWidget(parent), Control(*this, std::move(fontFamily)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommandButton::setCaption(const std::string& caption) {
    caption_ = QString::fromStdString(caption);
    update();
}

void CommandButton::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}

void CommandButton::setFocusRingColor(OleColor color) {
    focusRingColor_ = color;
    update();
}

bool CommandButton::drawsSymbols() const {
    return QString::fromStdString(fontFamily())
               .compare(QLatin1String(kWebdings), Qt::CaseInsensitive) == 0;
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, toQColor(backColor_));
    // A raised bevel, pressed in while the mouse holds the button.
    const QColor light(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
    painter.setPen(pressed_ ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(pressed_ ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (!pressed_ && r.width() > 4 && r.height() > 4) {
        painter.setPen(shadow);
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    if (drawsSymbols()) {
        paintSymbol(painter);
    } else {
        painter.setPen(QColor(0, 0, 0));
        painter.setFont(font());
        const int shift = pressed_ ? 1 : 0;
        painter.drawText(r.translated(shift, shift), Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
    if (focusShown_ && hasFocus()) paintFocusRing(painter, r, focusRingColor_);
}

void CommandButton::paintSymbol(QPainter& painter) {
    // In device pixels, so every edge falls on a whole pixel whatever the ratio.
    const qreal ratio = devicePixelRatioF();
    painter.save();
    // The painter already scales by the ratio; undo it to address device pixels.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = static_cast<int>(std::lround(width() * ratio));
    const int h = static_cast<int>(std::lround(height() * ratio));
    // The glyph follows the font size, as a symbol font's would, but never leaves the button.
    const qreal fontPixels = static_cast<qreal>(fontSize()) * logicalDpiY() / 72.0 * ratio;
    int side =
        static_cast<int>(std::lround(std::min<qreal>(fontPixels * 0.8, std::min(w, h) * 0.7)));
    side = std::max(side, 3);
    const int stroke = std::max(1, static_cast<int>(std::lround(side / 9.0)));
    const int shift = pressed_ ? static_cast<int>(std::lround(ratio)) : 0;
    const int x = (w - side) / 2 + shift;
    const int y = (h - side) / 2 + shift;
    const QColor ink(0, 0, 0);
    auto bar = [&](int bx, int by, int bw, int bh) { painter.fillRect(bx, by, bw, bh, ink); };
    auto box = [&](int bx, int by, int bs, int top) {
        bar(bx, by, bs, top);                   // title bar
        bar(bx, by + bs - stroke, bs, stroke);  // bottom
        bar(bx, by, stroke, bs);                // left
        bar(bx + bs - stroke, by, stroke, bs);  // right
    };
    const QString c = caption_;
    if (c == QLatin1String("0")) {
        bar(x + side / 6, y + side - 2 * stroke, side - side / 3, 2 * stroke);
    } else if (c == QLatin1String("1")) {
        box(x, y, side, 2 * stroke);
    } else if (c == QLatin1String("2")) {
        const int small = side * 3 / 4;
        const int offset = side - small;
        box(x + offset, y, small, 2 * stroke);
        painter.fillRect(x, y + offset, small, small, toQColor(backColor_));
        box(x, y + offset, small, 2 * stroke);
    } else if (c == QLatin1String("r")) {
        QPen pen(ink);
        pen.setWidth(stroke + 1);
        pen.setCapStyle(Qt::FlatCap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(pen);
        const qreal m = stroke * 0.5;
        painter.drawLine(QPointF(x + m, y + m), QPointF(x + side - m, y + side - m));
        painter.drawLine(QPointF(x + side - m, y + m), QPointF(x + m, y + side - m));
    } else {
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, c);
    }
    painter.restore();
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        setFocus(Qt::MouseFocusReason);
        update();
    }
    event->accept();
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

void CommandButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        // A held key is one press.
        if (!event->isAutoRepeat()) emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CommandButton::focusInEvent(QFocusEvent* event) {
    // The mouse shows by itself where it pressed.
    focusShown_ = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void CommandButton::focusOutEvent(QFocusEvent* event) {
    focusShown_ = false;
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace platform
