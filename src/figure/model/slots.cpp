// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a construction's sentence: each slot's text into operands, against the names in scope.

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/kinds.h"

namespace figure::model {

using lang::quote;

namespace {

// Attempts spent looking for the construction a line misspells: plenty for a real line, and a
// bound on what a hostile one costs.
constexpr size_t kCorrectionSteps = 20000;

Operand ref(int index) {
    Operand o;
    o.kind = Operand::Ref;
    o.a = index;
    return o;
}

// "(PQ)", "[PQ]" or "[PQ)": an object of that very name if there is one, else the two points.
std::string readThrough(std::string_view text, Type as, const lang::Scope& scope,
                        std::vector<Operand>& out) {
    // An object really named "(AB)" comes before the line through A and B. It must have the wanted
    // type, though a line slot takes anything line-like.
    if (const auto f = scope.find(text)) {
        if (f->type != as && !(as == Type::Line && lang::isLineLike(f->type)))
            return lang::wrongType(text, f->type, as);
        out.push_back(ref(f->index));
        return {};
    }
    // Callers use wrapped first, which guarantees at least one character between the brackets.
    const std::string_view inner = text.substr(1, text.size() - 2);
    const auto s = lang::splitExactly(inner, scope, {Type::Point, Type::Point});
    if (!s.error.empty()) return s.error;
    // No node is created for the line: the operand itself holds the two points, and as keeps which
    // bracket form was written.
    Operand o;
    o.kind = Operand::Through;
    o.a = s.indices[0];
    o.b = s.indices[1];
    o.as = as;
    out.push_back(o);
    return {};
}

// Reads a slot that must hold the name of one object. Nothing is added to out unless the name
// exists and has a fitting type.
std::string readNamed(std::string_view text, Type want, const lang::Scope& scope,
                      std::vector<Operand>& out) {
    if (!lang::isName(text))
        return quote(text) + " n'est pas " + lang::typeName(want) + " de la figure";
    const auto f = scope.find(text);
    if (!f) {
        // A common slip: two points without their brackets.
        if ((lang::isLineLike(want)) &&
            lang::splitNames(text, scope, {Type::Point, Type::Point}).size() == 1) {
            // For points A and B, "AB" is suggested as "(AB)" for a line, "[AB]" for a segment and
            // "[AB)" for a ray.
            std::string bracketed(want == Type::Line ? "(" : "[");
            bracketed += text;
            bracketed += want == Type::Segment ? "]" : ")";
            return "le nom " + quote(text) + " n'est pas défini" + lang::suggestion(bracketed);
        }
        return lang::unknownName(text, scope);
    }
    const bool ok = want == Type::Line ? lang::isLineLike(f->type) : f->type == want;
    if (!ok) return lang::wrongType(text, f->type, want);
    out.push_back(ref(f->index));
    return {};
}

// vector tells the parser which sort of expression the slot takes: letter V asks for a vector, E
// and coordinates do not.
std::string readExpression(std::string_view text, bool vector, const lang::Scope& scope,
                           std::vector<Operand>& out) {
    auto r = lang::parseExpression(text, scope, vector);
    if (auto* e = std::get_if<std::string>(&r)) return *e;
    Operand o;
    o.kind = Operand::Expression;
    o.expr = std::get<lang::ExprPtr>(r);
    out.push_back(o);
    return {};
}

// Three characters at least, so "()" does not count and the inside is never empty.
bool wrapped(std::string_view t, char open, char close) {
    return t.size() >= 3 && t.front() == open && t.back() == close;
}

}  // namespace

// Reads the text of one slot by its letter, and returns an empty string or the reason for refusal.
// The letter also settles how many operands are added: T gives three, X two, N three or more.
// After a refusal out may hold part of them, so callers clear it before each try.
std::string readSlot(char letter, std::string_view text, const lang::Scope& scope,
                     std::vector<Operand>& out) {
    switch (letter) {
        case 'P': {
            const auto s = lang::splitExactly(text, scope, {Type::Point});
            if (!s.error.empty()) return s.error;
            out.push_back(ref(s.indices[0]));
            return {};
        }
        case 'L':
            // A segment or a ray stands for its carrier line.
            if (wrapped(text, '(', ')')) return readThrough(text, Type::Line, scope, out);
            if (wrapped(text, '[', ']')) return readThrough(text, Type::Segment, scope, out);
            if (wrapped(text, '[', ')')) return readThrough(text, Type::Ray, scope, out);
            return readNamed(text, Type::Line, scope, out);
        case 'S':
            if (wrapped(text, '[', ']')) return readThrough(text, Type::Segment, scope, out);
            return readNamed(text, Type::Segment, scope, out);
        case 'R':
            if (wrapped(text, '[', ')')) return readThrough(text, Type::Ray, scope, out);
            return readNamed(text, Type::Ray, scope, out);
        case 'C':
            return readNamed(text, Type::Circle, scope, out);
        case 'A':
            return readNamed(text, Type::Arc, scope, out);
        case 'F':
            return readNamed(text, Type::Frame, scope, out);
        case 'E':
            return readExpression(text, false, scope, out);
        case 'V':
            return readExpression(text, true, scope, out);
        case 'T': {
            const auto s = lang::splitExactly(text, scope, {Type::Point, Type::Point, Type::Point});
            if (!s.error.empty()) return s.error;
            for (int i : s.indices) out.push_back(ref(i));
            return {};
        }
        case 'N': {
            const auto r = lang::splitPoints(text, scope, 3);
            if (r.empty()) return quote(text) + " ne se lit pas comme trois points ou plus";
            // With points A, B, C, D and AB, "ABCD" reads as four points or as three, and is
            // refused rather than guessed.
            if (r.size() > 1) return quote(text) + " se lit de plusieurs façons comme des points";
            for (int i : r[0]) out.push_back(ref(i));
            return {};
        }
        case 'I': {
            if (text != "1" && text != "2")
                return "le point d'intersection est le 1 ou le 2, pas " + quote(text);
            Operand o;
            o.kind = Operand::Integer;
            o.integer = text == "1" ? 1 : 2;
            out.push_back(o);
            return {};
        }
        case 'X': {
            if (!wrapped(text, '(', ')'))
                return "des coordonnées s'écrivent (x, y), et non " + quote(text);
            // "(a, b)" becomes two expression operands, x then y.
            const auto parts = lang::splitList(text.substr(1, text.size() - 2), ',');
            if (parts.size() != 2)
                return "des coordonnées sont deux nombres (x, y), et non " + quote(text);
            for (const auto part : parts)
                if (auto e = readExpression(part, false, scope, out); !e.empty()) return e;
            return {};
        }
        default:
            return "cette place de la phrase est inconnue";
    }
}

// Tries the kinds in table order and returns the first that matches. Otherwise best keeps the
// failure that read furthest, whose progress can then be weighed against that of the macros.
std::variant<Sentence, SentenceFailure> readSentence(std::string_view text,
                                                     const lang::Scope& scope) {
    const auto& all = kinds();
    SentenceFailure best;
    for (size_t k = 0; k < all.size(); ++k) {
        // Most kinds part from the text within their first words: a cheap refusal first.
        const auto& first = all[k].pieces.front().literal;
        if (!first.empty() && !text.starts_with(first)) {
            // Length of the shared beginning, so that a kind refused early still counts as
            // progress: 6 equal bytes of a 10-byte literal give 6.
            size_t common = 0;
            while (common < first.size() && common < text.size() && first[common] == text[common])
                ++common;
            // The text is the kind's first words, and stops there.
            if (common == text.size() && text.size() < first.size() &&
                !lang::missingAtEnd(all[k].pieces, text).empty()) {
                best.progress = text.size();
                best.message = lang::missingAtEnd(all[k].pieces, text);
            } else if (common > best.progress) {
                // The old message belongs to a kind that fitted less well, so it must not survive
                // next to the new progress.
                best.progress = common;
                best.message.clear();
            }
            continue;
        }
        std::vector<std::vector<Operand>> slots;
        const auto outcome = lang::matchPattern(all[k].pieces, text,
                                                [&](size_t slot, char letter, std::string_view t) {
                                                    if (slots.size() <= slot)
                                                        slots.resize(slot + 1);
                                                    // Emptied on each call, so if a slot is tried again
                                                    // with another text, operands of the earlier try do
                                                    // not remain.
                                                    slots[slot].clear();
                                                    return readSlot(letter, t, scope, slots[slot]);
                                                });
        if (outcome.matched) {
            Sentence s;
            s.kind = static_cast<int>(k);
            // Operands are laid out in slot order, whatever the order in which the slots were
            // read.
            for (auto& ops : slots)
                for (auto& o : ops) s.ops.push_back(std::move(o));
            return s;
        }
        // On equal progress a message may fill an empty place but not replace another, so the
        // earliest kind with something to say is heard.
        if (outcome.progress > best.progress ||
            (outcome.progress == best.progress && best.message.empty())) {
            best.progress = outcome.progress;
            best.message = outcome.error;
        }
    }
    // The furthest failure left nothing precise to report. unknown marks this case apart from a
    // sentence recognised but wrongly filled.
    if (best.message.empty()) {
        best.message = quote(text) + " n'est pas une construction connue";
        best.unknown = true;
    }
    return best;
}

// Returns the first kind's correction that works. Slots are read as in readSentence, but their
// operands are thrown away: it matters only whether the text fits.
std::optional<std::string> correctSentence(std::string_view text, const lang::Scope& scope) {
    // One budget for all kinds together, so a kind late in the table gets what the earlier ones
    // left.
    size_t steps = kCorrectionSteps;
    for (const Kind& kind : kinds()) {
        std::vector<Operand> scratch;
        auto fixed = lang::correctPattern(
            kind.pieces, text,
            [&](size_t, char letter, std::string_view t) {
                scratch.clear();
                return readSlot(letter, t, scope, scratch);
            },
            steps);
        if (fixed) return fixed;
    }
    return std::nullopt;
}

}  // namespace figure::model
