// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/lang/names.h"

#include <algorithm>
#include <functional>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"

namespace figure::lang {

// Splits run-together names of figure objects against a scope, and words the French messages for
// names that are unknown, ambiguous or of the wrong type. splitNames and splitPoints each set up a
// Search with their own rules for which name fits where and when a reading may end, then size its
// table of dead positions before running it. splitExactly sits on top and turns the readings into
// either one set of indices or an error. A reading is the list of indices that Scope::find gave,
// in token order.
const char* typeName(Type t) {
    switch (t) {
        case Type::Number:
            return "un nombre";
        case Type::Point:
            return "un point";
        case Type::Vector:
            return "un vecteur";
        case Type::Line:
            return "une droite";
        case Type::Ray:
            return "une demi-droite";
        case Type::Segment:
            return "un segment";
        case Type::Circle:
            return "un cercle";
        case Type::Arc:
            return "un arc";
        case Type::Polygon:
            return "un polygone";
        case Type::Frame:
            return "un cadre";
        case Type::Macro:
            return "une application de macro";
        case Type::Coords:
            return "le repère";
    }
    return "un objet";
}

std::string wrongType(std::string_view text, Type found, Type wanted) {
    // The participle agrees with the wanted type: a line gives "une droite est attendue ici", a
    // circle "un cercle est attendu ici".
    const bool feminine = wanted == Type::Line || wanted == Type::Ray || wanted == Type::Macro;
    return quote(text) + " est " + typeName(found) + std::string(kNbsp) + "; " + typeName(wanted) +
           (feminine ? " est attendue ici" : " est attendu ici");
}

std::string unknownName(std::string_view name, const std::vector<std::string_view>& known,
                        std::string_view detail) {
    std::string message = "le nom " + quote(name) + " n'est pas défini" + std::string(detail);
    // With an empty `known`, as from a Scope that keeps the default names(), the message simply
    // ends without a suggestion.
    if (const auto near = nearest(name, known)) message += suggestion(*near);
    return message;
}

std::string unknownName(std::string_view name, const Scope& scope, std::string_view detail) {
    return unknownName(name, scope.names(), detail);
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
    // Counts from here up share one cell in `dead`, which holds only as long as `accept` and
    // `enough` no longer tell them apart.
    size_t countCap;
    std::string_view whole;
    std::vector<char> dead;
    std::vector<int> current;
    std::vector<std::vector<int>> out;

    size_t key(size_t pos) const {
        // One cell per position and capped count: with a cap of 2, position 3 after one name is 3
        // * 3 + 1 = 10.
        return pos * (countCap + 1) + std::min(current.size(), countCap);
    }

    // Backtracks: `current` grows by each fitting prefix and is restored after the call. With
    // points A, B, C and AB, "ABC" read as at least two points gives AB C first, then A B C.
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
        // Marked only when this call added no reading, since a position that led to one must stay
        // open to other paths.
        if (out.size() == before) dead[key(pos)] = 1;
    }
};

// Caps the size of the `dead` table and the depth of the recursion; a longer token gets no reading
// at all.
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
    // Must come before run(), which indexes the table unchecked. Three characters and two types
    // need (3 + 1) * (2 + 1) = 12 cells.
    s.dead.assign((token.size() + 1) * (s.countCap + 1), 0);
    s.run(0);
    return s.out;
}

std::vector<std::vector<int>> splitPoints(std::string_view token, const Scope& scope,
                                          size_t minimum, size_t limit) {
    if (token.size() > kLongestToken) return {};
    // Past `minimum` points the exact count no longer matters, so `minimum` is the cap.
    // `token.size()` parts is no real restriction, as each name takes at least one character.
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
        s.error = "il manque un nom";
        return s;
    }
    if (types.size() == 1) {
        const auto f = scope.find(token);
        if (!f) {
            s.error = unknownName(token, scope);
        } else if (f->type != types[0]) {
            s.error = wrongType(token, f->type, types[0]);
        } else {
            s.indices.push_back(f->index);
        }
        return s;
    }
    const auto r = splitNames(token, scope, types);
    if (r.size() == 1) {
        s.indices = r[0];
    } else if (r.empty()) {
        static const char* const kCounts[] = {"", "un", "deux", "trois", "quatre"};
        const std::string count =
            types.size() < 5 ? kCounts[types.size()] : std::to_string(types.size());
        s.error = quote(token) + " ne se lit pas comme " + count + " noms de la figure";
        // Two names of which one is known: the other is the one to name.
        if (types.size() == 2)
            for (size_t cut = 1; cut < token.size(); ++cut) {
                const auto left = scope.find(token.substr(0, cut));
                const auto right = scope.find(token.substr(cut));
                // With two points wanted, A known and Z not, "AZ" cut after A adds that Z is not
                // defined. The shortest known left part wins, because the loop stops at the first
                // fit.
                if (left && left->type == types[0] && !right && isName(token.substr(cut))) {
                    s.error += std::string(kNbsp) + ": " + unknownName(token.substr(cut), scope);
                    break;
                }
            }
        // Runs last because its message replaces the one built above, including any note on an
        // unknown second half.
        for (char c : token)
            if (!isNameChar(c)) {
                s.error = quote(token) + " n'est pas fait de noms de la figure";
                break;
            }
    } else {
        s.error = quote(token) + " se lit de plusieurs façons comme des noms de la figure";
    }
    return s;
}

}  // namespace figure::lang
