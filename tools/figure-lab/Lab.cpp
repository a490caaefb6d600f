// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure-lab/Lab.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "activities/FigureTexts.h"
#include "figure/lang/decimal.h"
#include "figure/lang/names.h"

namespace figurelab {

namespace {

// Runs a small language of one-line commands on a figure and answers each with text, so that
// scripts can compare answers as strings. Lab::run splits the line, handles the commands that
// question or change the figure itself, and hands the rest to view_. Failures travel as answers
// starting with "error: ", while an empty optional means the line held no command. Numbers go out
// through formatNumber and come in through parseNumber, so an answer's coordinates can be put
// straight into another command.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The words are views into the line and must not outlive it. A blank line gives an empty list, so
// callers test the size before taking a word.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    s = trimBlanks(s);
    while (!s.empty()) {
        std::size_t end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s = trimBlanks(s.substr(end));
    }
    return out;
}

// The count must be exact: "drag A 1 2" passes with first 2 and count 2, while a fifth word or a
// missing one gives nothing.
std::optional<std::vector<double>> numbers(const std::vector<std::string_view>& ws,
                                           std::size_t first, std::size_t count) {
    if (ws.size() != first + count) return std::nullopt;
    std::vector<double> out;
    for (std::size_t i = first; i < ws.size(); ++i) {
        auto n = parseNumber(ws[i]);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

// Every command, for suggesting one in place of a word that is not.
const std::vector<std::string_view> kCommands = {"apply", "value", "pos",   "drawn", "label",
                                                 "drag",  "mouse", "touch", "pick",  "command",
                                                 "key",   "view",  "render"};

std::string error(std::string_view message) {
    return "error: " + std::string(message);
}

// The value of a named object, looked up among those the painter sees.
const figure::Value* findValue(const figure::Figure& f, std::string_view name,
                               std::optional<figure::Value>& storage) {
    // The value is copied into the caller's storage, because the view is handed out only for the
    // length of the visit. The pointer returned leads into that storage and lives as long as it
    // does.
    f.forEachObject([&](const figure::ObjectView& o) {
        if (o.name == name) storage = o.value;
    });
    return storage ? &*storage : nullptr;
}

}  // namespace

std::optional<std::vector<double>> parseNumbers(const std::vector<std::string_view>& words,
                                                std::size_t first, std::size_t count) {
    return numbers(words, first, count);
}

std::string errorAnswer(std::string_view message) {
    return error(message);
}

std::string usage(std::string_view syntax) {
    return "utilisation" + std::string(figure::lang::kNbsp) + ": " + std::string(syntax);
}

std::string oneName(std::string_view verb) {
    return figure::lang::quote(verb) + " prend un seul nom";
}

// The names are copied first and the views made afterwards: views taken while the vector still
// grew could be left pointing at moved strings.
std::string noObject(const figure::Figure& f, std::string_view name) {
    std::vector<std::string> names;
    f.forEachObject([&](const figure::ObjectView& o) { names.emplace_back(o.name); });
    const std::vector<std::string_view> known(names.begin(), names.end());
    return figure::lang::unknownName(name, known);
}

bool ViewCommands::isViewCommand(const std::vector<std::string_view>& words) {
    if (words.empty()) return false;
    const std::string_view verb = words.front();
    // "key R" belongs to the figure, where Lab::run restores the memo; other single keys go to the
    // view. The two places must agree on this split.
    if (verb == "key") return words.size() == 2 && words[1] != "R" && words[1] != "r";
    return verb == "label" || verb == "mouse" || verb == "touch" || verb == "pick" ||
           verb == "view" || verb == "render";
}

std::string formatNumber(double value) {
    // Negative zero compares equal to zero, so this assignment strips its sign.
    if (value == 0) value = 0;  // no "-0"
    char buffer[64];
    // Twelve significant digits hide the noise of floating point: 0.1 + 0.2 is written 0.3, and
    // scripts can compare the text.
    auto [end, ec] = figure::lang::toChars(buffer, buffer + sizeof buffer, value,
                                           std::chars_format::general, 12);
    if (ec != std::errc()) return "nan";
    return std::string(buffer, end);
}

std::optional<double> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = figure::lang::fromChars(text.data(), text.data() + text.size(), value);
    // The whole word must be a finite number: "3x" is refused because parsing stops before its
    // end, and infinities are refused too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The figure lives on the heap because view_ is built on it: moving a Lab moves the pointer, and
// the figure keeps its address. figure_ must be initialised before view_.
Lab::Lab(figure::Figure figure)
    : figure_(std::make_unique<figure::Figure>(std::move(figure))), view_(*figure_) {}
Lab::Lab(Lab&&) noexcept = default;
Lab& Lab::operator=(Lab&&) noexcept = default;
Lab::~Lab() = default;

std::variant<Lab, figure::Error> Lab::fromText(std::string_view text) {
    auto read = figure::Figure::read(text);
    if (auto* e = std::get_if<figure::Error>(&read)) return *e;
    return Lab(std::move(std::get<figure::Figure>(read)));
}

FigureSource Lab::activityText(int activity) {
    std::string_view text = activities::activityFigureText(activity);
    // An empty text stands for an activity without a figure; the message then takes the text's
    // place in the result.
    if (text.empty())
        return {{}, "l'activité " + std::to_string(activity) + " n'a pas de texte de figure"};
    return {std::string(text), {}};
}

std::optional<std::string> Lab::run(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trimBlanks(line).empty() || trimBlanks(line).front() == '#') return std::nullopt;
    // The test above has found a character that is no blank, so the search can't come back
    // empty-handed.
    line.remove_prefix(line.find_first_not_of(" \t"));
    const std::size_t blank = line.find(' ');
    const std::string_view verb = line.substr(0, blank);
    // Everything after the first blank, leading blanks kept (figure lines begin with some).
    const std::string_view rest = blank == std::string_view::npos ? "" : line.substr(blank + 1);
    const std::vector<std::string_view> ws = words(line);

    if (verb == "apply") {
        // A Status that holds something is a failure, and its message becomes the answer.
        if (figure::Status s = figure_->apply(rest)) return error(s->message);
        return "ok";
    }
    if (verb == "value" || verb == "pos" || verb == "drawn") {
        if (ws.size() != 2) return error(oneName(verb));
        const std::string_view name = ws[1];
        if (verb == "value") {
            // The usual case answers at once. What falls through is then sorted in order: an
            // unknown name, a defined value of the wrong kind, and last a value that is
            // "undefined".
            if (auto n = figure_->number(name)) return formatNumber(*n);
        } else if (verb == "pos") {
            if (auto p = figure_->point(name)) return formatNumber(p->x) + " " + formatNumber(p->y);
        }
        if (!figure_->has(name)) return error(noObject(*figure_, name));
        if (verb == "drawn") return figure_->isDrawn(name) ? "yes" : "no";
        std::optional<figure::Value> storage;
        const figure::Value* value = findValue(*figure_, name, storage);
        // The kind is checked only on a defined value. A point that can't be built at the moment
        // answers "undefined", not that it isn't a point.
        if (value && figure::isDefined(*value)) {
            const bool right = verb == "value" ? std::holds_alternative<figure::NumberValue>(*value)
                                               : std::holds_alternative<figure::PointValue>(*value);
            if (!right) {
                return error(figure::lang::quote(name) +
                             (verb == "value" ? " n'est pas un nombre" : " n'est pas un point"));
            }
        }
        return "undefined";
    }
    if (verb == "drag") {
        auto xy = numbers(ws, 2, 2);
        if (ws.size() < 2 || !xy) return error(usage("drag NOM X Y"));
        switch (figure_->drag(ws[1], {(*xy)[0], (*xy)[1]})) {
            case figure::DragResult::Ok:
                return "ok";
            // A locked object is a plain answer, not an error, so a scenario can expect it.
            case figure::DragResult::Locked:
                return "locked";
            case figure::DragResult::NotFree:
                return error(figure::lang::quote(ws[1]) + " n'est pas un objet libre");
            case figure::DragResult::Unknown:
                return error(noObject(*figure_, ws[1]));
        }
        return error("le déplacement a échoué");
    }
    if (verb == "command") {
        return std::to_string(figure_->command(trimBlanks(rest)));
    }
    if (verb == "key") {
        if (ws.size() != 2) return error(usage("key R|Tab|Shift+Tab|[Shift+]Left|Right|Up|Down"));
        // Other keys fall through to view_ below.
        if (ws[1] == "R" || ws[1] == "r") {
            figure_->restoreMemo();
            return "ok";
        }
    }
    // An empty result means the view doesn't know the verb either, and only then is a near command
    // suggested.
    if (auto answer = view_.run(ws, rest)) return *answer;
    std::string message = figure::lang::quote(verb) + " n'est pas une commande de figure-lab";
    if (const auto near = figure::lang::nearest(verb, kCommands))
        message += figure::lang::suggestion(*near);
    return error(message);
}

}  // namespace figurelab
