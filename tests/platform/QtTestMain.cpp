// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's tests need a QApplication and the desktop adapter over it; this main takes the
// place of GoogleTest's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::installBackend(platform::qt::makeBackend());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
