// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A construction line that stops short, or is misspelt, is told in the words a teacher would use:
// what is missing after what was written, or the line as it was surely meant.

#include <gtest/gtest.h>

#include <string>

#include "helpers.h"

namespace figure {
namespace {

const std::string kFigure = R"(A point de coordonnées (0, 0)
B point de coordonnées (4, 0)
M point de coordonnées (1, 2)
)";

TEST(UnfinishedLines, SayWhatIsMissingAfterWhatWasWritten) {
    struct Case {
        const char* line;
        const char* message;  // whole (testing::fr)
    };
    for (const Case& c : {
             Case{
                 "Q image de M par la rotation de centre A et d'angle",
                 "il manque un nombre après « image de M par la rotation de centre A et d'angle »"},
             Case{"Q image de M par la rotation de centre",
                  "il manque un point après « image de M par la rotation de centre »"},
             Case{"Q projeté orthogonal de M sur",
                  "il manque une droite après « projeté orthogonal de M sur »"},
             Case{"Q projeté de M sur (AB) parallèlement à",
                  "il manque une droite après « projeté de M sur (AB) parallèlement à »"},
             Case{"Q point d'intersection des droites (AB) et",
                  "il manque une droite après « point d'intersection des droites (AB) et »"},
             Case{"Q image de M par la translation de vecteur",
                  "il manque un vecteur après « image de M par la translation de vecteur »"},
             Case{"Q image de M par la rotation de centre A et d'angle 30 et",
                  "l'expression « 30 et » s'arrête trop tôt"},
         }) {
        EXPECT_EQ(testing::readError(kFigure + c.line + "\n"), "4: " + testing::fr(c.message))
            << c.line;
    }
}

// One word misspelt is offered as it was surely meant, the blanks around it as the pattern has
// them.
TEST(UnfinishedLines, AMisspeltWordIsOfferedCorrected) {
    struct Case {
        const char* line;
        const char* message;  // whole (testing::fr)
    };
    for (const Case& c : {
             Case{"Q image de M par la rotaton de centre A et d'angle 30",
                  "« image de M par la rotaton de centre A et d'angle 30 » n'est pas une "
                  "construction connue ; voulez-vous dire « image de M par la rotation de centre A "
                  "et d'angle 30 » ?"},
             Case{"Q image de M par la rotation de centre A et dangle 30",
                  "« image de M par la rotation de centre A et dangle 30 » n'est pas une "
                  "construction connue ; voulez-vous dire « image de M par la rotation de centre A "
                  "et d'angle 30 » ?"},
             Case{"Q projete orthogonal de M sur (AB)",
                  "« projete orthogonal de M sur (AB) » n'est pas une construction connue ; "
                  "voulez-vous dire « projeté orthogonal de M sur (AB) » ?"},
             // Three letters short of a long word.
             Case{"Q image de M par la trnslaton de vecter vec(A,B)",
                  "« image de M par la trnslaton de vecter vec(A,B) » n'est pas une construction "
                  "connue ; voulez-vous dire « image de M par la translation de vecteur vec(A,B) » "
                  "?"},
             // Nothing is offered with a name that is not in the figure.
             Case{"Q image de Z par la rotaton de centre A et d'angle 30",
                  "« image de Z par la rotaton de centre A et d'angle 30 » n'est pas une "
                  "construction connue"},
             Case{"Q projeté orthogonal de M sur(AB)",
                  "« projeté orthogonal de M sur(AB) » n'est pas une construction connue"},
         }) {
        EXPECT_EQ(testing::readError(kFigure + c.line + "\n"), "4: " + testing::fr(c.message))
            << c.line;
    }
}

}  // namespace
}  // namespace figure
