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

// Numbers of a position or of the window go up to 1e9 in absolute value, the bound included.
TEST(Edges, PositionsAndTheWindowTakeNumbersUpToABillion) {
    expectEdges(
        kPoints + "M point libre\n",
        {
            {"Objet libre M, paramètres: 1000000000, -1000000000", ""},
            {"Objet libre M, paramètres: 1000000001, 0",
             "« 1000000001 » est trop grand (au plus 1e9 en valeur absolue)"},
            {"Objet libre M, paramètres: 0, -1000000001",
             "« -1000000001 » est trop grand (au plus 1e9 en valeur absolue)"},
            {"Position de Roxy: Xmin: -1000000000, Xmax: 1000000000, Ymax: -1000000000", ""},
            {"Position de Roxy: Xmin: 1, Xmax: 1.5, Ymax: 0", ""},
            {"Position de Roxy: Xmin: -1000000001, Xmax: 1, Ymax: 1",
             "la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9"},
            {"Position de Roxy: Xmin: 1, Xmax: 1000000001, Ymax: 1",
             "la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9"},
            {"Position de Roxy: Xmin: 1, Xmax: 2, Ymax: -1000000001",
             "la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9"},
            {"Position de Roxy: Xmin: 2, Xmax: 1, Ymax: 1",
             "la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9"},
        });
    Figure f = testing::load(kPoints + "M point libre\n");
    ASSERT_FALSE(f.apply("Position de Roxy: Xmin: -1000000000, Xmax: 1000000000, Ymax: 3"));
    EXPECT_EQ(f.window().xmin, -1e9);
    EXPECT_EQ(f.window().xmax, 1e9);
    EXPECT_EQ(f.window().ymax, 3);
    ASSERT_FALSE(f.apply("Objet libre M, paramètres: 1000000000, -1000000000"));
    EXPECT_TRUE(testing::near(f.point("M"), {1e9, -1e9}));
}

}  // namespace
}  // namespace figure
