// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names of figure objects and how run-together names ("N0N'1", "K'1M", "ABC") are split against
// the names in scope.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figure::lang {

// The static type of what an object's construction gives.
enum class Type : unsigned char {
    Number,
    Point,
    Vector,
    Line,
    Ray,
    Segment,
    Circle,
    Arc,
    Polygon,
    Frame,
    Macro,
    Coords
};

const char* typeName(Type t);  // French, for messages: "un point", "une droite", ...
bool isLineLike(Type t);       // a line, a ray or a segment: each has a carrier line

struct Found {
    int index;
    Type type;
};

// Where names are looked up: the whole figure, or a macro's own scope.
class Scope {
  public:
    virtual ~Scope() = default;
    virtual std::optional<Found> find(std::string_view name) const = 0;
    // Every name in scope, for suggesting one in place of a name that is not.
    virtual std::vector<std::string_view> names() const { return {}; }
};

// "« c » est un cercle ; une droite est attendue ici".
std::string wrongType(std::string_view text, Type found, Type wanted);
// "le nom « Z » n'est pas défini", then `detail`, then the nearest name in scope when one is
// close.
std::string unknownName(std::string_view name, const Scope& scope, std::string_view detail = {});
// The same against a list of names.
std::string unknownName(std::string_view name, const std::vector<std::string_view>& known,
                        std::string_view detail = {});

// Every way of reading `token` as exactly `types.size()` names of those types, in order; at most
// `limit` readings are returned (two are enough to tell an ambiguity).
std::vector<std::vector<int>> splitNames(std::string_view token, const Scope& scope,
                                         const std::vector<Type>& types, size_t limit = 2);
// Every way of reading `token` as at least `minimum` points.
std::vector<std::vector<int>> splitPoints(std::string_view token, const Scope& scope,
                                          size_t minimum, size_t limit = 2);

// One reading, or a message saying why there is none or more than one.
struct Split {
    std::vector<int> indices;
    std::string error;
};
Split splitExactly(std::string_view token, const Scope& scope, const std::vector<Type>& types);

}  // namespace figure::lang
