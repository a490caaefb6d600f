// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace platform {

Window::Window(std::shared_ptr<const Screen> screen)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      screen_(screen ? std::move(screen) : Screen::system()) {
    installFontSubstitutions();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Window::~Window() = default;

void Window::setLeft(float left) {
    left_ = left;
    applyGeometry();
}

void Window::setTop(float top) {
    top_ = top;
    applyGeometry();
}

void Window::setWidth(float width) {
    width_ = width;
    applyGeometry();
    raiseResize();
}

void Window::setHeight(float height) {
    height_ = height;
    applyGeometry();
    raiseResize();
}

QMargins Window::platformFrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

QMargins Window::frameMarginsPixels() const {
    return isVisible() ? platformFrameMargins() : lastMargins_;
}

float Window::ScaleWidth() const {
    const QMargins m = frameMarginsPixels();
    return width_ - static_cast<float>(m.left() + m.right()) * twipsPerPixel();
}

float Window::ScaleHeight() const {
    const QMargins m = frameMarginsPixels();
    return height_ - static_cast<float>(m.top() + m.bottom()) * twipsPerPixel();
}

QRect Window::clientRectFor(const QMargins& m) const {
    const QRect outer = toPixelRect(left_, top_, width_, height_);
    return QRect(outer.left() + m.left(), outer.top() + m.top(),
                 std::max(1, outer.width() - m.left() - m.right()),
                 std::max(1, outer.height() - m.top() - m.bottom()));
}

QRect Window::outerPixels() const {
    return geometry().marginsAdded(frameMarginsPixels());
}

void Window::applyGeometry() {
    ++applying_;
    lastMargins_ = frameMarginsPixels();
    const QRect client = clientRectFor(lastMargins_);
    if (testAttribute(Qt::WA_WState_Created)) {
        // The frame is known: the inner rectangle goes where the outer one lands as asked.
        if (geometry() != client) setGeometry(client);
    } else {
        // Not yet on the screen: the system puts its frame, whatever it will be, at this point.
        const QPoint at = toPixelRect(left_, top_, width_, height_).topLeft();
        if (pos() != at) move(at);
        if (size() != client.size()) resize(client.size());
    }
    --applying_;
}

void Window::raiseResize() {
    if (resizeDepth_ >= kMaxResizeNesting) return;
    systemChangePending_ = false;
    ++resizeDepth_;
    onResize();
    --resizeDepth_;
}

void Window::changeWindowState(int state) {
    if (state < Normal || state > Maximised || state == state_) return;
    // Without a window manager nothing would take the window off the screen.
    if (state == Minimised && !screen_->canMinimise()) return;
    const int old = state_;
    if (old == Normal) normal_ = {left_, top_, width_, height_};
    state_ = state;
    ++applying_;
    if (screen_->isSystem()) {
        const Qt::WindowStates qt = state == Maximised   ? Qt::WindowMaximized
                                    : state == Minimised ? Qt::WindowMinimized
                                                         : Qt::WindowNoState;
        setWindowState(qt);
    }
    if (state == Maximised) {
        // A window manager may size the window again; without one, the screen is the limit.
        left_ = 0;
        top_ = 0;
        width_ = screen_->Width();
        height_ = screen_->Height();
        applyGeometry();
    } else if (state == Normal) {
        left_ = normal_.left;
        top_ = normal_.top;
        width_ = normal_.width;
        height_ = normal_.height;
        applyGeometry();
    }
    --applying_;
    raiseResize();
}

void Window::setMousePointer(int pointer) {
    pointer_ = pointer;
    if (pointer == Hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Window::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}

void Window::Refresh() {
    if (isVisible()) repaint();
}

void Window::Show() {
    show();
    followPlatform();
}

void Window::adoptSystemGeometry() {
    const float tpp = twipsPerPixel();
    const QRect outer = outerPixels();
    left_ = static_cast<float>(outer.left()) * tpp;
    top_ = static_cast<float>(outer.top()) * tpp;
    width_ = static_cast<float>(outer.width()) * tpp;
    height_ = static_cast<float>(outer.height()) * tpp;
}

void Window::systemChanged() {
    // Several notifications for one change (a new state, then its size) run the handler once.
    if (systemChangePending_) return;
    systemChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (systemChangePending_) raiseResize();
    });
}

void Window::followPlatform() {
    if (applying_ > 0) return;
    const QMargins margins = frameMarginsPixels();
    const bool sameSize = size() == clientRectFor(lastMargins_).size();
    const bool newFrame = margins != lastMargins_;
    lastMargins_ = margins;
    if (sameSize && newFrame && state_ == Normal) {
        // A frame has come around the window: its outer size stays the one the program set, and
        // the inside gives up the frame's room.
        applyGeometry();
        raiseResize();
    } else if (!sameSize || newFrame) {
        // A size the system reports is the window's size, even one the program asked for before.
        adoptSystemGeometry();
        raiseResize();
    } else {
        const QPoint at = outerPixels().topLeft();
        if (at == toPixelRect(left_, top_, width_, height_).topLeft()) return;
        const float tpp = twipsPerPixel();
        left_ = static_cast<float>(at.x()) * tpp;
        top_ = static_cast<float>(at.y()) * tpp;
    }
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followPlatform();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followPlatform();
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || applying_ > 0) return;
    const Qt::WindowStates qt = windowState();
    const int state = (qt & Qt::WindowMinimized)    ? Minimised
                      : (qt & Qt::WindowMaximized)  ? Maximised
                      : (qt & Qt::WindowFullScreen) ? Maximised
                                                    : Normal;
    if (state == state_) return;
    if (state_ == Normal) normal_ = {left_, top_, width_, height_};
    state_ = state;
    systemChanged();
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (childAt(event->position().toPoint()) == nullptr) onMouseMove();
}

void Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
}

}  // namespace platform
