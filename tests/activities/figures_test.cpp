// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the twelve shipped figures show: the look of each given, moved and feedback object, and
// what stays hidden. The looks expected are written in the figure language's own attribute words
// and read by the engine, so a colour's shade is stated once, in the engine.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "activities/FigureTexts.h"
#include "figure/model/figure.h"

namespace figure {
// Failures name the attributes, not the bytes.
void PrintTo(const Style& s, std::ostream* os) {
    *os << "{colour ";
    // Without a colour of its own the style prints "default" rather than whatever the colour field
    // holds. int{} makes the channels print as numbers even if they are stored in a
    // character-sized type.
    if (s.hasColor) {
        *os << int{s.color.r} << "," << int{s.color.g} << "," << int{s.color.b};
    } else {
        *os << "default";
    }
    *os << ", mark " << static_cast<int>(s.mark) << ", name placement " << int{s.namePlacement}
        << (s.nameHidden ? ", name hidden" : "") << (s.hidden ? ", not drawn" : "")
        << (s.thick ? ", thick" : "") << (s.filledWithBorderColor ? ", filled" : "") << "}";
}
}  // namespace figure

namespace {

// One expectation: in this activity, this object has exactly the look these words describe.
struct Look {
    int activité;
    // Either the name of an object in the figure, or the name of a macro instance such as "m1",
    // whose drawn parts are named "m1:" and something more.
    const char* objet;
    const char* particularités;  // the words after "particularités: "; empty for the default look
};

// Declared in the same namespace as Look, where GoogleTest finds it by argument-dependent lookup;
// otherwise a failure would show the raw bytes of the struct.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "activity " << l.activité << ", " << l.objet << ": \"" << l.particularités << "\"";
}

// Reads each activity's figure once and keeps it for the following tests. The returned reference
// stays valid while others are added, because std::map does not move its elements on insertion.
const figure::Figure& figureShipped(int n) {
    static std::map<int, figure::Figure> lues;
    auto it = lues.find(n);
    if (it == lues.end()) {
        auto read = figure::Figure::read(activities::activityFigureText(n));
        if (auto* e = std::get_if<figure::Error>(&read)) {
            // The message is written before read is assigned again, since e points into it.
            ADD_FAILURE() << "activity " << n << ", line " << e->line << ": " << e->message;
            // An empty figure is kept in place of the unreadable one. The reading error is thus
            // reported once, by the first test that asks for this activity, and the later ones
            // fail on the objects they do not find.
            read = figure::Figure::read("");
        }
        // The figure is moved out of read into the map, so read must not be used after this.
        it = lues.emplace(n, std::move(std::get<figure::Figure>(read))).first;
    }
    return it->second;
}

// Finds an object by its exact name and copies its style; the result is empty when no object has
// that name. The walk goes on to the end, so the last one would win if several shared the name.
std::optional<figure::Style> styleOf(const figure::Figure& f, std::string_view name) {
    std::optional<figure::Style> style;
    f.forEachObject([&](const figure::ObjectView& o) {
        if (o.name == name) style = o.style;
    });
    return style;
}

// The look that the attribute line with these words gives.
figure::Style lookOf(const std::string& words) {
    // The words are put on a free point X and read by the engine. "gris" gives "X point libre"
    // followed by "   Objet dessinable X, particularités: gris". X is a point even when the object
    // compared is a line or a polygon, so the test relies on the same words giving the same Style
    // for each kind of object.
    std::string text = "X point libre\n";
    // With no words the attribute line is left out altogether, which gives the default look.
    if (!words.empty()) text += "   Objet dessinable X, particularités: " + words + "\n";
    auto read = figure::Figure::read(text);
    if (auto* e = std::get_if<figure::Error>(&read)) {
        ADD_FAILURE() << "\"" << words << "\": " << e->message;
        // The failure is already recorded, and the caller goes on with a default style, so a
        // mistyped word may also show up as a mismatch of looks.
        return {};
    }
    // Dereferenced without a check because the text just read declares X.
    return *styleOf(std::get<figure::Figure>(read), "X");
}

// Needs no fixture state: the figures come from the cache in figureShipped.
class ShippedLook : public ::testing::TestWithParam<Look> {};

