// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing test and the completion: the lines each solved activity sends to its figure, the
// frozen variables of the altitudes, and what the board and the boxes show afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "activities/ActivityReader.h"
#include "shell/TestForm.h"

namespace {

using shell::kCouleurRéussi;
using shell_tests::Impression;
using shell_tests::TestForm;
using Lignes = std::vector<std::string>;

// Gives each test a freshly loaded form and two ways to press the test button. teste presses it on
// the figure as it stands, and résout first forces the answer to be right. Both return the lines
// the figure received during that click, while erreurs keeps those it could not read. GoogleTest
// builds a new fixture for each test, so colours and solved states do not pass from one test to
// the next.
class CompletionTest : public ::testing::Test {
  protected:
    // Form_Load runs here rather than in each test, so a test body can count on activities and
    // labels being ready.
    CompletionTest() : form(1920, 1080) { form.Form_Load(); }

    // Goes to activity n, makes its drawing right or leaves it as it is, presses the button, and
    // returns the lines the figure received.
    Lignes teste(int n, const Lignes& avant = {}) {
        // Labels count from 0 while NumAct and Figure count from 1, so activity 3 is label 2. The
        // click is skipped when n is already current, which lets a test prepare the figure before
        // calling this.
        if (n != form.NumAct) form.LblNumAct_Click(n - 1);
        // These lines go in before the recorder is installed, so they do not appear in the
        // returned list.
        for (const std::string& ligne : avant) form.Figure(n).appliquer_ligne(ligne);
        Lignes reçues;
        // Emptied at each call: a test that calls this twice sees the errors of the last call
        // alone.
        erreurs.clear();
        // The error is read inside the callback, line by line, so that each one is paired with its
        // own line and a later line cannot replace it. The callback holds a reference to the local
        // reçues.
        form.Figure(n).ligneAppliquee = [&, n](const std::string& l) {
            reçues.push_back(l);
            const std::string e = form.Figure(n).derniereErreur();
            if (!e.empty()) erreurs.push_back(l + " : " + e);
        };
        // Dropped just before the click, so that expectations on impressions see what the button
        // caused and not what loading or changing activity recorded.
        form.impressions.clear();
        shell_tests::clique(form.CmdTest);
        // The recorder must go before the function returns, because it refers to reçues, which
        // ends here. Lines applied later by a test are then not recorded either.
        form.Figure(n).ligneAppliquee = nullptr;
        return reçues;
    }
    // "test=1" is added last, after the caller's own lines, and makes the figure answer 0 without
    // any point being moved. The list is taken by value because it is extended here.
    Lignes résout(int n, Lignes avant = {}) {
        avant.push_back("test=1");
        return teste(n, avant);
    }
    TestForm form;
    // Lines the figure could not read, with the reason.
    Lignes erreurs;
};

// Only 0 is a success. The figure also answers 2 when `test` is undefined and -1 when it does
// not understand the sentence (here a figure without `test`): neither may turn the number green.
struct Échec {
    // Becomes the test's name in the suite, so it must be unique there and made of ASCII letters,
    // digits or underscores.
    const char* nom;
    int activité;
    // What the figure must return to the test sentence, checked directly before the button is
    // pressed.
    std::int16_t réponse;
    const char* ligneAvant;   // applied to the figure before the test, or null
    const char* texteFigure;  // replaces the figure's text before the test, or null
};

// WithParamInterface rather than TestWithParam, because CompletionTest already derives from
// ::testing::Test and a second Test base would be ambiguous.
class FailedTest : public CompletionTest, public ::testing::WithParamInterface<Échec> {};

// Follows one failed answer through the whole visit: prepare the figure, check its answer, press
// the button, leave for another activity, come back. The number takes its colour on leaving, while
// the caption has to survive the round trip.
TEST_P(FailedTest, AsksAgainAndKeepsTheCaptionAcrossVisits) {
    const Échec& é = GetParam();
    const int n = é.activité;
    form.LblNumAct_Click(n - 1);
    // The text is replaced before the extra line is applied; in the other order, the replacement
    // would discard what the line had set.
    if (é.texteFigure) form.Figure(n).setTextedelafigure(é.texteFigure);
    if (é.ligneAvant) form.Figure(n).appliquer_ligne(é.ligneAvant);
    // Asked directly first, so that a case whose figure gives another answer stops here instead of
    // passing for the wrong reason. With "test = 1/0", for example, the answer must be 2, not
    // merely something other than 0.
    ASSERT_EQ(form.Figure(n).executer_commande("Teste égalité des valeurs de test et 1"),
              é.réponse);

    const Lignes lignes = teste(n);
    EXPECT_TRUE(lignes.empty()) << "nothing completed";
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_TRUE(form.CmdTest->Visible());
    EXPECT_EQ(form.Figure(n).tag(), "Tester à nouveau le dessin");
    EXPECT_EQ(form.LblNumAct(n - 1).backColor(), shell::kFondFenêtre) << "no colour until left";
    EXPECT_TRUE(form.PictTab->holdsFocus());
    EXPECT_EQ(form.impressions, std::vector<shell_tests::Impression>()) << "nothing reloaded";
    // Any other activity will do, as long as it differs from n: activity 3 leaves for 7, and
    // activity 7 would leave for 1.
    const int ailleurs = n == 7 ? 1 : 7;
    form.LblNumAct_Click(ailleurs - 1);
    EXPECT_EQ(form.LblNumAct(n - 1).backColor(), shell::kCouleurEssayé);
    form.LblNumAct_Click(n - 1);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
}

// Together the cases cover the answers 1, 2 and -1. The last one gets -1 by replacing the figure
// with a single free point, so that the name `test` does not exist in it.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedTest,
    ::testing::Values(Échec{"wrongDrawing", 3, 1, nullptr, nullptr},
                      Échec{"testUndefined", 1, 2, "test = 1/0", nullptr},
                      Échec{"testUndefinedInAnAltitude", 4, 2, "test = 1/0", nullptr},
                      Échec{"sentenceNotUnderstood", 2, -1, nullptr,
                            "Figure géométrique\nNuméro de version: 2\nA point libre\n"}),
    [](const auto& essai) { return std::string(essai.param.nom); });

