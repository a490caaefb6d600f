/*
 * Turns the lines of a figure's text into nodes, names, looks and settings of a State, and words
 * the refusals. readText follows the sections of a whole text and hands ordinary lines to
 * applyLine, which picks a handler by the line's wording and leaves what remains to variables and
 * constructions. Those end in install, which appends a node or replaces one under its old index,
 * since operands, children, memos and magnets refer to nodes by index. A replacement raises
 * `structural`, and the caller must then run rebuildOrder before values are computed. Macros are
 * compiled and tried once when read, then built afresh from their body lines at each use.
 */
#include "figure/model/lines.h"

#include <algorithm>
#include <cmath>

#include "figure/lang/text.h"
#include "figure/model/kinds.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

namespace {

// A line of the figure has depth 0 and an instance's body one more than the line that made it, so
// eight instances can nest and a ninth is refused. The bound also ends a macro whose body uses its
// own sentence, which would otherwise build instances without end.
constexpr int kDeepestMacro = 8;
// Coordinates and parameters beyond this are refused: no figure needs them and they would lose
// every digit that matters.
constexpr double kLargest = 1e9;

Error err(std::string message) {
    return Error{0, std::move(message)};
}

// ----------------------------------------------------------------------------------------------
// Looks

struct Colour {
    std::string_view word;
    Rgb rgb;
};

// Rows are compared with the whole attribute, byte for byte, so their order is free: "gris foncé"
// cannot be taken for "gris" with something left over.
constexpr Colour kColours[] = {
    {"rouge", {255, 0, 0}},        {"bleu", {0, 0, 255}},        {"vert", {0, 176, 0}},
    {"gris", {128, 128, 128}},     {"gris foncé", {64, 64, 64}}, {"vert foncé", {0, 112, 0}},
    {"bleu foncé", {0, 0, 128}},   {"blanc", {255, 255, 255}},   {"ciel", {96, 176, 255}},
    {"ciel foncé", {0, 112, 192}}, {"noir", {0, 0, 0}},
};

// Adds one attribute to the style and returns an empty string, or the reason for refusing it. Name
// placements are flags that add up, so "nom au-dessus" and "nom à gauche" together set both bits;
// for colours and point marks the last word given wins.
std::string applyWord(Style& st, std::string_view w) {
    for (const Colour& c : kColours)
        if (w == c.word) {
            st.hasColor = true;
            st.color = c.rgb;
            return {};
        }
    if (w == "nom au-dessus")
        st.namePlacement |= NameAbove;
    else if (w == "nom au-dessous")
        st.namePlacement |= NameBelow;
    else if (w == "nom à gauche")
        st.namePlacement |= NameLeft;
    else if (w == "nom à droite")
        st.namePlacement |= NameRight;
    else if (w == "nom non dessiné")
        st.nameHidden = true;
    else if (w == "marque épaisse")
        st.mark = PointMark::Thick;
    else if (w == "marque fine")
        st.mark = PointMark::Thin;
    else if (w == "marque non dessinée")
        st.mark = PointMark::None;
    else if (w == "non dessiné")
        st.hidden = true;
    else if (w == "trait épais")
        st.thick = true;
    else if (w == "rempli avec la couleur du bord")
        st.filledWithBorderColor = true;
    else if (std::string_view rest = w; consume(rest, "couleur RVB(") && rest.ends_with(")")) {
        rest.remove_suffix(1);
        const auto parts = lang::splitList(rest, ',');
        if (parts.size() != 3) return "a colour is couleur RVB(r,g,b), not " + quote(w);
        // The components are gathered aside so that a bad third one does not leave the style with
        // a colour half changed. With "255,12.5,0" the first passes, the second differs from its
        // floor and is refused, and `st` is as it was. The checks come before the cast, which
        // would otherwise cut or wrap the value.
        std::uint8_t c[3];
        for (size_t i = 0; i < 3; ++i) {
            const auto v = lang::parseNumber(parts[i]);
            if (!v || *v < 0 || *v > 255 || *v != std::floor(*v))
                return "colour components are whole numbers from 0 to 255, not " + quote(parts[i]);
            c[i] = static_cast<std::uint8_t>(*v);
        }
        st.hasColor = true;
        st.color = {c[0], c[1], c[2]};
    } else {
        return "unknown attribute " + quote(w);
    }
    return {};
}

// Starts from a default Style rather than the object's present one, so an attribute line states
// the whole look: whatever it leaves out goes back to the default, and an empty list resets
// everything.
std::variant<Style, std::string> readStyle(std::string_view words) {
    Style st;
    for (const auto w : lang::splitList(words, ',')) {
        if (w.empty()) continue;
        if (auto e = applyWord(st, w); !e.empty()) return e;
    }
    return st;
}

// A macro instance's objects take its look; those its macro hides stay hidden, and their names
// are never drawn.
void refreshChildren(State& s, int instance) {
    const Node& inst = s.nodes[static_cast<size_t>(instance)];
    for (int c : inst.children) {
        Node& child = s.nodes[static_cast<size_t>(c)];
        // This copy overwrites the child's own hidden flag, which is why the macro's choice is
        // kept apart in macroHidden and joined in again just below. Hiding the instance and
        // showing it later therefore brings back only the objects its macro shows.
        child.style = inst.style;
        child.style.hidden = inst.style.hidden || child.macroHidden;
        child.style.nameHidden = true;
    }
}

// ----------------------------------------------------------------------------------------------
// Names

std::optional<int> findGlobal(const State& s, std::string_view name) {
    const auto it = s.names.find(std::string(name));
    if (it == s.names.end()) return std::nullopt;
    return it->second;
}

// Gives the index of a named object that has parameters of its own to set, or the message for
// refusing it. Position lines, memo lists and locks share it, so an object wholly fixed by its
// definition is refused by the three in the same words.
std::variant<int, std::string> freeObject(const State& s, std::string_view name) {
    const auto i = findGlobal(s, name);
    if (!i) return "unknown name " + quote(name);
    if (s.nodes[static_cast<size_t>(*i)].free == FreeKind::None)
        return quote(name) + " is not a free object";
    return *i;
}

// Takes the whole list or nothing: the first bad item ends the reading with its message. The limit
// itself is accepted, so 1e9 passes and 1.1e9 does not. The numbers keep the order of the text, on
// which the memo's layout depends.
std::variant<std::vector<double>, std::string> readNumbers(std::vector<std::string_view> parts) {
    std::vector<double> out;
    for (const auto p : parts) {
        const auto v = lang::parseNumber(p);
        if (!v) return quote(p) + " is not a number";
        if (std::abs(*v) > kLargest) return quote(p) + " is out of range";
        out.push_back(*v);
    }
    return out;
}

// Checks parameters for a free object of this kind; an empty string when they are fine.
std::string checkParams(const State& s, int node, const double* p, size_t count) {
    const Node& n = s.nodes[static_cast<size_t>(node)];
    // The coordinate node is the exception: what it stores is the window, given as three numbers,
    // so it is not judged by the parameter rules of a free kind.
    if (node != s.coords) return checkFreeParameters(describe(n.free), n.name, p, count);
    // The count has to be settled first, since memoToWindow is handed a bare pointer and cannot
    // tell how many numbers stand behind it.
    if (auto e = checkParameterCount(n.name, 3, count); !e.empty()) return e;
    if (!memoToWindow(p)) return "these three numbers give no window of the frame Roxy";
    return {};
}

// Where a free object stands until an "Objet libre" line places it. `free` must be set before the
// call, as the defaults are looked up by it; install may still replace them with the position of
// the object being redefined.
void defaultParams(Node& n) {
    n.param[0] = describe(n.free).defaults[0];
    n.param[1] = describe(n.free).defaults[1];
}

// ----------------------------------------------------------------------------------------------
// Definitions

void computeDeps(Node& n) {
    // Rebuilds the list of nodes that must have their value before this one. The parent is among
    // them, so a macro's objects come after their instance even when they read nothing else of it.
    // `ops` and `parent` must be final when this runs.
    n.deps.clear();
    for (const Operand& op : n.ops) operandReferences(op, n.deps);
    if (n.parent >= 0) n.deps.push_back(n.parent);
    // unique drops only neighbours that are equal, hence the sort: an object reading nodes 5, 3
    // and 5 gets 3, 5, 5 and then 3, 5.
    std::sort(n.deps.begin(), n.deps.end());
    n.deps.erase(std::unique(n.deps.begin(), n.deps.end()), n.deps.end());
}

// Looks at direct readers alone, which is enough for the type check in install: an object further
// down reads its direct source, whose type is not the one changing.
bool hasDependents(const State& s, int node) {
    for (const Node& n : s.nodes)
        if (!n.dead && std::find(n.deps.begin(), n.deps.end(), node) != n.deps.end()) return true;
    return false;
}

// Takes an instance's objects out of use, nested instances first. The nodes stay in the vector,
// marked dead, because erasing them would shift the indices held by everything after them.
// Clearing `deps` and `ops` stops them from holding on to other objects, and the value is emptied
// so that no old result lingers.
void killChildren(State& s, int instance) {
    auto children = std::move(s.nodes[static_cast<size_t>(instance)].children);
    s.nodes[static_cast<size_t>(instance)].children.clear();
    for (int c : children) {
        killChildren(s, c);
        Node& child = s.nodes[static_cast<size_t>(c)];
        child.dead = true;
        child.deps.clear();
        child.ops.clear();
        s.values[static_cast<size_t>(c)] = Value{};
    }
}

// Where new objects go: the whole figure, or a macro instance being built.
struct Target {
    std::unordered_map<std::string, int>* local = nullptr;  // null: the figure's names
    // Index of the macro instance that owns the new objects, or -1 for objects of the figure
    // itself. It must be a real index whenever `local` is set, since install then adds the new
    // object to that node's children.
    int parent = -1;
    // For an instance "m" this is "m:", so its object H is stored as "m:H", and H in an instance n
    // inside it as "m:n:H". These names are not entered in the figure's name table; the body finds
    // its objects through `local` by their short names.
    std::string prefix;  // of the internal names
    int depth = 0;
};

// The scope is built inside one of the caller's two optionals and returned by reference, so both
// must outlive its use. Only the one that suits the target is filled.
const lang::Scope& scopeFor(const State& s, const Target& t, std::optional<FigureScope>& g,
                            std::optional<LocalScope>& l) {
    if (t.local) return l.emplace(s, *t.local);
    return g.emplace(s);
}

// Installs `fresh` under `name`: a new object, or the new definition of an existing one, whose
// dependents then follow it.
std::variant<int, std::string> install(State& s, const Target& t, const std::string& name,
                                       Node fresh, bool& structural) {
    // The lookup stays within the target's own names, so a body line whose name is not in `local`
    // makes a new object even if the figure has one so called.
    std::optional<int> existing;
    if (t.local) {
        if (const auto it = t.local->find(name); it != t.local->end()) existing = it->second;
    } else {
        existing = findGlobal(s, name);
    }
    // Set ahead of both branches because computeDeps, called in each, counts the parent among the
    // dependencies.
    fresh.parent = t.parent;
    if (existing) {
        Node& old = s.nodes[static_cast<size_t>(*existing)];
        if (old.special == Special::Builtin)
            return quote(name) + " belongs to the frame and cannot be redefined";
        // Dependents had their operands read against the old type, so a point they use cannot turn
        // into a circle under them. Without dependents the type may change freely.
        if (old.type != fresh.type && hasDependents(s, *existing))
            return quote(name) + " is " + lang::typeName(old.type) +
                   " that other objects use; it cannot become " + lang::typeName(fresh.type);
        // Objects built by the former definition go before it is overwritten, as `children` is the
        // only list of them. When the new definition is a macro's too, instantiate then fills an
        // empty list.
        killChildren(s, *existing);
        fresh.name = old.name;
        fresh.style = old.style;
        // From here the new node takes over what belongs to the object rather than to its
        // definition: name, look, lock, shown text, clipping and the macro's hiding. The lock
        // survives only if the object is still free, since there is nothing to hold on one that is
        // fully determined.
        fresh.locked = old.locked && fresh.free != FreeKind::None;
        fresh.hasSubstitution = old.hasSubstitution;
        fresh.substitution = std::move(old.substitution);
        fresh.clip = old.clip;
        fresh.macroHidden = old.macroHidden;
        // Between two definitions of the same free kind the parameters keep their meaning, so the
        // object stays where the user had put it. With another kind the same numbers would mean
        // something else, and the defaults stand.
        if (fresh.free != FreeKind::None && fresh.free == old.free) {
            fresh.param[0] = old.param[0];
            fresh.param[1] = old.param[1];
        }
        computeDeps(fresh);
        old = std::move(fresh);
        // The old index may now depend on a later one: if node 4 is redefined to read node 9, it
        // must be computed after it. The present order no longer suits, so the caller has to
        // rebuild it.
        structural = true;
        return *existing;
    }
    const int index = static_cast<int>(s.nodes.size());
    fresh.name = t.local ? t.prefix + name : name;
    computeDeps(fresh);
    // `nodes` and `values` share their indices and must grow together. Growing may also move the
    // nodes, so a reference to a node taken before install cannot be used after it.
    s.nodes.push_back(std::move(fresh));
    s.values.emplace_back();
    if (t.local) {
        (*t.local)[name] = index;
        s.nodes[static_cast<size_t>(t.parent)].children.push_back(index);
    } else {
        s.names[name] = index;
    }
    // A new object reads only objects that existed when its sentence was read, so the end of the
    // order suits it and no rebuild is asked for.
    appendToOrder(s, index);
    return index;
}

Status applyBodyLine(State& s, std::string_view line, Target& t, bool& structural);

// The outcome of trying one macro on a sentence. `args` holds a node index for each parameter, -1
// while unbound. `error` stays empty when a literal merely differs, so that define can tell
// "another sentence" from "this sentence with a wrong name in it".
struct MacroMatch {
    std::vector<int> args;
    size_t progress = 0;
    std::string error;
    bool matched = false;
};

// Walks the pattern and the text side by side. A literal must be there byte for byte, blanks
// included; a slot takes the whole run of name characters and splits it by the types of its
// parameters. With the literal "marque " and a slot for two points, "marque PQ" passes 7 bytes,
// then binds P and Q.
MacroMatch matchMacro(const Macro& m, std::string_view text, const lang::Scope& scope) {
    MacroMatch r;
    r.args.assign(m.params.size(), -1);
    size_t pos = 0;
    for (const MacroPiece& p : m.pattern) {
        r.progress = pos;
        if (p.params.empty()) {
            if (!text.substr(pos).starts_with(p.literal)) return r;
            pos += p.literal.size();
            continue;
        }
        size_t end = pos;
        while (end < text.size() && lang::isNameChar(text[end])) ++end;
        std::vector<Type> types;
        for (int i : p.params) types.push_back(m.params[static_cast<size_t>(i)].second);
        const auto split = lang::splitExactly(text.substr(pos, end - pos), scope, types);
        if (!split.error.empty()) {
            // A slot that cannot be read counts one byte further than the place where it starts. A
            // literal that fails at 7 reports 7, a slot there reports 8, so define prefers the
            // macro that has something precise to say.
            r.progress = pos + 1;
            r.error = split.error;
            return r;
        }
        for (size_t k = 0; k < p.params.size(); ++k) {
            int& slot = r.args[static_cast<size_t>(p.params[k])];
            // A parameter may occur more than once in the sentence, and its occurrences must then
            // lead to the same node. Indices are compared rather than spellings.
            if (slot >= 0 && slot != split.indices[k]) {
                r.progress = pos + 1;
                r.error = "the same point of the macro is given two different names";
                return r;
            }
            slot = split.indices[k];
        }
        pos = end;
    }
    r.progress = pos;
    // Text left over after the last piece means another sentence, so the match fails without an
    // error; `progress` still records how far it got.
    if (pos != text.size()) return r;
    for (int a : r.args)
        if (a < 0) {
            r.error = "a parameter of the macro is missing from its sentence";
            return r;
        }
    r.matched = true;
    return r;
}

// Builds an instance node, then runs the macro's body as definitions that belong to it. Returns an
// empty string, or the message of the first body line refused, wrapped in the macro's name. Since
// body lines may themselves be macro sentences, this and applyBodyLine call each other, one level
// deeper each time.
std::string instantiate(State& s, const Target& t, const std::string& name, int macroIndex,
                        const std::vector<int>& args, bool& structural) {
    if (t.depth >= kDeepestMacro) return "macros applied inside each other too deeply";
    const Macro& m = s.macros[static_cast<size_t>(macroIndex)];
    Node inst;
    inst.special = Special::MacroInstance;
    inst.type = Type::Macro;
    inst.macro = macroIndex;
    for (int a : args) {
        Operand o;
        o.kind = Operand::Ref;
        o.a = a;
        inst.ops.push_back(o);
    }
    // The instance comes before its objects because they need its index as their parent and its
    // stored name as their prefix.
    auto installed = install(s, t, name, std::move(inst), structural);
    if (auto* e = std::get_if<std::string>(&installed)) return *e;
    const int index = std::get<int>(installed);
    std::unordered_map<std::string, int> local;
    // Parameters are names for the caller's own nodes, not copies, so the macro's objects follow
    // these when they move.
    for (size_t i = 0; i < m.params.size(); ++i) local[m.params[i].first] = args[i];
    Target inner{&local, index, s.nodes[static_cast<size_t>(index)].name + ":", t.depth + 1};
    // Copied: instantiating may add macros' nodes but never macros, still the body is read
    // while the state grows.
    const std::vector<std::string> body = m.body;
    for (const std::string& line : body) {
        if (auto e = applyBodyLine(s, line, inner, structural))
            return "in the macro [" + s.macros[static_cast<size_t>(macroIndex)].name + "], " +
                   quote(trim(line)) + ": " + e->message;
    }
    // Done once the body is through: the attribute lines in it set macroHidden, and objects
    // defined after them still need the instance's look.
    refreshChildren(s, index);
    return {};
}

// A definition "NAME SENTENCE": a construction kind, else a macro's sentence.
Status define(State& s, Target& t, std::string_view name, std::string_view sentence,
              bool& structural) {
    std::optional<FigureScope> g;
    std::optional<LocalScope> l;
    const lang::Scope& scope = scopeFor(s, t, g, l);
    const std::string_view body = lang::stripUnit(sentence);
    // Built-in kinds are asked first, so a macro whose sentence also reads as a construction kind
    // is not reached by that sentence.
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
    MacroMatch best;
    int bestMacro = -1;
    // The first macro that matches wins, in the order of the list. Failing that, the one that read
    // furthest is kept for the message; on equal progress the earlier one stays.
    for (size_t m = 0; m < s.macros.size(); ++m) {
        auto mm = matchMacro(s.macros[m], body, scope);
        if (mm.matched) {
            if (auto e =
                    instantiate(s, t, std::string(name), static_cast<int>(m), mm.args, structural);
                !e.empty())
                return err(e);
            return std::nullopt;
        }
        if (bestMacro < 0 || mm.progress > best.progress) {
            best = std::move(mm);
            bestMacro = static_cast<int>(m);
        }
    }
    // Progress is counted in the same text for kinds and macros, so the two can be compared. If
    // the best kind stopped at 5 and a macro's slot failed at 8, giving 9, the macro's complaint
    // is shown; on a tie the built-in kinds speak.
    if (bestMacro >= 0 && best.progress > failure.progress && !best.error.empty())
        return err(best.error);
    if (bestMacro >= 0 && best.progress > failure.progress && best.progress > 0)
        return err("does not match the sentence of the macro [" +
                   s.macros[static_cast<size_t>(bestMacro)].name +
                   "]: " + quote(s.macros[static_cast<size_t>(bestMacro)].patternText));
    return err(failure.message);
}

// A variable becomes an ordinary node with the parsed expression as its one operand, so
// redefinition and dependencies work through install as for constructions. The name is the left
// side as written: a vector is stored as "vec(u)", apart from a number called u.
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

// "x = E", "x=E", "vec(u) = V"; nullopt when the line is not a variable's definition.
std::optional<Status> tryVariable(State& s, Target& t, std::string_view line, bool& structural) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view left = trim(line.substr(0, eq));
    const std::string_view right = line.substr(eq + 1);
    if (lang::isName(left)) return defineVariable(s, t, left, right, false, structural);
    std::string_view v = left;
    if (consume(v, "vec(") && v.ends_with(")")) {
        v.remove_suffix(1);
        if (!lang::isName(v)) return err(quote(left) + " is not a vector's name");
        if (v == "i" || v == "j") return err("vec(i) and vec(j) are the frame's own vectors");
        return defineVariable(s, t, left, right, true, structural);
    }
    return std::nullopt;
}

