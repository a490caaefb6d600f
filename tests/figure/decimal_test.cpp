// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The C library paths for reading and writing doubles must give what std::from_chars and
// std::to_chars give, character for character and bit for bit, in any locale: the WebAssembly
// build uses them and its answers must be the desktop's.

#include "figure/lang/decimal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace figure::lang {
namespace {

// Sets a locale for one test and puts the C locale back.
class InLocale {
  public:
    explicit InLocale(const char* name) : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~InLocale() { std::setlocale(LC_ALL, "C"); }
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

struct Read {
    std::string text;
    std::size_t length;  // characters consumed; 0 when nothing can be read
};

const Read kReads[] = {
    {"0", 1},
    {"-0", 2},
    {"3.25", 4},
    {"-4.6", 4},
    {"0.1", 3},
    {".5", 2},
    {"5.", 2},
    {"1e3", 3},
    {"1E-3", 4},
    {"2.5e+10", 7},
    {"1e", 1},  // the exponent is not there: only the mantissa is read
    {"1e+", 1},
    {"12abc", 2},
    {"3.4.5", 3},
    {"-2.53293488658", 14},
    {"123456789012345678901234567890", 30},
    {"0.000000000000000000000000000001", 32},
    {"2.2250738585072011e-308", 23},  // the largest subnormal, rounds to DBL_MIN
    {"4.9e-324", 8},
    {"1.7976931348623157e308", 22},
    {"inf", 3},
    {"-Infinity", 9},
    {"nan", 3},
    {"nan(123)", 8},
    {"nan(", 3},
    // Case is ignored in the words, and the payload takes letters from a to z either case.
    {"NaN", 3},
    {"INF", 3},
    {"iNfInItY", 8},
    {"nan(a)", 6},
    {"nan(z)", 6},
    {"nan(A_Z9)", 9},
    {"nan(0-)", 3},
    {"nan(`)", 3},
    {"nan({)", 3},
    {"", 0},
    {"-", 0},
    {".", 0},
    {"+1", 0},  // std::from_chars takes no '+'
    {" 1", 0},  // nor leading blanks
    {"e5", 0},
    {"0x10", 1},  // nor hexadecimal: the 0 alone
};

void expectSameRead(const Read& c) {
    const char* first = c.text.data();
    const char* last = first + c.text.size();
    double want = -7, got = -7;
    const auto w = std::from_chars(first, last, want);
    const auto g = fromCharsPortable(first, last, got);
    EXPECT_EQ(g.ptr - first, w.ptr - first) << c.text;
    EXPECT_EQ(g.ptr - first, static_cast<std::ptrdiff_t>(c.length)) << c.text;
    EXPECT_EQ(g.ec, w.ec) << c.text;
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << c.text;
    } else {
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << c.text << ": " << got << " " << want;
    }
}

TEST(Decimal, readsAsFromChars) {
    for (const Read& c : kReads) expectSameRead(c);
}

// Decimals as figures write them and about them, at the edges of the quick exact reading: up to
// 17 digits, the point anywhere, exponents up to ±30, leading and trailing zeros.
TEST(Decimal, readsRandomDecimalsAsFromChars) {
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<int> length(1, 17), digit(0, 9), exponent(-30, 30), coin(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string text = coin(random) == 0 ? "-" : "";
        const int n = length(random);
        std::uniform_int_distribution<int> where(0, n);
        const int point = coin(random) == 0 ? -1 : where(random);
        for (int k = 0; k < n; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + (coin(random) == 0 ? 0 : digit(random)));
        }
        if (point == n) text += '.';
        if (coin(random) == 0)
            text += (coin(random) == 0 ? "E" : "e") + std::to_string(exponent(random));
        expectSameRead({text, text.size()});
    }
}

