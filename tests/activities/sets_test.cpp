// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set on the board: as many numbers as it has activities, each read from its file,
// and an activity that cannot be read saying why while the others work.

#include <gtest/gtest.h>

#include <string>

#include "../figure/typography.h"
#include "activities/ActivityReader.h"
#include "activities/FigureTexts.h"
#include "shell/TestForm.h"

namespace {

using shell_tests::Impression;
using shell_tests::TestForm;

std::string remplace(std::string texte, const std::string& avant, const std::string& après) {
    const std::size_t p = texte.find(avant);
    EXPECT_NE(p, std::string::npos) << avant;
    if (p != std::string::npos) texte.replace(p, avant.size(), après);
    return texte;
}

// Activity 1 three times: as it ships, with a title and tooltip of its own, and with a figure
// line that cannot be read.
activities::Ensemble troisActivités() {
    const std::string un(activities::activityFile(1));
    const std::string autre = remplace(remplace(un, "Milieu d'un segment\n", "Le milieu\n"),
                                       "\" Milieu d'un segment \"", "\" Le milieu \"");
    const std::string cassée =
        remplace(un, "I milieu du segment [AB]", "I milieux du segment [AB]");
    return activities::litTexte("Ensemble :\nMa classe\nActivité :\n" + un + "Activité :\n" +
                                autre + "Activité :\n" + cassée);
}

class SetBoard : public ::testing::Test {
  protected:
    SetBoard() : form(1920, 1080, troisActivités()) { form.Form_Load(); }
    TestForm form;
};

TEST_F(SetBoard, ShowsAsManyNumbersAsTheSetHasWithTheirOwnTooltips) {
    ASSERT_EQ(form.NombreDActivités(), 3);
    EXPECT_EQ(form.LblNumAct(0).caption(), "1");
    EXPECT_EQ(form.LblNumAct(2).caption(), "3");
    EXPECT_EQ(form.LblNumAct(1).toolTip(), " Le milieu ");
    EXPECT_EQ(form.NomDroite.size(), 4u);
    EXPECT_EQ(form.ArrêtsDuClavier()[2].rang, 2);
    EXPECT_EQ(form.ArrêtsDuClavier()[3].genre, shell::Arrêt::Point) << "three numbers, then points";
    // Laid out as the first three of the twelve.
    TestForm douze(1920, 1080);
    douze.Form_Load();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form.LblNumAct(i).Left(), douze.LblNumAct(i).Left()) << i;
        EXPECT_EQ(form.LblNumAct(i).Top(), douze.LblNumAct(i).Top()) << i;
    }
}

TEST_F(SetBoard, AnActivityThatCannotBeReadSaysWhyAndTheOthersWork) {
    form.LblNumAct_Click(2);
    const std::string attendue = form.ActivitéDe(3).erreur->texte();
    EXPECT_TRUE(attendue.starts_with("Activité 3, ligne ")) << attendue;
    EXPECT_NE(attendue.find("milieux du segment [AB]"), std::string::npos) << attendue;
    EXPECT_EQ(form.ConsigneAffichée, attendue);
    EXPECT_FALSE(form.CmdTest->Visible()) << "nothing to test";

    // The second one is solved as activity 1 is, and shows its own title.
    form.LblNumAct_Click(1);
    EXPECT_TRUE(form.CmdTest->Visible());
    form.Figure(2).appliquer_ligne("test=1");
    form.impressions.clear();
    form.CmdTest_Click();
    EXPECT_EQ(form.LblNumAct(1).backColor(), shell::kCouleurRéussi);
    ASSERT_FALSE(form.impressions.empty());
    EXPECT_EQ(form.impressions.back(), (Impression{Impression::Consigne, "Le milieu", 0}));
}

TEST(SetBoardOfNothing, ASetThatCannotBeReadAtAllHoldsOnePlaceSayingWhy) {
    TestForm form(1920, 1080, activities::litTexte("Ensemble :\nVide\n"));
    form.Form_Load();
    ASSERT_EQ(form.NombreDActivités(), 1);
    EXPECT_EQ(form.ConsigneAffichée,
              figure::testing::fr("Ensemble : aucune activité, il en faut au moins une"));
    EXPECT_FALSE(form.CmdTest->Visible());
}

// A board handed no activity and no reason: its one place says so, for the set as a whole.
TEST(SetBoardOfNothing, ABoardGivenNoActivityAndNoReasonSaysSoForTheSet) {
    TestForm form(1920, 1080, activities::Ensemble{});
    form.Form_Load();
    ASSERT_EQ(form.NombreDActivités(), 1);
    EXPECT_EQ(form.ConsigneAffichée, figure::testing::fr("Ensemble : aucune activité"));
    EXPECT_FALSE(form.CmdTest->Visible());
}

}  // namespace
