// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activities/CompletionLines.h"

namespace activities {
namespace {

// Leading blanks are part of the lines.
constexpr const char* kActivité1[] = {
    "   Objet dessinable M, particularités: nom au-dessus, marque épaisse",
    "   Objet dessinable M0, particularités: non dessiné",
    "Cm0 (touche R) position mémorisée de A, B",
    "   Paramètres pour Cm0: 0.6 0.4 0.4 0.3",
    "Le point M doit coller au point I",
    "Objets libres bloqués: M,M0",
};
// Used for both activities 2 and 3, so an edit changes both, and each figure must have M, N, M0,
// N0, M1 and N1.
constexpr const char* kActivités2et3[] = {
    "   Objet dessinable M, particularités: non dessiné",
    "   Objet dessinable M0, particularités: non dessiné",
    "   Objet dessinable N, particularités: non dessiné",
    "   Objet dessinable N0, particularités: non dessiné",
    "Le point M doit coller au point M1",
    "Le point N doit coller au point N1",
    "Objets libres bloqués: M,M0,N,N0",
};
// Unlike activities 2 and 3, M and N stay visible here with a fine mark; only M0 and N0 are
// hidden.
constexpr const char* kActivité8[] = {
    "   Objet dessinable M, particularités: nom au-dessus, nom à droite, marque fine",
    "   Objet dessinable N, particularités: nom au-dessus, nom à droite, marque fine",
    "   Objet dessinable M0, particularités: non dessiné",
    "   Objet dessinable N0, particularités: non dessiné",
    "Le point M doit coller au point S",
    "Le point N doit coller au point N1",
    "Objets libres bloqués: M,N,M0,N0",
};
// M and N are built on M01 and N01: those are what a drag moves, and what R would put back
// where the activity started unless the solved drawing becomes what R keeps.
constexpr const char* kActivité9[] = {
    "   Objet dessinable M, particularités: marque fine",
    "   Objet dessinable N, particularités: marque fine",
    "Cm0 (touche R) position mémorisée de Roxy, M01, N01",
    "Objets libres bloqués: M01,N01",
};
// A comma between the two literals would turn this one line into two and cut the nine numbers
// after the fourth.
constexpr const char* kActivité10[] = {
    // One line, split to fit; the parentheses say so to the compiler.
    ("   Paramètres pour Cm0: -0.17307692308 -0.13461538462 -0.36919305822 0.84596529108 "
     "0.30094473462 0.60104579545 0.36783422002 0.50304336249 1.72924562517"),
    "   Objet dessinable M01, particularités: non dessiné",
    "   Objet dessinable N01, particularités: non dessiné",
    "   Objet dessinable M, particularités: non dessiné",
    "   Objet dessinable N, particularités: non dessiné",
    "Objets libres bloqués: M,N,M01,N01",
};
// E5 is A moved by the vector from A to A1, so it falls on A1; F2 falls on B1 in the same way. The
// three "=1" lines then turn the tests into constants at their success value, so they no longer
// depend on where the points are.
constexpr const char* kActivité11[] = {
    "  Objet dessinable E, particularités: nom au-dessus",
    "  Objet dessinable F, particularités: nom au-dessous, nom à droite",
    "  Objet dessinable E0, particularités: non dessiné",
    "  Objet dessinable F0, particularités: non dessiné",
    "E5 image de A par la translation de vecteur vec(A,A1)",
    "F2 image de B par la translation de vecteur vec(B,B1)",
    "test=1",
    "tst1=1",
    "tst2=1",
    "Objets libres bloqués: E,F,E0,F0",
};
// The two joined literals give Cm0 its seven numbers as a single line. Only N is glued and locked;
// M is not mentioned.
constexpr const char* kActivité12[] = {
    "Objet dessinable N, particularités: nom au-dessous, nom à droite, marque épaisse",
    ("Paramètres pour Cm0: 20.0000000002 -18.88923127839 74.10690885054 -3.21393804843 "
     "3.83022221559 1.69047304696 3.62523114815"),
    "Le point N doit coller au point S",
    "Objets libres bloqués: N",
};

// Thirteen slots let the activity number serve as the index, with slot 0 as filler. Slots 4 to 7
// are empty because the altitude activities get their lines from the separate tables below.
// Activities 2 and 3 share one list.
constexpr std::array<Lignes, 13> kComplétions = {
    Lignes{},
    Lignes{kActivité1},
    Lignes{kActivités2et3},
    Lignes{kActivités2et3},
    Lignes{},
    Lignes{},
    Lignes{},
    Lignes{},
    Lignes{kActivité8},
    Lignes{kActivité9},
    Lignes{kActivité10},
    Lignes{kActivité11},
    Lignes{kActivité12},
};

// M0 is absent from this list, common to the altitude activities; activity 7 hides it through
// kPiloteDeM7.
constexpr const char* kHauteurDébut[] = {
    "   Objet dessinable M, particularités: non dessiné",
    "   Objet dessinable N, particularités: non dessiné",
    "   Objet dessinable N0, particularités: non dessiné",
};
// Activity 7 moves M through a driver on a circle, drawn as a red cross: it goes with M.
constexpr const char* kPiloteDeM7[] = {
    "   Objet dessinable M0, particularités: non dessiné",
    "Objets libres bloqués: M0",
};
// The eighth entry is index 7, the only one filled. Adding or dropping a Lignes{} before it would
// give the lines to another activity.
constexpr std::array<Lignes, 13> kPilotesDeM = {
    Lignes{}, Lignes{}, Lignes{}, Lignes{}, Lignes{}, Lignes{}, Lignes{}, Lignes{kPiloteDeM7},
    Lignes{}, Lignes{}, Lignes{}, Lignes{}, Lignes{},
};

// M0 is not locked here either: kPiloteDeM7 does it for activity 7.
constexpr const char* kHauteurBlocage[] = {
    "Objets libres bloqués: M,N,N0",
    "Le point M doit coller au point O",
    "Le point N doit coller au point S",
};

// The altitude from C meets the opposite side (AB), so H is taken there. The digits go together:
// m1 with K'1 here, m2 with K'2 for A, m3 with K'3 for B.
constexpr const char* kIssueCH[] = {
    "H point d'intersection des droites (MN) et (AB)",
    "   Objet dessinable H, particularités: nom au-dessus, nom à gauche",
    "m1 marque l'angle droit en K'1 à la droite (K'1C)",
};
constexpr const char* kIssueAH[] = {
    "   Objet dessinable A, particularités: nom au-dessus, nom à droite",
    "H point d'intersection des droites (MN) et (BC)",
    "   Objet dessinable H, particularités: nom au-dessous, nom à gauche",
    "m2 marque l'angle droit en K'2 à la droite (K'2A)",
};
// The (BH) lines are in two parts, and neither says how H is drawn, unlike the (CH) and (AH)
// lists. That line varies with the activity and is kept in kPlacementsDeH.
constexpr const char* kIssueBHAvant[] = {
    "   Objet dessinable B, particularités: bleu, nom au-dessous",
    "H point d'intersection des droites (MN) et (AC)",
};
constexpr const char* kIssueBHAprès[] = {
    "m3 marque l'angle droit en K'3 à la droite (K'3B)",
};

// In these three constants the flag is true for (BH) alone, the one whose own lines leave the
// drawing of H open.
const IssueHauteur kCH{"(CH)", Lignes{kIssueCH}, false, Lignes{}};
const IssueHauteur kAH{"(AH)", Lignes{kIssueAH}, false, Lignes{}};
const IssueHauteur kBH{"(BH)", Lignes{kIssueBHAvant}, true, Lignes{kIssueBHAprès}};

constexpr const char* kPlacementH4[] = {"   Objet dessinable H, particularités: nom au-dessus"};
constexpr const char* kPlacementH5[] = {
    "   Objet dessinable H, particularités: nom au-dessus, nom à droite"};
constexpr const char* kPlacementH7[] = {
    "   Objet dessinable H, particularités: nom à droite",
    "A la place de H, afficher:  H",
};
// Filled for 4, 5 and 7, where the altitude can be (BH). Slot 6 stays empty: that activity asks
// for (CH), whose list already places the name of H.
constexpr std::array<Lignes, 13> kPlacementsDeH = {
    Lignes{},
    Lignes{},
    Lignes{},
    Lignes{},
    Lignes{kPlacementH4},
    Lignes{kPlacementH5},
    Lignes{},
    Lignes{kPlacementH7},
    Lignes{},
    Lignes{},
    Lignes{},
    Lignes{},
    Lignes{},
};

// A number outside 1 to 12 gives an empty list instead of an exception, unlike textesActivité. The
// bounds are tested before the cast, so a negative number never becomes an index.
Lignes parActivité(const std::array<Lignes, 13>& table, int activité) {
    return activité >= 1 && activité <= 12 ? table[static_cast<std::size_t>(activité)] : Lignes{};
}

}  // namespace

// An empty result does not mean an unknown activity: 4 to 7 also give one, and estActivitéHauteur
// tells them apart.
Lignes lignesDeComplétion(int activité) {
    return parActivité(kComplétions, activité);
}

// This range must match the empty slots of kComplétions; an activity moved in or out of it needs
// both changed.
bool estActivitéHauteur(int activité) {
    return activité >= 4 && activité <= 7;
}

Lignes lignesHauteurDébut() {
    return Lignes{kHauteurDébut};
}

Lignes lignesPiloteDeM(int activité) {
    return parActivité(kPilotesDeM, activité);
}

Lignes lignesHauteurBlocage() {
    return Lignes{kHauteurBlocage};
}

// The order decides: tst2 wins if both are true, and (BH) is the answer when neither is. So (BH)
// is a fallback, not something tested here. The reference is to a constant that lasts as long as
// the program.
const IssueHauteur& issueHauteur(bool tst2VautUn, bool tst3VautUn) {
    if (tst2VautUn) return kCH;
    if (tst3VautUn) return kAH;
    return kBH;
}

// Only the activity is looked at, not the altitude drawn: activity 4 gets its H line even when
// issueHauteur gives (CH) or (AH), which already have one. The caller has to choose when to use
// it.
Lignes lignesPlacementDeH(int activité) {
    return parActivité(kPlacementsDeH, activité);
}

}  // namespace activities
