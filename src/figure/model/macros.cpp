// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Macros, both halves: reading a block into a template (its parameters, its body, its sentence),
// and applying it, which builds an instance's objects under the instance's name.

#include <algorithm>

#include "figure/lang/messages.h"
#include "figure/lang/pattern.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/kinds.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

namespace {

// Turns macro sentences into templates and applies them to definitions. compileMacro cuts a
// sentence into literal pieces and parameter slots, and checkMacro runs a body once on a throwaway
// state, so that its errors carry their line. defineByMacro matches a definition's text against
// s.macros in order. On a match, instantiate installs the instance's node and feeds the body lines
// to applyBodyStatement, with the instance's name and a colon as prefix. Nothing here undoes an
// instance that fails halfway: the caller must discard or roll back the state.
constexpr int kDeepestMacro = 8;
// Attempts spent looking for the macro sentence a line misspells, across all macros.
constexpr size_t kMacroCorrectionSteps = 20000;

// How far one macro's sentence got in a text. Without a match, an empty error means that the
// sentence as a whole does not fit; a filled one names a precise fault.
struct MacroMatch {
    // One node index per parameter, in the order of Macro::params; -1 until the sentence has named
    // it.
    std::vector<int> args;
    // Byte offset of the piece that failed, one more when names were present but wrong.
    // defineByMacro compares it across macros and with the built-in kinds.
    size_t progress = 0;
    std::string error;
    bool matched = false;
};

// Walks the pieces from left to right without ever going back. That is enough because compileMacro
// makes a slot from a whole run of name characters, so a slot ends where the run ends.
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
        // Nothing where a name belongs: the sentence as a whole is said not to fit.
        if (end == pos) return r;
        // One run may hold several parameters: a slot for two points reads "AB" as two names, and
        // indices[k] belongs to p.params[k].
        const auto split = lang::splitExactly(text.substr(pos, end - pos), scope, types);
        if (!split.error.empty()) {
            // The extra 1 ranks a wrong name above a literal that fails at the same place. After
            // the 7 bytes of "marque ", a bad name gives 8, which beats a kind that stopped at 7.
            r.progress = pos + 1;
            r.error = split.error;
            return r;
        }
        for (size_t k = 0; k < p.params.size(); ++k) {
            int& slot = r.args[static_cast<size_t>(p.params[k])];
            // A parameter may stand twice in the sentence. Node 5 both times is accepted; node 5
            // and then node 7 is refused.
            if (slot >= 0 && slot != split.indices[k]) {
                r.progress = pos + 1;
                r.error = "le même point de la macro reçoit deux noms différents";
                return r;
            }
            slot = split.indices[k];
        }
        pos = end;
    }
    r.progress = pos;
    // Text left over after the last piece is a mismatch, not a shorter match.
    if (pos != text.size()) return r;
    for (int a : r.args)
        if (a < 0) {
            r.error = "la phrase de la macro ne nomme pas chacun de ses paramètres";
            return r;
        }
    r.matched = true;
    return r;
}

// Builds one instance and returns an empty string, or the reason it failed. args must hold one
// node index per parameter of the macro. On failure the instance and the objects already built
// stay in s.
std::string instantiate(State& s, const Target& t, const std::string& name, int macroIndex,
                        const std::vector<int>& args, bool& structural) {
    // Depth grows by one per nested application, so this is what ends a macro that applies itself,
    // directly or through others.
    if (t.depth >= kDeepestMacro)
        return "les macros sont appliquées les unes dans les autres trop profondément";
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
    // The instance comes before its body, whose target needs the instance's index and name.
    auto installed = install(s, t, name, std::move(inst), structural);
    if (auto* e = std::get_if<std::string>(&installed)) return *e;
    const int index = std::get<int>(installed);
    // The body's own view of names: parameter names lead straight to the nodes given as arguments.
    // inner keeps a pointer to this map, so it must not outlive this call.
    std::unordered_map<std::string, int> local;
    for (size_t i = 0; i < m.params.size(); ++i) local[m.params[i].first] = args[i];
    Target inner{&local, index, s.nodes[static_cast<size_t>(index)].name + ":", t.depth + 1};
    // Copied: instantiating may add macros' nodes but never macros, still the body is read
    // while the state grows.
    const std::vector<std::string> body = m.body;
    for (const std::string& line : body) {
        // Each level puts its macro and line in front of the message, so a fault in a nested macro
        // reads from the outermost application inwards.
        if (auto e = applyBodyStatement(s, line, inner, structural))
            return "dans la macro [" + s.macros[static_cast<size_t>(macroIndex)].name + "], " +
                   quote(trim(line)) + std::string(lang::kNbsp) + ": " + e->message;
    }
    // Done once the body is complete, since findInInstance looks objects up through an instance's
    // children.
    refreshChildren(s, index);
    return {};
}

