// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window draws its icon at start-up, in both sizes: the two together should stay well under
// a millisecond, a small share of the start-up budget.

#include <benchmark/benchmark.h>

#include "icons/TrivelleIcon.h"

namespace {

void BM_DrawIcon(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(trivelle_icon::raster(size));
}
BENCHMARK(BM_DrawIcon)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
