// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one scenario file through figure-lab's interpreter, in-process, and reports the first
// answer that differs as FILE:LINE. The format: figure-lab/Scenario.h and docs/figure-lab.md.
#ifdef TRIVELLE_LAB_VIEW
#include <QGuiApplication>
#endif
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "figure-lab/Lab.h"
#include "figure-lab/Scenario.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenario_runner FILE.lab\n");
        return 2;
    }
#ifdef TRIVELLE_LAB_VIEW
    QGuiApplication app(argc, argv);
#endif
    const std::filesystem::path path(argv[1]);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", argv[1]);
        return 1;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (auto failure = figurelab::runScenario(content.str(), path.parent_path())) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], failure->line, failure->message.c_str());
        return 1;
    }
    std::printf("%s: every answer matched\n", argv[1]);
    return 0;
}
