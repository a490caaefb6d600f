// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef TRIVELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "platform/qt/QtConvert.h"

namespace platform::qt {

namespace {

#ifdef TRIVELLE_HAVE_XCB
// Puts the port's native window on a QWidget and turns the toolkit's events into calls on a
// NativeWindowEvents. The widget translates keys, buttons, modifiers and exposed regions and
// passes them on; the window class holds that widget by value and answers requests for geometry,
// state, focus and cursor from it. Changes asked for through the window are reported by the
// widget's handlers, so a resize ends in nativeResized. Whether a window can be minimised depends
// on the platform's name and, on X11, on finding a window manager. The events object is held by
// reference and must outlive the window.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 1 asks only for an atom that exists already, so the question does not create the name on
    // the server; an unknown name gives XCB_ATOM_NONE.
    const auto cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request gives a null reply, treated like an unknown name. Replies are allocated
    // with malloc and belong to the caller, hence std::free, which accepts null.
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// A window manager owns the selection WM_S<screen> (ICCCM) or names its check window on the root
// (EWMH); most do both.
bool windowManagerOn(xcb_connection_t* connection) {
    // Counted along with the iterator because the selection's name carries the screen number: the
    // second screen asks for WM_S1.
    int screen = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), ++screen) {
        const QByteArray selection = "WM_S" + QByteArray::number(screen);
        if (const xcb_atom_t wmS = atom(connection, selection.constData()); wmS != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, wmS), nullptr);
            // An atom outlives the program that created it, so a known name proves nothing; only a
            // present owner does.
            const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
            if (owned) return true;
        }
        if (const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
            check != XCB_ATOM_NONE) {
            // Reads at most one 32-bit unit, enough to tell whether the property is there: a
            // missing one has length 0.
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, it.data->root, check, XCB_ATOM_WINDOW, 0, 1),
                nullptr);
            const bool named = property && xcb_get_property_value_length(property) > 0;
            std::free(property);
            if (named) return true;
        }
    }
    return false;
}
#endif

// Whether something on the running desktop can minimise a window: on X11, a window manager.
bool desktopCanMinimise() {
    const QString name = QGuiApplication::platformName();
    // Platforms that draw into memory or onto a bare framebuffer have nothing to minimise into.
    for (const char* bare :
         {"offscreen", "minimal", "minimalegl", "linuxfb", "eglfs", "vnc", "vkkhrdisplay"})
        if (name == QLatin1String(bare)) return false;
#if defined(TRIVELLE_HAVE_XCB) && QT_CONFIG(xcb)
    if (name == QLatin1String("xcb")) {
        // Without an application object or a connection the server cannot be asked, and the answer
        // falls through to true.
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (x11 && x11->connection()) return windowManagerOn(x11->connection());
    }
#endif
    return true;
}

// Shift+Tab may arrive as Backtab or as Tab with Shift held, and both give Backtab. A key not
// listed counts as a Character when it carries text, control characters included, and as Other
// when it carries none.
Key keyOf(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Tab:
            return (e.modifiers() & Qt::ShiftModifier) ? Key::Backtab : Key::Tab;
        case Qt::Key_Backtab:
            return Key::Backtab;
        case Qt::Key_Return:
            return Key::Return;
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        default:
            return e.text().isEmpty() ? Key::Other : Key::Character;
    }
}

// Only these three modifiers are passed on; others, such as Meta or the keypad flag, are dropped.
unsigned modifiersOf(Qt::KeyboardModifiers m) {
    unsigned r = graphics::NoModifier;
    if (m & Qt::ShiftModifier) r |= graphics::ShiftModifier;
    if (m & Qt::ControlModifier) r |= graphics::ControlModifier;
    if (m & Qt::AltModifier) r |= graphics::AltModifier;
    return r;
}

// The one button that caused an event, as a number. A plain move has none and gives 0, as do the
// extra buttons.
int buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 3;
        default:
            return 0;
    }
}

// The buttons held down, as a bit set: left and middle together give 1 | 4 = 5. The middle button
// is 3 in buttonOf but bit 4 here, so the two results cannot be compared directly.
unsigned buttonsOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1u : 0u) | (b & Qt::RightButton ? 2u : 0u) |
           (b & Qt::MiddleButton ? 4u : 0u);
}

// Touch is tested first, by pointer type and then by device, so a touch pad counts as touch even
// when its events look like a mouse's. The device may be null, hence the guard.
PointerEvent::Device deviceOf(const QMouseEvent& e) {
    const QPointingDevice* device = e.pointingDevice();
    if (e.pointerType() == QPointingDevice::PointerType::Finger ||
        (device && (device->type() == QInputDevice::DeviceType::TouchScreen ||
                    device->type() == QInputDevice::DeviceType::TouchPad)))
        return PointerEvent::Device::Touch;
    if (e.pointerType() == QPointingDevice::PointerType::Pen) return PointerEvent::Device::Pen;
    return PointerEvent::Device::Mouse;
}

