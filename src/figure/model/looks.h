// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words of an attribute statement, as tables: the colours and the other look words.

#include <span>
#include <string_view>

#include "figure/geom/values.h"

namespace figure::model {

struct Colour {
    std::string_view word;
    Rgb rgb;
};

struct LookWord {
    std::string_view word;
    void (*effect)(Style& st);
};

// The colour words, and the words that set the rest of a look.
std::span<const Colour> colours();
std::span<const LookWord> lookWords();
// The colour given by its components, "couleur RVB(r,g,b)".
inline constexpr std::string_view kRgbWord = "couleur RVB(";

}  // namespace figure::model
