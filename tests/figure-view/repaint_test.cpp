// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drag leaves on the screen when the view repaints only the pieces it moved: the same
// pixels as a whole paint, at the device pixel ratios of today's screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "figure-view/PixelSurface.h"
#include "figure/view/FigureView.h"

namespace figure::view {
namespace {

using testing::PixelImage;
using testing::PixelWindow;

graphics::PointerEvent pointer(graphics::PointerEvent::Kind kind, PointF at) {
    graphics::PointerEvent e;
    e.kind = kind;
    e.at = at;
    e.button = kind == graphics::PointerEvent::Kind::Move ? 0 : 1;
    e.buttons = kind == graphics::PointerEvent::Kind::Release ? 0 : 1;
    return e;
}

// The first pixel, in reading order, where the screen differs from a whole paint; "" if none.
std::string firstDifference(const PixelImage& screen, const std::vector<std::uint32_t>& whole) {
    const graphics::SizeI size = screen.deviceSize();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (screen.at(x, y) != whole[static_cast<std::size_t>(y) * size.width + x]) {
                char text[96];
                std::snprintf(text, sizeof text, "device pixel (%d, %d): %08x shown, %08x painted",
                              x, y, screen.at(x, y),
                              whole[static_cast<std::size_t>(y) * size.width + x]);
                return text;
            }
        }
    }
    return "";
}

// Reads `text` into a view of `size` at `ratio`, takes the point at `from` and drags it by
// `step` (view pixels) `steps` times; after each move the screen shows what a whole paint
// would, and the move was repainted in part only.
void expectDragShowsAWholePaint(const std::string& text, graphics::SizeI size, double ratio,
                                Vec from, PointF step, int steps) {
    PixelImage::unsupported().clear();
    PixelWindow window;
    FigureView view(window);
    ASSERT_FALSE(view.setFigureText(text));
    view.resize(size, ratio);
    window.show(view);
    PointF at = view.mapping().toView(from);
    using Kind = graphics::PointerEvent::Kind;
    ASSERT_TRUE(view.pointerPressed(pointer(Kind::Press, at)));
    ASSERT_TRUE(view.hand().grabbed());
    const double whole = double(size.width) * size.height;
    for (int i = 0; i < steps; ++i) {
        at = at + step;
        window.lastPainted.clear();
        view.pointerMoved(pointer(Kind::Move, at));
        window.flush(view);
        double area = 0;
        for (const RectI& r : window.lastPainted) area += double(r.width) * r.height;
        ASSERT_GT(area, 0) << "move " << i << ": nothing repainted";
        ASSERT_LT(area, whole / 2) << "move " << i << ": repainted whole";
        const std::string difference =
            firstDifference(*window.screen, PixelWindow::wholePaint(view, window));
        ASSERT_EQ(difference, "") << "after move " << i << " at ratio " << ratio;
    }
    EXPECT_TRUE(PixelImage::unsupported().empty()) << PixelImage::unsupported().front();
}

std::string figureWith(const std::string& objects) {
    return "Figure géométrique\nNuméro de version: 2\n\n"
           "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\n"
           "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n" +
           objects + "\nChangement de cadrage interdit\n\nCommentaire\nFin de la figure\n";
}

// The strokes of a mark cross at 45 degrees and are cut square across the pixel rows: their
// ends reach beyond the pen's half width, the more so the larger the view draws them.
TEST(PartialRepaint, ADraggedPointsMarkLeavesNothingBehind) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -3, -3\n"
        "   Objet dessinable A, particularités: rouge, marque épaisse, nom non dessiné\n"
        "B point libre\n   Objet libre B, paramètres: 2, 2\n"
        "   Objet dessinable B, particularités: nom non dessiné\n");
    // Looks of 1.5, 3 and 4 times the smallest.
    for (const int side : {630, 1260, 1680}) {
        for (const double ratio : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << side << " at " << ratio);
            expectDragShowsAWholePaint(text, {side, side}, ratio, {-3, -3}, {0.37, 0.23}, 8);
            expectDragShowsAWholePaint(text, {side, side}, ratio, {-3, -3}, {-0.29, -0.41}, 8);
        }
    }
}

