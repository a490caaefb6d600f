// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window and its widgets over the recording stub, as the native window sees them: the
// pointer's shape, what reaches the screen of a control out of sight and of a picture box, the
// keyboard's path and the window's states, a button's symbols and focus ring, a figure's keyboard
// and what the window paints under it, and twips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/CommandButton.h"
#include "platform/FigureControl.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/ProbeWindow.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/Window.h"
#include "platform/stub/StubBackend.h"
#include "support/WindowInput.h"

namespace {

using graphics::Cursor;
using platform::stub::StubWindow;

// A window of 400 by 300 pixels on a recording backend. A test acts through `window`, or through
// `native` where the system is the one acting, then reads back from `native` what was painted or
// set. The fixture installs the backend before making the window and shows the window before a
// test body starts.
class OverStub : public ::testing::Test {
  protected:
    OverStub() {
        auto owned = std::make_unique<platform::stub::StubBackend>();
        // The plain pointer is taken before the move, which leaves `owned` null.
        backend = owned.get();
        platform::installBackend(std::move(owned));
        window = std::make_unique<platform::Window>(
            std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f));
        // The window just made is the newest in the backend's list; tests that make a further
        // window find its native one the same way.
        native = backend->windows.back();
        // Sizes are given in twips, 15 to a pixel here, so 400 pixels are 6000.
        window->setWidth(400 * 15.0f);
        window->setHeight(300 * 15.0f);
        window->Show();
        window->Refresh();
    }
    ~OverStub() override {
        // Members are destroyed after this body has run, so without the explicit reset the window
        // would outlive the backend it was made on.
        window.reset();
        platform::installBackend(nullptr);
    }
    // Button 0 stands for no button: the pointer only passes over.
    void moveTo(platform::PointF at) { input::pointer(*window, input::Kind::Move, at, 0); }

    // Not owned: the installed backend was handed over, so this is good only until the destructor
    // uninstalls it.
    platform::stub::StubBackend* backend = nullptr;
    std::unique_ptr<platform::Window> window;
    StubWindow* native = nullptr;
};

TEST_F(OverStub, ThePointerTakesTheShapeOfTheWidgetUnderIt) {
    auto* hand = new platform::Widget(window.get());
    hand->setGeometry({0, 0, 100, 100});
    hand->setCursor(Cursor::OpenHand);
    auto* plain = new platform::Widget(window.get());
    plain->setGeometry({200, 0, 100, 100});
    moveTo({50, 50});
    EXPECT_EQ(native->cursor(), Cursor::OpenHand);
    moveTo({250, 50});
    EXPECT_EQ(native->cursor(), Cursor::Arrow);
    moveTo({50, 50});
    // No move comes between the two changes of shape, so the native cursor must follow the
    // widget's setting by itself and not wait for the next pointer event.
    hand->setCursor(Cursor::ClosedHand);
    EXPECT_EQ(native->cursor(), Cursor::ClosedHand) << "changed under the pointer";
    hand->setCursor(Cursor::OpenHand);
    EXPECT_EQ(native->cursor(), Cursor::OpenHand) << "and back";

    // While the program works, the hourglass stands wherever no widget has a shape of its own.
    window->setMousePointer(platform::Window::Hourglass);
    EXPECT_EQ(native->cursor(), Cursor::OpenHand);
    moveTo({250, 50});
    EXPECT_EQ(native->cursor(), Cursor::Wait);
    // The point is inside the 400 by 300 window but clear of both widgets, which end at y 100.
    moveTo({350, 250});
    EXPECT_EQ(native->cursor(), Cursor::Wait) << "over the window itself";
    // Again without a move: taking the hourglass away must itself bring the arrow back.
    window->setMousePointer(platform::Window::DefaultPointer);
    EXPECT_EQ(native->cursor(), Cursor::Arrow);
}

TEST_F(OverStub, AWidgetOutOfSightPaintsNothingWhenMovedOrRepainted) {
    auto* hidden = new platform::Widget(window.get());
    hidden->setGeometry({0, 0, 50, 50});
    hidden->setVisible(false);
    // Whatever hiding the widget leaves to paint is done here, so that the count taken next moves
    // only for what follows.
    window->Refresh();
    const int before = native->paints();
    hidden->setGeometry({100, 100, 50, 50});
    hidden->repaint();
    window->Refresh();
    EXPECT_EQ(native->paints(), before);
    hidden->setVisible(true);
    // No `Refresh` follows: the repaint must reach the screen by itself, and showing the widget
    // must not add a second painting. The rectangle is the place it was moved to while hidden,
    // with nothing of the old one at (0, 0).
    hidden->repaint();
    EXPECT_EQ(native->paints(), before + 1) << "shown, it is painted where it is";
    EXPECT_EQ(native->lastPaint(), (std::vector<platform::RectI>{{100, 100, 50, 50}}));
}

