// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure lines that complete a solved activity: they hold the moved points on the exact
// solution, lock them and add the final marks, in UTF-8. One table per kind, indexed by activity.

#include <array>
#include <span>

namespace activities {

using Lignes = std::span<const char* const>;

// The lines of an activity whose completion reads nothing back from the figure (1 to 3, 8 to
// 12); empty for 4 to 7.
Lignes lignesDeComplétion(int activité);

// Activities 4 to 7 draw an altitude and share one sequence.
bool estActivitéHauteur(int activité);
Lignes lignesHauteurDébut();           // hides the construction points
Lignes lignesPiloteDeM(int activité);  // hides and locks a driver of M, where there is one
inline constexpr std::array<const char*, 3> kVariablesFigées = {"tst2", "tst3", "tst4"};
Lignes lignesHauteurBlocage();  // locks and holds the line on the altitude

// Which altitude was drawn, by the first tst variable that equals 1.
struct IssueHauteur {
    const char* nomDroite;
    Lignes avantPlacementDeH;
    bool placeLeNomDeH;  // the activity's own lines for H's name go here
    Lignes aprèsPlacementDeH;
};
const IssueHauteur& issueHauteur(bool tst2VautUn, bool tst3VautUn);
Lignes lignesPlacementDeH(int activité);

}  // namespace activities
