// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The twelve activities the program ships: activity files embedded in it, read by the reader
// that reads a teacher's.

#include "activities/ActivityReader.h"
#include "activities/FigureTexts.h"

namespace activities {
namespace detail {
extern const std::string_view activityFiles[12];
}

const Ensemble& lesDouze() {
    // Their figures are checked by the tests; the window reads each once, as it always did.
    static const Ensemble douze = [] {
        Ensemble e;
        e.titre = "Trivelle";
        e.lesDouze = true;
        for (std::string_view fichier : detail::activityFiles) {
            Ensemble un = litTexte(fichier, Contrôle::FigureNonLue);
            if (un.activités.size() == 1) {
                e.activités.push_back(std::move(un.activités.front()));
            } else {
                Activité a;
                a.erreur = un.erreur;
                e.activités.push_back(std::move(a));
            }
            if (e.activités.back().erreur)
                e.activités.back().erreur->activité = static_cast<int>(e.activités.size());
        }
        return e;
    }();
    return douze;
}

std::string_view activityFigureText(int n) {
    if (n < 1 || n > 12) return {};
    return lesDouze().activités[static_cast<std::size_t>(n - 1)].figure;
}

std::string_view activityFile(int n) {
    if (n < 1 || n > 12) return {};
    return detail::activityFiles[n - 1];
}

}  // namespace activities
