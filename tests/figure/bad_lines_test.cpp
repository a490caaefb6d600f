// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Malformed run-time lines: each is refused with a French message that says what is wrong and
// what was expected, and the figure is exactly as before — values, looks, positions,
// magnetism, locks and memo.

#include <gtest/gtest.h>

#include <cstdio>

#include "helpers.h"
#include "support/CaseName.h"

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

// Writes a value as a type letter and its numbers, so that values can be compared as plain text.
// The letter keeps apart types that hold the same numbers: the point (1, 2) gives "p 1 2", the
// vector (1, 2) gives "v 1 2". %.17g prints enough digits to tell any two different doubles apart,
// so a result that is off by its last bit already gives another text.
std::string describe(const Value& v) {
    // The longest text holds four numbers. %.17g takes at most 24 characters for a finite double
    // (sign, 17 digits, point, "e-308"), so the letter, the numbers and the spaces need about 100
    // of the 256.
    char buf[256];
    // The return type is written out because std::visit wants the same one for each alternative,
    // and because the undefined case returns a literal where the others return buf, which would be
    // deduced as two different types.
    return std::visit(
        [&](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // The choice is made at compile time, once for each type the variant can hold. A plain
            // if would not compile, since x.radius or x.vertices would then be needed in types
            // that have no such member.
            if constexpr (std::is_same_v<T, std::monostate>) {
                // Returns at once, since nothing has been written to buf in this case and the
                // shared return below would read it uninitialized.
                return "undefined";
            } else if constexpr (std::is_same_v<T, NumberValue>) {
                std::snprintf(buf, sizeof buf, "n %.17g", x.v);
            } else if constexpr (std::is_same_v<T, PointValue>) {
                std::snprintf(buf, sizeof buf, "p %.17g %.17g", x.p.x, x.p.y);
            } else if constexpr (std::is_same_v<T, VectorValue>) {
                std::snprintf(buf, sizeof buf, "v %.17g %.17g", x.v.x, x.v.y);
            } else if constexpr (std::is_same_v<T, LineValue> || std::is_same_v<T, SegmentValue>) {
                // Lines and segments both keep two points a and b, so one format serves the two.
                // The numbers are the defining points as stored, so the same line given by two
                // other points reads as different.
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
                // What is left falls here without being named. A type added to Value lands in this
                // branch too, and compiles only if it has min.x and max.y; otherwise it needs a
                // branch of its own above.
                std::snprintf(buf, sizeof buf, "f %.17g %.17g", x.min.x, x.max.y);
            }
            // The characters up to the terminating zero are copied into the returned string, so
            // nothing refers to buf once describe has ended.
            return buf;
        },
        v);
}

// Everything a painter, a drag and the R key can observe.
std::string snapshot(Figure& f) {
    // The result joins three views of the figure: as it stands, after a drag, and after the memo
    // is restored. Taking it changes f, which is left dragged and restored, so two figures can be
    // compared only if each was brought to the same state first and each gives one snapshot.
    std::string out;
    // Appends the present state to out and is called after each step below. State that a line can
    // change and that neither shows here nor alters the drag or the memo goes unnoticed by the
    // tests, so a new kind of state needs its place here.
    const auto visible = [&]() {
        // The order of the visit is part of the text: two figures with the same objects in another
        // order give different snapshots. Flags are written as one digit, so a flag followed
        // directly by a number, as in "col", can still be read.
        f.forEachObject([&](const ObjectView& v) {
            out += std::string(v.name) + " " + describe(v.value) + " col" +
                   std::to_string(v.style.hasColor) + std::to_string(v.style.color.r) + " h" +
                   std::to_string(v.style.hidden) + " m" +
                   std::to_string(static_cast<int>(v.style.mark)) + " nm" +
                   std::to_string(v.style.namePlacement) + " L" + std::to_string(v.isLocked) +
                   " S" + (v.substitution ? *v.substitution : "-") + " C" + (v.clip ? "y" : "n") +
                   " D" + std::to_string(f.isDrawn(v.name)) + "\n";
        });
        // The window is given by the three numbers that a "Position de Roxy" line sets, followed
        // by two digits run together: framing locked, then angles in degrees. The line "Angles en
        // degrés par défaut" is meant to show in the last one.
        out += "w " + std::to_string(f.window().xmin) + " " + std::to_string(f.window().xmax) +
               " " + std::to_string(f.window().ymax) + " " + std::to_string(f.framingLocked()) +
               std::to_string(f.anglesInDegrees()) + "\n";
    };
    visible();
    // The drag brings out what the object list does not write, such as which point must stick to
    // which. Its outcome is kept as a number as well, so a drag that is answered differently shows
    // even where the positions end up the same.
    out += "drag " + std::to_string(static_cast<int>(f.drag("M0", {-1.02, 3}))) + "\n";
    visible();
    // The memo's contents are not written by visible(), so they are seen by restoring them. This
    // comes after the drag, and a memo changed by a line then gives other positions in the third
    // view.
    f.restoreMemo();
    visible();
    return out;
}