// Gives an object of the figure, or of the macro body being built, the look listed after the
// colon. The words are read in full before the node is touched, so a wrong one leaves the former
// look in place.
Status applyAttributes(State& s, const Target& t, std::string_view rest) {
    const size_t at = rest.find(", particularités:");
    if (at == std::string_view::npos)
        return err("an attribute line reads \"Objet dessinable X, particularités: ...\"");
    const std::string_view name = trim(rest.substr(0, at));
    std::optional<int> node;
    if (t.local) {
        if (const auto it = t.local->find(std::string(name)); it != t.local->end())
            node = it->second;
    } else {
        node = findGlobal(s, name);
    }
    if (!node) return err("unknown name " + quote(name));
    auto st = readStyle(rest.substr(at + std::string_view(", particularités:").size()));
    if (auto* e = std::get_if<std::string>(&st)) return err(*e);
    Node& n = s.nodes[static_cast<size_t>(*node)];
    if (t.local) {
        // Inside a macro only the hiding counts; the instance's look covers the rest.
        n.macroHidden = std::get<Style>(st).hidden;
        return std::nullopt;
    }
    n.style = std::get<Style>(st);
    // The objects of an instance hold copies of its style, so the change has to be handed down to
    // them.
    if (n.special == Special::MacroInstance) refreshChildren(s, *node);
    return std::nullopt;
}

