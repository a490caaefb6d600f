// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One statement: checked as text, then handed to the directive its words choose, or read as a
// variable or a definition.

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

}  // namespace

Status applyStatement(State& s, std::string_view raw, bool& structural) {
    if (raw.size() > kLongestStatement)
        return err("the line is too long (" + std::to_string(raw.size()) + " bytes)");
    if (!lang::validUtf8(raw)) return err("the line is not valid UTF-8 text");
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
    for (char c : raw)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return err("the line holds a control character");
    const std::string_view line = trim(raw);
    if (line.empty()) return err("the line is empty");
    std::string_view before, after;
    if (const Directive* d = chooseDirective(line, before, after))
        return d->apply(s, before, after, raw);
    Target global;
    if (auto v = tryVariable(s, global, line, structural)) return *v;
    if (const auto notation = unnamedNotation(line))
        return define(s, global, *notation, line, structural);
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return err("not a line of the language: " + quote(line));
    const std::string_view name = line.substr(0, blank);
    if (!lang::isName(name)) return err("not a line of the language: " + quote(line));
    return define(s, global, name, trim(line.substr(blank + 1)), structural);
}

}  // namespace figure::model
