// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TEMPORARY: a small demonstration of the platform port on the browser adapter, shown by the page
// until the program above the port builds without Qt (src/app/web_main.cpp then takes its place).
// A window with a few drawn controls: a text box, three numbers, a test button and a square that
// the pointer drags and the arrows move, all on the keyboard path (Tab) and in the accessible
// mirror. demoState() tells the browser tests what the window saw.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Widget.h"
#include "platform/web/Mirror.h"
#include "platform/web/WebBackend.h"

namespace {

using namespace platform;
using platform::web::MirrorItem;

const FontSpec kFont{"Comic Sans MS", 12};
const FontSpec kSmall{"MS Sans Serif", 8.25f};
// An OLE colour holds blue in the high byte and red in the low one, so 0xF0FBFF is red 0xFF, green
// 0xFB, blue 0xF0: a warm near-white.
constexpr Colour kPage = Colour::fromOle(0xF0FBFF);  // &H00F0FBFF, the page's own background

class DemoWindow;

// One class serves the note, the numbers and the test button: what differs is the data. The item's
// kind decides whether the box accepts the focus and which font it gets, and `activated` holds
// what a click or a key does.
class Box : public Widget {
  public:
    Box(Widget* parent, DemoWindow& demo, std::string text, Colour fill, MirrorItem item)
        : Widget(parent), demo_(demo), text_(std::move(text)), fill_(fill), item_(item) {
        setAcceptsFocus(item.kind != MirrorItem::Kind::None);
    }
    void setText(std::string text) {
        text_ = std::move(text);
        update();
    }
    MirrorItem item() const { return item_; }
    // Left empty, it makes a click do nothing and lets keyPressed refuse its keys. The note and
    // the square have none.
    std::function<void()> activated;

    void paint(Painter& p) override {
        const double w = width(), h = height();
        p.fillRect({0, 0, w, h}, fill_);
        // One less than the size keeps the right and bottom lines inside the box. For a box 44
        // wide the border runs from 0 to 43, and the focus frame below from 3 to 40, three pixels
        // in on both sides.
        p.drawRect({0, 0, w - 1, h - 1}, Pen{{0, 0, 0, 255}});
        p.drawText({4, 2, w - 8, h - 4}, graphics::AlignCenter | graphics::WordWrap, text_,
                   item_.kind == MirrorItem::Kind::None ? kFont : kSmall, {0, 0, 0, 255});
        if (hasFocus()) p.drawRect({3, 3, w - 7, h - 7}, Pen{{0, 0, 160, 255}});
    }
    void pointerReleased(const PointerEvent& e) override {
        // Letting go outside the box drops the click.
        if (activated && rect().contains(e.at)) activated();
    }
    bool keyPressed(const KeyEvent& e) override {
        // False means the key was not used here, which leaves nativeKey free to treat Tab as a
        // move along the path.
        if (!activated || (e.key != Key::Return && e.key != Key::Enter && e.key != Key::Space))
            return false;
        activated();
        return true;
    }
    void focusChanged(bool in) override;

  protected:
    DemoWindow& demo_;
    std::string text_;
    Colour fill_;
    MirrorItem item_;
};

// Dragged by the pointer (and put back where it was when the platform cancels the drag), moved by
// the arrows, put back at its start by R.
class Square : public Box {
  public:
    using Box::Box;
    // Set by the first layout, in the parent's coordinates; R sends the square here through
    // moveTo, so it still lands inside a window that has since shrunk.
    PointI home;
    void pointerPressed(const PointerEvent& e) override {
        if (e.button != 1) return;
        dragging_ = true;
        // The grip is where the square was seized, in its own coordinates, while before_ is its
        // corner in the parent's. pointerMoved needs the first and pointerCancelled the second.
        grip_ = {static_cast<int>(e.at.x), static_cast<int>(e.at.y)};
        before_ = geometry().topLeft();
        setCursor(Cursor::ClosedHand);
    }
    void pointerMoved(const PointerEvent& e) override;
    // Replaces Box's version, so letting go of the square ends the drag without looking at
    // `activated`.
    void pointerReleased(const PointerEvent&) override {
        dragging_ = false;
        setCursor(Cursor::OpenHand);
    }
    void pointerCancelled() override {
        // Without a drag under way before_ may be stale or unset, so a cancel must leave the
        // square alone.
        if (!dragging_) return;
        dragging_ = false;
        moveTo(before_);
        setCursor(Cursor::OpenHand);
    }
    // Arrows step by 10 pixels and count as used even at an edge, where moveTo holds the square
    // still. Any other key but R returns false, Tab included, so the focus can leave the square.
    bool keyPressed(const KeyEvent& e) override {
        const PointI at = geometry().topLeft();
        switch (e.key) {
            case Key::Left:
                moveTo({at.x - 10, at.y});
                return true;
            case Key::Right:
                moveTo({at.x + 10, at.y});
                return true;
            case Key::Up:
                moveTo({at.x, at.y - 10});
                return true;
            case Key::Down:
                moveTo({at.x, at.y + 10});
                return true;
            case Key::Character:
                if (e.text != "r" && e.text != "R") return false;
                moveTo(home);
                return true;
            default:
                return false;
        }
    }
    void moveTo(PointI at);

