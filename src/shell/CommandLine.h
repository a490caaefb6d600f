// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program is asked on its command line: nothing (the twelve), a teacher's set, the same
// set followed as its author saves it, or its help. The toolkit's own options are gone by then.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityReader.h"

namespace shell {

struct LigneDeCommande {
    bool aide = false;
    bool suivre = false;                          // --suivre: read again at each save
    std::optional<std::filesystem::path> chemin;  // an activity file, a set file or a folder
    std::string erreur;                           // French; the program then ends with status 2
};

// `arguments` without the program's name.
LigneDeCommande litLaLigneDeCommande(const std::vector<std::string>& arguments);

// What `trivelle --help` prints.
extern const char* const kAide;

// The set the board opens with: the twelve, or the one named (whatever its errors: the window
// tells them).
activities::Ensemble ensembleDe(const LigneDeCommande& ligne);

}  // namespace shell
