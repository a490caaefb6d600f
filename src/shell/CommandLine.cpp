// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

namespace shell {

// Turns the arguments into a LigneDeCommande, then that into the set of activities to open.
// Parsing only records what was asked, and errors come back as text in erreur; ensembleDe later
// reads the path, or takes lesDouze when there is none.
const char* const kAide =
    "Utilisation : trivelle [--suivre] [CHEMIN]\n"
    "\n"
    "Sans argument, Trivelle ouvre ses douze activités.\n"
    "  CHEMIN         ouvre à leur place l'ensemble d'activités de CHEMIN : un fichier .activite\n"
    "                 (une activité, ou un ensemble qui commence par « Ensemble : ») ou un "
    "dossier\n"
    "                 de fichiers .activite, pris dans l'ordre de leurs noms, 12 au plus\n"
    "  --suivre       relit CHEMIN chaque fois qu'il est enregistré, sans fermer la fenêtre\n"
    "  -h, --help     affiche cette aide\n"
    "\n"
    "Le format des fichiers d'activités est décrit dans docs/activites.md.\n";

LigneDeCommande litLaLigneDeCommande(const std::vector<std::string>& arguments) {
    LigneDeCommande ligne;
    bool finDesOptions = false;
    for (const std::string& a : arguments) {
        if (!finDesOptions && (a == "-h" || a == "--help" || a == "--aide")) {
            ligne.aide = true;
        } else if (!finDesOptions && a == "--suivre") {
            ligne.suivre = true;
        } else if (!finDesOptions && a == "--") {
            // From here on every argument is a path, so "-- -x" names a file called "-x".
            finDesOptions = true;
        } else if (!finDesOptions && a.size() > 1 && a.front() == '-') {
            // Returns at the first error, leaving later arguments unread. A lone "-" fails the
            // size test and is taken as a path.
            ligne.erreur =
                "option inconnue « " + a + " » (trivelle --help dit lesquelles existent)";
            return ligne;
        } else if (ligne.chemin) {
            ligne.erreur =
                "un seul chemin à la fois : « " + ligne.chemin->string() + " » et « " + a + " »";
            return ligne;
        } else {
            ligne.chemin = std::filesystem::path(a);
        }
    }
    // Checked after the loop because the path may follow --suivre; a request for help needs no
    // path.
    if (ligne.suivre && !ligne.chemin && !ligne.aide)
        ligne.erreur = "--suivre demande le chemin du fichier ou du dossier à suivre";
    return ligne;
}

activities::Ensemble ensembleDe(const LigneDeCommande& ligne) {
    if (!ligne.chemin) return activities::lesDouze();
    return activities::litChemin(*ligne.chemin);
}

}  // namespace shell
