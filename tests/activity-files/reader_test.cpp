// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The activity file reader: what a well-written file gives, and each fault an author can make,
// told in French at its line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../figure/typography.h"
#include "activities/ActivityReader.h"
#include "activities/FigureTexts.h"

namespace {

using activities::Activité;
using activities::Contrôle;
using activities::Ensemble;
using activities::litChemin;
using activities::litTexte;

// A whole activity, one section of each kind; line numbers below count from its first line.
const std::string kActivité =
    "Titre :\n"                                             // 1
    "Milieu\n"                                              // 2
    "\n"                                                    // 3
    "Consigne :\n"                                          // 4
    "Déplace M\n"                                           // 5
    "sur le milieu.\u00A0\u00A0\n"                          // 6
    "\n"                                                    // 7
    "Résumé :\n"                                            // 8
    "La droite {droite} est tracée\n"                       // 9
    "Donc M est le milieu.\n"                               // 10
    "Info-bulle :\n"                                        // 11
    "\" Milieu  \"\n"                                       // 12
    "Réussite si :\n"                                       // 13
    "test = 1\n"                                            // 14
    "Figure :\n"                                            // 15
    "Figure géométrique\r\n"                                // 16
    "Numéro de version: 2\r\n"                              // 17
    "A point libre\r\n"                                     // 18
    "   Objet libre A, paramètres: 0.6, 0.33\r\n"           // 19
    "B point libre\r\n"                                     // 20
    "   Objet libre B, paramètres: 2, 2\r\n"                // 21
    "M point libre\r\n"                                     // 22
    "   Objet libre M, paramètres: 1, 1\r\n"                // 23
    "I milieu du segment [AB]\r\n"                          // 24
    "test = µ(MI<0.04)\r\n"                                 // 25
    "t2 = 1\r\n"                                            // 26
    "\n"                                                    // 27
    "Complétion :\n"                                        // 28
    "   Objet dessinable M, particularités: non dessiné\n"  // 29
    "Valeurs figées :\n"                                    // 30
    "t2\n"                                                  // 31
    "Complétion si t2 = 1 :\n"                              // 32
    "Le point M doit coller au point I\n"                   // 33
    "Droite si t2 = 1 :\n"                                  // 34
    "(AB)\n"                                                // 35
    "Complétion sinon :\n"                                  // 36
    "Objets libres bloqués: M\n"                            // 37
    "Droite sinon :\n"                                      // 38
    "(AM)\n"                                                // 39
    "Vérification :\n"                                      // 40
    "> value test\n"                                        // 41
    "0\n";                                                  // 42

// kActivité with one line replaced (1-based), or removed where `par` is null.
std::string avecLigne(int numéro, const char* par) {
    // Copies the text line by line, counting from 1. A number outside 1 to 42 matches no line and
    // gives back the text unchanged. Replacing a line by one line keeps the numbers of those after
    // it; a null `par`, or a `par` with line ends inside, shifts them.
    std::string out;
    std::size_t début = 0;
    for (int n = 1; début < kActivité.size(); ++n) {
        // `fin` is one past the line's end, so each piece carries its own newline. The text must
        // end with a newline: otherwise find gives npos, npos + 1 wraps to 0, and the loop goes
        // back to the start without end.
        const std::size_t fin = kActivité.find('\n', début) + 1;
        // A replacement gets a bare newline, so a figure line, which ends in "\r\n" in kActivité,
        // loses its "\r" unless `par` brings one.
        if (n != numéro)
            out += kActivité.substr(début, fin - début);
        else if (par)
            out += std::string(par) + "\n";
        début = fin;
    }
    return out;
}

// Gives the text of the first error only, or an empty string when there is none, so that comparing
// with "" checks for a clean read and shows the message when it fails.
std::string erreurDe(const Ensemble& e) {
    const std::vector<activities::Erreur> erreurs = e.erreurs();
    return erreurs.empty() ? std::string() : erreurs.front().texte();
}

TEST(ActivityReader, AWholeActivityReadsIntoItsFields) {
    const Ensemble e = litTexte(kActivité);
    // Fatal, as is the size check below: the rest of the test indexes into the activity and would
    // read an absent one.
    ASSERT_EQ(erreurDe(e), "");
    ASSERT_EQ(e.activités.size(), 1u);
    const Activité& a = e.activités[0];
    EXPECT_EQ(a.titre, "Milieu");
    EXPECT_EQ(a.consigne, "Déplace M\rsur le milieu.\u00A0\u00A0");
    // The summary stays split by line, and the line break is held as a "\r" at the end of the
    // first string; the last has none.
    EXPECT_EQ(a.résumé, (std::vector<std::string>{"La droite {droite} est tracée\r",
                                                  "Donc M est le milieu."}));
    EXPECT_FALSE(a.résuméAéré);
    // Only the outer quotes go: the blank before the word and the two after it are part of the
    // tooltip.
    EXPECT_EQ(a.infoBulle, " Milieu  ");
    // The section's line is "test = 1"; only the name is kept, since 1 is the one value a success
    // can be written with.
    EXPECT_EQ(a.réussite, "test");
    EXPECT_EQ(a.ligneDeLaFigure, 16);
    // Unlike the other sections, the figure is one string whose lines keep their "\r\n".
    EXPECT_TRUE(a.figure.starts_with("Figure géométrique\r\nNuméro de version: 2\r\n"));
    EXPECT_TRUE(a.figure.ends_with("t2 = 1\r\n")) << "the empty line before the next heading";
    // The three blanks that open the line are kept.
    EXPECT_EQ(a.complétion,
              (std::vector<std::string>{"   Objet dessinable M, particularités: non dessiné"}));
    EXPECT_EQ(a.valeursFigées, (std::vector<std::string>{"t2"}));
    ASSERT_EQ(a.cas.size(), 1u);
    EXPECT_EQ(a.cas[0].variable, "t2");
    EXPECT_EQ(a.cas[0].valeur, 1.0);
    EXPECT_EQ(a.cas[0].lignes, (std::vector<std::string>{"Le point M doit coller au point I"}));
    EXPECT_EQ(a.cas[0].droite, "(AB)");
    ASSERT_TRUE(a.sinon);
    EXPECT_EQ(a.sinon->lignes, (std::vector<std::string>{"Objets libres bloqués: M"}));
    EXPECT_EQ(a.sinon->droite, "(AM)");
    EXPECT_EQ(a.vérification, (std::vector<std::string>{"> value test", "0"}));
    EXPECT_EQ(a.ligneDeLaVérification, 41);

    // Addresses are compared, so the choice has to point into the activity itself. With t2 at 1
    // the only case matches; with t2 at 0 none does and `sinon` is chosen.
    EXPECT_EQ(a.casChoisi({{"t2", 1.0}}), &a.cas[0]);
    EXPECT_EQ(a.casChoisi({{"t2", 0.0}}), &*a.sinon);
}

TEST(ActivityReader, ATextLineLosesItsQuotesOnlyWhereItHasThemAtBothEnds) {
    const struct {
        const char* ligne;
        const char* lu;
    } cas[] = {
        {"\" Milieu  \"", " Milieu  "}, {"\"\"", ""}, {"\"Milieu", "\"Milieu"},
        {"Milieu\"", "Milieu\""},       {"\"", "\""}, {"a \"b\" c", "a \"b\" c"},
    };
    for (const auto& c : cas) {
        const Ensemble e = litTexte(avecLigne(12, c.ligne));
        // Fatal, so that an unexpected error is reported with its sample before the activity's
        // fields are compared.
        ASSERT_EQ(erreurDe(e), "") << c.ligne;
        EXPECT_EQ(e.activités[0].infoBulle, c.lu) << c.ligne;
    }
}

TEST(ActivityReader, WindowsLineEndsAByteOrderMarkAndAnAiredSummaryReadAlike) {
    std::string crlf;
    for (char c : avecLigne(8, "Résumé aéré :")) {
        // Adds "\r" only where it is missing. The figure's lines already have one, and a second
        // would give "\r\r\n". The empty() test guards back() if the text opened with a newline.
        if (c == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
        crlf += c;
    }
    // The mark sits right before "Titre :", so the first heading is recognised only if the reader
    // skips those three bytes.
    const Ensemble e = litTexte("\xEF\xBB\xBF" + crlf);
    ASSERT_EQ(erreurDe(e), "");
    const Activité& a = e.activités[0];
    EXPECT_TRUE(a.résuméAéré);
    EXPECT_EQ(a.titre, "Milieu");
    // No "\r" is left from the Windows line end; in a summary it would pass for a line break.
    EXPECT_EQ(a.résumé.back(), "Donc M est le milieu.");
    EXPECT_TRUE(a.figure.ends_with("t2 = 1\r\n"));
}

// One row of the fault table: `texte` is the whole file to read, and `attendue` the full message
// of its first error. `cas` becomes part of the test's name, so it must be unique and made of
// ASCII letters, digits or underscores.
struct Faute {
    const char* cas;
    std::string texte;
    const char* attendue;
};

// Adds nothing to its base: it gives the table below a suite name and GetParam().
class ReaderFaults : public ::testing::TestWithParam<Faute> {};

TEST_P(ReaderFaults, AreToldAtTheirLineInFrench) {
    const Ensemble e = litTexte(GetParam().texte);
    EXPECT_EQ(erreurDe(e), figure::testing::fr(GetParam().attendue));
    // An activity that cannot be read keeps its place, with its error.
    ASSERT_EQ(e.activités.size(), 1u);
    // The fault is kept in the activity, not only in the set's list of errors, so a caller going
    // through the activities can tell which one failed.
    EXPECT_TRUE(e.activités[0].erreur);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, ReaderFaults,
    ::testing::Values(
        Faute{"TitleMissing", avecLigne(1, "Nom :"),
              "Activité 1, ligne 1 : « Nom : » est en dehors de toute section : une activité "
              "commence par un titre de section, par exemple « Titre : »"},
        Faute{"TitleMissingWithItsText", avecLigne(2, nullptr).substr(8),
              "Activité 1 : la section « Titre : » manque"},
        Faute{"InstructionMissing", avecLigne(4, "Réflexion :"),
              "Activité 1 : la section « Consigne : » manque"},
        Faute{"TooltipMissing", avecLigne(11, "Note :"),
              "Activité 1 : la section « Info-bulle : » manque"},
        Faute{"SuccessMissing", avecLigne(13, "But :"),
              "Activité 1 : la section « Réussite si : » manque"},
        Faute{"FigureMissing", avecLigne(15, "Dessin :"),
              "Activité 1 : la section « Figure : » manque"},
        Faute{"TitleRepeated", avecLigne(3, "Titre :"),
              "Activité 1, ligne 3 : « Titre : » est déjà à la ligne 1 : une section ne "
              "s'écrit qu'une fois"},
        Faute{"InstructionRepeated", avecLigne(7, "Consigne :"),
              "Activité 1, ligne 7 : « Consigne : » est déjà à la ligne 4 : une section ne "
              "s'écrit qu'une fois"},
        Faute{"FigureRepeated", avecLigne(27, "Figure :"),
              "Activité 1, ligne 27 : « Figure : » est déjà à la ligne 15 : une section ne "
              "s'écrit qu'une fois"},
        Faute{"CaseRepeated", avecLigne(36, "Complétion si t2 = 1 :"),
              "Activité 1, ligne 36 : « Complétion si t2 = 1 : » est déjà à la ligne 32 : une "
              "section ne s'écrit qu'une fois"},
        Faute{"InstructionMisspelt", avecLigne(4, "Consigen :"),
              "Activité 1, ligne 4 : « Consigen : » n'est pas un titre de section ; vouliez-vous "
              "écrire « Consigne : » ?"},
        Faute{"SummaryWithoutAccents", avecLigne(8, "Resume :"),
              "Activité 1, ligne 8 : « Resume : » n'est pas un titre de section ; vouliez-vous "
              "écrire « Résumé : » ?"},
        Faute{"TitleInLowerCase", avecLigne(1, "titre :"),
              "Activité 1, ligne 1 : « titre : » n'est pas un titre de section ; vouliez-vous "
              "écrire « Titre : » ?"},
        Faute{"TooltipWithoutHyphen", avecLigne(11, "Info bulle :"),
              "Activité 1, ligne 11 : « Info bulle : » n'est pas un titre de section ; "
              "vouliez-vous écrire « Info-bulle : » ?"},
        Faute{"FigurePlural", avecLigne(15, "Figures :"),
              "Activité 1, ligne 15 : « Figures : » n'est pas un titre de section ; "
              "vouliez-vous écrire « Figure : » ?"},
        Faute{"FrozenValuesMisspelt", avecLigne(30, "Valeur figées :"),
              "Activité 1, ligne 30 : « Valeur figées : » n'est pas un titre de section ; "
              "vouliez-vous écrire « Valeurs figées : » ?"},
        Faute{"ChecksMisspelt", avecLigne(40, "Verifications :"),
              "Activité 1, ligne 40 : « Verifications : » n'est pas un titre de section ; "
              "vouliez-vous écrire « Vérification : » ?"},
        Faute{"ConditionMisspelt", avecLigne(32, "Complétion si t2 :"),
              "Activité 1, ligne 32 : « Complétion si t2 : » : une condition s'écrit "
              "« Complétion si NOM = NOMBRE : », par exemple « Complétion si tst2 = 1 : »"},
        Faute{"ConditionOnAValueNotFrozen", avecLigne(32, "Complétion si t3 = 1 :"),
              "Activité 1, ligne 32 : « t3 » n'est pas dans la section « Valeurs figées : » : "
              "une condition lit une valeur figée"},
        Faute{"TextAfterTheHeading", avecLigne(1, "Titre : Milieu"),
              "Activité 1, ligne 1 : rien ne suit « Titre : » sur sa ligne : le contenu de la "
              "section commence à la ligne suivante"},
        Faute{"TitleOnTwoLines", avecLigne(3, "d'un segment"),
              "Activité 1, ligne 3 : la section « Titre : » tient sur une seule ligne"},
        Faute{"TitleEmpty", avecLigne(2, ""),
              "Activité 1, ligne 1 : la section « Titre : » est vide : son texte s'écrit à la "
              "ligne suivante"},
        Faute{"SuccessWithoutEquals", avecLigne(14, "test"),
              "Activité 1, ligne 14 : « test » : la réussite s'écrit « NOM = 1 », par exemple "
              "« test = 1 »"},
        Faute{"SuccessOnAnUnknownValue", avecLigne(14, "tst9 = 1"),
              "Activité 1, ligne 14 : la figure n'a pas de valeur « tst9 »"},
        Faute{"FrozenValueNotAName", avecLigne(31, "t 2"),
              "Activité 1, ligne 31 : « t 2 » n'est pas un nom de valeur de la figure : un nom "
              "par ligne, par exemple « tst2 »"},
        Faute{"TwoSummaries", avecLigne(10, "Résumé aéré :"),
              "Activité 1, ligne 10 : « Résumé : » et « Résumé aéré : » ne vont pas ensemble : "
              "le résumé s'écrit une fois"},
        Faute{"SetHeadingInAnActivity", avecLigne(3, "Activité :"),
              "Activité 1, ligne 3 : « Activité : » ne s'écrit que dans un fichier d'ensemble, "
              "qui commence par « Ensemble : »"}),
    [](const ::testing::TestParamInfo<Faute>& p) { return std::string(p.param.cas); });

// A near miss is offered its heading within one change of a short name and two of a name of six
// letters or more; further off, the line is a line of its section like any other.
TEST(ActivityReader, ANearMissIsOfferedItsHeadingUpToTwoChangesFromSixLetters) {
    // The allowance follows the length of the real heading, not of what was typed: "Figu" has four
    // letters but is measured against the six of "Figure", so its two changes are accepted.
    const struct {
        const char* ligne;
        const char* proposé;  // null: read as a line of the instruction
    } cas[] = {
        {"Titr :", "Titre"},       // 5 letters, 1 change
        {"Tit :", nullptr},        // 5 letters, 2 changes
        {"Figu :", "Figure"},      // 6 letters, 2 changes
        {"Fig :", nullptr},        // 6 letters, 3 changes
        {"Résu :", "Résumé"},      // 6 letters, 2 changes
        {"Consig :", "Consigne"},  // 8 letters, 2 changes
        {"Consi :", nullptr},      // 8 letters, 3 changes
    };
    for (const auto& c : cas) {
        const Ensemble e = litTexte(avecLigne(7, c.ligne));
        if (!c.proposé) {
            EXPECT_EQ(erreurDe(e), "") << c.ligne;
            EXPECT_TRUE(e.activités[0].consigne.ends_with(c.ligne)) << e.activités[0].consigne;
            // With no heading to offer there is no message to compare; going on would also append
            // a null pointer to a string.
            continue;
        }
        EXPECT_EQ(erreurDe(e),
                  figure::testing::fr("Activité 1, ligne 7 : « " + std::string(c.ligne) +
                                      " » n'est pas un titre de section ; "
                                      "vouliez-vous écrire « " +
                                      c.proposé + " : » ?"))
            << c.ligne;
    }
}

// The engine's own message follows the place in the file; whatever its words, the line is the
// file's and the text is the line's.
TEST(ActivityReader, AFigureLineThatCannotBeReadIsToldAtItsLineOfTheFile) {
    const Ensemble e = litTexte(avecLigne(24, "I milieux du segment [AB]"));
    ASSERT_EQ(e.activités.size(), 1u);
    ASSERT_TRUE(e.activités[0].erreur);
    const activities::Erreur& erreur = *e.activités[0].erreur;
    EXPECT_EQ(erreur.ligne, 24);
    // Activities are numbered from 1, even when the file holds a single one.
    EXPECT_EQ(erreur.activité, 1);
    EXPECT_TRUE(erreur.texte().starts_with(figure::testing::fr("Activité 1, ligne 24 : ")))
        << erreur.texte();
    // `message` is the error without its place; texte() puts the activity and the line in front of
    // it.
    EXPECT_NE(erreur.message.find("milieux du segment [AB]"), std::string::npos) << erreur.message;

    // Not read through the engine, the same text is taken as it stands.
    EXPECT_FALSE(litTexte(avecLigne(24, "I milieux du segment [AB]"), Contrôle::FigureNonLue)
                     .activités[0]
                     .erreur);
}

// The completion is sent to the figure along each way it can take, as a success would send it.
TEST(ActivityReader, ACompletionLineThatCannotBeReadIsToldAtItsLineOfTheFile) {
    for (const auto& [numéro, ligne] :
         {std::pair{29, "   Objet dessinable Z, particularités: non dessiné"},
          std::pair{33, "Le point M doit coller au point J"},
          std::pair{37, "Objets libres bloqués: Q"}}) {
        // The default check reads the figure and then its completion; FigureLue, used below, stops
        // after the figure, and FigureNonLue sends neither to the engine.
        const Ensemble e = litTexte(avecLigne(numéro, ligne));
        ASSERT_TRUE(e.activités[0].erreur) << ligne;
        EXPECT_EQ(e.activités[0].erreur->ligne, numéro) << ligne;
        EXPECT_TRUE(litTexte(avecLigne(numéro, ligne), Contrôle::FigureLue).erreurs().empty())
            << "the figure alone reads";
    }
}

TEST(ActivityReader, FigureLinesWithAColonAreNeverHeadings) {
    // "Numéro de version: 2" and "Position de Roxy: …" have words after the colon; a macro's
    // question ends with " ?"; a line opening with a blank is a line of its section.
    const Ensemble e =
        litTexte(avecLigne(18, "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\r\nA point libre"));
    // The replacement holds a line end of its own: it adds a line before "A point libre" instead
    // of taking its place, since the segment [AB] still needs A.
    ASSERT_EQ(erreurDe(e), "");
    EXPECT_NE(e.activités[0].figure.find("Position de Roxy: Xmin: -5"), std::string::npos);
    // The heading's words with three blanks in front stay content of "Complétion :". The engine is
    // left out because such a line is no completion it has to understand.
    const Ensemble indenté = litTexte(avecLigne(29, "   Titre :"), Contrôle::FigureNonLue);
    ASSERT_EQ(erreurDe(indenté), "");
    EXPECT_EQ(indenté.activités[0].complétion, (std::vector<std::string>{"   Titre :"}));
}

// "D" is column 1 and the lone byte after it column 2. That byte opens a three-byte sequence in
// UTF-8, and the "p" that follows cannot continue it.
TEST(ActivityReader, BadEncodingIsToldAtItsLineAndColumn) {
    const Ensemble e = litTexte(avecLigne(5, "D\xE9place M"));  // Latin-1 é
    EXPECT_EQ(erreurDe(e),
              figure::testing::fr(
                  "Activité 1, ligne 5 : le texte n'est pas en UTF-8 (colonne 2) : enregistrez le "
                  "fichier avec le codage UTF-8"));
    // Past a long run of ASCII, read many bytes at a time.
    const std::string longue = std::string(70, 'a') + "\xFF";
    EXPECT_EQ(erreurDe(litTexte(avecLigne(5, longue.c_str()))),
              figure::testing::fr(
                  "Activité 1, ligne 5 : le texte n'est pas en UTF-8 (colonne 71) : enregistrez le "
                  "fichier avec le codage UTF-8"));
    // In order: a sequence cut short by the line's end, an overlong form of "/", the first and
    // last surrogates (U+D800 and U+DFFF), a value just past U+10FFFF, and a continuation byte
    // with nothing before it.
    for (const char* mauvais :
         {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_TRUE(litTexte(avecLigne(2, mauvais)).activités[0].erreur) << mauvais;
    // The code points on either side of the surrogates are text.
    for (const char* bon : {"\xED\x9F\xBF", "\xEE\x80\x80"})
        EXPECT_EQ(erreurDe(litTexte(avecLigne(2, bon))), "") << bon;
}

TEST(ActivityReader, BoundsOnFilesAndLines) {
    // One byte over the limit. The message names the set and no line, as the size concerns the
    // file as a whole.
    EXPECT_EQ(erreurDe(litTexte(std::string(activities::kTailleMaxFichier + 1, 'a'))),
              figure::testing::fr(
                  "Ensemble : le fichier a 1048577 octets, au plus 1048576 sont possibles"));
    // Here the message has a line, and only activity 1 is at fault: 4001 bytes where 4000 are
    // allowed.
    const std::string longue(activities::kLongueurMaxLigne + 1, 'x');
    EXPECT_EQ(erreurDe(litTexte(avecLigne(5, longue.c_str()))),
              figure::testing::fr(
                  "Activité 1, ligne 5 : la ligne a 4001 octets, au plus 4000 sont possibles"));
    // The bounds themselves are allowed: whatever else is told, not the size.
    const std::string pleine(activities::kLongueurMaxLigne, 'x');
    // Two bytes are added at a time and the limit is even, so the text stops at exactly 1048576
    // bytes, not one past it.
    std::string lignesCourtes;
    while (lignesCourtes.size() < activities::kTailleMaxFichier) lignesCourtes += "x\n";
    // The text of short lines has no heading and so does give an error; only the wording shared by
    // the two size messages is looked for.
    for (const std::string& àLaBorne : {avecLigne(5, pleine.c_str()), lignesCourtes}) {
        const std::string erreur = erreurDe(litTexte(àLaBorne));
        EXPECT_EQ(erreur.find("octets, au plus"), std::string::npos) << erreur;
    }
}

// A frozen value's name: letters without accents, digits, "_" and "'", 64 at most.
TEST(ActivityReader, AFrozenValuesNameIsMadeOfLettersDigitsUnderscoresAndQuotes) {
    // The length limit is met from both sides: 64 characters pass and 65 do not.
    const std::string longueMax(64, 'x');
    const std::string tropLongue(65, 'x');
    // The samples are the ends of each allowed range (a and z, A and Z, 0 and 9) and the two
    // signs.
    for (const std::string& nom :
         {std::string("a"), std::string("z"), std::string("A"), std::string("Z"), std::string("x0"),
          std::string("x9"), std::string("_"), std::string("x'"), longueMax}) {
        const Ensemble e = litTexte(avecLigne(31, ("t2\n" + nom).c_str()), Contrôle::FigureNonLue);
        ASSERT_EQ(erreurDe(e), "") << nom;
        EXPECT_EQ(e.activités[0].valeursFigées, (std::vector<std::string>{"t2", nom}));
    }
    // These sit just outside the ranges: "`" and "{" around a to z, "@" and "[" around A to Z, "/"
    // before 0. The "é" fails as an accented letter and the last as one character too long.
    for (const std::string& nom :
         {std::string("x`"), std::string("x{"), std::string("x@"), std::string("x["),
          std::string("x/"), std::string("é"), tropLongue}) {
        EXPECT_EQ(erreurDe(litTexte(avecLigne(31, ("t2\n" + nom).c_str()), Contrôle::FigureNonLue)),
                  figure::testing::fr("Activité 1, ligne 32 : « " + nom +
                                      " » n'est pas un nom de valeur de la figure : un nom par "
                                      "ligne, par exemple « tst2 »"))
            << nom;
    }
}

// A set file of n copies of the activity, with a broken one at place `cassée` (1-based; 0 for
// none).
std::string ensembleDe(int n, int cassée = 0) {
    // The head takes three lines: heading, title and an empty one. Each activity then adds 43, its
    // "Activité :" line and the 42 of kActivité; the line numbers expected in the tests below rest
    // on these counts.
    std::string t = "Ensemble :\nMes activités\n\n";
    for (int k = 1; k <= n; ++k)
        t +=
            "Activité :\n" + (k == cassée ? avecLigne(24, "I milieux du segment [AB]") : kActivité);
    return t;
}

TEST(ActivitySets, OneFileHoldsSeveralInTheBoardsOrder) {
    // The broken activity is the middle one, so a reader that stopped at the first fault would
    // lose the third.
    const Ensemble e = litTexte(ensembleDe(3, 2));
    EXPECT_EQ(e.titre, "Mes activités");
    ASSERT_EQ(e.activités.size(), 3u);
    EXPECT_FALSE(e.activités[0].erreur);
    EXPECT_FALSE(e.activités[2].erreur) << "the others work";
    ASSERT_TRUE(e.activités[1].erreur);
    // Lines of the file: 3 of the set's head, 43 for the first activity, its "Activité :" line.
    EXPECT_EQ(e.activités[1].erreur->ligne, 3 + 43 + 1 + 24);
    EXPECT_TRUE(
        e.activités[1].erreur->texte().starts_with(figure::testing::fr("Activité 2, ligne 71 : ")));
    // Two whole activities come before this one: 3 + 86 + 1 + 16 = 106. The broken one does not
    // upset the count.
    EXPECT_EQ(e.activités[2].ligneDeLaFigure, 3 + 2 * 43 + 1 + 16);
}

// The set's last activity ends with the file: a line of it that is not UTF-8 is told there too.
TEST(ActivitySets, ALineNotInUtf8InTheLastActivityIsToldAtItsLine) {
    const Ensemble e = litTexte(ensembleDe(1) + "Activité :\n" + avecLigne(5, "D\xE9place M"));
    ASSERT_EQ(e.activités.size(), 2u);
    EXPECT_FALSE(e.activités[0].erreur);
    ASSERT_TRUE(e.activités[1].erreur);
    EXPECT_EQ(
        e.activités[1].erreur->texte(),
        figure::testing::fr("Activité 2, ligne 52 : le texte n'est pas en UTF-8 (colonne 2) : "
                            "enregistrez le fichier avec le codage UTF-8"));
}

TEST(ActivitySets, HoldOneToTwelve) {
    EXPECT_EQ(litTexte(ensembleDe(12)).activités.size(), 12u);
    EXPECT_EQ(erreurDe(litTexte(ensembleDe(13))),
              figure::testing::fr("Ensemble : 13 activités, au plus 12 sont possibles"));
    // One activity too many refuses the whole set; the first twelve are not kept.
    EXPECT_TRUE(litTexte(ensembleDe(13)).activités.empty());
    EXPECT_EQ(erreurDe(litTexte(ensembleDe(0))),
              figure::testing::fr("Ensemble : aucune activité, il en faut au moins une"));
    EXPECT_EQ(erreurDe(litTexte("Ensemble :\n\nActivité :\n" + kActivité)),
              figure::testing::fr(
                  "Ensemble, ligne 1 : l'ensemble n'a pas de titre : il s'écrit à la ligne qui "
                  "suit « Ensemble : »"));
}

// Gives each test a folder of its own. `dossier` lies one level below `racine`, so a test can put
// files beside the folder being read and still have all of it removed at the end.
class Dossier : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the path keeps the tests of this fixture out of each other's files.
        racine = std::filesystem::temp_directory_path() /
                 ("trivelle-activites-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, as extra files would change the counts; a
        // path that does not exist is no error here.
        std::filesystem::remove_all(racine);
        std::filesystem::create_directories(racine / "classe");
        dossier = racine / "classe";
    }
    void TearDown() override { std::filesystem::remove_all(racine); }
    void écrit(const std::filesystem::path& p, const std::string& texte) {
        // Binary mode writes the line ends as they are given. The stream is a temporary, closed at
        // the end of the statement, so the file is complete before litChemin opens it.
        std::ofstream(p, std::ios::binary) << texte;
    }
    std::filesystem::path racine, dossier;
};

TEST_F(Dossier, HoldsItsActivityFilesInTheOrderOfTheirNames) {
    // Written out of order, so neither the order of creation nor that of the calls can pass for
    // the order of the names.
    écrit(dossier / "02-b.activite", avecLigne(2, "Deuxième"));
    écrit(dossier / "01-a.activite", avecLigne(2, "Première"));
    écrit(dossier / "03-c.activite", avecLigne(24, "I milieux du segment [AB]"));
    écrit(dossier / "notes.txt", "pas une activité");
    const Ensemble e = litChemin(dossier);
    // A folder has no "Ensemble :" heading to take a title from; its own name serves.
    EXPECT_EQ(e.titre, "classe");
    ASSERT_EQ(e.activités.size(), 3u);
    EXPECT_EQ(e.activités[0].titre, "Première");
    EXPECT_EQ(e.activités[1].titre, "Deuxième");
    ASSERT_TRUE(e.activités[2].erreur);
    // In a folder the message adds the file's name, and the line counts from the start of that
    // file, not across the folder.
    EXPECT_TRUE(e.activités[2].erreur->texte().starts_with(
        figure::testing::fr("Activité 3 (03-c.activite), ligne 24 : ")))
        << e.activités[2].erreur->texte();
}

// Every file written here is a valid activity, so one read by mistake would raise the count above
// 1 rather than show as an error.
TEST_F(Dossier, ReadsNothingOutsideItself) {
    écrit(racine / "dehors.activite", kActivité);
    écrit(dossier / "01.activite", kActivité);
    std::filesystem::create_directories(dossier / "sous-dossier");
    écrit(dossier / "sous-dossier" / "02.activite", kActivité);
    std::filesystem::create_symlink(racine / "dehors.activite", dossier / "03.activite");
    écrit(dossier / ".04.activite", kActivité);
    const Ensemble e = litChemin(dossier);
    EXPECT_EQ(e.activités.size(), 1u)
        << "neither the link out, the folder inside nor a hidden file";
}

TEST_F(Dossier, OfNoneOrThirteenSaysSo) {
    // Read while the folder is still empty; the messages for none and for thirteen are the same as
    // those for a set file.
    EXPECT_EQ(erreurDe(litChemin(dossier)),
              figure::testing::fr("Ensemble : aucune activité, il en faut au moins une"));
    for (int k = 1; k <= 13; ++k)
        écrit(dossier / ("a" + std::to_string(k) + ".activite"), kActivité);
    EXPECT_EQ(erreurDe(litChemin(dossier)),
              figure::testing::fr("Ensemble : 13 activités, au plus 12 sont possibles"));
    // A path that does not exist comes back as an error in the set, not as an exception.
    EXPECT_NE(erreurDe(litChemin(racine / "absent")).find("n'est ni un fichier"),
              std::string::npos);
}

// A set file is accepted when its path is given directly, but not inside a folder, where each file
// stands for one activity.
TEST_F(Dossier, ASingleFileIsReadAsItsText) {
    écrit(racine / "un.activite", ensembleDe(2));
    const Ensemble e = litChemin(racine / "un.activite");
    EXPECT_EQ(erreurDe(e), "");
    EXPECT_EQ(e.activités.size(), 2u);
    écrit(dossier / "ensemble.activite", ensembleDe(2));
    EXPECT_EQ(erreurDe(litChemin(dossier)),
              figure::testing::fr(
                  "Activité 1 (ensemble.activite) : un fichier d'un dossier d'activités tient une "
                  "seule activité, sans « Ensemble : »"));
}

// The twelve the program ships are activity files like a teacher's: each reads without an error,
// its figure through the engine too, and the window's copy holds that same figure text.
TEST(TheTwelve, ReadAsActivityFilesWithTheirFiguresChecked) {
    // Checked first because the loop indexes this list up to 11.
    ASSERT_EQ(activities::lesDouze().activités.size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        const Ensemble e = litTexte(activities::activityFile(n));
        ASSERT_EQ(erreurDe(e), "") << "activity " << n;
        ASSERT_EQ(e.activités.size(), 1u);
        // activityFile and activityFigureText count from 1, the vector from 0.
        const Activité& douze = activities::lesDouze().activités[static_cast<std::size_t>(n - 1)];
        EXPECT_FALSE(douze.erreur);
        // Three sources have to agree: the file read afresh, the set from lesDouze and the text
        // from activityFigureText.
        EXPECT_EQ(e.activités[0].figure, douze.figure) << n;
        EXPECT_EQ(activities::activityFigureText(n), douze.figure) << n;
        EXPECT_TRUE(douze.figure.starts_with("Figure géométrique\r\n")) << n;
        EXPECT_EQ(douze.réussite, "test") << n;
        // Four of them choose their completion by the altitude drawn.
        EXPECT_EQ(douze.cas.size(), n >= 4 && n <= 7 ? 2u : 0u) << n;
    }
    // Numbers just outside 1 to 12 give an empty text.
    EXPECT_TRUE(activities::activityFigureText(0).empty());
    EXPECT_TRUE(activities::activityFigureText(13).empty());
}

}  // namespace