struct Complétion {
    int activité;
    // Compared as whole strings and in this order, leading spaces included.
    std::vector<const char*> lignes;
};

// Covers the activities whose completion does not depend on a chosen altitude; 4 to 7 are in
// AltitudeCompletion.
class CompletionLines : public CompletionTest, public ::testing::WithParamInterface<Complétion> {};

TEST_P(CompletionLines, ASolvedActivitySendsItsLinesInOrder) {
    const Complétion& c = GetParam();
    const Lignes reçues = résout(c.activité);
    // Turned into std::string so that the comparison is on the text and not on the addresses of
    // the literals.
    const Lignes attendues(c.lignes.begin(), c.lignes.end());
    EXPECT_EQ(reçues, attendues);
    EXPECT_EQ(erreurs, Lignes()) << "every completion line is one the figure can read";
    EXPECT_EQ(form.LblNumAct(c.activité - 1).backColor(), kCouleurRéussi);
    EXPECT_FALSE(form.CmdTest->Visible());
    EXPECT_TRUE(form.PictDonc->Visible());
    // Must stop the test when empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(form.impressions.empty());
    // The title has to be the last thing shown, after the summary.
    EXPECT_EQ(form.impressions.back(),
              (Impression{Impression::Consigne,
                          activities::lesDouze().activités.at(c.activité - 1).titre, 0}));
    // Indexed by the activity's own number, unlike LblNumAct. It stays empty here, whereas the
    // altitude activities store the name of the line found.
    EXPECT_EQ(form.NomDroite[static_cast<std::size_t>(c.activité)], std::string());
}

