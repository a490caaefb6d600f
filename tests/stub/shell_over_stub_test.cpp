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
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "activities/ActivityReader.h"
#include "figure/model/figure.h"
#include "figure/view/FigureView.h"
#include "graphics/Input.h"
#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/Window.h"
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

// A press of the left button at `from` and its release at `to`, as the platform reports them.
void pressAndRelease(StubWindow& native, platform::PointF from, platform::PointF to) {
    platform::PointerEvent e;
    e.at = from;
    e.kind = platform::PointerEvent::Kind::Press;
    e.button = 1;
    e.buttons = 1;
    native.events().nativePointer(e);
    e.at = to;
    e.kind = platform::PointerEvent::Kind::Move;
    e.button = 0;
    native.events().nativePointer(e);
    e.kind = platform::PointerEvent::Kind::Release;
    e.button = 1;
    e.buttons = 0;
    native.events().nativePointer(e);
}

platform::PointF middleOf(const platform::Widget& control) {
    const platform::RectI r = control.treeRect();
    return {r.x + r.width / 2.0, r.y + r.height / 2.0};
}

// The colour the window shows at `at`: that of the last fill there no later one covered; black
// where nothing was filled.
platform::Colour colourShownAt(const StubWindow& native, platform::PointF at) {
    platform::Colour shown{0, 0, 0};
    for (const platform::stub::StubMark& m : native.marksShown())
        if (m.kind == platform::stub::StubMark::Kind::Fill && m.area.contains(at)) shown = m.colour;
    return shown;
}

// Where the window shows the text `text` over `control`, the last one drawn if several.
std::optional<platform::PointF> textShown(const StubWindow& native, const std::string& text,
                                          const platform::Widget& control) {
    const platform::RectI r = control.treeRect();
    const platform::RectF over{double(r.x), double(r.y), double(r.width), double(r.height)};
    std::optional<platform::PointF> at;
    for (const platform::stub::StubMark& m : native.marksShown())
        if (m.kind == platform::stub::StubMark::Kind::Text && m.text == text &&
            over.contains({m.area.x, m.area.y}))
            at = platform::PointF{m.area.x, m.area.y};
    return at;
}

platform::RectF areaOf(const platform::Widget& control) {
    const platform::RectI r = control.treeRect();
    return {double(r.x), double(r.y), double(r.width), double(r.height)};
}

// The texts the window shows over `control`, run together in the order they were drawn.
std::string textOver(const StubWindow& native, const platform::Widget& control) {
    const platform::RectF over = areaOf(control);
    std::string all;
    for (const platform::stub::StubMark& m : native.marksShown())
        if (m.kind == platform::stub::StubMark::Kind::Text && over.contains({m.area.x, m.area.y}))
            all += m.text;
    return all;
}

