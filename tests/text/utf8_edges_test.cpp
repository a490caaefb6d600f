// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8 at the edges of each range: the first and last lead byte of every length, the narrowed
// second byte after E0, ED, F0 and F4, and the code points where the encoded length changes.

#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace {

// Two tables of edge values are run through text::decode and text::append, and the results are
// compared whole, so a wrong count of replacements fails as surely as a wrong character. A row
// that expects R pins how many bytes one replacement stands for. Nothing is shared between rows.
constexpr char32_t R = text::kReplacement;

// Writes the bytes in decimal for a failure message, so "\xC2\x80" shows as "194 128 ". Without
// the cast, a platform where char is signed would print negative numbers.
std::string bytes(const std::string& s) {
    std::string out;
    for (const char c : s) out += std::to_string(static_cast<unsigned char>(c)) + " ";
    return out;
}

TEST(Utf8Edges, DecodesEachRangeUpToItsLastByte) {
    struct Case {
        std::string utf8;
        std::u32string codePoints;
    };
    for (const Case& c : {
             // A sequence cut short counts as one error, so F0 90 80 alone gives one R. A second
             // byte outside its lead's range ends the sequence at the lead: E0 9F BF gives three,
             // since neither 9F nor BF can start a character.
             Case{"\x7F", U"\x7F"},
             Case{"\x80", {R}},
             Case{"\xBF", {R}},
             Case{"\xC1\xBF", {R, R}},
             Case{"\xC2\x80", U"\u0080"},
             Case{"\xC2\x7F", {R, U'\x7F'}},
             Case{"\xC2\xBF", U"\u00BF"},
             Case{"\xC2\xC0", {R, R}},
             Case{"\xDF\xBF", U"\u07FF"},
             Case{"\xE0\x9F\xBF", {R, R, R}},
             Case{"\xE0\xA0\x80", U"\u0800"},
             Case{"\xE1\x80\x80", U"\u1000"},
             Case{"\xEC\xBF\xBF", U"\uCFFF"},
             Case{"\xED\x9F\xBF", U"\uD7FF"},
             Case{"\xED\xA0\x80", {R, R, R}},
             Case{"\xEE\x80\x80", U"\uE000"},
             Case{"\xEF\xBF\xBF", U"\uFFFF"},
             Case{"\xE1\x80\x7F", {R, U'\x7F'}},
             Case{"\xE1\x80\xC0", {R, R}},
             Case{"\xF0\x8F\xBF\xBF", {R, R, R, R}},
             Case{"\xF0\x90\x80\x80", U"\U00010000"},
             Case{"\xF1\x80\x80\x80", U"\U00040000"},
             Case{"\xF3\xBF\xBF\xBF", U"\U000FFFFF"},
             Case{"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
             Case{"\xF4\x90\x80\x80", {R, R, R, R}},
             Case{"\xF5\x80\x80\x80", {R, R, R, R}},
             Case{"\xF0\x90\x80", {R}},
             Case{"\xF0\x90", {R}},
             Case{"\xC2", {R}},
         }) {
        EXPECT_EQ(text::decode(c.utf8), c.codePoints) << bytes(c.utf8);
    }
}

TEST(Utf8Edges, EncodesInTheLengthEachCodePointNeeds) {
    struct Case {
        // A number rather than a character literal, because the language refuses literals for
        // surrogates and for values past 0x10FFFF.
        char32_t c;
        std::string utf8;
    };
    for (const Case& c : {
             // The rows come in pairs around each change of length: 0x7FF still fits two bytes,
             // 0x800 needs three.
             Case{0x7F, "\x7F"},
             Case{0x80, "\xC2\x80"},
             Case{0x7FF, "\xDF\xBF"},
             Case{0x800, "\xE0\xA0\x80"},
             Case{0xD7FF, "\xED\x9F\xBF"},
             Case{0xD800, "\xEF\xBF\xBD"},
             Case{0xDFFF, "\xEF\xBF\xBD"},
             Case{0xE000, "\xEE\x80\x80"},
             Case{0xFFFF, "\xEF\xBF\xBF"},
             Case{0x10000, "\xF0\x90\x80\x80"},
             Case{0x10FFFF, "\xF4\x8F\xBF\xBF"},
             Case{0x110000, "\xEF\xBF\xBD"},
         }) {
        std::string out;
        text::append(out, c.c);
        // The cast makes the code point print as a hexadecimal number.
        EXPECT_EQ(out, c.utf8) << std::hex << static_cast<unsigned>(c.c);
    }
}

}  // namespace