// Lines allowed in a macro's body: definitions, variables and attribute lines.
Status applyBodyLine(State& s, std::string_view raw, Target& t, bool& structural) {
    std::string_view line = trim(raw);
    if (consume(line, "Objet dessinable ")) return applyAttributes(s, t, line);
    // Comes before the search for a blank, since "x=3" has none and would be refused there.
    if (auto v = tryVariable(s, t, line, structural)) return *v;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return err("not a construction: " + quote(line));
    const std::string_view name = line.substr(0, blank);
    if (!lang::isName(name)) return err(quote(name) + " is not a name");
    return define(s, t, name, trim(line.substr(blank + 1)), structural);
}

// ----------------------------------------------------------------------------------------------
// The other line kinds

Status applyFreeParams(State& s, std::string_view rest) {
    // Places a free object. Singular and plural labels are both taken whatever the count, which
    // checkParams judges by the object's kind. Number, range and count are checked before the
    // first write, so a refused line leaves the object where it was.
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return err("a position reads \"Objet libre X, paramètres: x, y\"");
    const std::string_view name = trim(rest.substr(0, comma));
    std::string_view tail = trim(rest.substr(comma + 1));
    if (!consume(tail, "paramètres:") && !consume(tail, "paramètre:"))
        return err("a position reads \"Objet libre X, paramètres: x, y\" or \", paramètre: t\"");
    auto f = freeObject(s, name);
    if (auto* e = std::get_if<std::string>(&f)) return err(*e);
    const int node = std::get<int>(f);
    auto nums = readNumbers(lang::splitList(tail, ','));
    if (auto* e = std::get_if<std::string>(&nums)) return err(*e);
    const auto& v = std::get<std::vector<double>>(nums);
    if (auto e = checkParams(s, node, v.data(), v.size()); !e.empty()) return err(e);
    Node& n = s.nodes[static_cast<size_t>(node)];
    for (size_t i = 0; i < v.size(); ++i) n.param[i] = v[i];
    return std::nullopt;
}