// The text with one literal of the macro's sentence that it misspells put right.
std::optional<std::string> correctMacro(const Macro& m, std::string_view text,
                                        const lang::Scope& scope, size_t& steps) {
    std::vector<lang::PatternPiece> pieces;
    // Slot number to piece: the nth slot handed to correctPattern is runs[n], which tells the
    // callback the parameter types to expect there.
    std::vector<const MacroPiece*> runs;
    for (const MacroPiece& p : m.pattern) {
        if (p.params.empty()) {
            pieces.push_back({p.literal, 0});
        } else {
            pieces.push_back({"", 'P'});
            runs.push_back(&p);
        }
    }
    // The callback answers with an empty string when the text fits the slot. A bare "?" merely
    // refuses, as no user reads it. steps is shared with the caller, so several calls can draw on
    // one budget.
    return lang::correctPattern(
        pieces, text,
        [&](size_t slot, char, std::string_view t) -> std::string {
            if (slot >= runs.size()) return "?";
            for (char c : t)
                if (!lang::isNameChar(c)) return "?";
            std::vector<Type> types;
            for (int i : runs[slot]->params)
                types.push_back(m.params[static_cast<size_t>(i)].second);
            return lang::splitExactly(t, scope, types).error;
        },
        steps);
}

}  // namespace

// Tries the macros on a definition that the built-in kinds did not take, and picks the most
// helpful error when none fits. kindProgress and kindError tell how far the kinds got and what
// they had to say.
Status defineByMacro(State& s, Target& t, std::string_view name, std::string_view body,
                     const lang::Scope& scope, size_t kindProgress, const std::string& kindError,
                     bool kindUnknown, bool& structural) {
    MacroMatch best;
    int bestMacro = -1;
    // The first macro that matches wins, even if instantiating it then fails: later macros are not
    // tried.
    for (size_t m = 0; m < s.macros.size(); ++m) {
        auto mm = matchMacro(s.macros[m], body, scope);
        if (mm.matched) {
            if (auto e =
                    instantiate(s, t, std::string(name), static_cast<int>(m), mm.args, structural);
                !e.empty())
                return err(e);
            return std::nullopt;
        }
        // Strictly greater, so on a tie the earlier macro keeps its place.
        if (bestMacro < 0 || mm.progress > best.progress) {
            best = std::move(mm);
            bestMacro = static_cast<int>(m);
        }
    }
    // A macro's complaint replaces the kinds' one only if the macro read further into the text. At
    // equal progress kindError stands.
    if (bestMacro >= 0 && best.progress > kindProgress && !best.error.empty())
        return err(best.error);
    if (bestMacro >= 0 && best.progress > kindProgress && best.progress > 0) {
        const Macro& m = s.macros[static_cast<size_t>(bestMacro)];
        std::string message = quote(body) + " ne suit pas la phrase de la macro [" + m.name + "]" +
                              std::string(lang::kNbsp) + ": " + quote(m.patternText);
        size_t steps = kMacroCorrectionSteps;
        if (const auto fixed = correctMacro(m, body, scope, steps))
            message += lang::suggestion(*fixed);
        return err(message);
    }
    // No kind had anything precise to say, so look for a misspelling, among the kinds first and
    // then among the macros.
    if (kindUnknown) {
        if (const auto fixed = correctSentence(body, scope))
            return err(kindError + lang::suggestion(*fixed));
        // Declared outside the loop: all macros together share this budget, so many macros do not
        // multiply the cost of one bad line.
        size_t steps = kMacroCorrectionSteps;
        for (const Macro& m : s.macros)
            if (const auto fixed = correctMacro(m, body, scope, steps))
                return err(kindError + lang::suggestion(*fixed));
    }
    return err(kindError);
}

// Runs one line of a macro body. Both instantiate and checkMacro go through here, so a body is
// checked by the same rules that later build it.
Status applyBodyStatement(State& s, std::string_view raw, Target& t, bool& structural) {
    std::string_view line = trim(raw);
    if (consume(line, "Objet dessinable ")) return applyAttributes(s, t, line);
    // Two layers of optional: an empty outer one means that the line is not a variable at all,
    // while an inner one carries the outcome, error or success.
    if (auto v = tryVariable(s, t, line, structural)) return *v;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return err(quote(line) + " n'est pas une construction connue");
    const std::string_view name = line.substr(0, blank);
    if (!lang::isName(name)) return err(quote(name) + " n'est pas un nom");
    return define(s, t, name, trim(line.substr(blank + 1)), structural);
}

