// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario format and figure-lab's answers: a runner that passed everything, or a number
// printed in the user's locale, would make every scenario worthless.
#include <gtest/gtest.h>

#ifdef TRIVELLE_LAB_VIEW
#include <QGuiApplication>
#endif
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../figure/typography.h"
#include "figure-lab/Lab.h"
#include "figure-lab/Scenario.h"
#include "support/SourceFile.h"

namespace {

using figurelab::answerMatches;
using figurelab::formatNumber;
using figurelab::runScenario;

using testfiles::sourceDir;

// The base against which a scenario's figure path is resolved: "figures/driver.fig" becomes
// tests/scenarios/figures/driver.fig.
std::filesystem::path figuresDir() {
    return sourceDir() / "tests" / "scenarios";
}

TEST(ScenarioAnswers, ExactAndToleranceForms) {
    struct Case {
        const char* expected;
        const char* answer;
        bool matches;
    };
    const Case cases[] = {
        {"ok", "ok", true},
        {"ok", "ok ", false},
        {"-2.5 3.1", "-2.5 3.1", true},
        {"-2.5 3.1", "-2.5 3.10000000001", false},
        {"~ 1e-9 -2.5 3.1", "-2.5 3.1000000000001", true},
        {"~ 1e-9 -2.5 3.1", "-2.5 3.11", false},
        {"~ 1e-9 -2.5 3.1", "-2.5", false},
        {"~ 0.1 M", "M", true},
        {"~ 0.1 M", "N", false},
        {"~ 0.1 1", "undefined", false},
        {"~ bad 1", "1", false},
        {"~ -1 1", "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerMatches(c.expected, c.answer), c.matches)
            << "expected \"" << c.expected << "\" answer \"" << c.answer << "\"";
    }
}

TEST(ScenarioAnswers, NumbersIgnoreTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string the first one returned.
    const std::string saved = previous ? previous : "C";
    // A locale with a decimal comma, where one is installed.
    const bool comma =
        std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(formatNumber(0.1), "0.1");
    EXPECT_EQ(formatNumber(-2.53293488658), "-2.53293488658");
    // Twelve significant digits are kept, hence twelve 3s here. Negative zero loses its sign on
    // the next line, so that a scenario never has to expect "-0".
    EXPECT_EQ(formatNumber(1.0 / 3.0), "0.333333333333");
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(1e20), "1e+20");
    EXPECT_EQ(figurelab::parseNumber("-1.25"), -1.25);
    // Refused as a whole: reading it as 1 and stopping at the comma would hide a wrongly written
    // number.
    EXPECT_EQ(figurelab::parseNumber("1,25"), std::nullopt);
    EXPECT_EQ(figurelab::parseNumber("nan"), std::nullopt);
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_ALL, saved.c_str());
    if (!comma) GTEST_LOG_(INFO) << "no decimal-comma locale installed; checked in C only";
}

class ScenarioRun : public ::testing::Test {
  protected:
    // Puts a figure line ahead of the body, so line n of the body is reported as line n + 1.
    static std::optional<figurelab::ScenarioFailure> run(const std::string& body) {
        return runScenario("figure: figures/driver.fig\n" + body, figuresDir());
    }
};

TEST_F(ScenarioRun, AllMatchingAnswersPass) {
    auto failure = run("# a comment\n\n> pos T\n1 1\n> value test\n~ 1e-12 0\n");
    // The message is built only when the expectation fails, so failure is dereferenced only when
    // it holds a value.
    EXPECT_FALSE(failure) << failure->line << ": " << failure->message;
}

// The place, the lock and the view's size of the first session are gone in the second.
TEST_F(ScenarioRun, ALaterFigureLineStartsAFreshSession) {
    // In the 300 by 200 view a pick 0.2 units from P finds it. In the second session the same 0.2
    // offset, at 1.2 -1, finds nothing, which shows the view's size was reset. P is back at 3 -2,
    // and its drag answers ok because the lock is gone.
    auto failure =
        run("> drag P 0 0\nok\n> view 300 200\nok\n> pick 0.2 0\nP\n"
            "> apply Objets libres bloqués: P\nok\n"
            "figure: figures/driver.fig\n> pos P\n3 -2\n> drag P 1 -1\nok\n"
            "> pick 1 -1\nP\n> pick 1.2 -1\nnone\n");
    EXPECT_FALSE(failure) << failure->line << ": " << failure->message;
}

