// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files of the source tree that tests read: below the tree TRIVELLE_SOURCE_DIR names (ctest sets
// it), else below the one the test was built from.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace testfiles {

inline std::filesystem::path sourceDir() {
    const char* dir = std::getenv("TRIVELLE_SOURCE_DIR");
    return std::filesystem::path(dir ? dir : TRIVELLE_TEST_SOURCE_DIR);
}

// The bytes of the file at `path` below the source tree; nullopt when it cannot be opened.
inline std::optional<std::string> sourceFile(const std::filesystem::path& path) {
    std::ifstream in(sourceDir() / path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The figure the hand's and the view's tests drive: M held on the snap of its driver M0 onto
// T = (1, 1), within 0.04.
inline std::string driverFigure() {
    return sourceFile("tests/scenarios/figures/driver.fig").value_or("");
}

}  // namespace testfiles
