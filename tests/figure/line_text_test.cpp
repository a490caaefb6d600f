// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small readers every figure line goes through: UTF-8 checking, names, numbers, lists and
// quoting, each at the edges of what it takes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "figure/lang/text.h"
#include "typography.h"

namespace figure::lang {
namespace {

TEST(LineText, Utf8IsCheckedAtTheEdgesOfEachLength) {
    struct Case {
        std::string_view bytes;
        bool valid;
    };
    using namespace std::string_view_literals;
    for (const Case& c : {
             Case{""sv, true},
             Case{"\x7F"sv, true},
             Case{"\x80"sv, false},      // a continuation byte alone
             Case{"\xC1\xBF"sv, false},  // U+007F written in two bytes
             Case{"\xC2\x80"sv, true},
             Case{"\xDF\xBF"sv, true},
             Case{"\xC3\xA9"sv, true},
             Case{"\xC3"sv, false},
             Case{"a\xC3"sv, false},
             Case{"\xC3\x41"sv, false},
             Case{"\xC3\xC3"sv, false},
             Case{"\xE0\x9F\xBF"sv, false},  // U+07FF in three bytes
             Case{"\xE0\xA0\x80"sv, true},
             Case{"\xE2\x82"sv, false},
             Case{"\xE2\x82\xAC"sv, true},
             Case{"\xED\x9F\xBF"sv, true},       // U+D7FF
             Case{"\xED\xA0\x80"sv, false},      // the first surrogate
             Case{"\xED\xBF\xBF"sv, false},      // the last
             Case{"\xEE\x80\x80"sv, true},       // U+E000
             Case{"\xF0\x8F\xBF\xBF"sv, false},  // U+FFFF in four bytes
             Case{"\xF0\x90\x80\x80"sv, true},
             Case{"\xF0\x90\x80"sv, false},
             Case{"\xF4\x8F\xBF\xBF"sv, true},   // U+10FFFF
             Case{"\xF4\x90\x80\x80"sv, false},  // one past it
             Case{"\xF8\x88\x80\x80\x80"sv, false},
             Case{"A\xC3\xA9"
                  "B"sv,
                  true},
         }) {
        std::string shown;
        for (const char ch : c.bytes) shown += std::to_string(static_cast<unsigned char>(ch)) + " ";
        EXPECT_EQ(validUtf8(c.bytes), c.valid) << shown;
    }
    // A sequence cut by the end of the text, though the bytes after it would complete it.
    const std::string_view whole = "x\xC3\xA9";
    EXPECT_FALSE(validUtf8(whole.substr(0, 2)));
    const std::string_view euro = "\xE2\x82\xAC";
    EXPECT_FALSE(validUtf8(euro.substr(0, 2)));
    // Nothing past the end is read: a view that stops before a lead byte is whole.
    EXPECT_TRUE(validUtf8(whole.substr(0, 1)));
}

TEST(LineText, NamesAreLettersThenLettersDigitsPrimesAndUnderscores) {
    for (const char c : std::string_view("azAZ09'_")) EXPECT_TRUE(isNameChar(c)) << c;
    for (const char c : std::string_view("`{@[/: -.(")) EXPECT_FALSE(isNameChar(c)) << c;
    for (const char* name : {"a", "z", "A", "Z", "M1", "N'1", "z_9", "Zz"})
        EXPECT_TRUE(isName(name)) << name;
    for (const char* name : {"", "9a", "0", "_a", "'a", "`a", "{a", "@a", "[a", "a b", "a-b"})
        EXPECT_FALSE(isName(name)) << name;
}

TEST(LineText, NumbersAreSignedDecimalsWithAPointAndNothingElse) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    for (const Case& c : {
             Case{"0", 0.0},
             Case{"9", 9.0},
             Case{" 4.5 ", 4.5},
             Case{"-2", -2.0},
             Case{"+3", 3.0},
             Case{".5", 0.5},
             Case{"5.", 5.0},
             Case{"", std::nullopt},
             Case{"-", std::nullopt},
             Case{".", std::nullopt},
             Case{"1.5.2", std::nullopt},
             Case{"1e5", std::nullopt},
             Case{"/", std::nullopt},
             Case{":", std::nullopt},
             Case{"1,5", std::nullopt},
             Case{"--1", std::nullopt},
             // 64 characters at most.
             Case{"1" + std::string(63, '0'), 1e63},
             Case{"1" + std::string(64, '0'), std::nullopt},
             Case{"0." + std::string(61, '0') + "1", 1e-62},
             Case{"1" + std::string(400, '0'), std::nullopt},
         }) {
        const std::optional<double> read = parseNumber(c.text);
        EXPECT_EQ(read.has_value(), c.value.has_value()) << c.text;
        if (read && c.value) {
            EXPECT_DOUBLE_EQ(*read, *c.value) << c.text;
        }
    }
}

TEST(LineText, ListsSplitOutsideParenthesesAndBlanksSplitOnRuns) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(splitList("a, (b, c), d", ','), (Pieces{"a", "(b, c)", "d"}));
    EXPECT_EQ(splitList("f((x, y), z), w", ','), (Pieces{"f((x, y), z)", "w"}));
    // A closing parenthesis with none open changes nothing.
    EXPECT_EQ(splitList("), a, b", ','), (Pieces{")", "a", "b"}));
    EXPECT_EQ(splitList(" a ;b ", ';'), (Pieces{"a", "b"}));
    EXPECT_EQ(splitList("", ','), (Pieces{""}));
    EXPECT_EQ(splitList("a,", ','), (Pieces{"a", ""}));
    // A piece of a line is split on its own characters only, not on the one after it.
    const std::string_view line = "(1, 2), 3";
    EXPECT_EQ(splitList(line.substr(1, 4), ','), (Pieces{"1", "2"}));
    EXPECT_EQ(splitList(line.substr(0, 1), ','), (Pieces{"("}));
    EXPECT_EQ(splitList(line.substr(1, 1), ','), (Pieces{"1"}));
    EXPECT_EQ(splitBlanks(" \ta  b\t c "), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(splitBlanks("abc"), (Pieces{"abc"}));
    EXPECT_EQ(splitBlanks(" \t "), Pieces{});
}

TEST(LineText, TrimmingTakesBlanksAndTheCarriageReturnAtTheEnd) {
    EXPECT_EQ(trim(" \ta b \t\r"), "a b");
    EXPECT_EQ(trim("\rx"), "\rx");
    EXPECT_EQ(trimLeft(" \tx "), "x ");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(stripUnit(" AT  (unité de longueur Uoxy) "), "AT");
    EXPECT_EQ(stripUnit("AT (unité de longueur)"), "AT (unité de longueur)");
    std::string_view s = "M milieu";
    EXPECT_TRUE(consume(s, "M "));
    EXPECT_EQ(s, "milieu");
    EXPECT_FALSE(consume(s, "x"));
    EXPECT_EQ(s, "milieu");
}

TEST(LineText, AQuoteOfSixtyBytesIsWhole) {
    using figure::testing::fr;
    EXPECT_EQ(quote(std::string(60, 'x')), fr("« " + std::string(60, 'x') + " »"));
    EXPECT_EQ(quote(std::string(58, 'x') + "é"), fr("« " + std::string(58, 'x') + "é »"));
    // The sixty-first byte starts a character: the cut falls before it.
    EXPECT_EQ(quote(std::string(60, 'x') + "é"), fr("« " + std::string(60, 'x') + "… »"));
}

}  // namespace
}  // namespace figure::lang
