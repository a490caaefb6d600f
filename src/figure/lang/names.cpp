// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/names.h"

#include <algorithm>
#include <functional>

#include "figure/lang/text.h"

namespace figure::lang {

const char* typeName(Type t) {
    switch (t) {
        case Type::Number:
            return "a number";
        case Type::Point:
            return "a point";
        case Type::Vector:
            return "a vector";
        case Type::Line:
            return "a line";
        case Type::Ray:
            return "a ray";
        case Type::Segment:
            return "a segment";
        case Type::Circle:
            return "a circle";
        case Type::Arc:
            return "an arc";
        case Type::Polygon:
            return "a polygon";
        case Type::Frame:
            return "a frame";
        case Type::Macro:
            return "a macro instance";
        case Type::Coords:
            return "the frame of coordinates";
    }
    return "an object";
}

bool isLineLike(Type t) {
    return t == Type::Line || t == Type::Ray || t == Type::Segment;
}

namespace {

// Depth-first over the prefixes of the rest; `accept(part, name)` says whether a name may fill
// that part, `enough(count)` whether the reading may end after `count` names. Positions that led
// nowhere are remembered (by position and capped count), so a long token cannot take
// exponential time.
struct Search {
    const Scope& scope;
    std::function<bool(size_t, Type)> accept;
    std::function<bool(size_t)> enough;
    size_t maxParts;
    size_t limit;
    size_t countCap;
    std::string_view whole;
    std::vector<char> dead;
    std::vector<int> current;
    std::vector<std::vector<int>> out;

    size_t key(size_t pos) const {
        return pos * (countCap + 1) + std::min(current.size(), countCap);
    }

    void run(size_t pos) {
        if (out.size() >= limit) return;
        const std::string_view token = whole.substr(pos);
        if (token.empty()) {
            if (enough(current.size())) out.push_back(current);
            return;
        }
        if (current.size() >= maxParts || dead[key(pos)]) return;
        const size_t before = out.size();
        // Longest names first, so that the first reading is the longest match.
        for (size_t len = token.size(); len >= 1; --len) {
            const std::string_view part = token.substr(0, len);
            if (!isName(part)) continue;
            const auto f = scope.find(part);
            if (!f || !accept(current.size(), f->type)) continue;
            current.push_back(f->index);
            run(pos + len);
            current.pop_back();
            if (out.size() >= limit) return;
        }
        if (out.size() == before) dead[key(pos)] = 1;
    }
};

constexpr size_t kLongestToken = 256;

}  // namespace

std::vector<std::vector<int>> splitNames(std::string_view token, const Scope& scope,
                                         const std::vector<Type>& types, size_t limit) {
    if (token.size() > kLongestToken) return {};
    // A fixed number of parts bounds the count, so the count is the whole key.
    Search s{scope,
             [&](size_t i, Type t) { return i < types.size() && types[i] == t; },
             [&](size_t n) { return n == types.size(); },
             types.size(),
             limit,
             types.size(),
             token,
             {},
             {},
             {}};
    s.dead.assign((token.size() + 1) * (s.countCap + 1), 0);
    s.run(0);
    return s.out;
}

std::vector<std::vector<int>> splitPoints(std::string_view token, const Scope& scope,
                                          size_t minimum, size_t limit) {
    if (token.size() > kLongestToken) return {};
    Search s{scope,
             [](size_t, Type t) { return t == Type::Point; },
             [&](size_t n) { return n >= minimum; },
             token.size(),
             limit,
             minimum,
             token,
             {},
             {},
             {}};
    s.dead.assign((token.size() + 1) * (s.countCap + 1), 0);
    s.run(0);
    return s.out;
}

Split splitExactly(std::string_view token, const Scope& scope, const std::vector<Type>& types) {
    Split s;
    if (token.empty()) {
        s.error = "a name is missing";
        return s;
    }
    if (types.size() == 1) {
        const auto f = scope.find(token);
        if (!f) {
            s.error = "unknown name " + quote(token);
        } else if (f->type != types[0]) {
            s.error = quote(token) + " is " + typeName(f->type) + ", not " + typeName(types[0]);
        } else {
            s.indices.push_back(f->index);
        }
        return s;
    }
    const auto r = splitNames(token, scope, types);
    if (r.size() == 1) {
        s.indices = r[0];
    } else if (r.empty()) {
        s.error = quote(token) + " cannot be read as " + std::to_string(types.size()) +
                  " names of the figure";
        for (char c : token)
            if (!isNameChar(c)) {
                s.error = quote(token) + " is not made of names";
                break;
            }
    } else {
        s.error = quote(token) + " can be read as names in more than one way";
    }
    return s;
}

}  // namespace figure::lang
