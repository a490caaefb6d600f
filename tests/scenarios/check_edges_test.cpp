// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's check at its thresholds: a point left 4 px off its place is seen off it, and a
// reach under 6 px with the mouse or 12 px with a finger is worth a warning. Told in the very
// words the author reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityReader.h"
#include "figure-lab/Check.h"

namespace {

using figurelab::Portée;
using figurelab::RapportActivité;
using figurelab::VérificationNommée;

// M slides on the horizontal line through T and passes within `tolérance` of T. The frame is
// 8.875 units across the view's 568 px: 64 px a unit, so that a release a whole number of pixels
// along the line leaves M exactly that many pixels from T.
const char* const kSolution = "# La solution : M sur T\n> mouse -2 1 1 1\nM\n> value test\n1\n";

std::string surLaDroite(const std::string& tolérance, const std::string& vérification = kSolution) {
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
           "Vérification :\n" +
           vérification;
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

// An editor's blanks around a check's lines are no part of them: the name the report gives, the
// command run and the answer expected are the words between.
TEST(AuthorsCheckEdges, BlanksAroundTheLinesOfACheckAreNotPartOfThem) {
    const std::string texte = surLaDroite("0.04");
    const std::string section = "Vérification :\n";
    const std::string avecBlancs =
        texte.substr(0, texte.find(section) + section.size()) +
        "\t # La solution : M sur T \t \n  > mouse -2 1 1 1\t\n\tM \n> value test \t\n 1\t \n";
    const activities::Ensemble set = activities::litTexte(avecBlancs);
    ASSERT_FALSE(set.erreur);
    const RapportActivité r = figurelab::vérifieActivité(set.activités.at(0), 1);
    ASSERT_EQ(r.vérifications.size(), 1u) << figurelab::texteDuRapport(r);
    EXPECT_EQ(r.vérifications[0].nom, "La solution : M sur T");
    EXPECT_TRUE(r.vérifications[0].réussie) << r.vérifications[0].détail;
}

// An expected answer belongs to the command just above it: one with no command before it, or
// after a command already answered, is an error at its line, and nothing is run.
TEST(AuthorsCheckEdges, AnAnswerWithoutItsCommandIsToldAtItsLine) {
    const std::string texte = surLaDroite("0.04");
    const std::string section = "Vérification :\n";
    const std::size_t fin = texte.find(section) + section.size();
    const int ligne = 1 + static_cast<int>(std::count(texte.begin(), texte.begin() + fin, '\n'));
    for (const auto& [vérification, àLaLigne] :
         {std::pair{"1\n> value test\n1\n", 0}, std::pair{"> value test\n1\n1\n", 2},
          std::pair{"# La solution\n> mouse -2 1 1 1\nM\nM\n", 3}}) {
        const activities::Ensemble set = activities::litTexte(texte.substr(0, fin) + vérification);
        ASSERT_FALSE(set.erreur);
        const RapportActivité r = figurelab::vérifieActivité(set.activités.at(0), 1);
        EXPECT_EQ(r.erreurs,
                  (std::vector<std::string>{"ligne " + std::to_string(ligne + àLaLigne) +
                                            " : une réponse attendue sans commande avant elle"}))
            << vérification;
        EXPECT_TRUE(r.vérifications.empty()) << vérification;
    }
}

// The sweep goes out to 30 px in every direction and stops counting the reach at the first
// distance where one release fails, whatever passes further out; a point placed twice by the
// solution is swept once, from where its last gesture left it.
TEST(AuthorsCheckEdges, TheReachIsTheFirstDistanceEveryReleasePassesUpTo) {
    const struct {
        const char* tolérance;
        const char* solution;
        const char* portée;
    } cas[] = {
        // Held up to 64 px: the whole sweep passes.
        {"1", kSolution, "jusqu'à 30 px de sa place à la souris, 30 px au doigt"},
        // Passing up to 3 px and again from 5 px: 4 px along the line fails.
        {"0.05 ou MT>0.07", kSolution, "jusqu'à 3 px de sa place à la souris, 3 px au doigt"},
        {"0.06", "# Deux fois\n> mouse -2 1 0 1\nM\n> mouse 0 1 1 1\nM\n> value test\n1\n",
         "jusqu'à 3 px de sa place à la souris, 3 px au doigt"},
    };
    for (const auto& c : cas) {
        const activities::Ensemble set = activities::litTexte(surLaDroite(c.tolérance, c.solution));
        ASSERT_FALSE(set.erreur) << set.erreur->texte();
        const RapportActivité r = figurelab::vérifieActivité(set.activités.at(0), 1);
        const std::string rapport = figurelab::texteDuRapport(r);
        ASSERT_EQ(r.portées.size(), 1u) << rapport;
        EXPECT_NE(
            rapport.find("  M : réussit lâché " + std::string(c.portée) + " (écran 1920 x 1080)\n"),
            std::string::npos)
            << c.tolérance << "\n"
            << rapport;
    }
}

}  // namespace
