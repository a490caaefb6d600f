// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure view's input as its host delivers it, with no toolkit: which presses take a point,
// by mouse, pen or touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "figure-view/PixelSurface.h"
#include "figure/view/FigureView.h"

namespace figure::view {
namespace {

using graphics::PointerEvent;
using testing::PixelImage;
using testing::PixelWindow;

// A free point A at (0, 0) in a view of 630 x 420 pixels: the mouse's and the pen's tolerance
// and reach are the base ones there, a finger's farther.
constexpr const char* kFigure =
    "Figure géométrique\nNuméro de version: 2\n\n"
    "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\n"
    "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n"
    "A point libre\n   Objet libre A, paramètres: 0, 0\n"
    "\nChangement de cadrage interdit\n\nCommentaire\nFin de la figure\n";

PointerEvent press(PointerEvent::Device device, PointF at) {
    PointerEvent e;
    e.kind = PointerEvent::Kind::Press;
    e.device = device;
    e.button = 1;
    e.buttons = 1;
    e.at = at;
    return e;
}

// A mouse event: `button` pressed or released, `buttons` held after it.
PointerEvent mouse(PointerEvent::Kind kind, PointF at, int button, unsigned buttons) {
    PointerEvent e;
    e.kind = kind;
    e.button = button;
    e.buttons = buttons;
    e.at = at;
    return e;
}

// A view of the figure, 630 x 420 pixels, A at `a`.
struct Viewed {
    Viewed() : view(window) {
        EXPECT_FALSE(view.setFigureText(kFigure));
        view.resize({630, 420}, 1);
        a = view.mapping().toView({0, 0});
    }
    PixelWindow window;
    FigureView view;
    PointF a;
};

TEST(ViewInput, AFingerTakesAPointFartherThanTheMouseOrThePen) {
    using Device = PointerEvent::Device;
    struct Case {
        Device device;
        double offPx;
        bool grabbed;
    };
    const Case cases[] = {
        {Device::Mouse, kMouseTolerancePx - 1, true},
        {Device::Mouse, kMouseTolerancePx + 2, false},
        {Device::Pen, kMouseTolerancePx - 1, true},
        {Device::Pen, kMouseTolerancePx + 2, false},
        {Device::Touch, kMouseTolerancePx + 2, true},
        {Device::Touch, kTouchTolerancePx - 1, true},
        {Device::Touch, kTouchTolerancePx + 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.device) << " at " << c.offPx);
        PixelWindow window;
        FigureView view(window);
        ASSERT_FALSE(view.setFigureText(kFigure));
        view.resize({630, 420}, 1);
        const PointF a = view.mapping().toView({0, 0});
        ASSERT_TRUE(view.pointerPressed(press(c.device, a + PointF{c.offPx, 0})));
        EXPECT_EQ(view.hand().grabbed().has_value(), c.grabbed);
    }
}

// Over a point the pointer shows a hand that can take it, elsewhere the arrow; while a button
// is held, and nothing taken, it stays as it was.
TEST(ViewInput, TheHandShowsOverAPointWhenNoButtonIsHeld) {
    using Kind = PointerEvent::Kind;
    Viewed v;
    ASSERT_TRUE(v.view.pointerMoved(mouse(Kind::Move, v.a + PointF{3, 0}, 0, 0)));
    EXPECT_EQ(v.window.cursor, graphics::Cursor::OpenHand);
    v.view.pointerMoved(mouse(Kind::Move, v.a + PointF{40, 0}, 0, 0));
    EXPECT_EQ(v.window.cursor, graphics::Cursor::Arrow);
    // Pressed on nothing, then moved over A with the button held.
    ASSERT_TRUE(v.view.pointerPressed(mouse(Kind::Press, v.a + PointF{40, 0}, 1, 1)));
    ASSERT_FALSE(v.view.hand().grabbed());
    v.view.pointerMoved(mouse(Kind::Move, v.a, 0, 1));
    EXPECT_EQ(v.window.cursor, graphics::Cursor::Arrow);
}

// Only the left button, the one that took the point, lets it go.
TEST(ViewInput, AnotherButtonReleasedDoesNotEndTheDrag) {
    using Kind = PointerEvent::Kind;
    Viewed v;
    ASSERT_TRUE(v.view.pointerPressed(mouse(Kind::Press, v.a, 1, 1)));
    ASSERT_TRUE(v.view.hand().grabbed());
    EXPECT_EQ(v.window.cursor, graphics::Cursor::ClosedHand);
    v.view.pointerMoved(mouse(Kind::Move, v.a + PointF{10, 0}, 0, 1));
    EXPECT_FALSE(v.view.pointerReleased(mouse(Kind::Release, v.a + PointF{20, 0}, 2, 1)));
    ASSERT_TRUE(v.view.hand().grabbed());
    const double unit = v.view.mapping().scale();
    EXPECT_NEAR(v.view.figure()->point("A")->x, 10 / unit, 1e-9);
    v.view.pointerMoved(mouse(Kind::Move, v.a + PointF{30, 0}, 0, 1));
    EXPECT_TRUE(v.view.pointerReleased(mouse(Kind::Release, v.a + PointF{30, 0}, 1, 0)));
    EXPECT_FALSE(v.view.hand().grabbed());
    EXPECT_NEAR(v.view.figure()->point("A")->x, 30 / unit, 1e-9);
    EXPECT_EQ(v.window.cursor, graphics::Cursor::OpenHand);
}

// Without a figure, the pointer is not the view's, and a paint shows the page's white.
TEST(ViewInput, AViewWithoutAFigureLeavesThePointerAlone) {
    using Kind = PointerEvent::Kind;
    PixelWindow window;
    FigureView view(window);
    view.resize({300, 200}, 1);
    EXPECT_FALSE(view.pointerPressed(mouse(Kind::Press, {10, 10}, 1, 1)));
    EXPECT_FALSE(view.pointerMoved(mouse(Kind::Move, {20, 10}, 0, 1)));
    EXPECT_FALSE(view.pointerReleased(mouse(Kind::Release, {20, 10}, 1, 0)));
    window.show(view);
    const auto& shown = window.screen->all();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0xffffffffu), 300 * 200);
}