// The object is first looked up by its own name. If the figure has none, the name is taken for a
// macro instance and the parts it draws are checked one by one.
TEST_P(ShippedLook, IsWhatTheFigureMustShow) {
    const Look& l = GetParam();
    const figure::Figure& f = figureShipped(l.activité);
    const figure::Style attendu = lookOf(l.particularités);
    if (const auto style = styleOf(f, l.objet)) {
        // The whole style is compared, not just the words listed: "bleu" also requires a default
        // mark, thickness and visibility. A deliberate change to a figure therefore needs all its
        // attributes listed in the table.
        EXPECT_EQ(*style, attendu);
        return;
    }
    // A mark is a macro instance: what it draws takes its look, names never drawn.
    figure::Style dessiné = attendu;
    // Forced here because the table gives marks their colour and thickness alone, as in "gris
    // foncé", without saying that the name is not drawn.
    dessiné.nameHidden = true;
    // The colon keeps similar names apart: "m1:" does not match the parts of a mark called m10.
    const std::string préfixe = std::string(l.objet) + ":";
    int tracés = 0;
    f.forEachObject([&](const figure::ObjectView& o) {
        // Hidden parts are construction aids of the macro and have no look to check. It follows
        // that "non dessiné" cannot be expected of a macro instance: with each part skipped, the
        // count stays at 0 and the test fails.
        if (!o.name.starts_with(préfixe) || o.style.hidden) return;
        ++tracés;
        EXPECT_EQ(o.style, dessiné) << o.name;
    });
    // Without this count, a misspelt name would match nothing and the test would pass without
    // comparing anything.
    EXPECT_GT(tracés, 0) << "no object " << l.objet << " and nothing drawn for it";
}

// A driver point: a red mark without a name, under the point the pupil drags.
constexpr const char* kPilote = "rouge, marque fine, nom non dessiné";
// For dragged points whose name has no placement of its own. Those with a placed name, such as M
// in activity 1, spell out their words instead.
constexpr const char* kDéplacé = "rouge, marque épaisse";
// Asks that the object exist and be hidden. A name absent from the figure does not pass as hidden:
// it is found neither by name nor by prefix, and the test fails.
constexpr const char* kCaché = "non dessiné";

