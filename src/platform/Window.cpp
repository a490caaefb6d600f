// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Window.h"

#include <algorithm>

#include "platform/Frame.h"
#include "platform/Twips.h"

namespace platform {
namespace {

RectI withMargins(const RectI& client, const Margins& m) {
    return {client.x - m.left, client.y - m.top, client.width + m.left + m.right,
            client.height + m.top + m.bottom};
}

void collectFocusable(Widget& widget, std::vector<Widget*>& out) {
    for (Widget* child : widget.childWidgets()) {
        if (child->isHidden()) continue;
        if (child->acceptsFocus()) out.push_back(child);
        collectFocusable(*child, out);
    }
}

}  // namespace

Window::Window(std::shared_ptr<const Screen> screen)
    : Widget(static_cast<WidgetTree&>(*this)),
      screen_(screen ? std::move(screen) : Screen::system()) {
    setRoot(this);
    native_ = backend().createWindow(*this);
    const SizeI client = native_->clientGeometry().size();
    setGeometry({0, 0, client.width, client.height});
}

Window::~Window() {
    *alive_ = false;
    // The controls go first, while the tree they tell of their going is still whole.
    leaveTree();
    native_.reset();
}

Margins Window::platformFrameMargins() const {
    return native_->frameMargins();
}

Margins Window::frameMarginsPixels() const {
    return native_->isVisible() ? platformFrameMargins() : lastMargins_;
}

float Window::ScaleWidth() const {
    const Margins m = frameMarginsPixels();
    return width_ - static_cast<float>(m.left + m.right) * twipsPerPixel();
}

float Window::ScaleHeight() const {
    const Margins m = frameMarginsPixels();
    return height_ - static_cast<float>(m.top + m.bottom) * twipsPerPixel();
}

RectI Window::clientRectFor(const Margins& m) const {
    const RectI outer = toPixelRect(left_, top_, width_, height_);
    return {outer.x + m.left, outer.y + m.top, std::max(1, outer.width - m.left - m.right),
            std::max(1, outer.height - m.top - m.bottom)};
}

RectI Window::outerPixels() const {
    return withMargins(native_->clientGeometry(), frameMarginsPixels());
}

void Window::applyGeometry() {
    ++applying_;
    lastMargins_ = frameMarginsPixels();
    const RectI client = clientRectFor(lastMargins_);
    // The inner rectangle goes where the outer one lands as asked; the native window places its
    // frame, whatever it is, around it.
    if (native_->clientGeometry() != client)
        native_->setFrameGeometry(withMargins(client, native_->frameMargins()));
    const SizeI size = native_->clientGeometry().size();
    setGeometry({0, 0, size.width, size.height});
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
    const NativeState native = state == Maximised   ? NativeState::Maximised
                               : state == Minimised ? NativeState::Minimised
                                                    : NativeState::Normal;
    if (screen_->isSystem() && !native_->canEnter(native)) return;
    const int old = state_;
    if (old == Normal) normal_ = {left_, top_, width_, height_};
    state_ = state;
    ++applying_;
    if (screen_->isSystem()) native_->setState(native);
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
    cursorChanged(shownCursor_);
}

void Window::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}

void Window::Refresh() {
    if (!isVisible()) return;
    // The native surface keeps what was painted: every change asked for its own paint, and
    // painting those now shows the state reached.
    native_->repaintNow();
}

void Window::Show() {
    native_->show();
    followPlatform();
}

void Window::adoptSystemGeometry() {
    const float tpp = twipsPerPixel();
    const RectI outer = outerPixels();
    left_ = static_cast<float>(outer.x) * tpp;
    top_ = static_cast<float>(outer.y) * tpp;
    width_ = static_cast<float>(outer.width) * tpp;
    height_ = static_cast<float>(outer.height) * tpp;
}

void Window::systemChanged() {
    // Several notifications for one change (a new state, then its size) run the handler once.
    if (systemChangePending_) return;
    systemChangePending_ = true;
    backend().post([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto still = alive.lock();
        if (still && *still && systemChangePending_) raiseResize();
    });
}

