// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading an activity: its instruction and test button while unsolved, its title and summary
// once solved. Rebuilt from the current state on every call.

#include "activities/ActivityTexts.h"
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

    const activities::TextesActivité& textes = activities::textesActivité(NumAct);
    platform::FigureControl& figure = Figure(NumAct);
    if (LblNumAct(NumAct - 1).backColor() == kCouleurRéussi) {
        for (std::size_t k = 0; k < textes.résumé.size(); ++k) {
            const activities::LigneRésumé& ligne = textes.résumé[k];
            if (ligne.texte.empty()) continue;
            std::string texte = ligne.texte;
            if (ligne.avecNomDroite) texte += NomDroite[4];
            texte += ligne.suite;
            EcritRésumé(texte, k == 0 ? std::int16_t{0} : std::int16_t{-1});
            RésuméAffiché += texte;
            if (textes.demiLignes && k < 2)
                PictDonc->setCurrentY(PictDonc->currentY() + PictDonc->textHeight("A") / 2.0f);
        }
        if (!textes.titre.empty()) EcritConsigne(textes.titre);
        ConsigneAffichée = textes.titre;
        PictHypo->setVisible(true);
        PictDonc->setVisible(true);
    } else {
        if (!textes.consigne.empty()) EcritConsigne(textes.consigne);
        ConsigneAffichée = textes.consigne;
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
