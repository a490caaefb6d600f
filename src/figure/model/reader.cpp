// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-text reader: the sections of a figure text (header, macro blocks, statements,
// comment, end), each statement handed to applyStatement.

#include "figure/model/reader.h"

#include <algorithm>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

std::variant<State, Error> readText(std::string_view text) {
    State s = makeState();
    s.text = std::string(text);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    enum class Section { Figure, MacroHead, MacroPattern, MacroTail, Comment, Ended };
    Section section = Section::Figure;
    std::string macroName;
    int macroLine = 0;
    std::vector<std::pair<std::string, Type>> params;
    std::vector<std::string> body;
    std::vector<int> bodyLines;
    bool structural = false;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (section == Section::Ended) break;
        if (!lang::validUtf8(raw))
            return Error{number, "la ligne n'est pas un texte UTF-8 valable"};
        const std::string_view line = trim(raw);
        if (section == Section::Comment) {
            if (line == "Fin de la figure") section = Section::Ended;
            continue;
        }
        if (line.empty()) continue;
        if (section == Section::MacroHead || section == Section::MacroPattern ||
            section == Section::MacroTail) {
            if (line == "Fin de [" + macroName + "]") {
                if (section != Section::MacroTail)
                    return Error{number, "la macro [" + macroName + "] n'a pas de phrase" +
                                             std::string(lang::kNbsp) + "; " +
                                             quote("Description de l'interface") +
                                             " et la ligne de sa phrase sont attendues avant " +
                                             quote(line)};
                section = Section::Figure;
                continue;
            }
            if (line.starts_with("Fin de [") || line.starts_with("Début de ["))
                return Error{number, "la macro [" + macroName + "] commencée ligne " +
                                         std::to_string(macroLine) + " n'est pas fermée" +
                                         std::string(lang::kNbsp) + "; " +
                                         quote("Fin de [" + macroName + "]") +
                                         " est attendu avant " + quote(line)};
            if (section == Section::MacroHead) {
                if (line == "Description de l'interface") {
                    section = Section::MacroPattern;
                    continue;
                }
                const size_t blank = line.find(' ');
                if (raw.front() != ' ' && blank != std::string_view::npos) {
                    if (const auto type = paramType(line.substr(blank + 1))) {
                        const std::string pname(line.substr(0, blank));
                        if (!lang::isName(pname))
                            return Error{number, quote(pname) + " n'est pas un nom"};
                        params.emplace_back(pname, *type);
                        continue;
                    }
                }
                body.emplace_back(raw);
                bodyLines.push_back(number);
                continue;
            }
            if (section == Section::MacroPattern) {
                auto m = compileMacro(macroName, params, line);
                if (auto* e = std::get_if<Error>(&m)) return Error{number, e->message};
                Macro& macro = std::get<Macro>(m);
                macro.body = body;
                if (auto e = checkMacro(s, macro, bodyLines)) return *e;
                // A later block of the same name replaces the former.
                auto it = std::find_if(s.macros.begin(), s.macros.end(),
                                       [&](const Macro& x) { return x.name == macroName; });
                if (it != s.macros.end())
                    *it = std::move(macro);
                else
                    s.macros.push_back(std::move(macro));
                section = Section::MacroTail;
                continue;
            }
            continue;  // prompts and help lines
        }
        if (line == "Figure géométrique" || line.starts_with("Numéro de version:")) continue;
        if (line == "Commentaire") {
            section = Section::Comment;
            continue;
        }
        if (line == "Fin de la figure") {
            section = Section::Ended;
            continue;
        }
        if (std::string_view rest = line; consume(rest, "Début de [") && rest.ends_with("]")) {
            rest.remove_suffix(1);
            if (rest.empty())
                return Error{number, "une macro a un nom" + std::string(lang::kNbsp) + ": " +
                                         quote("Début de [Nom de la macro]")};
            macroName = std::string(rest);
            macroLine = number;
            params.clear();
            body.clear();
            bodyLines.clear();
            section = Section::MacroHead;
            continue;
        }
        if (auto e = applyStatement(s, raw, structural)) {
            e->line = number;
            return *e;
        }
        if (structural) {
            if (auto e = rebuildOrder(s)) {
                e->line = number;
                return *e;
            }
            structural = false;
        }
    }
    if (section == Section::MacroHead || section == Section::MacroPattern ||
        section == Section::MacroTail)
        return Error{macroLine, "la macro [" + macroName + "] n'est pas fermée" +
                                    std::string(lang::kNbsp) + "; " +
                                    quote("Fin de [" + macroName + "]") +
                                    " est attendu avant la fin du texte"};
    if (auto e = rebuildOrder(s)) return *e;
    evaluateAll(s);
    return s;
}

}  // namespace figure::model
