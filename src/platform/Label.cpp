// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/FocusRing.h"
#include "platform/Twips.h"

namespace platform {

Label::Label(QWidget* parent, std::string fontFamily)
    : QWidget(parent), Control(*this, std::move(fontFamily)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::setCaption(const std::string& caption) {
    caption_ = QString::fromStdString(caption);
    update();
}
void Label::setBackColor(OleColor color) {
    if (backColor_ == color) return;
    backColor_ = color;
    update();
}
void Label::setForeColor(OleColor color) {
    if (foreColor_ == color) return;
    foreColor_ = color;
    update();
}
void Label::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}
void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    update();
}
void Label::setFocusRingColor(OleColor color) {
    focusRingColor_ = color;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    if (borderStyle_ != 0) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(toQColor(foreColor_));
    painter.setFont(font());
    const Qt::Alignment horizontal = alignment_ == 2   ? Qt::AlignHCenter
                                     : alignment_ == 1 ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    painter.drawText(rect(), static_cast<int>(horizontal | Qt::AlignTop | Qt::TextWordWrap),
                     caption_);
    if (hasFocus()) paintFocusRing(painter, rect(), focusRingColor_);
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && event->button() == Qt::LeftButton && inside) emit clicked();
    pressed_ = false;
    event->accept();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void Label::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        // A held key is one click.
        if (!event->isAutoRepeat()) emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Label::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void Label::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace platform
