// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window over the recording stub, with no toolkit anywhere: start-up lays out the
// board, the twelve figures load, a click on a number changes the activity, and the test of a
// solved drawing prints its title and summary; the window's own buttons on a desktop and in a
// page. Where the backend asks for it, the window states all of this for assistive technology too,
// and answers what is done there.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "activities/ActivityReader.h"
#include "graphics/Input.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/stub/StubBackend.h"
#include "shell/Form1.h"

namespace {

using platform::AccessibleItem;
using platform::stub::StubAccessibility;
using platform::stub::StubBackend;
using platform::stub::StubWindow;

// Everything a picture box printed, in order, as one text.
std::string printed(const platform::PictureBoxJournal& journal) {
    std::string all;
    for (const platform::JournalEntry& entry : journal)
        if (const auto* p = std::get_if<platform::JournalPrint>(&entry)) all += p->text;
    return all;
}

// Spaces out: the printers cut the text into runs at their own places.
std::string withoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\n') out += c;
    return out;
}

// A press and a release of the left button at the middle of a control, as the platform reports
// them to the window.
void clickMiddle(StubWindow& native, const platform::Widget& control) {
    const platform::RectI r = control.treeRect();
    platform::PointerEvent e;
    e.at = {r.x + r.width / 2.0, r.y + r.height / 2.0};
    e.kind = platform::PointerEvent::Kind::Press;
    e.button = 1;
    e.buttons = 1;
    native.events().nativePointer(e);
    e.kind = platform::PointerEvent::Kind::Release;
    e.buttons = 0;
    native.events().nativePointer(e);
}

class ShellOverStub : public ::testing::Test {
  protected:
    ShellOverStub() {
        auto backend = std::make_unique<StubBackend>();
        stub = backend.get();
        platform::installBackend(std::move(backend));
        form = std::make_unique<shell::Form1>(
            std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f));
        native = stub->windows.back();
        form->finDuProgramme = [] {};
    }
    ~ShellOverStub() override {
        form.reset();
        platform::installBackend(nullptr);
    }

    void click(const platform::Widget& control) { clickMiddle(*native, control); }

    // The whole window, as the system asks for it when the window is uncovered.
    void paintWhole() {
        native->update({0, 0, form->width(), form->height()});
        native->flush();
    }

    StubBackend* stub = nullptr;
    StubWindow* native = nullptr;
    std::unique_ptr<shell::Form1> form;
};

