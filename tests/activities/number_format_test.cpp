// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers in figure lines: a point, a leading blank when not negative, whatever the C locale.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "activities/NumberFormatCases.h"

namespace {

using activities_tests::vérifie;

TEST(NumberFormat, PointAndLeadingBlank) {
    vérifie();
}

TEST(NumberFormat, TheSameInALocaleWithADecimalComma) {
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    const bool français = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    if (français) vérifie();
    std::setlocale(LC_ALL, avant.c_str());
    if (!français) GTEST_SKIP() << "fr_FR.UTF-8 is not installed";
}

}  // namespace
