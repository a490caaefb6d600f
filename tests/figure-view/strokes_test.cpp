// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The strokes the scene painter hands a painter, read back as the painter was given them: where
// circles and arcs start and end, whatever their size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <variant>
#include <vector>

#include "figure-view/FakeScene.h"
#include "figure-view/PixelSurface.h"
#include "figure/view/Footprints.h"
#include "figure/view/Scene.h"
#include "figure/view/ScenePainter.h"
#include "graphics/NullPainter.h"

namespace figure::view {
namespace {

using testing::coloured;
using testing::FakeScene;

// Keeps every stroke's two ends; draws nothing.
class StrokeLog final : public graphics::NullPainter {
  public:
    std::vector<std::pair<PointF, PointF>> strokes;
    std::vector<graphics::Colour> colours;  // each stroke's pen

    void drawLine(PointF a, PointF b, const graphics::Pen& pen) override {
        strokes.push_back({a, b});
        colours.push_back(pen.colour);
    }
    void drawLines(const PointF* ends, int pairs, const graphics::Pen& pen) override {
        for (int i = 0; i < pairs; ++i) {
            strokes.push_back({ends[2 * i], ends[2 * i + 1]});
            colours.push_back(pen.colour);
        }
    }
};

double apart(PointF a, PointF b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// 300 x 200 pixels, 30 a unit.
class Strokes : public ::testing::Test {
  protected:
    Strokes() {
        scene.view = {5 - 10.0 / 3, 5 + 10.0 / 3, 7};
        mapping = ViewMapping(scene.view, SizeF(300, 200));
    }

    std::vector<std::pair<PointF, PointF>> paint() {
        StrokeLog log;
        paintScene(log, resources, scene, mapping);
        return log.strokes;
    }

    FakeScene scene;
    ViewMapping mapping;
    testing::PixelWindow resources;
};

// An arc is drawn from its start to its end, both included, and no farther: in chords round a
// circle the view holds, or, past the radius the rasteriser can take, as the pieces of it that
// cross the view, sampled across it.
TEST_F(Strokes, AnArcRunsFromItsStartToItsEnd) {
    // The view's centre, which the samples of a huge circle are spread about: the end of an arc
    // there, straight right of the centre, is one of them.
    const Vec middle = mapping.toFigure({150, 100});
    struct Case {
        const char* what;
        double radius;
        double sweep;
    };
    const Case cases[] = {
        {"an arc in the view", 2, 1},
        {"past a quarter turn", 3, 2.5},
        {"a huge arc", 1000, 0.002},
        {"a huge arc, a few samples long", 5000, 0.0004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec centre{middle.x - c.radius, middle.y};
        scene.objects.clear();
        scene.add({"a", ArcValue{centre, c.radius, -c.sweep, c.sweep}, coloured(0, 0, 255)});
        const auto strokes = paint();
        ASSERT_FALSE(strokes.empty());
        const PointF centreView = mapping.toView(centre);
        const double r = c.radius * mapping.scale();
        const PointF end{centreView.x + r, centreView.y};
        const PointF start{centreView.x + r * std::cos(-c.sweep),
                           centreView.y - r * std::sin(-c.sweep)};
        // Joined chords, each on the circle, from below the end up to it and never above it.
        bool reachesEnd = false, reachesStart = false;
        for (const auto& [a, b] : strokes) {
            for (const PointF p : {a, b}) {
                EXPECT_NEAR(apart(p, centreView), r, 1e-6 * r);
                // Counterclockwise from the start, y down the view.
                const double angle = std::atan2(centreView.y - p.y, p.x - centreView.x);
                EXPECT_LE(angle, 1e-9) << "beyond the end";
                EXPECT_GE(angle, -c.sweep - 1e-9) << "before the start";
                reachesEnd = reachesEnd || apart(p, end) < 1e-6;
            }
            reachesStart = reachesStart || apart(a, start) <= apart(a, b) + 1e-6;
        }
        EXPECT_TRUE(reachesEnd) << "the end point is not drawn";
        EXPECT_TRUE(reachesStart) << "nothing drawn from the start";
    }
}

double toSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return apart(p, {a.x + t * dx, a.y + t * dy});
}

// A circle crossing the view is drawn wherever it is in the view, chords whose ends both lie
// beyond one edge (and its margin) aside: small ones, ones whose chords are longer than the
// margin, and huge ones drawn by pieces of their visible part.
TEST_F(Strokes, ACircleIsDrawnWhereverItCrossesTheView) {
    struct Case {
        const char* what;
        Vec centre;  // in view pixels
        double radiusPx;
    };
    const Case cases[] = {
        {"small, across the left edge", {0, 100}, 60},
        {"small, across a corner", {300, 200}, 90},
        {"with chords a hundred pixels long", {-14990, 100}, 15000},
        {"above the view, its chords long", {150, -14900}, 15000},
        {"huge", {-59990, 100}, 60000},
        {"huge, below the view", {150, 60050}, 60000},
    };
    const double margin = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.objects.clear();
        const Vec centre = mapping.toFigure({c.centre.x, c.centre.y});
        scene.add({"c", CircleValue{centre, c.radiusPx / mapping.scale()}, coloured(0, 0, 255)});
        const auto strokes = paint();
        ASSERT_FALSE(strokes.empty());
        for (const auto& [a, b] : strokes) {
            EXPECT_FALSE((a.x < -margin && b.x < -margin) || (a.y < -margin && b.y < -margin) ||
                         (a.x > 300 + margin && b.x > 300 + margin) ||
                         (a.y > 200 + margin && b.y > 200 + margin))
                << "a chord beyond the view: " << a.x << ", " << a.y << " to " << b.x << ", "
                << b.y;
        }
        // Every point of the circle in the view lies on a chord, within a tenth of a pixel.
        const PointF o = mapping.toView(centre);
        const double step = 0.5 / c.radiusPx;
        int seen = 0;
        for (double angle = 0; angle < 2 * std::numbers::pi; angle += step) {
            const PointF p{o.x + c.radiusPx * std::cos(angle), o.y - c.radiusPx * std::sin(angle)};
            if (p.x < 0 || p.x > 300 || p.y < 0 || p.y > 200) continue;
            ++seen;
            double nearest = INFINITY;
            for (const auto& [a, b] : strokes) nearest = std::min(nearest, toSegment(p, a, b));
            ASSERT_LT(nearest, 0.15) << "nothing drawn at " << p.x << ", " << p.y;
        }
        EXPECT_GT(seen, 100);
    }
}

// A circle that goes round the whole view, or passes by it, hands the painter nothing.
TEST_F(Strokes, ACircleThatMissesTheViewIsNotStroked) {
    struct Case {
        const char* what;
        Vec centre;  // in view pixels
        double radiusPx;
        bool stroked;
    };
    // The view and its margin reach 191.4 pixels from its centre to its corners.
    const Case cases[] = {
        {"round the view", {150, 100}, 400, false},
        {"through the margin's corners", {150, 100}, 191, true},
        {"beside the view", {500, 100}, 100, false},
        {"into the margin beside it", {500, 100}, 195, true},
        {"huge, round the view", {150, 100}, 90000, false},
        {"huge, beside it", {90400, 100}, 90000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.objects.clear();
        const Vec centre = mapping.toFigure({c.centre.x, c.centre.y});
        scene.add({"c", CircleValue{centre, c.radiusPx / mapping.scale()}, coloured(0, 0, 255)});
        EXPECT_EQ(!paint().empty(), c.stroked);
    }
}

// A circle or an arc that cannot be drawn (no radius, a negative one, coordinates that are no
// numbers, nothing to sweep) hands the painter nothing.
TEST_F(Strokes, ACircleOrArcWithoutAShapeIsNotStroked) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Vec c{5, 3};
    const Value cases[] = {
        CircleValue{c, 0},       CircleValue{c, -2},        CircleValue{c, kNaN},
        CircleValue{c, kInf},    CircleValue{{kNaN, 3}, 2}, CircleValue{{5, kInf}, 2},
        ArcValue{c, 2, kNaN, 1}, ArcValue{c, 2, 0, kNaN},   ArcValue{c, 2, 0, 0},
        ArcValue{c, 2, 0, -1},   ArcValue{c, -2, 0, 1},     ArcValue{c, 0, 0, 1},
        ArcValue{c, 2, kInf, 1}, ArcValue{c, 2, 0, kInf},   ArcValue{{kNaN, 3}, 2, 0, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        scene.objects.clear();
        scene.add({"c", cases[i], coloured(0, 0, 255)});
        EXPECT_TRUE(paint().empty()) << "case " << i;
    }
    // The same, drawable: a circle and an arc round the view's middle.
    for (const Value& drawable : {Value{CircleValue{c, 2}}, Value{ArcValue{c, 2, 0, 1}}}) {
        scene.objects.clear();
        scene.add({"c", drawable, coloured(0, 0, 255)});
        EXPECT_FALSE(paint().empty());
    }
}

// A huge arc that starts on one of the samples across the view is drawn from that very point.
TEST_F(Strokes, AHugeArcStartingOnASampleIsDrawnFromIt) {
    const Vec middle = mapping.toFigure({150, 100});
    const double radius = 1000;
    const Vec centre{middle.x - radius, middle.y};
    scene.add({"a", ArcValue{centre, radius, 0, 0.002}, coloured(0, 0, 255)});
    const PointF o = mapping.toView(centre);
    const PointF start{o.x + radius * mapping.scale(), o.y};
    bool drawn = false;
    for (const auto& [a, b] : paint()) drawn = drawn || apart(a, start) < 1e-6;
    EXPECT_TRUE(drawn);
}

// A polygon's outline is one stroke an edge, from each vertex to the next; a point without a
// mark hands no stroke.
TEST_F(Strokes, APolygonIsOutlinedEdgeByEdgeAndAPointWithoutAMarkIsNot) {
    const std::vector<Vec> vertices{{4, 2}, {6, 2.5}, {5, 4}};
    scene.add({"t", PolygonValue{vertices}, coloured(0, 0, 255)});
    const auto strokes = paint();
    ASSERT_EQ(strokes.size(), vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_LT(apart(strokes[i].first, mapping.toView(vertices[i])), 0.5) << i;
        EXPECT_LT(apart(strokes[i].second, mapping.toView(vertices[(i + 1) % 3])), 0.5) << i;
    }
    scene.objects.clear();
    Style none = coloured(0, 0, 255);
    none.mark = PointMark::None;
    none.nameHidden = true;
    scene.add({"P", PointValue{{5, 3}}, none});
    EXPECT_TRUE(paint().empty());
    scene.objects.front().style.mark = PointMark::Thin;
    EXPECT_EQ(paint().size(), 2u) << "a cross, two strokes";
}

// A name placed at a corner of its mark sits closer on each axis than one placed straight
// beside it, so that it stays near its corner.
TEST_F(Strokes, ANameAtACornerSitsCloserThanOneBesideTheMark) {
    const auto area = [&](std::uint8_t placement) {
        Style style;
        style.namePlacement = placement;
        const Value value = PointValue{{5, 3}};
        const ObjectView point{"A", value, style, false, false, nullptr, nullptr};
        const std::vector<LabelRun> name{{LabelRun::Kind::Text, "A"}};
        return pointFootprint(point, name, mapping,
                              resources.metrics(nameFont(lookUnit(mapping.size()))));
    };
    const RectF right = area(NameRight), above = area(NameAbove);
    const RectF corner = area(NameAbove | NameRight);
    EXPECT_LT(corner.right(), right.right());
    EXPECT_GT(corner.y, above.y);
    const RectF below = area(NameBelow), left = area(NameLeft);
    const RectF lowerLeft = area(NameBelow | NameLeft);
    EXPECT_GT(lowerLeft.x, left.x);
    EXPECT_LT(lowerLeft.bottom(), below.bottom());
}

// A colour a figure gives in red, green and blue is the pen its object is drawn with.
TEST(StrokesOfAFigure, AColourGivenInRedGreenBlueIsThePen) {
    auto read = Figure::read(
        "A point de coordonnées (1, 2)\n"
        "B point de coordonnées (9, 5)\n"
        "C point de coordonnées (5, 3)\n"
        "segment [AB]\n"
        "   Objet dessinable A, particularités: non dessiné\n"
        "   Objet dessinable B, particularités: non dessiné\n"
        "   Objet dessinable [AB], particularités: couleur RVB(200,100,50)\n"
        "   Objet dessinable C, particularités: couleur RVB(10,120,230), marque fine, nom non "
        "dessiné\n");
    ASSERT_TRUE(std::holds_alternative<Figure>(read)) << std::get<Error>(read).message;
    Figure& figure = std::get<Figure>(read);
    FigureScene scene(figure);
    testing::PixelWindow resources;
    StrokeLog log;
    paintScene(log, resources, scene, ViewMapping(figure.window(), SizeF(300, 200)));
    // The segment, then the two strokes of the point's cross.
    ASSERT_EQ(log.colours.size(), 3u);
    EXPECT_EQ(log.colours[0], (graphics::Colour{200, 100, 50}));
    EXPECT_EQ(log.colours[1], (graphics::Colour{10, 120, 230}));
    EXPECT_EQ(log.colours[2], (graphics::Colour{10, 120, 230}));
}

}  // namespace
}  // namespace figure::view
