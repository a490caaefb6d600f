// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts written as they read: "~" stands for a non-breaking space and "|" for a carriage return,
// so that a test states where each of them goes.

#include <string>

namespace activities_tests {

inline std::string texte(const char* lisible) {
    std::string s;
    for (const char* c = lisible; *c; ++c) {
        if (*c == '~')
            s += "\u00A0";
        else if (*c == '|')
            s += '\r';
        else
            s += *c;
    }
    return s;
}

}  // namespace activities_tests
