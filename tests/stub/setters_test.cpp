// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls' setters over the recording stub: a value set again as it is paints nothing, and
// a value changed is painted, at the next refresh, where the pupil sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/Window.h"
#include "platform/stub/StubBackend.h"

namespace {

using platform::OleColor;
using platform::stub::StubMark;
using platform::stub::StubWindow;

constexpr OleColor kBlue = 0xFF0000;  // OLE colours are 0xBBGGRR
// Neither colour is among those the rows set as already in force (0, 0xFFFFFF and 0xE0E0E0), so
// setting one of them on a control is a real change.
constexpr OleColor kGreen = 0x00C000;

// Plain pointers, filled by the fixture and not deleted by it. Each control is created with the
// window as its parent, and they are to be used while that window lives.
struct Controls {
    platform::Label* label;
    platform::Frame* frame;
    platform::CommandButton* button;
    platform::PictureBox* box;
};

// Marks hold converted colours, so the OLE value goes through toColour() before it is compared.
// The marks of the whole window are searched, whichever control they belong to.
bool fillShown(const StubWindow& native, OleColor color) {
    const auto& marks = native.marksShown();
    return std::any_of(marks.begin(), marks.end(), [&](const StubMark& m) {
        return m.kind == StubMark::Kind::Fill && m.colour == platform::toColour(color);
    });
}

// Text and colour must match on the same mark, and the text must be equal in full: a caption found
// in the old colour does not count.
bool textShown(const StubWindow& native, const std::string& text, OleColor color) {
    const auto& marks = native.marksShown();
    return std::any_of(marks.begin(), marks.end(), [&](const StubMark& m) {
        return m.kind == StubMark::Kind::Text && m.text == text &&
               m.colour == platform::toColour(color);
    });
}

// The presence of an outline is enough; neither its place nor its colour is compared.
bool outlineShown(const StubWindow& native) {
    const auto& marks = native.marksShown();
    return std::any_of(marks.begin(), marks.end(),
                       [](const StubMark& m) { return m.kind == StubMark::Kind::Outline; });
}

// One property of one control. The setters receive the controls when they are called, so the table
// needs no captures, and what names the row in a failure message.
struct Case {
    const char* what;
    // Sets the value in force again, then another one.
    std::function<void(Controls&)> same, other;
    // The other value is what the window shows; null where only the repaint can be seen (the
    // colour of a focus ring without the focus, an alignment with the stub's fixed metrics).
    std::function<bool(const StubWindow&)> shown;
};

// Builds one window holding a control of each kind and brings it to a painted, settled state, from
// which the test counts paints. The starting captions "1", "Activité" and "Tester le dessin" are
// repeated by the rows that set a value again, so a change here has to be made there too.
class Setters : public ::testing::Test {
  protected:
    Setters() {
        auto backend = std::make_unique<platform::stub::StubBackend>();
        stub = backend.get();
        platform::installBackend(std::move(backend));
        window = std::make_unique<platform::Window>(
            std::make_shared<platform::FixedScreen>(1920 * 15.0f, 1080 * 15.0f));
        // Taken as soon as the window is made, while its native counterpart is the last in the
        // stub's list.
        native = stub->windows.back();
        // Sizes are in twips, 15 to the pixel: 400 pixels make 6000 twips.
        window->setWidth(400 * 15.0f);
        window->setHeight(300 * 15.0f);
        controls.label = new platform::Label(window.get(), platform::kComicSans);
        // The controls are stacked with gaps, in pixels from the top: label 0 to 30, frame 40 to
        // 100, button 110 to 140, box 150 to 210. None covers another, and all fit in the height
        // of 300.
        controls.label->Move(0, 0, 100 * 15.0f, 30 * 15.0f);
        controls.label->setCaption("1");
        controls.frame = new platform::Frame(window.get(), platform::kComicSans);
        controls.frame->Move(0, 40 * 15.0f, 100 * 15.0f, 60 * 15.0f);
        controls.frame->setCaption("Activité");
        controls.button = new platform::CommandButton(window.get(), platform::kComicSans);
        controls.button->Move(0, 110 * 15.0f, 100 * 15.0f, 30 * 15.0f);
        controls.button->setCaption("Tester le dessin");
        controls.box = new platform::PictureBox(window.get(), platform::kComicSans);
        controls.box->Move(0, 150 * 15.0f, 100 * 15.0f, 60 * 15.0f);
        window->Show();
        // The first painting and the events still waiting are dealt with here, so that they are
        // not counted against the first row of the test.
        window->Refresh();
        stub->processPendingEvents();
    }
    ~Setters() override {
        // The window has to go while the backend is still installed; as a member it would
        // otherwise outlast this body.
        window.reset();
        platform::installBackend(nullptr);
    }

