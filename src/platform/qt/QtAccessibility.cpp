// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::qt {
namespace {

using Kind = AccessibleItem::Kind;

QString toQ(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class Node;

}  // namespace

// What is stated, as accessible interfaces that belong to Qt's cache once registered: the
// bridge names each by its id for as long as it lives.
struct QtAccessibility::Tree {
    QPointer<QWidget> surface;
    AccessibleEvents* events = nullptr;
    // In the keyboard path's order, the texts where they are read.
    Node* board = nullptr;
    Node* instruction = nullptr;
    Node* points = nullptr;
    Node* test = nullptr;
    Node* summary = nullptr;
    QString doneText;
    AccessibleItem focus;
    std::unique_ptr<QObject> watch;
    // The nodes not yet deleted: at the program's end, Qt's cache may delete them first.
    std::unordered_set<Node*> live;
    // Whether the window has stated itself: until then it is shown as Qt would, empty.
    bool stated = false;

    std::vector<Node*> top() const { return {board, instruction, points, test, summary}; }
    Node* node(AccessibleItem item) const;
    bool surfaceFocused() const { return surface && surface->hasFocus(); }
    void tellFocus();
    // Where the node is drawn, in the window; none when it is not.
    graphics::RectI placeOf(const Node* node) const;
    void build();
    // Hands a node and its children back to Qt's cache, which deletes them.
    void release(Node* node);
    void drop();
    void act(AccessibleItem item, bool activate);
};

namespace {

// The tree the surface's interface is made for: one backend, one window stated at a time.
QtAccessibility::Tree* theTree = nullptr;

void send(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface || !QAccessible::isActive()) return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// Qt tells of the widget's own focus just after the widget has it, when the program has told
// where its focus went: the item that holds it is told again after Qt.
class FocusWatch final : public QObject {
  public:
    explicit FocusWatch(QtAccessibility::Tree& tree) : tree_(tree) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched == tree_.surface) {
            QTimer::singleShot(0, this, [this] { tree_.tellFocus(); });
        }
        return false;
    }

  private:
    QtAccessibility::Tree& tree_;
};

