// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/model/figure.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "figure/geom/geometry.h"
#include "figure/lang/text.h"
#include "figure/model/kinds.h"
#include "figure/model/memo.h"
#include "figure/model/reader.h"
#include "figure/model/scope.h"
#include "figure/model/state.h"
#include "figure/model/undo.h"

namespace figure {

namespace {

using lang::consume;
using lang::trim;

// "Teste égalité des valeurs de X et Y": 0 equal, 1 not equal, 2 a value undefined, -1 not
// understood.
std::int16_t runCommand(const model::State& s, std::string_view sentence) {
    std::string_view rest = trim(sentence);
    if (!consume(rest, "Teste égalité des valeurs de ")) return -1;
    model::FigureScope scope(s);
    // The " et " that parts the two may also be inside the first expression's condition.
    for (size_t at = rest.find(" et "); at != std::string_view::npos;
         at = rest.find(" et ", at + 1)) {
        auto a = lang::parseExpression(rest.substr(0, at), scope, false);
        auto b = lang::parseExpression(rest.substr(at + 4), scope, false);
        if (!std::holds_alternative<lang::ExprPtr>(a) || !std::holds_alternative<lang::ExprPtr>(b))
            continue;
        const auto x = std::get<lang::ExprPtr>(a)->evaluate(s.values);
        const auto y = std::get<lang::ExprPtr>(b)->evaluate(s.values);
        if (x.kind != lang::Result::Number || y.kind != lang::Result::Number) return 2;
        return geom::sameNumber(x.x, y.x) ? 0 : 1;
    }
    return -1;
}

}  // namespace

struct Figure::Impl {
    model::State s;

