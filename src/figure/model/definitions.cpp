// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Definitions: a new object, or the new definition of an existing one, whose dependents then
// follow it; variables and named vectors.

#include <algorithm>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/kinds.h"
#include "figure/model/undo.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

namespace {

// Turns a line that defines something into a node of the figure graph. define and defineVariable
// read the text in the target's scope and build a fresh Node, and install then gives it a name,
// dependencies and a place. A new object goes at the end of the order; a redefined one keeps its
// index, so objects that refer to it by index follow the new definition. A local target works on
// its own name map and its parent's children, a global one on the figure's names. The structural
// flag is raised on redefinition only.
void computeDeps(Node& n) {
    n.deps.clear();
    for (const Operand& op : n.ops) operandReferences(op, n.deps);
    // evaluate leaves an object undefined while its parent is, so the parent must come before it
    // in the order.
    if (n.parent >= 0) n.deps.push_back(n.parent);
    // unique removes only neighbours that are equal, hence the sort: references 7, 3, 7 end as 3,
    // 7.
    std::sort(n.deps.begin(), n.deps.end());
    n.deps.erase(std::unique(n.deps.begin(), n.deps.end()), n.deps.end());
}

// Scans the deps of every live node. Children list their parent there, so an instance with live
// children counts as having dependents.
bool hasDependents(const State& s, int node) {
    for (const Node& n : s.nodes)
        if (!n.dead && std::find(n.deps.begin(), n.deps.end(), node) != n.deps.end()) return true;
    return false;
}

// Works depth first. Killed nodes stay in s.nodes as dead entries, because erasing them would
// shift the indices that other nodes hold.
void killChildren(State& s, int instance) {
    Node& inst = edit(s, instance);
    auto children = std::move(inst.children);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    inst.children.clear();
    for (int c : children) {
        killChildren(s, c);
        Node& child = edit(s, c);
        child.dead = true;
        child.deps.clear();
        child.ops.clear();
        s.values[static_cast<size_t>(c)] = Value{};
    }
}

}  // namespace

// The scope is built in one of the caller's two optionals and returned by reference, so g and l
// must outlive every use of the result.
const lang::Scope& scopeFor(const State& s, const Target& t, std::optional<FigureScope>& g,
                            std::optional<LocalScope>& l) {
    if (t.local) return l.emplace(s, *t.local);
    return g.emplace(s);
}

// A local target never falls back on the global names: a local object may share its name with a
// global one without redefining it.
std::optional<int> findIn(const State& s, const Target& t, std::string_view name) {
    if (!t.local) return findGlobal(s, name);
    if (const auto it = t.local->find(std::string(name)); it != t.local->end()) return it->second;
    return std::nullopt;
}

std::string unknownIn(const State& s, const Target& t, std::string_view name) {
    std::optional<FigureScope> g;
    std::optional<LocalScope> l;
    return lang::unknownName(name, scopeFor(s, t, g, l));
}

// Installs `fresh` under `name`: a new object, or the new definition of an existing one, whose
// dependents then follow it.
std::variant<int, std::string> install(State& s, const Target& t, const std::string& name,
                                       Node fresh, bool& structural) {
    const std::optional<int> existing = findIn(s, t, name);
    fresh.parent = t.parent;
    if (existing) {
        Node& old = edit(s, *existing);
        if (old.special == Special::Builtin)
            return quote(name) + " appartient au repère et ne peut pas être redéfini";
        // Dependents were built for the old type, so it may change only while no live object
        // refers to this one.
        if (old.type != fresh.type && hasDependents(s, *existing))
            return quote(name) + " est " + lang::typeName(old.type) +
                   " dont d'autres objets se servent" + std::string(lang::kNbsp) +
                   "; il ne peut pas devenir " + lang::typeName(fresh.type);
        // Must come before old is overwritten, since the assignment replaces its list of children
        // and would leave them live without an owner.
        killChildren(s, *existing);
        fresh.name = old.name;
        fresh.style = old.style;
        // A lock only has meaning on a free object, so it is dropped when the new definition is
        // not free.
        fresh.locked = old.locked && fresh.free != FreeKind::None;
        fresh.hasSubstitution = old.hasSubstitution;
        fresh.substitution = std::move(old.substitution);
        fresh.clip = old.clip;
        fresh.macroHidden = old.macroHidden;
        // With the same kind of freedom the parameters keep their meaning, and the object stays
        // where it was instead of jumping to its default place.
        if (fresh.free != FreeKind::None && fresh.free == old.free) {
            fresh.param[0] = old.param[0];
            fresh.param[1] = old.param[1];
        }
        computeDeps(fresh);
        old = std::move(fresh);
        // The new deps may include an object ranked after this one, which is the case reorder
        // looks for.
        structural = true;
        if (s.undo) s.undo->redefined(*existing);
        changedValue(s, *existing);
        return *existing;
    }
    const int index = static_cast<int>(s.nodes.size());
    // With prefix P and name A the node is called PA, while the local map keeps the plain A as its
    // key.
    fresh.name = t.local ? t.prefix + name : name;
    computeDeps(fresh);
    s.nodes.push_back(std::move(fresh));
    s.values.emplace_back();
    if (t.local) {
        (*t.local)[name] = index;
        edit(s, t.parent).children.push_back(index);
    } else {
        s.names[name] = index;
        if (s.undo) s.undo->addedName(name);
    }
    // A new object can refer only to objects that already exist, so the last place is valid and no
    // rebuild is needed.
    appendToOrder(s, index);
    return index;
}

