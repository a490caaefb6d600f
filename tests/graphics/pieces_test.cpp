// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/Pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using graphics::RectI;

// Every pixel of `wanted` is in some piece.
bool covers(const std::vector<RectI>& pieces, const RectI& wanted) {
    // The right and bottom edges are left out, so an empty `wanted` counts as covered even by no
    // pieces.
    for (int y = wanted.y; y < wanted.bottom(); ++y)
        for (int x = wanted.x; x < wanted.right(); ++x)
            if (std::none_of(pieces.begin(), pieces.end(), [&](const RectI& p) {
                    return p.contains(graphics::PointI{x, y});
                }))
                return false;
    return true;
}

struct Case {
    const char* what;
    std::vector<RectI> added;
    // Compared with ==, so the order of the pieces counts as well as their sizes.
    std::vector<RectI> kept;
};

TEST(Pieces, MergeWhereTheirBoundsCoverNoMoreThanTheyDo) {
    // The cross has 24 + 24 - 4 = 44 pixels but bounds of 12 x 12 = 144, so it stays two; the
    // mostly overlapping pair fills its bounds of 11 x 10 = 110 exactly, so it becomes one.
    const Case cases[] = {
        {"one inside another is dropped", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}},
        {"one around another takes its place", {{2, 2, 3, 3}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
        {"two far apart stay two", {{0, 0, 4, 4}, {50, 50, 4, 4}}, {{0, 0, 4, 4}, {50, 50, 4, 4}}},
        {"two side by side on one edge become one", {{0, 0, 4, 4}, {4, 0, 4, 4}}, {{0, 0, 8, 4}}},
        {"two that overlap mostly become their bounds",
         {{0, 0, 10, 10}, {1, 0, 10, 10}},
         {{0, 0, 11, 10}}},
        {"a cross stays two", {{0, 4, 12, 2}, {5, 0, 2, 12}}, {{0, 4, 12, 2}, {5, 0, 2, 12}}},
        {"an empty one adds nothing", {{0, 0, 4, 4}, {9, 9, 0, 5}}, {{0, 0, 4, 4}}},
        {"a merge that makes a third mergeable goes on",
         {{0, 0, 4, 4}, {8, 0, 4, 4}, {4, 0, 4, 4}},
         {{0, 0, 12, 4}}},
    };
    for (const Case& c : cases) {
        std::vector<RectI> added;
        for (const RectI& r : c.added) graphics::addPiece(added, r);
        EXPECT_EQ(added, c.kept) << c.what;
        // A copy, because coalesce works in place and the case is const.
        std::vector<RectI> together = c.added;
        graphics::coalesce(together);
        EXPECT_EQ(together, c.kept) << c.what << " (together)";
    }
}

TEST(Pieces, PastTheMostAllAreOneThatCoversThem) {
    std::vector<RectI> pieces, added;
    // Runs up to and including kMostPieces, so one piece more than the limit is added.
    for (int i = 0; i <= int(graphics::kMostPieces); ++i) {
        // Spaced so that no pair is worth merging: the first two cover 50 pixels, their bounds 25
        // x 25 = 625. A drop in the count can then come from the limit alone.
        const RectI r{i * 20, (i % 3) * 20, 5, 5};
        added.push_back(r);
        graphics::addPiece(pieces, r);
        if (i < int(graphics::kMostPieces)) EXPECT_EQ(pieces.size(), std::size_t(i + 1));
    }
    ASSERT_EQ(pieces.size(), 1u);
    for (const RectI& r : added) EXPECT_TRUE(covers(pieces, r));
    std::vector<RectI> together = added;
    graphics::coalesce(together);
    EXPECT_EQ(together, pieces);
}

}  // namespace
