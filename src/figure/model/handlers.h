// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the readers of a figure's statements share: where new objects go, and the handlers that
// a statement's first words choose. A statement is one text line of a figure; each file reads
// one family of them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "figure/model/scope.h"
#include "figure/model/state.h"

namespace figure::model {

// Coordinates and parameters beyond this are refused: no figure needs them and they would lose
// every digit that matters.
inline constexpr double kLargest = 1e9;

inline Error err(std::string message) {
    return Error{0, std::move(message)};
}

// Where new objects go: the whole figure, or a macro instance being built.
struct Target {
    std::unordered_map<std::string, int>* local = nullptr;  // null: the figure's names
    int parent = -1;
    std::string prefix;  // of the internal names
    int depth = 0;
};

const lang::Scope& scopeFor(const State& s, const Target& t, std::optional<FigureScope>& g,
                            std::optional<LocalScope>& l);
// An object of the target's names.
std::optional<int> findIn(const State& s, const Target& t, std::string_view name);
// "le nom « Z » n'est pas défini" among the target's names, with the nearest when one is close.
std::string unknownIn(const State& s, const Target& t, std::string_view name);

// Definitions (definitions.cpp).
std::variant<int, std::string> install(State& s, const Target& t, const std::string& name,
                                       Node fresh, bool& structural);
Status define(State& s, Target& t, std::string_view name, std::string_view sentence,
              bool& structural);
// "x = E", "x=E", "vec(u) = V"; nullopt when the statement is not a variable's definition.
std::optional<Status> tryVariable(State& s, Target& t, std::string_view line, bool& structural);
// "droite (PQ)", "segment [PQ]", "demi-droite [PQ)" alone: the object is named by its notation.
std::optional<std::string_view> unnamedNotation(std::string_view line);

// Macros (macros.cpp).
// A definition whose sentence is no construction kind's: a macro's sentence, or the error that
// says best why it is neither.
// `kindError` is the kinds' message; when `kindUnknown`, it only says that no kind came near,
// and the construction or macro sentence that the text misspells is offered with it.
Status defineByMacro(State& s, Target& t, std::string_view name, std::string_view sentence,
                     const lang::Scope& scope, size_t kindProgress, const std::string& kindError,
                     bool kindUnknown, bool& structural);
// The statements of a macro's body: definitions, variables and attribute statements.
Status applyBodyStatement(State& s, std::string_view raw, Target& t, bool& structural);
std::variant<Macro, Error> compileMacro(std::string name,
                                        const std::vector<std::pair<std::string, Type>>& params,
                                        std::string_view patternLine);
// A parameter statement's words ("A point donné") and the type they give.
struct MacroParameter {
    std::string_view words;
    Type type;
};
std::span<const MacroParameter> macroParameters();
// The type of a parameter statement's words ("point donné"), if they are one.
std::optional<Type> paramType(std::string_view words);
// Tries a macro on parameters that stand alone, so that a fault in its body is reported at its
// own line rather than at its first use.
Status checkMacro(const State& s, const Macro& m, const std::vector<int>& bodyLines);

// Looks (looks.cpp).
Status applyAttributes(State& s, const Target& t, std::string_view rest);
// A macro instance's objects take its look.
void refreshChildren(State& s, int instance);

// Free parameters and the memo (memo.cpp).
void defaultParams(Node& n);

// A statement chosen by its words: a prefix ("Le point "), words inside it (the memo list's
// " (touche R) position mémorisée de "), or the whole statement. `before` and `after` are what
// stands around the words, trimmed; `raw` the statement as sent.
struct Directive {
    enum class Form : std::uint8_t { Prefix, Infix, Whole };
    std::string_view words;
    Form form;
    Status (*apply)(State& s, std::string_view before, std::string_view after,
                    std::string_view raw);
};
// Every directive, in the order they are tried.
const std::vector<Directive>& directives();

}  // namespace figure::model
