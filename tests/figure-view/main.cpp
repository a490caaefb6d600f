// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget tests need a QApplication; the painting tests need fonts, hence a GUI one.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
    // Test discovery runs this program without the test environment.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::installBackend(platform::qt::makeBackend());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