// Records how many numbers each memorised object takes at this moment. restoreMemo compares this
// with the count at that time, to notice objects redefined since.
void noteArities(State& s) {
    s.memo.arities.clear();
    for (int o : s.memo.objects) s.memo.arities.push_back(memoArity(s, o));
}

// Writes the present positions into one flat list, in the order of the memo's objects. For Roxy,
// an object with two parameters and one with a single parameter, that is 3 + 2 + 1 = 6 numbers,
// the parts starting at 0, 3 and 5. applyMemoParams and restoreMemo walk the list by the same
// counts.
void memoriseCurrent(State& s) {
    s.memo.params.clear();
    noteArities(s);
    for (int o : s.memo.objects) {
        if (o == s.coords) {
            double w[3];
            windowToMemo(s.window, w);
            s.memo.params.insert(s.memo.params.end(), w, w + 3);
        } else {
            const Node& n = s.nodes[static_cast<size_t>(o)];
            for (int k = 0; k < memoArity(s, o); ++k) s.memo.params.push_back(n.param[k]);
        }
    }
}

Status applyMemoList(State& s, std::string_view memoName, std::string_view list) {
    if (!lang::isName(memoName)) return err(quote(memoName) + " is not a name for a memo");
    std::vector<int> objects;
    for (const auto item : lang::splitList(list, ',')) {
        if (item == "Roxy") {
            objects.push_back(s.coords);
            continue;
        }
        auto f = freeObject(s, item);
        if (auto* e = std::get_if<std::string>(&f)) return err(*e);
        objects.push_back(std::get<int>(f));
    }
    // The state holds one memo, so a second list replaces the first, once its names have all been
    // found. It begins with the positions of this moment; a "Paramètres pour" line after it can
    // put other numbers in their place.
    s.memo.name = std::string(memoName);
    s.memo.objects = std::move(objects);
    memoriseCurrent(s);
    return std::nullopt;
}

