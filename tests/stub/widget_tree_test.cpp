// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget tree routes what one native surface receives to the drawn controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/NullPainter.h"
#include "platform/Widget.h"

namespace platform {
namespace {

// Paints record which widget painted, at which origin, under which clip.
struct Log {
    // One list shared by the painter and the widgets, so that paints, fills and pointer events can
    // be compared in the order they came.
    std::vector<std::string> events;
};

// Keeps the origin and the clip as a real painter would, so that a fill can be logged in window
// coordinates although each widget draws from its own 0,0.
class LoggingPainter : public graphics::NullPainter {
  public:
    explicit LoggingPainter(Log& log) : log_(log) {}
    void save() override { stack_.push_back(state_); }
    // Needs a matching save: the stack must not be empty. Origin and clip come back together.
    void restore() override {
        state_ = stack_.back();
        stack_.pop_back();
    }
    // Offsets add up through nested widgets: a child at 0,40 in a parent at 40,0 ends with its
    // origin at 40,40.
    void translate(double dx, double dy) override {
        state_.ox += dx;
        state_.oy += dy;
    }
    // Moves the rectangle by the origin, then intersects it with the clip in force, so a clip can
    // only shrink until restore. A clip of 45 to 65 met by a box from 0 to 50 leaves 45 to 50,
    // logged as 5 wide. Where the two do not meet, the size is held at 0 rather than going
    // negative.
    void clipRect(const RectF& r) override {
        const RectF abs{r.x + state_.ox, r.y + state_.oy, r.width, r.height};
        const double l = std::max(abs.x, state_.clip.x), t = std::max(abs.y, state_.clip.y);
        const double rr = std::min(abs.right(), state_.clip.right());
        const double b = std::min(abs.bottom(), state_.clip.bottom());
        state_.clip = {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
    }
    // Logs where the fill starts and the clip, but not the fill's own size. The casts cut
    // fractions off, so the tests keep to whole pixels.
    void fillRect(const RectF& r, Colour) override {
        log_.events.push_back(
            "fill " + std::to_string(int(r.x + state_.ox)) + "," +
            std::to_string(int(r.y + state_.oy)) + " clip " + std::to_string(int(state_.clip.x)) +
            "," + std::to_string(int(state_.clip.y)) + " " +
            std::to_string(int(state_.clip.width)) + "x" + std::to_string(int(state_.clip.height)));
    }

  private:
    struct State {
        double ox = 0, oy = 0;
        // Wide enough to hold whatever the tests draw, so the first clipRect yields its own
        // rectangle unchanged.
        RectF clip{-1e6, -1e6, 2e6, 2e6};
    };
    Log& log_;
    State state_;
    std::vector<State> stack_;
};

class Box : public Widget {
  public:
    Box(Widget* parent, std::string name, Log& log, RectI g)
        : Widget(parent), name_(std::move(name)), log_(log) {
        setGeometry(g);
        // Without this, setFocus would leave the focus where it was, as the "refusing" box shows
        // further down.
        setAcceptsFocus(true);
    }
    void paint(Painter& p) override {
        // Logged before the fill, so each "paint" entry is followed by the "fill" that belongs to
        // it.
        log_.events.push_back("paint " + name_);
        p.fillRect({0, 0, double(width()), double(height())}, {});
    }
    void pointerPressed(const PointerEvent& e) override { note("press", e); }
    void pointerMoved(const PointerEvent& e) override { note("move", e); }
    void pointerReleased(const PointerEvent& e) override { note("release", e); }
    void pointerCancelled() override { log_.events.push_back(name_ + " cancel"); }
    void pointerLeft() override { log_.events.push_back(name_ + " left"); }
    void stackingChanged() override { log_.events.push_back(name_ + " in front"); }
    void focusChanged(bool in) override {
        log_.events.push_back(name_ + (in ? " focus" : " blur"));
    }
    bool isOpaque() const override { return opaque; }
    // Off unless a test sets it. It may change after construction, as long as that is before the
    // paint that asks.
    bool opaque = false;

