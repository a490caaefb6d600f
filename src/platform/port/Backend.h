// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The port: what a platform adapter provides. Everything above it (controls, the window's
// program, the figure view) is the same on every platform; the desktop adapter implements it on
// Qt Widgets, the browser adapter on one HTML canvas, a recording stub for tests.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "graphics/Font.h"
#include "graphics/Geometry.h"
#include "graphics/Input.h"
#include "graphics/Painter.h"
#include "platform/port/Accessibility.h"

namespace platform {

// The drawing and input vocabulary is shared with the figure view, below the port.
using graphics::Align;
using graphics::Colour;
using graphics::Cursor;
using graphics::FontMetrics;
using graphics::FontSpec;
using graphics::Image;
using graphics::Key;
using graphics::KeyEvent;
using graphics::Margins;
using graphics::Painter;
using graphics::Pen;
using graphics::PointerEvent;
using graphics::PointF;
using graphics::PointI;
using graphics::RectF;
using graphics::RectI;
using graphics::SizeF;
using graphics::SizeI;
using graphics::WheelEvent;

enum class NativeState { Normal, Minimised, Maximised };

// What a native window tells the window above the port.
class NativeWindowEvents {
  public:
    virtual ~NativeWindowEvents() = default;
    // The system changed the client area's size (logical pixels).
    virtual void nativeResized(SizeI client) = 0;
    // The system moved the window; the frame's top-left.
    virtual void nativeMoved(PointI frameTopLeft) = 0;
    virtual void nativeStateChanged(NativeState state) = 0;
    // Paint `dirty` (client logical pixels) and everything the painter reaches in it.
    virtual void nativePaint(Painter& painter, const RectI& dirty) = 0;
    // The same for an area in pieces (which may overlap), where the painter is already clipped
    // to the pieces themselves; by default, their bounds are painted.
    virtual void nativePaintPieces(Painter& painter, const std::vector<RectI>& pieces);
    virtual void nativePointer(const PointerEvent& event) = 0;
    virtual void nativeWheel(const WheelEvent& event) = 0;
    // True when the key was used; the adapter may then stop the platform's own handling.
    virtual bool nativeKey(const KeyEvent& event) = 0;
    virtual void nativeFocusChanged(bool in) = 0;
    // The pointer left the window.
    virtual void nativeLeave() = 0;
    // The tooltip of what lies under a point; empty for none.
    virtual std::string nativeToolTipAt(PointF at) const = 0;
};

class NativeWindow {
  public:
    virtual ~NativeWindow() = default;
    // The outer rectangle, frame included, in logical pixels of the screen.
    virtual void setFrameGeometry(const RectI& outer) = 0;
    virtual RectI frameGeometry() const = 0;
    // The client area, in logical pixels of the screen.
    virtual RectI clientGeometry() const = 0;
    // The frame the window manager adds; zero without one or before the window is shown.
    virtual Margins frameMargins() const = 0;
    virtual void setTitle(std::string_view utf8) = 0;
    // The window's own font, which its tooltips use.
    virtual void setFont(const FontSpec& font) = 0;
    virtual std::string title() const = 0;
    // Whether the platform can put the window in a state (a page cannot minimise; it maximises
    // to full screen, where the browser lets it).
    virtual bool canEnter(NativeState state) const = 0;
    // Whether the platform, not the program, closes the window: a browser closes a page's tab.
    // The window then offers no way of its own to close itself.
    virtual bool ownsClosing() const { return false; }
    virtual void setState(NativeState state) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // Asks for a paint of part of the client area, soon.
    virtual void update(const RectI& area) = 0;
    // Paints what was asked for before the screen next shows the window: now, before returning,
    // where a screen may show it mid-task; a page's screen shows nothing before the task ends,
    // and its window may wait for the next frame.
    virtual void repaintNow() = 0;
    // The same for this part; what else was asked for may wait for its turn.
    virtual void repaintNow(const RectI& area) {
        update(area);
        repaintNow();
    }
    virtual void setCursor(Cursor cursor) = 0;
    virtual double devicePixelRatio() const = 0;
    virtual bool hasFocus() const = 0;
    virtual void takeFocus() = 0;
};

struct ScreenInfo {
    SizeI size;              // logical pixels
    double logicalDpi = 96;  // for twips
    double devicePixelRatio = 1;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual ScreenInfo screen() const = 0;
    virtual std::unique_ptr<NativeWindow> createWindow(NativeWindowEvents& events) = 0;
    // Kept by the backend for as long as it lives.
    virtual const FontMetrics& metrics(const FontSpec& font) = 0;
    virtual std::unique_ptr<Image> createImage(SizeI deviceSize, double ratio) = 0;
    // The system's colour for text on a window.
    virtual Colour windowTextColour() const = 0;
    // Runs the handlers of every window event that is waiting, then returns.
    virtual void processPendingEvents() = 0;
    // Runs `task` once the current handler has returned.
    virtual void post(std::function<void()> task) = 0;
    // Runs `task` from the event loop every `milliseconds`, for as long as the backend lives. A
    // platform with no use for it (the page) never runs the task.
    virtual void every(int milliseconds, std::function<void()> task) {
        (void)milliseconds;
        (void)task;
    }
    virtual void quit(int status) = 0;
    // Where the window states itself for assistive technology; null where the platform needs
    // nothing of the kind.
    virtual Accessibility* accessibility() { return nullptr; }
};

// The backend in use; set once by main() (or a test) before any control is made.
Backend& backend();
void installBackend(std::unique_ptr<Backend> backend);

}  // namespace platform
