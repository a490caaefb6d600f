// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels, buttons, the frame and the figure host, through the port alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../figure/typography.h"
#include "activities/FigureTexts.h"
#include "platform/CommandButton.h"
#include "platform/FigureControl.h"
#include "platform/Fonts.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/Twips.h"
#include "platform/Window.h"
#include "support/WindowInput.h"

namespace {

using input::Kind;
using Key = graphics::Key;

// The parameter `key` hides this function's own name, so the call inside has to be qualified with
// input::.
void key(const platform::Widget& control, Key key, bool autoRepeat = false) {
    input::key(control, key, graphics::NoModifier, {}, autoRepeat);
}

// Return, Enter or Space is a click of the control that holds the keyboard; a held key is one.
template <typename Control>
void keysClick() {
    platform::Window window(nullptr);
    Control control(&window, platform::kComicSans);
    control.setFocus();
    // Without the keyboard on the control, the counts below would say nothing about its handling
    // of keys.
    ASSERT_EQ(window.focusWidget(), &control);
    int clicks = 0;
    control.clicked = [&] { ++clicks; };
    for (Key k : {Key::Return, Key::Enter, Key::Space}) {
        clicks = 0;
        // One true press followed by two automatic repeats, as a held key sends them: the repeats
        // must add nothing to the count of 1.
        key(control, k);
        key(control, k, true);
        key(control, k, true);
        EXPECT_EQ(clicks, 1) << static_cast<int>(k);
    }
    // Other keys, whether they carry text or not, must leave the count at zero.
    clicks = 0;
    input::type(control, "a");
    for (Key k : {Key::Escape, Key::Right}) key(control, k);
    EXPECT_EQ(clicks, 0);
}

TEST(Label, AClickIsAPressAndAReleaseInside) {
    platform::Window parent(nullptr);
    platform::Label label(&parent, platform::kComicSans);
    // 450 by 300 twips are 30 by 20 pixels, so (5, 5) is inside the label and (100, 100) outside
    // it.
    label.Move(0, 0, 450, 300);
    int clicks = 0;
    label.clicked = [&] { ++clicks; };
    input::click(label, {5, 5});
    EXPECT_EQ(clicks, 1);
    input::pointer(label, Kind::Press, {5, 5});
    input::pointer(label, Kind::Release, {100, 100});
    EXPECT_EQ(clicks, 1) << "released outside: no click";
    // The abandoned press must leave nothing behind: the next full click counts once, neither lost
    // nor doubled.
    input::click(label, {5, 5});
    EXPECT_EQ(clicks, 2);
}

TEST(Label, ReturnEnterAndSpaceClickIt) {
    keysClick<platform::Label>();
}

TEST(Label, GeometryIsKeptInTwipsAndRoundedForTheWidget) {
    platform::Window parent(nullptr);
    platform::Label label(&parent, platform::kComicSans);
    label.Move(51.75f, 258.75f, 194.0625f, 178.5375f);
    // The exact twips come back, not the pixels turned into twips again, which would give 3 x 15 =
    // 45 for the left.
    EXPECT_FLOAT_EQ(label.Left(), 51.75f);
    EXPECT_FLOAT_EQ(label.Width(), 194.0625f);
    // At 15 twips to the pixel: 51.75 is 3.45 and gives 3, 258.75 is 17.25 and gives 17, 194.0625
    // is 12.94 and gives 13, 178.5375 is 11.90 and gives 12.
    EXPECT_EQ(label.geometry(), (platform::RectI{3, 17, 13 - 0, 12}));
}

TEST(CommandButton, ReturnEnterAndSpacePressIt) {
    keysClick<platform::CommandButton>();
}

TEST(Frame, MovesOverItsControlsAreNotItsOwn) {
    platform::Window window(nullptr);
    platform::Frame frame(&window, platform::kComicSans);
    frame.Move(0, 0, 3000, 3000);
    platform::Label label(&frame, platform::kComicSans);
    // The label takes the first 40 pixels each way of a frame of 200, so (10, 10) is over the
    // label and (100, 100) over the frame's bare surface.
    label.Move(0, 0, 600, 600);
    int moves = 0;
    frame.mouseMoved = [&] { ++moves; };
    input::pointer(frame, Kind::Move, {10, 10}, 0);
    EXPECT_EQ(moves, 0);
    input::pointer(frame, Kind::Move, {100, 100}, 0);
    EXPECT_EQ(moves, 1);
}

TEST(Frame, AMoveHeldFromItsOwnSurfaceOverOneOfItsControlsIsNotItsOwnEither) {
    platform::Window window(nullptr);
    platform::Frame frame(&window, platform::kComicSans);
    frame.Move(0, 0, 3000, 3000);
    platform::Label label(&frame, platform::kComicSans);
    label.Move(0, 0, 600, 600);
    int moves = 0;
    frame.mouseMoved = [&] { ++moves; };
    // The press lands on the bare surface and is not released until the end, so both moves belong
    // to one drag that began on the frame itself.
    input::pointer(frame, Kind::Press, {100, 100});
    input::pointer(frame, Kind::Move, {10, 10}, 0, 1);
    EXPECT_EQ(moves, 0);
    // Back over the bare surface, the same drag counts again: what decides is where the pointer
    // is, not where it was pressed.
    input::pointer(frame, Kind::Move, {150, 150}, 0, 1);
    EXPECT_EQ(moves, 1);
    input::pointer(frame, Kind::Release, {150, 150});
    // One with no handler is moved over as well.
    platform::Frame bare(&window, platform::kComicSans);
    bare.Move(3000, 0, 1500, 1500);
    // mouseMoved was never assigned here, and an empty std::function throws when called, so the
    // frame has to look before it calls.
    EXPECT_NO_THROW(input::pointer(bare, Kind::Move, {10, 10}, 0));
}

TEST(FigureControl, ForwardsToTheFigureAndKeepsItsProperties) {
    platform::Window parent(nullptr);
    platform::FigureControl control(&parent);
    control.Move(0, 0, 6000, 4000);
    // 6000 / 15 = 400 exactly; 4000 / 15 = 266.67, rounded to 267.
    EXPECT_EQ(control.geometry(), (platform::RectI{0, 0, 400, 267}));
    EXPECT_EQ(control.vue().size(), (platform::SizeI{400, 267})) << "the figure fills the host";
    EXPECT_EQ(control.tag(), std::string());
    control.setTag("Tester le dessin");
    EXPECT_EQ(control.tag(), "Tester le dessin");

    const std::string_view text = activities::activityFigureText(1);
    control.setTextedelafigure(std::string(text));
    // An empty message means the text was read. This must hold first, because a control without a
    // figure also answers the command below with something other than 0.
    ASSERT_EQ(control.derniereErreur(), std::string());
    EXPECT_NE(control.executer_commande("Teste égalité des valeurs de test et 1"), 0)
        << "the figure starts unsolved";
    // An unknown variable reads as 0.0 and is no error, so a zero alone does not tell that a
    // variable exists. The value 0.25 used next differs from it and is exact in binary, so it can
    // be compared with ==.
    EXPECT_EQ(control.valeur_variable("pas_une_variable"), 0.0);

    control.appliquer_ligne("tst9 = 0.25");
    EXPECT_EQ(control.derniereErreur(), std::string());
    EXPECT_EQ(control.valeur_variable("tst9"), 0.25);

    // A line that is refused sets the message but must not touch what earlier lines built.
    control.appliquer_ligne("ceci n'est pas une ligne de figure (((");
    EXPECT_NE(control.derniereErreur(), std::string());
    EXPECT_EQ(control.valeur_variable("tst9"), 0.25) << "the figure is unchanged";
}

// The window keeps the engine's own French message, as figure-lab prints it, and names the line
// of a figure text that cannot be read.
TEST(FigureControl, KeepsTheEnginesMessageAndTheLineOfAText) {
    platform::Window parent(nullptr);
    platform::FigureControl control(&parent);
    // The fault is in the third line, which the message has to name; a line applied on its own,
    // further down, gets a message without a number.
    control.setTextedelafigure("A point libre\nB point libre\nI milieux du segment [AB]\n");
    EXPECT_EQ(control.derniereErreur(),
              figure::testing::fr("ligne 3 : « milieux du segment [AB] » n'est pas une "
                                  "construction connue ; voulez-vous dire « milieu du segment "
                                  "[AB] » ?"));
    // Reading a good text also clears the message left by the bad one.
    control.setTextedelafigure(std::string(activities::activityFigureText(1)));
    ASSERT_EQ(control.derniereErreur(), std::string());
    control.appliquer_ligne("Le point I doit coller au point M");
    EXPECT_EQ(control.derniereErreur(),
              figure::testing::fr("« I » n'est pas un point libre ; seul un point libre peut "
                                  "coller à un autre"));
}

TEST(FigureControl, WithoutAFigureEveryOperationIsHarmless) {
    platform::Window parent(nullptr);
    platform::FigureControl control(&parent);
    control.setTextedelafigure("((( pas une figure");
    EXPECT_NE(control.derniereErreur(), std::string());
    // With no figure to take it, the line is dropped: the variable still reads 0.0 afterwards.
    control.appliquer_ligne("test=1");
    EXPECT_EQ(control.valeur_variable("test"), 0.0);
    EXPECT_NE(control.executer_commande("Teste égalité des valeurs de test et 1"), 0);
}

// Each way a window reaches the figure, taken first on a control that only kept its text: the
// text is read then, and the control answers as one that read it at once.
TEST(FigureControl, AKeptTextIsReadWhenFirstNeeded) {
    const std::string text(activities::activityFigureText(8));
    struct Use {
        const char* name;
        // Each use gives its result as a string, so that points, numbers and messages can all be
        // compared in the same way.
        std::function<std::string(platform::FigureControl&)> answer;
    };
    const Use uses[] = {
        {"points",
         [](platform::FigureControl& f) { return ::testing::PrintToString(f.pointsMobiles()); }},
        {"variable",
         [](platform::FigureControl& f) { return std::to_string(f.valeur_variable("test")); }},
        {"command",
         [](platform::FigureControl& f) {
             return std::to_string(f.executer_commande("Teste égalité des valeurs de test et 1"));
         }},
        {"line",
         [](platform::FigureControl& f) {
             // Message and value are joined, so a line that was refused cannot pass for one that
             // took effect.
             f.appliquer_ligne("tst9 = 0.5");
             return f.derniereErreur() + std::to_string(f.valeur_variable("tst9"));
         }},
        {"error", [](platform::FigureControl& f) { return f.derniereErreur() + "|"; }},
        {"view",
         [](platform::FigureControl& f) {
             const figure::Figure* figure = f.vue().figure();
             // The view can hold no figure; "none" keeps that apart from a figure that lacks the
             // point.
             return figure ? ::testing::PrintToString(figure->point("M").has_value()) : "none";
         }},
    };
    // A fresh pair for each use, because the first use consumes the kept text and a second one
    // would no longer test the reading.
    for (const Use& use : uses) {
        platform::Window parent(nullptr);
        platform::FigureControl atOnce(&parent);
        platform::FigureControl kept(&parent);
        atOnce.setTextedelafigure(text);
        kept.keepTextedelafigure(text);
        // Sized before reading, as the window lays out the hidden figures.
        atOnce.Move(0, 0, 6000, 4000);
        kept.Move(0, 0, 6000, 4000);
        EXPECT_EQ(kept.textedelafigure(), text) << use.name;
        EXPECT_EQ(use.answer(kept), use.answer(atOnce)) << use.name;
        // readKeptText tells whether there was still a text to read, so false here shows that the
        // use above has already read it.
        EXPECT_FALSE(kept.readKeptText()) << use.name << ": read on that first use, once";
        // The size was given before there was a figure, and must still hold once the text is read.
        EXPECT_EQ(kept.vue().size(), atOnce.vue().size()) << use.name;
        EXPECT_EQ(kept.pointsMobiles(), atOnce.pointsMobiles()) << use.name;
    }

    platform::Window parent(nullptr);
    platform::FigureControl later(&parent);
    later.keepTextedelafigure(text);
    EXPECT_TRUE(later.readKeptText());
    EXPECT_FALSE(later.readKeptText()) << "nothing left to read";
    // This text does have movable points, so the comparisons of points above were not between two
    // empty lists.
    EXPECT_FALSE(later.pointsMobiles().empty());
    // A text read eagerly afterwards replaces the kept one, never read over it.
    platform::FigureControl replaced(&parent);
    replaced.keepTextedelafigure(text);
    replaced.setTextedelafigure("((( pas une figure");
    // The kept text must be gone: read now, it would put a good figure over the failed one and
    // wipe its message.
    EXPECT_FALSE(replaced.readKeptText());
    EXPECT_NE(replaced.derniereErreur(), std::string());
    // A bad kept text tells its error when asked, and the control stays harmless.
    platform::FigureControl bad(&parent);
    bad.keepTextedelafigure("((( pas une figure");
    // Asking for the message is itself a use that reads the text; the two lines after it then
    // answer as a control without a figure does.
    EXPECT_NE(bad.derniereErreur(), std::string());
    EXPECT_TRUE(bad.pointsMobiles().empty());
    EXPECT_EQ(bad.valeur_variable("test"), 0.0);
}

TEST(FigureControl, ZOrderBringsItInFront) {
    platform::Window parent(nullptr);
    platform::FigureControl first(&parent);
    platform::FigureControl second(&parent);
    // The children run from back to front, so the last one made starts in front, and ZOrder moves
    // its control to the end of the list.
    EXPECT_EQ(parent.childWidgets().back(), &second);
    first.ZOrder();
    EXPECT_EQ(parent.childWidgets().back(), &first);
}

TEST(FigureControl, OnlyTheFigureInFrontTakesTheKeyboard) {
    platform::Window parent(nullptr);
    platform::FigureControl first(&parent);
    platform::FigureControl second(&parent);
    platform::FigureControl third(&parent);
    const auto takesFocus = [](platform::FigureControl& f) { return f.acceptsFocus(); };
    // From back to front the order goes from first, second, third to second, third, first.
    first.ZOrder();
    EXPECT_TRUE(takesFocus(first));
    EXPECT_FALSE(takesFocus(second));
    EXPECT_FALSE(takesFocus(third));
    second.ZOrder();
    EXPECT_FALSE(takesFocus(first));
    EXPECT_TRUE(takesFocus(second));
    // A hidden figure in front leaves the keyboard to the one visible under it.
    second.setVisible(false);
    // The order is now third, first, second. With second hidden, first is the frontmost visible
    // one, ahead of third.
    EXPECT_TRUE(takesFocus(first));
    EXPECT_FALSE(takesFocus(second));
}

}  // namespace