// The indentation differs between activities and matters: three spaces in most lines, two in
// activity 11, none in the first line of 12. Literals that follow each other without a comma form
// one line, as with the parameters of Cm0 in activities 10 and 12; a comma added between them
// would make two expected lines.
INSTANTIATE_TEST_SUITE_P(
    Activities, CompletionLines,
    ::testing::Values(
        Complétion{
            1,
            {"   Objet dessinable M, particularités: nom au-dessus, marque épaisse",
             "   Objet dessinable M0, particularités: non dessiné",
             "Cm0 (touche R) position mémorisée de A, B", "   Paramètres pour Cm0: 0.6 0.4 0.4 0.3",
             "Le point M doit coller au point I", "Objets libres bloqués: M,M0"}},
        Complétion{2,
                   {"   Objet dessinable M, particularités: non dessiné",
                    "   Objet dessinable M0, particularités: non dessiné",
                    "   Objet dessinable N, particularités: non dessiné",
                    "   Objet dessinable N0, particularités: non dessiné",
                    "Le point M doit coller au point M1", "Le point N doit coller au point N1",
                    "Objets libres bloqués: M,M0,N,N0"}},
        Complétion{3,
                   {"   Objet dessinable M, particularités: non dessiné",
                    "   Objet dessinable M0, particularités: non dessiné",
                    "   Objet dessinable N, particularités: non dessiné",
                    "   Objet dessinable N0, particularités: non dessiné",
                    "Le point M doit coller au point M1", "Le point N doit coller au point N1",
                    "Objets libres bloqués: M,M0,N,N0"}},
        Complétion{
            8,
            {"   Objet dessinable M, particularités: nom au-dessus, nom à droite, marque fine",
             "   Objet dessinable N, particularités: nom au-dessus, nom à droite, marque fine",
             "   Objet dessinable M0, particularités: non dessiné",
             "   Objet dessinable N0, particularités: non dessiné",
             "Le point M doit coller au point S", "Le point N doit coller au point N1",
             "Objets libres bloqués: M,N,M0,N0"}},
        Complétion{9,
                   {"   Objet dessinable M, particularités: marque fine",
                    "   Objet dessinable N, particularités: marque fine",
                    "Cm0 (touche R) position mémorisée de Roxy, M01, N01",
                    "Objets libres bloqués: M01,N01"}},
        Complétion{10,
                   {"   Paramètres pour Cm0: -0.17307692308 -0.13461538462 -0.36919305822 "
                    "0.84596529108 0.30094473462 0.60104579545 0.36783422002 0.50304336249 "
                    "1.72924562517",
                    "   Objet dessinable M01, particularités: non dessiné",
                    "   Objet dessinable N01, particularités: non dessiné",
                    "   Objet dessinable M, particularités: non dessiné",
                    "   Objet dessinable N, particularités: non dessiné",
                    "Objets libres bloqués: M,N,M01,N01"}},
        Complétion{11,
                   {"  Objet dessinable E, particularités: nom au-dessus",
                    "  Objet dessinable F, particularités: nom au-dessous, nom à droite",
                    "  Objet dessinable E0, particularités: non dessiné",
                    "  Objet dessinable F0, particularités: non dessiné",
                    "E5 image de A par la translation de vecteur vec(A,A1)",
                    "F2 image de B par la translation de vecteur vec(B,B1)", "test=1", "tst1=1",
                    "tst2=1", "Objets libres bloqués: E,F,E0,F0"}},
        Complétion{12,
                   {"Objet dessinable N, particularités: nom au-dessous, nom à droite, marque "
                    "épaisse",
                    "Paramètres pour Cm0: 20.0000000002 -18.88923127839 74.10690885054 "
                    "-3.21393804843 3.83022221559 1.69047304696 3.62523114815",
                    "Le point N doit coller au point S", "Objets libres bloqués: N"}}),
    [](const auto& essai) { return "activity" + std::to_string(essai.param.activité); });

// One solved altitude: the values given to the figure's three variables, and the name and closing
// lines that must follow from them.
struct Hauteur {
    int activité;
    // Kept as text because the three values are used twice, in the line sent ("tst2=1") and in the
    // frozen line expected back ("tst2 = 1").
    const char* tst2;
    const char* tst3;
    const char* tst4;
    // Written as a parenthesis and two letters; the test's name takes the two characters after the
    // parenthesis.
    const char* nom;
    std::vector<const char*> issue;  // the lines after the three locking lines
    bool piloteDeM = false;          // M moves through a drawn driver M0, hidden and locked too
};

