// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// figure-lab's view commands: their usage errors, and a render at the view's size.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "../figure/typography.h"
#include "figure-lab/Lab.h"
#include "support/SourceFile.h"

namespace {

// Builds the session from the text of testfiles::driverFigure(). EXPECT_TRUE only records a
// failure, so if fromText gave an error instead of a Lab, std::get then throws
// std::bad_variant_access and the calling test ends there.
figurelab::Lab driverLab() {
    auto made = figurelab::Lab::fromText(testfiles::driverFigure());
    EXPECT_TRUE(std::holds_alternative<figurelab::Lab>(made));
    return std::move(std::get<figurelab::Lab>(made));
}

TEST(LabViewCommands, AnswerOneLineEach) {
    auto lab = driverLab();
    struct Case {
        const char* command;
        const char* answer;
    };
    // The rows run in order on one session. A view of 0 by 10 is refused because each side must
    // lie between 1 and 16384, while 300 by 200 is accepted.
    const Case cases[] = {
        {"pick 1 1", "none"},
        {"pick x 1", "error: utilisation : pick X Y"},
        {"mouse 1 1 2", "error: utilisation : mouse X1 Y1 X2 Y2"},
        {"view 0 10", "error: utilisation : view W H (pixels entiers, de 1 à 16384)"},
        {"view 300 200", "ok"},
        {"key Home", "error: « Home » n'est pas une touche connue"},
        {"render", "error: utilisation : render FICHIER.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lab.run(c.command), figure::testing::fr(c.answer)) << c.command;
}

TEST(LabViewCommands, RenderWritesTheViewSize) {
    auto lab = driverLab();
    const auto file = std::filesystem::temp_directory_path() / "figure-lab-render-test.png";
    // Both commands are asserted because without a written file the QImage below would be null and
    // its size check would only mislead.
    ASSERT_EQ(lab.run("view 240 160"), "ok");
    ASSERT_EQ(lab.run("render " + file.string()), "ok");
    QImage image(QString::fromStdString(file.string()));
    EXPECT_EQ(image.size(), QSize(240, 160));
    std::filesystem::remove(file);
    EXPECT_TRUE(lab.run("render /nonexistent-dir/x.png")->starts_with("error: "));
}

}  // namespace
