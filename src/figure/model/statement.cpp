// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One statement: checked as text, then handed to the directive its words choose, or read as a
// variable or a definition.

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/reader.h"

namespace figure::model {

using lang::quote;
using lang::trim;

namespace {

// The directive whose words the statement holds, with what stands before and after them.
const Directive* chooseDirective(std::string_view line, std::string_view& before,
                                 std::string_view& after) {
    for (const Directive& d : directives()) {
        switch (d.form) {
            case Directive::Form::Prefix:
                if (!line.starts_with(d.words)) continue;
                after = line.substr(d.words.size());
                return &d;
            case Directive::Form::Infix:
                if (const size_t at = line.find(d.words); at != std::string_view::npos) {
                    before = line.substr(0, at);
                    after = line.substr(at + d.words.size());
                    return &d;
                }
                continue;
            case Directive::Form::Whole:
                if (line == d.words) return &d;
                continue;
        }
    }
    return nullptr;
}

// A line that starts with a directive's words misspelt: the line with them put right.
std::optional<std::string> correctedDirective(std::string_view line) {
    const std::string_view first = line.substr(0, line.find(' '));
    for (const Directive& d : directives()) {
        if (d.form != Directive::Form::Prefix) continue;
        // Its first word as written, or nearly: a cheap refusal of every other line.
        const std::string_view word = d.words.substr(0, d.words.find(' '));
        if (first != word && !lang::closeEnough(first, word)) continue;
        // Of the beginnings close enough to the words, the nearest: the first may stop inside
        // them ("Objets libres bloqé" of "Objets libres bloqés: M") and leave their end to be
        // written twice.
        const size_t length = d.words.size();
        std::optional<size_t> best;
        size_t bestDistance = 0;
        for (size_t n = length > 4 ? length - 4 : 1; n <= length + 4 && n <= line.size(); ++n) {
            const std::string_view written = line.substr(0, n);
            if (!lang::validUtf8(written) || written.ends_with(' ') != d.words.ends_with(' '))
                continue;
            if (!lang::closeEnough(trim(written), trim(d.words))) continue;
            const size_t distance = lang::editDistance(trim(written), trim(d.words));
            if (!best || distance < bestDistance) {
                best = n;
                bestDistance = distance;
            }
        }
        if (best) return std::string(d.words) + std::string(line.substr(*best));
    }
    return std::nullopt;
}

Status notALine(std::string_view line) {
    std::string message = quote(line) + " n'est pas une ligne connue du langage des figures";
    if (const auto fixed = correctedDirective(line)) message += lang::suggestion(*fixed);
    return err(std::move(message));
}

}  // namespace

Status applyStatement(State& s, std::string_view raw, bool& structural) {
    if (raw.size() > kLongestStatement)
        return err("la ligne est trop longue (" + std::to_string(raw.size()) + " octets, " +
                   std::to_string(kLongestStatement) + " au plus)");
    if (!lang::validUtf8(raw)) return err("la ligne n'est pas un texte UTF-8 valable");
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
    for (char c : raw)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return err("la ligne contient un caractère de contrôle");
    const std::string_view line = trim(raw);
    if (line.empty()) return err("la ligne est vide");
    std::string_view before, after;
    if (const Directive* d = chooseDirective(line, before, after))
        return d->apply(s, before, after, raw);
    Target global;
    if (auto v = tryVariable(s, global, line, structural)) return *v;
    if (const auto notation = unnamedNotation(line))
        return define(s, global, *notation, line, structural);
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return notALine(line);
    const std::string_view name = line.substr(0, blank);
    if (!lang::isName(name)) return notALine(line);
    auto defined = define(s, global, name, trim(line.substr(blank + 1)), structural);
    if (defined)
        if (const auto fixed = correctedDirective(line))
            defined->message = quote(line) + " n'est pas une ligne connue du langage des figures" +
                               lang::suggestion(*fixed);
    return defined;
}

}  // namespace figure::model