    const model::Node* find(std::string_view name) const {
        const int i = indexOf(name);
        if (i < 0) return nullptr;
        const model::Node& n = s.nodes[static_cast<size_t>(i)];
        return n.dead ? nullptr : &n;
    }
    // A name of the figure, or an object inside a macro instance ("m1:P"), which is there to be
    // read, never changed.
    int indexOf(std::string_view name) const {
        if (const auto i = model::findGlobal(s, name)) return *i;
        if (const auto i = model::findInInstance(s, name)) return *i;
        return -1;
    }
};

Figure::Figure(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Figure::Figure(const Figure& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Figure& Figure::operator=(const Figure& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}
Figure::Figure(Figure&&) noexcept = default;
Figure& Figure::operator=(Figure&&) noexcept = default;
Figure::~Figure() = default;

std::variant<Figure, Error> Figure::read(std::string_view text) {
    auto r = model::readText(text);
    if (auto* e = std::get_if<Error>(&r)) return *e;
    auto impl = std::make_unique<Impl>();
    impl->s = std::move(std::get<model::State>(r));
    return Figure(std::move(impl));
}

Status Figure::apply(std::string_view line) {
    // Applied in place; the log undoes a refused statement, so that it changes nothing, and
    // settles an accepted one by recomputing only what it touched.
    model::UndoLog log(impl_->s);
    bool structural = false;
    Status e = model::applyStatement(impl_->s, line, structural);
    if (!e && structural) e = model::reorder(impl_->s, log.redefinedNodes());
    if (e) {
        log.undo();
        e->line = 0;
        return e;
    }
    log.commit();
    return std::nullopt;
}

std::optional<double> Figure::number(std::string_view name) const {
    const int i = impl_->indexOf(name);
    if (i < 0 || impl_->s.nodes[static_cast<size_t>(i)].dead) return std::nullopt;
    if (const auto* v = std::get_if<NumberValue>(&impl_->s.values[static_cast<size_t>(i)]))
        return v->v;
    return std::nullopt;
}

std::optional<Vec> Figure::point(std::string_view name) const {
    const int i = impl_->indexOf(name);
    if (i < 0 || impl_->s.nodes[static_cast<size_t>(i)].dead) return std::nullopt;
    if (const auto* v = std::get_if<PointValue>(&impl_->s.values[static_cast<size_t>(i)]))
        return v->p;
    return std::nullopt;
}

bool Figure::has(std::string_view name) const {
    return impl_->find(name) != nullptr;
}

std::int16_t Figure::command(std::string_view sentence) {
    return runCommand(impl_->s, sentence);
}

ViewWindow Figure::window() const {
    return impl_->s.window;
}
bool Figure::framingLocked() const {
    return impl_->s.framingLocked;
}
bool Figure::anglesInDegrees() const {
    return impl_->s.degrees;
}

void Figure::forEachObject(const std::function<void(const ObjectView&)>& visit) const {
    const model::State& s = impl_->s;
    for (size_t i = 0; i < s.nodes.size(); ++i) {
        const model::Node& n = s.nodes[i];
        if (n.dead || n.special == model::Special::Builtin ||
            n.special == model::Special::MacroInstance)
            continue;
        const FrameValue* clip = nullptr;
        if (n.clip >= 0) clip = std::get_if<FrameValue>(&s.values[static_cast<size_t>(n.clip)]);
        visit(ObjectView{n.name, s.values[i], n.style, n.free != model::FreeKind::None, n.locked,
                         n.hasSubstitution ? &n.substitution : nullptr, clip});
    }
}

bool Figure::isDrawn(std::string_view name) const {
    const model::State& s = impl_->s;
    const int i = impl_->indexOf(name);
    if (i < 0) return false;
    const model::Node& n = s.nodes[static_cast<size_t>(i)];
    if (n.dead || n.style.hidden || n.special == model::Special::Builtin) return false;
    if (!isDefined(s.values[static_cast<size_t>(i)])) return false;
    for (int d : n.deps)
        if (s.nodes[static_cast<size_t>(d)].special != model::Special::Builtin &&
            !isDefined(s.values[static_cast<size_t>(d)]))
            return false;
    return true;
}

DragResult Figure::drag(std::string_view name, Vec target) {
    const int i = impl_->indexOf(name);
    if (i < 0 || impl_->s.nodes[static_cast<size_t>(i)].dead) return DragResult::Unknown;
    if (impl_->s.nodes[static_cast<size_t>(i)].parent >= 0) return DragResult::NotFree;
    return model::drag(impl_->s, i, target);
}

bool Figure::moveChangesDrawing(std::string_view name) const {
    const model::State& s = impl_->s;
    const int i = impl_->indexOf(name);
    if (i < 0 || s.nodes[static_cast<size_t>(i)].free == model::FreeKind::None) return false;
    for (const model::Magnet& m : s.magnets)
        if (m.point == i) return model::dependsOn(s, m.target, i);
    return true;
}

std::vector<std::string> Figure::driversOf(std::string_view name) const {
    const model::State& s = impl_->s;
    const int i = impl_->indexOf(name);
    if (i < 0) return {};
    int start = i;
    for (const model::Magnet& m : s.magnets)
        if (m.point == i) start = m.target;
    // Breadth first, so that the nearest driver comes first.
    std::vector<char> seen(s.nodes.size(), 0);
    std::deque<int> todo{start};
    seen[static_cast<size_t>(start)] = 1;
    seen[static_cast<size_t>(i)] = 1;
    std::vector<std::string> out;
    while (!todo.empty()) {
        const int k = todo.front();
        todo.pop_front();
        const model::Node& n = s.nodes[static_cast<size_t>(k)];
        if (k != i && n.free != model::FreeKind::None) out.push_back(n.name);
        for (const model::Operand& op : n.ops) {
            std::vector<int> refs;
            model::operandReferences(op, refs);
            for (int d : refs)
                if (!seen[static_cast<size_t>(d)]) {
                    seen[static_cast<size_t>(d)] = 1;
                    todo.push_back(d);
                }
        }
        if (n.parent >= 0 && !seen[static_cast<size_t>(n.parent)]) {
            seen[static_cast<size_t>(n.parent)] = 1;
            todo.push_back(n.parent);
        }
    }
    return out;
}

std::vector<std::string> Figure::freeObjects() const {
    std::vector<std::string> out;
    for (const model::Node& n : impl_->s.nodes)
        if (!n.dead && n.free != model::FreeKind::None) out.push_back(n.name);
    return out;
}

void Figure::restoreMemo() {
    model::restoreMemo(impl_->s);
}

const std::string& Figure::text() const {
    return impl_->s.text;
}

}  // namespace figure
