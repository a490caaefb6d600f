// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing test and the completion of a solved figure.

#include "activities/CompletionLines.h"
#include "activities/NumberFormat.h"
#include "shell/Form1.h"

namespace shell {

void Form1::CmdTest_Click() {
    CmdTest->setVisible(false);
    PictTab->setFocus();
    Refresh();
    const std::int16_t résultat =
        Figure(NumAct).executer_commande("Teste égalité des valeurs de test et 1");
    if (résultat != 0) {
        CmdTest->setCaption("Tester à nouveau le dessin");
        // Kept in the figure's tag, from which ChargeExo takes the button's caption when this
        // activity is shown again unsolved.
        Figure(NumAct).setTag(CmdTest->caption());
        CmdTest->setVisible(true);
        Décrit();
        return;
    }
    // Set before ChargeExo, which reads this colour to choose the summary over the instruction.
    // Labels count from 0: activity 4 has label 3.
    LblNumAct(NumAct - 1).setBackColor(kCouleurRéussi);
    // Must also come before ChargeExo, whose summary may append the NomDroite[4] filled in here.
    CompleteExo();
    ChargeExo();
}

void Form1::CompleteExo() {
    // Stays empty for the activities that draw no altitude, which return early below.
    NomDroite[static_cast<std::size_t>(NumAct)].clear();
    platform::FigureControl& figure = Figure(NumAct);
    auto envoie = [&figure](activities::Lignes lignes) {
        for (const char* ligne : lignes) figure.appliquer_ligne(ligne);
    };
    if (!activities::estActivitéHauteur(NumAct)) {
        envoie(activities::lignesDeComplétion(NumAct));
        return;
    }

    envoie(activities::lignesHauteurDébut());
    envoie(activities::lignesPiloteDeM(NumAct));
    // Frozen as constants, so the altitude drawn stays the one chosen whatever the pupil moves.
    for (const char* nom : activities::kVariablesFigées) {
        const std::string variable = nom;
        // Read before the assignment below replaces whatever the variable held with this plain
        // number.
        const double valeur = figure.valeur_variable(variable);
        figure.appliquer_ligne(variable + " =" + activities::nombrePourFigure(valeur));
    }
    envoie(activities::lignesHauteurBlocage());

    // Only tst2 and tst3 are asked, tst2 taking precedence; both false selects the remaining
    // outcome.
    const activities::IssueHauteur& issue = activities::issueHauteur(
        figure.valeur_variable("tst2") == 1.0, figure.valeur_variable("tst3") == 1.0);
    envoie(issue.avantPlacementDeH);
    if (issue.placeLeNomDeH) envoie(activities::lignesPlacementDeH(NumAct));
    envoie(issue.aprèsPlacementDeH);
    NomDroite[static_cast<std::size_t>(NumAct)] = issue.nomDroite;
}

}  // namespace shell