    platform::stub::StubBackend* stub = nullptr;
    StubWindow* native = nullptr;
    std::unique_ptr<platform::Window> window;
    Controls controls{};
};

// The order of the rows matters. The label's caption row leaves "2", which the text colour row
// then looks for in blue; likewise the frame's text colour row looks for "Exercice". A row moved
// or removed can therefore break a later one.
TEST_F(Setters, AValueSetAgainPaintsNothingAndAChangedOneIsPainted) {
    using C = Controls;
    // In order, each on the values the ones before left.
    const Case cases[] = {
        {"a label's caption", [](C& c) { c.label->setCaption("1"); },
         [](C& c) { c.label->setCaption("2"); },
         [](const StubWindow& n) { return textShown(n, "2", 0); }},
        {"a label's back colour", [](C& c) { c.label->setBackColor(0xFFFFFF); },
         [](C& c) { c.label->setBackColor(kGreen); },
         [](const StubWindow& n) { return fillShown(n, kGreen); }},
        {"a label's text colour", [](C& c) { c.label->setForeColor(0); },
         [](C& c) { c.label->setForeColor(kBlue); },
         [](const StubWindow& n) { return textShown(n, "2", kBlue); }},
        {"a label's border", [](C& c) { c.label->setBorderStyle(0); },
         [](C& c) { c.label->setBorderStyle(1); }, outlineShown},
        {"a label's alignment", [](C& c) { c.label->setAlignment(0); },
         [](C& c) { c.label->setAlignment(2); }, nullptr},
        {"a label's focus ring colour", [](C& c) { c.label->setFocusRingColor(0); },
         [](C& c) { c.label->setFocusRingColor(kBlue); }, nullptr},
        {"a frame's caption", [](C& c) { c.frame->setCaption("Activité"); },
         [](C& c) { c.frame->setCaption("Exercice"); },
         [](const StubWindow& n) { return textShown(n, "Exercice", 0); }},
        {"a frame's back colour", [](C& c) { c.frame->setBackColor(0xFFFFFF); },
         [](C& c) { c.frame->setBackColor(kGreen); },
         [](const StubWindow& n) { return fillShown(n, kGreen); }},
        {"a frame's text colour", [](C& c) { c.frame->setForeColor(0); },
         [](C& c) { c.frame->setForeColor(kBlue); },
         [](const StubWindow& n) { return textShown(n, "Exercice", kBlue); }},
        {"a button's caption", [](C& c) { c.button->setCaption("Tester le dessin"); },
         [](C& c) { c.button->setCaption("Tester à nouveau le dessin"); },
         [](const StubWindow& n) { return textShown(n, "Tester à nouveau le dessin", 0); }},
        {"a button's back colour", [](C& c) { c.button->setBackColor(0xE0E0E0); },
         [](C& c) { c.button->setBackColor(kGreen); },
         [](const StubWindow& n) { return fillShown(n, kGreen); }},
        {"a button's focus ring colour", [](C& c) { c.button->setFocusRingColor(0); },
         [](C& c) { c.button->setFocusRingColor(kBlue); }, nullptr},
        {"a picture box's back colour", [](C& c) { c.box->setBackColor(0xFFFFFF); },
         [](C& c) { c.box->setBackColor(kGreen); }, nullptr},
        {"a picture box's border", [](C& c) { c.box->setBorderStyle(0); },
         [](C& c) { c.box->setBorderStyle(1); }, nullptr},
    };
    for (const Case& c : cases) {
        // Read afresh for each row, since every changed value adds a paint to the count.
        const int before = native->paints();
        c.same(controls);
        // Painting waits for a refresh. Without this call the count would stay the same even if
        // the setter had asked for a repaint.
        window->Refresh();
        EXPECT_EQ(native->paints(), before) << c.what << ": set again as it is";
        c.other(controls);
        window->Refresh();
        // Exactly one more paint: with a count of 5 before the row, 5 after the repeated value and
        // 6 after the new one. A setter that repaints twice fails as surely as one that does not
        // repaint.
        EXPECT_EQ(native->paints(), before + 1) << c.what << ": changed";
        // An empty std::function tests as false, and calling it would throw, so rows given nullptr
        // end with the paint count.
        if (c.shown) {
            EXPECT_TRUE(c.shown(*native)) << c.what << ": not shown";
        }
    }
}

}  // namespace
