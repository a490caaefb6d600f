// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's check: it must fail an activity whose intended solution does not solve it, whose
// near miss passes, or whose figure accepts a point visibly off its place; and measure the
// hand's reach where the figure holds the point.
#include "figure-lab/Check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/ActivityReader.h"

namespace {

// T fixed; M dragged onto T. `tolérance` is the figure's own test; with `magnétisme` the figure
// holds M on T once its driver M0 comes near, as the activities do.
std::string activité(const std::string& tolérance, bool magnétisme,
                     const std::string& vérification) {
    std::string text =
        "Titre :\nSur T\nConsigne :\nAmène M sur T.\nInfo-bulle :\nSur T\nRéussite si :\n"
        "test = 1\nFigure :\n"
        "Figure géométrique\nNuméro de version: 2\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 4\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n"
        "T point de coordonnées (1, 1)\n"
        "   Objet dessinable T, particularités: bleu, marque épaisse\n"
        "M0 point libre\n   Objet libre M0, paramètres: -2, 1\n"
        "   Objet dessinable M0, particularités: non dessiné\n"
        "M1 image de M0 par la translation de vecteur µ(M0T<0.04)vec(M0,T) (unité de longueur "
        "Uoxy)\n"
        "   Objet dessinable M1, particularités: non dessiné\n"
        "M point libre\n   Objet libre M, paramètres: -2, 1\n"
        "   Objet dessinable M, particularités: rouge, marque épaisse\n"
        "test = µ(MT<" +
        tolérance + ") (unité de longueur Uoxy)\n";
    if (magnétisme) text += "Le point M doit coller au point M1\n";
    return text + "Vérification :\n" + vérification;
}

const char* const kSolution = "# La solution : M sur T\n> mouse -2 1 1.02 1\nM0\n> value test\n1\n";
const char* const kPresque =
    "# Presque : M à côté de T\nfigure: activité\n> drag M0 1.2 1\nok\n> value test\n0\n";

figurelab::RapportActivité vérifie(const std::string& text) {
    const activities::Ensemble set = activities::litTexte(text);
    EXPECT_FALSE(set.erreur) << set.erreur->texte();
    EXPECT_EQ(set.activités.size(), 1u);
    return figurelab::vérifieActivité(set.activités.at(0), 1);
}

TEST(AuthorsCheck, AHeldPointPassesWithTheHandsReach) {
    const auto r = vérifie(activité("0.04", true, std::string(kSolution) + kPresque));
    EXPECT_TRUE(r.réussi()) << figurelab::texteDuRapport(r);
    ASSERT_EQ(r.vérifications.size(), 2u);
    EXPECT_EQ(r.vérifications[0].nom, "La solution : M sur T");
    EXPECT_EQ(r.vérifications[1].nom, "Presque : M à côté de T");
    ASSERT_EQ(r.portées.size(), 1u);
    EXPECT_EQ(r.portées[0].point, "M");
    EXPECT_GE(r.portées[0].souris, 6);
    EXPECT_GE(r.portées[0].doigt, 12);
    EXPECT_GT(r.portées[0].doigt, r.portées[0].souris);
}

// A figure that accepts M up to some 7 px from T: a release 4 px off already passes, and a
// finger's reach falls short though the mouse's does not.
TEST(AuthorsCheck, ToldAFigureThatAcceptsAPointAFewPixelsOff) {
    const auto r = vérifie(activité("0.15", false, kSolution));
    const std::string report = figurelab::texteDuRapport(r);
    EXPECT_FALSE(r.réussi()) << report;
    ASSERT_EQ(r.portées.size(), 1u) << report;
    EXPECT_GE(r.portées[0].souris, 6) << report;
    EXPECT_LT(r.portées[0].doigt, 12) << report;
    EXPECT_NE(report.find("FAUX SUCCÈS : une souris lâchée à 4 px"), std::string::npos) << report;
    EXPECT_NE(report.find("attention : à moins de 6 px à la souris et de 12 px au doigt"),
              std::string::npos)
        << report;
}

TEST(AuthorsCheck, FailsWhatAnAuthorMustMend) {
    struct Case {
        const char* what;
        std::string text;
        const char* said;  // in the report
    };
    const Case cases[] = {
        {"a solution that does not solve",
         activité("0.04", true, "# Loin : M ailleurs\n> mouse -2 1 0 0\nM0\n"), "ne réussit pas"},
        {"a near miss that passes",
         activité("0.04", true,
                  std::string(kSolution) +
                      "# Presque : M tout près\nfigure: activité\n> drag M0 1.01 1\nok\n"
                      "> value test\n0\n"),
         "ÉCHOUÉE : Presque : M tout près"},
        {"a figure that accepts M visibly off T", activité("0.3", false, kSolution), "FAUX SUCCÈS"},
        {"no check at all", activité("0.04", true, ""), "« Vérification : » manque"},
        {"a command with no answer", activité("0.04", true, "> value test\n"),
         "n'a pas de réponse attendue"},
    };
    for (const Case& c : cases) {
        const auto r = vérifie(c.text);
        const std::string report = figurelab::texteDuRapport(r);
        EXPECT_FALSE(r.réussi()) << c.what << "\n" << report;
        EXPECT_NE(report.find(c.said), std::string::npos) << c.what << "\n" << report;
    }
}

// Two free points, M to take onto T and N onto U: the report gives each point's reach once, in
// the order the intended solution left the points at their places.
TEST(AuthorsCheck, ReachesComeInTheOrderTheSolutionLastPlacedThePoints) {
    const std::string figure =
        "Titre :\nDeux points\nConsigne :\nAmène M sur T et N sur U.\nInfo-bulle :\nSur T, "
        "sur U\nRéussite si :\ntest = 1\nFigure :\n"
        "Figure géométrique\nNuméro de version: 2\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 4\n"
        "Objet dessinable Roxy, particularités: rouge, non dessiné\n"
        "T point de coordonnées (1, 1)\n"
        "U point de coordonnées (-1, -2)\n"
        "M point libre\n   Objet libre M, paramètres: -2, 1\n"
        "N point libre\n   Objet libre N, paramètres: 2, -2\n"
        "test = µ(MT<0.04 et NU<0.04) (unité de longueur Uoxy)\n"
        "Vérification :\n# La solution\n";
    struct Case {
        const char* gestures;
        std::vector<std::string> points;
    };
    const Case cases[] = {
        {"> mouse -2 1 1 1\nM\n> mouse 2 -2 -1 -2\nN\n", {"M", "N"}},
        {"> mouse 2 -2 -1 -2\nN\n> mouse -2 1 1 1\nM\n", {"N", "M"}},
        // M first taken halfway, then N placed, then M brought to its place.
        {"> mouse -2 1 0 0\nM\n> mouse 2 -2 -1 -2\nN\n> mouse 0 0 1 1\nM\n", {"N", "M"}},
    };
    for (const Case& c : cases) {
        const auto r = vérifie(figure + c.gestures + "> value test\n1\n");
        const std::string report = figurelab::texteDuRapport(r);
        EXPECT_TRUE(r.erreurs.empty()) << c.gestures << "\n" << report;
        std::vector<std::string> points;
        for (const auto& p : r.portées) points.push_back(p.point);
        EXPECT_EQ(points, c.points) << c.gestures << "\n" << report;
        EXPECT_LT(report.find("  " + c.points[0] + " : réussit lâché"),
                  report.find("  " + c.points[1] + " : réussit lâché"))
            << c.gestures << "\n"
            << report;
    }
}

}  // namespace
