// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's window on the view, the cutting of strokes to the view, and the label markup.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figure/view/Clipping.h"
#include "figure/view/LabelMarkup.h"
#include "figure/view/ViewMapping.h"

namespace figure::view {
namespace {

// Infinity has two roles below: a broken window bound or coordinate that must be rejected, and a
// legitimate tmin or tmax for strokes without an end.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The windows of the figures are given to 12 digits.
void expectNear(PointF got, PointF want) {
    // The first window's width comes out as 10.0000000001, so at 100 pixels per unit the error is
    // around 1e-8 pixel, well inside this tolerance.
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
}

// The shorter side sets the scale: 1000 pixels over 10 units gives 100. The square is then 1000
// pixels wide, and half of the 500 left over puts its left edge at x = 250.
TEST(ViewMapping, TheWindowsSquareFillsTheHeightCentredAcross) {
    const ViewWindow w{-6.40115194088, 3.59884805922, 6.15567960959};  // 10 units wide
    const ViewMapping m(w, SizeF(1500, 1000));
    EXPECT_NEAR(m.scale(), 100, 1e-6);
    expectNear(m.toView({w.xmin, w.ymax}), {250, 0});
    expectNear(m.toView({w.xmax, w.ymax - 10}), {1250, 1000});
    EXPECT_NEAR(m.ymin(), w.ymax - 10, 1e-9);
    // One scale on both axes: a unit square stays square, y grows downwards.
    const PointF o = m.toView({0, 0});
    const PointF ex = m.toView({1, 0});
    const PointF ey = m.toView({0, 1});
    EXPECT_NEAR(ex.x - o.x, o.y - ey.y, 1e-9);
    EXPECT_NEAR(ex.y, o.y, 1e-9);
    // The way back must undo the way there whatever the rounding of the window, hence a far
    // tighter tolerance than for pixel positions.
    for (Vec p : {Vec{-2.53293488658, 3.16343154754}, Vec{3, -1}, Vec{0, 0}}) {
        const Vec back = m.toFigure(m.toView(p));
        EXPECT_NEAR(back.x, p.x, 1e-12);
        EXPECT_NEAR(back.y, p.y, 1e-12);
    }
}

// Here the width decides: 800 pixels over 10 units gives 80. The square hangs from the top edge,
// so a height of 1200 leaves 400 pixels below it and moves nothing.
TEST(ViewMapping, ViewsNarrowerThanHighShowTheWindowAcrossTheWidth) {
    const ViewWindow w{-4, 6, 5};
    for (SizeF size : {SizeF(800, 800), SizeF(800, 1200)}) {
        const ViewMapping m(w, size);
        EXPECT_NEAR(m.scale(), 80, 1e-9);
        expectNear(m.toView({w.xmin, w.ymax}), {0, 0});
        expectNear(m.toView({w.xmax, w.ymax - 10}), {800, 800});
    }
}

TEST(ViewMapping, UnusableWindowsAndSizesFallBack) {
    const ViewWindow fallback{};
    // In order: no width, bounds reversed, then a NaN or an infinity in each of the three fields.
    // The whole window is replaced, not just the bad field.
    const ViewWindow bad[] = {{1, 1, 0}, {5, -5, 1}, {kNaN, 1, 1}, {0, kInf, 1}, {0, 1, kNaN}};
    for (const ViewWindow& w : bad) {
        const ViewMapping m(w, SizeF(300, 200));
        EXPECT_EQ(m.window().xmin, fallback.xmin);
        EXPECT_EQ(m.window().xmax, fallback.xmax);
        EXPECT_EQ(m.window().ymax, fallback.ymax);
        EXPECT_TRUE(std::isfinite(m.scale()) && m.scale() > 0);
    }
    // A view may have no size yet, and the scale must still be a positive number because toFigure
    // has to give a finite result.
    const ViewMapping empty(ViewWindow{0, 10, 5}, SizeF(0, 0));
    EXPECT_TRUE(std::isfinite(empty.scale()) && empty.scale() > 0);
    EXPECT_TRUE(std::isfinite(empty.toFigure({3, 3}).x));
}

// The scale is 20 and the square starts at x = 50, so the anchor (90, 60) lies over the figure
// point (2, 4). Zooming by 2 must give the window 1 to 6 with ymax 5.5, which puts (2, 4) back at
// (90, 60).
TEST(ViewMapping, ZoomKeepsTheAnchorAndPanFollowsThePointer) {
    const ViewMapping m(ViewWindow{0, 10, 7}, SizeF(300, 200));
    const PointF anchor(90, 60);
    const Vec under = m.toFigure(anchor);
    const ViewMapping zoomed(zoomedWindow(m, anchor, 2), m.size());
    EXPECT_NEAR(zoomed.scale(), 2 * m.scale(), 1e-9);
    expectNear(zoomed.toView(under), anchor);
    const ViewMapping panned(pannedWindow(m, PointF(30, -15)), m.size());
    expectNear(panned.toView(under), anchor + PointF(30, -15));
    // Nonsense factors leave the window alone.
    EXPECT_EQ(zoomedWindow(m, anchor, 0).xmin, m.window().xmin);
    EXPECT_EQ(zoomedWindow(m, anchor, kNaN).xmax, m.window().xmax);
}

TEST(Clipping, StraightKindsAreCutToTheBox) {
    const Box box{0, 0, 10, 5};
    // A stroke is the set of points a + t(b - a) with t from tmin to tmax. p and q are the
    // expected ends in order of growing t, and are not read when visible is false.
    struct Case {
        Vec a, b;
        double tmin, tmax;
        bool visible;
        Vec p, q;
    };
    // The slanted segment rises 15 over 20 across: it meets y = 0 at t = 1/3, x = 1.667, and y = 5
    // at t = 2/3, x = 8.333. The line through 1e300 runs leftwards, so its first end is x = 10.
    const Case cases[] = {
        {{4, 2}, {5, 2}, -kInf, kInf, true, {0, 2}, {10, 2}},  // line: edge to edge
        {{4, 2}, {5, 2}, 0, kInf, true, {4, 2}, {10, 2}},      // ray: from its origin
        {{4, 2}, {3, 2}, 0, kInf, true, {4, 2}, {0, 2}},       // ray the other way
        {{4, 2}, {5, 2}, 0, 1, true, {4, 2}, {5, 2}},          // segment inside: itself
        {{-5, -5}, {15, 10}, 0, 1, true, {1.666666666667, 0}, {8.333333333333, 5}},
        {{4, 7}, {5, 7}, -kInf, kInf, false, {}, {}},  // above the box
        {{12, 2}, {13, 2}, 0, kInf, false, {}, {}},    // ray pointing away
        {{1e300, 2}, {-1e300, 2}, -kInf, kInf, true, {10, 2}, {0, 2}},
        {{1, 1}, {1, 1}, -kInf, kInf, false, {}, {}},  // no direction
        {{kNaN, 1}, {2, 1}, -kInf, kInf, false, {}, {}},
        {{1, 1}, {kInf, 1}, 0, 1, false, {}, {}},
    };
    for (const Case& c : cases) {
        auto got = clipToBox(c.a, c.b, c.tmin, c.tmax, box);
        // A mismatch ends the test here, so the ends are never read from an empty result.
        ASSERT_EQ(got.has_value(), c.visible) << c.a.x << "," << c.a.y;
        if (!got) continue;
        EXPECT_NEAR(got->first.x, c.p.x, 1e-9);
        EXPECT_NEAR(got->first.y, c.p.y, 1e-9);
        EXPECT_NEAR(got->second.x, c.q.x, 1e-9);
        EXPECT_NEAR(got->second.y, c.q.y, 1e-9);
    }
}

TEST(Clipping, PolygonsAreCutAndBadOnesDropped) {
    const Box box{0, 0, 10, 10};
    // This triangle contains the whole box, so the cut must keep at least the four corners.
    // Doubles near 1e9 are about 1e-7 apart, which is why the bounds below allow 1e-6.
    const std::vector<Vec> huge{{-1e9, -1e9}, {1e9, -1e9}, {0, 1e9}};
    const auto cut = clipPolygonToBox(huge, box);
    ASSERT_GE(cut.size(), 4u);
    for (const Vec& v : cut) {
        EXPECT_GE(v.x, -1e-6);
        EXPECT_LE(v.x, 10 + 1e-6);
        EXPECT_GE(v.y, -1e-6);
        EXPECT_LE(v.y, 10 + 1e-6);
    }
    EXPECT_EQ(clipPolygonToBox({{1, 1}, {2, 1}, {1, 2}}, box).size(), 3u);
    EXPECT_TRUE(clipPolygonToBox({{20, 20}, {30, 20}, {20, 30}}, box).empty());
    // One bad vertex drops the whole polygon; it is not drawn from the remaining ones.
    EXPECT_TRUE(clipPolygonToBox({{1, 1}, {kNaN, 1}, {1, 2}}, box).empty());
}

TEST(LabelMarkup, HatsValuesAndPlainText) {
    // An empty answer means the name is unknown, which the label shows as "?" while the text
    // around it stays.
    const NumberLookup numbers = [](std::string_view name) -> std::optional<double> {
        if (name == "va") return 60.5;
        if (name == "vb") return 120;
        if (name == "neg") return -0.25;
        return std::nullopt;
    };
    using K = LabelRun::Kind;
    struct Case {
        const char* markup;
        std::vector<LabelRun> runs;
    };
    // A value joins the plain text around it in a single run; only a hat starts a run of its own.
    // Ties round away from zero, so -0.25 to one decimal gives -0,3 and 60.5 to none gives 61.
    const Case cases[] = {
        {"\\hat(ABN)\\ = \\val(va,1)\\°", {{K::Hat, "ABN"}, {K::Text, " = 60,5°"}}},
        {"\\hat(ABM)\\ = \\val(vb,1)\\°", {{K::Hat, "ABM"}, {K::Text, " = 120°"}}},
        {" (d)", {{K::Text, " (d)"}}},
        {"x=\\val(neg,3)\\", {{K::Text, "x=-0,25"}}},
        {"\\val(neg,1)\\", {{K::Text, "-0,3"}}},
        {"\\val(nothing,2)\\ cm", {{K::Text, "? cm"}}},
        {"\\val(va)\\", {{K::Text, "61"}}},               // no decimals given: whole numbers
        {"a\\b \\hat(AB", {{K::Text, "a\\b \\hat(AB"}}},  // unfinished marks stay as written
        {"\\val(va,x)\\", {{K::Text, "\\val(va,x)\\"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseLabel(c.markup, numbers), c.runs) << c.markup;
    }
}

TEST(LabelMarkup, DecimalComma) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Decimals are an upper limit: trailing zeros go, and so does the comma when nothing follows
    // it. A value that rounds to zero loses its minus sign, and asking for 99 decimals must not
    // bring out the binary tail of 3.14159.
    const Case cases[] = {
        {60.5, 1, "60,5"}, {120, 1, "120"},     {0.04, 3, "0,04"},        {-0.0001, 2, "0"},
        {2.675, 0, "3"},   {1e6, 2, "1000000"}, {3.14159, 99, "3,14159"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalComma(c.value, c.decimals), c.text) << c.value;
    }
    EXPECT_EQ(decimalComma(kNaN, 2), "?");
}

}  // namespace
}  // namespace figure::view
