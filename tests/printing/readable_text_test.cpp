// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text a screen reader is given for a marked-up text.

#include <gtest/gtest.h>

#include <string>

#include "printing/ReadableText.h"

namespace {

// Runs readableText over a table of marked-up texts and compares the whole string it returns. Each
// row holds the input, the flag that turns the summary marks on, and the expected reading, and its
// name becomes the test's name.
struct Case {
    const char* name;
    const char* markup;
    bool summaryMarks;
    const char* read;
};

class ReadableText : public ::testing::TestWithParam<Case> {};

TEST_P(ReadableText, MarksBecomeWhatTheyStandFor) {
    EXPECT_EQ(printing::readableText(GetParam().markup, GetParam().summaryMarks), GetParam().read);
}

// The last two rows work as a pair: with the flag on, ">=" turns into "≥" and "$" vanishes, and
// with it off both stay as typed. A ">" alone is kept either way.
INSTANTIATE_TEST_SUITE_P(
    Marks, ReadableText,
    ::testing::Values(Case{"lineBreak", "Déplace le point M.\rDonc", false,
                           "Déplace le point M.\nDonc"},
                      Case{"decimalComma", "AB = 4.5 cm et 4.", false, "AB = 4,5 cm et 4."},
                      Case{"parallelSign", "(d)//(d') et 1/2", false, "(d)∥(d') et 1/2"},
                      Case{"angleHat", "l'angle A^BN", false, "l'angle ABN"},
                      Case{"subscripts", "M_1 et N_'", false, "M1 et N'"},
                      Case{"emptySubscript", "x_", false, "x"},
                      Case{"summaryMarks", "¶a>b, c>=d$e", true, "a>b, c≥de"},
                      Case{"marksOutsideASummary", "a>=b$", false, "a>=b$"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