TEST_F(ScenarioRun, FirstMismatchIsReportedAtItsLine) {
    auto failure = run("> pos T\n1 1\n> pos T\n1 2\n> pos T\n3 3\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 5);  // the header is line 1
    EXPECT_EQ(failure->message,
              figure::testing::fr("« pos T » : « 1 2 » était attendu, la réponse est « 1 1 »"));
}

TEST_F(ScenarioRun, MalformedScenariosFail) {
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"figure: figures/driver.fig\n> pos T\n", 2},                // no expected answer
        {"figure: figures/driver.fig\n> pos T\n> pos M\n1 1\n", 3},  // two commands in a row
        {"figure: figures/driver.fig\nok\n", 2},                     // an answer with no command
        {"figure: figures/driver.fig\n> pos T\nfigure: figures/driver.fig\n1 1\n", 3},
        {"> pos T\n1 1\n", 1},  // no figure line first
        {"figure: figures/missing.fig\n", 1},
        {"figure: activity 99\n", 1},
        {"", 1},
    };
    for (const Case& c : cases) {
        // Calls runScenario directly, as the fixture's run would add the figure line that some of
        // these texts must lack.
        auto failure = runScenario(c.text, figuresDir());
        ASSERT_TRUE(failure) << c.text;
        EXPECT_EQ(failure->line, c.line) << c.text << " -> " << failure->message;
    }
}

TEST(LabCommands, UnreadableFigureTextIsAnErrorWithItsLine) {
    auto made =
        figurelab::Lab::fromText("Figure géométrique\nNuméro de version: 2\n\nX n'importe quoi\n");
    ASSERT_TRUE(std::holds_alternative<figure::Error>(made));
    EXPECT_GT(std::get<figure::Error>(made).line, 0);
}

TEST(LabCommands, EveryCommandAnswersOneLine) {
    std::ifstream in(figuresDir() / "figures" / "driver.fig", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto made = figurelab::Lab::fromText(text);
    ASSERT_TRUE(std::holds_alternative<figurelab::Lab>(made));
    auto& lab = std::get<figurelab::Lab>(made);
    // Blank lines and comments give no answer at all, which differs from an empty one: a scenario
    // expects nothing after them.
    EXPECT_EQ(lab.run(""), std::nullopt);
    EXPECT_EQ(lab.run("   "), std::nullopt);
    EXPECT_EQ(lab.run("# pos M"), std::nullopt);
    struct Case {
        const char* command;
        const char* answer;
    };
    // All rows share one session, so their order counts. A carriage return at the end of a command
    // is ignored, and a near name such as "tset" brings a suggestion while "nowhere" brings none.
    // A null answer means only the "error: " prefix is checked.
    const Case cases[] = {
        {"pos T", "1 1"},
        {"pos T\r", "1 1"},
        {"pos nowhere", "error: le nom « nowhere » n'est pas défini"},
        {"pos tset", "error: le nom « tset » n'est pas défini ; voulez-vous dire « test » ?"},
        {"pos test", "error: « test » n'est pas un point"},
        {"value T", "error: « T » n'est pas un nombre"},
        {"value", "error: « value » prend un seul nom"},
        {"drag T 0 0", "error: « T » n'est pas un objet libre"},
        {"drag Z 0 0", "error: le nom « Z » n'est pas défini"},
        {"value test", "0"},
        {"drawn M1", "no"},
        {"drawn T", "yes"},
        {"drag M0 1", "error: utilisation : drag NOM X Y"},
        {"key R", "ok"},
        {"key", "error: utilisation : key R|Tab|Shift+Tab|[Shift+]Left|Right|Up|Down"},
        {"frobnicate", "error: « frobnicate » n'est pas une commande de figure-lab"},
        {"rendre x.png",
         "error: « rendre » n'est pas une commande de figure-lab ; voulez-vous dire « render » ?"},
        {"apply Le point Z doit coller au point T", nullptr},
    };
    for (const Case& c : cases) {
        auto answer = lab.run(c.command);
        // Stops before the dereferences below, which need an answer to be present.
        ASSERT_TRUE(answer) << c.command;
        if (c.answer) {
            EXPECT_EQ(*answer, figure::testing::fr(c.answer)) << c.command;
        } else {
            EXPECT_TRUE(answer->starts_with("error: ")) << c.command << " -> " << *answer;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs this program without the test environment.
#ifdef TRIVELLE_LAB_VIEW
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform while this object is built, so the variable must be set before it. The
    // offscreen platform needs no display, and a value already in the environment is kept. The
    // object lives until main returns and so outlasts every test.
    QGuiApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
