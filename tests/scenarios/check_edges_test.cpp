// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's check at its thresholds: a point left 4 px off its place is seen off it, and a
// reach under 6 px with the mouse or 12 px with a finger is worth a warning. Told in the very
// words the author reads.
#include <gtest/gtest.h>

#include <string>

#include "activities/ActivityReader.h"
#include "figure-lab/Check.h"

namespace {

using figurelab::Portée;
using figurelab::RapportActivité;
using figurelab::VérificationNommée;

// M slides on the horizontal line through T and passes within `tolérance` of T. The frame is
// 8.875 units across the view's 568 px: 64 px a unit, so that a release a whole number of pixels
// along the line leaves M exactly that many pixels from T.
std::string surLaDroite(const std::string& tolérance) {
    return "Titre :\nSur T\nConsigne :\nAmène M sur T.\nInfo-bulle :\nSur T\nRéussite si :\n"
           "test = 1\nFigure :\n"
           "Figure géométrique\nNuméro de version: 2\n"
           "Position de Roxy: Xmin: -4.4375, Xmax: 4.4375, Ymax: 4\n"
           "Objet dessinable Roxy, particularités: rouge, non dessiné\n"
           "T point de coordonnées (1, 1)\n"
           "   Objet dessinable T, particularités: bleu, marque épaisse\n"
           "U point de coordonnées (2, 1)\n"
           "   Objet dessinable U, particularités: non dessiné\n"
           "d droite (TU)\n"
           "   Objet dessinable d, particularités: non dessiné\n"
           "M point libre sur la droite d\n"
           "   Objet libre M, paramètre: -3\n"
           "   Objet dessinable M, particularités: rouge, marque épaisse\n"
           "test = µ(MT<" +
           tolérance +
           ") (unité de longueur Uoxy)\n"
           "Vérification :\n"
           "# La solution : M sur T\n> mouse -2 1 1 1\nM\n> value test\n1\n";
}

std::string rapportDe(const std::string& texte) {
    const activities::Ensemble set = activities::litTexte(texte);
    EXPECT_FALSE(set.erreur);
    EXPECT_EQ(set.activités.size(), 1u);
    return figurelab::texteDuRapport(figurelab::vérifieActivité(set.activités.at(0), 1));
}

TEST(AuthorsCheckEdges, APointLeftFourPixelsOffIsSeenOffItsPlace) {
    // Within 0.07 units (4.48 px): a release 4 px along the line passes and leaves M 4 px off.
    EXPECT_EQ(rapportDe(surLaDroite("0.07")),
              "Activité 1 « Sur T » : à revoir\n"
              "  réussie : La solution : M sur T\n"
              "  M : réussit lâché jusqu'à 4 px de sa place à la souris, 4 px au doigt (écran "
              "1920 x 1080)\n"
              "    FAUX SUCCÈS : une souris lâchée à 4 px de la place laisse M à 4 px d'elle, et "
              "le dessin réussit\n"
              "    attention : à moins de 6 px à la souris et de 12 px au doigt, l'élève manquera "
              "souvent cette place\n");
    // Within 0.06 units (3.84 px): M is never left more than 3.5 px off.
    EXPECT_EQ(rapportDe(surLaDroite("0.06")),
              "Activité 1 « Sur T » : vérifiée\n"
              "  réussie : La solution : M sur T\n"
              "  M : réussit lâché jusqu'à 3 px de sa place à la souris, 3 px au doigt (écran "
              "1920 x 1080)\n"
              "    attention : à moins de 6 px à la souris et de 12 px au doigt, l'élève manquera "
              "souvent cette place\n");
}

// The report of a check made by hand, so that each reach sits exactly at its bound or one pixel
// short of it.
TEST(AuthorsCheckEdges, AReachShortOfSixPixelsWithTheMouseOrTwelveWithAFingerIsWarned) {
    const std::string kAttention =
        "    attention : à moins de 6 px à la souris et de 12 px au doigt, l'élève manquera "
        "souvent cette place\n";
    const struct {
        double souris, doigt;
        bool attention;
    } cas[] = {
        {6, 12, false}, {5, 12, true}, {6, 11, true}, {5, 11, true}, {30, 30, false},
    };
    for (const auto& c : cas) {
        RapportActivité r;
        r.numéro = 3;
        r.titre = "Le milieu";
        r.vérifications.push_back(VérificationNommée{"La solution", 41, true, {}});
        Portée p;
        p.point = "M";
        p.souris = c.souris;
        p.doigt = c.doigt;
        r.portées.push_back(p);
        const std::string portée = "  M : réussit lâché jusqu'à " + std::to_string(int(c.souris)) +
                                   " px de sa place à la souris, " + std::to_string(int(c.doigt)) +
                                   " px au doigt (écran 1920 x 1080)\n";
        EXPECT_EQ(figurelab::texteDuRapport(r),
                  "Activité 3 « Le milieu » : vérifiée\n  réussie : La solution\n" + portée +
                      (c.attention ? kAttention : ""))
            << c.souris << " " << c.doigt;
    }
}

}  // namespace
