// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/pattern.h"

#include "figure/lang/text.h"

namespace figure::lang {

std::vector<PatternPiece> compilePattern(std::string_view pattern) {
    std::vector<PatternPiece> out;
    std::string literal;
    for (size_t i = 0; i < pattern.size(); ++i) {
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

namespace {

struct Matcher {
    const std::vector<PatternPiece>& pieces;
    std::string_view text;
    const std::function<std::string(size_t, char, std::string_view)>& fill;
    MatchOutcome best;

    void note(size_t progress, std::string error) {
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
            note(pos, "");
            return false;
        }
        std::vector<size_t> ends;
        if (piece + 1 == pieces.size()) {
            ends.push_back(text.size());
        } else {
            const std::string& next = pieces[piece + 1].literal;
            // A handful of candidates is plenty for real sentences and keeps a hostile line
            // from multiplying the attempts.
            constexpr size_t kMostCandidates = 8;
            for (size_t at = text.find(next, pos + 1);
                 at != std::string_view::npos && ends.size() < kMostCandidates;
                 at = text.find(next, at + 1))
                ends.push_back(at);
            if (ends.empty()) {
                note(pos, "");
                return false;
            }
        }
        for (size_t end : ends) {
            const std::string_view slotText = trim(text.substr(pos, end - pos));
            std::string error =
                slotText.empty() ? "something is missing here" : fill(slotNumber, p.slot, slotText);
            if (!error.empty()) {
                note(pos + 1, std::move(error));
                continue;
            }
            if (run(piece + 1, end, slotNumber + 1)) return true;
        }
        return false;
    }
};

}  // namespace

MatchOutcome matchPattern(const std::vector<PatternPiece>& pattern, std::string_view text,
                          const std::function<std::string(size_t, char, std::string_view)>& fill) {
    Matcher m{pattern, text, fill, {}};
    if (m.run(0, 0, 0)) {
        MatchOutcome ok;
        ok.matched = true;
        ok.progress = text.size() + 1;
        return ok;
    }
    return m.best;
}

}  // namespace figure::lang
