// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The logo: its box, the nine segments of the emblem, the signature, and a fresh drawing on every
// layout run.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Twips.h"
#include "shell/TestForm.h"
#include "support/DesktopInput.h"

namespace {

using shell_tests::TestForm;

// What the box holds since its last clear.
platform::PictureBoxJournal depuisLeDernierEffacement(const platform::PictureBoxJournal& journal) {
    // Walks back until the entry before the iterator is a clear, so the result starts just after
    // it. With no clear at all the whole journal is returned, and an empty journal gives an empty
    // one.
    auto it = journal.end();
    while (it != journal.begin() && !std::holds_alternative<platform::JournalCls>(*(it - 1))) --it;
    return platform::PictureBoxJournal(it, journal.end());
}

// The journal is attached after loading, so what start-up drew is not in it. Maximising then
// triggers the layout run that the tests read.
class LogoTest : public ::testing::Test {
  protected:
    // s = 1: maximised on a screen 8400 twips wide whose height plus 15 is 7200.
    LogoTest() : form(560, 479) {
        form.Form_Load();
        form.PictLogo->attachJournal(&journal);
        form.changeWindowState(2);
    }
    TestForm form;
    platform::PictureBoxJournal journal;
};

TEST_F(LogoTest, TheBoxAtScaleOne) {
    EXPECT_FLOAT_EQ(form.PictLogo->Width(), 720);
    EXPECT_FLOAT_EQ(form.PictLogo->Height(), 810);
    EXPECT_EQ(form.PictLogo->borderStyle(), 0) << "the design's border is removed";
    // Without a border the inner width equals the outer one, and the emblem's coordinates can be
    // taken from the full 720.
    EXPECT_FLOAT_EQ(form.PictLogo->scaleWidth(), 720);
    // Centred between the window's inner left edge and Frame1's right edge at 1560, which gives
    // 420. In height the box is centred on the summary box.
    EXPECT_FLOAT_EQ(form.PictLogo->Left(), (120 + 1440 - 720) / 2.0f);
    EXPECT_FLOAT_EQ(form.PictLogo->Top(),
                    form.PictDonc->Top() + (form.PictDonc->Height() - 810) / 2);
    EXPECT_FALSE(form.PictLogo->autoRedraw());
}

TEST_F(LogoTest, NineSegmentsThenTheSignature) {
    const auto dessin = depuisLeDernierEffacement(journal);
    struct Segment {
        float x1, y1, x2, y2;
    };
    // Multiples of 120 twips at s = 1: W = 720.
    const std::vector<Segment> attendus = {
        {360, 120, 600, 120}, {600, 120, 120, 600}, {120, 600, 360, 600},
        {360, 600, 480, 480}, {480, 480, 360, 360}, {360, 360, 360, 120},
        {360, 360, 600, 600}, {600, 600, 600, 360}, {600, 360, 480, 240},
    };
    // The extra entry is the signature. Stopping here on a wrong count keeps the indexing below
    // within the journal.
    ASSERT_EQ(dessin.size(), attendus.size() + 1);
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        // get_if gives null when the entry is of another kind, so this also checks that nothing
        // else is drawn among the segments.
        const auto* trait = std::get_if<platform::JournalStroke>(&dessin[i]);
        ASSERT_NE(trait, nullptr) << i;
        EXPECT_FLOAT_EQ(trait->x1, attendus[i].x1) << "segment " << i + 1;
        EXPECT_FLOAT_EQ(trait->y1, attendus[i].y1) << "segment " << i + 1;
        EXPECT_FLOAT_EQ(trait->x2, attendus[i].x2) << "segment " << i + 1;
        EXPECT_FLOAT_EQ(trait->y2, attendus[i].y2) << "segment " << i + 1;
        EXPECT_EQ(trait->color, 0xFF9D95u);
        EXPECT_EQ(trait->width, 1);
    }
    const auto* signature = std::get_if<platform::JournalPrint>(&dessin.back());
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->text, " qn 2004");
    EXPECT_FLOAT_EQ(signature->fontSize, 4.95f);
    platform::PictureBox& logo = *form.PictLogo;
    // The text's top is one line height above the bottom of the box, so the line ends on the lower
    // edge.
    EXPECT_FLOAT_EQ(signature->y, 810 - logo.textHeight("g"));
    // The centring measures "qn2004", without the spaces that the printed text has. Measuring the
    // printed string would give another x.
    EXPECT_FLOAT_EQ(signature->x, (720 - logo.textWidth("qn2004")) / 2);
}

TEST_F(LogoTest, ASecondRunShowsOnlyTheNewDrawing) {
    // The image may hold several device pixels for each logical one. The point (480, 120) in twips
    // is logical pixel (32, 8), and device pixel (64, 16) at a ratio of 2.
    const qreal ratio = desktop::qImage(form.PictLogo->image()).devicePixelRatio();
    auto pixel = [&](float x, float y) {
        return desktop::qImage(form.PictLogo->image())
            .pixelColor(QPoint(static_cast<int>(std::floor(x / 15 * ratio)),
                               static_cast<int>(std::floor(y / 15 * ratio))));
    };
    const QColor trait = desktop::qColor(0xFF9D95);
    const QColor fond = desktop::qColor(0xF0FBFF);
    // This point lies on the first segment, which runs from (360, 120) to (600, 120).
    EXPECT_EQ(pixel(480, 120), trait) << "segment 1 at s = 1";

    // The same box drawn again at another scale: the old segment 1 is gone.
    form.changeWindowState(0);
    // The sizes must differ for the next check to mean anything: at the same scale the new first
    // segment would cover the same pixel.
    EXPECT_NE(form.PictLogo->Width(), 720);
    EXPECT_EQ(pixel(480, 120), fond);
}

TEST(Logo, SignatureSizeFollowsTheScale) {
    // 1079 × 15 + 15 = 16200, and 16200 / 7200 = 2.25. The box follows exactly, 720 × 2.25 = 1620,
    // but the font size does not: 4.95 × 2.25 is 11.1375, where 11.1 is expected.
    TestForm form(1920, 1079);
    platform::PictureBoxJournal journal;
    form.Form_Load();
    form.PictLogo->attachJournal(&journal);
    // s = 2.25: maximised on a screen whose height plus 15 is 16200 twips.
    form.changeWindowState(2);
    ASSERT_FLOAT_EQ(form.Frame1->Width() / 1440, 2.25f);
    EXPECT_FLOAT_EQ(form.PictLogo->Width(), 1620);
    // The signature is the last thing drawn. std::get throws if the last entry is of another kind,
    // which fails the test.
    const auto& signature = std::get<platform::JournalPrint>(journal.back());
    EXPECT_FLOAT_EQ(signature.fontSize, 11.1f);
}

}  // namespace
