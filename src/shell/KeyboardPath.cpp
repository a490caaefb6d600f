// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/KeyboardPath.h"

#include <algorithm>

namespace shell {

// Finds the neighbouring stop by comparing values, genre first and then rang, so `depuis` need not
// be on the path itself. With two numbers and two points, going forward from {Point, -1} gives
// {Point, 0} and going back gives {Numéro, 1}; past either end the search wraps round.
std::optional<Arrêt> arrêtVoisin(const std::vector<Arrêt>& arrêts, std::optional<Arrêt> depuis,
                                 bool enAvant) {
    if (arrêts.empty()) return std::nullopt;
    if (!depuis) return enAvant ? arrêts.front() : arrêts.back();
    if (enAvant) {
        const auto suivant =
            std::find_if(arrêts.begin(), arrêts.end(), [&](const Arrêt& a) { return a > *depuis; });
        return suivant != arrêts.end() ? *suivant : arrêts.front();
    }
    const auto précédent =
        std::find_if(arrêts.rbegin(), arrêts.rend(), [&](const Arrêt& a) { return a < *depuis; });
    return précédent != arrêts.rend() ? *précédent : arrêts.back();
}

}  // namespace shell