// Escape lets the keyboard's chosen point go: its ring leaves the screen at the next paint.
TEST(ViewInput, EscapeTakesTheRingOffTheScreen) {
    constexpr std::uint32_t kRing = 0xff0066cc;
    Viewed v;
    v.window.focused = true;
    ASSERT_TRUE(v.view.focusPoint("A"));
    v.window.show(v.view);
    const auto& shown = v.window.screen->all();
    ASSERT_NE(std::count(shown.begin(), shown.end(), kRing), 0) << "no ring before Escape";
    graphics::KeyEvent escape;
    escape.key = graphics::Key::Escape;
    EXPECT_TRUE(v.view.keyPressed(escape));
    v.window.flush(v.view);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kRing), 0) << "the ring is still shown";
    EXPECT_TRUE(shown == PixelWindow::wholePaint(v.view, v.window)) << "unlike a whole paint";
}

// A whole paint shows everything there is: it asks for no other.
TEST(ViewInput, AWholePaintAsksForNoOtherRepaint) {
    Viewed v;
    v.window.requested.clear();
    v.window.screen = std::make_unique<PixelImage>(graphics::SizeI{630, 420}, 1);
    if (auto painter = v.window.screen->paint()) v.view.paint(*painter, RectI{0, 0, 630, 420});
    EXPECT_TRUE(v.window.requested.empty());
    if (auto painter = v.window.screen->paint()) v.view.paint(*painter, RectI{0, 0, 630, 420});
    EXPECT_TRUE(v.window.requested.empty());
}

}  // namespace
}  // namespace figure::view
