// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Malformed run-time lines: each is refused with a message that says what is wrong, and the
// figure is exactly as before — values, looks, positions, magnetism, locks and memo.

#include <gtest/gtest.h>

#include <cstdio>

#include "helpers.h"

namespace figure {
namespace {

// The midpoint exercise, with a macro instance, a look and a display text besides.
const std::string kFigure = testing::fixture("midpoint.fig") + R"(Début de [Marquer un angle droit]
A point donné
B point donné
c cercle de centre A et de rayon 0.3
P point d'intersection 2 de la droite (AB) et du cercle c
Q perpendiculaire à (AB) passant par P
Description de l'interface
m marque l'angle droit en A à la droite (AB)
Fin de [Marquer un angle droit]
   Objet dessinable M, particularités: rouge, marque épaisse
m1 marque l'angle droit en I à la droite (IM)
A la place de I, afficher: (milieu)
)";

std::string describe(const Value& v) {
    char buf[256];
    return std::visit(
        [&](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "undefined";
            } else if constexpr (std::is_same_v<T, NumberValue>) {
                std::snprintf(buf, sizeof buf, "n %.17g", x.v);
            } else if constexpr (std::is_same_v<T, PointValue>) {
                std::snprintf(buf, sizeof buf, "p %.17g %.17g", x.p.x, x.p.y);
            } else if constexpr (std::is_same_v<T, VectorValue>) {
                std::snprintf(buf, sizeof buf, "v %.17g %.17g", x.v.x, x.v.y);
            } else if constexpr (std::is_same_v<T, LineValue> || std::is_same_v<T, SegmentValue>) {
                std::snprintf(buf, sizeof buf, "l %.17g %.17g %.17g %.17g", x.a.x, x.a.y, x.b.x,
                              x.b.y);
            } else if constexpr (std::is_same_v<T, RayValue>) {
                std::snprintf(buf, sizeof buf, "r %.17g %.17g %.17g %.17g", x.origin.x, x.origin.y,
                              x.through.x, x.through.y);
            } else if constexpr (std::is_same_v<T, CircleValue>) {
                std::snprintf(buf, sizeof buf, "c %.17g %.17g %.17g", x.centre.x, x.centre.y,
                              x.radius);
            } else if constexpr (std::is_same_v<T, ArcValue>) {
                std::snprintf(buf, sizeof buf, "a %.17g %.17g", x.start, x.sweep);
            } else if constexpr (std::is_same_v<T, PolygonValue>) {
                std::snprintf(buf, sizeof buf, "poly %zu", x.vertices.size());
            } else {
                std::snprintf(buf, sizeof buf, "f %.17g %.17g", x.min.x, x.max.y);
            }
            return buf;
        },
        v);
}

// Everything a painter, a drag and the R key can observe.
std::string snapshot(Figure& f) {
    std::string out;
    const auto visible = [&]() {
        f.forEachObject([&](const ObjectView& v) {
            out += std::string(v.name) + " " + describe(v.value) + " col" +
                   std::to_string(v.style.hasColor) + std::to_string(v.style.color.r) + " h" +
                   std::to_string(v.style.hidden) + " m" +
                   std::to_string(static_cast<int>(v.style.mark)) + " nm" +
                   std::to_string(v.style.namePlacement) + " L" + std::to_string(v.isLocked) +
                   " S" + (v.substitution ? *v.substitution : "-") + " C" + (v.clip ? "y" : "n") +
                   " D" + std::to_string(f.isDrawn(v.name)) + "\n";
        });
        out += "w " + std::to_string(f.window().xmin) + " " + std::to_string(f.window().xmax) +
               " " + std::to_string(f.window().ymax) + " " + std::to_string(f.framingLocked()) +
               std::to_string(f.anglesInDegrees()) + "\n";
    };
    visible();
    out += "drag " + std::to_string(static_cast<int>(f.drag("M0", {-1.02, 3}))) + "\n";
    visible();
    f.restoreMemo();
    visible();
    return out;
}

struct Bad {
    std::string line;
    const char* fragment;  // expected in the message
};