// A definition "NAME SENTENCE": a construction kind, else a macro's sentence.
Status define(State& s, Target& t, std::string_view name, std::string_view sentence,
              bool& structural) {
    std::optional<FigureScope> g;
    std::optional<LocalScope> l;
    const lang::Scope& scope = scopeFor(s, t, g, l);
    const std::string_view body = lang::stripUnit(sentence);
    auto r = readSentence(body, scope);
    if (auto* ok = std::get_if<Sentence>(&r)) {
        const Kind& kind = kinds()[static_cast<size_t>(ok->kind)];
        Node n;
        n.kind = ok->kind;
        n.type = kind.result;
        n.free = kind.free;
        n.ops = std::move(ok->ops);
        defaultParams(n);
        auto installed = install(s, t, std::string(name), std::move(n), structural);
        if (auto* e = std::get_if<std::string>(&installed)) return err(*e);
        return std::nullopt;
    }
    const auto& failure = std::get<SentenceFailure>(r);
    return defineByMacro(s, t, name, body, scope, failure.progress, failure.message,
                         failure.unknown, structural);
}

namespace {

Status defineVariable(State& s, Target& t, std::string_view name, std::string_view expr,
                      bool vector, bool& structural) {
    std::optional<FigureScope> g;
    std::optional<LocalScope> l;
    const lang::Scope& scope = scopeFor(s, t, g, l);
    auto parsed = lang::parseExpression(expr, scope, vector);
    if (auto* e = std::get_if<std::string>(&parsed)) return err(*e);
    Node n;
    n.special = vector ? Special::NamedVector : Special::Variable;
    n.type = vector ? Type::Vector : Type::Number;
    Operand o;
    o.kind = Operand::Expression;
    o.expr = std::get<lang::ExprPtr>(parsed);
    n.ops.push_back(o);
    auto installed = install(s, t, std::string(name), std::move(n), structural);
    if (auto* e = std::get_if<std::string>(&installed)) return err(*e);
    return std::nullopt;
}

}  // namespace

// An empty result means that the line is no variable definition and may be read another way. Once
// the left side is recognized, the inner Status carries the outcome, success or error.
std::optional<Status> tryVariable(State& s, Target& t, std::string_view line, bool& structural) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view left = trim(line.substr(0, eq));
    const std::string_view right = line.substr(eq + 1);
    if (lang::isName(left)) return defineVariable(s, t, left, right, false, structural);
    std::string_view v = left;
    if (consume(v, "vec(") && v.ends_with(")")) {
        // For vec(u), consume has left "u)", and dropping the parenthesis gives the name u.
        v.remove_suffix(1);
        if (!lang::isName(v)) return err(quote(left) + " n'est pas un nom de vecteur");
        if (v == "i" || v == "j")
            return err(
                "vec(i) et vec(j) sont les vecteurs du repère et ne peuvent pas être redéfinis");
        return defineVariable(s, t, left, right, true, structural);
    }
    return std::nullopt;
}

// Returns the notation with its brackets but without the word: "segment [AB]" gives "[AB]". The
// brackets must suit the word, so "segment (AB)" gives nothing.
std::optional<std::string_view> unnamedNotation(std::string_view line) {
    for (std::string_view word : {"droite ", "segment ", "demi-droite "}) {
        std::string_view rest = line;
        if (!consume(rest, word)) continue;
        rest = trim(rest);
        const bool ok = (word == "droite " && rest.starts_with('(') && rest.ends_with(')')) ||
                        (word == "segment " && rest.starts_with('[') && rest.ends_with(']')) ||
                        (word == "demi-droite " && rest.starts_with('[') && rest.ends_with(')'));
        // Two brackets and at least one character between them, which rules out "()".
        if (ok && rest.size() >= 3) return rest;
    }
    return std::nullopt;
}

}  // namespace figure::model
