// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drawn control above the port: a rectangle in its parent's pixels, children in stacking order,
// painted by the program through the port's painter. The window owns the tree and routes paints,
// pointer, keys, focus and tooltips to it, so every adapter only needs one native surface.

#include <string>
#include <vector>

#include "platform/port/Backend.h"

namespace platform {

class WidgetTree;

class Widget {
  public:
    explicit Widget(Widget* parent);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    Widget* parentWidget() const { return parent_; }
    // Back to front.
    const std::vector<Widget*>& childWidgets() const { return children_; }

    // In the parent's logical pixels.
    const RectI& geometry() const { return geometry_; }
    void setGeometry(const RectI& rect);
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }
    RectI rect() const { return {0, 0, geometry_.width, geometry_.height}; }

    // The flag the program set, whatever the parent's visibility.
    bool isHidden() const { return hidden_; }
    void setVisible(bool visible);
    // Shown, and so are all its ancestors.
    bool isShown() const;
    // In front of its siblings.
    void raise();

    // A paint of the whole widget, or of part of it (local pixels), soon.
    void update();
    void update(const RectI& area);
    // Paints what is pending now.
    void repaint();

    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string text) { toolTip_ = std::move(text); }
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor);

    // Keyboard focus: only a widget that accepts it can take it.
    bool acceptsFocus() const { return acceptsFocus_; }
    void setAcceptsFocus(bool accepts) { acceptsFocus_ = accepts; }
    bool hasFocus() const;
    void setFocus();

    PointI mapToTree(PointI local) const;
    RectI treeRect() const;
    double devicePixelRatio() const;
    WidgetTree* tree() const;

    // The part of the widget being painted (local pixels), while paint() runs; the painter is
    // clipped to it.
    const RectI& paintArea() const { return paintArea_; }
    // The same in the pieces the window repaints, which do not overlap; the painter is clipped
    // to them on the desktop, to their bounds elsewhere.
    const std::vector<RectI>& paintPieces() const { return paintPieces_; }
    // Covers every pixel of its rectangle when it paints: whatever lies wholly behind it is not
    // painted at all.
    virtual bool isOpaque() const { return false; }
    // The paint area less what the opaque shown children cover, in pieces that do not overlap.
    std::vector<RectI> exposedPaintArea() const;

    // Event handlers, in local logical pixels.
    virtual void paint(Painter&) {}
    virtual void pointerPressed(const PointerEvent&) {}
    virtual void pointerMoved(const PointerEvent&) {}
    virtual void pointerReleased(const PointerEvent&) {}
    // The platform took the pointer away mid-gesture (a touch cancelled).
    virtual void pointerCancelled() {}
    virtual void wheel(const WheelEvent&) {}
    // True when the key was used.
    virtual bool keyPressed(const KeyEvent&) { return false; }
    virtual void focusChanged(bool /*in*/) {}
    // The pointer left the widget (no grab held).
    virtual void pointerLeft() {}

  protected:
    virtual void geometryChanged() {}
    virtual void visibilityChanged() {}
    // The widget came in front of its siblings.
    virtual void stackingChanged() {}
    // The root of a tree, owned by a window.
    explicit Widget(WidgetTree& tree);
    // For the root's owner, while its tree is still whole: the controls go, then the root lets go
    // of the tree, which is destroyed before the root's own destructor runs.
    void leaveTree();

  private:
    friend class WidgetTree;
    Widget* parent_ = nullptr;
    WidgetTree* tree_ = nullptr;
    std::vector<Widget*> children_;
    RectI geometry_;
    RectI paintArea_;
    std::vector<RectI> paintPieces_;
    bool hidden_ = false;
    bool acceptsFocus_ = false;
    Cursor cursor_ = Cursor::Arrow;
    std::string toolTip_;
};

// What the window's native surface sees of a tree: dirty areas to paint, the widget under a
// point, the pointer's grab and hover, the focus.
class WidgetTree {
  public:
    virtual ~WidgetTree() = default;

    Widget* root() const { return root_; }
    Widget* focusWidget() const { return focus_; }
    void setFocusWidget(Widget* widget);

    // The deepest shown widget under a point of the tree (the root if no child).
    Widget* widgetAt(PointF at) const;

    void paintTree(Painter& painter, const RectI& dirty);
    // An area in pieces that do not overlap, under a painter already clipped to them: only the
    // widgets the pieces reach are painted, each over the bounds of what it gets of them.
    void paintTree(Painter& painter, const std::vector<RectI>& dirty);
    void deliverPointer(const PointerEvent& event);
    void deliverWheel(const WheelEvent& event);
    bool deliverKey(const KeyEvent& event);
    // The window lost the platform's focus or got it back.
    void treeFocusChanged(bool in);
    void deliverLeave();
    std::string toolTipAt(PointF at) const;

    // A widget is hidden (`notify`: a focus it held is told it ended) or going away: nothing
    // may hold it or what it contains.
    void forget(Widget* widget, bool notify);

    // The native surface.
    virtual void requestPaint(const RectI& treeArea) = 0;
    virtual void paintNow() = 0;
    // Paints this part now (tree pixels); other areas asked for wait for the native surface.
    virtual void paintNow(const RectI& treeArea) {
        requestPaint(treeArea);
        paintNow();
    }
    virtual void cursorChanged(Cursor cursor) = 0;
    virtual double treeDevicePixelRatio() const = 0;
    virtual bool treeHasFocus() const = 0;

  protected:
    void setRoot(Widget* root) { root_ = root; }

  private:
    static void paintWidget(Widget& widget, Painter& painter,
                            const std::vector<RectI>& piecesInParent);
    static void paintChildren(const Widget& parent, Painter& painter,
                              const std::vector<RectI>& pieces);
    PointF local(const Widget& widget, PointF at) const;

    Widget* root_ = nullptr;
    Widget* focus_ = nullptr;
    Widget* grab_ = nullptr;
    Widget* hover_ = nullptr;
};

}  // namespace platform
