// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole figure texts: every section in its place, and errors that name their line.

#include <gtest/gtest.h>

#include "helpers.h"
#include "support/SourceFile.h"

namespace figure {
namespace {

using testing::load;
using testing::near;
using testing::readError;

// One text holds every section the reader has to place, so the tests below depend on its exact
// bytes. The lines end in CRLF, the comment section holds unbalanced brackets, and the last line,
// after "Fin de la figure", holds another one. If either were parsed as figure lines, loading
// would fail. The macro is defined before the line that uses it as m1, and A, B and C are all
// defined before the memory and the sticking rule that name them.
const std::string kWhole =
    "Figure géométrique\r\n"
    "Numéro de version: 2\r\n"
    "\r\n"
    "Début de [Marquer un segment]\r\n"
    "A point donné\r\n"
    "B point donné\r\n"
    "I milieu du segment [AB]\r\n"
    "c cercle de centre I et de rayon 0.1\r\n"
    "   Objet dessinable c, particularités: non dessiné\r\n"
    "P point d'intersection 1 de la droite (AB) et du cercle c\r\n"
    "d perpendiculaire à (AB) passant par P\r\n"
    "Description de l'interface\r\n"
    "m est une marque simple entre A et B\r\n"
    "Premier point ?\r\n"
    "Second point ?\r\n"
    " Une marque simple.\r\n"
    "Fin de [Marquer un segment]\r\n"
    "\r\n"
    "Position de Roxy: Xmin: -5.94566152801, Xmax: 4.05433847199, Ymax: 7.3090063462\r\n"
    "Objet dessinable Roxy, particularités: rouge, non dessiné\r\n"
    "a01 point de coordonnées (-5, 4)\r\n"
    "a02 point de coordonnées (0, 1)\r\n"
    "cadA cadre de diagonale [a01a02]\r\n"
    "A point libre dans le cadre cadA\r\n"
    "   Objet libre A, paramètres: 0.6, 0.33\r\n"
    "   Objet dessinable A, particularités: bleu, marque épaisse, nom à gauche\r\n"
    "B point libre\r\n"
    "   Objet libre B, paramètres: 2, 2\r\n"
    "C point libre\r\n"
    "m1 est une marque simple entre A et B\r\n"
    "   Objet dessinable m1, particularités: couleur RVB(192,0,192)\r\n"
    "test = µ(AC<0.001) (unité de longueur Uoxy)\r\n"
    "\r\n"
    "Cm0 (touche R) position mémorisée de A, B\r\n"
    "   Paramètres pour Cm0: 0.6 0.33 2 2\r\n"
    "\r\n"
    "Angles en degrés par défaut\r\n"
    "Changement de cadrage interdit\r\n"
    "\r\n"
    "Le point C doit coller au point A\r\n"
    "\r\n"
    "A la place de A, afficher:  (d)\r\n"
    "\r\n"
    "Options interdites: 2,3,4,5,6\r\n"
    "Commentaire\r\n"
    "Anything at all here: ( ] \xC2\xB5 = \r\n"
    "Fin de la figure\r\n"
    "This is after the end and is not read (.\r\n";

TEST(Reader, ReadsAWholeText) {
    Figure f = load(kWhole);
    // The text is kept byte for byte: the CRLF endings and the line after the end of the figure
    // must come back, although that line is not read.
    EXPECT_EQ(f.text(), kWhole);
    EXPECT_NEAR(f.window().xmin, -5.94566152801, 1e-12);
    EXPECT_NEAR(f.window().xmax, 4.05433847199, 1e-12);
    EXPECT_NEAR(f.window().ymax, 7.3090063462, 1e-12);
    EXPECT_TRUE(f.framingLocked());
    EXPECT_TRUE(f.anglesInDegrees());
    // A's two parameters are fractions of its frame, whose diagonal runs from (-5, 4) to (0, 1).
    // So x = -5 + 0.6 * 5 = -2 and y = 1 + 0.33 * 3 = 1.99.
    EXPECT_TRUE(near(f.point("A"), {-2, 1.99}));
    EXPECT_TRUE(near(f.point("B"), {2, 2}));
    EXPECT_TRUE(near(f.point("C"), {-2, 1.99}));  // held on A
    // A condition counts as 1 when it holds. C sticks to A, so AC is 0, which is below 0.001; this
    // would fail if C were not moved before the expression is evaluated.
    EXPECT_EQ(f.number("test"), 1);
    EXPECT_TRUE(f.isDrawn("m1"));
    // Counted inside the callback and checked after it, since a walk that met no "m1:" object
    // would otherwise pass without testing a thing.
    int parts = 0;
    f.forEachObject([&](const ObjectView& v) {
        if (v.name == "A") {
            // The assertion must come before the dereference below. In a lambda it leaves only the
            // callback, so the rest of the test still runs.
            ASSERT_TRUE(v.substitution);
            // The source line has two blanks after "afficher:". One belongs to the separator and
            // the other to the substituted text, hence the leading blank here.
            EXPECT_EQ(*v.substitution, " (d)");
            EXPECT_EQ(v.style.namePlacement, NameLeft);
        }
        if (v.name.starts_with("m1:")) {
            ++parts;
            // The macro body marks c as "non dessiné", and that survives the look given to the
            // instance. The other parts take the colour set on m1 itself.
            if (v.name == "m1:c")
                EXPECT_TRUE(v.style.hidden);
            else
                EXPECT_EQ(v.style.color, (Rgb{192, 0, 192}));
        }
    });
    // The macro body builds I, c, P and d. Its parameters A and B are the figure's own points, so
    // they get no "m1:" name.
    EXPECT_EQ(parts, 4);
    // The target lies inside A's frame, so the drag really moves A away. The memory then puts back
    // 0.6 and 0.33, the first two of its four numbers; the last two belong to B.
    f.drag("A", {-4, 3});
    f.restoreMemo();
    EXPECT_TRUE(near(f.point("A"), {-2, 1.99}));
}

TEST(Reader, ReadsTextsWithBareLineFeedsAndWithoutHeader) {
    // The title, the version and the closing line are all optional, and a free point needs no
    // parameter line.
    Figure f = load("A point de coordonnées (1, 2)\nB point libre\n");
    EXPECT_TRUE(near(f.point("A"), {1, 2}));
    Figure empty = load("");
    EXPECT_TRUE(empty.freeObjects().empty());
}

// One row is one test. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadText {
    const char* name;
    const char* text;
    const char* want;  // the line number, a colon, and the whole message (testing::fr)
};

class ReaderErrors : public ::testing::TestWithParam<BadText> {};

TEST_P(ReaderErrors, NameTheLineAndWhatWasExpected) {
    // Only the expected side goes through fr, which turns the typed blanks around French
    // punctuation into no-break ones. The "3:" prefix has no blank before its colon and so stays
    // as it is.
    EXPECT_EQ(readError(GetParam().text), testing::fr(GetParam().want));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderErrors,
    ::testing::Values(
        BadText{"pointNotDefined", "Figure géométrique\nA point libre\nB milieu du segment [AC]\n",
                "3: « AC » ne se lit pas comme deux noms de la figure : le nom « C » n'est pas "
                "défini"},
        BadText{"blankLinesCounted", "A point libre\n\n\nB milieu du segment [AC]\n",
                "4: « AC » ne se lit pas comme deux noms de la figure : le nom « C » n'est pas "
                "défini"},
        BadText{"misspeltConstruction",
                "A point libre\nB point libre\nI milieu du segment [AB]\nJ milieu du sgment [AB]\n",
                "4: « milieu du sgment [AB] » n'est pas une construction connue ; voulez-vous "
                "dire « milieu du segment [AB] » ?"},
        BadText{"pointDefinedLater",
                "A point libre\nB image de A par la translation de vecteur vec(A,C)\n"
                "C point libre\n",
                "2: le nom « C » n'est pas défini"},
        BadText{"parameterCount", "A point libre\n   Objet libre A, paramètre: 3\n",
                "2: « A » a 2 paramètres, et non 1"},
        BadText{"macroNotClosed",
                "Début de [X]\nA point donné\nDescription de l'interface\nm fait A\n",
                "1: la macro [X] n'est pas fermée ; « Fin de [X] » est attendu avant la fin du "
                "texte"},
        BadText{"macroNotClosedBeforeTheNext", "Début de [X]\nA point donné\nDébut de [Y]\n",
                "3: la macro [X] commencée ligne 1 n'est pas fermée ; « Fin de [X] » est attendu "
                "avant « Début de [Y] »"},
        BadText{"macroWithoutSentence", "Début de [X]\nA point donné\nFin de [X]\n",
                "3: la macro [X] n'a pas de phrase ; « Description de l'interface » et la ligne "
                "de sa phrase sont attendues avant « Fin de [X] »"},
        BadText{"macroWithoutName", "Début de []\n",
                "1: une macro a un nom : « Début de [Nom de la macro] »"},
        BadText{"sentenceMissesAParameter",
                "Début de [X]\nA point donné\nB point donné\nDescription de l'interface\n"
                "m fait A\nFin de [X]\n",
                "5: la phrase « m fait A » ne nomme pas le paramètre « B » de la macro [X]"},
        BadText{
            "errorInsideAMacro",
            "Début de [X]\nA point donné\nI milieu du segment [AQ]\nDescription de l'interface\n"
            "m fait A\nFin de [X]\n",
            "3: « AQ » ne se lit pas comme deux noms de la figure : le nom « Q » n'est pas défini"},
        BadText{"memoryNumberCount",
                "A point libre\nB point libre\nCm0 (touche R) position mémorisée de A, B\n"
                "   Paramètres pour Cm0: 1 2 3\n",
                "4: la mémoire « Cm0 » attend 4 nombres pour ses objets, et non 3"},
        BadText{"notUtf8", "A point libre\n\xFF\xFE\n",
                "2: la ligne n'est pas un texte UTF-8 valable"},
        // An indented line among a macro's parameters belongs to its body.
        BadText{"indentedLineInAMacrosParameters",
                "Début de [X]\nA point donné\n   B point donné\nI milieu du segment [AB]\n"
                "Description de l'interface\nm fait A B\nFin de [X]\n",
                "3: « point donné » n'est pas une construction connue"},
        // A comment is text too, up to the end of the figure.
        BadText{"notUtf8InAComment",
                "A point libre\nCommentaire\nune remarque\n\xFF\nFin de la figure\n",
                "4: la ligne n'est pas un texte UTF-8 valable"},
        BadText{"pointIsNoNumber", "A point libre\nA point de coordonnées (A, 1)\n",
                "2: le point « A » seul n'est pas un nombre"},
        BadText{"badlyWrittenNumber", "A point libre\nx = 2.5.1\n",
                "2: « 2.5.1 » n'est pas un nombre bien écrit"},
        BadText{"lineWhereACircleIsExpected",
                "A point libre\nB point libre\nd droite (AB)\nP point libre sur le cercle d\n",
                "4: « d » est une droite ; un cercle est attendu ici"},
        BadText{"windowBoundsInReverse", "Position de Roxy: Xmin: 3, Xmax: 1, Ymax: 2\n",
                "1: la fenêtre du repère demande Xmin < Xmax et des nombres d'au plus 1e9"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace figure

namespace figure {
namespace {

// The whole figure of the language reference reads and behaves as the reference says.
TEST(Reader, TheReferencesExampleReadsAndWorks) {
    // An unreadable file becomes an empty string, so the search below finds nothing and the
    // assertion stops the test there.
    const std::string doc = testfiles::sourceFile("docs/figure-language.md").value_or("");
    const size_t a = doc.find("```\nFigure géométrique");
    ASSERT_NE(a, std::string::npos);
    // Searching from a + 3 skips the opening fence, which would otherwise be found again.
    const size_t b = doc.find("```", a + 3);
    // The offset 4 covers the three backticks and their line feed, so the text starts at the
    // title; the length stops just before the closing fence.
    Figure f = testing::load(doc.substr(a + 4, b - a - 4));
    EXPECT_FALSE(f.isDrawn("t1"));
    // M is not moved by itself: M0 drives it, which is why the drag below acts on M0.
    EXPECT_FALSE(f.moveChangesDrawing("M"));
    ASSERT_FALSE(f.driversOf("M").empty());
    EXPECT_EQ(f.driversOf("M").front(), "M0");
    // An object can exist without having a position. The name is known even while the instance is
    // undefined, and the point then comes back empty.
    EXPECT_TRUE(f.has("t1:I"));
    EXPECT_FALSE(f.point("t1:I"));  // the instance is undefined
    // This drag is the turning point of the test: the checks above need the initial state, those
    // below the state where the condition holds and t1 is defined.
    f.drag("M0", {0.02, 0.01});
    EXPECT_EQ(f.number("test"), 1);
    EXPECT_TRUE(f.isDrawn("t1"));
    EXPECT_TRUE(testing::near(f.point("M"), {0, 0}));
    // The instance's objects are named t1: and their own name, to be read, not changed.
    EXPECT_TRUE(testing::near(f.point("t1:I"), {-1.5, 0}));
    EXPECT_TRUE(f.isDrawn("t1:d"));
    EXPECT_FALSE(f.isDrawn("t1:c"));
    EXPECT_FALSE(f.has("t1:J"));
    EXPECT_FALSE(f.has("t2:I"));
    EXPECT_EQ(f.drag("t1:I", {1, 1}), DragResult::NotFree);
    // A true result is an error: apply returns one when it refuses a line. An instance's object
    // can be read by its name but not built upon.
    EXPECT_TRUE(f.apply("J milieu du segment [At1:I]"));
}

}  // namespace
}  // namespace figure
