// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Activity files: one French text an activity, and sets of up to twelve (a folder of such files,
// or one file holding several). The format is described, for authors, in docs/activites.md. Plain
// C++: no window here, so the tools, tests and fuzzers read activities as the window does.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace activities {

// Bounds on what a file may ask of the program: a set comes from a mail or a link.
inline constexpr std::size_t kTailleMaxFichier = 1 << 20;  // bytes
inline constexpr std::size_t kLongueurMaxLigne = 4000;     // bytes, as the engine's own bound
inline constexpr std::size_t kActivitésMax = 12;
inline constexpr std::size_t kObjetsMax = 20000;         // per figure, macro instances included
inline constexpr std::size_t kEntréesMaxDossier = 1000;  // entries of a folder looked at

// Why an activity, or a whole set, cannot be read. French, for the author.
struct Erreur {
    int activité = 0;     // 1-based place in the set; 0 for the set as a whole
    std::string fichier;  // the file's name where the set is a folder; empty otherwise
    int ligne = 0;        // 1-based line of that file; 0 where no line is at fault
    std::string message;  // what is wrong and what was expected

    // "Activité 3, ligne 29 : « … » n'est pas une construction connue", as the window shows it.
    std::string texte() const;
};

// The lines sent at a success when a frozen value equals a number ("Complétion si tst2 = 1 :"),
// and the name the summary then gives the drawn line ("Droite si tst2 = 1 :").
struct Cas {
    std::string variable;
    double valeur = 0;
    std::vector<std::string> lignes;
    std::string droite;
};

struct Activité {
    std::string titre;     // shown once solved, printers' markup
    std::string consigne;  // shown while unsolved; its lines joined by "\r"
    // One EcritRésumé call a line; every line but the last ends with "\r". "{droite}" stands for
    // the name of the drawn line chosen at the success.
    std::vector<std::string> résumé;
    bool résuméAéré = false;        // half a line of space after every summary line but the last
    std::string infoBulle;          // the tooltip of the activity's number
    std::string réussite = "test";  // the figure's value that must equal 1
    // The figure text, every line ended by "\r\n" as the figures are stored.
    std::string figure;
    int ligneDeLaFigure = 0;  // the file's line of the figure text's first line
    // At a success, in this order: `complétion`, then each of `valeursFigées` read and sent back
    // as a constant ("tst2 = 1"), then the lines of the first of `cas` whose frozen value equals
    // its number, or else `sinon`.
    std::vector<std::string> complétion;
    std::vector<std::string> valeursFigées;
    std::vector<Cas> cas;
    std::optional<Cas> sinon;  // variable empty
    // The author's checks, in figure-lab's scenario syntax, kept as written.
    std::vector<std::string> vérification;
    int ligneDeLaVérification = 0;

    std::string fichier;  // where the set is a folder: this activity's file name
    // Set when the activity cannot be read: it keeps its place in the board, the others work.
    std::optional<Erreur> erreur;

    // The first of `cas` whose variable has its value among `valeurs`, else `sinon`, else null.
    const Cas* casChoisi(const std::vector<std::pair<std::string, double>>& valeurs) const;
};

struct Ensemble {
    std::string titre;                // the set's title; the folder's name for a folder
    bool lesDouze = false;            // the twelve the program ships, not a set read from outside
    std::vector<Activité> activités;  // in the board's order, 1 to 12 of them
    // Set when nothing of the set can be used (no activity, more than twelve, too large, not a
    // file or folder); `activités` is then empty.
    std::optional<Erreur> erreur;

    // Every error, the set's and its activities', in order.
    std::vector<Erreur> erreurs() const;
};

// How far the engine checks a file while it is read. A teacher's set is checked whole, so that a
// figure or completion line that cannot be read is told at its line; the twelve are checked by
// the tests and read by the window once, as before.
enum class Contrôle {
    Complet,       // the figure read, and its completion sent to it along each way it can take
    FigureLue,     // the figure read
    FigureNonLue,  // the sections alone
};

// One file's text: a single activity, or a set ("Ensemble :" first).
Ensemble litTexte(std::string_view texte, Contrôle contrôle = Contrôle::Complet);
// A file or a folder on disk. A folder's activities are its files ending in ".activite", in the
// order of their names; nothing outside the folder is read.
Ensemble litChemin(const std::filesystem::path& chemin, Contrôle contrôle = Contrôle::Complet);

// The twelve activities the program ships, read once from the files embedded in it.
const Ensemble& lesDouze();

}  // namespace activities