TEST_F(ShellOverStub, StartUpLaysOutTheBoardAndLoadsTheTwelveFigures) {
    form->Form_Load();
    stub->processPendingEvents();
    EXPECT_TRUE(native->isVisible());
    EXPECT_EQ(native->title(), "Trivelle (1)");
    const platform::RectI board = form->Frame1->treeRect();
    ASSERT_FALSE(board.isEmpty());
    for (int i = 0; i < 12; ++i) {
        const platform::Label& number = form->LblNumAct(i);
        const platform::RectI r = number.treeRect();
        EXPECT_TRUE(number.isShown()) << i;
        EXPECT_FALSE(r.isEmpty()) << i;
        EXPECT_EQ(r.intersected(board), r) << "number " << i + 1 << " lies on the board";
        EXPECT_EQ(number.caption(), std::to_string(i + 1));
        if (i > 0) {
            EXPECT_FALSE(r.intersects(form->LblNumAct(i - 1).treeRect())) << i;
        }
    }
    for (int n = 1; n <= 12; ++n) {
        platform::FigureControl& figure = form->Figure(n);
        EXPECT_EQ(figure.derniereErreur(), "") << "figure " << n;
        ASSERT_NE(figure.view().figure(), nullptr) << "figure " << n;
        EXPECT_TRUE(figure.isShown()) << "figure " << n;
    }
    // The first activity's figure in front of the others.
    const auto& stack = form->Figure(1).parentWidget()->childWidgets();
    for (int n = 2; n <= 12; ++n)
        EXPECT_GT(std::find(stack.begin(), stack.end(), &form->Figure(1)),
                  std::find(stack.begin(), stack.end(), &form->Figure(n)))
            << "figure " << n;
    EXPECT_FALSE(form->Figure(1).geometry().isEmpty());
    EXPECT_GT(native->paints(), 0) << "the window painted itself";
    paintWhole();
    const auto& texts = native->textsDrawn();
    for (const char* number : {"1", "7", "12"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end())
            << number << " drawn on the board";
}

TEST_F(ShellOverStub, AClickOnANumberChangesTheActivity) {
    form->Form_Load();
    stub->processPendingEvents();
    platform::PictureBoxJournal instruction;
    form->PictHypo->attachJournal(&instruction);
    click(form->LblNumAct(4));
    stub->processPendingEvents();
    EXPECT_EQ(form->NumAct, 5);
    EXPECT_EQ(form->LblNumAct(4).borderStyle(), 1);
    EXPECT_EQ(form->LblNumAct(0).borderStyle(), 0);
    EXPECT_TRUE(form->Figure(5).isShown());
    EXPECT_EQ(form->Figure(5).parentWidget()->childWidgets().back(), &form->Figure(5))
        << "its figure comes in front";
    EXPECT_NE(withoutSpaces(printed(instruction))
                  .find(withoutSpaces(activities::lesDouze().activités[4].consigne.substr(0, 20))),
              std::string::npos)
        << printed(instruction);
}

TEST_F(ShellOverStub, TheTestOfASolvedDrawingPrintsItsTitleAndSummary) {
    form->Form_Load();
    stub->processPendingEvents();
    platform::PictureBoxJournal summary;
    platform::PictureBoxJournal instruction;
    form->PictDonc->attachJournal(&summary);
    form->PictHypo->attachJournal(&instruction);
    form->Figure(1).appliquer_ligne("test=1");
    ASSERT_EQ(form->CmdTest->caption(), "Tester le dessin");
    click(*form->CmdTest);
    stub->processPendingEvents();

    EXPECT_EQ(form->LblNumAct(0).backColor(), shell::kCouleurRéussi);
    EXPECT_TRUE(form->PictDonc->isShown());
    EXPECT_FALSE(form->CmdTest->isShown());
    const activities::Activité& t = activities::lesDouze().activités[0];
    EXPECT_NE(withoutSpaces(printed(instruction)).find(withoutSpaces(t.titre)), std::string::npos)
        << printed(instruction);
    const std::string donc = withoutSpaces(printed(summary));
    for (const std::string& ligne : t.résumé) {
        EXPECT_NE(donc.find(withoutSpaces(ligne).substr(0, 12)), std::string::npos)
            << ligne << "\nprinted: " << printed(summary);
    }
}

// A school's platform keeps the record of successes: each is told with what its completion
// froze, and given back at the next visit it completes the activity as the success did, the
// altitude chosen included. What the platform gives back is outside input: a value the activity
// does not freeze, a number past the board, an activity already solved change nothing.
TEST_F(ShellOverStub, ASuccessIsToldAndAKeptOneComesBackSolved) {
    form->Form_Load();
    stub->processPendingEvents();
    std::vector<std::pair<int, shell::Form1::ValeursFigées>> told;
    form->RéussiteAnnoncée = [&told](int n, const shell::Form1::ValeursFigées& v) {
        told.emplace_back(n, v);
    };
    form->Figure(1).appliquer_ligne("test=1");
    click(*form->CmdTest);
    stub->processPendingEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, 1);
    EXPECT_TRUE(told[0].second.empty());

    // Activity 4 solved with the altitude from A (tst3), as a platform gives it back.
    form->RestaureRéussite(4, {{"tst2", 0}, {"tst3", 1}, {"tst4", 0}, {"test", 5}});
    EXPECT_EQ(form->LblNumAct(3).backColor(), shell::kCouleurRéussi);
    EXPECT_EQ(form->NomDroite[4], "(AH)");
    EXPECT_EQ(form->Figure(4).valeur_variable("tst3"), 1.0);
    EXPECT_NE(form->Figure(4).valeur_variable("test"), 5.0)
        << "a value the activity does not freeze";
    EXPECT_EQ(told.size(), 1u) << "a success given back is not told again";

    for (const int n : {0, 13, -1}) form->RestaureRéussite(n, {});
    form->RestaureRéussite(4, {{"tst2", 1}, {"tst3", 0}});
    EXPECT_EQ(form->NomDroite[4], "(AH)") << "an activity solved stays as it was solved";
    for (int n = 1; n <= 12; ++n) {
        const bool vert = n == 1 || n == 4;
        EXPECT_EQ(form->LblNumAct(n - 1).backColor() == shell::kCouleurRéussi, vert) << n;
    }

    // Opened, it shows its title and summary, as after the success.
    click(form->LblNumAct(3));
    stub->processPendingEvents();
    EXPECT_FALSE(form->CmdTest->isShown());
    EXPECT_TRUE(form->PictDonc->isShown());
    EXPECT_NE(form->RésuméAffiché.find("(AH)"), std::string::npos) << form->RésuméAffiché;
}

