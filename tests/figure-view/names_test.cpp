// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The points' names on the screen, with no toolkit: a view whose device pixel ratio changes (the
// window moved to another screen, the page zoomed) draws them as one that had that ratio from
// the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "figure-view/PixelSurface.h"
#include "figure/view/FigureView.h"

namespace figure::view {
namespace {

using testing::PixelWindow;

// Two names and no marks: blue is the names' ink alone.
constexpr const char* kNamed =
    "Figure géométrique\nNuméro de version: 2\n\n"
    "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\n"
    "Objet dessinable Roxy, particularités: rouge, non dessiné\n\n"
    "A point libre\n   Objet libre A, paramètres: -2, 1\n"
    "   Objet dessinable A, particularités: bleu, marque non dessinée\n"
    "Bz point libre\n   Objet libre Bz, paramètres: 2, -1\n"
    "   Objet dessinable Bz, particularités: bleu, nom à gauche, marque non dessinée\n"
    "\nChangement de cadrage interdit\n\nCommentaire\nFin de la figure\n";
constexpr std::uint32_t kBlue = 0xff0000ffu;

// The view's screen once painted whole at `ratio`, after one paint at each of `before`.
std::vector<std::uint32_t> shownAt(double ratio, const std::vector<double>& before) {
    PixelWindow window;
    FigureView view(window);
    EXPECT_FALSE(view.setFigureText(kNamed));
    for (const double r : before) {
        view.resize({630, 420}, r);
        window.show(view);
    }
    view.resize({630, 420}, ratio);
    window.show(view);
    return window.screen->all();
}

TEST(Names, AfterARatioChangeTheyLookAsAtThatRatioFromTheStart) {
    struct Case {
        std::vector<double> before;
        double after;
    };
    const Case cases[] = {{{1}, 2}, {{2}, 1}, {{1}, 1.5}, {{1, 2}, 1.5}};
    for (const Case& c : cases) {
        ::testing::Message trace;
        trace << "to " << c.after << " after";
        for (const double r : c.before) trace << " " << r;
        SCOPED_TRACE(trace);
        // Painted on a thread of its own, the view starts with none of the images this thread
        // has kept of its names.
        std::vector<std::uint32_t> alone;
        std::thread([&] { alone = shownAt(c.after, {}); }).join();
        ASSERT_NE(std::count(alone.begin(), alone.end(), kBlue), 0) << "no name drawn";
        const std::vector<std::uint32_t> changed = shownAt(c.after, c.before);
        ASSERT_EQ(changed.size(), alone.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < alone.size(); ++i) differ += changed[i] != alone[i];
        EXPECT_EQ(differ, 0u) << "device pixels unlike a view that had the ratio from the start";
    }
}

}  // namespace
}  // namespace figure::view