void Window::followPlatform() {
    if (applying_ > 0) return;
    const Margins margins = frameMarginsPixels();
    const bool sameSize = native_->clientGeometry().size() == clientRectFor(lastMargins_).size();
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
        const PointI at = outerPixels().topLeft();
        if (at == toPixelRect(left_, top_, width_, height_).topLeft()) return;
        const float tpp = twipsPerPixel();
        left_ = static_cast<float>(at.x) * tpp;
        top_ = static_cast<float>(at.y) * tpp;
    }
}

void Window::nativeResized(SizeI client) {
    setGeometry({0, 0, client.width, client.height});
    followPlatform();
}

void Window::nativeMoved(PointI) {
    followPlatform();
}

void Window::nativeStateChanged(NativeState native) {
    if (applying_ > 0) return;
    const int state = native == NativeState::Minimised   ? Minimised
                      : native == NativeState::Maximised ? Maximised
                                                         : Normal;
    if (state == state_) return;
    if (state_ == Normal) normal_ = {left_, top_, width_, height_};
    state_ = state;
    systemChanged();
}

void Window::nativePaint(Painter& painter, const RectI& dirty) {
    paintTree(painter, dirty);
}

void Window::nativePaintPieces(Painter& painter, const std::vector<RectI>& pieces) {
    paintTree(painter, pieces);
}

void Window::nativePointer(const PointerEvent& event) {
    deliverPointer(event);
}

void Window::nativeWheel(const WheelEvent& event) {
    deliverWheel(event);
}

bool Window::nativeKey(const KeyEvent& event) {
    const bool plain = (event.modifiers & (graphics::ControlModifier | graphics::AltModifier)) == 0;
    if (plain && (event.key == Key::Tab || event.key == Key::Backtab)) {
        const bool forward = event.key == Key::Tab;
        if (!onTab(forward)) focusNext(forward);
        return true;
    }
    return deliverKey(event);
}

void Window::nativeFocusChanged(bool in) {
    treeFocusChanged(in);
}

void Window::nativeLeave() {
    deliverLeave();
}

std::string Window::nativeToolTipAt(PointF at) const {
    return toolTipAt(at);
}

void Window::nativeFontsChanged() {
    // The layout is the resize handler's, sized from the text; what it leaves in place is
    // painted again all the same, as its text was drawn in the old font.
    update();
    systemChanged();
}

void Window::requestPaint(const RectI& treeArea) {
    native_->update(treeArea);
}

void Window::paintNow() {
    native_->repaintNow();
}

void Window::paintNow(const RectI& treeArea) {
    native_->repaintNow(treeArea);
}

void Window::cursorChanged(Cursor cursor) {
    shownCursor_ = cursor;
    // The hourglass stands for the whole window, over every control that has no pointer of its
    // own.
    native_->setCursor(pointer_ == Hourglass && cursor == Cursor::Arrow ? Cursor::Wait : cursor);
}

double Window::treeDevicePixelRatio() const {
    return native_->devicePixelRatio();
}

bool Window::treeHasFocus() const {
    return native_->hasFocus();
}

void Window::paint(Painter& painter) {
    // Only where no opaque control lies: a whole paint at a large size would otherwise fill the
    // figure's area and the boxes' twice over.
    for (const RectI& piece : exposedPaintArea())
        painter.fillRect({static_cast<double>(piece.x), static_cast<double>(piece.y),
                          static_cast<double>(piece.width), static_cast<double>(piece.height)},
                         Colour::fromOle(backColor_));
}

void Window::pointerMoved(const PointerEvent& event) {
    if (!childUnder(*this, event.at)) onMouseMove();
}

void Window::focusNext(bool forward) {
    std::vector<Widget*> chain;
    collectFocusable(*this, chain);
    if (chain.empty()) return;
    const auto at = std::find(chain.begin(), chain.end(), focusWidget());
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t i = at == chain.end() ? (forward ? -1 : n) : at - chain.begin();
    i = ((forward ? i + 1 : i - 1) % n + n) % n;
    chain[static_cast<std::size_t>(i)]->setFocus();
}

}  // namespace platform
