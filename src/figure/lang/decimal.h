// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Doubles to and from text with a decimal point, whatever the locale. std::from_chars and
// std::to_chars where the standard library has them for double; libc++ before 20 (Emscripten's)
// has neither, and there the C library does the work, with the locale's decimal point swapped
// for a point, short decimals read exactly without it. Both give the same correctly rounded
// results.

#include <charconv>

namespace figure::lang {

// The C library paths, always built so that they are tested where the standard ones are used.
std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value);
std::to_chars_result toCharsPortable(char* first, char* last, double value,
                                     std::chars_format format, int precision);
// The shortest fixed text that reads back as `value`, as std::to_chars(first, last, value,
// std::chars_format::fixed) gives it: the fewest significant digits that round-trip, written
// without an exponent.
std::to_chars_result toCharsShortestFixedPortable(char* first, char* last, double value);

// As std::from_chars(first, last, value) in the general format: an optional '-', digits with an
// optional point and exponent, or inf/infinity/nan; no leading blank, '+' or hexadecimal.
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return fromCharsPortable(first, last, value);
#endif
}

// As std::to_chars(first, last, value, format, precision), for the fixed and general formats.
inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, format, precision);
#else
    return toCharsPortable(first, last, value, format, precision);
#endif
}

// As std::to_chars(first, last, value, std::chars_format::fixed): the shortest that round-trips.
inline std::to_chars_result toCharsShortestFixed(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, std::chars_format::fixed);
#else
    return toCharsShortestFixedPortable(first, last, value);
#endif
}

}  // namespace figure::lang
