// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading an activity: its instruction and test button while unsolved, its title and summary
// once solved. Rebuilt from the current state on every call.

#include "platform/Events.h"
#include "printing/Printers.h"
#include "shell/Form1.h"

namespace shell {

void Form1::EcritConsigne(const std::string& hypo) {
    printing::EcritConsigne(*PictHypo, hypo, TaillePolice);
}

void Form1::EcritRésumé(const std::string& conclusion, std::int16_t Reprise) {
    printing::EcritRésumé(*PictDonc, conclusion, Reprise, TaillePolice);
}

void Form1::ChargeExo() {
    PictHypo->setVisible(false);
    PictDonc->setVisible(false);
    CmdTest->setVisible(false);
    Refresh();

    EcritRésumé(std::string(), 0);
    ConsigneAffichée.clear();
    RésuméAffiché.clear();
    PictHypo->setAutoRedraw(true);
    PictHypo->cls();
    PictHypo->setAutoRedraw(false);

    const activities::Activité& activité = ActivitéDe(NumAct);
    platform::FigureControl& figure = Figure(NumAct);
    if (activité.erreur) {
        // An activity that cannot be read says why where its instruction would be; it has no
        // drawing to test.
        ConsigneAffichée = activité.erreur->texte();
        EcritConsigne(ConsigneAffichée);
        PictHypo->setVisible(true);
    } else if (LblNumAct(NumAct - 1).backColor() == kCouleurRéussi) {
        const std::string& droite = NomDroite[static_cast<std::size_t>(NumAct)];
        for (std::size_t k = 0; k < activité.résumé.size(); ++k) {
            std::string texte = activité.résumé[k];
            for (std::size_t p = texte.find("{droite}"); p != std::string::npos;
                 p = texte.find("{droite}", p + droite.size()))
                texte.replace(p, 8, droite);
            EcritRésumé(texte, k == 0 ? std::int16_t{0} : std::int16_t{-1});
            RésuméAffiché += texte;
            if (activité.résuméAéré && k + 1 < activité.résumé.size())
                PictDonc->setCurrentY(PictDonc->currentY() + PictDonc->textHeight("A") / 2.0f);
        }
        if (!activité.titre.empty()) EcritConsigne(activité.titre);
        ConsigneAffichée = activité.titre;
        PictHypo->setVisible(true);
        PictDonc->setVisible(true);
    } else {
        if (!activité.consigne.empty()) EcritConsigne(activité.consigne);
        ConsigneAffichée = activité.consigne;
        PictHypo->setVisible(true);
        if (figure.tag().empty()) figure.setTag("Tester le dessin");
        CmdTest->setCaption(figure.tag());
        CmdTest->setVisible(true);
    }

    Refresh();
    // Before the events waiting: one of them may load another activity, told after this one.
    Décrit();
    platform::processPendingEvents();
}

}  // namespace shell
