// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recording surface's own metrics and log, on which the printer and logo tests rely.

#include <gtest/gtest.h>

#include "support/RecordingSurface.h"

namespace testing_support {
namespace {

// Checks the recording surface against numbers worked out by hand. A table of texts feeds one
// parameterised test of width and height, while the other tests each drive a fresh surface through
// prints, strokes or page calls and then compare its position and log. The expected values rest on
// the default factors of 20 for width and 40 for height, so changing either constant means
// reworking them.
struct Extent {
    const char* name;
    std::string text;
    float width;
    float height;
};

class Metrics : public testing::TestWithParam<Extent> {};

TEST_P(Metrics, AtTenPoints) {
    RecordingSurface box;
    box.setFontSize(10);
    // Only 'i' gets its own factor, so at size 10 it is 50 wide and the other characters stay at
    // 200.
    box.setCharUnits(U'i', 5);
    EXPECT_FLOAT_EQ(box.textWidth(GetParam().text), GetParam().width);
    EXPECT_FLOAT_EQ(box.textHeight(GetParam().text), GetParam().height);
}

// "ab\rcde" is as wide as "cde", 3 × 200 = 600, and two lines high, 2 × 400 = 800. "abcd\ne" puts
// the wider line first, so taking the last line's width would fail.
const Extent kExtents[] = {
    {"Empty", "", 0, 400},
    {"OneCharacter", "A", 200, 400},
    {"OwnWidth", "iA", 250, 400},
    {"WidestLine", "ab\rcde", 600, 800},
    {"CrLfIsOneBreak", "ab\r\ncde", 600, 800},
    {"LineFeed", "abcd\ne", 800, 800},
    {"TrailingBreak", "ab\r", 400, 800},
};

INSTANTIATE_TEST_SUITE_P(RecordingSurface, Metrics, testing::ValuesIn(kExtents),
                         [](const testing::TestParamInfo<Extent>& param) {
                             // GoogleTest builds the test's name from this, so each entry needs a
                             // unique name of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

TEST(RecordingSurface, PrintMovesRightAndEndsLinesAtABreak) {
    RecordingSurface box;
    box.setFontSize(10);
    box.setCurrentX(100);
    box.setCurrentY(50);
    // Two characters of 200 move x from 100 to 500.
    box.print("ab");
    EXPECT_FLOAT_EQ(box.currentX(), 500);
    // The break drops x to 0 and takes y from 50 to 450; "de" then moves x to 400.
    box.print("c\rde");
    EXPECT_FLOAT_EQ(box.currentX(), 400);
    EXPECT_FLOAT_EQ(box.currentY(), 450);
    // The smaller font shows that endLine uses the size in force when it is called: 450 + 40 × 5 =
    // 650.
    box.setFontSize(5);
    box.endLine();
    EXPECT_FLOAT_EQ(box.currentX(), 0);
    EXPECT_FLOAT_EQ(box.currentY(), 650);
    const auto prints = box.prints();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[1].text, "c\rde");
    EXPECT_FLOAT_EQ(prints[1].x, 500);
    // The entry keeps the size it was printed at, although the font is now 5.
    EXPECT_FLOAT_EQ(prints[1].fontSize, 10);
    // Just the explicit call is logged as an end of line; the carriage return printed above adds
    // none.
    ASSERT_EQ(box.opsOf<EndLineOp>().size(), 1u);
    EXPECT_FLOAT_EQ(box.opsOf<EndLineOp>()[0].y, 650);
    EXPECT_EQ(box.printedText(), "abc\rde");
}

TEST(RecordingSurface, StrokesLogAbsoluteEndsAndLeaveThePositionAtTheSecond) {
    RecordingSurface box;
    box.setCurrentX(10);
    box.setCurrentY(20);
    box.lineTo(100, 200);
    box.lineToRelative(-50, 5, 0x00FF0000);
    box.lineRelative(1, 2, 3, 4);
    box.line(7, 8, 9, 10);
    const auto strokes = box.strokes();
    ASSERT_EQ(strokes.size(), 4u);
    using Start = StrokeOp::Start;
    // The second stroke starts where the first ended, and its end is 100 - 50 and 200 + 5. The
    // third adds its step to its own start, giving (4, 6).
    const StrokeOp expected[] = {{Start::CurrentPosition, 10, 20, 100, 200, std::nullopt},
                                 {Start::CurrentPosition, 100, 200, 50, 205, 0x00FF0000},
                                 {Start::Given, 1, 2, 4, 6, std::nullopt},
                                 {Start::Given, 7, 8, 9, 10, std::nullopt}};
    for (std::size_t k = 0; k < 4; ++k) {
        // Adds the index to a failure message, since the checks are the same for each stroke.
        SCOPED_TRACE(k);
        EXPECT_EQ(strokes[k].start, expected[k].start);
        EXPECT_FLOAT_EQ(strokes[k].x1, expected[k].x1);
        EXPECT_FLOAT_EQ(strokes[k].y1, expected[k].y1);
        EXPECT_FLOAT_EQ(strokes[k].x2, expected[k].x2);
        EXPECT_FLOAT_EQ(strokes[k].y2, expected[k].y2);
        EXPECT_EQ(strokes[k].color, expected[k].color);
    }
    EXPECT_FLOAT_EQ(box.currentX(), 9);
    EXPECT_FLOAT_EQ(box.currentY(), 10);
}

TEST(RecordingSurface, ClsReturnsHomeAndKeepsTheLog) {
    RecordingSurface box;
    box.setAutoRedraw(true);
    box.print("x");
    box.cls();
    box.setDrawWidth(2);
    // Printing "x" at the starting size of 8.25 had moved x to 165, so this shows that cls reset
    // it.
    EXPECT_FLOAT_EQ(box.currentX(), 0);
    EXPECT_FLOAT_EQ(box.currentY(), 0);
    EXPECT_TRUE(box.autoRedraw());
    EXPECT_EQ(box.drawWidth(), 2);
    // One entry for each of the four calls above; the assertion ends the test before the indexing
    // below could run past a shorter log.
    ASSERT_EQ(box.log().size(), 4u);
    EXPECT_TRUE(std::holds_alternative<AutoRedrawOp>(box.log()[0]));
    EXPECT_TRUE(std::holds_alternative<PrintOp>(box.log()[1]));
    EXPECT_TRUE(std::holds_alternative<ClsOp>(box.log()[2]));
    EXPECT_TRUE(std::holds_alternative<DrawWidthOp>(box.log()[3]));
    box.clearLog();
    EXPECT_TRUE(box.log().empty());
}

}  // namespace
}  // namespace testing_support