// Segments whose ends are no drawn point: a slanted one's ends, cut square across the pixel rows,
// reach beyond the pen's half width; a horizontal or vertical one is moved onto whole device
// pixels.
TEST(PartialRepaint, MovedSegmentsLeaveNothingBehind) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -3, -3\n"
        "   Objet dessinable A, particularités: nom non dessiné, marque non dessinée\n"
        "B image de A par la translation de vecteur 1vec(i)+1vec(j)\n"
        "   Objet dessinable B, particularités: non dessiné\n"
        "C image de A par la translation de vecteur 4vec(i)+4vec(j)\n"
        "   Objet dessinable C, particularités: non dessiné\n"
        "D image de A par la translation de vecteur 6vec(i)+3vec(j)\n"
        "   Objet dessinable D, particularités: non dessiné\n"
        "segment [BC]\n   Objet dessinable [BC], particularités: bleu, trait épais\n"
        "segment [CD]\n   Objet dessinable [CD], particularités: vert foncé, trait épais\n"
        "E image de A par la translation de vecteur 6vec(i)+6vec(j)\n"
        "   Objet dessinable E, particularités: non dessiné\n"
        "F image de A par la translation de vecteur 2vec(i)+6vec(j)\n"
        "   Objet dessinable F, particularités: non dessiné\n"
        "segment [DE]\n   Objet dessinable [DE], particularités: trait épais\n"
        "segment [EF]\n");
    struct Case {
        int side;
        double ratio;
    };
    for (const Case c :
         {Case{630, 1}, Case{630, 2}, Case{1260, 2}, Case{1260, 3}, Case{1680, 1}, Case{1680, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.side << " at " << c.ratio);
        expectDragShowsAWholePaint(text, {c.side, c.side}, c.ratio, {-3, -3}, {0.37, 0.23}, 8);
    }
}

// Past a few moved points or straight lines, measuring each one's area costs more than a whole
// paint: up to 16 moved objects, of which 4 lines, are repainted in pieces, and beyond either,
// the view is repainted whole at once.
TEST(PartialRepaint, PastSixteenMovedObjectsOrFourLinesTheViewIsRepaintedWhole) {
    struct Case {
        int followers;  // points that move with A
        int segments;   // from A to a point that stays
        bool whole;
    };
    const Case cases[] = {{15, 0, false}, {16, 0, true}, {3, 4, false}, {3, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << 1 + c.followers << " points and " << c.segments << " segments");
        std::string objects =
            "A point libre\n   Objet libre A, paramètres: -3, -3\n"
            "   Objet dessinable A, particularités: nom non dessiné\n";
        for (int i = 0; i < c.followers; ++i) {
            const std::string name = "Q" + std::to_string(i);
            objects += name + " image de A par la translation de vecteur 0." +
                       std::to_string(i % 8 + 1) + "vec(i)+0." + std::to_string(i / 8 + 1) +
                       "vec(j)\n   Objet dessinable " + name +
                       ", particularités: nom non dessiné\n";
        }
        for (int i = 0; i < c.segments; ++i) {
            const std::string name = "S" + std::to_string(i);
            objects += name + " point de coordonnées (-3.5, -2." + std::to_string(i + 1) +
                       ")\n   Objet dessinable " + name + ", particularités: non dessiné\n" +
                       "segment [A" + name + "]\n";
        }
        PixelWindow window;
        FigureView view(window);
        ASSERT_FALSE(view.setFigureText(figureWith(objects)));
        view.resize({630, 630}, 1);
        window.show(view);
        using Kind = graphics::PointerEvent::Kind;
        PointF at = view.mapping().toView({-3, -3});
        ASSERT_TRUE(view.pointerPressed(pointer(Kind::Press, at)));
        for (int i = 0; i < 3; ++i) {
            at = at + PointF{2, 1};
            view.pointerMoved(pointer(Kind::Move, at));
            const std::vector<RectI> asked = window.requested;
            ASSERT_FALSE(asked.empty());
            const bool whole = asked.size() == 1 && asked.front() == RectI{0, 0, 630, 630};
            EXPECT_EQ(whole, c.whole) << "move " << i << ": " << asked.size() << " pieces";
            window.flush(view);
            ASSERT_EQ(firstDifference(*window.screen, PixelWindow::wholePaint(view, window)), "");
        }
    }
}

// A polygon that stays as it is does not stop the pieces round a dragged point from being all
// that is repainted.
TEST(PartialRepaint, AStillPolygonLeavesTheRepaintPartial) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -3, -3\n"
        "   Objet dessinable A, particularités: nom non dessiné\n"
        "a01 point de coordonnées (1, 1)\n   Objet dessinable a01, particularités: non dessiné\n"
        "a02 point de coordonnées (3, 1)\n   Objet dessinable a02, particularités: non dessiné\n"
        "a03 point de coordonnées (2, 3)\n   Objet dessinable a03, particularités: non dessiné\n"
        "t polygone a01a02a03\n   Objet dessinable t, particularités: ciel\n");
    expectDragShowsAWholePaint(text, {630, 630}, 1, {-3, -3}, {3, 2}, 4);
}