// One row of the table: a line to send to the figure and the refusal it must get. The default name
// lets most rows be written with two strings.
struct Bad {
    // Passed to Figure::apply byte for byte, including blanks, control characters and broken
    // UTF-8.
    std::string line;
    std::string message;    // whole, typed with plain spaces (testing::fr)
    // It has to be usable in a test name, so letters and digits without spaces. It points to a
    // literal and is not owned, which is why copying a row is harmless.
    const char* name = "";  // the case's name where the line's words do not tell it apart
};

// The table is built anew at each call, so it does not depend on the order in which globals are
// initialized. Rows are independent, each being tried on a newly loaded figure. Several begin with
// something acceptable and fail later: in "Objets libres bloqués: M,Q" the name M is a free object
// and only Q is unknown, so a lock set on M before Q was looked up would show in the snapshot.
std::vector<Bad> badLines() {
    // Some expected numbers come from the row itself: "Q milieu du segment [AB]" is 24 bytes, and
    // with 5000 spaces makes the 5024 of the message. An unknown construction of 200 letters is
    // quoted by its first 60 and an ellipsis. The literal holding \xC3 is cut in two because the B
    // after it is a hexadecimal digit and would otherwise be read as part of the escape.
    return {
        {"", "la ligne est vide"},
        {"     ", "la ligne est vide", "spacesOnly"},
        // Constructions: what was expected, and the nearest one when the line misspells it.
        {"Q milieux du segment [AB]",
         "« milieux du segment [AB] » n'est pas une construction connue ; voulez-vous dire "
         "« milieu du segment [AB] » ?"},
        {"Q mediatrice du segment [AB]",
         "« mediatrice du segment [AB] » n'est pas une construction connue ; voulez-vous dire "
         "« médiatrice du segment [AB] » ?"},
        {"Q image de M0 par la translaton de vecteur vec(A,B)",
         "« image de M0 par la translaton de vecteur vec(A,B) » n'est pas une construction "
         "connue ; voulez-vous dire « image de M0 par la translation de vecteur vec(A,B) » ?"},
        {"Q projeté de M sur (AB) parallelement à (IM)",
         "« projeté de M sur (AB) parallelement à (IM) » n'est pas une construction connue ; "
         "voulez-vous dire « projeté de M sur (AB) parallèlement à (IM) » ?"},
        {"Q milieu du segment [AB] et encore",
         "« [AB] et encore » n'est pas un segment de la figure"},
        {"Q triangle ABC", "« triangle ABC » n'est pas une construction connue"},
        {"Q milieu du segment", "il manque un segment après « milieu du segment »"},
        {"Q milieu du", "« milieu du » n'est pas une construction connue"},
        {"Q cercle de centre A et de rayon",
         "il manque un nombre après « cercle de centre A et de rayon »"},
        {"Q point de la demi-droite [AB) à la distance de A",
         "« point de la demi-droite [AB) à la distance de A » n'est pas une construction connue"},
        // Names: the one not defined, and the nearest defined one when it is close.
        {"Q milieu du segment [AX]",
         "« AX » ne se lit pas comme deux noms de la figure : le nom « X » n'est pas défini"},
        {"Q milieu du segment [Ab]",
         "« Ab » ne se lit pas comme deux noms de la figure : le nom « b » n'est pas défini ; "
         "voulez-vous dire « B » ?"},
        {"Q milieu du segment [AB", "« [AB » n'est pas un segment de la figure",
         "segmentNotClosed"},
        {"Q milieu du segment AB", "le nom « AB » n'est pas défini ; voulez-vous dire « [AB] » ?",
         "segmentWithoutBrackets"},
        {"Q projeté orthogonal de M sur AB",
         "le nom « AB » n'est pas défini ; voulez-vous dire « (AB) » ?"},
        {"Q projeté orthogonal de Z sur d", "le nom « Z » n'est pas défini"},
        {"Q milieu du segment [c01Z]",
         "« c01Z » ne se lit pas comme deux noms de la figure : le nom « Z » n'est pas défini"},
        {"t = tst + 1",
         "le nom « tst » n'est pas défini (ni un nombre, ni deux points) ; voulez-vous dire "
         "« test » ?"},
        {"Objets libres bloqués: m", "le nom « m » n'est pas défini ; voulez-vous dire « M » ?"},
        {"m1 marque l'angle droit en I à la droite (IQ)",
         "« IQ » ne se lit pas comme deux noms de la figure : le nom « Q » n'est pas défini"},
        // Types: what the name is, and what was expected in its place.
        {"Q projeté orthogonal de M0 sur M1", "« M1 » est un point ; une droite est attendue ici"},
        {"Q projeté orthogonal de d sur d", "« d » est une droite ; un point est attendu ici"},
        {"Q point libre dans le cadre A", "« A » est un point ; un cadre est attendu ici"},
        {"Q point libre sur le cercle d", "« d » est une droite ; un cercle est attendu ici"},
        {"Q image de M0 par la translation de vecteur 2",
         "« 2 » est un nombre ; un vecteur est attendu ici"},
        {"Q cercle de centre A et de rayon vec(i)",
         "« vec(i) » est un vecteur ; un nombre est attendu ici"},
        {"m1 marque l'angle droit en d à la droite (IM)",
         "« d » est une droite ; un point est attendu ici"},
        {"Dessins limités au cadre d: M", "« d » est une droite ; un cadre est attendu ici"},
        // Numbers and expressions.
        {"Q image de M0 par la translation de vecteur vec(M0,M1",
         "il manque « ) » à la fin de « vec(M0,M1 »"},
        // Both similarities fail at the angle: the message is the first one's, in degrees.
        {"Q image de M0 dans la similitude (centre A angle Z (degré) rapport 2)",
         "le nom « Z » n'est pas défini (ni un nombre, ni deux points)"},
        {"Q point de coordonnées (1e5, 2)",
         "le nom « e5 » n'est pas défini (ni un nombre, ni deux points)"},
        {"Q point de coordonnées (1, 2, 3)",
         "des coordonnées sont deux nombres (x, y), et non « (1, 2, 3) »"},
        {"Q point de coordonnées 1, 2", "des coordonnées s'écrivent (x, y), et non « 1, 2 »"},
        {"Q point d'intersection 3 de la droite d et du cercle c",
         "le point d'intersection est le 1 ou le 2, pas « 3 »"},
        {"test = µ(MI<0.04", "il manque « ) » à la fin de « µ(MI<0.04 »", "closingBracketMissing"},
        {"test = µ(MI<0.04))", "« ) » est de trop dans « µ(MI<0.04)) »", "closingBracketTooMany"},
        {"test = µMI", "« ( » après µ est attendu à la place de « MI » dans « µMI »"},
        {"test = MI # 2", "le caractère « # » n'a pas sa place dans « MI # 2 »"},
        {"test = éM", "le caractère « é » n'a pas sa place dans « éM »"},
        {"test = 2€", "le caractère « € » n'a pas sa place dans « 2€ »"},
        {"test = 1..2", "« 1..2 » n'est pas un nombre bien écrit"},
        {"test = 1+", "l'expression « 1+ » s'arrête trop tôt"},
        {"test = ", "il manque une expression"},
        {"test = " + std::string(1000, '(') + "1", "l'expression a trop de niveaux imbriqués",
         "nestedTooDeep"},
        {"vec(u = vec(A,B)",
         "« vec(u = vec(A,B) » n'est pas une ligne connue du langage des figures",
         "vectorNameNotClosed"},
        {"u) = vec(A,B)", "« u) = vec(A,B) » n'est pas une ligne connue du langage des figures",
         "vectorNameNotOpened"},
        {"vec() = vec(A,B)", "« vec() » n'est pas un nom de vecteur", "vectorNameEmpty"},
        {"vec(i) = vec(j)",
         "vec(i) et vec(j) sont les vecteurs du repère et ne peuvent pas être redéfinis"},
        // Looks.
        {"Objet dessinable M, particularités: violet",
         "« violet » n'est pas une particularité connue"},
        {"Objet dessinable M, particularités: roug",
         "« roug » n'est pas une particularité connue ; voulez-vous dire « rouge » ?"},
        {"Objet dessinable M, particularités: marque epaisse",
         "« marque epaisse » n'est pas une particularité connue ; voulez-vous dire "
         "« marque épaisse » ?"},
        {"Objet dessinable M, particularités: couleur RVB(300,0,0)",
         "les composantes d'une couleur sont des entiers de 0 à 255, et non « 300 »"},
        {"Objet dessinable M, particularités: couleur RVB(1,2)",
         "une couleur s'écrit « couleur RVB(r,g,b) », et non « couleur RVB(1,2) »"},
        {"Objet dessinable Q, particularités: rouge", "le nom « Q » n'est pas défini"},
        {"Objet dessinable M particularités rouge",
         "une ligne d'apparence s'écrit « Objet dessinable X, particularités: … »"},
        {"Objet dessinabel M, particularités: rouge",
         "« Objet dessinabel M, particularités: rouge » n'est pas une ligne connue du langage "
         "des figures ; voulez-vous dire « Objet dessinable M, particularités: rouge » ?"},
        // Misspelt words ending in a colon: put right once, the colon not written twice.
        {"Objets libres bloqés: M",
         "« Objets libres bloqés: M » n'est pas une ligne connue du langage des figures ; "
         "voulez-vous dire « Objets libres bloqués: M » ?"},
        {"objets libres bloqués: M",
         "« objets libres bloqués: M » n'est pas une ligne connue du langage des figures ; "
         "voulez-vous dire « Objets libres bloqués: M » ?"},
        {"Objets libres bloqés:",
         "« Objets libres bloqés: » n'est pas une ligne connue du langage des figures ; "
         "voulez-vous dire « Objets libres bloqués: » ?"},
        {"Options interdits: 2",
         "« Options interdits: 2 » n'est pas une ligne connue du langage des figures ; "
         "voulez-vous dire « Options interdites: 2 » ?"},
        {"Positon de Roxy: Xmin: 1, Xmax: 2, Ymax: 3",
         "« Positon de Roxy: Xmin: 1, Xmax: 2, Ymax: 3 » n'est pas une ligne connue du langage "
         "des figures ; voulez-vous dire « Position de Roxy: Xmin: 1, Xmax: 2, Ymax: 3 » ?"},
        // Free objects, magnetism, locks and the memo.
        {"Objet libre M, paramètres: 1", "« M » a 2 paramètres, et non 1"},
        {"Objet libre M0, paramètres: 2, 0.5",
         "les paramètres de « M0 » sont entre 0 et 1, et non 2"},
        {"Objet libre I, paramètres: 1, 2", "« I » n'est pas un objet libre"},
        {"Objet libre M, paramètres: a, b", "« a » n'est pas un nombre"},
        {"Objet libre M, paramètres: 1e999, 1", "« 1e999 » n'est pas un nombre"},
        {"Objet libre M, paramètres: 10000000000, 1",
         "« 10000000000 » est trop grand (au plus 1e9 en valeur absolue)"},
        {"Objet libre M paramètres 1 2",
         "une position s'écrit « Objet libre X, paramètres: x, y »"},
        {"Le point M doit coller au point Q", "le nom « Q » n'est pas défini"},
        {"Le point I doit coller au point M",
         "« I » n'est pas un point libre ; seul un point libre peut coller à un autre"},
        {"Le point M doit coller",
         "une ligne de magnétisme s'écrit « Le point P doit coller au point Q »"},
        {"Le point M doit coller au point M", "un point ne peut pas coller à lui-même"},
        {"Le poin M doit coller au point I",
         "« Le poin M doit coller au point I » n'est pas une ligne connue du langage des figures ; "
         "voulez-vous dire « Le point M doit coller au point I » ?"},
        {"Objets libres bloqués: M,Q", "le nom « Q » n'est pas défini"},
        {"Objets libres bloqués: I", "« I » n'est pas un objet libre"},
        {"Objets libres bloqués: M, ,M0", "il manque un nom dans la liste"},
        {"Paramètres pour Cm0: 1 2 3",
         "la mémoire « Cm0 » attend 4 nombres pour ses objets, et non 3"},
        {"Paramètres pour Cm1: 1 2",
         "aucune mémoire ne s'appelle « Cm1 » (sa liste « position mémorisée de » vient "
         "d'abord)"},
        {"Paramètres pour Cm0: 0.5 x", "« x » n'est pas un nombre"},
        {"Cm0 (touche R) position mémorisée de M, I", "« I » n'est pas un objet libre"},
        // Settings.
        {"Dessins limités au cadre cad0: M, Q", "le nom « Q » n'est pas défini"},
        {"A la place de Q, afficher: x", "le nom « Q » n'est pas défini"},
        {"A la place de M afficher x", "un affichage s'écrit « A la place de X, afficher: texte »"},
        {"Position de Roxy: Xmin: 1, Xmax: 1, Ymax: 2",
         "la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9"},
        {"Position de Roxy: Xmin: 1",
         "la fenêtre du repère s'écrit « Position de Roxy: Xmin: a, Xmax: b, Ymax: c »"},
        {"Options interdites: 2,x", "les options sont des nombres entiers, et non « x »"},
        // Cycles and redefinitions.
        {"d médiatrice du segment [AM1]", "cette ligne ferait dépendre « d » de lui-même"},
        {"test = test+1", "cette ligne ferait dépendre « test » de lui-même"},
        {"A milieu du segment [IB]", "cette ligne ferait dépendre « A » de lui-même"},
        {"I droite (AB)",
         "« I » est un point dont d'autres objets se servent ; il ne peut pas devenir une droite"},
        {"o point libre", "« o » appartient au repère et ne peut pas être redéfini"},
        // Macros.
        {"m2 marque l'angle droit en I à la droite",
         "« marque l'angle droit en I à la droite » ne suit pas la phrase de la macro "
         "[Marquer un angle droit] : « m marque l'angle droit en A à la droite (AB) »"},
        {"m2 marque l'angle droit en I à la drote (IM)",
         "« marque l'angle droit en I à la drote (IM) » ne suit pas la phrase de la macro "
         "[Marquer un angle droit] : « m marque l'angle droit en A à la droite (AB) » ; "
         "voulez-vous dire « marque l'angle droit en I à la droite (IM) » ?"},
        {"m2 marque l angle droit en I à la droite (IM)",
         "« marque l angle droit en I à la droite (IM) » n'est pas une construction connue ; "
         "voulez-vous dire « marque l'angle droit en I à la droite (IM) » ?",
         "apostropheMissing"},
        {"m2 marque l'angle droit en  I à la droite (IM)",
         "« marque l'angle droit en  I à la droite (IM) » ne suit pas la phrase de la macro "
         "[Marquer un angle droit] : « m marque l'angle droit en A à la droite (AB) »",
         "twoSpacesBeforeAName"},
        // The line as text.
        {"Q milieu du segment [AB]" + std::string(5000, ' '),
         "la ligne est trop longue (5024 octets, 4000 au plus)", "tooLong"},
        {"Q milieu du segment [A\xC3"
         "B]",
         "la ligne n'est pas un texte UTF-8 valable", "utf8CutShort"},
        {"Q milieu du segment [A\xED\xA0\x80]", "la ligne n'est pas un texte UTF-8 valable",
         "utf8Surrogate"},
        {"Q milieu\x01 du segment [AB]", "la ligne contient un caractère de contrôle",
         "controlCharacter"},
        {"Fin de la figure",
         "« Fin de la figure » a sa place dans un texte de figure entier, pas dans une ligne "
         "envoyée seule"},
        {"Début de [X]",
         "« Début de [X] » a sa place dans un texte de figure entier, pas dans une ligne "
         "envoyée seule"},
        {"Commentaire",
         "« Commentaire » a sa place dans un texte de figure entier, pas dans une ligne "
         "envoyée seule"},
        {"Teste égalité des valeurs de test et 1",
         "« égalité des valeurs de test et 1 » n'est pas une construction connue"},
        {"1A milieu du segment [AB]",
         "« 1A milieu du segment [AB] » n'est pas une ligne connue du langage des figures"},
        {"(", "« ( » n'est pas une ligne connue du langage des figures"},
        {"= 1", "« = 1 » n'est pas une ligne connue du langage des figures"},
        {"Q " + std::string(200, 'x'),
         "« " + std::string(60, 'x') + "… » n'est pas une construction connue"},
    };
}

