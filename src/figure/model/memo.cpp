// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Free parameters and the memo: position statements, the memo's list and parameters, the
// frame of coordinates' three memo numbers, and the R key.

#include "figure/model/memo.h"

#include <cmath>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/undo.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

// Converts between the view window and three memo numbers, and reads, stores and restores the
// positions of free objects. The memo is three parallel parts: objects, their arities, and one
// flat list of numbers in object order. applyMemoList fills them from the current positions,
// applyMemoParams replaces the numbers, and restoreMemo writes them back and evaluates the figure.
// Statements are checked in full before the state is touched. The window from 0 to 10 with ymax 8
// gives k = 20, then -100 and 60.
void windowToMemo(const ViewWindow& w, double out[3]) {
    const double k = 200 / (w.xmax - w.xmin);
    out[0] = k;
    out[1] = -k * (w.xmin + w.xmax) / 2;
    out[2] = k * w.ymax - 100;
}

// Inverse of windowToMemo: 20, -100, 60 gives centre 5, half-width 5 and ymax 160 / 20 = 8, so the
// window 0 to 10 again.
std::optional<ViewWindow> memoToWindow(const double in[3]) {
    const double k = in[0];
    if (!std::isfinite(k) || !(k > 0) || !std::isfinite(in[1]) || !std::isfinite(in[2]))
        return std::nullopt;
    const double centre = -in[1] / k;
    const double half = 100 / k;
    ViewWindow w{centre - half, centre + half, (in[2] + 100) / k};
    // Good inputs can still give a bad window: a tiny k overflows the division, and a centre far
    // larger than half swallows it in rounding, leaving xmin equal to xmax.
    if (!std::isfinite(w.xmin) || !std::isfinite(w.xmax) || !std::isfinite(w.ymax) ||
        !(w.xmax > w.xmin))
        return std::nullopt;
    return w;
}

int memoArity(const State& s, int node) {
    // The frame is not a free kind: its three numbers come from s.window, not from Node::param,
    // hence the special case here and wherever parameters are read or written.
    if (node == s.coords) return 3;
    return describe(s.nodes[static_cast<size_t>(node)].free).arity;
}

namespace {

// Stops at the first part that is not a number or is too large. The limit itself is accepted. How
// many numbers are needed is for the callers to check.
std::variant<std::vector<double>, std::string> readNumbers(std::vector<std::string_view> parts) {
    std::vector<double> out;
    for (const auto p : parts) {
        const auto v = lang::parseNumber(p);
        if (!v) return quote(p) + " n'est pas un nombre";
        if (std::abs(*v) > kLargest)
            return quote(p) + " est trop grand (au plus 1e9 en valeur absolue)";
        out.push_back(*v);
    }
    return out;
}

// Checks parameters for a free object of this kind; an empty string when they are fine.
std::string checkParams(const State& s, int node, const double* p, size_t count) {
    const Node& n = s.nodes[static_cast<size_t>(node)];
    if (node != s.coords) return checkFreeParameters(describe(n.free), n.name, p, count);
    // The count comes first, because memoToWindow reads three numbers without knowing how many
    // there are.
    if (auto e = checkParameterCount(n.name, 3, count); !e.empty()) return e;
    if (!memoToWindow(p)) return "ces trois nombres ne donnent aucune fenêtre du repère Roxy";
    return {};
}

// Keeps the arities as they are now. restoreMemo needs them to cut the flat list correctly even if
// an object is redefined later.
void noteArities(State& s) {
    s.memo.arities.clear();
    for (int o : s.memo.objects) s.memo.arities.push_back(memoArity(s, o));
}

// Takes the present positions of s.memo.objects, which must be set beforehand. The frame followed
// by a point with two parameters gives arities 3, 2 and five numbers.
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

}  // namespace

// Both entries are filled whatever the kind's arity. n.free must already be set, as it selects the
// defaults.
void defaultParams(Node& n) {
    n.param[0] = describe(n.free).defaults[0];
    n.param[1] = describe(n.free).defaults[1];
}