// Whether the window shows an outline drawn around `control`, inside its edges.
bool outlined(const StubWindow& native, const platform::Widget& control) {
    const platform::RectF over = areaOf(control);
    for (const platform::stub::StubMark& m : native.marksShown())
        if (m.kind == platform::stub::StubMark::Kind::Outline && m.area.x >= over.x &&
            m.area.y >= over.y && m.area.right() <= over.right() &&
            m.area.bottom() <= over.bottom())
            return true;
    return false;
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
        ASSERT_NE(figure.vue().figure(), nullptr) << "figure " << n;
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
    paintWhole();
    ASSERT_TRUE(outlined(*native, form->LblNumAct(0))) << "the current number is framed";
    ASSERT_FALSE(outlined(*native, form->LblNumAct(4)));
    click(form->LblNumAct(4));
    stub->processPendingEvents();
    EXPECT_EQ(form->NumAct, 5);
    EXPECT_EQ(form->LblNumAct(4).borderStyle(), 1);
    EXPECT_EQ(form->LblNumAct(0).borderStyle(), 0);
    EXPECT_TRUE(outlined(*native, form->LblNumAct(4))) << "the frame is shown on the new one";
    EXPECT_FALSE(outlined(*native, form->LblNumAct(0))) << "and gone from the one left";
    const std::string shown = withoutSpaces(textOver(*native, *form->PictHypo));
    EXPECT_NE(shown.find(withoutSpaces(activities::lesDouze().activités[4].consigne.substr(0, 20))),
              std::string::npos)
        << "the new instruction is on the screen: " << shown;
    EXPECT_EQ(shown.find(withoutSpaces(activities::lesDouze().activités[0].consigne.substr(0, 20))),
              std::string::npos)
        << "the first one is gone from it: " << shown;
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
    paintWhole();
    ASSERT_TRUE(textShown(*native, "Tester le dessin", *form->CmdTest));
    click(*form->CmdTest);
    stub->processPendingEvents();

    EXPECT_EQ(form->LblNumAct(0).backColor(), shell::kCouleurRéussi);
    EXPECT_TRUE(form->PictDonc->isShown());
    EXPECT_FALSE(form->CmdTest->isShown());
    EXPECT_FALSE(textShown(*native, "Tester le dessin", *form->CmdTest))
        << "the button is gone from the screen";
    const activities::Activité& t = activities::lesDouze().activités[0];
    EXPECT_NE(withoutSpaces(printed(instruction)).find(withoutSpaces(t.titre)), std::string::npos)
        << printed(instruction);
    const std::string donc = withoutSpaces(printed(summary));
    // And on the screen, where the instruction was, and in the summary's box.
    const std::string onTop = withoutSpaces(textOver(*native, *form->PictHypo));
    EXPECT_NE(onTop.find(withoutSpaces(t.titre)), std::string::npos) << onTop;
    EXPECT_EQ(onTop.find(withoutSpaces(t.consigne.substr(0, 20))), std::string::npos)
        << "the instruction is gone from the screen: " << onTop;
    const std::string shown = withoutSpaces(textOver(*native, *form->PictDonc));
    for (const std::string& ligne : t.résumé) {
        EXPECT_NE(donc.find(withoutSpaces(ligne).substr(0, 12)), std::string::npos)
            << ligne << "\nprinted: " << printed(summary);
        EXPECT_NE(shown.find(withoutSpaces(ligne).substr(0, 12)), std::string::npos)
            << ligne << "\nshown: " << shown;
    }
}

