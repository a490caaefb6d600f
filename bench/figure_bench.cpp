// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's speed goals: on a figure of about 200 objects, reading its text (goal under 1 ms)
// and one drag step with snapping, magnetism and recomputation (goal under 20 µs); on a
// generated figure of 100 000 objects, one line sent at run time (goal under 1 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "figure/model/figure.h"

namespace {

// A triangle with its altitudes, a driver M0 snapped in turn onto 24 points of a circle, M held
// on the last snap, a second point N on a circle around M snapped onto the perpendiculars, and
// marks built on M: every drag of M0 recomputes most of the figure.
std::string benchFigure() {
    const std::string head =
        "Figure géométrique\n"
        "Numéro de version: 2\n"
        "Début de [Marquer un angle droit]\n"
        "A point donné\nB point donné\n"
        "c cercle de centre A et de rayon 0.3\n"
        "   Objet dessinable c, particularités: non dessiné\n"
        "P point d'intersection 2 de la droite (AB) et du cercle c\n"
        "   Objet dessinable P, particularités: non dessiné\n"
        "p perpendiculaire à (AB) passant par A\n"
        "   Objet dessinable p, particularités: non dessiné\n"
        "Q point d'intersection 2 de la droite p et du cercle c\n"
        "R image de Q par la translation de vecteur vec(A,P)\n"
        "s1 segment [PR]\ns2 segment [QR]\n"
        "Description de l'interface\n"
        "m marque l'angle droit en A à la droite (AB)\n"
        "Fin de [Marquer un angle droit]\n";
    std::string body =
        "Position de Roxy: Xmin: -6, Xmax: 6, Ymax: 5\n"
        "Angles en degrés par défaut\n"
        "A point de coordonnées (-1.2, 2.4)\n"
        "b1 point de coordonnées (-4, -1.4)\nb2 point de coordonnées (-1.5, -1.4)\n"
        "B point libre sur le segment [b1b2]\n   Objet libre B, paramètre: 0.47\n"
        "C point de coordonnées (2, -1.4)\n"
        "t polygone ABC\n"
        "O orthocentre du triangle ABC\n"
        "hA droite (OA)\nhB droite (OB)\nhC droite (OC)\n"
        "G milieu du segment [AB]\n"
        "rM = max(max(GA,GB),GC)+1.7 (unité de longueur Uoxy)\n"
        "cM cercle de centre G et de rayon rM\n"
        "f1 point de coordonnées (-8, 6)\nf2 point de coordonnées (8, -6)\n"
        "cad cadre de diagonale [f1f2]\n"
        "M0 point libre dans le cadre cad\n   Objet libre M0, paramètres: 0.3, 0.7\n";
    std::string prev = "M0";
    for (int k = 1; k <= 24; ++k) {
        const std::string s = "S" + std::to_string(k);
        const std::string p = "P" + std::to_string(k);
        body += s + " point du cercle cM d'angle " + std::to_string(15 * k) + "\n";
        body += p + " image de " + prev + " par la translation de vecteur µ(" + prev + s +
                "<0.04)vec(" + prev + "," + s + ") (unité de longueur Uoxy)\n";
        prev = p;
    }
    body += "M point libre\n   Objet dessinable M, particularités: rouge, marque épaisse\n";
    body += "tst1 = µ(MS1<0.04 ou MS2<0.04 ou MS3<0.04 ou MS4<0.04) (unité de longueur Uoxy)\n";
    body += "cN cercle de centre M et de rayon 1.25\n";
    body += "N0 point libre sur le cercle cN\n";
    const char* sides[] = {"(AB)", "(BC)", "(AC)"};
    std::string nprev = "N0";
    for (int k = 1; k <= 3; ++k) {
        const std::string h = "H" + std::to_string(k);
        const std::string n = "N" + std::to_string(k);
        const std::string q = "Q" + std::to_string(k);
        body += h + " projeté orthogonal de M sur " + sides[k - 1] + "\n";
        body += n + " point de la demi-droite [M" + h + ") à la distance 1.25 de M\n";
        body += q + " image de " + nprev + " par la translation de vecteur µ(" + nprev + n +
                "<0.04)vec(" + nprev + "," + n + ") (unité de longueur Uoxy)\n";
        body += "tst" + std::to_string(k + 1) + " = µ(" + nprev + n + "<0.04)\n";
        body += "K'" + std::to_string(k) + " image de M par la translation de vecteur vec(M," + h +
                ")/tst" + std::to_string(k + 1) + "\n";
        body += "m" + std::to_string(k) + " marque l'angle droit en K'" + std::to_string(k) +
                " à la droite (K'" + std::to_string(k) + "M)\n";
        nprev = q;
    }
    body += "N point libre\n";
    body += "l droite (MN)\n";
    for (int k = 1; k <= 24; ++k) {
        const std::string s = "S" + std::to_string(k);
        body += "I" + std::to_string(k) + " milieu du segment [M" + s + "]\n";
        body += "d" + std::to_string(k) + " perpendiculaire à l passant par I" + std::to_string(k) +
                "\n";
    }
    for (int k = 1; k <= 12; ++k) {
        const std::string i = std::to_string(k);
        body += "C" + i + " cercle de centre I" + i + " passant par M\n";
        body +=
            "X" + i + " point d'intersection 1 de la droite d" + i + " et du cercle C" + i + "\n";
        body += "Y" + i + " image de X" + i + " par la symétrie d'axe l\n";
        body += "a" + i + " mesure de l'angle géométrique X" + i + "MY" + i + " en degré\n";
    }
    body += "test = µ(tst1=1 et (tst2=1 ou tst3=1 ou tst4=1))\n";
    body += "Le point M doit coller au point " + prev + "\n";
    body += "Le point N doit coller au point " + nprev + "\n";
    body += "Cm0 (touche R) position mémorisée de M0, N0, B\n";
    body += "Changement de cadrage interdit\nFin de la figure\n";
    return head + body;
}

const std::string& text() {
    static const std::string t = benchFigure();
    return t;
}

int objectCount(const figure::Figure& f) {
    int n = 0;
    f.forEachObject([&](const figure::ObjectView&) { ++n; });
    return n;
}

void BM_FigureRead(benchmark::State& state) {
    for (auto _ : state) {
        auto r = figure::Figure::read(text());
        benchmark::DoNotOptimize(r);
    }
    auto r = figure::Figure::read(text());
    if (auto* f = std::get_if<figure::Figure>(&r))
        state.counters["objects"] = objectCount(*f);
    else
        state.SkipWithError(std::get<figure::Error>(r).message.c_str());
}
BENCHMARK(BM_FigureRead)->Unit(benchmark::kMicrosecond);

// One step of a pupil's drag of the driver: alternately near a snap target and away from it,
// so that the magnetism moves M and everything built on M follows.
void BM_FigureDragStep(benchmark::State& state) {
    auto r = figure::Figure::read(text());
    auto* f = std::get_if<figure::Figure>(&r);
    if (!f) {
        state.SkipWithError(std::get<figure::Error>(r).message.c_str());
        return;
    }
    const auto s1 = f->point("S1").value_or(figure::Vec{});
    double wobble = 0;
    bool near = false;
    for (auto _ : state) {
        near = !near;
        wobble = wobble > 0.5 ? 0 : wobble + 0.01;
        const figure::Vec target =
            near ? figure::Vec{s1.x + 0.01, s1.y - 0.01} : figure::Vec{-1.5 + wobble, 1.2 - wobble};
        benchmark::DoNotOptimize(f->drag("M0", target));
    }
    state.counters["objects"] = objectCount(*f);
}
BENCHMARK(BM_FigureDragStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// 25 000 groups of four objects, each group built on the first point O and its own point.
std::string hugeFigure() {
    std::string t = "O point libre\n";
    for (int k = 0; k < 25000; ++k) {
        const std::string i = std::to_string(k);
        t += "A" + i + " point de coordonnées (" + std::to_string(k % 100) + ", " +
             std::to_string(k / 100) + ")\n";
        t += "B" + i + " milieu du segment [A" + i + "O]\n";
        t += "c" + i + " cercle de centre B" + i + " passant par A" + i + "\n";
        t += "t" + i + " = A" + i + "B" + i + "\n";
    }
    return t;
}

// One run-time line, sent in turn with its alternative so that each one changes the figure: a
// variable defined anew in the middle of the figure (one object and what reads it), a look, and
// a line refused for an unknown name (which must leave the figure as it was).
void BM_RunTimeLineOnHugeFigure(benchmark::State& state) {
    static auto r = figure::Figure::read(hugeFigure());
    auto* f = std::get_if<figure::Figure>(&r);
    if (!f) {
        state.SkipWithError(std::get<figure::Error>(r).message.c_str());
        return;
    }
    static const char* const kLines[][2] = {
        {"t12500 = A12500B12500+1", "t12500 = A12500B12500"},
        {"Objet dessinable c12500, particularités: rouge",
         "Objet dessinable c12500, particularités: bleu"},
        {"Z milieu du segment [A12500W]", "Z milieu du segment [WA12500]"},
    };
    const auto& lines = kLines[state.range(0)];
    bool second = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f->apply(lines[second]));
        second = !second;
    }
    state.counters["objects"] = objectCount(*f);
}
BENCHMARK(BM_RunTimeLineOnHugeFigure)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