  private:
    bool dragging_ = false;
    PointI grip_, before_;
};

class Root : public Widget {
  public:
    explicit Root(WidgetTree& tree) : Widget(tree) {}
    void paint(Painter& p) override {
        p.fillRect({0, 0, double(width()), double(height())}, kPage);
    }
};

// Stands between the platform and the boxes. Native events come in here, are counted for demoState
// and handed to the widget tree; requests from the tree go back out to window_. The accessible
// mirror reaches the same boxes through their MirrorItem, so both routes end in the same
// `activated` functions.
class DemoWindow : public WidgetTree, public NativeWindowEvents, public web::MirrorEvents {
  public:
    // Needs the backend already installed, since it asks it for the window at once.
    DemoWindow() : window_(backend().createWindow(*this)), root_(*this) {
        setRoot(&root_);
        note_ = new Box(&root_, *this,
                        "Démonstration provisoire du port : fais glisser le carré rouge, ou "
                        "passe de l'un à l'autre avec Tab et déplace le carré avec les flèches.",
                        {255, 255, 255, 255}, {});
        note_->setToolTip("Ce que montre la page");
        for (int i = 0; i < 3; ++i) {
            auto* number = new Box(&root_, *this, std::to_string(i + 1), {224, 224, 224, 255},
                                   {MirrorItem::Kind::Board, i});
            number->setToolTip("Activité " + std::to_string(i + 1));
            // i is captured by value, because the function runs long after the loop. The same i is
            // the box's mirror index and its place in done_.
            number->activated = [this, i] { choose(i); };
            numbers_.push_back(number);
        }
        test_ = new Box(&root_, *this, "Tester", {192, 192, 192, 255},
                        {MirrorItem::Kind::TestButton, 0});
        test_->setToolTip("Dit où est le carré");
        test_->activated = [this] { testSquare(); };
        square_ = new Square(&root_, *this, "M", {255, 64, 64, 255}, {MirrorItem::Kind::Point, 0});
        square_->setToolTip("Fais-moi glisser");
        square_->setCursor(Cursor::OpenHand);
        mirror_.setEvents(this);
        mirror_.setBoard("Activités", {"1", "2", "3"}, "réussie");
        mirror_.setInstruction(
            "Démonstration provisoire du port : fais glisser le carré rouge, ou passe de l'un à "
            "l'autre avec Tab et déplace le carré avec les flèches.");
        mirror_.setTestButton("Tester", true);
        mirror_.setPoints("Points à déplacer", {"M"});
        // Comes after setBoard, as it sets the state of the three entries named there.
        choose(0);
    }

    void start() {
        const ScreenInfo screen = backend().screen();
        // As the desktop window starts: the screen's width, a pixel (15 twips) less than its
        // height.
        window_->setFrameGeometry({0, 0, screen.size.width, screen.size.height - 1});
        window_->setTitle("Trivelle");
        window_->show();
    }

    NativeWindow& window() { return *window_; }
    web::Mirror& mirror() { return mirror_; }
    Square& square() { return *square_; }
    void moved() { ++moves; }

    // What the tests read.
    int presses = 0, moves = 0, releases = 0, cancels = 0, paints = 0, keys = 0, tests = 0;
    int resizes = 0, leaves = 0, focusChanges = 0;
    RectI lastPaint, lastResize;
    std::string lastKey, tipAsked;

