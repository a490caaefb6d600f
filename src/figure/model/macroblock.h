// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A macro block of a figure text, read line by line: from "Début de [Nom]" through its
// parameters and body, the interface's sentence, to "Fin de [Nom]".

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "figure/model/state.h"

namespace figure::model {

struct MacroBlock {
    // Before "Description de l'interface", on the sentence's line, and after it (prompts and
    // help lines, passed over).
    enum class Stage { Head, Pattern, Tail };
    std::string name;
    int line = 0;  // of "Début de [Nom]"
    Stage stage = Stage::Head;
    std::vector<std::pair<std::string, Type>> params;
    std::vector<std::string> body;
    std::vector<int> bodyLines;
};

// The block `line` opens, an Error when it opens one without a name; nullopt when it opens
// none.
std::optional<std::variant<MacroBlock, Error>> openMacroBlock(std::string_view line, int number);

// Reads a line of an open block (`line` is `raw` trimmed, never empty); true when it closes the
// block. The block's macro joins `s` once its sentence is read.
std::variant<bool, Error> readMacroLine(State& s, MacroBlock& block, std::string_view raw,
                                        std::string_view line, int number);

// The error of a block the text ends in.
Error unclosedMacro(const MacroBlock& block);

}  // namespace figure::model
