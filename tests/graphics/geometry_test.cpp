// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The value types that cross the port, at their edges: which pixels a rectangle holds, what two
// of them share or cover together, what is left of one less another, colours both ways, and
// the order fonts are kept in.
#include "graphics/Geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "graphics/Font.h"

namespace graphics {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RectI, HoldsItsLeftAndTopEdgesAndNotItsRightAndBottomOnes) {
    const RectI r{2, 3, 4, 5};  // pixels 2..5 across, 3..7 down
    EXPECT_EQ(r.right(), 6);
    EXPECT_EQ(r.bottom(), 8);
    EXPECT_EQ(r.topLeft(), (PointI{2, 3}));
    EXPECT_EQ(r.size(), (SizeI{4, 5}));
    struct Case {
        PointI p;
        bool in;
    };
    const Case cases[] = {
        {{2, 3}, true},  {{5, 7}, true},  {{1, 3}, false}, {{2, 2}, false},
        {{6, 3}, false}, {{5, 8}, false}, {{6, 8}, false}, {{4, 5}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.contains(c.p), c.in) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(r.contains(PointF{double(c.p.x), double(c.p.y)}), c.in) << c.p.x << ", " << c.p.y;
    }
    // Within a pixel, a fractional point belongs to it up to its far edge, that edge excluded.
    EXPECT_TRUE(r.contains(PointF{5.99, 7.99}));
    EXPECT_FALSE(r.contains(PointF{1.99, 3}));
    EXPECT_EQ(r.translated(-2, 1), (RectI{0, 4, 4, 5}));
}

TEST(RectI, IsEmptyWithoutWidthOrHeight) {
    struct Case {
        RectI r;
        bool empty;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, false}, {{0, 0, 0, 1}, true},  {{0, 0, 1, 0}, true},
        {{5, 5, -1, 3}, true}, {{5, 5, 3, -1}, true}, {{-4, -4, 2, 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.isEmpty(), c.empty) << c.r.width << " x " << c.r.height;
        EXPECT_EQ(c.r.size().isEmpty(), c.empty) << c.r.width << " x " << c.r.height;
    }
}

TEST(RectI, SharesOnlyWhatBothHoldAndCoversBothTogether) {
    const RectI a{0, 0, 10, 10};
    struct Case {
        RectI b;
        RectI common;
        RectI bounds;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, {5, 5, 5, 5}, {0, 0, 15, 15}},
        {{2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}},      // inside
        {{10, 0, 5, 10}, {}, {0, 0, 15, 10}},              // beside, sharing an edge only
        {{0, 10, 10, 5}, {}, {0, 0, 10, 15}},              // below, the same
        {{9, 9, 5, 5}, {9, 9, 1, 1}, {0, 0, 14, 14}},      // one pixel in common
        {{-3, 4, 20, 2}, {0, 4, 10, 2}, {-3, 0, 20, 10}},  // across
        {{20, 20, 1, 1}, {}, {0, 0, 21, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.b.x << ", " << c.b.y);
        EXPECT_EQ(a.intersected(c.b), c.common);
        EXPECT_EQ(c.b.intersected(a), c.common);
        EXPECT_EQ(a.intersects(c.b), !c.common.isEmpty());
        EXPECT_EQ(a.united(c.b), c.bounds);
        EXPECT_EQ(c.b.united(a), c.bounds);
    }
    // Nothing added to something is that thing, wherever the nothing lies.
    EXPECT_EQ(a.united(RectI{50, 50, 0, 3}), a);
    EXPECT_EQ((RectI{-7, 2, 3, 0}).united(a), a);
}

// What `pieces` cover of each pixel round `a`, counted.
std::vector<int> coverage(const std::vector<RectI>& pieces, const RectI& around) {
    std::vector<int> out;
    for (int y = around.y; y < around.bottom(); ++y) {
        for (int x = around.x; x < around.right(); ++x) {
            int n = 0;
            for (const RectI& p : pieces) n += p.contains(PointI{x, y});
            out.push_back(n);
        }
    }
    return out;
}

