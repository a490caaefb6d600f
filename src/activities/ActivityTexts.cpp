// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activities/ActivityTexts.h"

#include <stdexcept>

namespace activities {
namespace {

// "\r" begins a new line in both boxes; "\u00A0" keeps two words on one line.
TextesActivité activité(std::string consigne, std::string titre, std::array<LigneRésumé, 3> résumé,
                        bool demiLignes = false) {
    // The arguments come by value and are moved on, so the temporaries built from the literals
    // hand over their buffers instead of being copied again.
    TextesActivité textes;
    textes.consigne = std::move(consigne);
    textes.titre = std::move(titre);
    textes.résumé = std::move(résumé);
    textes.demiLignes = demiLignes;
    return textes;
}

// Index k holds activity k+1, the shift textesActivité undoes. Each row is assigned by index, so
// one left out would stay with empty strings rather than stop the build.
std::array<TextesActivité, 12> construitTextes() {
    std::array<TextesActivité, 12> a;
    // The outer two brace levels open std::array and the plain array inside it; the innermost
    // makes one LigneRésumé. That last pair is needed, since a bare literal would take two user
    // conversions, to std::string and then to LigneRésumé. The last line has no "\r", so no empty
    // line follows it.
    a[0] = activité("Déplace le point M pour qu'il soit le milieu du segment [AB].",
                    "Milieu d'un segment",
                    {{{"Les segments [AM] et [MB] ont la même longueur AM=MB\r"},
                      {"et M est un point du segment [AB].\r"},
                      {"Donc M est le milieu du segment [AB]."}}});
    a[1] = activité(
        "Déplace les points M et N pour que la droite (MN) soit la perpendiculaire à la "
        "droite (d) qui\u00A0passe\u00A0par\u00A0le\u00A0point\u00A0A",
        "Perpendiculaire à une droite (d) passant par un point A", {});
    a[2] = activité(
        "Déplace les points M et N pour que la droite (MN) soit la parallèle à la droite "
        "(d)\rqui passe par le point A",
        "Parallèle à une droite (d) passant par un point A", {});
    a[3] = activité(
        "Déplace les points M et N pour que la droite (MN) soit une des hauteurs\r"
        "du triangle ABC",
        "Hauteur d'un triangle (1)",
        {{{"La droite ", true, " passe par un sommet du triangle ABC\r"},
          {"et elle est perpendiculaire au côté opposé.\r"},
          {"Donc la droite ", true, " est une des hauteurs du triangle ABC."}}});
    // The instruction fixes the vertex, so the summary can write (BH) outright and needs no
    // inserted name.
    a[4] = activité(
        "Déplace les points M et N pour que la droite (MN) soit la hauteur issue de B\r"
        "du triangle ABC",
        "Hauteur d'un triangle (2)",
        {{{"La droite (BH) passe par le sommet B du triangle ABC\r"},
          {"et elle est perpendiculaire au côté opposé.\r"},
          {"Donc la droite (BH) est la hauteur issue de B du triangle ABC."}}});
    // The altitude relative to (AB) starts from the opposite vertex C, hence (CH) here.
    a[5] = activité(
        "Déplace les points M et N pour que la droite (MN) soit la hauteur relative au côté "
        "(AB) du\u00A0triangle\u00A0ABC",
        "Hauteur d'un triangle (3)",
        {{{"La droite (CH) est perpendiculaire au côté (AB) du triangle ABC\r"},
          {"et elle passe par le sommet opposé.\r"},
          {"Donc la droite (CH) est la hauteur relative au côté (AB) du triangle ABC."}}});
    // Same summary as activity 5, but a separate copy: a change of wording has to be made in both
    // to keep them alike.
    a[6] = activité(
        "Déplace les points M et N pour que la droite (MN) soit la hauteur issue "
        "de\u00A0B du\u00A0triangle\u00A0ABC",
        "Hauteur d'un triangle (4)",
        {{{"La droite (BH) passe par le sommet B du triangle ABC\r"},
          {"et elle est perpendiculaire au côté opposé.\r"},
          {"Donc la droite (BH) est la hauteur issue de B du triangle ABC."}}});
    // Every space after "soit" is a no-break one, so the rest of the sentence, its two closing
    // spaces included, goes to the next line as one block.
    a[7] = activité(
        "Déplace les points M et N pour que la droite (MN) "
        "soit\u00A0la\u00A0médiatrice\u00A0du\u00A0segment\u00A0[AB].\u00A0\u00A0",
        "Médiatrice d'un segment",
        {{{"La droite (MN) est la perpendiculaire à la droite (AB)\r"},
          {"qui passe par le milieu du segment [AB].\r"},
          {"Donc la droite (MN) est la médiatrice du segment [AB]."}}});
    a[8] = activité(
        "Déplace les points M et N pour que la droite (MN) soit\u00A0une\u00A0des\u00A0"
        "médiatrices\u00A0du\u00A0triangle\u00A0ABC.\u00A0\u00A0",
        "Médiatrices d'un triangle",
        {{{"La droite (MN) est perpendiculaire à l'un des côtés du triangle ABC\r"},
          {"et passe par le milieu de ce côté.\r"},
          {"Donc la droite (MN) est une des médiatrices du triangle ABC."}}});
    // The segments pair the vertices in the order the triangles are named: A with D, B with E, C
    // with F.
    a[9] = activité(
        "Les triangles ABC et DEF sont symétriques par rapport à une droite.\r"
        "Déplace les points M et N  pour que la droite (d) soit cet axe de symétrie.",
        "Symétrie axiale (1)",
        {{{"La droite (d) est la médiatrice des segments [AD], [BE] et [CF].\r"},
          {"Donc les triangles ABC et DEF sont symétriques par rapport à la droite (d)\r"},
          {"et la droite (d) est un axe de symétrie de la figure."}}});
    // Here the pairs are A with E, B with F and C with G, since the second triangle is EFG.
    a[10] = activité(
        "Déplace les points E et F pour que les triangles ABC et EFG\r"
        "soient symétriques par rapport à la droite (d).",
        "Symétrie axiale (2)",
        {{{"La droite (d) est la médiatrice des segments [AE], [BF] et [CG].\r"},
          {"Donc les triangles ABC et EFG sont symétriques par rapport à la droite (d)\r"},
          {"et la droite (d) est un axe de symétrie de la figure."}}});
    // The only row that passes true for demiLignes; the others rely on the default, false.
    a[11] = activité(
        "Déplace les points M ou N pour que les angles A^BN et N^BM\r"
        "soient symétriques par rapport à la droite (d).",
        "Symétrie axiale (3)",
        {{{"Les angles A^BN et N^BM sont adjacents et ont la même mesure.\r"},
          {"Donc la droite (d)=(BN) est la bissectrice de l'angle A^BM\r"},
          {"et les angles A^BN et N^BM sont symétriques par rapport à cette droite."}}},
        true);
    return a;
}

}  // namespace

// The table is built at the first call, once even with several threads, and lives until the
// program ends, so callers may keep the reference.
const TextesActivité& textesActivité(int n) {
    static const std::array<TextesActivité, 12> textes = construitTextes();
    // The test must come before the subtraction and cast: with n = 0, n - 1 would become a huge
    // index, and operator[] checks nothing. Numbers 1 and 12 give indexes 0 and 11.
    if (n < 1 || n > 12) throw std::out_of_range("activity number out of range");
    return textes[static_cast<std::size_t>(n - 1)];
}

}  // namespace activities
