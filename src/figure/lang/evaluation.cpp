// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A compiled expression's value over the figure's values, and the objects it reads.

#include <algorithm>
#include <cmath>
#include <optional>

#include "figure/geom/geometry.h"
#include "figure/lang/expr.h"

namespace figure::lang {

// Evaluates a parsed expression by walking its node tree recursively from the root, against a list
// of values indexed by object. eval() settles the leaves itself, along with the operators that
// have their own rule for undefined operands; what remains goes through unary(), then binary(). In
// a leaf, a and b are object indices; in an operator they are indices of child nodes. A missing or
// unsuitable operand gives an undefined Result, which climbs to the root unless "et" or "ou" can
// settle without it. references() scans the same nodes for object indices, so an operation that
// reads values has to be known in both places.
std::vector<int> Expr::references() const {
    std::vector<int> out;
    for (const Node& n : nodes_) {
        switch (n.op) {
            case Op::NumberRef:
            case Op::VectorRef:
                out.push_back(n.a);
                break;
            case Op::Distance:
            case Op::VectorAB:
                out.push_back(n.a);
                out.push_back(n.b);
                break;
            // Here a and b are child nodes, or unused, and would be mistaken for objects if they
            // were collected.
            default:
                break;
        }
    }
    // std::unique drops only adjacent duplicates, hence the sort: indices 3, 5, 5, 3 become 3, 3,
    // 5, 5 and then 3, 5.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Object indices are used without a range check, so `values` must reach past the largest index
// that references() returns.
Result Expr::evaluate(const std::vector<Value>& values) const {
    return eval(root_, values);
}

namespace {

using Op = Expr::Op;

// The pointer leads into `values` and lasts no longer than that element; null means the object
// holds something other than a point.
const Vec* pointOf(const std::vector<Value>& values, int i) {
    const auto* p = std::get_if<PointValue>(&values[static_cast<size_t>(i)]);
    return p ? &p->p : nullptr;
}

// Conditions are plain numbers, 1 or 0, so they can be multiplied or added like others.
Result truth(bool b) {
    return Result::number(b ? 1 : 0);
}

// An operator of one defined operand; nullopt for an operator of two.
std::optional<Result> unary(Op op, const Result& a) {
    switch (op) {
        case Op::Negate:
            return a.kind == Result::Vector ? Result::vector({-a.x, -a.y}) : Result::number(-a.x);
        case Op::Int:
            // Rounds downwards, not towards zero: -2.5 gives -3.
            return Result::number(std::floor(a.x));
        case Op::Abs:
            return Result::number(std::abs(a.x));
        case Op::Sqrt:
            return a.x < 0 ? Result{} : Result::number(std::sqrt(a.x));
        default:
            return std::nullopt;
    }
}

// An operator of two defined operands; comparisons of equality take the engine's tolerance.
Result binary(Op op, const Result& a, const Result& b) {
    switch (op) {
        case Op::Add:
            // Testing one side is enough: parseSum refuses to add or subtract a number and a
            // vector.
            return a.kind == Result::Vector ? Result::vector({a.x + b.x, a.y + b.y})
                                            : Result::number(a.x + b.x);
        case Op::Subtract:
            return a.kind == Result::Vector ? Result::vector({a.x - b.x, a.y - b.y})
                                            : Result::number(a.x - b.x);
        case Op::Multiply:
            // The parser refuses a product of two vectors, so the other operand is a number, held
            // in its x.
            if (a.kind == Result::Vector) return Result::vector({a.x * b.x, a.y * b.x});
            if (b.kind == Result::Vector) return Result::vector({a.x * b.x, a.x * b.y});
            return Result::number(a.x * b.x);
        case Op::Divide:
            // A divisor this close to zero counts as zero and leaves the quotient undefined, for
            // vectors too.
            if (std::abs(b.x) < geom::kEpsilon) return {};
            return a.kind == Result::Vector ? Result::vector({a.x / b.x, a.y / b.x})
                                            : Result::number(a.x / b.x);
        case Op::Less:
            return truth(a.x < b.x);
        case Op::LessEqual:
            return truth(a.x <= b.x || geom::sameNumber(a.x, b.x));
        case Op::Greater:
            return truth(a.x > b.x);
        case Op::GreaterEqual:
            return truth(a.x >= b.x || geom::sameNumber(a.x, b.x));
        case Op::Equal:
            return truth(geom::sameNumber(a.x, b.x));
        case Op::NotEqual:
            return truth(!geom::sameNumber(a.x, b.x));
        default:
            return {};
    }
}

}  // namespace

Result Expr::eval(int index, const std::vector<Value>& values) const {
    const Node& n = nodes_[static_cast<size_t>(index)];
    switch (n.op) {
        case Op::Constant:
            return Result::number(n.value);
        case Op::NumberRef: {
            const auto* v = std::get_if<NumberValue>(&values[static_cast<size_t>(n.a)]);
            // An object that holds no number at the moment makes the reading undefined instead of
            // failing.
            return v ? Result::number(v->v) : Result{};
        }
        case Op::VectorRef: {
            const auto* v = std::get_if<VectorValue>(&values[static_cast<size_t>(n.a)]);
            return v ? Result::vector(v->v) : Result{};
        }
        case Op::Distance: {
            const Vec* a = pointOf(values, n.a);
            const Vec* b = pointOf(values, n.b);
            if (!a || !b) return {};
            // sqrt rather than hypot: distances are most of what a drag computes.
            const double dx = b->x - a->x;
            const double dy = b->y - a->y;
            return Result::number(std::sqrt(dx * dx + dy * dy));
        }
        case Op::VectorAB: {
            const Vec* a = pointOf(values, n.a);
            const Vec* b = pointOf(values, n.b);
            return a && b ? Result::vector(geom::sub(*b, *a)) : Result{};
        }
        case Op::UnitI:
            return Result::vector({1, 0});
        case Op::UnitJ:
            return Result::vector({0, 1});
        case Op::Mu: {
            // Any nonzero number counts as true, so µ(3) is 1; an undefined condition stays
            // undefined and does not become 0.
            const Result a = eval(n.a, values);
            return a.kind == Result::Undefined ? a : truth(a.x != 0);
        }
        case Op::And:
        case Op::Or: {
            // Kleene's logic: a side that settles the answer wins over an undefined one.
            const Result a = eval(n.a, values);
            // Both sides are computed even when the first would settle the answer.
            const Result b = eval(n.b, values);
            // The truth value that settles the operator alone: true for "ou", false for "et". So 0
            // "et" undefined is 0, while 1 "et" undefined is undefined.
            const bool decisive = n.op == Op::Or;
            if ((a.kind != Result::Undefined && (a.x != 0) == decisive) ||
                (b.kind != Result::Undefined && (b.x != 0) == decisive))
                return truth(decisive);
            if (a.kind == Result::Undefined || b.kind == Result::Undefined) return {};
            // Both sides are defined and neither settled it: "et" had two true sides and gives 1,
            // "ou" two false ones and gives 0.
            return truth(!decisive);
        }
        case Op::Min:
        case Op::Max: {
            const Result a = eval(n.a, values);
            // The first argument is in a and the others in n.more; one undefined argument makes
            // the whole result undefined, whatever the others are.
            if (a.kind == Result::Undefined) return a;
            double m = a.x;
            for (int c : n.more) {
                const Result r = eval(c, values);
                if (r.kind == Result::Undefined) return r;
                m = n.op == Op::Min ? std::min(m, r.x) : std::max(m, r.x);
            }
            return Result::number(m);
        }
        default:
            break;
    }
    const Result a = eval(n.a, values);
    if (a.kind == Result::Undefined) return a;
    // This has to come before n.b is read: a node of one operand leaves b at -1, which is no valid
    // node index.
    if (const std::optional<Result> one = unary(n.op, a)) return *one;
    const Result b = eval(n.b, values);
    if (b.kind == Result::Undefined) return b;
    return binary(n.op, a, b);
}

}  // namespace figure::lang
