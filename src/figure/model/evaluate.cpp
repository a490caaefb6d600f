// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluation of the figure graph: the topological order, values from free parameters, the
// magnetism, and the drag's ready lists (what follows a free object, in order, computed once per
// structure).

#include <algorithm>
#include <cmath>
#include <limits>

#include "figure/geom/geometry.h"
#include "figure/lang/text.h"
#include "figure/model/kinds.h"
#include "figure/model/undo.h"

namespace figure::model {

State makeState() {
    State s;
    const auto builtin = [&](std::string name, Type type, Value v) {
        Node n;
        n.name = std::move(name);
        n.special = Special::Builtin;
        n.type = type;
        s.names[n.name] = static_cast<int>(s.nodes.size());
        s.nodes.push_back(std::move(n));
        s.values.push_back(std::move(v));
    };
    s.coords = 0;
    builtin("Roxy", Type::Coords, {});
    builtin("o", Type::Point, PointValue{{0, 0}});
    builtin("ox", Type::Line, LineValue{{0, 0}, {1, 0}});
    builtin("oy", Type::Line, LineValue{{0, 0}, {0, 1}});
    return s;
}

Status rebuildOrder(State& s) {
    const size_t n = s.nodes.size();
    s.order.clear();
    s.order.reserve(n);
    // 0 unseen, 1 on the path, 2 done; iterative so that a long chain cannot exhaust the stack.
    std::vector<char> mark(n, 0);
    std::vector<std::pair<int, size_t>> stack;
    for (size_t root = 0; root < n; ++root) {
        if (mark[root] || s.nodes[root].dead) continue;
        stack.push_back({static_cast<int>(root), 0});
        mark[root] = 1;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            const auto& deps = s.nodes[static_cast<size_t>(node)].deps;
            if (next < deps.size()) {
                const int d = deps[next++];
                if (mark[static_cast<size_t>(d)] == 1) {
                    return Error{0, "cette ligne ferait dépendre " +
                                        lang::quote(s.nodes[static_cast<size_t>(d)].name) +
                                        " de lui-même"};
                }
                if (mark[static_cast<size_t>(d)] == 0) {
                    mark[static_cast<size_t>(d)] = 1;
                    stack.push_back({d, 0});
                }
                continue;
            }
            mark[static_cast<size_t>(node)] = 2;
            s.order.push_back(node);
            stack.pop_back();
        }
    }
    std::vector<size_t> rank(n, 0);
    for (size_t k = 0; k < s.order.size(); ++k) rank[static_cast<size_t>(s.order[k])] = k;
    std::stable_sort(s.magnets.begin(), s.magnets.end(), [&](const Magnet& a, const Magnet& b) {
        return rank[static_cast<size_t>(a.point)] < rank[static_cast<size_t>(b.point)];
    });
    s.rank.assign(n, 0);
    for (size_t k = 0; k < s.order.size(); ++k)
        s.rank[static_cast<size_t>(s.order[k])] = static_cast<int>(k);
    s.downstream.assign(n, {});
    ++s.structureVersion;
    s.downstreamVersion.assign(n, 0);
    s.pending.assign(n, 0);
    s.stamp.assign(n, 0);
    return std::nullopt;
}

Status reorder(State& s, const std::vector<int>& redefined) {
    for (int x : redefined)
        for (int d : s.nodes[static_cast<size_t>(x)].deps)
            if (s.rank[static_cast<size_t>(d)] >= s.rank[static_cast<size_t>(x)]) {
                if (s.undo) s.undo->saveOrder();
                return rebuildOrder(s);
            }
    // The order still holds; what follows each object may not.
    ++s.structureVersion;
    return std::nullopt;
}

void appendToOrder(State& s, int node) {
    s.rank.resize(s.nodes.size(), 0);
    s.rank[static_cast<size_t>(node)] = static_cast<int>(s.order.size());
    s.order.push_back(node);
    s.downstream.resize(s.nodes.size());
    // Every list that should now hold the new object is stale.
    ++s.structureVersion;
    s.downstreamVersion.resize(s.nodes.size(), 0);
    s.pending.resize(s.nodes.size(), 0);
    s.stamp.resize(s.nodes.size(), 0);
}

void evaluate(State& s, int index) {
    const Node& node = s.nodes[static_cast<size_t>(index)];
    Value& out = s.values[static_cast<size_t>(index)];
    if (node.dead) {
        out = Value{};
        return;
    }
    if (node.parent >= 0 && !isDefined(s.values[static_cast<size_t>(node.parent)])) {
        out = Value{};
        return;
    }
    switch (node.special) {
        case Special::Builtin:
            return;
        case Special::Variable:
        case Special::NamedVector:
            out = operandValue(node.ops[0], s.values);
            return;
        case Special::MacroInstance: {
            // Defined, as a plain 1, while every input is.
            bool defined = true;
            for (const Operand& op : node.ops)
                defined = defined && isDefined(operandValue(op, s.values));
            out = defined ? Value{NumberValue{1}} : Value{};
            return;
        }
        case Special::None:
            break;
    }
    thread_local Args args;
    args.fill(node.ops, s.values);
    const Kind& kind = kinds()[static_cast<size_t>(node.kind)];
    out = kind.compute(args, node, Context{s.degrees});
}

