// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts each activity shows: its instruction while unsolved, its title and summary once
// solved, in UTF-8. One row per activity.

#include <array>
#include <string>
#include <utility>

namespace activities {

struct LigneRésumé {
    LigneRésumé() = default;
    LigneRésumé(std::string début)
        : texte(std::move(début)) {}  // NOLINT: a plain line reads as text
    LigneRésumé(std::string début, bool nom, std::string fin)
        : texte(std::move(début)), avecNomDroite(nom), suite(std::move(fin)) {}

    std::string texte;
    // Activity 4 names the altitude the pupil drew: NomDroite(4) goes between texte and suite.
    bool avecNomDroite = false;
    std::string suite;
};

struct TextesActivité {
    std::string consigne;
    std::string titre;
    // Empty lines are not printed (activities 2 and 3 have none).
    std::array<LigneRésumé, 3> résumé;
    // Half a line of space after summary lines 1 and 2.
    bool demiLignes = false;
};

// n from 1 to 12.
const TextesActivité& textesActivité(int n);

}  // namespace activities
