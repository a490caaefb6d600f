// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design's fonts as Qt resolves them, and the buttons' pixels as Qt paints them.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <string>

#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/Window.h"
#include "platform/qt/QtBackend.h"
#include "support/DesktopInput.h"

namespace {

TEST(Fonts, TheDesignsFontsResolveToInstalledOnes) {
    const QStringList families = QFontDatabase::families();
    const QString comic =
        QFontInfo(platform::qt::qtFont(platform::designFont(platform::kComicSans, 12))).family();
    if (!families.contains(QString::fromUtf8(platform::kComicSans))) {
        EXPECT_EQ(comic, QStringLiteral("Comic Neue"));
    }
    const QString sans =
        QFontInfo(platform::qt::qtFont(platform::designFont(platform::kSansSerif, 8.25f))).family();
    if (!families.contains(QString::fromUtf8(platform::kSansSerif))) {
        EXPECT_EQ(sans, QStringLiteral("DejaVu Sans"));
    }
}

TEST(CommandButton, WindowButtonsKeepTheirCaptionsAndDrawTheirSymbols) {
    platform::Window parent(nullptr);
    for (const char* caption : {"0", "1", "2", "r"}) {
        platform::CommandButton button(&parent, platform::kWebdings);
        button.setCaption(std::string(caption));
        button.setBackColor(0xE0E0E0);
        button.setFontSize(6.75f);
        button.Move(0, 0, 216, 203);
        ASSERT_TRUE(button.drawsSymbols());
        EXPECT_EQ(button.caption(), std::string(caption));
        const QImage image = desktop::grab(button);
        // The symbol is black ink inside the bevel.
        int ink = 0;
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
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 3)), desktop::qColor(0xFFCCC8));
}

}  // namespace