// The window's own buttons on platforms that leave more or less to the program: a desktop keeps
// all three (without a window manager, minimise does nothing); where the platform closes the
// window, as a browser its page, only what the platform can do has a button, maximise takes the
// corner, and its symbol follows a state the platform changes by itself (Esc leaving full screen).
struct Plateforme {
    const char* nom;
    bool fermeLaFenêtre, peutRéduire, peutAgrandir;
    bool réduireMontré, agrandirMontré, finMontré;
    bool symboleSuitLePlatforme;
};

class WindowButtons : public ::testing::TestWithParam<Plateforme> {
  protected:
    WindowButtons() {
        const Plateforme& p = GetParam();
        auto backend = std::make_unique<StubBackend>(platform::ScreenInfo{{1024, 768}, 96, 1});
        backend->closesWindows = p.fermeLaFenêtre;
        backend->canMinimise = p.peutRéduire;
        backend->canMaximise = p.peutAgrandir;
        stub = backend.get();
        platform::installBackend(std::move(backend));
        // The platform's own screen: the window tells the platform of its states.
        form = std::make_unique<shell::Form1>();
        native = stub->windows.back();
        form->finDuProgramme = [this] { ++fins; };
        form->Form_Load();
        stub->processPendingEvents();
    }
    ~WindowButtons() override {
        form.reset();
        platform::installBackend(nullptr);
    }
    void click(const platform::Widget& control) {
        clickMiddle(*native, control);
        stub->processPendingEvents();
    }

    StubBackend* stub = nullptr;
    StubWindow* native = nullptr;
    std::unique_ptr<shell::Form1> form;
    int fins = 0;
};

TEST_P(WindowButtons, OnlyWhatThePlatformLeavesToTheProgramHasAButton) {
    const Plateforme& p = GetParam();
    EXPECT_EQ(form->CommandRéduire->isShown(), p.réduireMontré);
    EXPECT_EQ(form->CommandAgrandir->isShown(), p.agrandirMontré);
    EXPECT_EQ(form->CommandFin->isShown(), p.finMontré);

    // The rightmost button shown stands in the corner, 15 twips from the edge.
    const platform::CommandButton* coin = p.finMontré ? form->CommandFin : form->CommandAgrandir;
    EXPECT_FLOAT_EQ(coin->Left() + coin->Width() + 15.0f, form->ScaleWidth());
    if (p.réduireMontré) {
        EXPECT_FLOAT_EQ(form->CommandRéduire->Left() + form->CommandRéduire->Width(),
                        form->CommandAgrandir->Left());
    }
    const platform::RectI r = coin->treeRect();
    const std::string auCoin =
        native->events().nativeToolTipAt({r.x + r.width / 2.0, r.y + r.height / 2.0});
    EXPECT_EQ(auCoin, !p.agrandirMontré ? std::string() : p.finMontré ? " Quitter " : " Agrandir ");

    if (p.finMontré) {
        click(*form->CommandFin);
        EXPECT_EQ(fins, 1);
    }
}

