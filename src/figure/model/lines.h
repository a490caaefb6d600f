#pragma once
// Reading figure lines into the graph: whole figure texts, and the lines sent to a live figure.

#include <string_view>
#include <variant>

#include "figure/model/state.h"

namespace figure::model {

// Longest line accepted; beyond it a line is refused rather than parsed.
inline constexpr size_t kLongestLine = 4000;

// Applies one line to `s`. `reading` is true inside a figure text (where the header and block
// lines are handled by the reader). On error `s` may be half changed: callers work on a copy.
// `structural` is set when the definitions changed, so that the order must be rebuilt.
Status applyLine(State& s, std::string_view line, bool& structural);

// Reads a whole figure text; the Error names the line.
std::variant<State, Error> readText(std::string_view text);

// The command "Teste égalité des valeurs de X et Y": 0 equal, 1 not equal, 2 a value undefined,
// -1 not understood.
std::int16_t runCommand(const State& s, std::string_view sentence);

// Puts the memorised objects back (the R key).
void restoreMemo(State& s);

}  // namespace figure::model