    // NativeWindowEvents
    void nativeResized(SizeI client) override {
        ++resizes;
        lastResize = {0, 0, client.width, client.height};
        // The root takes its new size first, because layout and moveTo both read it.
        root_.setGeometry({0, 0, client.width, client.height});
        layout();
    }
    void nativeMoved(PointI) override {}
    void nativeStateChanged(NativeState) override {}
    void nativePaint(Painter& painter, const RectI& dirty) override {
        ++paints;
        lastPaint = dirty;
        paintTree(painter, dirty);
        // Marks the canvas as ready once the first picture has been drawn, not before, so whoever
        // waits for data-ready finds something on it. A page without that element is left as it
        // is.
        if (paints == 1) {
            emscripten::val canvas =
                emscripten::val::global("document")
                    .call<emscripten::val>("getElementById", std::string("window"));
            if (!canvas.isNull()) canvas["dataset"].set("ready", std::string("true"));
        }
    }
    void nativePointer(const PointerEvent& e) override {
        using Kind = PointerEvent::Kind;
        // Each comparison adds 0 or 1. Moves are not counted here but in Square::pointerMoved, so
        // they are those the square received, dragged or not.
        presses += e.kind == Kind::Press;
        releases += e.kind == Kind::Release;
        cancels += e.kind == Kind::Cancel;
        deliverPointer(e);
    }
    void nativeWheel(const WheelEvent& e) override { deliverWheel(e); }
    bool nativeKey(const KeyEvent& e) override {
        ++keys;
        // A key without text is recorded by its number in decimal.
        lastKey = e.text.empty() ? std::to_string(static_cast<int>(e.key)) : e.text;
        // The tree has first refusal; the path is followed only for a Tab that no widget used.
        if (deliverKey(e)) return true;
        if (e.key != Key::Tab && e.key != Key::Backtab) return false;
        // The keyboard path: the numbers, the test button, the square, and round again.
        std::vector<Box*> path(numbers_.begin(), numbers_.end());
        path.push_back(test_);
        path.push_back(square_);
        const int n = static_cast<int>(path.size());
        // Stays -1 when the focus is on none of the five boxes. Tab then goes to 0, the first
        // number, and Backtab to 4, the square. From the square Tab gives (4 + 1) % 5 = 0; from
        // the first number Backtab gives (0 + 5 - 1) % 5 = 4.
        int at = -1;
        for (int i = 0; i < n; ++i)
            if (path[i] == focusWidget()) at = i;
        const int next = e.key == Key::Tab ? (at + 1) % n : (at < 0 ? n - 1 : (at + n - 1) % n);
        path[next]->setFocus();
        return true;
    }
    void nativeFocusChanged(bool in) override {
        ++focusChanges;
        treeFocusChanged(in);
        if (focusWidget()) focusWidget()->update();
    }
    void nativeLeave() override {
        ++leaves;
        deliverLeave();
    }
    std::string nativeToolTipAt(PointF at) const override { return toolTipAt(at); }

    // WidgetTree
    void requestPaint(const RectI& area) override { window_->update(area); }
    void paintNow() override { window_->repaintNow(); }
    void cursorChanged(Cursor cursor) override { window_->setCursor(cursor); }
    double treeDevicePixelRatio() const override { return window_->devicePixelRatio(); }
    bool treeHasFocus() const override { return window_->hasFocus(); }

    // MirrorEvents
    void accessibleFocused(MirrorItem item) override {
        if (Box* box = boxOf(item)) box->setFocus();
    }
    void accessibleActivated(MirrorItem item) override {
        // The square is found too but has no action, hence the second test.
        if (Box* box = boxOf(item); box && box->activated) box->activated();
    }

  private:
    // The box whose kind and index both match, or null. The note is not among those searched.
    Box* boxOf(MirrorItem item) {
        for (Box* b :
             std::initializer_list<Box*>{numbers_[0], numbers_[1], numbers_[2], test_, square_})
            if (b->item() == item) return b;
        return nullptr;
    }
    void layout() {
        const int w = root_.width();
        // A window narrower than 33 pixels would give a width of zero or less, so 1 is the least.
        note_->setGeometry({16, 16, std::max(1, w - 32), 64});
        // The numbers start at 16, 68 and 120; the last ends at 164, leaving 16 pixels before the
        // test button at 180.
        for (int i = 0; i < 3; ++i) numbers_[i]->setGeometry({16 + 52 * i, 96, 44, 44});
        test_->setGeometry({180, 96, 120, 44});
        // The square is placed once, a third of the way across: at 400 in a window 1200 wide.
        // Later resizes keep it where the user left it.
        if (!placed_) {
            placed_ = true;
            square_->home = {std::max(0, w / 3), 180};
            square_->setGeometry({square_->home.x, square_->home.y, 48, 48});
        }
        // Same place, but clamped again: after a shrink to 300 pixels wide, a square at 400 comes
        // back to 252.
        square_->moveTo(square_->geometry().topLeft());
    }
    void choose(int i) {
        current_ = i;
        // All three are sent each time, so that the number chosen before loses its mark.
        for (int k = 0; k < 3; ++k) mirror_.setBoardState(k, done_[k], k == i);
    }
    void testSquare() {
        ++tests;
        // Set before choose, which passes done_ on to the mirror. Any position of the square
        // counts as done.
        done_[current_] = true;
        choose(current_);
        const PointI at = square_->geometry().topLeft();
        mirror_.setSummary("Le carré est en (" + std::to_string(at.x) + " ; " +
                           std::to_string(at.y) + ").");
        test_->setText("Testé");
    }

