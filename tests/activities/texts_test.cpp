// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The twelve activities' texts, character for character.

#include <gtest/gtest.h>

#include <algorithm>

#include "activities/ActivityReader.h"
#include "activities/Textes.h"
#include "text/Utf8.h"

namespace {

using activities_tests::texte;

// Holds the expected texts of the twelve activities and compares them with those of
// activities::lesDouze. The first test goes through the table, converts the expected strings with
// texte and compares instruction, title and three summary lines, which ligne first puts in the
// table's notation. The second test counts non-breaking spaces with insécables against its own
// figures, and so checks them without relying on texte.
struct Attendu {
    // Counts from 1, so the tests look up index activité - 1.
    int activité;
    const char* consigne;
    const char* titre;
    // Three entries even for activities 2 and 3, which have no summary: theirs are empty strings,
    // matched by the empty string ligne returns.
    const char* lignes[3];
};

// A tilde marks a non-breaking space: the five in activity 2's instruction are the 5 that the
// second test expects. In activity 4, #1 holds the place of the altitude's name, which is filled
// in at loading.
const Attendu kAttendus[] = {
    {1,
     "Déplace le point M pour qu'il soit le milieu du segment [AB].",
     "Milieu d'un segment",
     {"Les segments [AM] et [MB] ont la même longueur AM=MB|",
      "et M est un point du segment [AB].|", "Donc M est le milieu du segment [AB]."}},
    {2,
     "Déplace les points M et N pour que la droite (MN) soit la perpendiculaire à la droite (d) "
     "qui~passe~par~le~point~A",
     "Perpendiculaire à une droite (d) passant par un point A",
     {"", "", ""}},
    {3,
     "Déplace les points M et N pour que la droite (MN) soit la parallèle à la droite (d)|qui "
     "passe par le point A",
     "Parallèle à une droite (d) passant par un point A",
     {"", "", ""}},
    {4,
     "Déplace les points M et N pour que la droite (MN) soit une des hauteurs|du triangle ABC",
     "Hauteur d'un triangle (1)",
     {"La droite #1 passe par un sommet du triangle ABC|",
      "et elle est perpendiculaire au côté opposé.|",
      "Donc la droite #1 est une des hauteurs du triangle ABC."}},
    {5,
     "Déplace les points M et N pour que la droite (MN) soit la hauteur issue de B|du triangle "
     "ABC",
     "Hauteur d'un triangle (2)",
     {"La droite (BH) passe par le sommet B du triangle ABC|",
      "et elle est perpendiculaire au côté opposé.|",
      "Donc la droite (BH) est la hauteur issue de B du triangle ABC."}},
    {6,
     "Déplace les points M et N pour que la droite (MN) soit la hauteur relative au côté (AB) "
     "du~triangle~ABC",
     "Hauteur d'un triangle (3)",
     {"La droite (CH) est perpendiculaire au côté (AB) du triangle ABC|",
      "et elle passe par le sommet opposé.|",
      "Donc la droite (CH) est la hauteur relative au côté (AB) du triangle ABC."}},
    {7,
     "Déplace les points M et N pour que la droite (MN) soit la hauteur issue de~B "
     "du~triangle~ABC",
     "Hauteur d'un triangle (4)",
     {"La droite (BH) passe par le sommet B du triangle ABC|",
      "et elle est perpendiculaire au côté opposé.|",
      "Donc la droite (BH) est la hauteur issue de B du triangle ABC."}},
    {8,
     "Déplace les points M et N pour que la droite (MN) "
     "soit~la~médiatrice~du~segment~[AB].~~",
     "Médiatrice d'un segment",
     {"La droite (MN) est la perpendiculaire à la droite (AB)|",
      "qui passe par le milieu du segment [AB].|",
      "Donc la droite (MN) est la médiatrice du segment [AB]."}},
    {9,
     "Déplace les points M et N pour que la droite (MN) "
     "soit~une~des~médiatrices~du~triangle~ABC.~~",
     "Médiatrices d'un triangle",
     {"La droite (MN) est perpendiculaire à l'un des côtés du triangle ABC|",
      "et passe par le milieu de ce côté.|",
      "Donc la droite (MN) est une des médiatrices du triangle ABC."}},
    {10,
     "Les triangles ABC et DEF sont symétriques par rapport à une droite.|Déplace les points M "
     "et N  pour que la droite (d) soit cet axe de symétrie.",
     "Symétrie axiale (1)",
     {"La droite (d) est la médiatrice des segments [AD], [BE] et [CF].|",
      "Donc les triangles ABC et DEF sont symétriques par rapport à la droite (d)|",
      "et la droite (d) est un axe de symétrie de la figure."}},
    {11,
     "Déplace les points E et F pour que les triangles ABC et EFG|soient symétriques par rapport "
     "à la droite (d).",
     "Symétrie axiale (2)",
     {"La droite (d) est la médiatrice des segments [AE], [BF] et [CG].|",
      "Donc les triangles ABC et EFG sont symétriques par rapport à la droite (d)|",
      "et la droite (d) est un axe de symétrie de la figure."}},
    {12,
     "Déplace les points M ou N pour que les angles A^BN et N^BM|soient symétriques par rapport "
     "à la droite (d).",
     "Symétrie axiale (3)",
     {"Les angles A^BN et N^BM sont adjacents et ont la même mesure.|",
      "Donc la droite (d)=(BN) est la bissectrice de l'angle A^BM|",
      "et les angles A^BN et N^BM sont symétriques par rapport à cette droite."}},
};

// Summary line k as loading builds it, with "#1" standing for the altitude's name; empty past the
// last.
std::string ligne(const activities::Activité& a, std::size_t k) {
    // The test asks for three lines whatever the activity has; indexing past the end of a shorter
    // summary would be undefined.
    if (k >= a.résumé.size()) return {};
    // A copy, so the replacement does not touch the activities shared by the tests.
    std::string l = a.résumé[k];
    // The placeholder is 8 bytes long: in "La droite {droite} passe" it is found at 10, giving "La
    // droite #1 passe". Searching again from the start ends because #1 contains no placeholder.
    for (std::size_t p = l.find("{droite}"); p != std::string::npos; p = l.find("{droite}"))
        l.replace(p, 8, "#1");
    return l;
}

TEST(ActivityTexts, EveryTextOfTheTwelveActivities) {
    for (const Attendu& a : kAttendus) {
        // at throws when the set holds fewer activities, so a short set fails the test instead of
        // reading past the end.
        const activities::Activité& t = activities::lesDouze().activités.at(a.activité - 1);
        EXPECT_EQ(t.consigne, texte(a.consigne)) << "activity " << a.activité;
        EXPECT_EQ(t.titre, texte(a.titre)) << "activity " << a.activité;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ligne(t, static_cast<std::size_t>(k)), texte(a.lignes[k]))
                << "activity " << a.activité << ", line " << k + 1;
        // Activity 12 is the one whose summary lines are set half a line apart when loaded.
        EXPECT_EQ(t.résuméAéré, a.activité == 12) << "activity " << a.activité;
    }
}

int insécables(const std::string& texte) {
    // In UTF-8 the non-breaking space takes two bytes, C2 A0; decoding first makes it one code
    // point that can be counted.
    const std::u32string points = text::decode(texte);
    return static_cast<int>(std::ranges::count(points, U'\u00A0'));
}

TEST(ActivityTexts, NonBreakingSpacesOnlyWhereTheyKeepWordsTogether) {
    // From activity number to count, for the instructions that have some. In activity 8, five
    // between the words from "soit" to "[AB]." and two at the end make 7.
    const std::map<int, int> attendus = {{2, 5}, {6, 2}, {7, 3}, {8, 7}, {9, 8}};
    for (int n = 1; n <= 12; ++n) {
        const activities::Activité& t = activities::lesDouze().activités.at(n - 1);
        const auto it = attendus.find(n);
        // An activity missing from the map must have none, so a non-breaking space slipped into
        // another instruction fails here.
        EXPECT_EQ(insécables(t.consigne), it == attendus.end() ? 0 : it->second) << n;
        EXPECT_EQ(insécables(t.titre), 0) << n;
        for (const std::string& l : t.résumé) EXPECT_EQ(insécables(l), 0) << n;
    }
}

}  // namespace
