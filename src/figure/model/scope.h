// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the readers of statements look names up: the whole figure, or a macro instance being
// built (its parameters and its own objects, plus the frame's origin and axes).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "figure/model/state.h"

namespace figure::model {

// Beyond this many names, a name that is not defined gets no suggestion.
inline constexpr size_t kMostNamesToSuggestFrom = 5000;

class FigureScope : public lang::Scope {
  public:
    explicit FigureScope(const State& s) : s_(s) {}
    std::optional<lang::Found> find(std::string_view name) const override;
    std::vector<std::string_view> names() const override;

  private:
    const State& s_;
};

class LocalScope : public lang::Scope {
  public:
    LocalScope(const State& s, const std::unordered_map<std::string, int>& local)
        : s_(s), local_(local) {}
    std::optional<lang::Found> find(std::string_view name) const override;
    std::vector<std::string_view> names() const override;

  private:
    const State& s_;
    const std::unordered_map<std::string, int>& local_;
};

// An object of the figure's own names.
std::optional<int> findGlobal(const State& s, std::string_view name);
// "le nom « Z » n'est pas défini", with the nearest of the figure's own names when one is close.
std::string unknownName(const State& s, std::string_view name);
// A free object of the figure's own names, or why the name is not one.
std::variant<int, std::string> freeObject(const State& s, std::string_view name);

// An object inside a macro instance by its full name ("m1:P", "m1:n:Q"), for reading only.
std::optional<int> findInInstance(const State& s, std::string_view name);

}  // namespace figure::model
