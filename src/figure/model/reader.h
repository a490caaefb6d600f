// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading figure statements into the graph: whole figure texts, and the statements (text lines)
// sent to a live figure.

#include <string_view>
#include <variant>

#include "figure/model/state.h"

namespace figure::model {

// Longest statement accepted; beyond it a statement is refused rather than parsed.
inline constexpr size_t kLongestStatement = 4000;

// Applies one statement to `s`. On error `s` may be half changed: a run-time statement is undone
// by the log it was applied under (undo.h); a whole text fails whole.
// `structural` is set when the definitions changed, so that the order must be rebuilt.
Status applyStatement(State& s, std::string_view statement, bool& structural);

// Reads a whole figure text; the Error names the line.
std::variant<State, Error> readText(std::string_view text);

}  // namespace figure::model