// The order is that of creation. Of the five widgets, one refuses the keyboard and one is hidden;
// both stand between `first` and `second`, so the very first step onwards has to skip them.
TEST_F(OverStub, TabGoesThroughTheShownWidgetsThatTakeTheKeyboardInTurn) {
    auto make = [&](bool takes, bool shown) {
        auto* w = new platform::Widget(window.get());
        w->setAcceptsFocus(takes);
        w->setVisible(shown);
        return w;
    };
    platform::Widget* first = make(true, true);
    make(false, true);
    make(true, false);
    platform::Widget* second = make(true, true);
    platform::Widget* third = make(true, true);
    // Gives back whether the key was taken: true when Tab moves the keyboard, false when it is
    // left to a widget that does nothing with it.
    auto press = [&](graphics::Key k, unsigned modifiers = graphics::NoModifier) {
        return input::key(*window, k, modifiers);
    };
    EXPECT_TRUE(press(graphics::Key::Tab));
    EXPECT_EQ(window->focusWidget(), first) << "from nowhere, the first";
    press(graphics::Key::Tab);
    EXPECT_EQ(window->focusWidget(), second);
    press(graphics::Key::Tab);
    EXPECT_EQ(window->focusWidget(), third);
    press(graphics::Key::Tab);
    EXPECT_EQ(window->focusWidget(), first) << "round again";
    press(graphics::Key::Backtab, graphics::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), third) << "back round";
    press(graphics::Key::Backtab, graphics::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), second);
    // With Ctrl or Alt the key is the focused widget's, as any other.
    for (unsigned modifiers :
         {unsigned(graphics::ControlModifier), unsigned(graphics::AltModifier)}) {
        EXPECT_FALSE(press(graphics::Key::Tab, modifiers));
        EXPECT_EQ(window->focusWidget(), second);
    }
    // With no widget focused there is no place to step back from, so the search starts at the end.
    window->setFocusWidget(nullptr);
    press(graphics::Key::Backtab, graphics::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), third) << "from nowhere backwards, the last";
}

TEST_F(OverStub, AStateOutOfTheThreeChangesNothing) {
    // Declared before the probe because the handler holds a reference to it and the probe must be
    // gone first.
    int resizes = 0;
    platform_tests::ProbeWindow probe(std::make_shared<platform::FixedScreen>(15360.0f, 11520.0f));
    probe.handler = [&] { ++resizes; };
    probe.setWidth(6000);
    probe.setHeight(4500);
    probe.Show();
    // Sizing and showing the window may have run the handler; the count starts afresh so that it
    // covers the state changes alone.
    resizes = 0;
    for (int state : {-1, 3, 11}) {
        probe.changeWindowState(state);
        EXPECT_EQ(probe.WindowState(), platform::Window::Normal) << state;
    }
    probe.changeWindowState(platform::Window::Maximised);
    // Tried again while maximised, since a bad value taken for Normal would pass unnoticed in the
    // loop above. The five bad requests together must add nothing to the single resize.
    for (int state : {-1, 3}) probe.changeWindowState(state);
    EXPECT_EQ(probe.WindowState(), platform::Window::Maximised);
    EXPECT_FLOAT_EQ(probe.Width(), 15360.0f);
    EXPECT_EQ(resizes, 1) << "only for the maximised window";
}

TEST_F(OverStub, OnTheSystemsScreenTheNativeWindowTakesEachState) {
    // Made without a screen of its own, unlike the fixture's window, so its state is carried by
    // the native window and checked there.
    platform::Window own(nullptr);
    StubWindow* ownNative = backend->windows.back();
    own.setWidth(6000);
    own.setHeight(4500);
    own.Show();
    using platform::NativeState;
    own.changeWindowState(platform::Window::Minimised);
    EXPECT_EQ(ownNative->state(), NativeState::Minimised);
    own.changeWindowState(platform::Window::Normal);
    EXPECT_EQ(ownNative->state(), NativeState::Normal);
    own.changeWindowState(platform::Window::Maximised);
    EXPECT_EQ(ownNative->state(), NativeState::Maximised);
    // Back to Normal first, so that a refused maximising can be told from one that was already in
    // force.
    own.changeWindowState(platform::Window::Normal);
    backend->canMaximise = false;
    own.changeWindowState(platform::Window::Maximised);
    EXPECT_EQ(own.WindowState(), platform::Window::Normal) << "the platform refuses it";
    EXPECT_EQ(ownNative->state(), NativeState::Normal);
}

