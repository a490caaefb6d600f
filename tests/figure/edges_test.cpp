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
// place wants. With one character inside, they are read as two points that are not there.
// Two points without brackets get the brackets of the place suggested, where it takes a line.
TEST(Edges, BracketsHoldTwoPointsOrAreReadAsAName) {
    expectEdges(
        kPoints + "M point libre\nc cercle de centre A passant par B\n",
        {
            {"P projeté orthogonal de A sur ()", "« () » n'est pas une droite de la figure"},
            {"P milieu du segment []", "« [] » n'est pas un segment de la figure"},
            {"P point de coordonnées ()", "des coordonnées s'écrivent (x, y), et non « () »"},
            {"P projeté orthogonal de M sur (A)",
             "« A » ne se lit pas comme deux noms de la figure"},
            {"P milieu du segment [A]", "« A » ne se lit pas comme deux noms de la figure"},
            {"P point libre sur la demi-droite [A)",
             "« A » ne se lit pas comme deux noms de la figure"},
            {"P point de coordonnées (1)",
             "des coordonnées sont deux nombres (x, y), et non « (1) »"},
            {"P point de coordonnées (1, 2)", ""},
            {"P point libre sur la demi-droite AB",
             "le nom « AB » n'est pas défini ; voulez-vous dire « [AB) » ?"},
            {"P point libre sur le cercle AB", "le nom « AB » n'est pas défini"},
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

// Macros applied inside macros: eight levels are read, a ninth is refused where it is defined.
std::string nestedMacros(int levels) {
    std::string text = "P point de coordonnées (1, 2)\n";
    for (int k = 1; k <= levels; ++k) {
        const std::string n = std::to_string(k);
        text += "Début de [F" + n + "]\nA point donné\n";
        text += k == 1 ? "I image de A par la translation de vecteur vec(i)\n"
                       : "q fait" + std::to_string(k - 1) + " A\n";
        text += "Description de l'interface\nm fait" + n + " A\nFin de [F" + n + "]\n";
    }
    return text;
}

TEST(Edges, MacrosNestUpToEightLevels) {
    Figure f = testing::load(nestedMacros(8) + "t fait8 P\n");
    EXPECT_TRUE(testing::near(f.point("t:q:q:q:q:q:q:q:I"), {2, 2}));
    // The ninth level's body line is refused, with the chain of macros that led there.
    std::string chain;
    for (int k = 8; k >= 2; --k)
        chain += "dans la macro [F" + std::to_string(k) + "], « q fait" + std::to_string(k - 1) +
                 " A » : ";
    EXPECT_EQ(
        testing::readError(nestedMacros(9)),
        "52: " + testing::fr(chain + "les macros sont appliquées les unes dans les autres trop "
                                     "profondément"));
}

// A line sent at run time may still carry its line break, as read from a file.
TEST(Edges, ALineMayEndWithItsLineBreak) {
    for (const char* end : {"\n", "\r\n", "\r", "\r\n\n"}) {
        Figure f = testing::load(kPoints);
        ASSERT_FALSE(f.apply(std::string("I milieu du segment [AB]") + end)) << testing::quote(end);
        EXPECT_TRUE(testing::near(f.point("I"), {-1, 0}));
    }
    Figure f = testing::load(kPoints);
    const auto e = f.apply("I milieu du segment [AB]\n ");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "la ligne contient un caractère de contrôle");
}

// A colour's components are whole numbers from 0 to 255, both included.
TEST(Edges, ColourComponentsGoFromZeroToTwoHundredFiftyFive) {
    const std::string refused =
        "les composantes d'une couleur sont des entiers de 0 à 255, et non ";
    expectEdges(
        kPoints,
        {
            {"Objet dessinable A, particularités: couleur RVB(0,255,0)", ""},
            {"Objet dessinable A, particularités: couleur RVB(256,0,0)", refused + "« 256 »"},
            {"Objet dessinable A, particularités: couleur RVB(0,-1,0)", refused + "« -1 »"},
            {"Objet dessinable A, particularités: couleur RVB(0,0,2.5)", refused + "« 2.5 »"},
            // Without its closing bracket, no colour at all.
            {"Objet dessinable A, particularités: couleur RVB(1,2,3",
             "« couleur RVB(1,2,3 » n'est pas une particularité connue"},
            {"Objet dessinable A, particularités: rouge)",
             "« rouge) » n'est pas une particularité connue ; voulez-vous dire « rouge » ?"},
        });
    Figure f = testing::load(kPoints);
    ASSERT_FALSE(f.apply("Objet dessinable A, particularités: couleur RVB(255,0,255)"));
    bool seen = false;
    f.forEachObject([&](const ObjectView& v) {
        if (v.name != "A") return;
        seen = true;
        EXPECT_TRUE(v.style.hasColor);
        EXPECT_EQ(v.style.color, (Rgb{255, 0, 255}));
    });
    EXPECT_TRUE(seen);
}

// A line may hold up to 4000 bytes.
TEST(Edges, ALineHoldsUpToFourThousandBytes) {
    const std::string line = "t = 1";
    expectEdges(kPoints, {
                             {line + std::string(4000 - line.size(), ' '), ""},
                             {line + std::string(4001 - line.size(), ' '),
                              "la ligne est trop longue (4001 octets, 4000 au plus)"},
                         });
}

}  // namespace
}  // namespace figure