// The parameter is the index of a row rather than the row, so it prints as a plain number. Each
// row is a test of its own, and a failing one does not keep the others from running.
class BadLines : public ::testing::TestWithParam<size_t> {};

// Two figures go through the same steps, except that only one is sent the bad line; their
// snapshots must then agree. Comparing one figure before and after would not do, since taking a
// snapshot drags a point and restores the memo.
TEST_P(BadLines, AreRefusedAndChangeNothing) {
    // Copied, not held by reference to an element: the vector returned by badLines() is gone at
    // the end of this statement.
    const Bad bad = badLines()[GetParam()];
    Figure f = testing::load(kFigure);
    Figure pristine = testing::load(kFigure);
    // A drag first, so that the state to keep is not only the one read.
    f.drag("M0", {-0.5, 1});
    // The reference figure gets the same drag, otherwise the two would differ by it and not by
    // what the line did.
    pristine.drag("M0", {-0.5, 1});
    // apply gives back an error when it refuses the line and nothing when it accepts it, so a true
    // value is the expected outcome here and a false one in the GoodLines tests.
    const auto e = f.apply(bad.line);
    // An ASSERT, because the checks below read through e, which is empty when the line was
    // accepted.
    ASSERT_TRUE(e) << "accepted: " << testing::quote(bad.line);
    // A line sent by itself has no place in a text, and the error says so with line number 0.
    EXPECT_EQ(e->line, 0);
    // The whole message is compared, so a suggestion that should not be there fails as surely as a
    // missing one: "Q triangle ABC" must be refused without any "voulez-vous dire".
    EXPECT_EQ(e->message, testing::fr(bad.message)) << testing::quote(bad.line);
    // Kept for the end, because it moves points in both figures.
    EXPECT_EQ(snapshot(f), snapshot(pristine)) << testing::quote(bad.line);
}

