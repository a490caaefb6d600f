// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends arbitrary lines to a live figure. A refused line must leave the figure exactly as it
// was; an accepted one must leave every value finite.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "probe.h"

#ifdef TRIVELLE_FUZZ_REPLAY
// Checks that the engine's apply() changes all or nothing. The figure in kFigure is read anew for
// each input, then the input's lines go to it one by one, so each line meets the state left by
// those before it. The snapshot does two jobs: it is the text compared around a refused line, and
// taking it checks that the values are finite. The entry point has this name when the seeds are
// replayed and libFuzzer's own name otherwise.
#define ENTRY fuzzApplyLines
#else
#define ENTRY LLVMFuzzerTestOneInput
#endif

namespace {

constexpr std::string_view kFigure = R"(Figure géométrique
Début de [Marquer un angle droit]
A point donné
B point donné
c cercle de centre A et de rayon 0.3
P point d'intersection 2 de la droite (AB) et du cercle c
Q perpendiculaire à (AB) passant par P
Description de l'interface
m marque l'angle droit en A à la droite (AB)
Fin de [Marquer un angle droit]
Position de Roxy: Xmin: -6, Xmax: 4, Ymax: 6
Angles en degrés par défaut
A point de coordonnées (-4, 0)
B point de coordonnées (2, 0)
I milieu du segment [AB]
d médiatrice du segment [AB]
c01 point de coordonnées (-8, 5.2)
c02 point de coordonnées (5, -3)
cad0 cadre de diagonale [c01c02]
M0 point libre dans le cadre cad0
M1 projeté orthogonal de M0 sur d
M2 image de M0 par la translation de vecteur µ(M0M1<0.04)vec(M0,M1) (unité de longueur Uoxy)
M point libre
c cercle de centre M et de rayon 1
N0 point libre sur le cercle c
tst2 = µ(MI<0.04)
K image de M par la translation de vecteur vec(M,I)/tst2
m1 marque l'angle droit en K à la droite (KN0)
test = µ(MI<0.04) (unité de longueur Uoxy)
Le point M doit coller au point M2
Cm0 (touche R) position mémorisée de Roxy, M0, N0
)";

}  // namespace

extern "C" int ENTRY(const std::uint8_t* data, std::size_t size) {
    auto r = figure::Figure::read(kFigure);
    auto* fig = std::get_if<figure::Figure>(&r);
    if (!fig) std::abort();
    figure::Figure& f = *fig;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    // At most 64 lines of an input are sent, which bounds the cost of one run.
    while (!rest.empty() && lines++ < 64) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::string before = fuzzing::snapshot(f);
        if (const auto refused = f.apply(line)) {
            fuzzing::mustBeReadable(*refused);
            if (fuzzing::snapshot(f) != before) {
                std::fprintf(stderr, "a refused line changed the figure\n");
                std::abort();
            }
        } else {
            // Called for its finiteness checks alone; the text it returns is not needed.
            fuzzing::snapshot(f);
        }
        // The drag and the command may move the figure after a refused line too, so they come
        // after the comparison, and the next turn takes a fresh snapshot.
        f.drag("M0", {-0.98, 0.02});
        (void)f.command(line);
    }
    f.restoreMemo();
    fuzzing::snapshot(f);
    return 0;
}
