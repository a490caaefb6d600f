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

QMargins Window::frameMarginsPixels() const {
    if (!isVisible()) return lastMargins_;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

float Window::ScaleWidth() const {
    const QMargins m = frameMarginsPixels();
    return width_ - static_cast<float>(m.left() + m.right()) * twipsPerPixel();
}

float Window::ScaleHeight() const {
    const QMargins m = frameMarginsPixels();
    return height_ - static_cast<float>(m.top() + m.bottom()) * twipsPerPixel();
}

QSize Window::expectedClientSize() const {
    const QRect outer = toPixelRect(left_, top_, width_, height_);
    const QMargins m = frameMarginsPixels();
    return QSize(std::max(1, outer.width() - m.left() - m.right()),
                 std::max(1, outer.height() - m.top() - m.bottom()));
}

void Window::applyGeometry() {
    ++applying_;
    lastMargins_ = frameMarginsPixels();
    const QRect outer = toPixelRect(left_, top_, width_, height_);
    const QSize client = expectedClientSize();
    askedPositions_[askedCount_ % askedPositions_.size()] = outer.topLeft();
    askedSizes_[askedCount_ % askedSizes_.size()] = client;
    ++askedCount_;
    if (frameGeometry().topLeft() != outer.topLeft()) move(outer.topLeft());
    if (size() != client) resize(client);
    --applying_;
}

bool Window::isEcho(QPoint position) const {
    const std::size_t n = std::min(askedCount_, askedPositions_.size());
    return std::find(askedPositions_.begin(), askedPositions_.begin() + n, position) !=
           askedPositions_.begin() + n;
}

bool Window::isEcho(QSize size) const {
    const std::size_t n = std::min(askedCount_, askedSizes_.size());
    return std::find(askedSizes_.begin(), askedSizes_.begin() + n, size) != askedSizes_.begin() + n;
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
    const QMargins before = lastMargins_;
    show();
    lastMargins_ = frameMarginsPixels();
    // A frame known only now takes its room from the inner size the layout used.
    if (lastMargins_ != before) {
        applyGeometry();
        raiseResize();
    }
}

void Window::adoptSystemGeometry() {
    const float tpp = twipsPerPixel();
    const QRect frame = frameGeometry();
    left_ = static_cast<float>(frame.left()) * tpp;
    top_ = static_cast<float>(frame.top()) * tpp;
    width_ = static_cast<float>(frame.width()) * tpp;
    height_ = static_cast<float>(frame.height()) * tpp;
}

void Window::systemChanged() {
    // Several notifications for one change (a new state, then its size) run the handler once.
    if (systemChangePending_) return;
    systemChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (systemChangePending_) raiseResize();
    });
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (applying_ > 0 || event->size() == expectedClientSize() || isEcho(event->size())) return;
    adoptSystemGeometry();
    raiseResize();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (applying_ > 0) return;
    const QRect outer = toPixelRect(left_, top_, width_, height_);
    if (frameGeometry().topLeft() == outer.topLeft()) return;
    // Some platforms report the asked frame position as the client's.
    if (isEcho(frameGeometry().topLeft()) || isEcho(geometry().topLeft())) return;
    const float tpp = twipsPerPixel();
    left_ = static_cast<float>(frameGeometry().left()) * tpp;
    top_ = static_cast<float>(frameGeometry().top()) * tpp;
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