  private:
    // The position is logged as the tree delivers it, in the widget's own pixels and with
    // fractions cut off.
    void note(const char* what, const PointerEvent& e) {
        log_.events.push_back(name_ + " " + what + " " + std::to_string(int(e.at.x)) + "," +
                              std::to_string(int(e.at.y)));
    }
    std::string name_;
    Log& log_;
};

class Tree : public WidgetTree {
  public:
    // The root is handed the tree while the tree is still being built; setRoot waits for the body,
    // when the root exists.
    explicit Tree(Log& log) : rootWidget_(*this, log) { setRoot(&rootWidget_); }
    // Grows to the bounds of everything asked for, so a test must empty it before the step it
    // checks. An empty rectangle adds nothing to the union: {} and {50, 0, 40, 40} give {50, 0,
    // 40, 40}.
    void requestPaint(const RectI& r) override { dirty = dirty.united(r); }
    void paintNow() override {}
    void cursorChanged(Cursor) override {}
    double treeDevicePixelRatio() const override { return 1; }
    bool treeHasFocus() const override { return focused; }

    // Logs its paint but fills nothing and logs no pointer events, so an event that reaches only
    // the root leaves no trace in the log.
    struct Root : Widget {
        Root(WidgetTree& t, Log& log) : Widget(t), log_(log) { setGeometry({0, 0, 200, 100}); }
        void paint(Painter&) override { log_.events.push_back("paint root"); }
        Log& log_;
    } rootWidget_;
    RectI dirty;
    bool focused = true;
};

// The button is 1 for each kind, moves included. What tells a drag from a hover is buttons, the
// ones still held: 1 for a press or a drag, 0 from the release on.
PointerEvent at(PointerEvent::Kind kind, double x, double y, unsigned buttons) {
    PointerEvent e;
    e.kind = kind;
    e.button = 1;
    e.buttons = buttons;
    e.at = {x, y};
    return e;
}

// The later of two siblings starts in front. The point 70,40 lies in both boxes, and the answer
// changes with raise and with hiding; inner wins over its parent at 56,26 because it spans 55 to
// 65 across and 25 to 35 down in the window.
TEST(WidgetTree, TheFrontmostShownWidgetUnderThePointGetsItInItsOwnPixels) {
    Log log;
    Tree tree(log);
    auto* back = new Box(tree.root(), "back", log, {10, 10, 100, 50});
    auto* front = new Box(tree.root(), "front", log, {50, 20, 100, 50});
    auto* inner = new Box(front, "inner", log, {5, 5, 10, 10});
    EXPECT_EQ(tree.widgetAt({70, 40}), front);
    EXPECT_EQ(tree.widgetAt({56, 26}), inner);
    EXPECT_EQ(tree.widgetAt({20, 20}), back);
    EXPECT_EQ(tree.widgetAt({190, 90}), tree.root());
    back->raise();
    EXPECT_EQ(tree.widgetAt({70, 40}), back);
    EXPECT_EQ(log.events.back(), "back in front");
    // Taken after the first raise, so that the second can be shown to log nothing.
    const std::size_t told = log.events.size();
    back->raise();
    EXPECT_EQ(log.events.size(), told) << "already in front: nothing changed";
    back->setVisible(false);
    EXPECT_EQ(tree.widgetAt({70, 40}), front);

    // Both offsets come off on the way down: 57 - 50 - 5 = 2 and 28 - 20 - 5 = 3.
    tree.deliverPointer(at(PointerEvent::Kind::Press, 57, 28, 1));
    EXPECT_EQ(log.events.back(), "inner press 2,3");
}

// The first edge belongs to the widget and the far one does not: 39.5 is still within its last
// pixel, 40 is already outside.
TEST(WidgetTree, AWidgetReachesFromItsFirstPixelToItsLastAndNoFurther) {
    Log log;
    Tree tree(log);
    // Its pixels are x 10 to 39, y 20 to 59.
    auto* box = new Box(tree.root(), "box", log, {10, 20, 30, 40});
    struct Case {
        PointF at;
        bool reached;
    };
    const Case cases[] = {
        {{10, 20}, true},   {{39, 59}, true},  {{39.5, 59.5}, true}, {{40, 30}, false},
        {{9.5, 30}, false}, {{20, 60}, false}, {{20, 19.5}, false},  {{10, 59}, true},
        {{39, 20}, true},   {{40, 60}, false}, {{25, 40}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.widgetAt(c.at), c.reached ? box : tree.root())
            << "at " << c.at.x << "," << c.at.y;
        log.events.clear();
        tree.deliverPointer(at(PointerEvent::Kind::Press, c.at.x, c.at.y, 1));
        // Ends the hold that the press began; otherwise the next case's press could go to the box
        // wherever it fell.
        tree.deliverPointer(at(PointerEvent::Kind::Release, c.at.x, c.at.y, 0));
        // Asks whether the first entry starts with "box press": rfind from position 0 can match
        // only at the start. An empty log means the root took the press.
        const bool pressed = !log.events.empty() && log.events.front().rfind("box press", 0) == 0;
        EXPECT_EQ(pressed, c.reached) << "a press at " << c.at.x << "," << c.at.y;
    }
}

// While a holds the pointer, the move over b and the release beyond the root's right edge both go
// to a. It is told that the pointer left only at the next move after the release, when b gets its
// first event, at 120 - 100 = 20.
TEST(WidgetTree, APressHoldsThePointerUntilReleasedOrCancelledEvenOutsideTheWidget) {
    Log log;
    Tree tree(log);
    new Box(tree.root(), "a", log, {0, 0, 50, 50});
    new Box(tree.root(), "b", log, {100, 0, 50, 50});
    tree.deliverPointer(at(PointerEvent::Kind::Press, 10, 10, 1));
    tree.deliverPointer(at(PointerEvent::Kind::Move, 120, 10, 1));
    tree.deliverPointer(at(PointerEvent::Kind::Release, 300, 10, 0));
    tree.deliverPointer(at(PointerEvent::Kind::Move, 120, 10, 0));
    EXPECT_EQ(log.events, (std::vector<std::string>{"a press 10,10", "a move 120,10",
                                                    "a release 300,10", "a left", "b move 20,10"}));
    log.events.clear();
    tree.deliverPointer(at(PointerEvent::Kind::Press, 110, 10, 1));
    // Goes to b, which holds the pointer, although 0,0 lies in a: a cancel follows the hold and
    // not its position.
    tree.deliverPointer(at(PointerEvent::Kind::Cancel, 0, 0, 0));
    tree.deliverPointer(at(PointerEvent::Kind::Move, 10, 10, 0));
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"b press 10,10", "b cancel", "b left", "a move 10,10"}));
}

