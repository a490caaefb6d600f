// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One main for every benchmark: the window and the view need a QApplication (offscreen).
#include <benchmark/benchmark.h>

#ifdef TRIVELLE_BENCH_QT
#include <QApplication>

#include "platform/qt/QtBackend.h"
#endif
#include <cstdlib>

int main(int argc, char** argv) {
#ifdef TRIVELLE_BENCH_QT
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::installBackend(platform::qt::makeBackend());
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
