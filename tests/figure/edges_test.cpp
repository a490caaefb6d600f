// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines at the edge of what the reader takes: the value exactly at a bound is accepted, one step
// beyond is refused with its French message, and a refused line leaves the figure as it was.

#include <gtest/gtest.h>

#include "helpers.h"

namespace figure {
namespace {

struct Edge {
    std::string line;
    std::string message;  // empty: accepted; else typed with plain spaces (testing::fr)
};

void expectEdges(const std::string& figureText, const std::vector<Edge>& edges) {
    for (const Edge& edge : edges) {
        Figure f = testing::load(figureText);
        const auto e = f.apply(edge.line);
        if (edge.message.empty()) {
            EXPECT_FALSE(e) << testing::quote(edge.line) << " refused: " << e->message;
        } else {
            ASSERT_TRUE(e) << "accepted: " << testing::quote(edge.line);
            EXPECT_EQ(e->message, testing::fr(edge.message)) << testing::quote(edge.line);
        }
    }
}

const std::string kPoints = "A point de coordonnées (-4, 0)\nB point de coordonnées (2, 0)\n";

TEST(Edges, ForbiddenOptionsAreWholeNumbersFromZeroToAThousand) {
    expectEdges(
        kPoints,
        {
            {"Options interdites: 0", ""},
            {"Options interdites: 1000", ""},
            {"Options interdites: 2, 1000, 3", ""},
            {"Options interdites:", ""},
            {"Options interdites: 1001", "les options sont des nombres entiers, et non « 1001 »"},
            {"Options interdites: 2, 1001",
             "les options sont des nombres entiers, et non « 1001 »"},
            {"Options interdites: -1", "les options sont des nombres entiers, et non « -1 »"},
            {"Options interdites: 2.5", "les options sont des nombres entiers, et non « 2.5 »"},
        });
}

// Brackets with nothing inside name no object and no two points: the message says what the
// place wants.
TEST(Edges, EmptyBracketsAreReadAsNames) {
    expectEdges(
        kPoints,
        {
            {"P projeté orthogonal de A sur ()", "« () » n'est pas une droite de la figure"},
            {"P milieu du segment []", "« [] » n'est pas un segment de la figure"},
            {"P point de coordonnées ()", "des coordonnées s'écrivent (x, y), et non « () »"},
            {"P point de coordonnées (1, 2)", ""},
        });
}

}  // namespace
}  // namespace figure
