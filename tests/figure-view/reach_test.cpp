// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand's reach for magnetism, and the view it keeps the drawn points in, on the activities'
// own figures and on small ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "activities/FigureTexts.h"
#include "figure/view/Hand.h"

namespace figure::view {
namespace {

double manhattan(PointF p) {
    return std::abs(p.x) + std::abs(p.y);
}

// Whether `p` lies in the view less its margin, edges included: a clamped point sits on them.
bool insideMargin(SizeF view, double margin, PointF p) {
    return p.x >= margin && p.x <= view.width - margin && p.y >= margin &&
           p.y <= view.height - margin;
}

Figure readFigure(std::string_view text) {
    auto read = Figure::read(text);
    if (auto* error = std::get_if<Error>(&read)) {
        ADD_FAILURE() << "figure not read: " << error->message;
        return std::get<Figure>(Figure::read(activities::activityFigureText(1)));
    }
    return std::move(std::get<Figure>(read));
}

double pixelsApart(const ViewMapping& mapping, Vec a, Vec b) {
    const PointF d = mapping.toView(a) - mapping.toView(b);
    return std::hypot(d.x, d.y);
}

PointF unit(PointF v) {
    return v / std::hypot(v.x, v.y);
}

// Every free object that is a point, by name.
std::map<std::string, Vec> freePoints(const Figure& figure) {
    std::map<std::string, Vec> out;
    for (const std::string& name : figure.freeObjects()) {
        if (auto p = figure.point(name)) out[name] = *p;
    }
    return out;
}

// Activity 1: M, held on its driver M0, must go onto the midpoint I of [AB]; within 0.04 of the
// perpendicular bisector d it sits on d.
class MidpointReach : public ::testing::Test {
  protected:
    MidpointReach() : figure(readFigure(activities::activityFigureText(1))), scene(figure) {}

    // A press on M and a release `offsetPx` from I along `direction` (view pixels).
    void dragOntoMidpoint(SizeF view, bool touch, PointF direction, double offsetPx) {
        mapping = ViewMapping(figure.window(), view);
        release = mapping.toView(*figure.point("I")) + unit(direction) * offsetPx;
        Hand hand;
        ASSERT_TRUE(hand.press(scene, mapping, mapping.toView(*figure.point("M")),
                               hitTolerancePx(view, touch), touch ? kTouchReachPx : kMouseReachPx));
        ASSERT_EQ(hand.grabbed()->moved, "M0");
        hand.move(scene, mapping, (mapping.toView(*figure.point("M")) + release) / 2);
        ASSERT_TRUE(hand.release(scene, mapping, release));
    }
    // Along [AB], and so across d; or along d.
    PointF alongAB() const {
        return mapping.toView(*figure.point("B")) - mapping.toView(*figure.point("A"));
    }
    PointF alongD() const { return {-alongAB().y, alongAB().x}; }

    Figure figure;
    FigureScene scene;
    ViewMapping mapping;
    PointF release;
};

TEST_F(MidpointReach, AReleaseWithinTheHandsReachOfTheMidpointPutsMOnIt) {
    struct Case {
        SizeF view;
        bool touch;
        bool alongD;
        double offsetPx;
        bool onI;
    };
    // 0.04 units, the figure's own tolerance, is 1.7 pixels at 630 x 420 and 4.8 at 1800 x 1200.
    const Case cases[] = {
        {{630, 420}, false, false, 6, true},     {{630, 420}, false, false, 12, false},
        {{630, 420}, false, true, 6, true},      {{630, 420}, false, true, 12, false},
        {{630, 420}, true, false, 12, true},     {{630, 420}, true, true, 14, true},
        {{630, 420}, true, false, 20, false},    {{1800, 1200}, false, false, 6, true},
        {{1800, 1200}, false, false, 12, false}, {{1800, 1200}, true, false, 12, true},
    };
    const std::map<std::string, Vec> before = freePoints(figure);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width << (c.touch ? " touch " : " mouse ")
                                        << (c.alongD ? "along d " : "along [AB] ") << c.offsetPx);
        figure.restoreMemo();
        mapping = ViewMapping(figure.window(), c.view);
        dragOntoMidpoint(c.view, c.touch, c.alongD ? alongD() : alongAB(), c.offsetPx);
        const Vec m = *figure.point("M");
        const Vec i = *figure.point("I");
        if (c.onI) {
            EXPECT_EQ(m.x, i.x);
            EXPECT_EQ(m.y, i.y);
            EXPECT_EQ(figure.number("test"), 1);
        } else {
            EXPECT_EQ(figure.number("test"), 0);
            EXPECT_GT(pixelsApart(mapping, m, i), c.offsetPx - 0.5);
            // Across d, M is where the hand left it; along d, on d where the figure holds it.
            if (c.alongD) {
                EXPECT_EQ(figure.number("tst1"), 1);
            } else {
                EXPECT_LT(manhattan(mapping.toView(m) - release), 0.5);
            }
        }
        // Nothing else the pupil can move has moved.
        for (const auto& [name, p] : freePoints(figure)) {
            if (name == "M" || name == "M0") continue;
            EXPECT_EQ(p.x, before.at(name).x) << name;
            EXPECT_EQ(p.y, before.at(name).y) << name;
        }
    }
}

