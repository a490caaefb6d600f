// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Directives: the statements that set something other than an object's construction —
// magnetism, locks, clipping, display text, the window, options and flags — and the table that
// chooses a statement's handler by its words.

#include <algorithm>
#include <cmath>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/memo.h"
#include "figure/model/undo.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

namespace {

// Carries out the statements that change settings, display or locks rather than constructions. The
// table at the end pairs the words of each statement with a handler, which cuts the remaining text
// at fixed French markers, looks names up among the global objects and returns either an error or
// nothing. Handlers check their whole input before they write, so a refused statement leaves the
// state as it was. Writes are announced first, through edit for a node and editSettings for
// figure-wide settings.
Status applyMagnet(State& s, std::string_view rest) {
    const size_t at = rest.find(" doit coller au point ");
    if (at == std::string_view::npos)
        return err("une ligne de magnétisme s'écrit " + quote("Le point P doit coller au point Q"));
    const std::string_view p = trim(rest.substr(0, at));
    const std::string_view q =
        trim(rest.substr(at + std::string_view(" doit coller au point ").size()));
    FigureScope scope(s);
    // Each side must read as exactly one point, so indices[0] exists once the error is known to be
    // empty.
    const auto sp = lang::splitExactly(p, scope, {Type::Point});
    if (!sp.error.empty()) return err(sp.error);
    const auto sq = lang::splitExactly(q, scope, {Type::Point});
    if (!sq.error.empty()) return err(sq.error);
    const int point = sp.indices[0];
    const int target = sq.indices[0];
    // Settling a magnet moves its point through placeAt, which sets the parameters of a free
    // object; a constructed point has none to set.
    if (s.nodes[static_cast<size_t>(point)].free == FreeKind::None)
        return err(quote(p) + " n'est pas un point libre" + std::string(lang::kNbsp) +
                   "; seul un point libre peut coller à un autre");
    if (point == target) return err("un point ne peut pas coller à lui-même");
    editSettings(s);
    // A partial settling skips magnets whose point and target are both untouched, so the point is
    // reported as changed for the new magnet to act.
    changedValue(s, point);
    // A point has at most one magnet. After P is held on Q, a statement holding P on R changes the
    // target and adds no second entry.
    auto it = std::find_if(s.magnets.begin(), s.magnets.end(),
                           [&](const Magnet& m) { return m.point == point; });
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
    // Locks add up: objects locked by an earlier statement stay locked when this list does not
    // name them.
    for (int n : nodes) edit(s, n).locked = true;
    return std::nullopt;
}

Status applyClip(State& s, std::string_view rest) {
    // The first colon ends the frame's name: "F: a, b" gives the frame F and the list " a, b".
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return err("une limite de dessin s'écrit " + quote("Dessins limités au cadre F: a, b"));
    const std::string_view frameName = trim(rest.substr(0, colon));
    const auto f = findGlobal(s, frameName);
    if (!f) return err(unknownName(s, frameName));
    if (s.nodes[static_cast<size_t>(*f)].type != Type::Frame)
        return err(lang::wrongType(frameName, s.nodes[static_cast<size_t>(*f)].type, Type::Frame));
    std::vector<int> nodes;
    for (const auto item : lang::splitList(rest.substr(colon + 1), ',')) {
        const auto n = findGlobal(s, item);
        if (!n) return err(unknownName(s, item));
        nodes.push_back(*n);
    }
    // The clip is stored as the frame's index, which a redefinition of the frame keeps.
    for (int n : nodes) edit(s, n).clip = *f;
    return std::nullopt;
}

Status applySubstitution(State& s, std::string_view rest) {
    // The first marker ends the name, so the shown text may itself contain ", afficher:".
    const size_t at = rest.find(", afficher:");
    if (at == std::string_view::npos)
        return err("un affichage s'écrit " + quote("A la place de X, afficher: texte"));
    const std::string_view name = trim(rest.substr(0, at));
    const auto n = findGlobal(s, name);
    if (!n) return err(unknownName(s, name));
    Node& node = edit(s, *n);
    // The flag is separate from the text, so an empty text still counts as a substitution.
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
    // Reads one labelled number and moves r past it and its comma. On "Xmin:-5,Xmax:5,Ymax:4" the
    // first call gives -5 and leaves "Xmax:5,Ymax:4". A missing label, comma or number gives
    // nothing.
    const auto field = [&](std::string_view label, bool last) -> std::optional<double> {
        r = trim(r);
        if (!consume(r, label)) return std::nullopt;
        // The last field has no comma after it and takes all the remaining text.
        const size_t comma = last ? r.size() : r.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        const auto v = lang::parseNumber(r.substr(0, comma));
        r = comma < r.size() ? r.substr(comma + 1) : std::string_view{};
        return v;
    };
    // Each call starts where the previous one stopped, so the three must run in the order in which
    // the statement writes its fields.
    const auto xmin = field("Xmin:", false);
    const auto xmax = field("Xmax:", false);
    const auto ymax = field("Ymax:", true);
    if (!xmin || !xmax || !ymax)
        return err("la fenêtre du repère s'écrit " +
                   quote("Position de Roxy: Xmin: a, Xmax: b, Ymax: c"));
    // Written as a negation so that equal bounds are refused, and also a NaN in Xmin or Xmax, for
    // which every comparison is false.
    if (!(*xmax > *xmin) || std::abs(*xmin) > kLargest || std::abs(*xmax) > kLargest ||
        std::abs(*ymax) > kLargest)
        return err("la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9");
    editSettings(s);
    s.window = {*xmin, *xmax, *ymax};
    return std::nullopt;
}

Status applyOptions(State& s, std::string_view list) {
    std::vector<int> options;
    for (const auto item : lang::splitList(list, ',')) {
        // Empty pieces are skipped, so "3,,7" gives 3 and 7, and a list without numbers gives an
        // empty set of options.
        if (item.empty()) continue;
        const auto v = lang::parseNumber(item);
        // Refuses 2.5, -1 and 1001 alike. The test on v comes first because the others read its
        // value, and the range keeps the conversion to int well defined.
        if (!v || *v != std::floor(*v) || *v < 0 || *v > 1000)
            return err("les options sont des nombres entiers, et non " + quote(item));
        options.push_back(static_cast<int>(*v));
    }
    editSettings(s);
    // The new list replaces the former one, unlike locks, which accumulate.
    s.forbiddenOptions = std::move(options);
    return std::nullopt;
}

using Form = Directive::Form;

Status memoParams(State& s, std::string_view, std::string_view rest, std::string_view) {
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return err("les paramètres d'une mémoire s'écrivent " + quote("Paramètres pour Cm0: …"));
    // Only the name is trimmed; the parameters are passed on with their blanks.
    return applyMemoParams(s, trim(rest.substr(0, colon)), rest.substr(colon + 1));
}

Status substitution(State& s, std::string_view, std::string_view, std::string_view raw) {
    // The shown text keeps its blanks, so it is taken from the statement as sent.
    std::string_view whole = lang::trimLeft(raw);
    // The raw statement still begins with the directive's words, so they are removed here again.
    // Only its left side was trimmed, which keeps blanks at the end of the shown text.
    consume(whole, "A la place de ");
    return applySubstitution(s, whole);
}

// Gives the section lines of a whole text a message of their own when one is sent alone.
Status wholeTextOnly(State&, std::string_view, std::string_view, std::string_view raw) {
    return err(quote(trim(raw)) +
               " a sa place dans un texte de figure entier, pas dans une ligne envoyée seule");
}

// A handler receives the state, the text before the words, the text after them, and the raw
// statement. The Infix entry uses both sides; the small lambdas drop the arguments that their
// handler has no use for.
const std::vector<Directive> kDirectives = {
    {"Objet dessinable ", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyAttributes(s, Target{}, rest);
     }},
    {"Objet libre ", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyFreeParams(s, rest);
     }},
    {"Paramètres pour ", Form::Prefix, memoParams},
    {" (touche R) position mémorisée de ", Form::Infix,
     [](State& s, std::string_view name, std::string_view list, std::string_view) {
         return applyMemoList(s, name, list);
     }},
    {"Le point ", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyMagnet(s, rest);
     }},
    {"Objets libres bloqués:", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyLocks(s, rest);
     }},
    {"Dessins limités au cadre ", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyClip(s, rest);
     }},
    {"A la place de ", Form::Prefix, substitution},
    {"Position de Roxy:", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyWindow(s, rest);
     }},
    {"Options interdites:", Form::Prefix,
     [](State& s, std::string_view, std::string_view rest, std::string_view) {
         return applyOptions(s, rest);
     }},
    {"Angles en degrés par défaut", Form::Whole,
     [](State& s, std::string_view, std::string_view, std::string_view) -> Status {
         editSettings(s);
         // evaluate hands the angle unit to every construction it computes, so the change can
         // reach values anywhere in the figure, and no short list of changed objects would cover
         // it.
         if (s.undo) s.undo->recomputeAll();
         s.degrees = true;
         return std::nullopt;
     }},
    {"Changement de cadrage interdit", Form::Whole,
     [](State& s, std::string_view, std::string_view, std::string_view) -> Status {
         editSettings(s);
         // No entry of this table clears the flag again.
         s.framingLocked = true;
         return std::nullopt;
     }},
    // The sections of a whole text.
    {"Figure géométrique", Form::Whole, wholeTextOnly},
    {"Numéro de version:", Form::Prefix, wholeTextOnly},
    {"Début de [", Form::Prefix, wholeTextOnly},
    {"Fin de [", Form::Prefix, wholeTextOnly},
    {"Commentaire", Form::Whole, wholeTextOnly},
    {"Fin de la figure", Form::Whole, wholeTextOnly},
    {"Description de l'interface", Form::Whole, wholeTextOnly},
};

}  // namespace

// The table is filled during static initialization, so a static initializer in another source file
// must not count on its content.
const std::vector<Directive>& directives() {
    return kDirectives;
}

}  // namespace figure::model