TEST(Decimal, readsOutOfRangeAsFromChars) {
    for (const char* text : {"1e400", "-1e400", "1e-400"}) {
        double want = -7, got = -7;
        const auto w = std::from_chars(text, text + std::strlen(text), want);
        const auto g = fromCharsPortable(text, text + std::strlen(text), got);
        EXPECT_EQ(g.ec, std::errc::result_out_of_range) << text;
        EXPECT_EQ(g.ec, w.ec) << text;
        EXPECT_EQ(g.ptr, w.ptr) << text;
        EXPECT_EQ(got, -7) << text << ": the value is left as it was";
    }
}

const double kWrites[] = {0.0,
                          -0.0,
                          1.0,
                          -4.6,
                          0.1 + 0.2,
                          1.0 / 3.0,
                          -2.53293488658123,
                          123456789012.5,
                          1e21,
                          1.5e-7,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};

void expectSameWrites() {
    for (const double v : kWrites) {
        for (const auto format : {std::chars_format::general, std::chars_format::fixed}) {
            for (const int precision : {0, 2, 6, 12, 17}) {
                char want[400], got[400];
                const auto w = std::to_chars(want, want + sizeof want, v, format, precision);
                const auto g = toCharsPortable(got, got + sizeof got, v, format, precision);
                ASSERT_EQ(g.ec, std::errc()) << v;
                EXPECT_EQ(std::string(got, g.ptr), std::string(want, w.ptr))
                    << v << " precision " << precision;
            }
        }
    }
}

TEST(Decimal, writesAsToChars) {
    expectSameWrites();
}

void expectSameShortestFixed(double v) {
    char want[400], got[400];
    const auto w = std::to_chars(want, want + sizeof want, v, std::chars_format::fixed);
    const auto g = toCharsShortestFixedPortable(got, got + sizeof got, v);
    ASSERT_EQ(g.ec, std::errc()) << v;
    EXPECT_EQ(std::string(got, g.ptr), std::string(want, w.ptr));
}

TEST(Decimal, writesTheShortestFixedAsToChars) {
    for (const double v : kWrites) expectSameShortestFixed(v);
    for (const double v : {0.5, 2.0, 10.0, 100.0, 1e23, 5e-324, 9007199254740993.0, 0.001, -3.25e-5,
                           123.456, 1e15, 1.25e16, 4.35, 0.3})
        expectSameShortestFixed(v);
    // Figure coordinates and lengths as the activities print them, and values at every scale.
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> coordinate(-1000, 1000);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 2000; ++i) {
        expectSameShortestFixed(coordinate(random));
        const std::uint64_t b = bits(random);
        double any;
        std::memcpy(&any, &b, sizeof any);
        if (std::isfinite(any)) expectSameShortestFixed(any);
    }
}

TEST(Decimal, shortestFixedTooLongForTheBufferFails) {
    char small[4];
    const auto g = toCharsShortestFixedPortable(small, small + sizeof small, -2.5329);
    EXPECT_EQ(g.ec, std::errc::value_too_large);
    EXPECT_EQ(g.ptr, small + sizeof small);
}

TEST(Decimal, writeTooLongForTheBufferFails) {
    char small[4];
    const auto g = toCharsPortable(small, small + sizeof small, -2.53293488658,
                                   std::chars_format::general, 12);
    EXPECT_EQ(g.ec, std::errc::value_too_large);
    EXPECT_EQ(g.ptr, small + sizeof small);
}

// In a locale whose decimal point is a comma, texts still use a point both ways.
TEST(Decimal, aCommaLocaleChangesNothing) {
    InLocale french("fr_FR.UTF-8");
    if (!french.ok()) GTEST_SKIP() << "no fr_FR.UTF-8 locale on this machine";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    for (const Read& c : kReads) expectSameRead(c);
    expectSameWrites();
    for (const double w : kWrites) expectSameShortestFixed(w);
    double v = 0;
    const char text[] = "3,5";
    const auto r = fromCharsPortable(text, text + 3, v);
    EXPECT_EQ(r.ptr, text + 1) << "a comma ends the number";
    EXPECT_EQ(v, 3);
}

}  // namespace
}  // namespace figure::lang
