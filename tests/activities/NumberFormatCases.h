// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as figure lines take them, checked under whatever locale the caller set.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "shell/NumberFormat.h"

namespace activities_tests {

using shell::nombrePourFigure;

struct Cas {
    double valeur;
    const char* attendu;
};

// Read back as a figure line reads it, whatever the C locale: a point, a leading blank.
inline double relu(const std::string& écrit) {
    const std::size_t début = écrit.find_first_not_of(' ');
    double valeur = std::numeric_limits<double>::quiet_NaN();
    if (début != std::string::npos)
        std::from_chars(écrit.data() + début, écrit.data() + écrit.size(), valeur);
    return valeur;
}

inline void vérifie() {
    const Cas cas[] = {
        {1.0, " 1"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {-1.0, "-1"},
        {0.5, " 0.5"},
        {-0.25, "-0.25"},
        {0.1, " 0.1"},
        {1.0 / 3.0, " 0.3333333333333333"},
        {0.9999999999999999, " 0.9999999999999999"},
        {1e-20, " 0.00000000000000000001"},
        {123456789012.5, " 123456789012.5"},
        {std::numeric_limits<double>::quiet_NaN(), " 0"},
        {std::numeric_limits<double>::infinity(), " 0"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nombrePourFigure(c.valeur), std::string(c.attendu)) << c.attendu;
    // The full double, so the frozen value reads back exactly.
    EXPECT_EQ(relu(nombrePourFigure(1.0 / 3.0)), 1.0 / 3.0);
    EXPECT_EQ(relu(nombrePourFigure(std::nextafter(1.0, 2.0))), std::nextafter(1.0, 2.0));
}

}  // namespace activities_tests