TEST(WidgetTree, HidingOrDeletingAWidgetReleasesItsGrabAndFocus) {
    Log log;
    Tree tree(log);
    auto* a = new Box(tree.root(), "a", log, {0, 0, 50, 50});
    a->setFocus();
    EXPECT_TRUE(a->hasFocus());
    tree.deliverPointer(at(PointerEvent::Kind::Press, 10, 10, 1));
    a->setVisible(false);
    EXPECT_EQ(tree.focusWidget(), nullptr);
    // The button is still held, yet a hears nothing more. Hiding costs it a blur but sends no
    // cancel, as the log below shows.
    tree.deliverPointer(at(PointerEvent::Kind::Move, 10, 10, 1));
    EXPECT_EQ(log.events, (std::vector<std::string>{"a focus", "a press 10,10", "a blur"}));
    auto* b = new Box(tree.root(), "b", log, {0, 0, 50, 50});
    b->setFocus();
    tree.deliverPointer(at(PointerEvent::Kind::Press, 10, 10, 1));
    // The tree holds b as focus and as holder of the pointer, and must forget both here, or the
    // release below would call into freed memory.
    delete b;
    EXPECT_EQ(tree.focusWidget(), nullptr);
    tree.deliverPointer(at(PointerEvent::Kind::Release, 10, 10, 0));  // reaches no dead widget
}

// The dirty area runs from 45 to 65 across and 0 to 60 down. c sits at 40,40 in the window, so 5
// by 10 pixels of it are left; it is painted straight after its parent b. "far" starts at 150 and
// is passed over.
TEST(WidgetTree, APaintVisitsBackToFrontOnlyWhatMeetsTheDirtyAreaClippedToIt) {
    Log log;
    Tree tree(log);
    new Box(tree.root(), "a", log, {0, 0, 50, 50});
    auto* b = new Box(tree.root(), "b", log, {40, 0, 50, 50});
    new Box(b, "c", log, {0, 40, 10, 10});
    new Box(tree.root(), "far", log, {150, 0, 10, 10});
    LoggingPainter painter(log);
    tree.paintTree(painter, {45, 0, 20, 60});
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"paint root", "paint a", "fill 0,0 clip 45,0 5x50",
                                        "paint b", "fill 40,0 clip 45,0 20x50", "paint c",
                                        "fill 40,40 clip 45,40 5x10"}));
}