// One stated item or group: no QObject of its own, it lives in the surface's widget.
class Node final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    Node(QtAccessibility::Tree& tree, Node* parent, QAccessible::Role role, AccessibleItem item,
         QString name)
        : tree_(tree), parent_(parent), role_(role), item_(item), name_(std::move(name)) {
        tree_.live.insert(this);
        QAccessible::registerAccessibleInterface(this);
    }

    ~Node() override { tree_.live.erase(this); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    bool isValid() const override { return !tree_.surface.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return tree_.surface ? tree_.surface->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        if (parent_) return parent_;
        return tree_.surface ? QAccessible::queryAccessibleInterface(tree_.surface) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? children[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
    int childCount() const override { return static_cast<int>(children.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return name_;
        if (t == QAccessible::Description && done) return tree_.doneText;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // On the screen, as a magnifier or a review of the screen needs it.
    QRect rect() const override {
        const graphics::RectI r = tree_.placeOf(this);
        if (r.isEmpty() || !tree_.surface) return {};
        return {tree_.surface->mapToGlobal(QPoint(r.x, r.y)), QSize(r.width, r.height)};
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (item_.kind != Kind::None) {
            s.focusable = true;
            s.focused = tree_.focus == item_ && tree_.surfaceFocused();
        } else if (role_ != QAccessible::Grouping) {
            s.readOnly = true;
        }
        if (item_.kind == Kind::Board) {
            s.checked = done;
            s.selectable = true;
            s.selected = current;
        }
        s.invisible = hidden;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && item_.kind != Kind::None)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            tree_.act(item_, true);
        else if (name == setFocusAction())
            tree_.act(item_, false);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void rename(const QString& name) {
        if (name == name_) return;
        name_ = name;
        send(this, QAccessible::NameChanged);
    }
    // Shown or hidden; a screen reader hears of it.
    void show(bool shown) {
        if (hidden != shown) return;
        hidden = !shown;
        send(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }

    std::vector<Node*> children;
    bool hidden = false;
    bool done = false;
    bool current = false;

  private:
    QtAccessibility::Tree& tree_;
    Node* parent_;
    QAccessible::Role role_;
    AccessibleItem item_;
    QString name_;
};

// The surface widget's interface: the window, whose children are the stated items.
class SurfaceInterface final : public QAccessibleWidget {
  public:
    explicit SurfaceInterface(QWidget* surface) : QAccessibleWidget(surface, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(nodes().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<Node*> all = nodes();
        return index >= 0 && index < static_cast<int>(all.size())
                   ? all[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<Node*> all = nodes();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        QtAccessibility::Tree* tree = mine();
        if (!tree) return nullptr;
        Node* focused = tree->node(tree->focus);
        return focused ? static_cast<QAccessibleInterface*>(focused)
                       : const_cast<SurfaceInterface*>(this);
    }

  private:
    QtAccessibility::Tree* mine() const {
        return theTree && theTree->surface == widget() && theTree->stated ? theTree : nullptr;
    }
    std::vector<Node*> nodes() const {
        QtAccessibility::Tree* tree = mine();
        return tree ? tree->top() : std::vector<Node*>{};
    }
};

QAccessibleInterface* surfaceFactory(const QString&, QObject* object) {
    if (theTree && object && object == theTree->surface)
        return new SurfaceInterface(theTree->surface);
    return nullptr;
}

}  // namespace

Node* QtAccessibility::Tree::node(AccessibleItem item) const {
    if (!board) return nullptr;
    const std::vector<Node*>* list = item.kind == Kind::Board   ? &board->children
                                     : item.kind == Kind::Point ? &points->children
                                                                : nullptr;
    if (item.kind == Kind::TestButton) return test;
    if (!list || item.index < 0 || item.index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(item.index)];
}

graphics::RectI QtAccessibility::Tree::placeOf(const Node* n) const {
    if (!events || !n) return {};
    const AccessiblePlaces places = events->accessiblePlaces();
    const auto at = [](const std::vector<graphics::RectI>& list, std::size_t i) {
        return i < list.size() ? list[i] : graphics::RectI{};
    };
    const auto group = [&](const Node* g, const std::vector<graphics::RectI>& list) {
        graphics::RectI all;
        for (std::size_t i = 0; i < g->children.size(); ++i) all = all.united(at(list, i));
        return all;
    };
    if (n == board) return group(board, places.board);
    if (n == points) return group(points, places.points);
    if (n == instruction) return places.instruction;
    if (n == summary) return places.summary;
    if (n == test) return places.testButton;
    for (std::size_t i = 0; board && i < board->children.size(); ++i)
        if (board->children[i] == n) return at(places.board, i);
    for (std::size_t i = 0; points && i < points->children.size(); ++i)
        if (points->children[i] == n) return at(places.points, i);
    return {};
}

void QtAccessibility::Tree::build() {
    board = new Node(*this, nullptr, QAccessible::Grouping, {}, {});
    instruction = new Node(*this, nullptr, QAccessible::StaticText, {}, {});
    instruction->hidden = true;
    points = new Node(*this, nullptr, QAccessible::Grouping, {}, {});
    test = new Node(*this, nullptr, QAccessible::PushButton, {Kind::TestButton, 0}, {});
    test->hidden = true;
    // Shown only with a summary in it: its showing is what a screen reader announces.
    summary = new Node(*this, nullptr, QAccessible::Notification, {}, {});
    summary->hidden = true;
}

void QtAccessibility::Tree::release(Node* node) {
    if (!live.count(node)) return;
    const std::vector<Node*> children = std::move(node->children);
    node->children.clear();
    for (Node* child : children) release(child);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
}

void QtAccessibility::Tree::drop() {
    for (Node* n : top()) release(n);
    board = instruction = points = test = summary = nullptr;
    focus = {};
    stated = false;
}

void QtAccessibility::Tree::act(AccessibleItem item, bool activate) {
    if (!surface) return;
    // After the bridge's call has returned: the program may run pending events while it loads
    // an activity, and a reply held back that long would time the screen reader out.
    QTimer::singleShot(0, surface, [tree = this, item, activate] {
        if (theTree != tree || !tree->events || !tree->surface) return;
        // As a click on the control, the window takes the keyboard first.
        if (!tree->surface->hasFocus()) {
            tree->surface->activateWindow();
            tree->surface->setFocus(Qt::OtherFocusReason);
        }
        if (activate)
            tree->events->accessibleActivated(item);
        else
            tree->events->accessibleFocused(item);
    });
}

QtAccessibility::QtAccessibility() : tree_(std::make_unique<Tree>()) {
    theTree = tree_.get();
    QAccessible::installFactory(surfaceFactory);
}

QtAccessibility::~QtAccessibility() {
    tree_->drop();
    if (tree_->surface && tree_->watch) tree_->surface->removeEventFilter(tree_->watch.get());
    // The factory stays: it serves no surface once no tree is there, and Qt's list of factories
    // may be gone already at the program's end.
    if (theTree == tree_.get()) theTree = nullptr;
}

void QtAccessibility::attach(QWidget* surface) {
    Tree& t = *tree_;
    t.drop();
    if (t.surface && t.watch) t.surface->removeEventFilter(t.watch.get());
    t.watch = std::make_unique<FocusWatch>(t);
    t.surface = surface;
    if (surface) surface->installEventFilter(t.watch.get());
    t.build();
}

void QtAccessibility::setEvents(AccessibleEvents* events) {
    tree_->events = events;
}

void QtAccessibility::setBoard(std::string_view label, const std::vector<std::string>& numbers,
                               std::string_view doneText) {
    Tree& t = *tree_;
    if (!t.board) return;
    t.stated = true;
    t.doneText = toQ(doneText);
    t.board->rename(toQ(label));
    for (Node* n : std::exchange(t.board->children, {})) t.release(n);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        t.board->children.push_back(new Node(t, t.board, QAccessible::PushButton,
                                             {Kind::Board, static_cast<int>(i)}, toQ(numbers[i])));
    send(t.board, QAccessible::ObjectReorder);
}

void QtAccessibility::setBoardState(int index, bool done, bool current) {
    Node* n = tree_->node({Kind::Board, index});
    if (!n) return;
    if (n->done != done) {
        n->done = done;
        if (QAccessible::isActive()) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(n, changed);
            QAccessible::updateAccessibility(&event);
        }
        send(n, QAccessible::DescriptionChanged);
    }
    if (n->current != current) {
        n->current = current;
        send(n, current ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    }
}

void QtAccessibility::setInstruction(std::string_view text) {
    Node* n = tree_->instruction;
    if (!n) return;
    n->rename(toQ(text));
    n->show(!text.empty());
}

void QtAccessibility::setSummary(std::string_view text) {
    Node* n = tree_->summary;
    if (!n) return;
    n->rename(toQ(text));
    if (text.empty()) {
        n->show(false);
        return;
    }
    // Shown again even when it was: each summary set is read out.
    n->hidden = false;
    send(n, QAccessible::ObjectShow);
}

void QtAccessibility::setTestButton(std::string_view caption, bool shown) {
    Node* n = tree_->test;
    if (!n) return;
    n->rename(toQ(caption));
    n->show(shown);
}

void QtAccessibility::setPoints(std::string_view label, const std::vector<std::string>& names) {
    Tree& t = *tree_;
    if (!t.points) return;
    t.points->rename(toQ(label));
    for (Node* n : std::exchange(t.points->children, {})) {
        send(n, QAccessible::ObjectDestroyed);
        t.release(n);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        Node* n = new Node(t, t.points, QAccessible::PushButton, {Kind::Point, static_cast<int>(i)},
                           toQ(names[i]));
        t.points->children.push_back(n);
        send(n, QAccessible::ObjectCreated);
    }
}

void QtAccessibility::focus(AccessibleItem item) {
    tree_->focus = item;
    tree_->tellFocus();
}

void QtAccessibility::Tree::tellFocus() {
    if (!surfaceFocused()) return;
    // Off the stated items, the window itself holds the focus.
    Node* n = node(focus);
    send(n ? static_cast<QAccessibleInterface*>(n) : QAccessible::queryAccessibleInterface(surface),
         QAccessible::Focus);
}

}  // namespace platform::qt
