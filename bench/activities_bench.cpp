// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The twelve activities as the pupil meets them: reading each stored figure text, and each
// activity file, and one drag step of the point the pupil moves, through the free object the hand
// actually drags.

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "activities/ActivityReader.h"
#include "activities/FigureTexts.h"
#include "figure/model/figure.h"

namespace {

// The free object under the pupil's hand: the driver of the moved point, or the point itself
// where it has no driver (activities 4 to 6 and 12).
constexpr std::array<const char*, 12> kDriver = {"M0", "M0", "M0",  "M",   "M",  "M",
                                                 "M0", "M0", "M01", "M01", "E0", "M"};

std::optional<figure::Figure> readActivity(int n) {
    auto read = figure::Figure::read(activities::activityFigureText(n));
    if (auto* f = std::get_if<figure::Figure>(&read)) return std::move(*f);
    return std::nullopt;
}

void BM_ReadActivityFigure(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string_view text = activities::activityFigureText(n);
    for (auto _ : state) {
        auto figure = figure::Figure::read(text);
        if (!std::holds_alternative<figure::Figure>(figure)) {
            state.SkipWithError("figure text does not read");
            return;
        }
        benchmark::DoNotOptimize(figure);
    }
    state.SetLabel("activity " + std::to_string(n));
}
BENCHMARK(BM_ReadActivityFigure)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

void BM_ReadAllTwelveFigures(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 1; n <= 12; ++n) {
            auto figure = figure::Figure::read(activities::activityFigureText(n));
            benchmark::DoNotOptimize(figure);
        }
}
BENCHMARK(BM_ReadAllTwelveFigures)->Unit(benchmark::kMicrosecond);

// Each whole activity file of the twelve, its sections and its figure through the engine. Meant
// to stay within a tenth of reading the figure texts alone.
void BM_ReadAllTwelveActivityFiles(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 1; n <= 12; ++n) {
            activities::Ensemble read =
                activities::litTexte(activities::activityFile(n), activities::Contrôle::FigureLue);
            if (read.activités.size() != 1 || read.activités[0].erreur) {
                state.SkipWithError("activity file does not read");
                return;
            }
            benchmark::DoNotOptimize(read);
        }
}
BENCHMARK(BM_ReadAllTwelveActivityFiles)->Unit(benchmark::kMicrosecond);

// The twelve as a teacher's set is read: also their completion, sent to the figure along each way
// it can take (three for an altitude).
void BM_CheckAllTwelveActivityFiles(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 1; n <= 12; ++n) {
            activities::Ensemble read = activities::litTexte(activities::activityFile(n));
            if (read.activités.size() != 1 || read.activités[0].erreur) {
                state.SkipWithError("activity file does not read");
                return;
            }
            benchmark::DoNotOptimize(read);
        }
}
BENCHMARK(BM_CheckAllTwelveActivityFiles)->Unit(benchmark::kMicrosecond);

// The sections alone, as the program reads the twelve it ships at start-up (the window reads
// each figure afterwards, as before).
void BM_ReadAllTwelveActivityFilesWithoutTheirFigures(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 1; n <= 12; ++n) {
            activities::Ensemble read = activities::litTexte(activities::activityFile(n),
                                                             activities::Contrôle::FigureNonLue);
            benchmark::DoNotOptimize(read);
        }
}
BENCHMARK(BM_ReadAllTwelveActivityFilesWithoutTheirFigures)->Unit(benchmark::kMicrosecond);

// One step of a drag: the driver goes 0.02 units (two pixels at the usual scale) away and back
// on alternate iterations, so every step moves it and recomputes what hangs on it.
void BM_DragStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const char* driver = kDriver[static_cast<std::size_t>(n - 1)];
    std::optional<figure::Figure> figure = readActivity(n);
    if (!figure) {
        state.SkipWithError("figure text does not read");
        return;
    }
    const std::optional<figure::Vec> start = figure->point(driver);
    if (!start) {
        state.SkipWithError("driver is not a defined point");
        return;
    }
    const figure::Vec away{start->x + 0.02, start->y + 0.02};
    bool out = false;
    for (auto _ : state) {
        out = !out;
        const figure::DragResult result = figure->drag(driver, out ? away : *start);
        if (result != figure::DragResult::Ok) {
            state.SkipWithError("driver cannot be dragged");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(std::string("activity ") + std::to_string(n) + ", " + driver);
}
BENCHMARK(BM_DragStep)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

// A line an author misspelt, refused at run time with its message and suggestion: the whole
// cost of the French message, the nearest construction, word or name looked for in activity
// 11's figure (its largest).
void BM_RefuseMisspeltLine(benchmark::State& state) {
    static const char* const kLines[] = {
        "Q milieux du segment [AB]",                  // a construction kind's words
        "Q milieu du segment [Ab]",                   // a name of the figure
        "Objet dessinable M, particularités: roug",   // an attribute word
        "Objet dessinabel M, particularités: rouge",  // a line kind's words
        "Q n'importe quoi",                           // nothing near
    };
    auto figure = readActivity(11);
    if (!figure) {
        state.SkipWithError("figure text does not read");
        return;
    }
    const char* line = kLines[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(figure->apply(line));
    state.SetLabel(line);
}
BENCHMARK(BM_RefuseMisspeltLine)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