TEST(RectI, WhatIsLeftOfOneLessAnotherIsCoveredOnceAndOnlyThere) {
    const RectI a{0, 0, 8, 6};
    struct Case {
        RectI b;
        std::size_t pieces;
    };
    const Case cases[] = {
        {{2, 2, 3, 2}, 4},                         // a hole: above, below, left and right of it
        {{-1, -1, 3, 3}, 2},                       // a corner
        {{0, 0, 8, 2}, 1},                         // the top rows
        {{6, -5, 9, 20}, 1},                       // the right columns, and more
        {{-5, -5, 20, 20}, 0}, {{8, 0, 4, 6}, 1},  // beside it: all of it is left
        {{0, 0, 0, 0}, 1},
    };
    const RectI around{-2, -2, 12, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.b.x << ", " << c.b.y << ", " << c.b.width << " x " << c.b.height);
        std::vector<RectI> left;
        subtractInto(a, c.b, left);
        EXPECT_EQ(left.size(), c.pieces);
        for (const RectI& piece : left) EXPECT_FALSE(piece.isEmpty());
        std::vector<int> want;
        for (int y = around.y; y < around.bottom(); ++y) {
            for (int x = around.x; x < around.right(); ++x)
                want.push_back(a.contains(PointI{x, y}) && !c.b.contains(PointI{x, y}));
        }
        EXPECT_EQ(coverage(left, around), want);
    }
    // Less anything, nothing leaves nothing.
    std::vector<RectI> left;
    subtractInto(RectI{3, 3, 0, 5}, RectI{50, 50, 1, 1}, left);
    EXPECT_TRUE(left.empty());
}

TEST(RectF, IsEmptyUnlessBothSidesArePositiveAndHoldsItsNearEdgesOnly) {
    EXPECT_FALSE((RectF{0, 0, 0.5, 0.5}).isEmpty());
    EXPECT_TRUE((RectF{0, 0, 0, 0.5}).isEmpty());
    EXPECT_TRUE((RectF{0, 0, 0.5, 0}).isEmpty());
    EXPECT_TRUE((RectF{0, 0, 0.5, -0.5}).isEmpty());
    EXPECT_TRUE((RectF{0, 0, kNaN, 1}).isEmpty());
    EXPECT_TRUE((RectF{0, 0, 1, kNaN}).isEmpty());
    const RectF r{1.5, 2, 2, 1};
    EXPECT_EQ(r.right(), 3.5);
    EXPECT_EQ(r.bottom(), 3);
    EXPECT_TRUE(r.contains({1.5, 2}));
    EXPECT_TRUE(r.contains({3.49, 2.99}));
    EXPECT_FALSE(r.contains({3.5, 2.5}));
    EXPECT_FALSE(r.contains({2, 3}));
    EXPECT_FALSE(r.contains({1.49, 2.5}));
    EXPECT_FALSE(r.contains({2, 1.99}));
}

TEST(Colour, TheDesignsColoursReadAndWriteBothWays) {
    // &H00BBGGRR: red in the low byte.
    const Colour c = Colour::fromOle(0x00336699);
    EXPECT_EQ(c, (Colour{0x99, 0x66, 0x33, 255}));
    EXPECT_EQ(c.toOle(), 0x00336699u);
    EXPECT_EQ(Colour::fromOle(0x00FF0000), (Colour{0, 0, 255, 255}));
    EXPECT_EQ((Colour{1, 2, 3, 4}).toOle(), 0x00030201u) << "the alpha is no part of it";
}

TEST(Colour, RasterPixelsArePremultipliedBelowFullAlpha) {
    EXPECT_EQ((Colour{0x12, 0x34, 0x56}).argbPremultiplied(), 0xFF123456u);
    EXPECT_EQ((Colour{255, 255, 255, 0}).argbPremultiplied(), 0x00000000u);
    // 200 * 128 / 255 = 100.4 and 51 * 128 / 255 = 25.6, truncated; 255 * 128 / 255 = 128.
    EXPECT_EQ((Colour{200, 51, 255, 128}).argbPremultiplied(), 0x80641980u);
}

TEST(FontSpecLess, OrdersBySizeInPixelsThenPointsThenFamily) {
    const FontSpecLess less;
    const FontSpec small{"B", 8, 0}, large{"A", 10, 0};
    const FontSpec pixels{"A", 8, 12}, morePixels{"A", 6, 13};
    const FontSpec a{"A", 8, 0}, b{"B", 8, 0};
    EXPECT_TRUE(less(small, large));
    EXPECT_FALSE(less(large, small));
    EXPECT_TRUE(less(a, b));
    EXPECT_FALSE(less(b, a));
    EXPECT_TRUE(less(small, pixels)) << "a size in pixels sorts after one in points";
    EXPECT_TRUE(less(pixels, morePixels)) << "pixels first, whatever the points";
    EXPECT_FALSE(less(morePixels, pixels));
    EXPECT_FALSE(less(a, a));
    EXPECT_FALSE(less(pixels, pixels));
}

}  // namespace
}  // namespace graphics