TEST_F(MidpointReach, ArrowKeysReachTheMidpointAndLeaveIt) {
    // 0.04 units is 1.7 pixels: steps of 4 pixels would jump over it.
    mapping = ViewMapping(figure.window(), SizeF(630, 420));
    const Vec i = *figure.point("I");
    const double unitPx = mapping.scale();
    ASSERT_EQ(figure.drag("M0", {i.x - 22 / unitPx, i.y - 0.7 / unitPx}), DragResult::Ok);
    ASSERT_EQ(figure.number("test"), 0);
    Hand hand;
    while (hand.focused() != "M" && hand.focusNext(scene, true)) {
    }
    ASSERT_EQ(hand.focused(), "M");
    int steps = 0;
    while (figure.number("test") != 1 && steps < 10) {
        ASSERT_TRUE(hand.nudge(scene, mapping, PointF(kKeyStepPx, 0)));
        ++steps;
    }
    EXPECT_LT(steps, 6);  // from within the reach, not beyond I
    EXPECT_EQ(figure.point("M")->x, i.x);
    EXPECT_EQ(figure.point("M")->y, i.y);
    // The next step goes on, away from I: a place behind a step does not hold it.
    ASSERT_TRUE(hand.nudge(scene, mapping, PointF(kKeyStepPx, 0)));
    EXPECT_EQ(figure.number("test"), 0);
    EXPECT_NEAR(pixelsApart(mapping, *figure.point("M"), i), kKeyStepPx, 0.5);
}

TEST_F(MidpointReach, APointFreeOfMagnetismGoesWhereTheHandPutsIt) {
    // B is free in its frame: beside M, or the midpoint, a hidden point, it lands under the hand.
    mapping = ViewMapping(figure.window(), SizeF(630, 420));
    for (const char* near : {"M", "I"}) {
        SCOPED_TRACE(near);
        figure.restoreMemo();
        ASSERT_EQ(figure.drag("M0", {1, 2}), DragResult::Ok);  // M in B's frame
        const Vec m = *figure.point("M");
        const Vec a = *figure.point("A");
        const PointF from = mapping.toView(*figure.point("B"));
        const PointF to = mapping.toView(*figure.point(near)) + PointF(4, 3);
        Hand hand;
        ASSERT_TRUE(hand.press(scene, mapping, from, kMouseTolerancePx));
        ASSERT_EQ(hand.grabbed()->moved, "B");
        ASSERT_TRUE(hand.release(scene, mapping, to));
        EXPECT_LT(manhattan(mapping.toView(*figure.point("B")) - to), 1e-6);
        EXPECT_EQ(figure.point("M")->x, m.x);
        EXPECT_EQ(figure.point("A")->x, a.x);
    }
}

// P on a segment, Q in a frame, R on a circle, F free: the ends and corners that bind the first
// three are not magnetism, and a drag near them goes where a plain drag does.
constexpr const char* kBound = R"(Figure géométrique
Numéro de version: 2

Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5
Objet dessinable Roxy, particularités: rouge, non dessiné