Status applyMemoParams(State& s, std::string_view memoName, std::string_view numbers) {
    // The test for an empty name matters when no list has been read: an empty name in the line
    // would otherwise equal the unset one.
    if (s.memo.name.empty() || memoName != s.memo.name)
        return err("no memo named " + quote(memoName) + " (its list comes first)");
    auto nums = readNumbers(lang::splitBlanks(numbers));
    if (auto* e = std::get_if<std::string>(&nums)) return err(*e);
    const auto& v = std::get<std::vector<double>>(nums);
    size_t wanted = 0;
    for (int o : s.memo.objects) wanted += static_cast<size_t>(memoArity(s, o));
    if (v.size() != wanted)
        return err("the memo " + quote(memoName) + " takes " + std::to_string(wanted) +
                   " numbers for its objects, not " + std::to_string(v.size()));
    // Second pass over the same objects, each checked on its own slice of the numbers. It relies
    // on the total having been compared above, without which a slice could run past the end of
    // `v`.
    size_t at = 0;
    for (int o : s.memo.objects) {
        const auto k = static_cast<size_t>(memoArity(s, o));
        if (auto e = checkParams(s, o, v.data() + at, k); !e.empty()) return err(e);
        at += k;
    }
    s.memo.params = v;
    // An object may have been redefined since the list was read, so the counts are taken again to
    // fit the numbers just stored. The objects themselves do not move here; restoreMemo does that.
    noteArities(s);
    return std::nullopt;
}

// Records that one free point is to be held on another; nothing is moved here. Each name must read
// as exactly one known point. The point held has to be free, while the target may be any other
// point.
Status applyMagnet(State& s, std::string_view rest) {
    const size_t at = rest.find(" doit coller au point ");
    if (at == std::string_view::npos)
        return err("a magnetism line reads \"Le point P doit coller au point Q\"");
    const std::string_view p = trim(rest.substr(0, at));
    const std::string_view q =
        trim(rest.substr(at + std::string_view(" doit coller au point ").size()));
    FigureScope scope(s);
    const auto sp = lang::splitExactly(p, scope, {Type::Point});
    if (!sp.error.empty()) return err(sp.error);
    const auto sq = lang::splitExactly(q, scope, {Type::Point});
    if (!sq.error.empty()) return err(sq.error);
    const int point = sp.indices[0];
    const int target = sq.indices[0];
    if (s.nodes[static_cast<size_t>(point)].free == FreeKind::None)
        return err(quote(p) + " is not a free point; only a free point can be held on another");
    if (point == target) return err("a point cannot be held on itself");
    auto it = std::find_if(s.magnets.begin(), s.magnets.end(),
                           [&](const Magnet& m) { return m.point == point; });
    // A point has at most one target: a later line for the same point changes its target instead
    // of adding a second entry.
    if (it != s.magnets.end())
        it->target = target;
    else
        s.magnets.push_back({point, target});
    return std::nullopt;
}

Status applyLocks(State& s, std::string_view list) {
    std::vector<int> nodes;
    for (const auto item : lang::splitList(list, ',')) {
        auto f = freeObject(s, item);
        if (auto* e = std::get_if<std::string>(&f)) return err(*e);
        nodes.push_back(std::get<int>(f));
    }
    // Names are resolved in a first pass and locks set in this one, so an unknown name at the end
    // of the list leaves the earlier objects unlocked.
    for (int n : nodes) s.nodes[static_cast<size_t>(n)].locked = true;
    return std::nullopt;
}

Status applyClip(State& s, std::string_view rest) {
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return err("a clipping line reads \"Dessins limités au cadre F: a, b\"");
    const std::string_view frameName = trim(rest.substr(0, colon));
    const auto f = findGlobal(s, frameName);
    if (!f) return err("unknown name " + quote(frameName));
    if (s.nodes[static_cast<size_t>(*f)].type != Type::Frame)
        return err(quote(frameName) + " is not a frame");
    std::vector<int> nodes;
    for (const auto item : lang::splitList(rest.substr(colon + 1), ',')) {
        const auto n = findGlobal(s, item);
        if (!n) return err("unknown name " + quote(item));
        nodes.push_back(*n);
    }
    // The frame is stored by node index, which a redefinition keeps. As with locks, nothing is
    // changed until the whole list has been found.
    for (int n : nodes) s.nodes[static_cast<size_t>(n)].clip = *f;
    return std::nullopt;
}

Status applySubstitution(State& s, std::string_view rest) {
    const size_t at = rest.find(", afficher:");
    if (at == std::string_view::npos)
        return err("a display line reads \"A la place de X, afficher: text\"");
    const std::string_view name = trim(rest.substr(0, at));
    const auto n = findGlobal(s, name);
    if (!n) return err("unknown name " + quote(name));
    Node& node = s.nodes[static_cast<size_t>(*n)];
    // Kept as a flag of its own because the text may be empty, and showing nothing is not the same
    // as having no replacement.
    node.hasSubstitution = true;
    // One blank separates the colon from the text; any further blanks belong to the text
    // ("afficher:  H" shows a blank and H).
    std::string_view text = rest.substr(at + std::string_view(", afficher:").size());
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    node.substitution = std::string(text);
    return std::nullopt;
}

