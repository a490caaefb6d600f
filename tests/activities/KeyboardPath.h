// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard's one path, in the real window: from the focus box of start-up, Tab goes through
// the numbers, the movable points of the figure in front and the test button, round and round.
// The keys reach the window as the fixture's backend delivers them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Input.h"
#include "shell/TestForm.h"

namespace activities_tests {

using shell_tests::TestForm;

// Where the keyboard is, as the pupil would say it: a number, a point, the button, the box.
inline std::string clavier(TestForm& form) {
    for (int i = 0; i < 12; ++i) {
        if (form.LblNumAct(i).holdsFocus()) return std::to_string(i + 1);
    }
    if (form.CmdTest->holdsFocus()) return "bouton";
    if (form.PictTab->holdsFocus()) return "PictTab";
    for (int n = 1; n <= 12; ++n) {
        if (!form.Figure(n).holdsKeyboard()) continue;
        const std::string point = form.Figure(n).pointChoisi();
        return (n == form.NumAct ? "" : "figure " + std::to_string(n) + " ") +
               (point.empty() ? std::string("figure") : point);
    }
    return "ailleurs";
}

inline std::vector<std::string> numéros(int de, int à) {
    std::vector<std::string> out;
    for (int n = de; de <= à ? n <= à : n >= à; n += de <= à ? 1 : -1)
        out.push_back(std::to_string(n));
    return out;
}

inline std::vector<std::string> suite(std::vector<std::string> a,
                                      const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The window after start-up, and the keyboard as a platform delivers it.
class ClavierDeLaFenêtre : public ::testing::Test {
  protected:
    using Key = graphics::Key;

    ClavierDeLaFenêtre() : form(1920, 1080) {}
    // A key pressed and released: it goes to the control that holds the keyboard.
    virtual void touche(Key key, unsigned modifiers = graphics::NoModifier) = 0;
    void tab() { touche(Key::Tab); }
    void tabArrière() { touche(Key::Backtab, graphics::ShiftModifier); }
    // The stops Tab (or Shift+Tab) visits, one a press.
    std::vector<std::string> parcours(int pressions, bool enAvant = true) {
        std::vector<std::string> vus;
        for (int i = 0; i < pressions; ++i) {
            enAvant ? tab() : tabArrière();
            vus.push_back(clavier(form));
        }
        return vus;
    }

    TestForm form;
};

}  // namespace activities_tests
