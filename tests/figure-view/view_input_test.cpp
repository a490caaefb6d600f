// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure view's input as its host delivers it, with no toolkit: which presses take a point,
// by mouse, pen or touch.
#include <gtest/gtest.h>

#include <string>

#include "figure-view/PixelSurface.h"
#include "figure/view/FigureView.h"

namespace figure::view {
namespace {

using graphics::PointerEvent;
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

}  // namespace
}  // namespace figure::view
