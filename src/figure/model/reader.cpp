// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-text reader: the sections of a figure text (header, macro blocks, statements,
// comment, end), each statement handed to applyStatement.

#include "figure/model/reader.h"

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/macroblock.h"

namespace figure::model {

using lang::trim;

// Reads a figure text line by line as a small state machine and returns the finished state or the
// first error. Outside blocks, a line is a header, opens a comment or macro block, ends the
// figure, or goes to applyStatement. Lines of a macro block go to readMacroLine until it reports
// the block closed. Definitions are put in order as they arrive, and values are computed once at
// the end.
std::variant<State, Error> readText(std::string_view text) {
    State s = makeState();
    // The text is kept whole, byte order mark included; the mark is dropped from the view that is
    // parsed.
    s.text = std::string(text);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    enum class Section { Figure, Macro, Comment, Ended };
    Section section = Section::Figure;
    MacroBlock macro;
    bool structural = false;
    int number = 0;
    size_t start = 0;
    // With <=, a last line without a newline is read too. At the end, start becomes size + 1 and
    // stops the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Comes before the UTF-8 check, so whatever follows the end of the figure is not examined.
        if (section == Section::Ended) break;
        if (!lang::validUtf8(raw))
            return Error{number, "la ligne n'est pas un texte UTF-8 valable"};
        const std::string_view line = trim(raw);
        // A comment runs until the end of the figure; no statement can come after it. Its lines
        // must still be valid UTF-8.
        if (section == Section::Comment) {
            if (line == "Fin de la figure") section = Section::Ended;
            continue;
        }
        // Blank lines are counted but go no further, so readMacroLine never sees one.
        if (line.empty()) continue;
        if (section == Section::Macro) {
            auto closed = readMacroLine(s, macro, raw, line, number);
            if (auto* e = std::get_if<Error>(&closed)) return *e;
            if (std::get<bool>(closed)) section = Section::Figure;
            continue;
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
        if (auto opened = openMacroBlock(line, number)) {
            if (auto* e = std::get_if<Error>(&*opened)) return *e;
            macro = std::move(std::get<MacroBlock>(*opened));
            section = Section::Macro;
            continue;
        }
        if (auto e = applyStatement(s, raw, structural)) {
            e->line = number;
            return *e;
        }
        // Reordering at once, not at the end, lets an ordering error name the statement that
        // caused it.
        if (structural) {
            if (auto e = rebuildOrder(s)) {
                e->line = number;
                return *e;
            }
            structural = false;
        }
    }
    if (section == Section::Macro) return unclosedMacro(macro);
    if (auto e = rebuildOrder(s)) return *e;
    evaluateAll(s);
    return s;
}

}  // namespace figure::model
