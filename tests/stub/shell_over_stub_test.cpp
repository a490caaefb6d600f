// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window over the recording stub, with no toolkit anywhere: start-up lays out the
// board, the twelve figures load, a click on a number changes the activity, and the test of a
// solved drawing prints its title and summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "activities/ActivityTexts.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/stub/StubBackend.h"
#include "shell/Form1.h"

namespace {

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

    // A press and a release of the left button at the middle of a control, as the platform
    // reports them to the window.
    void click(const platform::Widget& control) {
        const platform::RectI r = control.treeRect();
        platform::PointerEvent e;
        e.at = {r.x + r.width / 2.0, r.y + r.height / 2.0};
        e.kind = platform::PointerEvent::Kind::Press;
        e.button = 1;
        e.buttons = 1;
        native->events().nativePointer(e);
        e.kind = platform::PointerEvent::Kind::Release;
        e.buttons = 0;
        native->events().nativePointer(e);
    }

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
                  .find(withoutSpaces(activities::textesActivité(5).consigne.substr(0, 20))),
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
    const activities::TextesActivité& t = activities::textesActivité(1);
    EXPECT_NE(withoutSpaces(printed(instruction)).find(withoutSpaces(t.titre)), std::string::npos)
        << printed(instruction);
    const std::string donc = withoutSpaces(printed(summary));
    for (const auto& ligne : t.résumé) {
        if (ligne.texte.empty()) continue;
        EXPECT_NE(donc.find(withoutSpaces(ligne.texte).substr(0, 12)), std::string::npos)
            << ligne.texte << "\nprinted: " << printed(summary);
    }
}

TEST_F(ShellOverStub, AResizePassPaintsWhatChangedAndNoFigureHiddenBehindTheFrontOne) {
    form->Form_Load();
    stub->processPendingEvents();
    // A whole paint copies the front figure's image and those of the boxes shown, never the
    // eleven figures stacked behind it.
    int boxes = 0;
    for (const platform::Widget* w : form->childWidgets())
        if (dynamic_cast<const platform::PictureBox*>(w) && w->isShown() &&
            !w->geometry().isEmpty())
            ++boxes;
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