// Only the paints, in order.
std::vector<std::string> paintsIn(const Log& log) {
    // The prefix "paint " is six characters long, so substr(6) leaves the name alone.
    std::vector<std::string> paints;
    for (const std::string& e : log.events)
        if (e.rfind("paint ", 0) == 0) paints.push_back(e.substr(6));
    return paints;
}

// What counts is the part of a widget that is dirty. With front 50 wide, back sticks out to 90,
// but under the dirty square from 5 to 25 front hides what would be painted of it, so back is
// skipped. The root is painted in these cases even where front covers the dirty area.
TEST(WidgetTree, AWidgetWhollyBehindAnOpaqueOneInFrontIsNotPainted) {
    struct Case {
        const char* what;
        RectI front;
        bool opaque;
        bool frontShown;
        RectI dirty;
        std::vector<std::string> painted;
    };
    const Case cases[] = {
        {"covered", {0, 0, 100, 60}, true, true, {0, 0, 200, 100}, {"root", "front"}},
        {"covered where dirty", {0, 0, 50, 60}, true, true, {5, 5, 20, 20}, {"root", "front"}},
        {"in part", {0, 0, 50, 60}, true, true, {0, 0, 200, 100}, {"root", "back", "front"}},
        {"see-through", {0, 0, 100, 60}, false, true, {0, 0, 200, 100}, {"root", "back", "front"}},
        {"hidden", {0, 0, 100, 60}, true, false, {0, 0, 200, 100}, {"root", "back"}},
    };
    for (const Case& c : cases) {
        Log log;
        Tree tree(log);
        auto* back = new Box(tree.root(), "back", log, {10, 10, 80, 40});
        new Box(back, "inside", log, {0, 0, 10, 10});
        auto* front = new Box(tree.root(), "front", log, c.front);
        front->opaque = c.opaque;
        front->setVisible(c.frontShown);
        LoggingPainter painter(log);
        tree.paintTree(painter, c.dirty);
        std::vector<std::string> expected = c.painted;
        // The child follows its parent: painted right after back, and skipped along with it.
        if (std::find(expected.begin(), expected.end(), "back") != expected.end())
            expected.insert(std::find(expected.begin(), expected.end(), "back") + 1, "inside");
        EXPECT_EQ(paintsIn(log), expected) << c.what;
    }
}

TEST(WidgetTree, APaintInPiecesSkipsTheWidgetsBetweenThem) {
    Log log;
    Tree tree(log);
    new Box(tree.root(), "left", log, {0, 0, 40, 100});
    new Box(tree.root(), "middle", log, {60, 0, 40, 100});
    new Box(tree.root(), "right", log, {120, 0, 40, 100});
    // Opaque, but only 10 pixels high: it hides the foot of left and right, not the whole of them,
    // so both are still painted.
    auto* wide = new Box(tree.root(), "wide", log, {0, 90, 200, 10});
    wide->opaque = true;
    LoggingPainter painter(log);
    // Two pieces at the ends: the middle meets neither; the strip gets the bounds of both.
    tree.paintTree(painter, std::vector<RectI>{{10, 0, 20, 100}, {130, 0, 20, 100}});
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"paint root", "paint left", "fill 0,0 clip 10,0 20x100",
                                        "paint right", "fill 120,0 clip 130,0 20x100", "paint wide",
                                        "fill 0,90 clip 10,90 140x10"}));
}