a01 point de coordonnées (-2, 0)
a02 point de coordonnées (2, 1)
P point libre sur le segment [a01a02]
   Objet libre P, paramètre: 0.5
a03 point de coordonnées (1, 2)
a04 point de coordonnées (3, 4)
cad cadre de diagonale [a03a04]
Q point libre dans le cadre cad
   Objet libre Q, paramètres: 0.5, 0.5
c cercle de centre a01 et de rayon 1
R point libre sur le cercle c
   Objet libre R, paramètre: 1
F point libre
   Objet libre F, paramètres: 0, 0

Commentaire
Fin de la figure
)";

TEST(BoundPoints, EndsAndCornersDoNotPullLikeMagnetism) {
    struct Case {
        const char* point;
        const char* near;  // the end or corner
        PointF offPx;      // where the release lands from it
    };
    const Case cases[] = {
        {"P", "a02", {-5, -1}},  // inside the segment, 5 pixels from its end
        {"P", "a01", {4, -1}},  {"Q", "a03", {4, -3}},
        {"Q", "a04", {-3, 5}},  {"R", "a01", {6, 2}},  // near the centre of its circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point << " near " << c.near);
        Figure figure = readFigure(kBound);
        FigureScene scene(figure);
        Figure plain = figure;
        const ViewMapping mapping(figure.window(), SizeF(630, 420));
        const PointF from = mapping.toView(*figure.point(c.point));
        const PointF to = mapping.toView(*figure.point(c.near)) + c.offPx;
        Hand hand;
        ASSERT_TRUE(hand.press(scene, mapping, from, kMouseTolerancePx));
        ASSERT_TRUE(hand.release(scene, mapping, to));
        ASSERT_EQ(plain.drag(c.point, mapping.toFigure(to)), DragResult::Ok);
        EXPECT_NEAR(figure.point(c.point)->x, plain.point(c.point)->x, 1e-9);
        EXPECT_NEAR(figure.point(c.point)->y, plain.point(c.point)->y, 1e-9);
    }
}

TEST(Clamp, NoDragTakesADrawnPointOutOfTheView) {
    // Every movable point of every activity, dragged far past each edge and corner of the
    // window's 3:2 view and of a wider one. A point drawn only as its text, the name of a line
    // at its far end, follows the line out.
    const PointF far[] = {{1e4, 0}, {-1e4, 0}, {0, 1e4}, {0, -1e4}, {7e3, -5e3}, {-6e3, 8e3}};
    for (const SizeF view : {SizeF(900, 600), SizeF(1100, 600)}) {
        for (int activity = 1; activity <= 12; ++activity) {
            Figure figure = readFigure(activities::activityFigureText(activity));
            FigureScene scene(figure);
            const ViewMapping mapping(figure.window(), view);
            const double margin = viewMarginPx(view);
            const auto outside = [&] {
                std::string out;
                figure.forEachObject([&](const ObjectView& o) {
                    const auto* p = std::get_if<PointValue>(&o.value);
                    const bool textOnly = o.substitution && o.style.mark == PointMark::None;
                    if (p && !o.style.hidden && !textOnly &&
                        !insideMargin(view, margin, mapping.toView(p->p)))
                        out += std::string(o.name) + " ";
                });
                return out;
            };
            ASSERT_EQ(outside(), "") << "activity " << activity << " at start";
            for (const Grab& grab : Hand::movablePoints(scene)) {
                for (const PointF by : far) {
                    figure.restoreMemo();
                    const PointF from = mapping.toView(*figure.point(grab.shown));
                    Hand hand;
                    ASSERT_TRUE(hand.press(scene, mapping, from, kMouseTolerancePx));
                    hand.move(scene, mapping, from + by / 10);
                    hand.release(scene, mapping, from + by);
                    EXPECT_EQ(outside(), "")
                        << "activity " << activity << ", " << grab.shown << " by " << by.x << ", "
                        << by.y << " at " << view.width << " x " << view.height;
                }
                // The keys too, one point at a time, stepping past the edge.
                figure.restoreMemo();
                Hand keys;
                while (keys.focused() != grab.shown && keys.focusNext(scene, true)) {
                }
                for (int step = 0; step < 400; ++step) keys.nudge(scene, mapping, PointF(-16, 9));
                EXPECT_EQ(outside(), "")
                    << "activity " << activity << ", " << grab.shown << " by the keys";
            }
        }
    }
}