// Runs the altitude activities, where the lines sent depend on the values of tst2, tst3 and tst4
// at the moment of the click.
class AltitudeCompletion : public CompletionTest, public ::testing::WithParamInterface<Hauteur> {};

TEST_P(AltitudeCompletion, FreezesTheVariablesAndDrawsTheAltitudeThatWasChosen) {
    const Hauteur& h = GetParam();
    // The three variables are set before "test=1", so they already hold the chosen case when the
    // button is pressed.
    const Lignes reçues =
        résout(h.activité, {"tst2=" + std::string(h.tst2), "tst3=" + std::string(h.tst3),
                            "tst4=" + std::string(h.tst4)});
    // The expected list is built in the order of sending: hiding, the driver's pair if there is
    // one, freezing, locking and sticking, then the case's own ending. Activity 4 with (CH) gives
    // 3 + 6 + 3 = 12 lines, and activity 7 gives 3 + 2 + 6 + 5 = 16.
    Lignes attendues = {
        "   Objet dessinable M, particularités: non dessiné",
        "   Objet dessinable N, particularités: non dessiné",
        "   Objet dessinable N0, particularités: non dessiné",
    };
    // M0 is locked by a line of its own, ahead of the frozen values, and not in the common list
    // "M,N,N0" further down.
    if (h.piloteDeM) {
        attendues.push_back("   Objet dessinable M0, particularités: non dessiné");
        attendues.push_back("Objets libres bloqués: M0");
    }
    // The form "tst2 = 1" holds for values without a sign. A negative value comes back as "tst3
    // =-2", so a case with one would not match the strings built here.
    for (const std::string& l : {
             "tst2 = " + std::string(h.tst2),
             "tst3 = " + std::string(h.tst3),
             "tst4 = " + std::string(h.tst4),
             std::string("Objets libres bloqués: M,N,N0"),
             std::string("Le point M doit coller au point O"),
             std::string("Le point N doit coller au point S"),
         })
        attendues.push_back(l);
    attendues.insert(attendues.end(), h.issue.begin(), h.issue.end());
    EXPECT_EQ(reçues, attendues);
    EXPECT_EQ(erreurs, Lignes());
    EXPECT_EQ(form.NomDroite[static_cast<std::size_t>(h.activité)], std::string(h.nom));
    EXPECT_EQ(form.LblNumAct(h.activité - 1).backColor(), kCouleurRéussi);
}

// Shared by the (CH) cases of activities 4 and 6, so a change here alters what both expect.
const std::vector<const char*> kCH = {
    "H point d'intersection des droites (MN) et (AB)",
    "   Objet dessinable H, particularités: nom au-dessus, nom à gauche",
    "m1 marque l'angle droit en K'1 à la droite (K'1C)"};
const std::vector<const char*> kAH = {
    "   Objet dessinable A, particularités: nom au-dessus, nom à droite",
    "H point d'intersection des droites (MN) et (BC)",
    "   Objet dessinable H, particularités: nom au-dessous, nom à gauche",
    "m2 marque l'angle droit en K'2 à la droite (K'2A)"};

