// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small text helpers shared by the readers of figure lines and expressions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figure::lang {

std::string_view trim(std::string_view s);
std::string_view trimLeft(std::string_view s);
// Removes `prefix` from the front of s; false when s does not start with it.
bool consume(std::string_view& s, std::string_view prefix);

bool validUtf8(std::string_view s);

// Characters of a name: ASCII letters and digits, the prime ' and _.
bool isNameChar(char c);
bool isName(std::string_view s);  // non-empty, starts with a letter, name characters only

// A decimal number with a point, optionally signed; the whole text must be the number.
std::optional<double> parseNumber(std::string_view s);

// Splits on `sep` outside parentheses, trimming every piece.
std::vector<std::string_view> splitList(std::string_view s, char sep);
// Splits on runs of blanks.
std::vector<std::string_view> splitBlanks(std::string_view s);

// Quotes a piece of a line for an error message, in « » (see messages.h), shortened when long.
std::string quote(std::string_view s);

// The suffix that states that an expression's lengths are in the frame's unit.
inline constexpr std::string_view kUnitSuffix = "(unité de longueur Uoxy)";
// Removes a trailing unit suffix (and the blanks before it).
std::string_view stripUnit(std::string_view s);

}  // namespace figure::lang
