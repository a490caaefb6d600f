// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set opened in the page (web/site/sets.js hands its text): read as the desktop reads
// a set file, then put on the board in place of the one shown.

#include <emscripten/emscripten.h>

#include <string>

#include "activities/ActivityReader.h"
#include "app/web_page.h"
#include "shell/Form1.h"

namespace {

// The set's bytes, written there by the page: a text of up to a megabyte passed as a call's
// argument would be copied to the stack.
std::string reçu;
std::string réponse;

}  // namespace

extern "C" {

// Where the page writes a set of `taille` bytes; null when that is more than a set may hold.
EMSCRIPTEN_KEEPALIVE char* tv_page_set_bytes(int taille) {
    if (taille < 0 || static_cast<std::size_t>(taille) > activities::kTailleMaxFichier)
        return nullptr;
    reçu.assign(static_cast<std::size_t>(taille), '\0');
    return reçu.data();
}

// Empty when the set written is on the board; otherwise, in French, why none of it could be
// used, the board left as it was. An activity of the set that cannot be read still takes its
// place on the board and says why in its instruction box.
EMSCRIPTEN_KEEPALIVE const char* tv_page_open_set() {
    shell::Form1* form = webpage::fenêtre();
    const activities::Ensemble ensemble = activities::litTexte(reçu);
    std::string().swap(reçu);
    réponse.clear();
    if (!form)
        réponse = "le programme n'a pas encore démarré";
    else if (ensemble.erreur || ensemble.activités.empty())
        réponse =
            ensemble.erreur ? ensemble.erreur->texte() : "l'ensemble ne contient aucune activité";
    if (!réponse.empty()) return réponse.c_str();
    form->ChangeEnsemble(ensemble);
    webpage::litLesFiguresEnAttente();
    return réponse.c_str();
}

}  // extern "C"