std::vector<Bad> badLines() {
    return {
        {"", "empty"},
        {"     ", "empty"},
        {"Q milieu du segment [AX]", "\"AX\" cannot be read"},
        {"Q milieu du segment [AB", "\"[AB\" is not a segment"},
        {"Q milieu du segment AB", "write [AB]"},
        {"Q projeté orthogonal de M sur AB", "write (AB)"},
        {"Q milieu du segment", "not a construction"},
        {"Q milieu du", "not a construction"},
        {"Q milieu du segment [AB] et encore", "is not a segment"},
        {"Q projeté orthogonal de M0 sur M1", "\"M1\" is a point, not a line"},
        {"Q projeté orthogonal de d sur d", "\"d\" is a line, not a point"},
        {"Q point libre dans le cadre A", "\"A\" is a point, not a frame"},
        {"Q image de M0 par la translation de vecteur 2", "a vector is expected"},
        {"Q image de M0 par la translation de vecteur vec(M0,M1", "expected \")\""},
        {"Q cercle de centre A et de rayon vec(i)", "a number is expected"},
        {"Q point de la demi-droite [AB) à la distance de A", "not a construction"},
        {"Q point de coordonnées (1e5, 2)", "unknown name \"e5\""},
        {"Q point de coordonnées (1, 2, 3)", "two numbers"},
        {"Q point d'intersection 3 de la droite d et du cercle c", "1 or 2"},
        {"1A milieu du segment [AB]", "not a line of the language"},
        {"test = µ(MI<0.04", "expected \")\""},
        {"test = µ(MI<0.04))", "unexpected \")\""},
        {"test = MI # 2", "unexpected character \"#\""},
        {"test = " + std::string(1000, '(') + "1", "nested too deeply"},
        {"vec(i) = vec(j)", "frame's own vectors"},
        {"Objet dessinable M, particularités: violet", "unknown attribute \"violet\""},
        {"Objet dessinable M, particularités: couleur RVB(300,0,0)", "0 to 255"},
        {"Objet dessinable M, particularités: couleur RVB(1,2)", "RVB(r,g,b)"},
        {"Objet dessinable Q, particularités: rouge", "unknown name \"Q\""},
        {"Objet dessinable M particularités rouge", "particularités"},
        {"Objet libre M, paramètres: 1", "takes 2 parameters"},
        {"Objet libre M0, paramètres: 2, 0.5", "between 0 and 1"},
        {"Objet libre I, paramètres: 1, 2", "not a free object"},
        {"Objet libre M, paramètres: a, b", "not a number"},
        {"Objet libre M, paramètres: 1e999, 1", "not a number"},
        {"Objet libre M, paramètres: 10000000000, 1", "out of range"},
        {"Le point M doit coller au point Q", "unknown name \"Q\""},
        {"Le point I doit coller au point M", "not a free point"},
        {"Le point M doit coller", "Le point P doit coller au point Q"},
        {"Le point M doit coller au point M", "on itself"},
        {"Objets libres bloqués: M,Q", "unknown name \"Q\""},
        {"Objets libres bloqués: I", "not a free object"},
        {"Objets libres bloqués: M, ,M0", "unknown name \"\""},
        {"Paramètres pour Cm0: 1 2 3", "takes 4 numbers"},
        {"Paramètres pour Cm1: 1 2", "no memo named \"Cm1\""},
        {"Paramètres pour Cm0: 0.5 x", "\"x\" is not a number"},
        {"Cm0 (touche R) position mémorisée de M, I", "not a free object"},
        {"Dessins limités au cadre d: M", "not a frame"},
        {"Dessins limités au cadre cad0: M, Q", "unknown name \"Q\""},
        {"A la place de Q, afficher: x", "unknown name \"Q\""},
        {"A la place de M afficher x", "A la place de X, afficher"},
        {"Position de Roxy: Xmin: 1, Xmax: 1, Ymax: 2", "Xmin < Xmax"},
        {"Position de Roxy: Xmin: 1", "Position de Roxy: Xmin: a"},
        {"Options interdites: 2,x", "whole numbers"},
        {"d médiatrice du segment [AM1]", "depend on itself"},
        {"test = test+1", "depend on itself"},
        {"A milieu du segment [IB]", "depend on itself"},
        {"I droite (AB)", "other objects use"},
        {"o point libre", "belongs to the frame"},
        {"m1 marque l'angle droit en I à la droite (IQ)", "\"IQ\" cannot be read as 2 names"},
        {"m2 marque l'angle droit en I à la droite", "does not match the sentence of the macro"},
        {"m1 marque l'angle droit en d à la droite (IM)", "\"d\" is a line, not a point"},
        {"Q milieu du segment [AB]" + std::string(5000, ' '), "too long"},
        {"Q milieu du segment [A\xC3"
         "B]",
         "not valid UTF-8"},
        {"Q milieu du segment [A\xED\xA0\x80]", "not valid UTF-8"},
        {"Q milieu\x01 du segment [AB]", "control character"},
        {"Fin de la figure", "whole figure text"},
        {"Début de [X]", "whole figure text"},
        {"Commentaire", "whole figure text"},
        {"Teste égalité des valeurs de test et 1", "not a construction"},
        {"(", "not a line of the language"},
        {"= 1", "not a line of the language"},
    };
}

