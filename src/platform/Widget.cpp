// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Widget.h"

#include <algorithm>

namespace platform {

// The tree is taken from the parent once, here. The new child goes to the end of the parent's
// list, which is the front of the stacking order.
Widget::Widget(Widget* parent) : parent_(parent), tree_(parent ? parent->tree_ : nullptr) {
    if (parent_) parent_->children_.push_back(this);
}

Widget::Widget(WidgetTree& tree) : tree_(&tree) {}

void Widget::leaveTree() {
    while (!children_.empty()) delete children_.back();
    // Each child's destructor removes it from `children_`, which is what ends the loop above. The
    // tree is told not to notify, since a widget being destroyed must not get a focus call. A
    // second call finds nothing left to do.
    if (tree_) tree_->forget(this, false);
    tree_ = nullptr;
}

Widget::~Widget() {
    // Children first, while they can still reach the tree.
    leaveTree();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void Widget::setGeometry(const RectI& rect) {
    if (rect == geometry_) return;
    // Taken before the geometry changes: both the area left behind and the one newly covered need
    // painting.
    const RectI before = treeRect();
    geometry_ = rect;
    if (parent_ && isShown()) {
        if (tree_) {
            tree_->requestPaint(before);
            tree_->requestPaint(treeRect());
        }
    }
    // Called for hidden widgets too, whose geometry has changed all the same.
    geometryChanged();
}

// The order matters. When hiding, the area is requested and the tree lets go of grab, hover and
// focus while the widget still counts as visible. When showing, the flag has to change first,
// because `update` does nothing for a hidden widget.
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

// A hidden ancestor hides everything below it, whatever the widget's own flag says.
bool Widget::isShown() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (w->hidden_) return false;
    return true;
}

// The last sibling is the front one: it is painted last and hit first.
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
    // Clipped to the widget before mapping, so a request never reaches beyond its own rectangle.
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

// Being the tree's focus widget is not enough; the tree itself must hold the keyboard too.
bool Widget::hasFocus() const {
    return tree_ && tree_->focusWidget() == this && tree_->treeHasFocus();
}

void Widget::setFocus() {
    if (tree_ && acceptsFocus_) tree_->setFocusWidget(this);
}

PointI Widget::mapToTree(PointI local) const {
    // Stops before the widget without a parent, whose own position is not added because its origin
    // is the tree's. A child at (10, 20) inside one at (5, 5) under the root maps to (15, 25).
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

// Starts from the bounding area of the current paint and cuts out each visible opaque child in
// turn. With an area of 100 by 100 and such a child over the left half, a piece of 50 by 100
// remains.
std::vector<RectI> Widget::exposedPaintArea() const {
    std::vector<RectI> exposed;
    if (!paintArea_.isEmpty()) exposed.push_back(paintArea_);
    std::vector<RectI> rest;
    for (const Widget* child : children_) {
        if (child->hidden_ || !child->isOpaque()) continue;
        rest.clear();
        for (const RectI& piece : exposed) graphics::subtractInto(piece, child->geometry_, rest);
        exposed.swap(rest);
    }
    return exposed;
}

void WidgetTree::setFocusWidget(Widget* widget) {
    if (widget == focus_) return;
    Widget* old = focus_;
    // Switched before either call, so `hasFocus` already gives the new answer inside
    // `focusChanged`.
    focus_ = widget;
    if (old && treeHasFocus()) old->focusChanged(false);
    if (focus_ && treeHasFocus()) focus_->focusChanged(true);
}

// Descends from the root, at each level into the frontmost visible child under the point, until
// none is hit. The root is the answer even for a point outside its bounds.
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
            // Right and bottom are exclusive, so two children edge to edge never both claim a
            // point.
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

// The pieces come in the parent's coordinates and are moved to the widget's own, matching the
// translated painter.
void WidgetTree::paintWidget(Widget& widget, Painter& painter,
                             const std::vector<RectI>& piecesInParent) {
    const RectI& g = widget.geometry_;
    std::vector<RectI> pieces;
    RectI dirty;
    for (const RectI& piece : piecesInParent) {
        const RectI mine = piece.intersected(g).translated(-g.x, -g.y);
        if (mine.isEmpty()) continue;
        pieces.push_back(mine);
        dirty = dirty.united(mine);
    }
    if (pieces.empty()) return;
    painter.save();
    painter.translate(g.x, g.y);
    // The clip is the box around all pieces, which may take in area between them: pieces 10 wide
    // at x 0 and x 50 clip to a width of 60. The exact pieces are stored beside it.
    painter.clipRect({static_cast<double>(dirty.x), static_cast<double>(dirty.y),
                      static_cast<double>(dirty.width), static_cast<double>(dirty.height)});
    widget.paintArea_ = dirty;
    widget.paintPieces_ = pieces;
    widget.paint(painter);
    paintChildren(widget, painter, pieces);
    painter.restore();
}

void WidgetTree::paintChildren(const Widget& parent, Painter& painter,
                               const std::vector<RectI>& pieces) {
    // Controls stacked at one place (the window keeps every activity's figure under the current
    // one) would each paint the whole area for nothing but the front one to cover it all.
    const auto& children = parent.children_;
    std::vector<RectI> seen;
    // Back to front, so that later siblings paint over earlier ones.
    for (auto it = children.begin(); it != children.end(); ++it) {
        Widget* child = *it;
        if (child->hidden_) continue;
        seen.clear();
        for (const RectI& piece : pieces) {
            const RectI reached = piece.intersected(child->geometry_);
            if (reached.isEmpty()) continue;
            // A piece is skipped only if one opaque sibling in front contains it whole. Two that
            // cover half each do not count, and the child is painted.
            const bool covered =
                std::any_of(it + 1, children.end(), [&reached](const Widget* front) {
                    return !front->hidden_ && front->isOpaque() &&
                           front->geometry_.intersected(reached) == reached;
                });
            if (!covered) seen.push_back(reached);
        }
        if (!seen.empty()) paintWidget(*child, painter, seen);
    }
}

void WidgetTree::paintTree(Painter& painter, const RectI& dirty) {
    paintTree(painter, std::vector<RectI>{dirty});
}

void WidgetTree::paintTree(Painter& painter, const std::vector<RectI>& dirty) {
    if (!root_ || root_->hidden_) return;
    // The root's geometry is the tree's own: its origin is the tree's.
    const RectI& g = root_->geometry_;
    std::vector<RectI> pieces;
    RectI area;
    for (const RectI& piece : dirty) {
        // Unlike in `paintWidget`, the pieces are already in the root's coordinates, so neither
        // they nor the painter are translated.
        const RectI mine = piece.intersected({0, 0, g.width, g.height});
        if (mine.isEmpty()) continue;
        pieces.push_back(mine);
        area = area.united(mine);
    }
    if (pieces.empty()) return;
    painter.save();
    painter.clipRect({static_cast<double>(area.x), static_cast<double>(area.y),
                      static_cast<double>(area.width), static_cast<double>(area.height)});
    root_->paintArea_ = area;
    root_->paintPieces_ = pieces;
    root_->paint(painter);
    paintChildren(*root_, painter, pieces);
    painter.restore();
}

void WidgetTree::deliverPointer(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    // A grab overrides the position: until it ends, events go to the pressed widget, and hover and
    // cursor stay as they were.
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
            // Set before the handler, so that a widget which hides itself on the press has its
            // grab removed by `forget`.
            grab_ = target;
            target->pointerPressed(e);
            break;
        case Kind::Move:
            target->pointerMoved(e);
            break;
        case Kind::Release:
            // The grab lasts until no button is down. With left and right pressed, releasing left
            // keeps it and releasing right ends it.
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
    // The wheel goes to what lies under the pointer, even during a grab.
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
    // `focus_` itself is kept while the tree is without the keyboard, so the same widget has it
    // again when the tree regains it.
    if (focus_) focus_->focusChanged(in);
}

void WidgetTree::deliverLeave() {
    // During a grab the hover is left alone; the first pointer event after it sets the hover
    // right.
    if (grab_) return;
    if (hover_) hover_->pointerLeft();
    hover_ = nullptr;
}

std::string WidgetTree::toolTipAt(PointF at) const {
    // The nearest widget with a tip wins, so a child without one shows its ancestor's.
    for (const Widget* w = widgetAt(at); w; w = w->parent_)
        if (!w->toolTip_.empty()) return w->toolTip_;
    return {};
}

void WidgetTree::forget(Widget* widget, bool notify) {
    auto holds = [widget](Widget* held) {
        // Walks up from the held widget, so a hold on any descendant of `widget` is dropped too.
        for (Widget* w = held; w; w = w->parent_)
            if (w == widget) return true;
        return false;
    };
    if (holds(grab_)) grab_ = nullptr;
    if (holds(hover_)) hover_ = nullptr;
    if (holds(focus_)) {
        Widget* old = focus_;
        // Cleared before the call, so the widget sees itself without focus while it handles the
        // loss.
        focus_ = nullptr;
        if (notify && treeHasFocus()) old->focusChanged(false);
    }
}

}  // namespace platform
