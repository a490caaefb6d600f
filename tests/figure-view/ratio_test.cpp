// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure's view at a device pixel ratio of 1.5, where a size in logical pixels ends halfway
// through a device pixel. Its own program: the ratio is chosen before the application starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>
#include <cstdlib>
#include <string>

#include "platform/FigureControl.h"
#include "platform/qt/QtBackend.h"
#include "support/DesktopFigure.h"
#include "support/SourceFile.h"

namespace {

using testfiles::driverFigure;

// The figure's points lie well inside the view: its edges show the background alone.
TEST(FractionalRatio, TheBackgroundReachesTheLastRowAndColumn) {
    for (const QSize size : {QSize(301, 201), QSize(333, 257), QSize(300, 200)}) {
        desktop::FigureWindow widget;
        ASSERT_FALSE(widget.view().setFigureText(driverFigure()));
        widget.resize(size);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.native()));
        ASSERT_DOUBLE_EQ(widget.devicePixelRatioF(), 1.5);
        // Another figure first leaves its drawing in the image the views share.
        desktop::FigureWindow other;
        ASSERT_FALSE(other.view().setFigureText(driverFigure()));
        other.resize(size);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(other.native()));
        (void)other.grab();

        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_GE(image.width(), size.width() * 3 / 2);
        ASSERT_GE(image.height(), size.height() * 3 / 2);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(image.pixel(right, y), qRgb(255, 255, 255))
                << size.width() << "x" << size.height() << ": last column, row " << y;
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, bottom), qRgb(255, 255, 255))
                << size.width() << "x" << size.height() << ": last row, column " << x;
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_SCALE_FACTOR", "1.5", 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::installBackend(platform::qt::makeBackend());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
