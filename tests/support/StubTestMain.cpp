// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without Qt, the window's tests run over the recording stub; this main takes the place of
// GoogleTest's own, as the desktop one does over Qt.

#include <gtest/gtest.h>

#include <memory>

#include "platform/port/Backend.h"
#include "platform/stub/StubBackend.h"

int main(int argc, char** argv) {
    platform::installBackend(std::make_unique<platform::stub::StubBackend>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