Status applyFreeParams(State& s, std::string_view rest) {
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return err("une position s'écrit " + quote("Objet libre X, paramètres: x, y"));
    const std::string_view name = trim(rest.substr(0, comma));
    std::string_view tail = trim(rest.substr(comma + 1));
    if (!consume(tail, "paramètres:") && !consume(tail, "paramètre:"))
        return err("une position s'écrit " + quote("Objet libre X, paramètres: x, y") + " ou " +
                   quote("Objet libre X, paramètre: t"));
    // Searches the figure's own names, so an object inside a macro instance cannot be placed this
    // way.
    auto f = freeObject(s, name);
    if (auto* e = std::get_if<std::string>(&f)) return err(*e);
    const int node = std::get<int>(f);
    auto nums = readNumbers(lang::splitList(tail, ','));
    if (auto* e = std::get_if<std::string>(&nums)) return err(*e);
    const auto& v = std::get<std::vector<double>>(nums);
    if (auto e = checkParams(s, node, v.data(), v.size()); !e.empty()) return err(e);
    // Name, count and values have all passed by now, so a refused statement leaves the state as it
    // was. The count check also bounds the loop that writes param.
    Node& n = edit(s, node);
    changedValue(s, node);
    for (size_t i = 0; i < v.size(); ++i) n.param[i] = v[i];
    return std::nullopt;
}

Status applyMemoList(State& s, std::string_view memoName, std::string_view list) {
    if (!lang::isName(memoName))
        return err(quote(memoName) + " n'est pas un nom de mémoire, comme " + quote("Cm0"));
    std::vector<int> objects;
    for (const auto item : lang::splitList(list, ',')) {
        // The frame is listed under this fixed word and is not looked up as a free object.
        if (item == "Roxy") {
            objects.push_back(s.coords);
            continue;
        }
        auto f = freeObject(s, item);
        if (auto* e = std::get_if<std::string>(&f)) return err(*e);
        objects.push_back(std::get<int>(f));
    }
    // Reached when all names are resolved: an unknown one in the middle of the list leaves the
    // former memo whole.
    editSettings(s);
    s.memo.name = std::string(memoName);
    s.memo.objects = std::move(objects);
    // Must follow the assignment of objects, which it walks. The positions of this moment serve
    // until a parameters statement replaces them.
    memoriseCurrent(s);
    return std::nullopt;
}

Status applyMemoParams(State& s, std::string_view memoName, std::string_view numbers) {
    // The test for an empty name keeps an empty memoName from matching a memo that was never set.
    if (s.memo.name.empty() || memoName != s.memo.name)
        return err("aucune mémoire ne s'appelle " + quote(memoName) + " (sa liste " +
                   quote("position mémorisée de") + " vient d'abord)");
    auto nums = readNumbers(lang::splitBlanks(numbers));
    if (auto* e = std::get_if<std::string>(&nums)) return err(*e);
    const auto& v = std::get<std::vector<double>>(nums);
    size_t wanted = 0;
    for (int o : s.memo.objects) wanted += static_cast<size_t>(memoArity(s, o));
    // The total is checked before the list is cut up, so no slice in the loop below can run past
    // its end.
    if (v.size() != wanted)
        return err("la mémoire " + quote(memoName) + " attend " + std::to_string(wanted) +
                   " nombres pour ses objets, et non " + std::to_string(v.size()));
    size_t at = 0;
    for (int o : s.memo.objects) {
        const auto k = static_cast<size_t>(memoArity(s, o));
        if (auto e = checkParams(s, o, v.data() + at, k); !e.empty()) return err(e);
        at += k;
    }
    editSettings(s);
    // This changes what is remembered, not where the objects are: they move when restoreMemo runs.
    s.memo.params = v;
    // The numbers were checked against today's arities, which may differ from those noted when the
    // list was read.
    noteArities(s);
    return std::nullopt;
}

// Writes the remembered numbers back, then evaluates once for all objects. An object whose arity
// has changed keeps its present place.
void restoreMemo(State& s) {
    size_t at = 0;
    for (size_t i = 0; i < s.memo.objects.size() && i < s.memo.arities.size(); ++i) {
        const int o = s.memo.objects[i];
        const auto k = static_cast<size_t>(s.memo.arities[i]);
        if (at + k > s.memo.params.size()) break;
        // An object defined anew as another kind since has no memorised place any more.
        if (memoArity(s, o) == s.memo.arities[i]) {
            if (o == s.coords) {
                if (const auto w = memoToWindow(s.memo.params.data() + at)) s.window = *w;
            } else {
                Node& n = s.nodes[static_cast<size_t>(o)];
                for (size_t j = 0; j < k; ++j) n.param[j] = s.memo.params[at + j];
            }
        }
        // Advances for skipped objects too. With arities 2, 1, 2 the third object starts at 3,
        // whether or not the second was restored.
        at += k;
    }
    evaluateAll(s);
}

}  // namespace figure::model
