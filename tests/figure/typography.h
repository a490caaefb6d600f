// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Expected messages of the engine and of figure-lab, typed readably.

#include <string>
#include <string_view>

namespace figure::testing {

// A message as French typography writes it, from a text typed with plain spaces: a no-break
// space (U+00A0) inside « » and before ; : ? and !. Expected messages are written this way so
// that they can be read; a plain space where the engine owes a no-break one still fails.
inline std::string fr(std::string_view typed) {
    std::string out;
    const std::string nb = "\u00a0";
    for (size_t i = 0; i < typed.size(); ++i) {
        const std::string_view rest = typed.substr(i);
        if (rest.starts_with("\u00ab ")) {
            out += "\u00ab" + nb;
            i += 2;
        } else if (rest.starts_with(" \u00bb") || rest.starts_with(" ;") ||
                   rest.starts_with(" :") || rest.starts_with(" ?") || rest.starts_with(" !")) {
            out += nb;
        } else {
            out += typed[i];
        }
    }
    return out;
}

}  // namespace figure::testing
