// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the engine's messages to a figure's author share. They are French and typographic:
// « » with a no-break space inside each, and a no-break space before ; : ? and !, so that a
// window wrapping a message never leaves a mark alone at the start of a line. Suggestions
// ("voulez-vous dire ... ?") come from the nearest known word or name by edit distance.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figure::lang {

// U+00A0, the no-break space of French typography.
inline constexpr std::string_view kNbsp = "\u00a0";

// Edit distance between the code points of two UTF-8 texts: insertions, deletions,
// substitutions and swaps of two neighbours each count one.
size_t editDistance(std::string_view a, std::string_view b);
// Whether `known` is close enough to `written` to be offered for it: a difference of case
// alone, or a few edits for a long word (none for a name of one or two characters).
bool closeEnough(std::string_view written, std::string_view known);
// The candidate closest to `written`, if one is close enough; ties go to the first in
// alphabetical order, so that the answer never depends on the order of a hash table.
std::optional<std::string> nearest(std::string_view written,
                                   const std::vector<std::string_view>& candidates);
// A message typed with plain spaces as French typography writes it: a no-break space inside « »
// and before ; : ? and !. One already typographic is left as it is.
std::string typographie(std::string_view typed);
// " ; voulez-vous dire « s » ?", to end a message with.
std::string suggestion(std::string_view s);

// A number as the figure language writes it: a point, at most 12 significant digits.
std::string number(double v);

}  // namespace figure::lang