// The handlers for size, position, state, focus and leaving run QWidget's own handling first and
// then tell the program.
class QtWindowWidget : public QWidget {
  public:
    // CustomizeWindowHint turns off the default title bar hints, so that only the title asked for
    // beside it remains.
    explicit QtWindowWidget(NativeWindowEvents& events)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          events_(events) {
        // Without tracking, moves would arrive only while a button is held.
        setMouseTracking(true);
        // Qt does not clear the background before a paint, so the program has to cover the whole
        // of the pieces it is given.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            // The text is looked up by position in the widget, while the tip is shown at the
            // global position. An empty text takes down a tip that is still showing.
            const std::string text = events_.nativeToolTipAt(
                {static_cast<double>(help->pos().x()), static_cast<double>(help->pos().y())});
            if (text.empty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), toQ(text), this);
            return true;
        }
        return QWidget::event(e);
    }
    // Tab and Shift+Tab are the program's: its keyboard path goes through drawn controls.
    bool focusNextPrevChild(bool) override { return false; }

    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        events_.nativeResized({width(), height()});
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        // The frame's corner, not the client area's, in the same terms as setFrameGeometry takes.
        events_.nativeMoved({frameGeometry().x(), frameGeometry().y()});
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        // Changes of font, style, activation and the like come through here too.
        if (e->type() != QEvent::WindowStateChange) return;
        const Qt::WindowStates s = windowState();
        // Minimised is tested first because a minimised window can carry the maximised flag as
        // well. Full screen is reported as Maximised.
        events_.nativeStateChanged((s & Qt::WindowMinimized) ? NativeState::Minimised
                                   : (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
                                       ? NativeState::Maximised
                                       : NativeState::Normal);
    }
    void paintEvent(QPaintEvent* e) override {
        // Declared before the port's painter, which refers to it, and so destroyed after it.
        QPainter painter(this);
        const std::unique_ptr<Painter> port = wrap(painter);
        // The painter is clipped to the region already: the controls it does not reach (those
        // between two areas asked for) need not paint at all.
        std::vector<RectI> pieces;
        for (const QRect& r : e->region()) pieces.push_back({r.x(), r.y(), r.width(), r.height()});
        events_.nativePaintPieces(*port, pieces);
    }
    void mousePressEvent(QMouseEvent* e) override { pointer(*e, PointerEvent::Kind::Press); }
    void mouseMoveEvent(QMouseEvent* e) override { pointer(*e, PointerEvent::Kind::Move); }
    void mouseReleaseEvent(QMouseEvent* e) override { pointer(*e, PointerEvent::Kind::Release); }
    // Qt sends the second press of a double click as this event in place of a press. Handed on as
    // a Press, two quick clicks read as press, release, press, release.
    void mouseDoubleClickEvent(QMouseEvent* e) override { pointer(*e, PointerEvent::Kind::Press); }
    void wheelEvent(QWheelEvent* e) override {
        // Only the vertical angle is passed on, in eighths of a degree: a common wheel notch is
        // 120, and a purely horizontal scroll gives 0.
        events_.nativeWheel({{e->position().x(), e->position().y()},
                             static_cast<double>(e->angleDelta().y()),
                             modifiersOf(e->modifiers())});
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const std::string text = e->text().toStdString();
        // A key the program does not use goes to QWidget's default handling instead.
        if (!events_.nativeKey({keyOf(*e), modifiersOf(e->modifiers()), text, e->isAutoRepeat()}))
            QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        events_.nativeFocusChanged(true);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        events_.nativeFocusChanged(false);
    }
    void leaveEvent(QEvent* e) override {
        QWidget::leaveEvent(e);
        events_.nativeLeave();
    }

  private:
    // The shared route of the four mouse handlers. `button` is the one that changed and `buttons`
    // those still held afterwards: releasing left while right stays down gives button 1 and
    // buttons 2.
    void pointer(QMouseEvent& e, PointerEvent::Kind kind) {
        PointerEvent p;
        p.kind = kind;
        p.device = deviceOf(e);
        p.button = buttonOf(e.button());
        p.buttons = buttonsOf(e.buttons());
        p.at = {e.position().x(), e.position().y()};
        p.modifiers = modifiersOf(e.modifiers());
        events_.nativePointer(p);
        e.accept();
    }

    NativeWindowEvents& events_;
};