Status applyWindow(State& s, std::string_view rest) {
    std::string_view r = rest;
    // Reads one labelled number and moves `r` past its comma, so the calls must follow the order
    // of the text. From "Xmin: -5, Xmax: 5, Ymax: 4" the first returns -5 and leaves " Xmax: 5,
    // Ymax: 4". The last field takes the remainder, where no comma is expected.
    const auto field = [&](std::string_view label, bool last) -> std::optional<double> {
        r = trim(r);
        if (!consume(r, label)) return std::nullopt;
        const size_t comma = last ? r.size() : r.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        const auto v = lang::parseNumber(r.substr(0, comma));
        r = comma < r.size() ? r.substr(comma + 1) : std::string_view{};
        return v;
    };
    const auto xmin = field("Xmin:", false);
    const auto xmax = field("Xmax:", false);
    const auto ymax = field("Ymax:", true);
    if (!xmin || !xmax || !ymax)
        return err("the frame's window reads \"Position de Roxy: Xmin: a, Xmax: b, Ymax: c\"");
    // Written as "not greater" so that equal bounds are refused, and so is a comparison with
    // something that is not a number. A window without width would give no scale for drawing.
    if (!(*xmax > *xmin) || std::abs(*xmin) > kLargest || std::abs(*xmax) > kLargest ||
        std::abs(*ymax) > kLargest)
        return err("the window of Roxy needs Xmin < Xmax, within range");
    s.window = {*xmin, *xmax, *ymax};
    return std::nullopt;
}

// The list replaces the former one as a whole, so an empty list lifts the restrictions. Empty
// items are skipped, as after a trailing comma.
Status applyOptions(State& s, std::string_view list) {
    std::vector<int> options;
    for (const auto item : lang::splitList(list, ',')) {
        if (item.empty()) continue;
        const auto v = lang::parseNumber(item);
        if (!v || *v != std::floor(*v) || *v < 0 || *v > 1000)
            return err("options are whole numbers, not " + quote(item));
        options.push_back(static_cast<int>(*v));
    }
    s.forbiddenOptions = std::move(options);
    return std::nullopt;
}

// "droite (PQ)", "segment [PQ]", "demi-droite [PQ)" alone: the object is named by its notation.
std::optional<std::string_view> unnamedNotation(std::string_view line) {
    for (std::string_view word : {"droite ", "segment ", "demi-droite "}) {
        std::string_view rest = line;
        if (!consume(rest, word)) continue;
        rest = trim(rest);
        const bool ok = (word == "droite " && rest.starts_with('(') && rest.ends_with(')')) ||
                        (word == "segment " && rest.starts_with('[') && rest.ends_with(']')) ||
                        (word == "demi-droite " && rest.starts_with('[') && rest.ends_with(')'));
        if (ok && rest.size() >= 3) return rest;
    }
    return std::nullopt;
}

}  // namespace

// Applies one line to the figure; nullopt means accepted. `structural` is only ever raised here,
// so the caller clears it after rebuilding the order. The fixed forms come first, because the last
// step takes the first word of whatever is left for a name and would read them as definitions.
Status applyLine(State& s, std::string_view raw, bool& structural) {
    if (raw.size() > kLongestLine)
        return err("the line is too long (" + std::to_string(raw.size()) + " bytes)");
    if (!lang::validUtf8(raw)) return err("the line is not valid UTF-8 text");
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
    // The cast matters where char is signed: the first byte of "é", 0xC3, would count as -61, fall
    // below 0x20 and have accented text refused.
    for (char c : raw)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return err("the line holds a control character");
    std::string_view line = trim(raw);
    if (line.empty()) return err("the line is empty");
    Target global;
    std::string_view rest = line;
    if (consume(rest, "Objet dessinable ")) return applyAttributes(s, global, rest);
    if (consume(rest, "Objet libre ")) return applyFreeParams(s, rest);
    if (consume(rest, "Paramètres pour ")) {
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos)
            return err("a memo line reads \"Paramètres pour Cm0: ...\"");
        return applyMemoParams(s, trim(rest.substr(0, colon)), rest.substr(colon + 1));
    }
    // A memo list starts with the memo's own name, so it is recognised by the phrase after it, not
    // by a prefix. It must be caught before the definitions, where "Cm0" would pass for the name
    // of a new object.
    if (const size_t at = line.find(" (touche R) position mémorisée de ");
        at != std::string_view::npos)
        return applyMemoList(
            s, line.substr(0, at),
            line.substr(at + std::string_view(" (touche R) position mémorisée de ").size()));
    if (consume(rest, "Le point ")) return applyMagnet(s, rest);
    rest = line;
    if (consume(rest, "Objets libres bloqués:")) return applyLocks(s, rest);
    if (consume(rest, "Dessins limités au cadre ")) return applyClip(s, rest);
    if (consume(rest, "A la place de ")) {
        // The shown text keeps its blanks, so it is taken from the line as sent.
        std::string_view whole = lang::trimLeft(raw);
        consume(whole, "A la place de ");
        return applySubstitution(s, whole);
    }
    if (consume(rest, "Position de Roxy:")) return applyWindow(s, rest);
    if (consume(rest, "Options interdites:")) return applyOptions(s, rest);
    if (line == "Angles en degrés par défaut") {
        s.degrees = true;
        return std::nullopt;
    }
    if (line == "Changement de cadrage interdit") {
        s.framingLocked = true;
        return std::nullopt;
    }
    // readText deals with these markers itself where it expects them, so one that arrives here
    // came in a line sent alone or stands out of place in the text.
    if (line == "Figure géométrique" || line.starts_with("Numéro de version:") ||
        line.starts_with("Début de [") || line.starts_with("Fin de [") || line == "Commentaire" ||
        line == "Fin de la figure" || line == "Description de l'interface")
        return err(quote(line) + " belongs in a whole figure text, not in a line sent alone");
    if (auto v = tryVariable(s, global, line, structural)) return *v;
    // Tried ahead of the general form, which would take "droite" or "segment" for the object's
    // name.
    if (const auto notation = unnamedNotation(line))
        return define(s, global, *notation, line, structural);
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return err("not a line of the language: " + quote(line));
    const std::string_view name = line.substr(0, blank);
    if (!lang::isName(name)) return err("not a line of the language: " + quote(line));
    return define(s, global, name, trim(line.substr(blank + 1)), structural);
}

