// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A macro's sentence as a line gives it: each parameter named where the sentence names it, the
// same name wherever it comes back, nothing before or after; what does not fit is refused with
// what the macro's sentence is.

#include <gtest/gtest.h>

#include "helpers.h"

namespace figure {
namespace {

// A point named twice in the sentence, once before and once after another.
const std::string kFigure = R"(P point de coordonnées (0, 0)
Q point de coordonnées (4, 0)
R point de coordonnées (0, 2)
Début de [Relier]
A point donné
B point donné
I milieu du segment [AB]
Description de l'interface
m relie A à B puis A
Fin de [Relier]
)";

struct Case {
    std::string line;
    std::string message;  // empty: accepted; else typed with plain spaces (testing::fr)
};

TEST(MacroSentences, NameEachParameterTheSameWayWhereverItComesBack) {
    const std::string wrong =
        "ne suit pas la phrase de la macro [Relier] : « m relie A à B puis A »";
    for (const Case& c : std::vector<Case>{
             {"x relie P à Q puis P", ""},
             {"x relie P à Q puis Q", "le même point de la macro reçoit deux noms différents"},
             {"x relie P à Q puis R", "le même point de la macro reçoit deux noms différents"},
             {"x relie P à Q puis", "« relie P à Q puis » " + wrong},
             {"x relie P à Q puis P et", "« relie P à Q puis P et » " + wrong},
             {"x relie P à  puis P", "« relie P à  puis P » " + wrong},
         }) {
        Figure f = testing::load(kFigure);
        const auto e = f.apply(c.line);
        if (c.message.empty()) {
            ASSERT_FALSE(e) << c.line << ": " << e->message;
            EXPECT_TRUE(testing::near(f.point("x:I"), {2, 0}));
        } else {
            ASSERT_TRUE(e) << "accepted: " << c.line;
            EXPECT_EQ(e->message, testing::fr(c.message)) << c.line;
            EXPECT_FALSE(f.has("x"));
        }
    }
}

// Two macros whose sentences start alike: a line that fits neither is compared with the one it
// follows farther, and with the first of them when it follows both as far.
TEST(MacroSentences, ALineThatFitsNoneIsComparedWithTheNearestMacro) {
    const std::string text = kFigure + R"(Début de [Lier]
A point donné
B point donné
J milieu du segment [BA]
Description de l'interface
m relie A à B et A
Fin de [Lier]
)";
    for (const Case& c : std::vector<Case>{
             {"x relie P à Q et P", ""},
             {"x relie P à Q ou P",
              "« relie P à Q ou P » ne suit pas la phrase de la macro [Relier] : "
              "« m relie A à B puis A »"},
             {"x relie P à Q et Z", "le nom « Z » n'est pas défini"},
             {"x relie P à Q et R", "le même point de la macro reçoit deux noms différents"},
         }) {
        Figure f = testing::load(text);
        const auto e = f.apply(c.line);
        if (c.message.empty()) {
            ASSERT_FALSE(e) << c.line << ": " << e->message;
            EXPECT_TRUE(testing::near(f.point("x:J"), {2, 0}));
        } else {
            ASSERT_TRUE(e) << "accepted: " << c.line;
            EXPECT_EQ(e->message, testing::fr(c.message)) << c.line;
        }
    }
}

// A macro whose sentence starts as a construction's: the line is compared with whichever of the
// two it follows farther, the construction when they go as far.
TEST(MacroSentences, ALineIsComparedWithAConstructionItFollowsFarther) {
    const std::string text = kFigure + R"(Début de [Milieu]
A point donné
B point donné
J milieu du segment [AB]
Description de l'interface
m milieu A B
Fin de [Milieu]
)";
    for (const Case& c : std::vector<Case>{
             {"x milieu P Q", ""},
             {"x milieu du segment [PZ]",
              "« PZ » ne se lit pas comme deux noms de la figure : le nom « Z » n'est pas défini"},
             {"x milieu d", "« milieu d » n'est pas une construction connue"},
         }) {
        Figure f = testing::load(text);
        const auto e = f.apply(c.line);
        if (c.message.empty()) {
            ASSERT_FALSE(e) << c.line << ": " << e->message;
            EXPECT_TRUE(testing::near(f.point("x:J"), {2, 0}));
        } else {
            ASSERT_TRUE(e) << "accepted: " << c.line;
            EXPECT_EQ(e->message, testing::fr(c.message)) << c.line;
        }
    }
}

// An instance is defined while every object it was given is: with one undefined, all its
// objects are, even those built on the others alone.
TEST(MacroInstances, AreUndefinedWhileOneOfTheirObjectsIs) {
    Figure f = testing::load(R"(P point de coordonnées (0, 0)
Q point de coordonnées (4, 0)
U point de coordonnées (4, 0)
R milieu du segment [QU]
Début de [Pousser]
A point donné
B point donné
K image de A par la translation de vecteur vec(i)
Description de l'interface
m pousse A puis B
Fin de [Pousser]
x pousse P puis R
y pousse R puis P
)");
    EXPECT_FALSE(f.point("R"));
    for (const char* name : {"x", "y"}) EXPECT_FALSE(f.isDrawn(name)) << name;
    EXPECT_FALSE(f.point("x:K"));
    EXPECT_FALSE(f.point("y:K"));
    ASSERT_FALSE(f.apply("U point de coordonnées (6, 0)"));
    EXPECT_TRUE(f.isDrawn("x"));
    EXPECT_TRUE(testing::near(f.point("x:K"), {1, 0}));
    EXPECT_TRUE(testing::near(f.point("y:K"), {6, 0}));
}

}  // namespace
}  // namespace figure