class QtWindow : public NativeWindow {
  public:
    explicit QtWindow(NativeWindowEvents& events) : widget_(events) {}

    // move() places the frame but resize() sets the client area, so the margins come off the size
    // first: 800 x 600 outside with margins of 4 left, right and below and 30 above leaves 792 x
    // 566. While the window is hidden the margins are zero and the client area gets the full size.
    // Neither client side goes below 1, and a part that is right already is left alone.
    void setFrameGeometry(const RectI& outer) override {
        const Margins m = frameMargins();
        const QPoint at(outer.x, outer.y);
        const QSize client(std::max(1, outer.width - m.left - m.right),
                           std::max(1, outer.height - m.top - m.bottom));
        if (widget_.frameGeometry().topLeft() != at) widget_.move(at);
        if (widget_.size() != client) widget_.resize(client);
    }
    RectI frameGeometry() const override {
        const QRect r = widget_.frameGeometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    RectI clientGeometry() const override {
        const QRect r = widget_.geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    // Zero until the window is shown. QRect's right() and bottom() are one less than the true
    // edge, but the error cancels in the difference: a frame at 100, 808 wide, ends at 907, a
    // client at 104, 800 wide, at 903, and the margin is 4.
    Margins frameMargins() const override {
        if (!widget_.isVisible()) return {};
        const QRect f = widget_.frameGeometry();
        const QRect c = widget_.geometry();
        return {c.left() - f.left(), c.top() - f.top(), f.right() - c.right(),
                f.bottom() - c.bottom()};
    }
    void setTitle(std::string_view utf8) override { widget_.setWindowTitle(toQ(utf8)); }
    void setFont(const FontSpec& font) override { widget_.setFont(qtFont(font)); }
    std::string title() const override { return widget_.windowTitle().toStdString(); }
    bool canEnter(NativeState state) const override {
        // Without a window manager (a bare X server, the offscreen platform) nothing iconifies.
        return state != NativeState::Minimised || desktopCanMinimise();
    }
    // Replaces the whole state rather than one flag, so Normal also leaves full screen. The
    // program hears of the change through the widget's changeEvent.
    void setState(NativeState state) override {
        widget_.setWindowState(state == NativeState::Maximised   ? Qt::WindowMaximized
                               : state == NativeState::Minimised ? Qt::WindowMinimized
                                                                 : Qt::WindowNoState);
    }
    void show() override { widget_.show(); }
    void hide() override { widget_.hide(); }
    bool isVisible() const override { return widget_.isVisible(); }
    // Only schedules a paint; Qt merges the areas asked for until the next one.
    void update(const RectI& area) override {
        widget_.update(QRect(area.x, area.y, area.width, area.height));
    }
    void repaintNow() override {
        // The toolkit's pending update request, with every area asked for and any it needs
        // itself; the backing store keeps the rest.
        if (widget_.isVisible())
            QCoreApplication::sendPostedEvents(&widget_, QEvent::UpdateRequest);
    }
    // Paints this area within the call, without waiting for the pending update request.
    void repaintNow(const RectI& area) override {
        if (widget_.isVisible()) widget_.repaint(QRect(area.x, area.y, area.width, area.height));
    }
    void setCursor(Cursor cursor) override {
        switch (cursor) {
            case Cursor::Wait:
                widget_.setCursor(Qt::WaitCursor);
                break;
            case Cursor::OpenHand:
                widget_.setCursor(Qt::OpenHandCursor);
                break;
            case Cursor::ClosedHand:
                widget_.setCursor(Qt::ClosedHandCursor);
                break;
            case Cursor::Pointing:
                widget_.setCursor(Qt::PointingHandCursor);
                break;
            case Cursor::Arrow:
                // Drops the widget's own cursor, which brings back the default arrow.
                widget_.unsetCursor();
                break;
        }
    }
    double devicePixelRatio() const override { return widget_.devicePixelRatioF(); }
    bool hasFocus() const override { return widget_.hasFocus(); }
    void takeFocus() override { widget_.setFocus(Qt::OtherFocusReason); }

    QWidget& widget() { return widget_; }

  private:
    // Part of this object and without a parent, so the widget lives exactly as long as the window.
    QtWindowWidget widget_;
};

}  // namespace

std::unique_ptr<NativeWindow> makeWindow(NativeWindowEvents& events) {
    return std::make_unique<QtWindow>(events);
}

// Null for a window of another kind. The widget belongs to the window, so the pointer must not be
// deleted or kept beyond it.
QWidget* nativeWidget(NativeWindow& window) {
    auto* qt = dynamic_cast<QtWindow*>(&window);
    return qt ? &qt->widget() : nullptr;
}

}  // namespace platform::qt
