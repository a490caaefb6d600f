// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop tests' way into a window over the Qt adapter: every control is drawn on its
// window's one native widget, so the mouse and the keyboard reach a control through that widget,
// at the control's place in it, and a control's pixels are grabbed from it.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include "platform/Window.h"
#include "platform/qt/QtBackend.h"

namespace desktop {

inline platform::Window& windowOf(const platform::Widget& control) {
    return *dynamic_cast<platform::Window*>(control.tree());
}

// The native widget the control is drawn on.
inline QWidget* surface(const platform::Widget& control) {
    return platform::qt::nativeWidget(windowOf(control).nativeWindow());
}

// The system gives the window this inner size in pixels, as a window manager or xdotool would,
// and the report comes back through the adapter.
inline void resizedBySystem(const platform::Widget& anyControl, int width, int height) {
    surface(anyControl)->windowHandle()->resize(width, height);
    QApplication::processEvents();
}

// A point of the control (its own logical pixels) in its window's.
inline QPointF inWindow(const platform::Widget& control, QPointF local) {
    const platform::PointI origin = control.mapToTree({0, 0});
    return local + QPointF(origin.x, origin.y);
}

inline QRect geometryInWindow(const platform::Widget& control) {
    const platform::RectI r = control.treeRect();
    return {r.x, r.y, r.width, r.height};
}

inline QRect geometry(const platform::Widget& control) {
    const platform::RectI& r = control.geometry();
    return {r.x, r.y, r.width, r.height};
}

inline void mouse(const platform::Widget& control, QEvent::Type type, QPointF local,
                  Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* native = surface(control);
    const QPointF at = inWindow(control, local);
    QMouseEvent event(type, at, native->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(native, &event);
}

// A press and a release of a button at a point of the control.
inline void click(const platform::Widget& control, QPointF local,
                  Qt::MouseButton button = Qt::LeftButton) {
    mouse(control, QEvent::MouseButtonPress, local, button, button);
    mouse(control, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
}

// The same click, queued: it runs when the next handler lets pending events run.
inline void postClick(const platform::Widget& control, QPointF local) {
    QWidget* native = surface(control);
    const QPointF at = inWindow(control, local);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QApplication::postEvent(native, new QMouseEvent(type, at, native->mapToGlobal(at),
                                                        Qt::LeftButton, held, Qt::NoModifier));
    }
}

// A key pressed and released in the window: it goes to the control that holds the keyboard.
// A letter types itself, as the keyboard does.
inline void key(const platform::Widget& anyControl, int key,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString text = {},
                bool autoRepeat = false) {
    if (text.isEmpty() && key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QChar((modifiers & Qt::ShiftModifier) ? key : key - Qt::Key_A + 'a');
    QWidget* native = surface(anyControl);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(native, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(native, &release);
}

// The design's blue-green-red colour as Qt reads pixels.
inline QColor qColor(platform::OleColor color) {
    const platform::Colour c = platform::Colour::fromOle(color);
    return QColor(c.r, c.g, c.b, c.a);
}

// A copy of an image the program keeps (a picture box's), to read its pixels; null for none.
inline QImage qImage(const platform::Image* image) {
    if (!image) return {};
    const platform::SizeI size = image->deviceSize();
    QImage copy(reinterpret_cast<const uchar*>(image->pixels()), size.width, size.height,
                static_cast<qsizetype>(image->stride()) * 4, QImage::Format_ARGB32_Premultiplied);
    QImage owned = copy.copy();
    owned.setDevicePixelRatio(image->ratio());
    return owned;
}

// What the control looks like on its window, at the device pixel ratio.
inline QImage grab(const platform::Widget& control) {
    return surface(control)->grab(geometryInWindow(control)).toImage();
}

}  // namespace desktop
