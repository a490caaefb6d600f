// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces the engine's messages are made of: quoting, the edit distance behind the
// suggestions, and which known word is offered for a misspelt one.

#include "figure/lang/messages.h"

#include <gtest/gtest.h>

#include "figure/lang/text.h"
#include "typography.h"

namespace figure::lang {
namespace {

using figure::testing::fr;

TEST(Messages, QuotesInGuillemetsWithNoBreakSpacesAndShortensLongPieces) {
    EXPECT_EQ(quote("AB"), fr("« AB »"));
    EXPECT_EQ(quote(""), fr("«  »"));
    EXPECT_EQ(quote(std::string(61, 'x')), fr("« " + std::string(60, 'x') + "… »"));
    // Never cut inside a character: 59 letters then "é" (two bytes) stop before the "é".
    EXPECT_EQ(quote(std::string(59, 'x') + "éé"), fr("« " + std::string(59, 'x') + "… »"));
    EXPECT_EQ(suggestion("rouge"), fr(" ; voulez-vous dire « rouge » ?"));
}

TEST(Messages, EditDistanceCountsCharactersAndSwaps) {
    struct Case {
        const char* a;
        const char* b;
        size_t distance;
    };
    for (const Case& c : {
             Case{"", "", 0},
             Case{"abc", "abc", 0},
             Case{"", "abc", 3},
             Case{"milieux", "milieu", 1},
             Case{"mediatrice", "médiatrice", 1},  // é is one character, two bytes
             Case{"tset", "test", 1},              // two neighbours swapped
             Case{"rendre", "render", 1},
             Case{"abc", "cba", 2},
             Case{"kitten", "sitting", 3},
         }) {
        EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

TEST(Messages, OffersOnlyWordsCloseForTheirLength) {
    struct Case {
        const char* written;
        const char* known;
        bool offered;
    };
    for (const Case& c : {
             Case{"m", "M", true},   // case alone, at any length
             Case{"Z", "A", false},  // one letter for another is another name
             Case{"M2", "M1", false}, Case{"tst", "test", true}, Case{"tst", "text", false},
             Case{"roug", "rouge", true}, Case{"rg", "rouge", false},
             Case{"marque epaise", "marque épaisse", true},  // two edits in a long word
             Case{"marque fine", "marque épaisse", false},
             Case{"rouge", "rouge", false},  // nothing to offer for the word itself
         })
        EXPECT_EQ(closeEnough(c.written, c.known), c.offered) << c.written << " / " << c.known;
}

// Only neighbours swapped count as one edit, and every character counts as one whatever its
// bytes: a lead byte E0 or F0 starts a character of three or four bytes.
TEST(Messages, EditDistanceSwapsOnlyNeighboursAndCountsCharactersOfEveryLength) {
    struct Case {
        const char* a;
        const char* b;
        size_t distance;
    };
    for (const Case& c : {
             Case{"a", "b", 1},
             Case{"ab", "ba", 1},
             Case{"xab", "xba", 1},
             Case{"ab", "bc", 2},
             Case{"ab", "ca", 2},
             Case{"abcd", "badc", 2},
             Case{"ca", "abc", 3},  // a swap is not edited again
             Case{"M1", "Mq", 1},
             Case{"\u00e9a", "\u00e9b", 1},
             Case{"\u0800", "x", 1},
             Case{"\u0800a", "\u0801a", 1},
             Case{"\U00010000", "x", 1},
             Case{"\U0001F600b", "a\U0001F600", 2},
             Case{"\u20ac", "\u00e9", 1},
         }) {
        EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

// The edits allowed grow with the known word's length in characters: none below 3, one below
// 12, two below 18, three from 18 on; each length at its step and one short of it.
TEST(Messages, EditsAllowedStepUpAtThreeTwelveAndEighteenCharacters) {
    struct Case {
        const char* written;
        const char* known;
        bool offered;
    };
    for (const Case& c : {
             Case{"ad", "ab", false},
             Case{"abd", "abc", true},
             Case{"\u00e9a", "\u00e9\u00e9", false},  // two characters in four bytes
             Case{"abcdefghiXY", "abcdefghijk", false},
             Case{"abcdefghijX", "abcdefghijk", true},
             Case{"abcdefghijXY", "abcdefghijkl", true},
             Case{"abcdefghiXYZ", "abcdefghijkl", false},
             Case{"abcdefghijklmnXYZ", "abcdefghijklmnopq", false},
             Case{"abcdefghijklmnoXY", "abcdefghijklmnopq", true},
             Case{"abcdefghijklmnoXYZ", "abcdefghijklmnopqr", true},
             Case{"abcdefghijklmnWXYZ", "abcdefghijklmnopqr", false},
             // A length apart by the edits allowed is still close; one more is not.
             Case{"abcdefghijkl", "abcdefghijk", true},
             Case{"abcdefghijklm", "abcdefghijk", false},
             Case{"abcdefghijklmnopqrstu", "abcdefghijklmnopqr", true},
             Case{"abcdefghijklmnopqrstuv", "abcdefghijklmnopqr", false},
         })
        EXPECT_EQ(closeEnough(c.written, c.known), c.offered) << c.written << " / " << c.known;
}

TEST(Messages, TheNearestIsTheClosestThenTheFirstAlphabetically) {
    EXPECT_EQ(nearest("tst", {"text", "tst1", "test"}), "test");  // test and tst1 one edit away
    EXPECT_EQ(nearest("tst", {"text", "tst1", "tsst", "tst"}), "tsst");
    EXPECT_EQ(nearest("M0x", {"M0b", "M0a"}), "M0a");
    EXPECT_EQ(nearest("M0x", {"M0a", "M0b"}), "M0a");
    EXPECT_EQ(nearest("q", {"P", "Q"}), "Q");
    EXPECT_EQ(nearest("zzz", {"test", "M"}), std::nullopt);
    EXPECT_EQ(nearest("x", {}), std::nullopt);
}

TEST(Messages, NumbersAreWrittenWithAPoint) {
    EXPECT_EQ(number(-0.5), "-0.5");
    EXPECT_EQ(number(2), "2");
    EXPECT_EQ(number(1.0 / 3), "0.333333333333");
}

}  // namespace
}  // namespace figure::lang