// Range leaves out its upper end, so the indices run from 0 to size - 1. The bound is taken from
// the table: a row added there gets its test with nothing to change here.
INSTANTIATE_TEST_SUITE_P(Table, BadLines, ::testing::Range<size_t>(0, badLines().size()),
                         [](const auto& row) {
                             // GoogleTest wants names that are unique within the suite and made of
                             // letters, digits and underscores. Two rows whose lines differ only
                             // by a bracket, such as "Q milieu du segment [AB" and the same
                             // without it, have names of their own for that reason.
                             const Bad bad = badLines()[row.param];
                             // Looks at the first character of the name: it is the terminating
                             // zero for the default "", and the name is then made from the line.
                             return *bad.name ? std::string(bad.name)
                                              : casenames::figureIdentifier(bad.line);
                         });

// The nearest name is looked for among a figure's names up to a bound, beyond which a refused
// line would cost more than the suggestion is worth.
TEST(BadLineSuggestions, AreLookedForAmongTheNamesOfAFigureUpToItsBound) {
    // One size on each side of the bound. With A the texts define 4001 and 6001 points; the first
    // must still get the suggestion and the second must not. The bound may move between the two
    // sizes without changing this test.
    for (const int extra : {4000, 6000}) {
        std::string text = "A point libre\n";
        // The added names, P0, P1 and so on, are there for their number. A differs from the
        // misspelt "a" by its case alone and is the name to be suggested.
        for (int k = 0; k < extra; ++k) text += "P" + std::to_string(k) + " point libre\n";
        Figure f = testing::load(text);
        // The list names "a", which no point has in either figure, so the line is refused at both
        // sizes and only the end of the message varies.
        const auto e = f.apply("Objets libres bloqués: a");
        ASSERT_TRUE(e);
        // The 5000 here only tells the two sizes of the loop apart; it is not the bound itself.
        EXPECT_EQ(
            e->message,
            testing::fr(extra < 5000 ? "le nom « a » n'est pas défini ; voulez-vous dire « A » ?"
                                     : "le nom « a » n'est pas défini"))
            << extra;
    }
}

