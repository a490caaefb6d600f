// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scenario files: a figure's behaviour written as figure-lab commands and the answers expected.
// Lines starting with # and blank lines are ignored. The first line names the figure,
// "figure: FILE" (relative to the scenario file) or "figure: activity N"; a later such line
// starts again on a freshly read figure. Each command is a line "> COMMAND", followed by the
// line of its expected answer: the answer exactly, or "~ TOL ANSWER", where numbers match within
// TOL and other words exactly.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace figurelab {

struct ScenarioFailure {
    int line = 0;  // 1-based line of the scenario
    std::string message;
};

// Nullopt when every answer matched.
std::optional<ScenarioFailure> runScenario(std::string_view text,
                                           const std::filesystem::path& baseDirectory);

// Whether `answer` matches an expected line (exact, or the "~ TOL" form).
bool answerMatches(std::string_view expected, std::string_view answer);

}  // namespace figurelab
