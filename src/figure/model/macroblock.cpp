// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/model/macroblock.h"

#include <algorithm>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"

namespace figure::model {

using lang::consume;
using lang::quote;

namespace {

// A parameter's line or a line of the body, before the sentence.
Status readHeadLine(MacroBlock& block, std::string_view raw, std::string_view line, int number) {
    // Only an unindented line can declare a parameter: its first word is the name and all that
    // follows the first blank must be a type. Anything else goes to the body. Reading raw.front()
    // relies on the caller never passing an empty line.
    const size_t blank = line.find(' ');
    if (raw.front() != ' ' && blank != std::string_view::npos) {
        if (const auto type = paramType(line.substr(blank + 1))) {
            const std::string pname(line.substr(0, blank));
            // Checked once the type is recognised, so a bad name before a valid type is an error
            // and does not slip into the body.
            if (!lang::isName(pname)) return Error{number, quote(pname) + " n'est pas un nom"};
            block.params.emplace_back(pname, *type);
            return std::nullopt;
        }
    }
    // The raw text keeps its indentation. `body` and `bodyLines` grow together, so body[i] came
    // from line bodyLines[i] of the text, which checkMacro receives along with the macro.
    block.body.emplace_back(raw);
    block.bodyLines.push_back(number);
    return std::nullopt;
}

// Compiles the sentence against the parameters gathered in the Head stage, attaches the body, then
// checks the whole. The macro is stored only if both steps succeed.
Status readSentence(State& s, MacroBlock& block, std::string_view line, int number) {
    auto m = compileMacro(block.name, block.params, line);
    if (auto* e = std::get_if<Error>(&m)) return Error{number, e->message};
    Macro& macro = std::get<Macro>(m);
    macro.body = block.body;
    if (auto e = checkMacro(s, macro, block.bodyLines)) return *e;
    // A later block of the same name replaces the former.
    auto it = std::find_if(s.macros.begin(), s.macros.end(),
                           [&](const Macro& x) { return x.name == block.name; });
    // Replacing in place keeps the macro's position in the list; a new name goes at the end.
    if (it != s.macros.end())
        *it = std::move(macro);
    else
        s.macros.push_back(std::move(macro));
    return std::nullopt;
}

}  // namespace

std::optional<std::variant<MacroBlock, Error>> openMacroBlock(std::string_view line, int number) {
    std::string_view rest = line;
    // The name is everything up to the final bracket, so "Début de []" reaches the error below,
    // while "Début de [" lacks the closing bracket and opens nothing.
    if (!consume(rest, "Début de [") || !rest.ends_with("]")) return std::nullopt;
    rest.remove_suffix(1);
    if (rest.empty())
        return Error{number, "une macro a un nom" + std::string(lang::kNbsp) + ": " +
                                 quote("Début de [Nom de la macro]")};
    MacroBlock block;
    block.name = std::string(rest);
    block.line = number;
    return block;
}

std::variant<bool, Error> readMacroLine(State& s, MacroBlock& block, std::string_view raw,
                                        std::string_view line, int number) {
    if (line == "Fin de [" + block.name + "]") {
        // Tail is entered only after readSentence succeeds, so closing in either earlier stage
        // means no macro was stored for this block.
        if (block.stage != MacroBlock::Stage::Tail)
            return Error{number,
                         "la macro [" + block.name + "] n'a pas de phrase" +
                             std::string(lang::kNbsp) + "; " + quote("Description de l'interface") +
                             " et la ligne de sa phrase sont attendues avant " + quote(line)};
        return true;
    }
    // The block's own closing line was handled above, so this catches the end of another name or a
    // nested opening. It comes before the stage switch, so such a line is refused even among the
    // prompts and help lines.
    if (line.starts_with("Fin de [") || line.starts_with("Début de ["))
        return Error{
            number, "la macro [" + block.name + "] commencée ligne " + std::to_string(block.line) +
                        " n'est pas fermée" + std::string(lang::kNbsp) + "; " +
                        quote("Fin de [" + block.name + "]") + " est attendu avant " + quote(line)};
    switch (block.stage) {
        case MacroBlock::Stage::Head:
            if (line == "Description de l'interface") {
                block.stage = MacroBlock::Stage::Pattern;
                return false;
            }
            if (auto e = readHeadLine(block, raw, line, number)) return *e;
            return false;
        case MacroBlock::Stage::Pattern:
            // The sentence takes exactly one line: the stage moves on once it is read, and later
            // lines are passed over until the closing one.
            if (auto e = readSentence(s, block, line, number)) return *e;
            block.stage = MacroBlock::Stage::Tail;
            return false;
        case MacroBlock::Stage::Tail:
            break;
    }
    return false;  // prompts and help lines
}

// The error points at the opening line, the only position the block remembers for itself.
Error unclosedMacro(const MacroBlock& block) {
    return Error{block.line, "la macro [" + block.name + "] n'est pas fermée" +
                                 std::string(lang::kNbsp) + "; " +
                                 quote("Fin de [" + block.name + "]") +
                                 " est attendu avant la fin du texte"};
}

}  // namespace figure::model