TEST_P(WindowButtons, MaximiseAndTheStateThePlatformGivesBack) {
    const Plateforme& p = GetParam();
    const float hauteurNormale = 768 * 15.0f - 15.0f;
    ASSERT_FLOAT_EQ(form->Height(), hauteurNormale);
    if (!p.agrandirMontré) {
        // Nothing to press, and the window asked to maximise stays as it is.
        form->changeWindowState(platform::Window::Maximised);
        EXPECT_EQ(form->WindowState(), platform::Window::Normal);
        EXPECT_EQ(native->state(), platform::NativeState::Normal);
        return;
    }
    click(*form->CommandAgrandir);
    EXPECT_EQ(form->WindowState(), platform::Window::Maximised);
    EXPECT_EQ(native->state(), platform::NativeState::Maximised);
    EXPECT_FLOAT_EQ(form->Height(), 768 * 15.0f);
    EXPECT_EQ(form->CommandAgrandir->caption(), "2");

    // The platform brings the window back by itself (Esc out of full screen).
    const std::string bulleAvant = form->CommandAgrandir->toolTipText();
    native->events().nativeStateChanged(platform::NativeState::Normal);
    stub->processPendingEvents();
    EXPECT_EQ(form->WindowState(), platform::Window::Normal);
    EXPECT_FLOAT_EQ(form->Height(), hauteurNormale) << "laid out as a normal window again";
    EXPECT_EQ(form->CommandAgrandir->caption(), p.symboleSuitLePlatforme ? "1" : "2");
    EXPECT_EQ(form->CommandAgrandir->toolTipText(),
              p.symboleSuitLePlatforme ? " Agrandir " : bulleAvant);
    form->Form_MouseMove();
    EXPECT_EQ(form->CommandAgrandir->caption(), "1") << "the pointer over the window shows it";

    // And into the maximised state by itself too.
    native->events().nativeStateChanged(platform::NativeState::Maximised);
    stub->processPendingEvents();
    EXPECT_EQ(form->WindowState(), platform::Window::Maximised);
    EXPECT_EQ(form->CommandAgrandir->caption(), p.symboleSuitLePlatforme ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, WindowButtons,
    ::testing::Values(
        Plateforme{"desktop", false, true, true, true, true, true, false},
        Plateforme{"desktopWithoutAWindowManager", false, false, true, true, true, true, false},
        Plateforme{"page", true, false, true, false, true, false, true},
        Plateforme{"pageWithoutFullScreen", true, false, false, false, false, false, true},
        Plateforme{"closedByThePlatformButMinimised", true, true, true, true, true, false, true}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// ---- Stated for assistive technology ---------------------------------------------------------

class StatedOverStub : public ShellOverStub {
  protected:
    StatedOverStub() : told(stub->recordAccessibility()) {
        form->Form_Load();
        stub->processPendingEvents();
    }

    void key(graphics::Key k) {
        graphics::KeyEvent e;
        e.key = k;
        native->events().nativeKey(e);
    }
    // The number that says it is current; -1 for none, -2 for more than one.
    int current() const {
        int found = -1;
        for (std::size_t i = 0; i < told.board.size(); ++i)
            if (told.board[i].current) found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
    // The summaries set with something to read.
    std::vector<std::string> readOut() const {
        std::vector<std::string> out;
        for (const std::string& s : told.summaries)
            if (!s.empty()) out.push_back(s);
        return out;
    }
    // What the figure in front lets the keyboard move, as the window has it now.
    std::vector<std::string> points() { return form->Figure(form->NumAct).pointsMobiles(); }

    StubAccessibility& told;
};

// No mark of the printers is left in a text to be read.
void expectPlainText(const std::string& text) {
    for (const char* mark : {"\r", "_", "^", "$", "¶", "//"})
        EXPECT_EQ(text.find(mark), std::string::npos) << "\"" << mark << "\" in " << text;
}

TEST_F(StatedOverStub, StartUpStatesTheBoardTheInstructionTheButtonAndThePoints) {
    EXPECT_EQ(told.boardLabel, "Activités");
    EXPECT_EQ(told.doneText, "réussie");
    ASSERT_EQ(told.board.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(told.board[static_cast<std::size_t>(i)].caption, std::to_string(i + 1));
        EXPECT_FALSE(told.board[static_cast<std::size_t>(i)].done) << i;
    }
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(told.badIndices, 0);
    EXPECT_EQ(told.instruction, "Déplace le point M pour qu'il soit le milieu du segment [AB].");
    EXPECT_TRUE(readOut().empty()) << readOut().front();
    EXPECT_EQ(told.testCaption, "Tester le dessin");
    EXPECT_TRUE(told.testShown);
    EXPECT_FALSE(told.pointsLabel.empty());
    EXPECT_EQ(told.points, points());
    EXPECT_NE(std::find(told.points.begin(), told.points.end(), "M"), told.points.end());
    ASSERT_FALSE(told.focused.empty());
    EXPECT_EQ(told.focused.back(), AccessibleItem{}) << "start-up leaves the focus off the path";
    ASSERT_NE(told.events(), nullptr);
}

TEST_F(StatedOverStub, AnotherActivityIsStatedInPlainText) {
    const std::vector<std::string> before = told.points;
    click(form->LblNumAct(3));
    stub->processPendingEvents();
    ASSERT_EQ(form->NumAct, 4);
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(told.points, points());
    EXPECT_NE(told.points, before);
    // "\r" in the printers' text is a line ending when read.
    EXPECT_EQ(told.instruction,
              "Déplace les points M et N pour que la droite (MN) soit une des hauteurs\n"
              "du triangle ABC");
    for (int n = 1; n <= 12; ++n) {
        form->LblNumAct_Click(n - 1);
        stub->processPendingEvents();
        expectPlainText(told.instruction);
        EXPECT_FALSE(told.instruction.empty()) << n;
        EXPECT_EQ(told.points, points()) << n;
        EXPECT_EQ(current(), n - 1);
    }
    EXPECT_EQ(told.badIndices, 0);
    // Laid out again, the same points are not stated again (a focus held on one would be lost).
    const int lists = told.pointLists;
    form->Form_Resize();
    stub->processPendingEvents();
    EXPECT_EQ(told.pointLists, lists);
}

TEST_F(StatedOverStub, ASolvedDrawingReadsItsSummaryOutOnce) {
    form->Figure(1).appliquer_ligne("test=1");
    click(*form->CmdTest);
    stub->processPendingEvents();
    ASSERT_EQ(form->LblNumAct(0).backColor(), shell::kCouleurRéussi);
    EXPECT_TRUE(told.board[0].done);
    EXPECT_TRUE(told.board[0].current);
    EXPECT_FALSE(told.testShown);
    EXPECT_EQ(told.instruction, "Milieu d'un segment");
    ASSERT_EQ(readOut().size(), 1u);
    EXPECT_EQ(readOut().back(),
              "Les segments [AM] et [MB] ont la même longueur AM=MB\n"
              "et M est un point du segment [AB].\n"
              "Donc M est le milieu du segment [AB].");
    // Laid out again, the window shows the same: nothing new is read out.
    form->Form_Resize();
    stub->processPendingEvents();
    EXPECT_EQ(readOut().size(), 1u);
    // Another activity has none; coming back shows it again.
    form->LblNumAct_Click(1);
    stub->processPendingEvents();
    EXPECT_EQ(told.summaries.back(), "");
    EXPECT_TRUE(told.board[0].done);
    EXPECT_FALSE(told.board[0].current);
    EXPECT_TRUE(told.testShown);
    form->LblNumAct_Click(0);
    stub->processPendingEvents();
    EXPECT_EQ(told.summaries.back(), readOut().front());
}

TEST_F(StatedOverStub, AFailedTestStatesTheButtonAgainAndReadsNothing) {
    click(*form->CmdTest);
    stub->processPendingEvents();
    EXPECT_EQ(told.testCaption, "Tester à nouveau le dessin");
    EXPECT_TRUE(told.testShown);
    EXPECT_FALSE(told.board[0].done);
    EXPECT_TRUE(readOut().empty());
}

// What assistive technology does is what the pupil would do.
TEST_F(StatedOverStub, ActivatingAnItemActsAsThePupil) {
    told.events()->accessibleActivated({AccessibleItem::Kind::Board, 1});
    stub->processPendingEvents();
    EXPECT_EQ(form->NumAct, 2);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(told.points, points());
    EXPECT_EQ(told.focused.back(), (AccessibleItem{AccessibleItem::Kind::Board, 1}));

    told.events()->accessibleActivated({AccessibleItem::Kind::TestButton, 0});
    stub->processPendingEvents();
    EXPECT_EQ(told.testCaption, "Tester à nouveau le dessin") << "the drawing was tested";

    told.events()->accessibleActivated({AccessibleItem::Kind::Point, 0});
    EXPECT_EQ(form->Figure(2).pointChoisi(), points().at(0));
    EXPECT_EQ(told.focused.back(), (AccessibleItem{AccessibleItem::Kind::Point, 0}));

    // Items that are not there change nothing.
    const std::vector<AccessibleItem> absent = {{AccessibleItem::Kind::Board, 12},
                                                {AccessibleItem::Kind::Board, -1},
                                                {AccessibleItem::Kind::Point, 99},
                                                {AccessibleItem::Kind::Point, -3},
                                                {AccessibleItem::Kind::None, 0}};
    for (const AccessibleItem& item : absent) {
        told.events()->accessibleActivated(item);
        told.events()->accessibleFocused(item);
        stub->processPendingEvents();
        EXPECT_EQ(form->NumAct, 2) << static_cast<int>(item.kind) << " " << item.index;
        EXPECT_EQ(form->Figure(2).pointChoisi(), points().at(0));
        EXPECT_EQ(told.focused.back(), (AccessibleItem{AccessibleItem::Kind::Point, 0}))
            << "the focus told stays where the program's is";
    }
    EXPECT_EQ(told.badIndices, 0);

    // A hidden button does nothing.
    form->Figure(2).appliquer_ligne("test=1");
    form->CmdTest_Click();
    stub->processPendingEvents();
    ASSERT_FALSE(form->CmdTest->Visible());
    told.events()->accessibleActivated({AccessibleItem::Kind::TestButton, 0});
    told.events()->accessibleFocused({AccessibleItem::Kind::TestButton, 0});
    EXPECT_FALSE(form->CmdTest->holdsFocus());
}

// The keyboard path and the stated focus go together, both ways.
TEST_F(StatedOverStub, TheFocusFollowsTheKeyboardPath) {
    std::vector<AccessibleItem> path;
    for (int i = 0; i < 12; ++i) path.push_back({AccessibleItem::Kind::Board, i});
    for (std::size_t i = 0; i < points().size(); ++i)
        path.push_back({AccessibleItem::Kind::Point, static_cast<int>(i)});
    path.push_back({AccessibleItem::Kind::TestButton, 0});
    path.push_back(path.front());  // round again
    for (const AccessibleItem& expected : path) {
        key(graphics::Key::Tab);
        EXPECT_EQ(told.focused.back(), expected)
            << static_cast<int>(expected.kind) << " " << expected.index;
    }
    key(graphics::Key::Backtab);
    EXPECT_EQ(told.focused.back(), (AccessibleItem{AccessibleItem::Kind::TestButton, 0}));
    // Escape lets the point go: the figure keeps the keyboard on nothing the mirror shows.
    key(graphics::Key::Backtab);
    ASSERT_EQ(told.focused.back().kind, AccessibleItem::Kind::Point);
    key(graphics::Key::Escape);
    EXPECT_EQ(told.focused.back(), AccessibleItem{});

    // Focus taken there is the program's: Tab goes on from it.
    told.events()->accessibleFocused({AccessibleItem::Kind::Board, 6});
    EXPECT_TRUE(form->LblNumAct(6).holdsFocus());
    key(graphics::Key::Tab);
    EXPECT_TRUE(form->LblNumAct(7).holdsFocus());
    EXPECT_EQ(told.focused.back(), (AccessibleItem{AccessibleItem::Kind::Board, 7}));
    told.events()->accessibleFocused({AccessibleItem::Kind::Point, 0});
    EXPECT_EQ(form->Figure(1).pointChoisi(), points().at(0));
    // Enter on a number is its click, stated as such.
    told.events()->accessibleFocused({AccessibleItem::Kind::Board, 2});
    key(graphics::Key::Return);
    stub->processPendingEvents();
    EXPECT_EQ(form->NumAct, 3);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(told.focused.back(), (AccessibleItem{AccessibleItem::Kind::Board, 2}));
}

// The desktop's backend asks for nothing: the window states nothing and works as before.
TEST_F(ShellOverStub, WithoutAccessibilityNothingIsStated) {
    form->Form_Load();
    stub->processPendingEvents();
    click(form->LblNumAct(3));
    stub->processPendingEvents();
    EXPECT_EQ(form->NumAct, 4);
    StubAccessibility& late = stub->recordAccessibility();
    click(form->LblNumAct(4));
    stub->processPendingEvents();
    EXPECT_TRUE(late.board.empty());
    EXPECT_TRUE(late.focused.empty());
    EXPECT_EQ(late.events(), nullptr);
}

TEST_F(ShellOverStub, AResizePassPaintsWhatChangedAndNoFigureHiddenBehindTheFrontOne) {
    form->Form_Load();
    stub->processPendingEvents();
    // A whole paint copies the front figure's image and those of the boxes shown and drawn on
    // (the summary's is empty until a success), never the eleven figures stacked behind it.
    int boxes = 0;
    for (const platform::Widget* w : form->childWidgets())
        if (const auto* box = dynamic_cast<const platform::PictureBox*>(w);
            box && box->image() && w->isShown() && !w->geometry().isEmpty())
            ++boxes;
    EXPECT_EQ(form->PictDonc->image(), nullptr) << "the summary, empty";
    int images = native->imagesCopied();
    paintWhole();
    EXPECT_EQ(native->imagesCopied() - images, boxes + 1);

    // At the same size nothing moves: the loading's two refreshes paint what they changed, once
    // each, and no more than a whole paint would.
    for (int pass = 0; pass < 3; ++pass) {
        const int paints = native->paints();
        const long area = native->areaPainted();
        images = native->imagesCopied();
        form->Form_Resize();
        stub->processPendingEvents();
        EXPECT_LE(native->paints() - paints, 2) << "pass " << pass;
        EXPECT_LE(native->imagesCopied() - images, boxes + 1) << "pass " << pass;
        EXPECT_LT(native->areaPainted() - area, long(form->width()) * form->height() / 4)
            << "pass " << pass;
    }
}

TEST_F(ShellOverStub, RefreshPaintsWhatChangedAtOnce) {
    form->Form_Load();
    stub->processPendingEvents();
    // The layout sets every size again on each pass, most of them as they were.
    form->LblNumAct(3).setFontSize(form->LblNumAct(3).fontSize());
    form->Frame1->setFontSize(form->Frame1->fontSize());
    const int unchanged = native->paints();
    form->Refresh();
    EXPECT_EQ(native->paints(), unchanged) << "nothing changed, nothing to paint";

    form->LblNumAct(3).setCaption("quatre");
    form->CmdTest->setVisible(false);
    const int paints = native->paints();
    form->Refresh();
    EXPECT_EQ(native->paints(), paints + 1) << "before any event is handled";
    const auto& texts = native->textsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "quatre"), texts.end());
    const platform::RectI button = form->CmdTest->treeRect();
    long covered = 0;
    for (const platform::RectI& r : native->lastPaint())
        covered += long(r.intersected(button).width) * r.intersected(button).height;
    EXPECT_EQ(covered, long(button.width) * button.height) << "where the button was";
}

}  // namespace

namespace {

// The page's window reads a figure when it first paints it. The figures stacked under the one in
// front, at its very place, are never painted, whether the front one is opaque (a whole ratio) or
// not (a fractional one): their images would end on the same device pixels; read later, they
// repaint nothing. Moved elsewhere, one is painted (and read) again.
TEST(ShellOverStubRatios, TheFiguresUnderTheOneInFrontAreNeitherPaintedNorRead) {
    for (const double ratio : {1.0, 1.5, 1.25}) {
        auto owned = std::make_unique<StubBackend>(platform::ScreenInfo{{1920, 1080}, 96, ratio});
        StubBackend* stub = owned.get();
        platform::installBackend(std::move(owned));
        {
            shell::Form1 form(std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f),
                              shell::LectureDesFigures::AuBesoin);
            form.finDuProgramme = [] {};
            StubWindow* native = stub->windows.back();
            form.Form_Load();
            stub->processPendingEvents();
            native->update({0, 0, form.width(), form.height()});
            native->flush();
            EXPECT_FALSE(form.Figure(1).readKeptText()) << ratio << ": the front one is read";
            const int paints = native->paints();
            for (int i = 3; i <= 12; ++i)
                EXPECT_TRUE(form.Figure(i).readKeptText()) << ratio << ": figure " << i;
            stub->processPendingEvents();
            native->flush();
            EXPECT_EQ(native->paints(), paints) << ratio << ": read behind, nothing repainted";
            platform::FigureControl& moved = form.Figure(2);
            moved.Move(0, 0, moved.Width() / 2, moved.Height() / 2);
            native->update({0, 0, form.width(), form.height()});
            native->flush();
            EXPECT_FALSE(moved.readKeptText()) << ratio << ": painted where it shows, so read";
        }
        platform::installBackend(nullptr);
    }
}

}  // namespace