// Without this test, a snapshot blind to some part of the figure would let the BadLines tests pass
// whatever a refused line did to that part. The lines touch in turn a look, a lock, the memo, a
// display text, a position and magnetism; a new kind of state calls for a line here as well.
TEST(GoodLines, AcceptedLinesDoChangeTheSnapshot) {
    // The snapshot sees the changes it is meant to guard.
    for (const char* line :
         {"Objet dessinable M, particularités: bleu", "Objets libres bloqués: M0",
          "Paramètres pour Cm0: 0.1 0.1 0.2 0.2", "A la place de I, afficher: I",
          "B point de coordonnées (3, 0)", "Le point M doit coller au point I"}) {
        // Loaded again for each line, so that a change made by one line cannot hide that the next
        // has no effect.
        Figure f = testing::load(kFigure);
        Figure pristine = testing::load(kFigure);
        // A refused line ends the whole test here, and the lines after it are not tried; the
        // failure message names the one that stopped it.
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
        // Takes the line at run time, on a figure already read and computed.
        Figure f = testing::load(kFigure);
        // Reads the same line as the last of the text and computes everything from the start.
        // kFigure ends with a line break, so the added line stands on its own.
        Figure read = testing::load(kFigure + line + "\n");
        // Checked before the comparison: if the line were refused, f would lack the change and the
        // difference shown below would point to the wrong cause.
        ASSERT_FALSE(f.apply(line)) << line;
        // Values are compared to 17 digits, so recomputing a part must give the very same doubles
        // as computing the whole, also after the drag and the restored memo that the snapshot goes
        // through.
        EXPECT_EQ(snapshot(f), snapshot(read)) << line;
    }
}

}  // namespace
}  // namespace figure
