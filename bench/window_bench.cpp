// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole layout pass of the main window: limits, font fitting, placement, the logo, and the
// loading of the current activity with its printing, the repaints and the pending events.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Screen.h"
#include "shell/Form1.h"

namespace {

void BM_WindowResizePass(benchmark::State& state) {
    const auto width = static_cast<float>(state.range(0));
    const auto height = static_cast<float>(state.range(1));
    shell::Form1 form(std::make_shared<platform::FixedScreen>(width * 15.0f, height * 15.0f));
    form.Form_Load();
    for (auto _ : state) {
        form.Form_Resize();
        benchmark::DoNotOptimize(form.TaillePolice);
    }
}
BENCHMARK(BM_WindowResizePass)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// The same pass on a solved activity, whose summary box is printed too.
void BM_WindowResizePassSolved(benchmark::State& state) {
    shell::Form1 form(std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f));
    form.Form_Load();
    form.LblNumAct(11).setBackColor(shell::kCouleurRéussi);
    form.LblNumAct_Click(11);
    for (auto _ : state) form.Form_Resize();
}
BENCHMARK(BM_WindowResizePassSolved)->Unit(benchmark::kMillisecond);

}  // namespace
