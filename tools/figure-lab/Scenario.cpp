// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure-lab/Scenario.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "figure-lab/Lab.h"

namespace figurelab {

namespace {

// Replays a scenario line by line against a Lab and stops at the first failure. A figure line
// opens a new session, a command line is run at once, and its answer is held until the next line
// that is neither blank nor a comment, which must match it. At most one command waits for its
// answer at a time. The helpers split and trim views of the caller's text without copying, so that
// text must outlive their results.
std::vector<std::string_view> splitBlanks(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::size_t j = s.find_first_of(" \t", i);
        if (j == std::string_view::npos) j = s.size();
        // The blank that ends a word is skipped by the next round, so "12  5" gives "12" and "5"
        // with no empty word between them.
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Reads either an activity's own text or a file. A relative path starts from `base`; an absolute
// one replaces it, as path's / operator does.
FigureSource figureText(std::string_view source, const std::filesystem::path& base) {
    if (source.starts_with("activity ")) {
        auto n = parseNumber(trimmed(source.substr(9)));
        // A number with a fraction is refused: 2.5 differs from its floor, 2.
        if (!n || *n != std::floor(*n))
            return {{}, figure::lang::quote(source.substr(9)) + " n'est pas un numéro d'activité"};
        return Lab::activityText(static_cast<int>(*n));
    }
    const std::filesystem::path path = base / std::filesystem::path(std::string(source));
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "impossible d'ouvrir " + figure::lang::quote(path.string())};
    std::ostringstream content;
    content << in.rdbuf();
    return {content.str(), {}};
}

const std::string nb(figure::lang::kNbsp);

// For failures noticed on a later line, so the message itself gives the line of the command left
// waiting.
std::string noAnswer(const std::pair<int, std::string>& pending) {
    return "aucune réponse attendue pour " + figure::lang::quote(pending.second) + " (ligne " +
           std::to_string(pending.first) + ")";
}

}  // namespace

// With "~ 0.01 1.5 A" expected, "1.505 A" matches: the numbers differ by 0.005 and the words are
// equal. A missing, unreadable or negative tolerance matches nothing.
bool answerMatches(std::string_view expected, std::string_view answer) {
    if (!expected.starts_with("~ ")) return expected == answer;
    std::vector<std::string_view> want = splitBlanks(expected.substr(2));
    if (want.empty()) return false;
    const std::optional<double> tolerance = parseNumber(want.front());
    if (!tolerance || *tolerance < 0) return false;
    want.erase(want.begin());
    const std::vector<std::string_view> got = splitBlanks(answer);
    // The tolerance is already removed, so both sides must have the same number of words.
    if (want.size() != got.size()) return false;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto a = parseNumber(want[i]);
        const auto b = parseNumber(got[i]);
        if (a && b) {
            // Written as a negated <= so that a difference that is not a number fails; a plain >
            // would let it pass.
            if (!(std::abs(*a - *b) <= *tolerance)) return false;
        } else if (want[i] != got[i]) {
            return false;
        }
    }
    return true;
}

std::optional<ScenarioFailure> runScenario(std::string_view text,
                                           const std::filesystem::path& baseDirectory) {
    std::optional<Lab> lab;
    std::optional<std::pair<int, std::string>> pending;  // command line number, command
    std::optional<std::string> pendingAnswer;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only the carriage return goes; other blanks at the end of a line count in an exact
        // comparison.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        ++number;
        // Comments may stand between a command and its answer, as `pending` is left alone here.
        if (trimmed(line).empty() || trimmed(line).front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        // Past this test, a line that is not a figure line can count on `lab` being set.
        if (!lab && !line.starts_with("figure:")) {
            return ScenarioFailure{number, "la première ligne doit être " +
                                               figure::lang::quote("figure: FICHIER") + " ou " +
                                               figure::lang::quote("figure: activity N")};
        }
        if (line.starts_with("figure:")) {
            // A later figure line starts a fresh session on a newly read figure.
            if (pending) {
                return ScenarioFailure{number, noAnswer(*pending)};
            }
            auto source = figureText(trimmed(line.substr(7)), baseDirectory);
            if (!source.ok()) return ScenarioFailure{number, source.error};
            auto made = Lab::fromText(source.text);
            if (auto* e = std::get_if<figure::Error>(&made)) {
                // Two line numbers: the failure carries the scenario's, the message the one inside
                // the figure text.
                return ScenarioFailure{number, "ligne " + std::to_string(e->line) +
                                                   " de la figure" + nb + ": " + e->message};
            }
            // Destroys the former session, so its changes to the figure, its focus and its view
            // size do not carry over.
            lab.emplace(std::move(std::get<Lab>(made)));
        } else if (line.starts_with("> ")) {
            if (pending) {
                return ScenarioFailure{number, noAnswer(*pending)};
            }
            std::string command(line.substr(2));
            pendingAnswer = lab->run(command);
            // No answer means the command was blank or a comment, such as "> # note", and nothing
            // could be compared with it.
            if (!pendingAnswer) {
                return ScenarioFailure{number,
                                       figure::lang::quote(command) + " n'est pas une commande"};
            }
            pending.emplace(number, std::move(command));
        } else {
            if (!pending) {
                return ScenarioFailure{number, "une réponse attendue sans commande avant elle"};
            }
            // `pendingAnswer` is set whenever `pending` is; the next command overwrites it.
            if (!answerMatches(line, *pendingAnswer)) {
                return ScenarioFailure{number, figure::lang::quote(pending->second) + nb + ": " +
                                                   figure::lang::quote(line) +
                                                   " était attendu, la réponse est " +
                                                   figure::lang::quote(*pendingAnswer)};
            }
            pending.reset();
        }
        if (end == text.size()) break;
    }
    if (!lab)
        return ScenarioFailure{number, "il manque la ligne " + figure::lang::quote("figure:")};
    // At the end of the text the failure is placed on the command's own line, so the message need
    // not repeat it.
    if (pending) {
        return ScenarioFailure{
            pending->first, "aucune réponse attendue pour " + figure::lang::quote(pending->second)};
    }
    return std::nullopt;
}

}  // namespace figurelab
