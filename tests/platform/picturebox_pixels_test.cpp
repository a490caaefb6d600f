// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture box as Qt measures and paints it: metrics in twips, and the persistent image at the
// device pixel ratio.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/PictureBoxTest.h"
#include "support/DesktopInput.h"

namespace {

using platform_tests::PictureBoxTest;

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

}  // namespace