TEST(Clamp, TheDraggedPointFollowsTheEdgeWhenTheHandIsPastIt) {
    Figure figure = readFigure(kBound);
    FigureScene scene(figure);
    const ViewMapping mapping(ViewWindow{-3, 3, 3}, SizeF(600, 600));
    Hand hand;
    ASSERT_TRUE(hand.press(scene, mapping, mapping.toView(*figure.point("F")), kMouseTolerancePx));
    ASSERT_EQ(hand.grabbed()->moved, "F");
    hand.move(scene, mapping, PointF(450, -500));
    PointF f = mapping.toView(*figure.point("F"));
    EXPECT_NEAR(f.x, 450, 0.02);
    const double margin = viewMarginPx(SizeF(600, 600));
    EXPECT_GT(margin, 5);
    EXPECT_NEAR(f.y, margin, 0.02);
    ASSERT_TRUE(hand.release(scene, mapping, PointF(900, 700)));
    f = mapping.toView(*figure.point("F"));
    EXPECT_NEAR(f.x, 600 - margin, 0.02);
    EXPECT_NEAR(f.y, 600 - margin, 0.02);
}

// One point that the pupil brings to its right place: the point taken hold of, the figure's
// points where it is right, of which the pupil aims at the nearer, and the other places where
// the figure snaps it, one of which a release may fall nearer. A point held on a line is aimed
// at a point of it, and found on the figure's point that follows it there.
struct Aim {
    const char* shown;
    std::vector<const char*> places;
    std::vector<const char*> others = {};
    const char* onLine = nullptr;
};
// A right drawing of one activity, its points in the order a pupil places them.
struct Drawing {
    int activity;
    const char* how;
    std::vector<Aim> aims;
};

void PrintTo(const Drawing& d, std::ostream* os) {
    *os << "activity " << d.activity << (*d.how ? ", " : "") << d.how;
}

// In 4 to 7, the crossings of the altitudes with M's path and the directions perpendicular to
// the sides; each activity asks for one altitude, or any (4).
const std::vector<const char*> kCrossings = {"S1", "S2", "S3", "S4", "S5", "S6"};
const std::vector<const char*> kPerpendiculars = {"N1", "N'1", "N2", "N'2", "N3", "N'3"};

// Where each point snaps to be right, with the snapping of the figures themselves; in 9 the
// bisector of [BC] and the perpendicular to (BC) through M, where N crosses N's circle.
const Drawing kDrawings[] = {
    {1, "", {{"M", {"I"}}}},
    {2, "", {{"M", {"M1"}}, {"N", {"N1"}}}},
    {3, "", {{"M", {"M1"}}, {"N", {"N1"}}}},
    {4, "", {{"M", {"S1", "S4"}, kCrossings}, {"N", {"N2", "N'2"}, kPerpendiculars}}},
    {5, "", {{"M", {"S3", "S6"}, kCrossings}, {"N", {"N3", "N'3"}, kPerpendiculars}}},
    {6, "", {{"M", {"S2", "S5"}, kCrossings}, {"N", {"N1", "N'1"}, kPerpendiculars}}},
    {7, "", {{"M", {"S2", "S3"}, kCrossings}, {"N", {"N3", "N'3"}, kPerpendiculars}}},
    {8, "", {{"M", {"S"}}, {"N", {"N1", "N2"}}}},
    {9, "", {{"M", {"G1", "G2"}}, {"N", {"N6", "N7"}, {}, "N2"}}},
    {10, "N above M", {{"M", {"M1"}}, {"N", {"N1"}}}},
    {10, "N below M", {{"M", {"M1"}}, {"N", {"N2"}}}},
    {11, "", {{"E", {"A1"}}, {"F", {"B1"}}}},
    {12, "", {{"N", {"S"}}}},
};

std::string drawingName(const testing::TestParamInfo<Drawing>& info) {
    std::string name = "activity" + std::to_string(info.param.activity);
    if (*info.param.how) name += '_';
    for (const char* c = info.param.how; *c; ++c) name += *c == ' ' ? '_' : *c;
    return name;
}