TEST_F(OverStub, AChangeTheSystemMadeRunsTheHandlerOnceLaterAndNotForAWindowGone) {
    auto probe = std::make_unique<platform_tests::ProbeWindow>(
        std::make_shared<platform::FixedScreen>(15360.0f, 11520.0f));
    StubWindow* probeNative = backend->windows.back();
    probe->setLeft(300);
    probe->setTop(450);
    probe->setWidth(6000);
    probe->setHeight(4500);
    probe->Show();
    probe->resizes = 0;
    // Set on the native window and not through `changeWindowState`, this plays a change made by
    // the system. The handler must wait for the event queue's turn.
    probeNative->setState(platform::NativeState::Maximised);
    EXPECT_EQ(probe->resizes, 0) << "not inside the platform's notice";
    platform::processPendingEvents();
    EXPECT_EQ(probe->resizes, 1);
    EXPECT_EQ(probe->WindowState(), platform::Window::Maximised);
    // The program's own resize, before the notice's turn, answers it.
    probeNative->setState(platform::NativeState::Normal);
    // The notice is still queued when the width changes. That resize runs the handler at once,
    // taking the count from 1 to 2, and the queued turn must then find nothing left to do.
    probe->setWidth(7000);
    EXPECT_EQ(probe->resizes, 2);
    platform::processPendingEvents();
    EXPECT_EQ(probe->resizes, 2) << "run once for both";
    // Maximised by the system, the window the program restores is the one it had before.
    probeNative->setState(platform::NativeState::Maximised);
    platform::processPendingEvents();
    // The place to go back to includes the 7000 set since the window was made, not the first width
    // of 6000.
    probe->changeWindowState(platform::Window::Normal);
    EXPECT_FLOAT_EQ(probe->Left(), 300);
    EXPECT_FLOAT_EQ(probe->Top(), 450);
    EXPECT_FLOAT_EQ(probe->Width(), 7000);
    EXPECT_FLOAT_EQ(probe->Height(), 4500);
    // The notice is left waiting while the window is destroyed, so its turn comes when there is no
    // window to run a handler on.
    probeNative->setState(platform::NativeState::Minimised);
    probe.reset();
    platform::processPendingEvents();  // reaches no window gone
}

// The texts the window shows, each with where it stands to a tenth of a pixel: its baseline's
// start, for a text printed from a point.
std::vector<std::string> textsAt(const StubWindow& native) {
    std::vector<std::string> texts;
    char at[64];
    for (const platform::stub::StubMark& m : native.marksShown()) {
        if (m.kind != platform::stub::StubMark::Kind::Text) continue;
        // Rounding to one decimal lets places be compared as strings without tripping on float
        // noise; a text "ab" at (20, 49.6) gives "ab 20.0,49.6".
        std::snprintf(at, sizeof at, " %.1f,%.1f", m.area.x, m.area.y);
        texts.push_back(m.text + at);
    }
    return texts;
}

// Counts plain outlines, which is how a box's border shows; rounded ones are another kind and are
// left out.
int outlinesShown(const StubWindow& native) {
    int n = 0;
    for (const platform::stub::StubMark& m : native.marksShown())
        n += m.kind == platform::stub::StubMark::Kind::Outline;
    return n;
}

