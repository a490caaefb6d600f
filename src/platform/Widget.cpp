// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Widget.h"

#include <algorithm>

namespace platform {

Widget::Widget(Widget* parent) : parent_(parent), tree_(parent ? parent->tree_ : nullptr) {
    if (parent_) parent_->children_.push_back(this);
}

Widget::Widget(WidgetTree& tree) : tree_(&tree) {}

void Widget::leaveTree() {
    while (!children_.empty()) delete children_.back();
    if (tree_) tree_->forget(this, false);
    tree_ = nullptr;
}

Widget::~Widget() {
    // Children first, while they can still reach the tree.
    while (!children_.empty()) delete children_.back();
    if (tree_) tree_->forget(this, false);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void Widget::setGeometry(const RectI& rect) {
    if (rect == geometry_) return;
    const RectI before = treeRect();
    geometry_ = rect;
    if (parent_ && isShown()) {
        if (tree_) {
            tree_->requestPaint(before);
            tree_->requestPaint(treeRect());
        }
    }
    geometryChanged();
}

void Widget::setVisible(bool visible) {
    if (hidden_ == !visible) return;
    if (!visible && tree_) {
        tree_->requestPaint(treeRect());
        tree_->forget(this, true);
    }
    hidden_ = !visible;
    if (visible) update();
    visibilityChanged();
}

bool Widget::isShown() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (w->hidden_) return false;
    return true;
}

void Widget::raise() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    if (siblings.back() == this) return;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
    update();
    stackingChanged();
}

void Widget::update() {
    update(rect());
}

void Widget::update(const RectI& area) {
    if (!tree_ || !isShown()) return;
    const RectI visible = area.intersected(rect());
    if (visible.isEmpty()) return;
    const PointI at = mapToTree(visible.topLeft());
    tree_->requestPaint({at.x, at.y, visible.width, visible.height});
}

void Widget::repaint() {
    // Only this widget: a control repainted at once must not pull every other pending paint of
    // its window along with it.
    if (tree_ && isShown()) tree_->paintNow(treeRect());
}

void Widget::setCursor(Cursor cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    if (tree_) tree_->cursorChanged(cursor);
}

bool Widget::hasFocus() const {
    return tree_ && tree_->focusWidget() == this && tree_->treeHasFocus();
}

void Widget::setFocus() {
    if (tree_ && acceptsFocus_) tree_->setFocusWidget(this);
}

PointI Widget::mapToTree(PointI local) const {
    for (const Widget* w = this; w && w->parent_; w = w->parent_) {
        local.x += w->geometry_.x;
        local.y += w->geometry_.y;
    }
    return local;
}

RectI Widget::treeRect() const {
    const PointI at = mapToTree({0, 0});
    return {at.x, at.y, geometry_.width, geometry_.height};
}

double Widget::devicePixelRatio() const {
    return tree_ ? tree_->treeDevicePixelRatio() : 1.0;
}

WidgetTree* Widget::tree() const {
    return tree_;
}

void WidgetTree::setFocusWidget(Widget* widget) {
    if (widget == focus_) return;
    Widget* old = focus_;
    focus_ = widget;
    if (old && treeHasFocus()) old->focusChanged(false);
    if (focus_ && treeHasFocus()) focus_->focusChanged(true);
}

Widget* WidgetTree::widgetAt(PointF at) const {
    Widget* found = root_;
    if (!found) return nullptr;
    double x = at.x, y = at.y;
    for (;;) {
        Widget* next = nullptr;
        const auto& children = found->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Widget* child = *it;
            if (child->hidden_) continue;
            const RectI& g = child->geometry_;
            if (x >= g.x && x < g.right() && y >= g.y && y < g.bottom()) {
                next = child;
                x -= g.x;
                y -= g.y;
                break;
            }
        }
        if (!next) return found;
        found = next;
    }
}

PointF WidgetTree::local(const Widget& widget, PointF at) const {
    const PointI origin = widget.mapToTree({0, 0});
    return {at.x - origin.x, at.y - origin.y};
}

void WidgetTree::paintWidget(Widget& widget, Painter& painter, const RectI& dirtyInParent) {
    const RectI& g = widget.geometry_;
    const RectI dirty = dirtyInParent.intersected(g).translated(-g.x, -g.y);
    if (dirty.isEmpty()) return;
    painter.save();
    painter.translate(g.x, g.y);
    painter.clipRect({static_cast<double>(dirty.x), static_cast<double>(dirty.y),
                      static_cast<double>(dirty.width), static_cast<double>(dirty.height)});
    widget.paintArea_ = dirty;
    widget.paint(painter);
    for (Widget* child : widget.children_)
        if (!child->hidden_) paintWidget(*child, painter, dirty);
    painter.restore();
}

void WidgetTree::paintTree(Painter& painter, const RectI& dirty) {
    if (!root_ || root_->hidden_) return;
    // The root's geometry is the tree's own: its origin is the tree's.
    const RectI& g = root_->geometry_;
    const RectI area = dirty.intersected({0, 0, g.width, g.height});
    if (area.isEmpty()) return;
    painter.save();
    painter.clipRect({static_cast<double>(area.x), static_cast<double>(area.y),
                      static_cast<double>(area.width), static_cast<double>(area.height)});
    root_->paintArea_ = area;
    root_->paint(painter);
    for (Widget* child : root_->children_)
        if (!child->hidden_) paintWidget(*child, painter, area);
    painter.restore();
}

void WidgetTree::deliverPointer(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    Widget* target = grab_ ? grab_ : widgetAt(event.at);
    if (!grab_ && target != hover_) {
        if (hover_) hover_->pointerLeft();
        hover_ = target;
        if (hover_) cursorChanged(hover_->cursor_);
    }
    if (!target) return;
    PointerEvent e = event;
    e.at = local(*target, event.at);
    switch (event.kind) {
        case Kind::Press:
            grab_ = target;
            target->pointerPressed(e);
            break;
        case Kind::Move:
            target->pointerMoved(e);
            break;
        case Kind::Release:
            if (event.buttons == 0) grab_ = nullptr;
            target->pointerReleased(e);
            break;
        case Kind::Cancel:
            grab_ = nullptr;
            target->pointerCancelled();
            break;
    }
}

void WidgetTree::deliverWheel(const WheelEvent& event) {
    Widget* target = widgetAt(event.at);
    if (!target) return;
    WheelEvent e = event;
    e.at = local(*target, event.at);
    target->wheel(e);
}

bool WidgetTree::deliverKey(const KeyEvent& event) {
    return focus_ && focus_->isShown() && focus_->keyPressed(event);
}

void WidgetTree::treeFocusChanged(bool in) {
    if (focus_) focus_->focusChanged(in);
}

void WidgetTree::deliverLeave() {
    if (grab_) return;
    if (hover_) hover_->pointerLeft();
    hover_ = nullptr;
}

std::string WidgetTree::toolTipAt(PointF at) const {
    for (const Widget* w = widgetAt(at); w; w = w->parent_)
        if (!w->toolTip_.empty()) return w->toolTip_;
    return {};
}

void WidgetTree::forget(Widget* widget, bool notify) {
    auto holds = [widget](Widget* held) {
        for (Widget* w = held; w; w = w->parent_)
            if (w == widget) return true;
        return false;
    };
    if (holds(grab_)) grab_ = nullptr;
    if (holds(hover_)) hover_ = nullptr;
    if (holds(focus_)) {
        Widget* old = focus_;
        focus_ = nullptr;
        if (notify && treeHasFocus()) old->focusChanged(false);
    }
}

}  // namespace platform
