// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding and encoding UTF-8: the printers walk what decode returns.

#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One table of byte strings and their code points serves both directions. Each row becomes a
// decoding test of its own, and the rows free of replacements are then encoded back and must give
// their original bytes. The remaining tests cover what the table can't hold: code points that have
// no encoding, and appending to a string that already has text.
struct Decoding {
    const char* name;
    std::string utf8;
    std::u32string codePoints;
    friend void PrintTo(const Decoding& d, std::ostream* out) { *out << d.name; }
};

class Decode : public testing::TestWithParam<Decoding> {};

TEST_P(Decode, ReadsEverySequenceOrOneReplacementForIt) {
    EXPECT_EQ(text::decode(GetParam().utf8), GetParam().codePoints);
}

constexpr char32_t R = text::kReplacement;

// Some literals are split in two because a hexadecimal escape takes in every hex digit after it:
// "\x80b" would be read as a single escape, not as a byte and a letter.
const Decoding kDecodings[] = {
    {"Empty", "", U""},
    {"Ascii", "A^BN\r", U"A^BN\r"},
    {"TwoBytes", "D\xC3\xA9plac\xC3\xA9", U"D\u00E9plac\u00E9"},
    {"NoBreakSpaceAndPilcrow", "a\xC2\xA0\xC2\xB6", U"a\u00A0\u00B6"},
    {"ThreeBytes", "\xE2\x82\xAC", U"\u20AC"},
    {"FourBytes", "\xF0\x9F\x98\x80x", U"\U0001F600x"},
    {"StrayContinuation",
     "a\x80"
     "b",
     {U'a', R, U'b'}},
    {"InvalidLead", "\xC0\xAF\xFF", {R, R, R}},
    {"Overlong", "\xE0\x80\xAF", {R, R, R}},
    {"Surrogate", "\xED\xA0\x80", {R, R, R}},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"CutShortThenAscii",
     "\xE2\x82"
     "A",
     {R, U'A'}},
    {"CutShortAtTheEnd", "ok\xF0\x9F\x98", {U'o', U'k', R}},
};

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Utf8, Decode, testing::ValuesIn(kDecodings),
                         [](const testing::TestParamInfo<Decoding>& param) {
                             return std::string(param.param.name);
                         });

TEST(Utf8, EncodeIsTheInverseOfDecodeOnWellFormedText) {
    for (const Decoding& d : kDecodings) {
        // A replacement doesn't tell which bytes it stood for: C0 AF FF decodes to three of them,
        // which would encode to nine bytes.
        if (d.codePoints.find(R) != std::u32string::npos) continue;
        EXPECT_EQ(text::encode(d.codePoints), d.utf8) << d.name;
    }
}

TEST(Utf8, EncodeWritesAReplacementForWhatIsNoCharacter) {
    EXPECT_EQ(text::encode(std::u32string{U'a', char32_t(0xD800), U'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(text::encode(std::u32string{char32_t(0x110000)}), "\xEF\xBF\xBD");
}

TEST(Utf8, AppendAddsOneCharacter) {
    std::string s = "x";
    // Each of these takes two bytes, so the string ends five bytes long with its "x" still in
    // front.
    text::append(s, U'\u00B0');
    text::append(s, U'\u00A7');
    EXPECT_EQ(s, "x\xC2\xB0\xC2\xA7");
}

}  // namespace
