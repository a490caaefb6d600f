// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture box of 200 × 100 pixels in a window, its prints and strokes recorded.

#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Window.h"

namespace platform_tests {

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

}  // namespace platform_tests
