// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture box as a drawing surface: metrics in twips, the position after prints, line ends
// and strokes, and the persistent image at the device pixel ratio.

#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/Window.h"
#include "support/DesktopInput.h"

namespace {

class PictureBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        box = new platform::PictureBox(&parent, platform::kComicSans);
        box->Move(0, 0, 3000, 1500);
        box->setBackColor(0xF0FBFF);
        box->setForeColor(0xC00000);
        box->setFontSize(12);
        box->attachJournal(&journal);
    }
    platform::Window parent{nullptr};
    platform::PictureBox* box = nullptr;
    platform::PictureBoxJournal journal;
};

TEST_F(PictureBoxTest, MetricsAreTwipsAndFollowTheFontSize) {
    const float small = box->textWidth("AAAA");
    box->setFontSize(24);
    const float large = box->textWidth("AAAA");
    EXPECT_GT(small, 0);
    EXPECT_NEAR(large / small, 2.0f, 0.15f);
    // A line of 24 points is about a third of an inch high, some 480 twips.
    EXPECT_GT(box->textHeight("A"), 400);
    EXPECT_LT(box->textHeight("A"), 800);
    for (const char* twoLines : {"a\rb", "a\nb", "a\r\nb"})
        EXPECT_FLOAT_EQ(box->textHeight(twoLines), 2 * box->textHeight("A")) << twoLines;
    EXPECT_FLOAT_EQ(box->textHeight("a\n\rb"), 3 * box->textHeight("A"));
    EXPECT_FLOAT_EQ(box->textWidth("AAAA\rA"), box->textWidth("AAAA"));
    EXPECT_FLOAT_EQ(box->fontSize(), 24);
}

TEST_F(PictureBoxTest, PrintingMovesRightAndACarriageReturnEndsTheLine) {
    box->setCurrentX(100);
    box->setCurrentY(50);
    box->print("ab");
    EXPECT_FLOAT_EQ(box->currentX(), 100 + box->textWidth("ab"));
    EXPECT_FLOAT_EQ(box->currentY(), 50);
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

TEST_F(PictureBoxTest, StrokesStartAtTheGivenPointOrThePositionAndEndThere) {
    box->line(10, 20, 300, 40);
    box->lineTo(60, 90, 0x00FF00);
    box->lineToRelative(15, -30);
    box->lineRelative(500, 500, -45, 30);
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

TEST_F(PictureBoxTest, ClsEmptiesTheImageAndGoesBackToTheOrigin) {
    box->setAutoRedraw(true);
    box->line(0, 150, 3000, 150);
    const QImage drawn = desktop::qImage(box->image());
    const qreal ratio = drawn.devicePixelRatio();
    const QPoint onLine(static_cast<int>(100 * ratio), static_cast<int>(10 * ratio));
    EXPECT_EQ(drawn.pixelColor(onLine), desktop::qColor(0xC00000));
    box->cls();
    EXPECT_EQ(desktop::qImage(box->image()).pixelColor(onLine), desktop::qColor(0xF0FBFF));
    EXPECT_FLOAT_EQ(box->currentX(), 0);
    EXPECT_FLOAT_EQ(box->currentY(), 0);
}

TEST_F(PictureBoxTest, ClsKeepsNoImageBeforeAnyDrawingAndEmptiesOneThatFollowedANewSize) {
    box->setAutoRedraw(true);
    box->cls();
    EXPECT_EQ(box->image(), nullptr) << "nothing drawn yet: the box is its background";
    const qreal ratio = box->devicePixelRatio();
    const QPoint onLine(static_cast<int>(100 * ratio), static_cast<int>(10 * ratio));
    box->line(0, 150, 3000, 150);
    box->Move(0, 0, 6000, 3000);
    // The image grows to the new size with the line in it; cls must not keep the copy.
    box->cls();
    const QImage cleared = desktop::qImage(box->image());
    EXPECT_EQ(cleared.width(), qRound(400 * ratio));
    EXPECT_EQ(cleared.pixelColor(onLine), desktop::qColor(0xF0FBFF));
}

TEST_F(PictureBoxTest, ThePersistentImageIsKeptAtTheDevicePixelRatio) {
    box->setAutoRedraw(true);
    box->print("x");
    const QImage image = desktop::qImage(box->image());
    EXPECT_EQ(image.devicePixelRatio(), box->devicePixelRatio());
    EXPECT_EQ(image.width(), qRound(200 * box->devicePixelRatio()));
    EXPECT_EQ(image.height(), qRound(100 * box->devicePixelRatio()));
}

TEST_F(PictureBoxTest, AGrownBoxKeepsItsDrawingAtTheTopLeft) {
    box->setAutoRedraw(true);
    box->line(0, 150, 1500, 150);
    box->Move(0, 0, 6000, 3000);
    box->lineTo(1500, 1500);  // makes the image follow the new size
    const QImage image = desktop::qImage(box->image());
    const qreal ratio = image.devicePixelRatio();
    EXPECT_EQ(image.width(), qRound(400 * ratio));
    EXPECT_EQ(image.pixelColor(QPoint(static_cast<int>(50 * ratio), static_cast<int>(10 * ratio))),
              desktop::qColor(0xC00000));
}

TEST_F(PictureBoxTest, ABorderTakesItsPixelsFromTheInnerSize) {
    EXPECT_FLOAT_EQ(box->scaleWidth(), 3000);
    box->setBorderStyle(1);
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

}  // namespace
