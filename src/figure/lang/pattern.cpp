// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/pattern.h"

#include <algorithm>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"

namespace figure::lang {

// Matches sentences against patterns of literal text and lettered slots, explains failures and
// repairs one misspelt literal. compilePattern cuts a pattern into pieces, which Matcher and
// Corrector walk recursively, one piece per call, backtracking over the places where a slot may
// end. Both hand slot texts to the caller's `fill`, which may see the same slot number again with
// another text, even on attempts dropped later. Matcher remembers the attempt that got farthest,
// for its message; Corrector rebuilds the sentence in `out` and spends from a budget of steps that
// its caller owns.
std::vector<PatternPiece> compilePattern(std::string_view pattern) {
    std::vector<PatternPiece> out;
    std::string literal;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A slot is exactly a brace, one character and a brace, so any other brace stays literal.
        // "de {P} sur {L}" gives "de ", P, " sur ", L.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            if (!literal.empty()) out.push_back({literal, 0});
            literal.clear();
            out.push_back({"", pattern[i + 1]});
            i += 2;
        } else {
            literal += pattern[i];
        }
    }
    if (!literal.empty()) out.push_back({literal, 0});
    return out;
}

std::string_view slotMeaning(char slot) {
    switch (slot) {
        case 'P':
            return "un point";
        case 'L':
            return "une droite";
        case 'S':
            return "un segment";
        case 'R':
            return "une demi-droite";
        case 'C':
            return "un cercle";
        case 'A':
            return "un arc";
        case 'F':
            return "un cadre";
        case 'E':
            return "un nombre";
        case 'V':
            return "un vecteur";
        case 'T':
            return "trois points";
        case 'N':
            return "des points";
        case 'I':
            return "1 ou 2";
        case 'X':
            return "des coordonnées (x, y)";
        default:
            return "quelque chose";
    }
}