// The first word of patternLine stands for the name of an application. It stays in patternText,
// which error messages quote, but is left out of the pieces to match.
std::variant<Macro, Error> compileMacro(std::string name,
                                        const std::vector<std::pair<std::string, Type>>& params,
                                        std::string_view patternLine) {
    Macro m;
    m.name = std::move(name);
    m.params = params;
    const size_t blank = patternLine.find(' ');
    if (blank == std::string_view::npos)
        return err("la phrase d'une macro commence par le nom de son application, comme dans " +
                   quote("m marque …"));
    const std::string_view text = patternLine.substr(blank + 1);
    m.patternText = std::string(patternLine);
    // A run of name characters that reads as parameters alone is a slot; the rest is literal.
    State scratch;
    // Node i of scratch stands for parameter i, so an index found through the scope is directly a
    // parameter number.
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
        const std::string_view word = text.substr(i, end - i);
        // With point parameters A and B, "marque AB" gives the literal "marque " and one slot {0,
        // 1}. A sentence word spelled like a parameter becomes a slot too.
        auto readings = lang::splitPoints(word, scope, 1, 2);
        // Parameters of other types than points: a whole word naming one.
        if (readings.empty()) {
            if (const auto f = scope.find(word)) readings.push_back({f->index});
        }
        if (readings.size() == 1) {
            // An empty literal is never stored. Pieces with no params are literals, and between
            // two slots there is at least one character that cannot be in a name.
            if (!literal.empty()) m.pattern.push_back({literal, {}});
            literal.clear();
            m.pattern.push_back({"", readings[0]});
        } else {
            // No reading, or several: the word remains literal text.
            literal += word;
        }
        i = end;
    }
    if (!literal.empty()) m.pattern.push_back({literal, {}});
    // A parameter the sentence never names could never be given.
    std::vector<bool> named(params.size(), false);
    for (const MacroPiece& p : m.pattern)
        for (int k : p.params) named[static_cast<size_t>(k)] = true;
    for (size_t k = 0; k < params.size(); ++k)
        if (!named[k])
            return err("la phrase " + quote(patternLine) + " ne nomme pas le paramètre " +
                       quote(params[k].first) + " de la macro [" + m.name + "]");
    return m;
}

std::span<const MacroParameter> macroParameters() {
    // Static, so the returned span stays valid after the call.
    static constexpr MacroParameter kParameters[] = {
        {"point donné", Type::Point},     {"droite donnée", Type::Line},
        {"segment donné", Type::Segment}, {"demi-droite donnée", Type::Ray},
        {"cercle donné", Type::Circle},   {"nombre donné", Type::Number},
    };
    return kParameters;
}

// The words must match a table entry exactly; otherwise there is no type.
std::optional<Type> paramType(std::string_view words) {
    for (const MacroParameter& p : macroParameters())
        if (words == p.words) return p.type;
    return std::nullopt;
}

Status checkMacro(const State& s, const Macro& m, const std::vector<int>& bodyLines) {
    State scratch = makeState();
    scratch.macros = s.macros;
    std::vector<int> args;
    for (const auto& [pname, type] : m.params) {
        Node n;
        // These nodes go into nodes but not into names. The body reaches them through local alone,
        // as it will reach real arguments.
        n.name = "\x01" + pname;
        n.special = Special::Builtin;
        n.type = type;
        args.push_back(static_cast<int>(scratch.nodes.size()));
        scratch.nodes.push_back(n);
        // values is kept the same length as nodes, here and for the instance below.
        scratch.values.emplace_back();
    }
    // Added last, so the macros already defined are matched before it. The body can meet its own
    // sentence, and the depth limit in instantiate then stops the nesting.
    scratch.macros.push_back(m);
    rebuildOrder(scratch);
    Node inst;
    inst.special = Special::MacroInstance;
    inst.type = Type::Macro;
    const int index = static_cast<int>(scratch.nodes.size());
    scratch.nodes.push_back(inst);
    scratch.values.emplace_back();
    appendToOrder(scratch, index);
    std::unordered_map<std::string, int> local;
    for (size_t i = 0; i < m.params.size(); ++i) local[m.params[i].first] = args[i];
    // Depth 1 is what instantiate gives the body of an application made at depth 0, so nesting is
    // counted alike.
    Target inner{&local, index, "check:", 1};
    bool structural = false;
    for (size_t k = 0; k < m.body.size(); ++k) {
        if (auto e = applyBodyStatement(scratch, m.body[k], inner, structural)) {
            e->line = bodyLines[k];
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace figure::model