class BadLines : public ::testing::TestWithParam<size_t> {};

TEST_P(BadLines, AreRefusedAndChangeNothing) {
    const Bad bad = badLines()[GetParam()];
    Figure f = testing::load(kFigure);
    Figure pristine = testing::load(kFigure);
    // A drag first, so that the state to keep is not only the one read.
    f.drag("M0", {-0.5, 1});
    pristine.drag("M0", {-0.5, 1});
    const auto e = f.apply(bad.line);
    ASSERT_TRUE(e) << "accepted: " << testing::quote(bad.line);
    EXPECT_EQ(e->line, 0);
    EXPECT_NE(e->message.find(bad.fragment), std::string::npos)
        << testing::quote(bad.line) << " -> " << e->message;
    EXPECT_EQ(snapshot(f), snapshot(pristine)) << testing::quote(bad.line);
}

INSTANTIATE_TEST_SUITE_P(Table, BadLines, ::testing::Range<size_t>(0, badLines().size()));

TEST(GoodLines, AcceptedLinesDoChangeTheSnapshot) {
    // The snapshot sees the changes it is meant to guard.
    for (const char* line :
         {"Objet dessinable M, particularités: bleu", "Objets libres bloqués: M0",
          "Paramètres pour Cm0: 0.1 0.1 0.2 0.2", "A la place de I, afficher: I",
          "B point de coordonnées (3, 0)", "Le point M doit coller au point I"}) {
        Figure f = testing::load(kFigure);
        Figure pristine = testing::load(kFigure);
        ASSERT_FALSE(f.apply(line)) << line;
        EXPECT_NE(snapshot(f), snapshot(pristine)) << line;
    }
}

// A line applied at run time recomputes only what it touched: the figure is then as if the line
// had ended its text.
TEST(GoodLines, LeaveTheFigureAsReadingThemAtTheEndWould) {
    for (const char* line : {
             "Objet dessinable M, particularités: bleu",
             "Paramètres pour Cm0: 0.1 0.1 0.2 0.2",
             "B point de coordonnées (3, 0)",
             "I milieu du segment [AM0]",  // now after M0 in the order
             "test = 1",
             "Le point M doit coller au point I",
             "Objet libre M0, paramètres: 0.2, 0.3",
             "Angles en degrés par défaut",
             "m1 marque l'angle droit en I à la droite (IA)",
             "Q milieu du segment [M0M]",
             "Position de Roxy: Xmin: -3, Xmax: 3, Ymax: 2",
         }) {
        Figure f = testing::load(kFigure);
        Figure read = testing::load(kFigure + line + "\n");
        ASSERT_FALSE(f.apply(line)) << line;
        EXPECT_EQ(snapshot(f), snapshot(read)) << line;
    }
}

}  // namespace
}  // namespace figure