TEST_F(OverStub, APictureBoxShowsWhatIsPrintedOnItWhereItWasPrinted) {
    using Texts = std::vector<std::string>;
    auto* box = new platform::PictureBox(window.get(), platform::kComicSans);
    box->Move(20 * 15.0f, 40 * 15.0f, 200 * 15.0f, 100 * 15.0f);
    // The stub's 12 points: 6 pixels a character, lines of 12 with the baseline at 9.6.
    box->setFontSize(12);
    // Printing goes on from where the last text ended: "ab" is 12 pixels wide, so "c" stands at 20
    // + 12 = 32, on the baseline 40 + 9.6 = 49.6. "\r\n" is one line break, not two, which puts
    // "de" at 61.6. Its "\n" leads to 73.6, and the last two calls take one more line between
    // them, so "f" stands at 85.6.
    box->print("ab");
    box->print("c\r\nde\n");
    box->print("");
    box->print("\rf");
    window->Refresh();
    EXPECT_EQ(textsAt(*native),
              (Texts{"ab 20.0,49.6", "c 32.0,49.6", "de 20.0,61.6", "f 20.0,85.6"}));
    EXPECT_EQ(outlinesShown(*native), 0) << "no border";
    // Drawn on again at the same size, the box keeps its picture rather than copying it anew.
    const platform::Image* kept = box->image();
    box->line(0, 0, 150, 150);
    EXPECT_EQ(box->image(), kept);
    // A border takes a pixel around the drawing, which keeps what was drawn.
    box->setBorderStyle(1);
    window->Refresh();
    EXPECT_EQ(textsAt(*native),
              (Texts{"ab 21.0,50.6", "c 33.0,50.6", "de 21.0,62.6", "f 21.0,86.6"}));
    EXPECT_EQ(outlinesShown(*native), 1);
    // Clearing must bring the printing position back as well as wipe the texts; otherwise "g"
    // would follow "f" on the fourth line, at 27.0,86.6.
    box->cls();
    window->Refresh();
    EXPECT_EQ(textsAt(*native), Texts{});
    box->print("g");
    window->Refresh();
    EXPECT_EQ(textsAt(*native), Texts{"g 21.0,50.6"}) << "from the top left again";
}

TEST_F(OverStub, OnlyTheSymbolFontItselfDrawsAButtonsCaptionAsASymbol) {
    struct Case {
        const char* family;
        bool symbol;
    };
    // The name is matched whole and without regard to case: neither a shorter beginning of it nor
    // a longer name counts.
    const Case cases[] = {
        {"Webdings", true}, {"WEBDINGS", true},   {"Webding", false},
        {"Web", false},     {"Webdingsx", false}, {"Comic Sans MS", false},
    };
    for (const Case& c : cases) {
        // Owned by the loop's turn, so that one case's button is gone before the next is made in
        // the same place.
        auto button = std::make_unique<platform::CommandButton>(window.get(), c.family);
        button->Move(0, 0, 30 * 15.0f, 30 * 15.0f);
        button->setCaption("1");
        window->Refresh();
        const auto& texts = native->textsDrawn();
        // A caption drawn as a symbol is recognised by its absence: "1" is not among the texts
        // drawn.
        const bool asText = std::find(texts.begin(), texts.end(), "1") != texts.end();
        EXPECT_EQ(asText, !c.symbol) << c.family;
    }
}

// Whether the window shows a focus ring of `color` drawn inside `control`.
bool ringShown(const StubWindow& native, const platform::Widget& control,
               platform::OleColor color) {
    const platform::RectI r = control.geometry();
    // The mark must lie wholly within the control, so a neighbour's ring is not mistaken for its
    // own: a ring on the second button starts at x 100 or beyond, past the first one's right edge
    // at 80.
    for (const platform::stub::StubMark& m : native.marksShown())
        if (m.kind == platform::stub::StubMark::Kind::RoundedOutline &&
            m.colour == platform::toColour(color) && m.area.x >= r.x && m.area.y >= r.y &&
            m.area.right() <= r.x + r.width && m.area.bottom() <= r.y + r.height)
            return true;
    return false;
}

// The keyboard's button is ringed as soon as it comes, and the ring goes with it; a button the
// mouse pressed shows no ring.
TEST_F(OverStub, AButtonReachedByTheKeyboardIsRingedUntilTheKeyboardLeaves) {
    // An OLE colour keeps red in its low byte and blue in its high one, so this is blue.
    constexpr platform::OleColor kBlue = 0xFF0000;
    native->takeFocus();
    platform::CommandButton* buttons[2];
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new platform::CommandButton(window.get(), platform::kComicSans);
        buttons[i]->Move(static_cast<float>(i) * 100 * 15.0f, 0, 80 * 15.0f, 30 * 15.0f);
        buttons[i]->setFocusRingColor(kBlue);
    }
    native->flush();
    EXPECT_FALSE(ringShown(*native, *buttons[0], kBlue));
    input::key(*window, graphics::Key::Tab);
    native->flush();
    ASSERT_EQ(window->focusWidget(), buttons[0]);
    EXPECT_TRUE(ringShown(*native, *buttons[0], kBlue));
    input::key(*window, graphics::Key::Tab);
    native->flush();
    ASSERT_EQ(window->focusWidget(), buttons[1]);
    EXPECT_TRUE(ringShown(*native, *buttons[1], kBlue));
    EXPECT_FALSE(ringShown(*native, *buttons[0], kBlue)) << "the ring left behind";
    // The mouse brings the keyboard back to the first button. Focus alone must not draw the ring;
    // how the focus came decides.
    input::pointer(*buttons[0], input::Kind::Press, {5, 5}, 1);
    input::pointer(*buttons[0], input::Kind::Release, {5, 5}, 1);
    native->flush();
    ASSERT_EQ(window->focusWidget(), buttons[0]);
    EXPECT_FALSE(ringShown(*native, *buttons[0], kBlue)) << "pressed with the mouse";
    EXPECT_FALSE(ringShown(*native, *buttons[1], kBlue));
}