// The move leaves one rectangle that spans both places: 0,0 to 10,10 joined with 100,50 to 110,60
// gives 110 by 60.
TEST(WidgetTree, MovingOrShowingAWidgetAsksToRepaintWhereItWasAndWhereItIs) {
    Log log;
    Tree tree(log);
    auto* a = new Box(tree.root(), "a", log, {0, 0, 10, 10});
    tree.dirty = {};
    a->setGeometry({100, 50, 10, 10});
    EXPECT_EQ(tree.dirty, (RectI{0, 0, 110, 60}));
    a->setVisible(false);
    // Emptied after the hiding, which may ask for a paint itself; only the update of a hidden
    // widget is being checked.
    tree.dirty = {};
    a->update();
    EXPECT_TRUE(tree.dirty.isEmpty());
    // The tip comes from the widget under the point, and from its parent when it has none: first
    // nothing, then the root's, then a's own.
    EXPECT_EQ(tree.toolTipAt({105, 55}), "");
    tree.root()->setToolTip("the window");
    a->setVisible(true);
    EXPECT_EQ(tree.toolTipAt({105, 55}), "the window");
    a->setToolTip("a");
    EXPECT_EQ(tree.toolTipAt({105, 55}), "a");
}

// Out of sight in two ways: "hidden" by its own flag, "inside" because its parent is hidden while
// its own flag still says shown. Neither may ask for a paint.
TEST(WidgetTree, AWidgetOutOfSightAsksForNoPaintWhenMovedAndKeepsTheFocusWhenShown) {
    Log log;
    Tree tree(log);
    auto* hidden = new Box(tree.root(), "hidden", log, {0, 0, 10, 10});
    hidden->setVisible(false);
    auto* parent = new Box(tree.root(), "parent", log, {50, 0, 40, 40});
    auto* inside = new Box(parent, "inside", log, {0, 0, 10, 10});
    parent->setVisible(false);
    tree.dirty = {};
    hidden->setGeometry({100, 50, 10, 10});
    inside->setGeometry({20, 20, 10, 10});
    // The root is in sight, yet giving it a new size asks for no paint through the tree either.
    tree.root()->setGeometry({0, 0, 300, 100});
    hidden->repaint();
    inside->repaint();
    EXPECT_TRUE(tree.dirty.isEmpty()) << "nothing on the screen changed";

    // The keyboard given while out of sight waits for it to be shown, and stays.
    inside->setFocus();
    // Drops whatever setFocus logged, so that only what showing the parent causes is compared.
    log.events.clear();
    parent->setVisible(true);
    EXPECT_EQ(tree.focusWidget(), inside);
    EXPECT_EQ(log.events, std::vector<std::string>{}) << "no blur";
    EXPECT_EQ(tree.dirty, (RectI{50, 0, 40, 40})) << "shown where it is";

    auto* refusing = new Box(tree.root(), "refusing", log, {0, 60, 10, 10});
    refusing->setAcceptsFocus(false);
    refusing->setFocus();
    EXPECT_EQ(tree.focusWidget(), inside) << "one that does not take the keyboard is not given it";
}

TEST(WidgetTree, AHiddenRootPaintsNothing) {
    Log log;
    Tree tree(log);
    new Box(tree.root(), "a", log, {0, 0, 50, 50});
    // Hiding the root takes its children out of the paint too, though a itself is still set as
    // shown.
    tree.root()->setVisible(false);
    LoggingPainter painter(log);
    tree.paintTree(painter, {0, 0, 200, 100});
    EXPECT_EQ(log.events, std::vector<std::string>{});
    tree.root()->setVisible(true);
    tree.paintTree(painter, {0, 0, 200, 100});
    EXPECT_EQ(paintsIn(log), (std::vector<std::string>{"root", "a"}));
}

// The focus widget and the notices are kept apart: with the window lacking the keyboard, a can be
// the focus widget and lose that place without a "focus" or a "blur".
TEST(WidgetTree, AWidgetIsToldItLostTheKeyboardOnlyIfItWasToldItHadIt) {
    Log log;
    Tree tree(log);
    tree.focused = false;
    auto* a = new Box(tree.root(), "a", log, {0, 0, 50, 50});
    a->setFocus();
    a->setVisible(false);
    EXPECT_EQ(tree.focusWidget(), nullptr);
    EXPECT_EQ(log.events, std::vector<std::string>{}) << "the window never had the keyboard";
    // Only changes what treeHasFocus answers; the tree is not told. The setFocus below is what
    // brings the first "focus", and so earns the "blur" after it.
    tree.focused = true;
    a->setVisible(true);
    a->setFocus();
    a->setVisible(false);
    EXPECT_EQ(log.events, (std::vector<std::string>{"a focus", "a blur"}));
}

}  // namespace
}  // namespace platform