// A number's colour is what the pupil reads of the board: each change is on the screen once the
// platform has painted what the window asked for.
TEST_F(ShellOverStub, ANumbersColourChangeIsPainted) {
    form->Form_Load();
    stub->processPendingEvents();
    const platform::OleColor neutral = form->LblNumAct(2).backColor();
    const auto shown = [&](int number) {
        return colourShownAt(*native, middleOf(form->LblNumAct(number - 1)));
    };
    const auto hover = [&](int number) {
        platform::PointerEvent e;
        e.at = middleOf(form->LblNumAct(number - 1));
        native->events().nativePointer(e);
        stub->processPendingEvents();
    };
    paintWhole();
    ASSERT_EQ(shown(3), platform::toColour(neutral));

    hover(3);
    EXPECT_EQ(form->LblNumAct(2).backColor(), shell::kCouleurSurvol);
    EXPECT_EQ(shown(3), platform::toColour(shell::kCouleurSurvol)) << "the hover";
    hover(5);
    EXPECT_EQ(shown(3), platform::toColour(neutral)) << "the hover, gone from the one left";
    EXPECT_EQ(shown(5), platform::toColour(shell::kCouleurSurvol)) << "the hover, moved on";

    form->Figure(1).appliquer_ligne("test=1");
    click(*form->CmdTest);
    stub->processPendingEvents();
    ASSERT_EQ(form->LblNumAct(0).backColor(), shell::kCouleurRéussi);
    EXPECT_EQ(shown(1), platform::toColour(shell::kCouleurRéussi)) << "green after a success";

    click(form->LblNumAct(1));
    stub->processPendingEvents();
    ASSERT_EQ(form->NumAct, 2);
    click(*form->CmdTest);
    stub->processPendingEvents();
    ASSERT_EQ(form->CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_EQ(shown(2), platform::toColour(neutral)) << "still neutral while the pupil stays";
    click(form->LblNumAct(3));
    stub->processPendingEvents();
    ASSERT_EQ(form->LblNumAct(1).backColor(), shell::kCouleurEssayé);
    EXPECT_EQ(shown(2), platform::toColour(shell::kCouleurEssayé))
        << "grey once the pupil moves on after a failed test";
    EXPECT_EQ(shown(1), platform::toColour(shell::kCouleurRéussi)) << "the success stays green";
}

// R puts the figure's points back where the activity started, and the pupil sees them there.
TEST_F(ShellOverStub, RPutsThePointsBackOnTheScreen) {
    form->Form_Load();
    stub->processPendingEvents();
    paintWhole();
    const std::optional<platform::PointF> start = textShown(*native, "M", form->Figure(1));
    ASSERT_TRUE(start) << "the name of the point M is on the screen";
    const auto before = form->Figure(1).vue().figure()->point("M");
    ASSERT_TRUE(before);

    const auto key = [&](graphics::Key k, const char* text = "") {
        graphics::KeyEvent e;
        e.key = k;
        e.text = text;
        native->events().nativeKey(e);
        stub->processPendingEvents();
    };
    ASSERT_TRUE(form->Figure(1).vue().focusPoint("M"));
    for (int i = 0; i < 5; ++i) key(graphics::Key::Right);
    const std::optional<platform::PointF> moved = textShown(*native, "M", form->Figure(1));
    ASSERT_TRUE(moved);
    ASSERT_GT(moved->x, start->x + 5) << "the name followed the point to the right";

    for (const char* r : {"r", "R"}) {
        key(graphics::Key::Right);
        const int paints = native->paints();
        key(graphics::Key::Character, r);
        const auto m = form->Figure(1).vue().figure()->point("M");
        ASSERT_TRUE(m);
        EXPECT_EQ(m->x, before->x) << r;
        EXPECT_EQ(m->y, before->y) << r;
        EXPECT_GT(native->paints(), paints) << r << ": the figure is painted again";
        const std::optional<platform::PointF> back = textShown(*native, "M", form->Figure(1));
        ASSERT_TRUE(back) << r;
        EXPECT_EQ(*back, *start) << r << ": the name is shown back where it started";
    }
}

// A press on a button released outside it is no click, as a pupil changing their mind expects:
// the test button and the window's own buttons are the same control.
TEST_F(ShellOverStub, APressOnAButtonReleasedOutsideItDoesNotClick) {
    form->Form_Load();
    stub->processPendingEvents();
    int fins = 0;
    form->finDuProgramme = [&fins] { ++fins; };
    const auto outside = [](const platform::Widget& control) {
        const platform::RectI r = control.treeRect();
        return platform::PointF{r.x + r.width / 2.0, r.y + r.height + 4.0};
    };

    pressAndRelease(*native, middleOf(*form->CmdTest), outside(*form->CmdTest));
    stub->processPendingEvents();
    EXPECT_EQ(form->CmdTest->caption(), "Tester le dessin") << "the drawing was not tested";
    EXPECT_TRUE(form->CmdTest->isShown());

    pressAndRelease(*native, middleOf(*form->CommandFin), outside(*form->CommandFin));
    stub->processPendingEvents();
    EXPECT_EQ(fins, 0) << "the program did not end";
    pressAndRelease(*native, middleOf(*form->CommandAgrandir), outside(*form->CommandAgrandir));
    stub->processPendingEvents();
    EXPECT_EQ(form->WindowState(), platform::Window::Normal) << "the window was not maximised";
    pressAndRelease(*native, middleOf(*form->CommandRéduire), outside(*form->CommandRéduire));
    stub->processPendingEvents();
    EXPECT_EQ(native->state(), platform::NativeState::Normal) << "the window was not minimised";

    // Released inside, the same presses click.
    pressAndRelease(*native, middleOf(*form->CmdTest), middleOf(*form->CmdTest));
    stub->processPendingEvents();
    EXPECT_EQ(form->CmdTest->caption(), "Tester à nouveau le dessin");
    pressAndRelease(*native, middleOf(*form->CommandFin), middleOf(*form->CommandFin));
    stub->processPendingEvents();
    EXPECT_EQ(fins, 1);
}

// What a press on a control and its release make of it, whatever the control that clicks: the
// numbers and every button. A release counts where it lands, the press held meanwhile.
struct Gesture {
    const char* name;
    int button;
    platform::PointF release;  // from the control's top-left corner, in pixels
    int clicks;
};

void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

class PressAndRelease : public ::testing::TestWithParam<Gesture> {
  protected:
    PressAndRelease() {
        auto backend = std::make_unique<StubBackend>();
        stub = backend.get();
        platform::installBackend(std::move(backend));
        window = std::make_unique<platform::Window>(nullptr);
        native = stub->windows.back();
        window->setWidth(6000);
        window->setHeight(4000);
    }
    ~PressAndRelease() override {
        window.reset();
        platform::installBackend(nullptr);
    }
    // The gesture on `control`, laid at 30, 30 pixels and 100 by 20 (twips: 15 a pixel).
    int clicksOn(platform::Widget& widget, std::function<void()>& clicked) {
        int clicks = 0;
        clicked = [&clicks] { ++clicks; };
        widget.setGeometry({30, 30, 100, 20});
        const Gesture& g = GetParam();
        platform::PointerEvent e;
        e.at = {50, 40};
        e.kind = platform::PointerEvent::Kind::Press;
        e.button = g.button;
        e.buttons = 1u << (g.button - 1);
        native->events().nativePointer(e);
        e.kind = platform::PointerEvent::Kind::Move;
        e.button = 0;
        for (const platform::PointF at : {platform::PointF{200, 40}, g.release}) {
            e.at = {30 + at.x, 30 + at.y};
            native->events().nativePointer(e);
        }
        e.kind = platform::PointerEvent::Kind::Release;
        e.button = g.button;
        e.buttons = 0;
        native->events().nativePointer(e);
        stub->processPendingEvents();
        clicked = nullptr;
        return clicks;
    }

    StubBackend* stub = nullptr;
    StubWindow* native = nullptr;
    std::unique_ptr<platform::Window> window;
};

TEST_P(PressAndRelease, ACommandButtonClicksOnlyWhereTheReleaseLands) {
    platform::CommandButton button(window.get(), platform::kComicSans);
    EXPECT_EQ(clicksOn(button, button.clicked), GetParam().clicks);
}

TEST_P(PressAndRelease, ASymbolButtonOfTheWindowTheSame) {
    platform::CommandButton button(window.get(), platform::kWebdings);
    button.setCaption("r");
    ASSERT_TRUE(button.drawsSymbols());
    EXPECT_EQ(clicksOn(button, button.clicked), GetParam().clicks);
}

TEST_P(PressAndRelease, ANumberTheSame) {
    platform::Label number(window.get(), platform::kComicSans);
    EXPECT_EQ(clicksOn(number, number.clicked), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Gestures, PressAndRelease,
                         ::testing::Values(Gesture{"releasedInside", 1, {20, 10}, 1},
                                           Gesture{"releasedBelow", 1, {20, 24}, 0},
                                           Gesture{"releasedRight", 1, {101, 10}, 0},
                                           Gesture{"releasedAbove", 1, {20, -1}, 0},
                                           Gesture{"releasedLeft", 1, {-1, 10}, 0},
                                           Gesture{"releasedInTheLastPixel", 1, {99, 19}, 1},
                                           Gesture{"rightButtonInside", 2, {20, 10}, 0}),
                         [](const auto& essai) { return std::string(essai.param.name); });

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

// The page's window states itself only when asked, after its first frame: until then nothing
// is told and no figure is read for it; then it tells what a window stated from its start has.
TEST(StatedLate, ThePageStatesItsWindowWhenAskedAsOneStatedFromTheStart) {
    struct Told {
        std::string instruction, testCaption;
        bool testShown;
        std::vector<std::string> points;
        int current;
        std::size_t focused;
    };
    const auto loaded = [](shell::LectureDesFigures lecture, bool late) {
        auto backend = std::make_unique<StubBackend>();
        StubBackend* stub = backend.get();
        platform::installBackend(std::move(backend));
        StubAccessibility& told = stub->recordAccessibility();
        auto made = std::make_unique<shell::Form1>(
            std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f), lecture);
        shell::Form1& form = *made;
        form.finDuProgramme = [] {};
        form.Form_Load();
        stub->processPendingEvents();
        if (late) {
            EXPECT_TRUE(told.board.empty()) << "nothing told before it is asked";
            EXPECT_EQ(told.pointLists, 0);
            EXPECT_EQ(told.events(), nullptr);
            // Painted, as the first frame paints it: the figure in front is read there.
            stub->windows.back()->update({0, 0, form.width(), form.height()});
            stub->windows.back()->flush();
            EXPECT_TRUE(form.Figure(2).readKeptText()) << "a figure behind stays kept";
            form.DécritLaFenêtre();
            form.DécritLaFenêtre();
        }
        int current = -1;
        for (std::size_t i = 0; i < told.board.size(); ++i)
            if (told.board[i].current) current = static_cast<int>(i);
        Told t{told.instruction, told.testCaption, told.testShown,
               told.points,      current,          told.focused.size()};
        EXPECT_EQ(told.board.size(), 12u);
        EXPECT_NE(told.events(), nullptr);
        made.reset();
        platform::installBackend(nullptr);
        return t;
    };
    const Told atOnce = loaded(shell::LectureDesFigures::AuDépart, false);
    const Told late = loaded(shell::LectureDesFigures::AuBesoin, true);
    EXPECT_EQ(late.instruction, atOnce.instruction);
    EXPECT_EQ(late.testCaption, atOnce.testCaption);
    EXPECT_EQ(late.testShown, atOnce.testShown);
    EXPECT_EQ(late.points, atOnce.points);
    EXPECT_FALSE(late.points.empty());
    EXPECT_EQ(late.current, 0);
    EXPECT_EQ(late.focused, 1u) << "the focus told once, asked for twice";
}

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

// Where an item is said to be, the pointer reaches it: a click at the middle of a number's place
// chooses that number, one on the test button's place tests, a drag from a point's place moves
// that point, and the place told then is where it went.
TEST_F(StatedOverStub, EachItemIsWhereItIsSaidToBe) {
    const auto middle = [](const platform::RectI& r) {
        return platform::PointF{r.x + r.width / 2.0, r.y + r.height / 2.0};
    };
    const auto pointer = [this](platform::PointerEvent::Kind kind, platform::PointF at) {
        platform::PointerEvent e;
        e.kind = kind;
        e.at = at;
        e.button = kind == platform::PointerEvent::Kind::Move ? 0 : 1;
        e.buttons = kind == platform::PointerEvent::Kind::Release ? 0 : 1;
        native->events().nativePointer(e);
    };
    const auto clickAt = [&](platform::PointF at) {
        pointer(platform::PointerEvent::Kind::Press, at);
        pointer(platform::PointerEvent::Kind::Release, at);
        stub->processPendingEvents();
    };
    for (int n : {5, 1}) {
        const platform::AccessiblePlaces lieux = told.events()->accessiblePlaces();
        ASSERT_EQ(lieux.board.size(), 12u);
        clickAt(middle(lieux.board[static_cast<std::size_t>(n - 1)]));
        EXPECT_EQ(form->NumAct, n);
    }

    const figure::Figure& figure = *form->Figure(1).vue().figure();
    for (std::size_t i = 0; i < told.points.size(); ++i) {
        const std::string& nom = told.points[i];
        for (int fois = 0; fois < 2; ++fois) {
            const platform::AccessiblePlaces lieux = told.events()->accessiblePlaces();
            ASSERT_EQ(lieux.points.size(), told.points.size());
            const platform::RectI lieu = lieux.points[i];
            ASSERT_FALSE(lieu.isEmpty()) << nom;
            const auto avant = figure.point(nom);
            const platform::PointF de = middle(lieu);
            const platform::PointF à{de.x + 25, de.y + 15};
            pointer(platform::PointerEvent::Kind::Press, de);
            pointer(platform::PointerEvent::Kind::Move, {de.x + 12, de.y + 7});
            pointer(platform::PointerEvent::Kind::Move, à);
            pointer(platform::PointerEvent::Kind::Release, à);
            const auto après = figure.point(nom);
            ASSERT_TRUE(avant && après) << nom;
            EXPECT_TRUE(avant->x != après->x || avant->y != après->y)
                << nom << " is not where its place is said to be, drag " << fois;
        }
    }

    clickAt(middle(told.events()->accessiblePlaces().testButton));
    EXPECT_EQ(told.testCaption, "Tester à nouveau le dessin");
}

// A backend that asks for nothing: the window states nothing and works as before.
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

// The window's picture boxes lie flat on its background, without a frame: the instruction, the
// summary, the table and the logo.
TEST_F(ShellOverStub, NoPictureBoxIsFramed) {
    form->Form_Load();
    stub->processPendingEvents();
    form->Figure(1).appliquer_ligne("test=1");
    click(*form->CmdTest);
    stub->processPendingEvents();
    paintWhole();
    for (const platform::PictureBox* box :
         {form->PictHypo, form->PictDonc, form->PictTab, form->PictLogo}) {
        ASSERT_TRUE(box->isShown());
        EXPECT_FALSE(outlined(*native, *box));
    }
}

// A success a platform gives back reaches either end of the board; the current activity's shows
// at once as after the test, its title in place of the instruction.
TEST_F(ShellOverStub, AKeptSuccessComesBackAtEitherEndOfTheBoard) {
    form->Form_Load();
    stub->processPendingEvents();
    const activities::Activité& première = activities::lesDouze().activités[0];
    ASSERT_EQ(form->ConsigneAffichée, première.consigne);
    form->RestaureRéussite(12, {});
    EXPECT_EQ(form->LblNumAct(11).backColor(), shell::kCouleurRéussi);
    EXPECT_EQ(form->ConsigneAffichée, première.consigne) << "activity 1 stays as it was";
    form->RestaureRéussite(1, {});
    stub->processPendingEvents();
    EXPECT_EQ(form->LblNumAct(0).backColor(), shell::kCouleurRéussi);
    EXPECT_EQ(form->ConsigneAffichée, première.titre);
    EXPECT_TRUE(form->PictDonc->isShown());
    EXPECT_FALSE(form->CmdTest->isShown());
    paintWhole();
    EXPECT_EQ(colourShownAt(*native, middleOf(form->LblNumAct(11))),
              platform::toColour(shell::kCouleurRéussi));
}

// The hover goes from every number once the pointer is on the board between them, the last one
// too.
TEST_F(ShellOverStub, TheHoverGoesFromEachNumberOnceThePointerLeavesIt) {
    form->Form_Load();
    stub->processPendingEvents();
    const platform::OleColor neutral = form->LblNumAct(2).backColor();
    for (const int i : {1, 11}) {
        form->LblNumAct_MouseMove(i);
        ASSERT_EQ(form->LblNumAct(i).backColor(), shell::kCouleurSurvol) << i;
        form->Frame1_MouseMove();
        EXPECT_EQ(form->LblNumAct(i).backColor(), neutral) << i;
        paintWhole();
        EXPECT_EQ(colourShownAt(*native, middleOf(form->LblNumAct(i))), platform::toColour(neutral))
            << i;
    }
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

namespace {

// "Quitter" ends the program as a success: a launcher or a school's session manager reads its
// status.
TEST(ShellOverStubDeathTest, QuitEndsTheProgramWithSuccess) {
    EXPECT_EXIT(
        {
            platform::installBackend(std::make_unique<StubBackend>());
            shell::Form1 form(std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f));
            form.Form_Load();
            form.CommandFin_Click();
            std::abort();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
