// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture box as a drawing surface, through the port alone: the position after prints, line
// ends and strokes, borders and the program's own properties.

#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "platform/PictureBoxTest.h"
#include "platform/Twips.h"

namespace {

using platform_tests::PictureBoxTest;

// These tests drive one picture box through its drawing calls and read back where the next output
// would begin. Printing, line ends and strokes share that position, so the order of calls within a
// test matters. Expected positions are built from the box's own textWidth and textHeight, which
// keeps them independent of the font. Strokes are read from the journal, and the later tests check
// the measuring itself against texts cut from longer ones.
TEST_F(PictureBoxTest, PrintingMovesRightAndACarriageReturnEndsTheLine) {
    box->setCurrentX(100);
    box->setCurrentY(50);
    box->print("ab");
    EXPECT_FLOAT_EQ(box->currentX(), 100 + box->textWidth("ab"));
    EXPECT_FLOAT_EQ(box->currentY(), 50);
    // The "c" continues after "ab", then the carriage return goes to x 0 and not back to 100 where
    // printing began, so only "de" counts.
    box->print("c\rde");
    EXPECT_FLOAT_EQ(box->currentX(), box->textWidth("de"));
    EXPECT_FLOAT_EQ(box->currentY(), 50 + box->textHeight("A"));
    box->endLine();
    EXPECT_FLOAT_EQ(box->currentX(), 0);
    EXPECT_FLOAT_EQ(box->currentY(), 50 + 2 * box->textHeight("A"));
    // A Windows line end is one line end.
    box->print("f\r\ng");
    EXPECT_FLOAT_EQ(box->currentX(), box->textWidth("g"));
    EXPECT_FLOAT_EQ(box->currentY(), 50 + 3 * box->textHeight("A"));
}

// Each end feeds the next start: lineTo leaves (300, 40) for (60, 90), then the relative stroke
// ends at (60 + 15, 90 - 30) = (75, 60). The last one names its own start, so it ends at (500 -
// 45, 500 + 30) = (455, 530).
TEST_F(PictureBoxTest, StrokesStartAtTheGivenPointOrThePositionAndEndThere) {
    box->line(10, 20, 300, 40);
    box->lineTo(60, 90, 0x00FF00);
    box->lineToRelative(15, -30);
    box->lineRelative(500, 500, -45, 30);
    // An assertion and not an expectation, because the lookups below index the journal unchecked.
    ASSERT_EQ(journal.size(), 4u);
    auto stroke = [&](std::size_t i) { return std::get<platform::JournalStroke>(journal[i]); };
    EXPECT_EQ(stroke(1).x1, 300);
    EXPECT_EQ(stroke(1).y1, 40);
    EXPECT_EQ(stroke(1).color, 0x00FF00u);
    EXPECT_EQ(stroke(2).x2, 75);
    EXPECT_EQ(stroke(2).y2, 60);
    EXPECT_EQ(stroke(2).color, 0xC00000u) << "no colour given: the foreground colour";
    EXPECT_EQ(stroke(3).x2, 455);
    EXPECT_EQ(stroke(3).y2, 530);
    EXPECT_FLOAT_EQ(box->currentX(), 455);
    EXPECT_FLOAT_EQ(box->currentY(), 530);
}

TEST_F(PictureBoxTest, ABorderTakesItsPixelsFromTheInnerSize) {
    EXPECT_FLOAT_EQ(box->scaleWidth(), 3000);
    box->setBorderStyle(1);
    // One pixel goes on each side; at 15 twips a pixel, 3000 becomes 2970.
    EXPECT_FLOAT_EQ(box->scaleWidth(), 3000 - 2 * platform::twipsPerPixel());
    EXPECT_FLOAT_EQ(box->scaleHeight(), 1500 - 2 * platform::twipsPerPixel());
}

TEST_F(PictureBoxTest, TagAndVisibilityAreThePrograms) {
    EXPECT_EQ(box->tag(), std::string());
    box->setTag("¶");
    EXPECT_EQ(box->tag(), "¶");
    box->setVisible(false);
    EXPECT_FALSE(box->Visible());
    box->setVisible(true);
    EXPECT_TRUE(box->Visible()) << "the flag set, even while the parent is hidden";
}

TEST_F(PictureBoxTest, AMeasureCountsEachLineEndOnceAndReadsNothingPastItsText) {
    // The views cut from this string have real line ends just behind them, so a measure that read
    // on would count a line too many.
    const std::string held = "ab\r\ncd\n";
    struct Case {
        std::string_view text;
        int lines;
        std::string_view widest;
    };
    // The order of the two characters matters: "\r\n" ends one line, while "\n\r" ends two. A line
    // end at the very end still opens an empty last line. The last case needs "cd" to be no wider
    // than "ab" in the box's font.
    const Case cases[] = {
        {"", 1, ""},
        {"abc", 1, "abc"},
        {"a\rbcd", 2, "bcd"},
        {"a\nbcd", 2, "bcd"},
        {"a\r\nbcd", 2, "bcd"},
        {"a\n\rbcd", 3, "bcd"},
        {"ab\n\nb", 3, "ab"},
        {"\r\n", 2, ""},
        {"abcd\r", 2, "abcd"},
        {std::string_view(held).substr(0, 2), 1, "ab"},
        {std::string_view(held).substr(0, 3), 2, "ab"},
        {std::string_view(held).substr(0, 6), 2, "ab"},
    };
    const float line = box->textHeight("A");
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(box->textHeight(c.text), static_cast<float>(c.lines) * line)
            << testing::PrintToString(std::string(c.text));
        EXPECT_FLOAT_EQ(box->textWidth(c.text), box->textWidth(c.widest))
            << testing::PrintToString(std::string(c.text));
    }
}

TEST_F(PictureBoxTest, PrintingATextCutJustBeforeALineEndEndsNoLine) {
    const std::string held = "ab\r\ncd";
    // The view stops before "\r\n", so the position must stay on the first line, right after "ab".
    box->print(std::string_view(held).substr(0, 2));
    EXPECT_FLOAT_EQ(box->currentX(), box->textWidth("ab"));
    EXPECT_FLOAT_EQ(box->currentY(), 0);
}

}  // namespace
