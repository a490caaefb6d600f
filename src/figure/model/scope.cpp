// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/model/scope.h"

#include "figure/lang/text.h"

namespace figure::model {

using lang::quote;

// Resolves names to node indices. FigureScope sees all the figure's names; LocalScope sees one
// macro instance's names and the built-in objects. The parsers use either through lang::Scope,
// while the free functions search the figure directly and word the errors. Both scopes hold
// references, so the state and the local map must outlive them.
std::optional<lang::Found> FigureScope::find(std::string_view name) const {
    const auto it = s_.names.find(std::string(name));
    if (it == s_.names.end()) return std::nullopt;
    return lang::Found{it->second, s_.nodes[static_cast<size_t>(it->second)].type};
}

// Local names win, so a parameter called "o" hides the frame's origin. Other objects of the figure
// are not found, which keeps a macro body from depending on them.
std::optional<lang::Found> LocalScope::find(std::string_view name) const {
    if (const auto it = local_.find(std::string(name)); it != local_.end())
        return lang::Found{it->second, s_.nodes[static_cast<size_t>(it->second)].type};
    // A macro sees the frame's origin and axes besides its own names.
    if (const auto it = s_.names.find(std::string(name));
        it != s_.names.end() &&
        s_.nodes[static_cast<size_t>(it->second)].special == Special::Builtin)
        return lang::Found{it->second, s_.nodes[static_cast<size_t>(it->second)].type};
    return std::nullopt;
}

// The views point at the map's own keys and die with them.
std::vector<std::string_view> FigureScope::names() const {
    std::vector<std::string_view> out;
    // Looking through a huge figure would cost a refused line far more than it saves its author.
    if (s_.names.size() > kMostNamesToSuggestFrom) return out;
    out.reserve(s_.names.size());
    for (const auto& [name, index] : s_.names) out.push_back(name);
    return out;
}

std::vector<std::string_view> LocalScope::names() const {
    std::vector<std::string_view> out;
    for (const auto& [name, index] : local_) out.push_back(name);
    for (std::string_view builtin : {"o", "ox", "oy"}) out.push_back(builtin);
    return out;
}

std::string unknownName(const State& s, std::string_view name) {
    return lang::unknownName(name, FigureScope(s));
}

std::optional<int> findGlobal(const State& s, std::string_view name) {
    const auto it = s.names.find(std::string(name));
    if (it == s.names.end()) return std::nullopt;
    return it->second;
}

std::variant<int, std::string> freeObject(const State& s, std::string_view name) {
    const auto i = findGlobal(s, name);
    // Tested before the lookup result is used, so that a gap in a list, as in "A,,B", gets its own
    // message.
    if (name.empty()) return std::string("il manque un nom dans la liste");
    if (!i) return unknownName(s, name);
    if (s.nodes[static_cast<size_t>(*i)].free == FreeKind::None)
        return quote(name) + " n'est pas un objet libre";
    return *i;
}

// Splits at the last colon and finds the owner first: "m1:n:Q" asks for "m1:n", which asks for
// "m1" among the figure's names. Without a colon there is no result.
std::optional<int> findInInstance(const State& s, std::string_view name) {
    const size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view owner = name.substr(0, colon);
    const auto instance =
        owner.find(':') == std::string_view::npos ? findGlobal(s, owner) : findInInstance(s, owner);
    if (!instance) return std::nullopt;
    // Nodes inside an instance carry their full name, so the whole of name is compared and not
    // just its last part.
    for (int c : s.nodes[static_cast<size_t>(*instance)].children)
        if (s.nodes[static_cast<size_t>(c)].name == name) return c;
    return std::nullopt;
}

}  // namespace figure::model
