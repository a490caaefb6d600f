// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sentence patterns with typed slots, such as "projeté orthogonal de {P} sur {L}": literal text
// must match exactly; a slot takes the text up to the next literal (trying each occurrence in
// turn, so "à la distance {E} de {P}" finds its " de ") and is checked by the caller.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figure::lang {

struct PatternPiece {
    std::string literal;  // empty for a slot
    char slot = 0;        // the slot's letter
};

std::vector<PatternPiece> compilePattern(std::string_view pattern);

struct MatchOutcome {
    bool matched = false;
    // How far into the text the best attempt got; a slot that was reached but refused its text
    // counts as farther than a literal that did not match there.
    size_t progress = 0;
    std::string error;  // the refusing slot's message, if that is where the best attempt stopped
};

// `fill(slotNumber, letter, text)` returns an empty string when it accepts the text.
MatchOutcome matchPattern(const std::vector<PatternPiece>& pattern, std::string_view text,
                          const std::function<std::string(size_t, char, std::string_view)>& fill);

// "il manque un segment après « milieu du segment »" when the text is the pattern's first
// words and stops there; empty otherwise.
std::string missingAtEnd(const std::vector<PatternPiece>& pattern, std::string_view text);

// What a slot's letter stands for, for messages: "un point", "une droite", ...
std::string_view slotMeaning(char slot);

// The text with one literal of the pattern that it misspells put right (a few edits, as
// closeEnough allows), when the whole then matches: "milieux du segment [AB]" gives
// "milieu du segment [AB]". `fill` as for matchPattern; `steps` bounds the attempts across
// calls, so that a hostile line costs little.
std::optional<std::string> correctPattern(
    const std::vector<PatternPiece>& pattern, std::string_view text,
    const std::function<std::string(size_t, char, std::string_view)>& fill, size_t& steps);

}  // namespace figure::lang