// Each pair of activity and object must appear once, since the test's name is built from the two.
// An empty string, as for (MN) in activity 2, is a real expectation: the object must keep the
// default look.
INSTANTIATE_TEST_SUITE_P(
    Activities, ShippedLook,
    ::testing::Values(
        // 1: the midpoint of a segment.
        Look{1, "A", "bleu, marque épaisse, nom au-dessus, nom à gauche"},
        Look{1, "B", "bleu, marque épaisse, nom au-dessus, nom à droite"}, Look{1, "(AB)", "gris"},
        Look{1, "[AB]", "bleu"}, Look{1, "I", kCaché}, Look{1, "d", kCaché},
        Look{1, "M", "rouge, marque épaisse, nom au-dessus, nom à gauche"}, Look{1, "M0", kPilote},
        Look{1, "m1", "gris foncé"}, Look{1, "(I1M4)", "gris"},
        Look{1, "[AM4]", "couleur RVB(192,192,0)"}, Look{1, "[M4B]", "couleur RVB(192,192,0)"},
        Look{1, "m2", "couleur RVB(192,0,192)"}, Look{1, "m3", "couleur RVB(192,0,192)"},
        // 2: the perpendicular through a point.
        Look{2, "A", "bleu, marque épaisse, nom à gauche"}, Look{2, "d", "bleu"},
        Look{2, "D01", "bleu, nom au-dessus, nom à gauche, marque non dessinée"},
        Look{2, "d'", kCaché}, Look{2, "M1", kCaché},
        Look{2, "M", "rouge, marque épaisse, nom au-dessus, nom à droite"},
        Look{2, "N", "rouge, marque épaisse, nom au-dessous, nom à gauche"}, Look{2, "M0", kPilote},
        Look{2, "N0", kPilote}, Look{2, "(MN)", ""}, Look{2, "m1", "gris foncé"},
        // 3: the parallel through a point.
        Look{3, "d", "bleu"}, Look{3, "a03", "bleu, nom au-dessous"},
        Look{3, "A", "bleu, marque épaisse, nom au-dessus, nom à gauche"}, Look{3, "a06", kCaché},
        Look{3, "cM", kCaché}, Look{3, "d'", kCaché}, Look{3, "M1", kCaché}, Look{3, "B", kCaché},
        Look{3, "M", "rouge, marque épaisse, nom au-dessus, nom à gauche"}, Look{3, "N", kDéplacé},
        Look{3, "M0", kPilote}, Look{3, "N0", kPilote}, Look{3, "(MP1)", "bleu"},
        Look{3, "(MP2)", ""},
        // 4: any altitude of a triangle.
        Look{4, "A", "nom au-dessus, marque non dessinée"},
        Look{4, "B", "bleu, nom au-dessous, nom à gauche, marque non dessinée"},
        Look{4, "C", "bleu, nom au-dessous, marque non dessinée"}, Look{4, "(BC)", "gris"},
        Look{4, "(AC)", "gris"}, Look{4, "(BA)", "gris"},
        Look{4, "tABC", "couleur RVB(255,255,192), rempli avec la couleur du bord"},
        Look{4, "contour", ""}, Look{4, "O", kCaché}, Look{4, "M", kDéplacé},
        Look{4, "N", kDéplacé}, Look{4, "N0", kPilote}, Look{4, "m1", "gris foncé"},
        Look{4, "m2", "gris foncé"}, Look{4, "m3", "gris foncé"},
        // 5 and 6 as 4; 5 in another yellow.
        Look{5, "A", "nom au-dessus, marque non dessinée"},
        Look{5, "B", "bleu, nom au-dessous, nom à gauche, marque non dessinée"},
        Look{5, "tABC", "couleur RVB(255,240,160), rempli avec la couleur du bord"},
        Look{5, "M", kDéplacé}, Look{5, "N0", kPilote}, Look{5, "m3", "gris foncé"},
        Look{6, "C", "bleu, nom au-dessous, marque non dessinée"},
        Look{6, "tABC", "couleur RVB(255,255,192), rempli avec la couleur du bord"},
        Look{6, "N", kDéplacé}, Look{6, "O", kCaché}, Look{6, "m1", "gris foncé"},
        // 7: M on a circle, through its driver M0 (red, no name).
        Look{7, "A", "nom au-dessus, marque non dessinée"},
        Look{7, "B", "bleu, nom au-dessous, nom à gauche, marque non dessinée"},
        Look{7, "tABC", "couleur RVB(255,255,192), rempli avec la couleur du bord"},
        Look{7, "cM", kCaché}, Look{7, "M0", "rouge, nom non dessiné"}, Look{7, "M", kDéplacé},
        Look{7, "N", kDéplacé}, Look{7, "N0", kPilote}, Look{7, "m3", "gris foncé"},
        // 8: the perpendicular bisector of a segment.
        Look{8, "A", "bleu, marque épaisse, nom au-dessous"},
        Look{8, "B", "bleu, marque épaisse, nom au-dessous"}, Look{8, "(AB)", "gris"},
        Look{8, "[AB]", "bleu"}, Look{8, "I", kCaché}, Look{8, "d", kCaché}, Look{8, "d01", kCaché},
        Look{8, "S", kCaché}, Look{8, "M", "rouge, marque épaisse, nom au-dessus, nom à droite"},
        Look{8, "N", "rouge, marque épaisse, nom au-dessus, nom à droite"}, Look{8, "M0", kPilote},
        Look{8, "N0", kPilote}, Look{8, "(MN)", ""}, Look{8, "m1", "gris foncé"},
        Look{8, "m2", "couleur RVB(192,0,192)"}, Look{8, "m3", "couleur RVB(192,0,192)"},
        // 9: the perpendicular bisectors of a triangle; the drivers are white.
        Look{9, "(AB)", "gris"}, Look{9, "(BC)", "gris"}, Look{9, "(AC)", "gris"},
        Look{9, "tABC", "couleur RVB(255,255,192), rempli avec la couleur du bord"},
        Look{9, "O", kCaché}, Look{9, "crc0", kCaché}, Look{9, "med1", kCaché},
        Look{9, "G1", kCaché}, Look{9, "G6", kCaché}, Look{9, "M01", "blanc, nom non dessiné"},
        Look{9, "N01", "blanc, nom non dessiné"}, Look{9, "M", kDéplacé}, Look{9, "N", kDéplacé},
        Look{9, "m1", "gris foncé"}, Look{9, "m2", "gris foncé"}, Look{9, "m3", "gris foncé"},
        Look{9, "m4", "bleu"}, Look{9, "m5", "bleu"}, Look{9, "m6", "bleu"}, Look{9, "m7", "bleu"},
        Look{9, "m8", "vert, trait épais"}, Look{9, "m9", "vert, trait épais"},
        // 10: finding the axis of symmetry.
        Look{10, "A", "bleu, nom au-dessus"}, Look{10, "B", "bleu, nom au-dessous"},
        Look{10, "ax", kCaché}, Look{10, "M1", kCaché},
        Look{10, "tABC", "couleur RVB(255,255,128), rempli avec la couleur du bord"},
        Look{10, "tDEF", "couleur RVB(255,255,128), rempli avec la couleur du bord"},
        Look{10, "[CF]", "gris foncé"},
        Look{10, "M", "rouge, marque épaisse, nom au-dessous, nom à droite"},
        Look{10, "N", kDéplacé}, Look{10, "M01", "blanc, nom non dessiné"},
        Look{10, "N01", "blanc, nom non dessiné"}, Look{10, "m1", "couleur RVB(192,64,64)"},
        Look{10, "m2", "couleur RVB(192,64,64)"}, Look{10, "m3", "gris foncé"},
        Look{10, "[AT1]", "gris"}, Look{10, "[DT1]", "gris"},
        Look{10, "mq4", "couleur RVB(192,0,192)"}, Look{10, "mq5", "couleur RVB(192,0,192)"},
        Look{10, "[BT2]", "gris"}, Look{10, "[ET2]", "gris"},
        Look{10, "m8", "couleur RVB(192,0,192)"}, Look{10, "m9", "couleur RVB(192,0,192)"},
        // 11: drawing the symmetric of a triangle.
        Look{11, "A", "bleu, marque fine, nom au-dessus"},
        Look{11, "tABC", "couleur RVB(255,255,192), rempli avec la couleur du bord"},
        Look{11, "d", "bleu foncé"}, Look{11, "A1", kCaché}, Look{11, "B1", kCaché},
        Look{11, "C1", kCaché}, Look{11, "E", "rouge, marque épaisse, nom au-dessus"},
        Look{11, "E0", kPilote}, Look{11, "F", "rouge, marque épaisse, nom à droite"},
        Look{11, "F0", kPilote}, Look{11, "G", "nom au-dessous"},
        Look{11, "tEFG", "couleur RVB(255,255,192), rempli avec la couleur du bord"},
        Look{11, "(AK1)", "gris"}, Look{11, "m1", "gris foncé"}, Look{11, "[AK3]", "gris foncé"},
        Look{11, "[EK3]", "gris foncé"}, Look{11, "m2", "vert foncé"}, Look{11, "m3", "vert foncé"},
        Look{11, "(FK4)", "gris"}, Look{11, "m4", "gris foncé"},
        Look{11, "J", "nom au-dessus, nom à gauche, marque non dessinée"}, Look{11, "(GJ)", "gris"},
        Look{11, "m5", "gris foncé"}, Look{11, "m6", "couleur RVB(192,0,192)"},
        Look{11, "m7", "couleur RVB(192,0,192)"}, Look{11, "I", "nom au-dessus, nom à gauche"},
        // 12: the bisector of an angle.
        Look{12, "B", "nom au-dessous"}, Look{12, "A", "marque épaisse, nom au-dessous"},
        Look{12, "[BA)", ""}, Look{12, "M", "rouge, marque épaisse, nom à gauche"},
        Look{12, "N", "rouge, marque épaisse, nom au-dessous, nom à droite"}, Look{12, "d", "bleu"},
        Look{12, "arcM", "gris foncé"}, Look{12, "arcN", "couleur RVB(128,128,255)"}),
    [](const auto& essai) {
        // The object as its brackets say what it is: [AB] a segment, (AB) a line, [AB) a ray.
        const std::string_view objet = essai.param.objet;
        // GoogleTest accepts ASCII letters, digits and underscores in a name, so brackets and
        // primes have to be spelt out or dropped.
        std::string nom = "activity" + std::to_string(essai.param.activité) + "_";
        // The added word keeps apart objects that share their letters: in activity 1, "[AB]"
        // becomes "activity1_segmentAB" and "(AB)" becomes "activity1_lineAB". In activity 12,
        // "[BA)" gives "activity12_rayBA".
        if (objet.starts_with('[')) nom += objet.ends_with(')') ? "ray" : "segment";
        if (objet.starts_with('(')) nom += "line";
        for (const char c : objet) {
            // The cast is needed because isalnum is undefined for a negative char, which a byte of
            // an accented letter can be.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                nom += c;
            } else if (c == '\'') {
                // Activities 2 and 3 have both d and d'; dropping the prime would give the two the
                // same test name.
                nom += "prime";
            }
        }
        return nom;
    });

}  // namespace
