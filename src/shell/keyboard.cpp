// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's path: Tab and Shift+Tab through the numbers, the figure's points and the test
// button. Return or Space on a number or on the button is its click (the controls' own).

#include <algorithm>
#include <string>

#include "shell/Form1.h"

namespace shell {

std::vector<Arrêt> Form1::ArrêtsDuClavier() {
    std::vector<Arrêt> arrêts;
    for (int i = 0; i < NombreDActivités(); ++i) arrêts.push_back({Arrêt::Numéro, i});
    const int points = static_cast<int>(Figure(NumAct).pointsMobiles().size());
    for (int i = 0; i < points; ++i) arrêts.push_back({Arrêt::Point, i});
    if (CmdTest->Visible()) arrêts.push_back({Arrêt::Bouton, 0});
    return arrêts;
}

std::optional<Arrêt> Form1::ArrêtAuClavier() {
    for (int i = 0; i < NombreDActivités(); ++i) {
        if (LblNumAct(i).holdsFocus()) return Arrêt{Arrêt::Numéro, i};
    }
    if (CmdTest->holdsFocus()) return Arrêt{Arrêt::Bouton, 0};
    platform::FigureControl& figure = Figure(NumAct);
    if (figure.holdsKeyboard()) {
        const std::vector<std::string> points = figure.pointsMobiles();
        const auto trouvé = std::find(points.begin(), points.end(), figure.pointChoisi());
        // -1 when the figure holds the keyboard on no point.
        const auto rang = trouvé == points.end() ? -1 : trouvé - points.begin();
        return Arrêt{Arrêt::Point, static_cast<int>(rang)};
    }
    return std::nullopt;
}

void Form1::Form_Tab(bool EnAvant) {
    std::optional<Arrêt> depuis = ArrêtAuClavier();
    if (!depuis && dernierArrêt_) {
        depuis = dernierArrêt_;
        // The figure may have changed since (another activity, a lock): it is entered anew.
        if (depuis->genre == Arrêt::Point) depuis->rang = -1;
    }
    if (const std::optional<Arrêt> vers = arrêtVoisin(ArrêtsDuClavier(), depuis, EnAvant))
        DonneLeClavier(*vers);
}

void Form1::DonneLeClavier(const Arrêt& arrêt) {
    switch (arrêt.genre) {
        case Arrêt::Numéro:
            LblNumAct(arrêt.rang).setFocus();
            break;
        case Arrêt::Point: {
            const std::vector<std::string> points = Figure(NumAct).pointsMobiles();
            if (arrêt.rang < 0 || static_cast<std::size_t>(arrêt.rang) >= points.size()) return;
            Figure(NumAct).choisitPoint(points[static_cast<std::size_t>(arrêt.rang)]);
            break;
        }
        case Arrêt::Bouton:
            CmdTest->setFocus();
            break;
    }
    dernierArrêt_ = arrêt;
    Décrit();
}

}  // namespace shell