class ReachInEveryActivity : public ::testing::TestWithParam<Drawing> {};

// Each point released a little way from its right place, in several directions, with the
// mouse and with a finger, in a small view, a large one and a wide one: it snaps there, and once
// the last point is placed the figure's own test holds.
TEST_P(ReachInEveryActivity, AReleaseWithinReachOfEachRightPlaceSnapsAndTheLastSolves) {
    const Drawing& drawing = GetParam();
    struct Input {
        bool touch;
        double offsetPx;
    };
    const Input inputs[] = {{false, 6}, {true, 12}};
    const SizeF views[] = {{630, 420}, {1800, 1200}, {1100, 600}};
    const double degrees[] = {0, 60, 135, 200, 270, 320};
    for (const SizeF view : views) {
        for (const Input input : inputs) {
            for (const double angle : degrees) {
                SCOPED_TRACE(testing::Message() << view.width << " x " << view.height
                                                << (input.touch ? " touch " : " mouse ")
                                                << input.offsetPx << " px at " << angle << "°");
                Figure figure = readFigure(activities::activityFigureText(drawing.activity));
                FigureScene scene(figure);
                const ViewMapping mapping(figure.window(), view);
                const double rad = angle * std::numbers::pi / 180;
                const PointF off = PointF(std::cos(rad), std::sin(rad)) * input.offsetPx;
                const double margin = viewMarginPx(view);
                bool right = true;  // every point went to a right place
                for (const Aim& aim : drawing.aims) {
                    SCOPED_TRACE(aim.shown);
                    for (const std::vector<const char*>& names : {aim.places, aim.others}) {
                        for (const char* p : names) ASSERT_TRUE(figure.point(p)) << p;
                    }
                    if (aim.onLine) {
                        ASSERT_TRUE(figure.point(aim.onLine)) << aim.onLine;
                    }
                    const Vec from = *figure.point(aim.shown);
                    const auto at = [&](const char* p) { return mapping.toView(*figure.point(p)); };
                    // The nearer of the right places in the view: a place at its edge, or past
                    // it, is not one a drag can bring a point to.
                    const char* place = nullptr;
                    for (const char* p : aim.places) {
                        if (!insideMargin(view, margin, at(p))) continue;
                        if (!place || pixelsApart(mapping, *figure.point(p), from) <
                                          pixelsApart(mapping, *figure.point(place), from))
                            place = p;
                    }
                    ASSERT_TRUE(place) << "no right place in the view";
                    const PointF release = at(place) + off;
                    // Where the figure snaps the point nearest the release, which it goes to.
                    const char* nearest = place;
                    for (const char* p : aim.others) {
                        if (std::hypot(at(p).x - release.x, at(p).y - release.y) <
                            std::hypot(at(nearest).x - release.x, at(nearest).y - release.y))
                            nearest = p;
                    }
                    right = right &&
                            std::find_if(aim.places.begin(), aim.places.end(), [&](const char* p) {
                                return std::string(p) == nearest;
                            }) != aim.places.end();
                    Hand hand;
                    ASSERT_TRUE(hand.press(scene, mapping, mapping.toView(from),
                                           hitTolerancePx(view, input.touch),
                                           input.touch ? kTouchReachPx : kMouseReachPx));
                    EXPECT_EQ(hand.grabbed()->shown, aim.shown);
                    hand.move(scene, mapping, (mapping.toView(from) + release) / 2);
                    ASSERT_TRUE(hand.release(scene, mapping, release));
                    const char* on = aim.onLine ? aim.onLine : nearest;
                    EXPECT_LT(pixelsApart(mapping, *figure.point(aim.shown), *figure.point(on)),
                              1e-6)
                        << "not on " << on;
                }
                if (!right) continue;
                EXPECT_EQ(figure.number("test"), 1);
                if (drawing.activity == 10) {
                    const bool above = figure.point("N")->y > figure.point("M")->y;
                    EXPECT_EQ(above, std::string(drawing.how) == "N above M");
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Activities, ReachInEveryActivity, ::testing::ValuesIn(kDrawings),
                         drawingName);

}  // namespace
}  // namespace figure::view