    // Members are built in this order. The window comes first because the tree's requests for
    // paint and cursor are forwarded to it, and widgets may make them as soon as they exist.
    std::unique_ptr<NativeWindow> window_;
    Root root_;
    web::Mirror mirror_;
    Box* note_ = nullptr;
    std::vector<Box*> numbers_;
    Box* test_ = nullptr;
    Square* square_ = nullptr;
    bool placed_ = false;
    bool done_[3] = {false, false, false};
    int current_ = 0;
};

// Defined here because it needs DemoWindow complete. Both gain and loss repaint, to draw or remove
// the inner frame, but the mirror is told only of a gain.
void Box::focusChanged(bool in) {
    update();
    if (in) demo_.mirror().focus(item_);
}

void Square::pointerMoved(const PointerEvent& e) {
    demo_.moved();
    if (!dragging_) return;
    const PointI at = geometry().topLeft();
    // The event is in the square's own coordinates, which travel with it, so the offset from the
    // grip is added to the present corner. Seized at 10 with its corner at 100, a pointer at 25
    // moves it to 100 + 25 - 10 = 115, where the pointer is over 10 again.
    moveTo({at.x + static_cast<int>(e.at.x) - grip_.x, at.y + static_cast<int>(e.at.y) - grip_.y});
}

void Square::moveTo(PointI at) {
    // Kept inside the window, whatever the pointer does outside it.
    const Widget* root = parentWidget();
    // In a root 300 wide a square of 48 may go from 0 to 252. The inner max keeps the upper bound
    // from going below 0 when the root is smaller than the square, as std::clamp requires. The
    // square's size must be set beforehand, as layout does.
    at.x = std::clamp(at.x, 0, std::max(0, root->width() - width()));
    at.y = std::clamp(at.y, 0, std::max(0, root->height() - height()));
    setGeometry({at.x, at.y, width(), height()});
}

DemoWindow* demo = nullptr;

emscripten::val demoState() {
    using emscripten::val;
    val s = val::object();
    // Until main has made the window the answer is an empty object.
    if (!demo) return s;
    const RectI sq = demo->square().geometry();
    auto rect = [](const RectI& r) {
        val o = val::object();
        o.set("x", r.x);
        o.set("y", r.y);
        o.set("width", r.width);
        o.set("height", r.height);
        return o;
    };
    s.set("square", rect(sq));
    s.set("window", rect(demo->window().frameGeometry()));
    s.set("lastPaint", rect(demo->lastPaint));
    s.set("presses", demo->presses);
    s.set("moves", demo->moves);
    s.set("releases", demo->releases);
    s.set("cancels", demo->cancels);
    s.set("paints", demo->paints);
    s.set("keys", demo->keys);
    s.set("lastKey", demo->lastKey);
    s.set("tests", demo->tests);
    s.set("resizes", demo->resizes);
    s.set("leaves", demo->leaves);
    s.set("focused", demo->window().hasFocus());
    const Widget* focus = demo->focusWidget();
    // Kind and index in one number, ten times the kind plus the index, or -1 without focus: kind 2
    // with index 1 would give 21. Indexes stop at 2, so two boxes cannot share a number. The cast
    // relies on the focused widget being a Box, the one class given the focus here.
    s.set("focus", focus ? static_cast<const Box*>(focus)->item().index +
                               10 * static_cast<int>(static_cast<const Box*>(focus)->item().kind)
                         : -1);
    s.set("ratio", demo->window().devicePixelRatio());
    return s;
}

}  // namespace

int main() {
    platform::installBackend(platform::web::makeBackend());
    demo = new DemoWindow;  // as long as the page
    demo->start();
}

EMSCRIPTEN_BINDINGS(trivelle_demo) {
    emscripten::function("demoState", &demoState);
}