namespace {

// Cuts the macro's sentence into literals and slots for matchMacro. The first word is the
// instance's name and is dropped, since define has already removed it from the text it matches.
// With point parameters A and B, "m marque AB" gives the literal "marque " and a slot for
// parameters 0 and 1.
std::variant<Macro, Error> compileMacro(std::string name,
                                        const std::vector<std::pair<std::string, Type>>& params,
                                        std::string_view patternLine) {
    Macro m;
    m.name = std::move(name);
    m.params = params;
    const size_t blank = patternLine.find(' ');
    if (blank == std::string_view::npos)
        return err("the macro's sentence starts with the instance's name, as in \"m marque ...\"");
    const std::string_view text = patternLine.substr(blank + 1);
    m.patternText = std::string(patternLine);
    // A run of name characters that reads as parameters alone is a slot; the rest is literal.
    State scratch;
    // The scratch state holds the parameters and nothing else, so node i is parameter i and the
    // indices found through the scope can be stored directly as parameter numbers. Nodes placed
    // before them would shift these numbers.
    std::unordered_map<std::string, int> local;
    for (size_t i = 0; i < params.size(); ++i) {
        Node n;
        n.type = params[i].second;
        scratch.nodes.push_back(n);
        local[params[i].first] = static_cast<int>(i);
    }
    LocalScope scope(scratch, local);
    std::string literal;
    size_t i = 0;
    while (i < text.size()) {
        if (!lang::isNameChar(text[i])) {
            literal += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && lang::isNameChar(text[end])) ++end;
        // Whole runs of name characters are judged, just as matchMacro takes them from the text. A
        // slot is therefore followed by the end or by a character that cannot belong to a name,
        // and its greedy reading stops in the right place.
        const std::string_view word = text.substr(i, end - i);
        auto readings = lang::splitPoints(word, scope, 1, 2);
        // Parameters of other types than points: a whole word naming one.
        if (readings.empty()) {
            if (const auto f = scope.find(word)) readings.push_back({f->index});
        }
        // Only a word with a single reading becomes a slot. One with no reading, or with several,
        // stays part of the literal and must be written as it is.
        if (readings.size() == 1) {
            if (!literal.empty()) m.pattern.push_back({literal, {}});
            literal.clear();
            m.pattern.push_back({"", readings[0]});
        } else {
            literal += word;
        }
        i = end;
    }
    // What follows the last slot, such as a closing bracket, is still waiting here; left out, a
    // sentence that carries it would fail as having text left over.
    if (!literal.empty()) m.pattern.push_back({literal, {}});
    return m;
}

// Reads the words after a parameter's name in a macro's head. nullopt is not an error: readText
// then takes the line for part of the body.
std::optional<Type> paramType(std::string_view words) {
    if (words == "point donné") return Type::Point;
    if (words == "droite donnée") return Type::Line;
    if (words == "segment donné") return Type::Segment;
    if (words == "demi-droite donnée") return Type::Ray;
    if (words == "cercle donné") return Type::Circle;
    if (words == "nombre donné") return Type::Number;
    return std::nullopt;
}

// Tries a macro on parameters that stand alone, so that a fault in its body is reported at its
// own line rather than at its first use.
Status checkMacro(const State& s, const Macro& m, const std::vector<int>& bodyLines) {
    // The trial runs in a state of its own, so the figure is untouched. It knows the macros read
    // so far and the one being tried, so a body can use earlier macros but not later ones.
    State scratch = makeState();
    scratch.macros = s.macros;
    std::vector<int> args;
    for (const auto& [pname, type] : m.params) {
        Node n;
        n.name = "\x01" + pname;
        // Makes install refuse a body line that defines a parameter's name again. In real use that
        // name leads to the caller's own object, which such a line would overwrite.
        n.special = Special::Builtin;
        n.type = type;
        args.push_back(static_cast<int>(scratch.nodes.size()));
        scratch.nodes.push_back(n);
        scratch.values.emplace_back();
    }
    scratch.macros.push_back(m);
    // The parameters were pushed straight into the nodes without entering the order, so it is made
    // here, before appendToOrder extends it for the instance and the body.
    rebuildOrder(scratch);
    Node inst;
    inst.special = Special::MacroInstance;
    inst.type = Type::Macro;
    const int index = static_cast<int>(scratch.nodes.size());
    // The instance is set up by hand rather than through instantiate, which returns a bare
    // message: running the body here keeps the position k, from which the line number comes.
    scratch.nodes.push_back(inst);
    scratch.values.emplace_back();
    appendToOrder(scratch, index);
    std::unordered_map<std::string, int> local;
    for (size_t i = 0; i < m.params.size(); ++i) local[m.params[i].first] = args[i];
    // Depth 1 is what an instance applied directly in the figure gives its body, so nesting is
    // measured as in such a use.
    Target inner{&local, index, "check:", 1};
    bool structural = false;
    for (size_t k = 0; k < m.body.size(); ++k) {
        if (auto e = applyBodyLine(scratch, m.body[k], inner, structural)) {
            e->line = bodyLines[k];
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace

// Reads a whole figure text into a new State, or gives the first error with its line number.
// Sections are followed by `section`: a macro goes from head to pattern at "Description de
// l'interface", from pattern to tail after one sentence, and back to the figure at its closing
// line.
std::variant<State, Error> readText(std::string_view text) {
    State s = makeState();
    // Kept as received, before the byte order mark is skipped, so that the state holds the exact
    // source.
    s.text = std::string(text);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    enum class Section { Figure, MacroHead, MacroPattern, MacroTail, Comment, Ended };
    Section section = Section::Figure;
    std::string macroName;
    int macroLine = 0;
    std::vector<std::pair<std::string, Type>> params;
    std::vector<std::string> body;
    std::vector<int> bodyLines;
    bool structural = false;
    int number = 0;
    size_t start = 0;
    // The bound includes the end so that a last line without a newline is read. For "a\nb", of
    // size 3, `start` goes 0, 2, 4 and the loop stops. A final newline gives one more, empty line,
    // which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (section == Section::Ended) break;
        if (!lang::validUtf8(raw)) return Error{number, "the line is not valid UTF-8 text"};
        const std::string_view line = trim(raw);
        // Comes before the other readings, so that a comment may hold text that looks like
        // definitions or macros. Its lines still have to be valid UTF-8.
        if (section == Section::Comment) {
            if (line == "Fin de la figure") section = Section::Ended;
            continue;
        }
        if (line.empty()) continue;
        if (section == Section::MacroHead || section == Section::MacroPattern ||
            section == Section::MacroTail) {
            if (line == "Fin de [" + macroName + "]") {
                if (section != Section::MacroTail)
                    return Error{number, "the macro [" + macroName +
                                             "] has no sentence (\"Description de l'interface\" "
                                             "and the line after it)"};
                section = Section::Figure;
                continue;
            }
            // Macros do not nest, so another opening or closing marker means that this one was
            // left open; the message points back to the line where it began.
            if (line.starts_with("Fin de [") || line.starts_with("Début de ["))
                return Error{number, "the macro [" + macroName + "] begun at line " +
                                         std::to_string(macroLine) + " is not closed"};
            if (section == Section::MacroHead) {
                if (line == "Description de l'interface") {
                    section = Section::MacroPattern;
                    continue;
                }
                const size_t blank = line.find(' ');
                // Indentation separates the two uses of the head: "A point donné" at the margin
                // declares a parameter, and the same words after a blank belong to the body. A
                // line at the margin with no known parameter type goes to the body as well.
                if (raw.front() != ' ' && blank != std::string_view::npos) {
                    if (const auto type = paramType(line.substr(blank + 1))) {
                        const std::string pname(line.substr(0, blank));
                        if (!lang::isName(pname))
                            return Error{number, quote(pname) + " is not a name"};
                        params.emplace_back(pname, *type);
                        continue;
                    }
                }
                body.emplace_back(raw);
                // Kept in step with `body`, entry for entry, since checkMacro uses one index for
                // both.
                bodyLines.push_back(number);
                continue;
            }
            if (section == Section::MacroPattern) {
                auto m = compileMacro(macroName, params, line);
                if (auto* e = std::get_if<Error>(&m)) return Error{number, e->message};
                Macro& macro = std::get<Macro>(m);
                // The body must be in place before checkMacro, which reads it from the macro. The
                // sentence follows the parameters and constructions in the text, so both lists are
                // complete by now.
                macro.body = body;
                if (auto e = checkMacro(s, macro, bodyLines)) return *e;
                // A later block of the same name replaces the former.
                auto it = std::find_if(s.macros.begin(), s.macros.end(),
                                       [&](const Macro& x) { return x.name == macroName; });
                // Replacing in place keeps the macro's index, which instances store. Those already
                // built keep the objects made from the former body; later uses get the new one.
                if (it != s.macros.end())
                    *it = std::move(macro);
                else
                    s.macros.push_back(std::move(macro));
                section = Section::MacroTail;
                continue;
            }
            continue;  // prompts and help lines
        }
        if (line == "Figure géométrique" || line.starts_with("Numéro de version:")) continue;
        if (line == "Commentaire") {
            section = Section::Comment;
            continue;
        }
        if (line == "Fin de la figure") {
            section = Section::Ended;
            continue;
        }
        if (std::string_view rest = line; consume(rest, "Début de [") && rest.ends_with("]")) {
            rest.remove_suffix(1);
            if (rest.empty()) return Error{number, "a macro needs a name"};
            macroName = std::string(rest);
            macroLine = number;
            params.clear();
            body.clear();
            bodyLines.clear();
            section = Section::MacroHead;
            continue;
        }
        // The raw line is passed, not the trimmed one, because the text of an "A la place de" line
        // keeps its trailing blanks.
        if (auto e = applyLine(s, raw, structural)) {
            e->line = number;
            return *e;
        }
        // The order is rebuilt right after the line that upset it, so that an error found in it is
        // reported at that line.
        if (structural) {
            if (auto e = rebuildOrder(s)) {
                e->line = number;
                return *e;
            }
            structural = false;
        }
    }
    // The text ended inside a macro. The error is put at its opening line, since the end of the
    // text would say nothing of where to look. A comment or figure without its closing line is
    // accepted.
    if (section == Section::MacroHead || section == Section::MacroPattern ||
        section == Section::MacroTail)
        return Error{macroLine, "the macro [" + macroName + "] is not closed by \"Fin de [" +
                                    macroName + "]\""};
    if (auto e = rebuildOrder(s)) return *e;
    // Values are computed once, after the last line, because positions, the angle unit and the
    // window may be given after the objects that depend on them.
    evaluateAll(s);
    return s;
}

// Answers a comparison without changing the figure: 0 when the two values agree, 1 when they
// differ, 2 when one of them has no numeric value at present, and -1 when the sentence is not
// understood.
std::int16_t runCommand(const State& s, std::string_view sentence) {
    std::string_view rest = trim(sentence);
    if (!consume(rest, "Teste égalité des valeurs de ")) return -1;
    FigureScope scope(s);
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
        // The tolerance is relative for large values and stays at 1e-9 for values within 1. Near
        // 1000000 it is about 0.001, so a gap of 0.0005 counts as equal, while 0.5 and 0.5000001
        // differ by 1e-7 and do not.
        const double tol = 1e-9 * std::max({1.0, std::abs(x.x), std::abs(y.x)});
        return std::abs(x.x - y.x) <= tol ? 0 : 1;
    }
    return -1;
}

// Puts the memorised objects back and recomputes the figure. `at` is where the current object's
// numbers start in the flat list that memoriseCurrent or applyMemoParams stored.
void restoreMemo(State& s) {
    size_t at = 0;
    for (size_t i = 0; i < s.memo.objects.size() && i < s.memo.arities.size(); ++i) {
        const int o = s.memo.objects[i];
        const auto k = static_cast<size_t>(s.memo.arities[i]);
        if (at + k > s.memo.params.size()) break;
        // An object defined anew as another kind since has no memorised place any more.
        if (memoArity(s, o) == s.memo.arities[i]) {
            if (o == s.coords) {
                // Numbers that give no window leave the present one in place.
                if (const auto w = memoToWindow(s.memo.params.data() + at)) s.window = *w;
            } else {
                Node& n = s.nodes[static_cast<size_t>(o)];
                for (size_t j = 0; j < k; ++j) n.param[j] = s.memo.params[at + j];
            }
        }
        // Moves on by the recorded count even when the object was passed over, so the next ones
        // still find their own numbers: with counts 2, 1, 2 the third starts at 3 whether or not
        // the second was restored.
        at += k;
    }
    evaluateAll(s);
}

}  // namespace figure::model
