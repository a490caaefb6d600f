// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text is held as UTF-8 in std::string; code that walks characters (the printers measure and mark
// one character at a time) decodes it to code points first.

#include <string>
#include <string_view>

namespace text {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Never fails: each malformed sequence (a stray continuation byte, an overlong form, a surrogate,
// a value past U+10FFFF, a sequence cut short) reads as one U+FFFD, as browsers and Qt read it.
std::u32string decode(std::string_view utf8);

// A surrogate or a value past U+10FFFF is written U+FFFD.
void append(std::string& utf8, char32_t c);
std::string encode(std::u32string_view text);

}  // namespace text
