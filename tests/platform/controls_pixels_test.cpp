// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design's fonts as Qt resolves them, and the buttons' and labels' pixels as Qt paints them.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>
#include <string>

#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"
#include "platform/qt/QtBackend.h"
#include "support/DesktopInput.h"

namespace {

// QFontInfo tells the font really matched, where QFont would repeat the family asked for.
TEST(Fonts, TheDesignsFontsResolveToInstalledOnes) {
    const QStringList families = QFontDatabase::families();
    const QString comic =
        QFontInfo(platform::qt::qtFont(platform::designFont(platform::kComicSans, 12))).family();
    // The substitute is checked just where the design's own font is absent; on a machine that has
    // it, this half of the test asserts nothing.
    if (!families.contains(QString::fromUtf8(platform::kComicSans))) {
        EXPECT_EQ(comic, QStringLiteral("Comic Neue"));
    }
    const QString sans =
        QFontInfo(platform::qt::qtFont(platform::designFont(platform::kSansSerif, 8.25f))).family();
    if (!families.contains(QString::fromUtf8(platform::kSansSerif))) {
        EXPECT_EQ(sans, QStringLiteral("DejaVu Sans"));
    }
}

TEST(Fonts, ASizeOfNothingGivesTheSmallestFontNotTheDefaultOne) {
    // Zero and a negative size both end at 0.75 points, which is 15 twips, one pixel at the scale
    // these tests use. Qt refuses a size of zero or less and would keep its default one, so the
    // size has to be raised before it gets there.
    for (float points : {0.0f, -3.0f})
        EXPECT_DOUBLE_EQ(platform::qt::qtFont({platform::kComicSans, points}).pointSizeF(), 0.75)
            << points;
    EXPECT_DOUBLE_EQ(platform::qt::qtFont({platform::kComicSans, 12}).pointSizeF(), 12);
}

TEST(CommandButton, WindowButtonsKeepTheirCaptionsAndDrawTheirSymbols) {
    platform::Window parent(nullptr);
    for (const char* caption : {"0", "1", "2", "r"}) {
        // A new button for each caption, so no symbol can be left over from the one before.
        platform::CommandButton button(&parent, platform::kWebdings);
        button.setCaption(std::string(caption));
        button.setBackColor(0xE0E0E0);
        button.setFontSize(6.75f);
        button.Move(0, 0, 216, 203);
        // Stops here if the button would draw its caption as plain text, since the ink counted
        // below would then prove nothing about symbols.
        ASSERT_TRUE(button.drawsSymbols());
        // The caption stays the character that was set; the symbol is a matter of painting alone.
        EXPECT_EQ(button.caption(), std::string(caption));
        const QImage image = desktop::grab(button);
        // The symbol is black ink inside the bevel.
        int ink = 0;
        // Two pixels are skipped on every side, so that the dark lines of the bevel are not
        // counted as ink.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (qGray(image.pixel(x, y)) < 40) ++ink;
        EXPECT_GT(ink, 4) << caption;
    }
}

TEST(CommandButton, TheGraphicalStyleDrawsTheBackColour) {
    platform::Window parent(nullptr);
    platform::CommandButton button(&parent, platform::kComicSans);
    button.setBackColor(0xFFCCC8);
    button.Move(0, 0, 1500, 300);
    const QImage image = desktop::grab(button);
    // 1500 by 300 twips are 100 by 20 pixels, so the sample is taken at (50, 3): inside the bevel,
    // yet well above the middle line.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 3)), desktop::qColor(0xFFCCC8));
}

TEST(CommandButton, ARaisedButtonShadowsItsLowerRightEdgeInsideTheBevelAndAPressedOneDoesNot) {
    const QColor shadow(128, 128, 128);
    struct Case {
        int width, height;
        bool pressed;
        bool shadowed;
    };
    // Too small for it, a button shows no shadow: it would cover its whole inside.
    const Case cases[] = {
        {60, 30, false, true}, {60, 30, true, false}, {5, 30, false, true},
        {4, 30, false, false}, {60, 5, false, true},  {60, 4, false, false},
    };
    // Each small case shrinks one side and leaves the other ample, which pins the limit for width
    // and height apart: 5 pixels still show the shadow, 4 do not.
    for (const Case& c : cases) {
        platform::Window parent(nullptr);
        parent.setWidth(200 * 15.0f);
        parent.setHeight(100 * 15.0f);
        platform::CommandButton button(&parent, platform::kComicSans);
        // No caption and a white face, so that mid-grey at the sampled corner can be taken for the
        // shadow.
        button.setCaption("");
        button.setBackColor(0xFFFFFF);
        button.Move(0, 0, c.width * 15.0f, c.height * 15.0f);
        // The button is still held down when the image is taken. The point (1, 1) lies inside even
        // the smallest case.
        if (c.pressed)
            desktop::mouse(button, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton,
                           Qt::LeftButton);
        const QImage image = desktop::grab(button);
        // Where the two shadow lines, one pixel inside the outer bevel, meet.
        const QPoint corner(c.width - 2, c.height - 2);
        // Compares two truths, so a shadow that should be missing fails as surely as one that
        // should be there. For 60 x 30 the corner is (58, 28).
        EXPECT_EQ(QColor(image.pixel(corner)) == shadow, c.shadowed)
            << c.width << "x" << c.height << (c.pressed ? " pressed" : "");
        // Ends the press before the button is destroyed at the end of this turn.
        if (c.pressed)
            desktop::mouse(button, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton,
                           Qt::NoButton);
    }
}

TEST(Label, ItsAlignmentSetsTheTextAtTheLeftAtTheRightOrInTheMiddle) {
    platform::Window parent(nullptr);
    parent.setWidth(400 * 15.0f);
    parent.setHeight(100 * 15.0f);
    platform::Label label(&parent, platform::kComicSans);
    label.Move(0, 0, 300 * 15.0f, 40 * 15.0f);
    label.setFontSize(12);
    label.setCaption("Milieu");
    struct Case {
        int alignment;
        const char* where;
    };
    // One label goes through all three alignments, so each must take effect on a label already
    // sized and captioned.
    for (const Case& c : {Case{0, "left"}, Case{1, "right"}, Case{2, "middle"}}) {
        label.setAlignment(c.alignment);
        const QImage image = desktop::grab(label);
        // Start values no pixel can have: without any ink, first stays above last and the
        // assertion below stops the case.
        int first = image.width(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_LT(first, last) << c.where << ": no text";
        // Blank columns on each side. In an image 300 wide, ink ending at column 297 leaves 300 -
        // 1 - 297 = 2 on the right.
        const int fromLeft = first, fromRight = image.width() - 1 - last;
        if (c.alignment == 0) EXPECT_LT(fromLeft, 5) << c.where;
        if (c.alignment == 1) EXPECT_LT(fromRight, 5) << c.where;
        // Some slack, since an odd number of spare columns cannot be halved and glyphs do not fill
        // their advance evenly.
        if (c.alignment == 2) EXPECT_NEAR(fromLeft, fromRight, 3) << c.where;
        // Wide blank space on the other side shows that the text does not simply span the label,
        // which would satisfy both edge checks.
        if (c.alignment != 2) EXPECT_GT(std::max(fromLeft, fromRight), 100) << c.where;
    }
}

}  // namespace