const std::vector<int>& downstreamOf(State& s, int node) {
    const auto i = static_cast<size_t>(node);
    if (s.downstreamVersion[i] != s.structureVersion) {
        std::vector<char> reached(s.nodes.size(), 0);
        reached[i] = 1;
        auto& list = s.downstream[i];
        list.clear();
        // Nothing before the object in the order can read it.
        for (size_t r = static_cast<size_t>(s.rank[i]) + 1; r < s.order.size(); ++r) {
            const int k = s.order[r];
            for (int d : s.nodes[static_cast<size_t>(k)].deps) {
                if (reached[static_cast<size_t>(d)]) {
                    reached[static_cast<size_t>(k)] = 1;
                    list.push_back(k);
                    break;
                }
            }
        }
        s.downstreamVersion[i] = s.structureVersion;
    }
    return s.downstream[i];
}

bool dependsOn(const State& s, int node, int on) {
    if (node == on) return true;
    std::vector<char> seen(s.nodes.size(), 0);
    std::vector<int> todo{node};
    while (!todo.empty()) {
        const int k = todo.back();
        todo.pop_back();
        for (int d : s.nodes[static_cast<size_t>(k)].deps) {
            if (d == on) return true;
            if (!seen[static_cast<size_t>(d)]) {
                seen[static_cast<size_t>(d)] = 1;
                todo.push_back(d);
            }
        }
    }
    return false;
}

bool placeAt(State& s, int index, Vec target) {
    Node& n = s.nodes[static_cast<size_t>(index)];
    if (!geom::finite(target)) return false;
    const Value path = n.ops.empty() ? Value{} : operandValue(n.ops[0], s.values);
    return describe(n.free).parameters(path, target, n.param);
}

namespace {

bool samePosition(const Value& a, const Value& b) {
    const auto* p = std::get_if<PointValue>(&a);
    const auto* q = std::get_if<PointValue>(&b);
    if (!p || !q) return isDefined(a) == isDefined(b);
    return p->p.x == q->p.x && p->p.y == q->p.y;
}

// One settling after a change: what follows the changed objects is marked pending and computed
// once, in order, as late as possible. A magnet's target is computed just before its point is
// held on it, and only what follows a held point that moved is marked again; so an object that
// depends both on a driver and on the point held on it is computed once per step, not once per
// magnet.
class Settling {
  public:
    explicit Settling(State& s) : s_(s), gen_(++s.generation) {}

    void markAll() {
        for (int k : s_.order) mark(k);
        low_ = 0;
    }
    // The object itself and what follows it.
    void markChanged(int node) {
        mark(node);
        low_ = std::min(low_, s_.rank[static_cast<size_t>(node)]);
        for (int k : downstreamOf(s_, node)) mark(k);
    }
    void markAfter(int node) {
        s_.stamp[static_cast<size_t>(node)] = gen_;
        const auto& list = downstreamOf(s_, node);
        for (int k : list) mark(k);
        if (!list.empty()) low_ = std::min(low_, s_.rank[static_cast<size_t>(list.front())]);
    }

    // Computes every pending object up to the given place in the order.
    void flush(int upTo) {
        const int last = std::min(upTo, static_cast<int>(s_.order.size()) - 1);
        for (int r = low_; r <= last; ++r) {
            const int k = s_.order[static_cast<size_t>(r)];
            if (!s_.pending[static_cast<size_t>(k)]) continue;
            s_.pending[static_cast<size_t>(k)] = 0;
            evaluate(s_, k);
        }
        low_ = std::max(low_, last + 1);
    }
    void flushAll() { flush(static_cast<int>(s_.order.size()) - 1); }

    // Held points in the order of the graph, so that a point held on another held point's
    // dependents sees it settled first. Only magnets whose point or target this settling
    // touched can have anything to do.
    void magnets(bool all) {
        for (const Magnet& m : s_.magnets) {
            if (!all && !touched(m.target) && !touched(m.point)) continue;
            flush(std::max(s_.rank[static_cast<size_t>(m.target)],
                           s_.rank[static_cast<size_t>(m.point)]));
            const auto* q = std::get_if<PointValue>(&s_.values[static_cast<size_t>(m.target)]);
            if (!q) continue;
            const Value before = s_.values[static_cast<size_t>(m.point)];
            if (!placeAt(s_, m.point, q->p)) continue;
            evaluate(s_, m.point);
            if (samePosition(before, s_.values[static_cast<size_t>(m.point)])) continue;
            markAfter(m.point);
        }
    }

  private:
    bool touched(int node) const { return s_.stamp[static_cast<size_t>(node)] == gen_; }
    void mark(int k) {
        s_.pending[static_cast<size_t>(k)] = 1;
        s_.stamp[static_cast<size_t>(k)] = gen_;
    }

    State& s_;
    std::uint32_t gen_;
    int low_ = std::numeric_limits<int>::max();
};

}  // namespace

void evaluateAll(State& s) {
    Settling settle(s);
    settle.markAll();
    settle.magnets(true);
    settle.flushAll();
}

void evaluateChanged(State& s, const std::vector<int>& changed, size_t firstNew) {
    Settling settle(s);
    for (int k : changed) settle.markChanged(k);
    for (size_t k = firstNew; k < s.nodes.size(); ++k) settle.markChanged(static_cast<int>(k));
    settle.magnets(false);
    settle.flushAll();
}

DragResult drag(State& s, int node, Vec target) {
    Node& n = s.nodes[static_cast<size_t>(node)];
    if (n.free == FreeKind::None) return DragResult::NotFree;
    if (n.locked) return DragResult::Locked;
    if (!placeAt(s, node, target)) return DragResult::Ok;
    Settling settle(s);
    evaluate(s, node);
    settle.markAfter(node);
    settle.magnets(false);
    settle.flushAll();
    return DragResult::Ok;
}

}  // namespace figure::model
