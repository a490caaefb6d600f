// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing test and the completion of a solved figure.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "shell/Form1.h"
#include "shell/NumberFormat.h"

namespace shell {

// Tests the drawing of the current activity and completes the figure of a solved one, whether
// solved now or restored. A result of 0 from the figure's command counts as success: the number
// turns green, the figure is completed, the frozen values go to RéussiteAnnoncée if it is set, and
// the activity is loaded again. RestaureRéussite takes such values back and applies them before
// running the same ComplèteActivité.
void Form1::CmdTest_Click() {
    CmdTest->setVisible(false);
    PictTab->setFocus();
    Refresh();
    const std::int16_t résultat = Figure(NumAct).executer_commande(
        "Teste égalité des valeurs de " + ActivitéDe(NumAct).réussite + " et 1");
    if (résultat != 0) {
        CmdTest->setCaption("Tester à nouveau le dessin");
        Figure(NumAct).setTag(CmdTest->caption());
        CmdTest->setVisible(true);
        Décrit();
        return;
    }
    LblNumAct(NumAct - 1).setBackColor(kCouleurRéussi);
    CompleteExo();
    if (RéussiteAnnoncée) {
        ValeursFigées figées;
        // Read after CompleteExo, which has just frozen them, so the values announced are those
        // the completed figure holds.
        for (const std::string& variable : ActivitéDe(NumAct).valeursFigées)
            figées.emplace_back(variable, Figure(NumAct).valeur_variable(variable));
        RéussiteAnnoncée(NumAct, figées);
    }
    ChargeExo();
}

void Form1::CompleteExo() {
    ComplèteActivité(NumAct);
}

void Form1::RestaureRéussite(int n, const ValeursFigées& figées) {
    if (n < 1 || n > NombreDActivités() || ActivitéDe(n).erreur) return;
    // A success already on the board is left alone, so its completion lines are not applied a
    // second time.
    if (LblNumAct(n - 1).backColor() == kCouleurRéussi) return;
    const activities::Activité& activité = ActivitéDe(n);
    platform::FigureControl& figure = Figure(n);
    for (const auto& [variable, valeur] : figées) {
        const bool figée = std::find(activité.valeursFigées.begin(), activité.valeursFigées.end(),
                                     variable) != activité.valeursFigées.end();
        // Only variables the activity itself lists are accepted. A value that is not finite is
        // skipped, because nombrePourFigure would write it as 0.
        if (figée && std::isfinite(valeur))
            figure.appliquer_ligne(variable + " =" + nombrePourFigure(valeur));
    }
    LblNumAct(n - 1).setBackColor(kCouleurRéussi);
    ComplèteActivité(n);
    if (n == NumAct)
        ChargeExo();
    else
        Décrit();
}

void Form1::ComplèteActivité(int n) {
    NomDroite[static_cast<std::size_t>(n)].clear();
    const activities::Activité& activité = ActivitéDe(n);
    platform::FigureControl& figure = Figure(n);
    for (const std::string& ligne : activité.complétion) figure.appliquer_ligne(ligne);
    // Frozen as constants, so that what the completion chose stays chosen whatever the pupil
    // moves next.
    for (const std::string& variable : activité.valeursFigées) {
        const double valeur = figure.valeur_variable(variable);
        // The blank after the sign comes from nombrePourFigure: 0.5 gives "x = 0.5" and -0.5 gives
        // "x =-0.5" for a variable x.
        figure.appliquer_ligne(variable + " =" + nombrePourFigure(valeur));
    }
    // Read back from the figure after the freezing, so the case is chosen on what the figure now
    // holds.
    std::vector<std::pair<std::string, double>> figées;
    for (const std::string& variable : activité.valeursFigées)
        figées.emplace_back(variable, figure.valeur_variable(variable));
    // With no matching case, no further line is applied and the activity's NomDroite entry stays
    // empty, as cleared above.
    if (const activities::Cas* cas = activité.casChoisi(figées)) {
        for (const std::string& ligne : cas->lignes) figure.appliquer_ligne(ligne);
        NomDroite[static_cast<std::size_t>(n)] = cas->droite;
    }
}

}  // namespace shell