// What is drawn within a frame is repainted when the frame moves, though it has not moved.
TEST(PartialRepaint, ALineLimitedToAFrameThatMovesIsRepainted) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -1, -1\n"
        "   Objet dessinable A, particularités: nom non dessiné\n"
        "a02 point de coordonnées (1, 1)\n   Objet dessinable a02, particularités: non dessiné\n"
        "F cadre de diagonale [Aa02]\n   Objet dessinable F, particularités: non dessiné\n"
        "a03 point de coordonnées (-2, 0)\n   Objet dessinable a03, particularités: non dessiné\n"
        "a04 point de coordonnées (2, 0.2)\n   Objet dessinable a04, particularités: non dessiné\n"
        "s segment [a03a04]\n   Objet dessinable s, particularités: bleu, trait épais\n"
        "Dessins limités au cadre F: s\n");
    expectDragShowsAWholePaint(text, {630, 630}, 1, {-1, -1}, {-4, 3}, 4);
    expectDragShowsAWholePaint(text, {630, 630}, 1, {-1, -1}, {5, -1}, 4);
}

// A figure changed behind the view's back, one object fewer drawn, is repainted whole at the
// next paint, however small the part painted.
TEST(PartialRepaint, AFigureChangedOutsideTheViewIsRepaintedWholeAtTheNextPaint) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -3, -3\n"
        "P point de coordonnées (2, 2)\n   Objet dessinable P, particularités: bleu\n");
    PixelWindow window;
    FigureView view(window);
    ASSERT_FALSE(view.setFigureText(text));
    view.resize({630, 630}, 1);
    window.show(view);
    ASSERT_FALSE(view.figure()->apply("Objet dessinable P, particularités: non dessiné"));
    window.requested = {{0, 0, 10, 10}};
    window.flush(view);
    EXPECT_EQ(firstDifference(*window.screen, PixelWindow::wholePaint(view, window)), "");
}

// A figure changed behind the view's back after a drag asked for its repaint, and before that
// paint, shows its change all the same.
TEST(PartialRepaint, AChangeBetweenADragsRequestAndItsPaintIsRepaintedToo) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -3, -3\n"
        "   Objet dessinable A, particularités: nom non dessiné\n"
        "B point libre\n   Objet libre B, paramètres: 2, 2\n"
        "   Objet dessinable B, particularités: bleu, nom non dessiné\n");
    PixelWindow window;
    FigureView view(window);
    ASSERT_FALSE(view.setFigureText(text));
    view.resize({630, 630}, 1);
    window.show(view);
    using Kind = graphics::PointerEvent::Kind;
    const PointF a = view.mapping().toView({-3, -3});
    ASSERT_TRUE(view.pointerPressed(pointer(Kind::Press, a)));
    view.pointerMoved(pointer(Kind::Move, a + PointF{5, 3}));
    ASSERT_FALSE(window.requested.empty());
    ASSERT_EQ(view.figure()->drag("B", {3, 1}), DragResult::Ok);
    window.flush(view);
    EXPECT_EQ(firstDifference(*window.screen, PixelWindow::wholePaint(view, window)), "");
    // The same for a change of colour alone.
    view.pointerMoved(pointer(Kind::Move, a + PointF{9, 6}));
    ASSERT_FALSE(window.requested.empty());
    ASSERT_FALSE(
        view.figure()->apply("Objet dessinable B, particularités: rouge, nom non dessiné"));
    window.flush(view);
    EXPECT_EQ(firstDifference(*window.screen, PixelWindow::wholePaint(view, window)), "");
}

// The point that has the keyboard is ringed: its ring goes with it when it is dragged.
TEST(PartialRepaint, TheRingedPointLeavesNoRingBehind) {
    const std::string text = figureWith(
        "A point libre\n   Objet libre A, paramètres: -3, -3\n"
        "   Objet dessinable A, particularités: rouge, nom non dessiné\n");
    PixelImage::unsupported().clear();
    PixelWindow window;
    window.focused = true;
    FigureView view(window);
    ASSERT_FALSE(view.setFigureText(text));
    view.resize({630, 630}, 1);
    ASSERT_TRUE(view.focusPoint("A"));
    ASSERT_EQ(view.keyboardPoint(), "A");
    window.show(view);
    const auto& shown = window.screen->all();
    ASSERT_NE(std::count(shown.begin(), shown.end(), 0xff0066ccu), 0) << "no ring";
    using Kind = graphics::PointerEvent::Kind;
    PointF at = view.mapping().toView({-3, -3});
    ASSERT_TRUE(view.pointerPressed(pointer(Kind::Press, at)));
    for (int i = 0; i < 3; ++i) {
        at = at + PointF{6, 4};
        view.pointerMoved(pointer(Kind::Move, at));
        window.flush(view);
        ASSERT_EQ(firstDifference(*window.screen, PixelWindow::wholePaint(view, window)), "")
            << "move " << i;
    }
    EXPECT_TRUE(PixelImage::unsupported().empty()) << PixelImage::unsupported().front();
}

}  // namespace
}  // namespace figure::view