TEST_F(OverStub, OnlyALeftPressGivesAFigureTheKeyboardAndLeavingItForgetsItsChosenPoint) {
    native->takeFocus();
    auto* figure = new platform::FigureControl(window.get());
    figure->Move(0, 0, 200 * 15.0f, 200 * 15.0f);
    figure->setTextedelafigure("A point libre\nB point libre\n");
    auto* other = new platform::Label(window.get(), platform::kComicSans);
    other->Move(250 * 15.0f, 0, 30 * 15.0f, 20 * 15.0f);
    for (int button : {2, 3}) {
        input::pointer(*figure, input::Kind::Press, {1, 1}, button);
        input::pointer(*figure, input::Kind::Release, {1, 1}, button);
        EXPECT_EQ(window->focusWidget(), nullptr) << "button " << button;
    }
    input::click(*figure, {1, 1});
    EXPECT_EQ(window->focusWidget(), figure);
    // Asserted, because the empty answer expected at the end proves something only if a point was
    // chosen to begin with.
    ASSERT_TRUE(figure->choisitPoint("A"));
    EXPECT_EQ(figure->pointChoisi(), "A");
    other->setFocus();
    // The keyboard is given back before the check, so the choice must be truly forgotten and not
    // just set aside while the figure is without it.
    figure->setFocus();
    EXPECT_EQ(figure->pointChoisi(), "") << "the keyboard went to another control meanwhile";
}

TEST_F(OverStub, TheWindowPaintsUnderAFigureOnlyWhereItsImageMayEndShort) {
    // A colour set on the window for this test, so that its background can be told among the
    // marks.
    constexpr platform::OleColor kGreen = 0x00C000;
    window->setBackColor(kGreen);
    auto* figure = new platform::FigureControl(window.get());
    figure->Move(50 * 15.0f, 50 * 15.0f, 100 * 15.0f, 100 * 15.0f);
    figure->setTextedelafigure("A point libre\n");
    const platform::RectF place{50, 50, 100, 100};
    // What decides is whether the ratio is whole, not whether this size comes out whole: at 1.5
    // the 100 pixels make exactly 150, yet the window must still paint beneath.
    for (double ratio : {1.0, 2.0, 1.5, 1.25}) {
        backend->setScreen({{1920, 1080}, 96, ratio});
        // The new ratio shows in the marks only once the window is painted again.
        window->update();
        window->Refresh();
        bool under = false;
        for (const platform::stub::StubMark& m : native->marksShown()) {
            // Width and height of the overlap between the mark and the figure's place. Both must
            // be above zero, so a fill that merely touches the edge does not count: one starting
            // at x 150 gives 150 - 150 = 0.
            const double w = std::min(m.area.right(), place.right()) - std::max(m.area.x, place.x);
            const double h =
                std::min(m.area.bottom(), place.bottom()) - std::max(m.area.y, place.y);
            under = under || (m.kind == platform::stub::StubMark::Kind::Fill &&
                              m.colour == platform::toColour(kGreen) && w > 0 && h > 0);
        }
        EXPECT_EQ(under, ratio != std::floor(ratio)) << "at " << ratio;
    }
}

TEST_F(OverStub, TwipsFollowTheScreensDotsAnInchAndAScreenThatGivesNoneIsTakenAtNinetySix) {
    struct Case {
        double dpi;
        float twips;
    };
    // An inch is 1440 twips: 1440 / 96 = 15, 1440 / 120 = 12, 1440 / 144 = 10. Zero and negative
    // values cannot be divided by sensibly and give the 15 of 96 dots.
    for (const Case& c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{0, 15}, Case{-1, 15}}) {
        backend->setScreen({{1920, 1080}, c.dpi, 1});
        EXPECT_FLOAT_EQ(platform::twipsPerPixel(), c.twips) << c.dpi;
    }
}

}  // namespace
