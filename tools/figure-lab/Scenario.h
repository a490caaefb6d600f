#pragma once
// Scenario files: a figure's behaviour written as figure-lab commands and the answers expected.
//
//   # comment; blank lines are ignored
//   figure: figures/drag.fig       (relative to the scenario file) or  figure: activity 3
//   > pos M                        a command, as typed to figure-lab after "> "
//   -2.5 3.1                       the answer expected, exactly
//   > value test
//   ~ 1e-9 1                       "~ TOL ANSWER": numbers within TOL, other words exactly
//
// Every command is followed by its expected answer.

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
