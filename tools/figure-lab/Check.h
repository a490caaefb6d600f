// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The author's check of an activity: its own checks (the "Vérification :" section, in the
// scenario syntax), then a sweep of the pupil's hand around each place the intended solution
// puts a point, with the mouse and with a finger. What it finds is said in French, for the
// activity's author.

#include <string>
#include <vector>

#include "activities/ActivityReader.h"
#include "figure/geom/values.h"

namespace figurelab {

// The figure's view in a window on a 1920 x 1080 screen, in logical pixels: distances are told
// as a pupil at such a screen sees them.
inline constexpr int kVueLargeur = 852;
inline constexpr int kVueHauteur = 568;

struct VérificationNommée {
    std::string nom;  // the comment above it, or "vérification N"
    int ligne = 0;    // the file's line where it starts
    bool réussie = false;
    std::string détail;  // why it failed: the line, the answer expected and the one given
};

// How far from its right place a release of one point still solves the drawing.
struct Portée {
    std::string point;
    figure::Vec place;  // where the intended solution puts it, in the figure's coordinates
    double souris = 0;  // pixels: every release within it passes, with the mouse
    double doigt = 0;   // the same with a finger
    // A release that left the point visibly off its place, and still passed: the figure accepts
    // a wrong drawing. Empty when none did.
    std::string fauxSuccès;
};

struct RapportActivité {
    int numéro = 0;
    std::string titre;
    std::vector<VérificationNommée> vérifications;
    std::vector<Portée> portées;
    std::vector<std::string> erreurs;  // what stops the check itself, in French
    bool réussi() const;
};

// Checks one activity read by the reader; `numéro` is its place in the set.
RapportActivité vérifieActivité(const activities::Activité& activité, int numéro);

// The report as the author reads it: a line a check, a line a point.
std::string texteDuRapport(const RapportActivité& rapport);

}  // namespace figurelab
