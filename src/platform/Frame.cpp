// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Frame.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Twips.h"

namespace platform {

Frame::Frame(QWidget* parent, std::string fontFamily)
    : QWidget(parent), Control(*this, std::move(fontFamily)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::setCaption(const std::string& caption) {
    caption_ = QString::fromStdString(caption);
    update();
}
void Frame::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}
void Frame::setForeColor(OleColor color) {
    foreColor_ = color;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int middle = metrics.height() / 2;
    const int indent = std::max(2, metrics.averageCharWidth());
    const QRect box = rect().adjusted(0, middle, -1, -1);
    // An etched line: dark, then light one pixel inside.
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption_.isEmpty()) return;
    const int textWidth = metrics.horizontalAdvance(caption_);
    const QRect label(indent, 0, textWidth + 4, metrics.height());
    painter.fillRect(label, toQColor(backColor_));
    painter.setPen(toQColor(foreColor_));
    painter.drawText(label, Qt::AlignCenter, caption_);
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (childAt(event->position().toPoint()) == nullptr) emit mouseMoved();
}

}  // namespace platform
