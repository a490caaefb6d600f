// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard's one path through the window: the twelve numbers of the board, the movable
// points of the figure in front, the test button. Tab goes one stop forward, Shift+Tab one
// back, round and round. Which control a stop is, and giving it the focus, are the window's.

#include <compare>
#include <optional>
#include <vector>

namespace shell {

struct Arrêt {
    // In the order of the path.
    enum Genre : int { Numéro = 0, Point = 1, Bouton = 2 };
    Genre genre;
    // The label's index, or the point's rank in the figure's keyboard order; 0 for the button.
    int rang = 0;
    auto operator<=>(const Arrêt&) const = default;
};

// The stop after (or before) `depuis` on the path `arrêts`, given in the path's order. `depuis`
// need not be a stop of the path (a point since locked, a hidden button, the figure held with
// no point chosen): the path goes on from where it would stand. With no `depuis`, the path
// starts at its first stop (forward) or its last. None on an empty path.
std::optional<Arrêt> arrêtVoisin(const std::vector<Arrêt>& arrêts, std::optional<Arrêt> depuis,
                                 bool enAvant);

}  // namespace shell