namespace {

// A handful of candidates is plenty for real sentences and keeps a hostile line from
// multiplying the attempts.
constexpr size_t kMostCandidates = 8;

// Where a slot that starts at `from` may end: at the first places the next literal stands.
std::vector<size_t> slotEnds(std::string_view text, size_t from, std::string_view next) {
    std::vector<size_t> ends;
    // Starting at `from + 1` leaves the slot at least one character; stepping by one also finds
    // overlapping occurrences.
    for (size_t at = text.find(next, from + 1);
         at != std::string_view::npos && ends.size() < kMostCandidates;
         at = text.find(next, at + 1))
        ends.push_back(at);
    return ends;
}

std::string missing(char slot) {
    return "il manque " + std::string(slotMeaning(slot)) + " ici";
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string missingAfter(char slot, std::string_view text) {
    return "il manque " + std::string(slotMeaning(slot)) + " après " + quote(trim(text));
}

struct Matcher {
    const std::vector<PatternPiece>& pieces;
    std::string_view text;
    const std::function<std::string(size_t, char, std::string_view)>& fill;
    MatchOutcome best;

    void note(size_t progress, std::string error) {
        // The farthest attempt wins; at equal progress a message replaces an empty one but not an
        // earlier message.
        if (progress > best.progress || (progress == best.progress && best.error.empty())) {
            best.progress = progress;
            best.error = std::move(error);
        }
    }

    bool run(size_t piece, size_t pos, size_t slotNumber) {
        if (piece == pieces.size()) {
            if (pos == text.size()) return true;
            note(pos, "");
            return false;
        }
        const PatternPiece& p = pieces[piece];
        if (p.slot == 0) {
            if (text.substr(pos).starts_with(p.literal))
                return run(piece + 1, pos + p.literal.size(), slotNumber);
            // The text stops where the literal would go on to a slot: say what is missing.
            const std::string_view rest = text.substr(pos);
            // compilePattern merges neighbouring literal text, so the piece after a literal is a
            // slot. Progress is set to the whole text, since all of it was read.
            if (piece + 1 < pieces.size() && !rest.empty() && trimRight(p.literal) == rest)
                note(text.size(), missingAfter(pieces[piece + 1].slot, text));
            else
                note(pos, "");
            return false;
        }
        std::vector<size_t> ends;
        if (piece + 1 == pieces.size()) {
            ends.push_back(text.size());
        } else {
            const std::string& next = pieces[piece + 1].literal;
            ends = slotEnds(text, pos, next);
            if (ends.empty()) {
                // The text ends with the literal, short of the slot that follows it.
                const std::string_view head = trimRight(next);
                // With " sur " next and a text ending in "de A sur", `head` is " sur" and `at`
                // falls just after A. A text no longer than `head` gives 0, which the test on `at
                // > pos` refuses.
                const size_t at = text.size() - std::min(text.size(), head.size());
                if (piece + 2 < pieces.size() && at > pos && text.substr(at) == head &&
                    !trim(text.substr(pos, at - pos)).empty() &&
                    fill(slotNumber, p.slot, trim(text.substr(pos, at - pos))).empty())
                    note(text.size(), missingAfter(pieces[piece + 2].slot, text));
                else
                    note(pos, "");
                return false;
            }
        }
        for (size_t end : ends) {
            const std::string_view slotText = trim(text.substr(pos, end - pos));
            std::string error =
                slotText.empty() ? missing(p.slot) : fill(slotNumber, p.slot, slotText);
            if (!error.empty()) {
                // One past `pos`: a slot that refuses its text at 10 notes 11 and so outranks a
                // literal that fails at 10.
                note(pos + 1, std::move(error));
                continue;
            }
            if (run(piece + 1, end, slotNumber + 1)) return true;
        }
        return false;
    }
};

// The matcher again, allowed one literal misspelt: a slot may then end at any blank, since the
// literal after it need not be found as written.
struct Corrector {
    const std::vector<PatternPiece>& pieces;
    std::string_view text;
    const std::function<std::string(size_t, char, std::string_view)>& fill;
    // Held by reference, so that what one pattern uses up is gone for the next call given the same
    // counter.
    size_t& steps;
    std::string out;

    bool step() {
        if (steps == 0) return false;
        --steps;
        return true;
    }

    // `spare` stays true while the one correction is unused. A branch that fails cuts `out` back
    // to `mark`, so the next branch starts from the text built before this piece.
    bool run(size_t piece, size_t pos, size_t slotNumber, bool spare) {
        if (!step()) return false;
        // A correction still unused means that the text matched as written, so there is nothing to
        // offer and the path is refused.
        if (piece == pieces.size()) return pos == text.size() && !spare;
        const PatternPiece& p = pieces[piece];
        const size_t mark = out.size();
        if (p.slot == 0) {
            if (text.substr(pos).starts_with(p.literal)) {
                out += p.literal;
                if (run(piece + 1, pos + p.literal.size(), slotNumber, spare)) return true;
                out.resize(mark);
            }
            if (!spare) return false;
            // The literal as written here: as long as it, give or take a few characters.
            const std::string_view known = trim(p.literal);
            const size_t lead = p.literal.find_first_not_of(' ');
            // Lengths go outwards from the literal's own: for 10 bytes, 10, 11, 9, 12, 8, 13, 7.
            // Three is also the most edits closeEnough allows.
            for (size_t d = 0; d <= 6; ++d) {
                const size_t length = d % 2 ? p.literal.size() + (d + 1) / 2
                                            : p.literal.size() - std::min(p.literal.size(), d / 2);
                if (pos + length > text.size()) continue;
                const std::string_view written = text.substr(pos, length);
                // Lengths are in bytes, so a window may cut a character in two; such a piece is
                // skipped before the comparison.
                if (!validUtf8(written) || !step()) continue;
                // The literal's leading blanks must be present here, because the trim() in the
                // next test would hide their loss.
                if (lead != std::string::npos && !written.starts_with(p.literal.substr(0, lead)))
                    continue;
                if (!closeEnough(trim(written), known)) continue;
                // The blanks around the literal stay as the pattern has them.
                if (written.ends_with(' ') != p.literal.ends_with(' ')) continue;
                out += p.literal;
                if (run(piece + 1, pos + length, slotNumber, false)) return true;
                out.resize(mark);
            }
            return false;
        }
        std::vector<size_t> ends;
        if (piece + 1 == pieces.size()) {
            ends.push_back(text.size());
        } else {
            const std::string& next = pieces[piece + 1].literal;
            ends = slotEnds(text, pos, next);
            // The exact places stay first in the list; blanks follow, up to 16 ends in all, and
            // only when the literal itself starts with a blank.
            if (spare && next.starts_with(' '))
                for (size_t at = text.find(' ', pos + 1);
                     at != std::string_view::npos && ends.size() < 2 * kMostCandidates;
                     at = text.find(' ', at + 1))
                    if (std::find(ends.begin(), ends.end(), at) == ends.end()) ends.push_back(at);
        }
        for (size_t end : ends) {
            const std::string_view slotText = trim(text.substr(pos, end - pos));
            // The step is paid before `fill` runs, so the budget also bounds the calls to it.
            if (slotText.empty() || !step() || !fill(slotNumber, p.slot, slotText).empty())
                continue;
            // The untrimmed text goes in, so that the blanks around the slot's text survive in the
            // corrected sentence.
            out += text.substr(pos, end - pos);
            if (run(piece + 1, end, slotNumber + 1, spare)) return true;
            out.resize(mark);
        }
        return false;
    }
};

}  // namespace

std::optional<std::string> correctPattern(
    const std::vector<PatternPiece>& pattern, std::string_view text,
    const std::function<std::string(size_t, char, std::string_view)>& fill, size_t& steps) {
    Corrector c{pattern, text, fill, steps, {}};
    // Starts with the correction available. An empty result can mean that no repair fits or that
    // `steps` ran out.
    if (c.run(0, 0, 0, true)) return c.out;
    return std::nullopt;
}

std::string missingAtEnd(const std::vector<PatternPiece>& pattern, std::string_view text) {
    if (pattern.size() < 2 || pattern[0].slot != 0 || pattern[1].slot == 0 || text.empty() ||
        trimRight(pattern[0].literal) != text)
        return {};
    return missingAfter(pattern[1].slot, text);
}

MatchOutcome matchPattern(const std::vector<PatternPiece>& pattern, std::string_view text,
                          const std::function<std::string(size_t, char, std::string_view)>& fill) {
    Matcher m{pattern, text, fill, {}};
    if (m.run(0, 0, 0)) {
        MatchOutcome ok;
        ok.matched = true;
        // For a text of 20 bytes this is 21, above an attempt that stopped at its end with 20. A
        // last slot left without text also notes 21, so `matched` is what tells success from
        // failure.
        ok.progress = text.size() + 1;
        return ok;
    }
    return m.best;
}

}  // namespace figure::lang