// In activity 4 each variable set to 1 picks one altitude: tst2 gives (CH), tst3 (AH), tst4 (BH).
// Activity 6 expects (BH) with all three at 0, and (CH) when tst2 and tst3 are both 1. The (BH)
// endings are written out each time because the name of H is placed differently in each activity.
INSTANTIATE_TEST_SUITE_P(
    Altitudes, AltitudeCompletion,
    ::testing::Values(Hauteur{4, "1", "0", "0", "(CH)", kCH},
                      Hauteur{4, "0", "1", "0", "(AH)", kAH},
                      Hauteur{4,
                              "0",
                              "0",
                              "1",
                              "(BH)",
                              {"   Objet dessinable B, particularités: bleu, nom au-dessous",
                               "H point d'intersection des droites (MN) et (AC)",
                               "   Objet dessinable H, particularités: nom au-dessus",
                               "m3 marque l'angle droit en K'3 à la droite (K'3B)"}},
                      Hauteur{5,
                              "0",
                              "0",
                              "1",
                              "(BH)",
                              {"   Objet dessinable B, particularités: bleu, nom au-dessous",
                               "H point d'intersection des droites (MN) et (AC)",
                               "   Objet dessinable H, particularités: nom au-dessus, nom à droite",
                               "m3 marque l'angle droit en K'3 à la droite (K'3B)"}},
                      Hauteur{6,
                              "0",
                              "0",
                              "0",
                              "(BH)",
                              {"   Objet dessinable B, particularités: bleu, nom au-dessous",
                               "H point d'intersection des droites (MN) et (AC)",
                               "m3 marque l'angle droit en K'3 à la droite (K'3B)"}},
                      Hauteur{6, "1", "1", "0", "(CH)", kCH},
                      Hauteur{7,
                              "0",
                              "0",
                              "1",
                              "(BH)",
                              {"   Objet dessinable B, particularités: bleu, nom au-dessous",
                               "H point d'intersection des droites (MN) et (AC)",
                               "   Objet dessinable H, particularités: nom à droite",
                               "A la place de H, afficher:  H",
                               "m3 marque l'angle droit en K'3 à la droite (K'3B)"},
                              true}),
    [](const auto& essai) {
        // Activity 4 with (CH) becomes "activity4_CH_10". tst4 is left out, so two cases differing
        // by it alone would get the same name, which GoogleTest refuses. Values used here must
        // also be plain digits, since a point or a minus sign is not allowed in a test name.
        return "activity" + std::to_string(essai.param.activité) + "_" +
               std::string(essai.param.nom + 1, 2) + "_" + essai.param.tst2 + essai.param.tst3;
    });

// Neither 0.25 nor -2 equals 1, so they count for neither (CH) nor (AH), and the name expected is
// (BH).
TEST_F(CompletionTest, AFrozenValueThatIsNotOneIsWrittenInFull) {
    const Lignes reçues = résout(4, {"tst2=0.25", "tst3=-2", "tst4=1"});
    ASSERT_GE(reçues.size(), 6u);
    EXPECT_EQ(reçues[3], "tst2 = 0.25");
    // The minus sign takes the place of the space after the equals sign.
    EXPECT_EQ(reçues[4], "tst3 =-2");
    EXPECT_EQ(reçues[5], "tst4 = 1");
    EXPECT_EQ(form.NomDroite[4], "(BH)");
}

// Checks that the name of the altitude chosen by tst3 is put into the summary sentences, at the
// first and third texts after the opening impression. The count is asserted first because the
// entries are read by index.
TEST_F(CompletionTest, Activity4SolvedFromASummarisesWithItsName) {
    résout(4, {"tst2=0", "tst3=1", "tst4=0"});
    ASSERT_EQ(form.impressions.size(), 5u);
    EXPECT_EQ(form.impressions[1].texte, "La droite (AH) passe par un sommet du triangle ABC\r");
    EXPECT_EQ(form.impressions[3].texte,
              "Donc la droite (AH) est une des hauteurs du triangle ABC.");
}

// Activity 3 is failed, left, solved, left again and reopened. Its label is number 2, and résout
// comes back to it by itself because activity 1 is then current. The second departure matters
// most: leaving turns a failed activity grey and must not do so to a solved one.
TEST_F(CompletionTest, AGreyActivityThatIsSolvedTurnsGreenAndStaysGreen) {
    teste(3);
    form.LblNumAct_Click(0);
    ASSERT_EQ(form.LblNumAct(2).backColor(), shell::kCouleurEssayé);
    résout(3);
    EXPECT_EQ(form.LblNumAct(2).backColor(), kCouleurRéussi);
    form.LblNumAct_Click(0);
    EXPECT_EQ(form.LblNumAct(2).backColor(), kCouleurRéussi);
    form.LblNumAct_Click(2);
    EXPECT_FALSE(form.CmdTest->Visible()) << "a solved activity is never tested again";
}

}  // namespace
