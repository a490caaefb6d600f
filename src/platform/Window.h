// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The top-level window, in twips: outer place and size, inner scale size, window state, caption,
// mouse pointer. Setting a size runs the resize handler at once, inside the setter, so a handler
// that sets a size runs nested; a size or state change made by the system or the user reaches the
// same handler, once per change. The window is the root of its controls' tree, over one native
// window of the backend.

#include <memory>
#include <string>

#include "platform/DrawingSurface.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/Screen.h"
#include "platform/Widget.h"

namespace platform {

class Window : public Widget, public WidgetTree, public NativeWindowEvents, public Placement {
  public:
    // 0 normal, 1 minimised, 2 maximised.
    enum State : int { Normal = 0, Minimised = 1, Maximised = 2 };
    // Mouse pointers the program uses.
    enum Pointer : int { DefaultPointer = 0, Hourglass = 11 };
    // A handler that sets a size from inside itself runs nested; a chain of handlers that keeps
    // asking for sizes the limits cannot reconcile (a screen smaller than the smallest window)
    // stops growing at this depth: the size is still set, the handler is not run again.
    static constexpr int kMaxResizeNesting = 4;

    explicit Window(std::shared_ptr<const Screen> screen);
    ~Window() override;

    const Screen& screenTwips() const { return *screen_; }
    NativeWindow& nativeWindow() const { return *native_; }

    float ScaleWidth() const;
    float ScaleHeight() const;

    int WindowState() const { return state_; }
    void changeWindowState(int state);

    std::string caption() const { return native_->title(); }
    void setCaption(const std::string& caption) { native_->setTitle(caption); }
    // The font of the window itself, which its tooltips use; the controls set their own.
    void setDesignFont(const std::string& family, float points) {
        native_->setFont(designFont(family, points));
    }
    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color) { foreColor_ = color; }

    // Repaints the window and its controls before returning.
    void Refresh();
    // Modeless.
    void Show();
    bool isVisible() const { return native_->isVisible(); }

    // How many times the resize handler has been entered; for following the nesting.
    int resizeDepth() const { return resizeDepth_; }

    // The root widget.
    void paint(Painter& painter) override;
    void pointerMoved(const PointerEvent& event) override;

  protected:
    // The window's size or state changed.
    virtual void onResize() {}
    // The frame the system draws around the window, in pixels; none is known while the window is
    // hidden. A window manager adds its frame some time after the window is shown.
    virtual Margins platformFrameMargins() const;
    // The pointer moved over the window's own surface, outside every control.
    virtual void onMouseMove() {}
    // Tab (forward) or Shift+Tab was pressed, wherever the focus is; true when the program
    // moved the focus itself, false to leave it to the order of the controls.
    virtual bool onTab(bool /*forward*/) { return false; }

    // NativeWindowEvents
    void nativeResized(SizeI client) override;
    void nativeMoved(PointI frameTopLeft) override;
    void nativeStateChanged(NativeState state) override;
    void nativePaint(Painter& painter, const RectI& dirty) override;
    void nativePaintPieces(Painter& painter, const std::vector<RectI>& pieces) override;
    void nativePointer(const PointerEvent& event) override;
    void nativeWheel(const WheelEvent& event) override;
    bool nativeKey(const KeyEvent& event) override;
    void nativeFocusChanged(bool in) override;
    void nativeLeave() override;
    std::string nativeToolTipAt(PointF at) const override;
    void nativeFontsChanged() override;

    // WidgetTree
    void requestPaint(const RectI& treeArea) override;
    void paintNow() override;
    void paintNow(const RectI& treeArea) override;
    void cursorChanged(Cursor cursor) override;
    double treeDevicePixelRatio() const override;
    bool treeHasFocus() const override;

  private:
    struct Rect {
        float left, top, width, height;
    };
    // A size set runs the resize handler at once.
    void placed(bool resized) override {
        applyGeometry();
        if (resized) raiseResize();
    }
    void applyGeometry();
    void raiseResize();
    void systemChanged();
    RectI clientRectFor(const Margins& frame) const;
    Margins frameMarginsPixels() const;
    RectI outerPixels() const;
    void adoptSystemGeometry();
    void followPlatform();
    // The platform's own order of the controls that take the keyboard.
    void focusNext(bool forward);

    std::shared_ptr<const Screen> screen_;
    std::unique_ptr<NativeWindow> native_;
    Rect normal_{0, 0, 0, 0};
    int state_ = Normal;
    int pointer_ = DefaultPointer;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
    int applying_ = 0;
    int resizeDepth_ = 0;
    bool systemChangePending_ = false;
    Margins lastMargins_;
    Cursor shownCursor_ = Cursor::Arrow;
    // Tells a task posted for later whether the window is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
