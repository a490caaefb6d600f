// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up where the first font size tried does not fit and the search runs: it takes the
// desktop's own font, wider than the stub's, for the instruction line to outgrow the room beside
// the board.

#include <gtest/gtest.h>

#include <string>

#include "shell/StartUp.h"

namespace {

using shell_tests::CasÉcran;

class StartUpInTheDesktopFont : public ::testing::TestWithParam<CasÉcran> {};

TEST_P(StartUpInTheDesktopFont, TheSearchFindsTheLargestSizeThatFits) {
    shell_tests::démarreSur(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartUpInTheDesktopFont,
    ::testing::Values(
        // Maximised on a square screen, the width decides the scale; the boxes' column fits
        // the height long before the instruction line fits beside the board.
        CasÉcran{"squareMaximised", 2800, 2800, 42000, 42000, true, true}),
    [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
