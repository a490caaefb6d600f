// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A point is read as a decimal comma only before a digit: the digits 0 and 9 at either side,
// and the characters just outside them, which keep their point.

#include <gtest/gtest.h>

#include "printing/ReadableText.h"

namespace {

TEST(ReadableDecimal, PointBeforeADigitIsReadAsAComma) {
    struct Row {
        const char* markup;
        const char* read;
    };
    const Row rows[] = {
        {"0.5", "0,5"},       {"x.0", "x,0"},           {"0.0", "0,0"},     {"2.9 cm", "2,9 cm"},
        {"AB.9", "AB,9"},     {"A.:B", "A.:B"},         {"fin./", "fin./"}, {"7.", "7."},
        {"Donc.0", "Donc,0"}, {"r = 1.05", "r = 1,05"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.markup);
        EXPECT_EQ(printing::readableText(row.markup, false), row.read);
        EXPECT_EQ(printing::readableText(row.markup, true), row.read);
    }
}

}  // namespace
