// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks: the attribute words of "Objet dessinable X, particularités: ...", colours first.

#include "figure/model/looks.h"

#include <cmath>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/handlers.h"
#include "figure/model/undo.h"

namespace figure::model {

using lang::consume;
using lang::quote;
using lang::trim;

namespace {

// Words are matched whole, so "vert" never captures "vert foncé" and the order of the entries
// decides no match.
constexpr Colour kColours[] = {
    {"rouge", {255, 0, 0}},        {"bleu", {0, 0, 255}},        {"vert", {0, 176, 0}},
    {"gris", {128, 128, 128}},     {"gris foncé", {64, 64, 64}}, {"vert foncé", {0, 112, 0}},
    {"bleu foncé", {0, 0, 128}},   {"blanc", {255, 255, 255}},   {"ciel", {96, 176, 255}},
    {"ciel foncé", {0, 112, 192}}, {"noir", {0, 0, 0}},
};

// Placements are OR-ed, so "nom au-dessus, nom à gauche" keeps both bits, whereas the mark words
// assign one field and the last one given wins.
const LookWord kLookWords[] = {
    {"nom au-dessus", [](Style& st) { st.namePlacement |= NameAbove; }},
    {"nom au-dessous", [](Style& st) { st.namePlacement |= NameBelow; }},
    {"nom à gauche", [](Style& st) { st.namePlacement |= NameLeft; }},
    {"nom à droite", [](Style& st) { st.namePlacement |= NameRight; }},
    {"nom non dessiné", [](Style& st) { st.nameHidden = true; }},
    {"marque épaisse", [](Style& st) { st.mark = PointMark::Thick; }},
    {"marque fine", [](Style& st) { st.mark = PointMark::Thin; }},
    {"marque non dessinée", [](Style& st) { st.mark = PointMark::None; }},
    {"non dessiné", [](Style& st) { st.hidden = true; }},
    {"trait épais", [](Style& st) { st.thick = true; }},
    {"rempli avec la couleur du bord", [](Style& st) { st.filledWithBorderColor = true; }},
};

// "couleur RVB(r,g,b)"; nullopt when the word is not one.
std::optional<std::string> applyRgb(Style& st, std::string_view w) {
    std::string_view rest = w;
    // The result has three states: nullopt lets the caller go on looking, an empty string means
    // the colour was set, and other text is the error message.
    if (!consume(rest, kRgbWord) || !rest.ends_with(")")) return std::nullopt;
    rest.remove_suffix(1);
    const auto parts = lang::splitList(rest, ',');
    if (parts.size() != 3)
        return "une couleur s'écrit " + quote("couleur RVB(r,g,b)") + ", et non " + quote(w);
    // Components are gathered here first, so a bad third one leaves `st` with the colour it had.
    std::uint8_t c[3];
    for (size_t i = 0; i < 3; ++i) {
        const auto v = lang::parseNumber(parts[i]);
        // The missing value is tested first because the other tests dereference it. Comparing with
        // the floor refuses 0.5, and the range refuses 256, so the cast to a byte below loses
        // nothing.
        if (!v || *v < 0 || *v > 255 || *v != std::floor(*v))
            return "les composantes d'une couleur sont des entiers de 0 à 255, et non " +
                   quote(parts[i]);
        c[i] = static_cast<std::uint8_t>(*v);
    }
    st.hasColor = true;
    st.color = {c[0], c[1], c[2]};
    return std::string();
}

// Tries the fixed words, then the RVB form, and only then builds a suggestion from both tables. An
// empty string means the word was applied.
std::string applyWord(Style& st, std::string_view w) {
    for (const Colour& c : kColours)
        if (w == c.word) {
            st.hasColor = true;
            st.color = c.rgb;
            return {};
        }
    for (const LookWord& l : kLookWords)
        if (w == l.word) {
            l.effect(st);
            return {};
        }
    // Any engaged result ends the search, so "couleur RVB(1,2)" gets the message about the
    // colour's form instead of being called an unknown word.
    if (auto e = applyRgb(st, w)) return *e;
    std::vector<std::string_view> known;
    for (const Colour& c : kColours) known.push_back(c.word);
    for (const LookWord& l : kLookWords) known.push_back(l.word);
    std::string message = quote(w) + " n'est pas une particularité connue";
    if (const auto near = lang::nearest(w, known)) message += lang::suggestion(*near);
    return message;
}

// Starts from a default Style, so a statement replaces the whole look rather than adding to it.
// Words apply from left to right: "rouge, bleu" ends with {0, 0, 255}. The first bad word discards
// the style built so far.
std::variant<Style, std::string> readStyle(std::string_view words) {
    Style st;
    for (const auto w : lang::splitList(words, ',')) {
        if (w.empty()) continue;
        if (auto e = applyWord(st, w); !e.empty()) return e;
    }
    return st;
}

}  // namespace

std::span<const Colour> colours() {
    return kColours;
}

std::span<const LookWord> lookWords() {
    return kLookWords;
}

// A macro instance's objects take its look; those its macro hides stay hidden, and their names
// are never drawn.
void refreshChildren(State& s, int instance) {
    const Node& inst = s.nodes[static_cast<size_t>(instance)];
    for (int c : inst.children) {
        Node& child = edit(s, c);
        child.style = inst.style;
        // Recomputed from the instance each time: a child with macroHidden set stays hidden when
        // the instance is shown, while its siblings reappear.
        child.style.hidden = inst.style.hidden || child.macroHidden;
        child.style.nameHidden = true;
    }
}

// The name is resolved and all the words are read before any node is edited, so a refused line
// leaves the looks unchanged.
Status applyAttributes(State& s, const Target& t, std::string_view rest) {
    const size_t at = rest.find(", particularités:");
    if (at == std::string_view::npos)
        return err("une ligne d'apparence s'écrit " +
                   quote("Objet dessinable X, particularités: …"));
    const std::string_view name = trim(rest.substr(0, at));
    const std::optional<int> node = findIn(s, t, name);
    if (!node) return err(unknownIn(s, t, name));
    auto st = readStyle(rest.substr(at + std::string_view(", particularités:").size()));
    if (auto* e = std::get_if<std::string>(&st)) return err(*e);
    Node& n = edit(s, *node);
    // The words were still read in full above, so a misspelt one is refused here too. The flag is
    // overwritten, so a later line without "non dessiné" clears it.
    if (t.local) {
        // Inside a macro only the hiding counts; the instance's look covers the rest.
        n.macroHidden = std::get<Style>(st).hidden;
        return std::nullopt;
    }
    n.style = std::get<Style>(st);
    // Must follow the assignment above, since the children copy the style stored in the instance's
    // node.
    if (n.special == Special::MacroInstance) refreshChildren(s, *node);
    return std::nullopt;
}

}  // namespace figure::model
