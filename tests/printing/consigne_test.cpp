// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The instruction box: a fresh page at every call, and marks of the summary box printed as text.

#include <algorithm>
#include <variant>

#include "PrintCheck.h"

namespace printing_test {
namespace {

using testing_support::AutoRedrawOp;
using testing_support::ClsOp;
using testing_support::Op;

constexpr float kSize = 9;
constexpr float kTop = 108;  // 0.3 of the 360-twip line
constexpr float kLine = 360;

// A box left as a previous page would leave it: elsewhere, at another size, drawing off.
RecordingSurface usedBox() {
    RecordingSurface box;
    box.setFontSize(12);
    box.setCurrentX(700);
    box.setCurrentY(900);
    return box;
}

bool isAutoRedraw(const Op& op, bool on) {
    const auto* a = std::get_if<AutoRedrawOp>(&op);
    return a && a->on == on;
}

TEST(EcritConsigne, EmptyTextClearsThePageAndLeavesTheTopMargin) {
    RecordingSurface box = usedBox();
    printing::EcritConsigne(box, "", kSize);
    const auto& log = box.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(isAutoRedraw(log[0], true));
    EXPECT_TRUE(std::holds_alternative<ClsOp>(log[1]));
    EXPECT_TRUE(isAutoRedraw(log[2], false));
    // The margin comes from the line height at the base size, not at the size the box had.
    expectPosition(box, 0, kTop);
    EXPECT_FLOAT_EQ(box.fontSize(), kSize);
    EXPECT_FALSE(box.autoRedraw());
}

TEST(EcritConsigne, DrawsEverythingWhilePersistentDrawingIsOn) {
    RecordingSurface box = usedBox();
    printing::EcritConsigne(box, "A^B x_1", kSize);
    const auto& log = box.log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_TRUE(isAutoRedraw(log.front(), true));
    EXPECT_TRUE(std::holds_alternative<ClsOp>(log[1]));
    EXPECT_TRUE(isAutoRedraw(log.back(), false));
    for (std::size_t k = 2; k + 1 < log.size(); ++k)
        EXPECT_FALSE(std::holds_alternative<AutoRedrawOp>(log[k]) ||
                     std::holds_alternative<ClsOp>(log[k]))
            << log[k];
    expectPosition(box, 870, kTop);
}

TEST(EcritConsigne, EveryCallStartsANewPage) {
    RecordingSurface box;
    printing::EcritConsigne(box, "abc", kSize);
    box.clearLog();
    printing::EcritConsigne(box, "de", kSize);
    EXPECT_EQ(box.opsOf<ClsOp>().size(), 1u);
    expectPrints(box, {{"d", 0, kTop}, {"e", 180, kTop}});
}

TEST(EcritConsigne, LinesBelowTheBoxArePrintedAllTheSame) {
    RecordingSurface box;
    box.setScale(360, 400);
    printing::EcritConsigne(box, "ab cd ef", kSize);
    expectPrints(box, {{"a", 0, kTop},
                       {"b", 180, kTop},
                       {" ", 360, kTop},
                       {"c", 0, kTop + kLine},
                       {"d", 180, kTop + kLine},
                       {" ", 360, kTop + kLine},
                       {"e", 0, kTop + 2 * kLine},
                       {"f", 180, kTop + 2 * kLine}});
}

// The box's Tag belongs to the summary box's paragraph rule and is neither read nor set here.
TEST(EcritConsigne, SummaryMarksArePrintedAsText) {
    RecordingSurface box;
    printing::EcritConsigne(box, "¶§$>", kSize);
    expectPrints(box, {{"¶", 0, kTop}, {"§", 180, kTop}, {"$", 360, kTop}, {">", 540, kTop}});
    EXPECT_TRUE(box.strokes().empty());
    EXPECT_TRUE(box.tag().empty());
}

TEST(EcritConsigne, GreaterOrEqualIsAPlainSignThenALengthenedEquals) {
    RecordingSurface box;
    printing::EcritConsigne(box, "a>=b", kSize);
    // d = 0.72 × 180 = 129.6.
    expectPrints(box, {{"a", 0, kTop},
                       {">", 180, kTop},
                       {"=", 489.6f, kTop},
                       {"=", 619.2f, kTop},
                       {"b", 928.8f, kTop}});
}

TEST(EcritConsigne, WrapAddsNoParagraphGapWhateverTheTag) {
    RecordingSurface box;
    box.setTag("¶");
    box.setScale(540, 3000);
    printing::EcritConsigne(box, "ab cd", kSize);
    expectPrints(box, {{"a", 0, kTop},
                       {"b", 180, kTop},
                       {" ", 360, kTop},
                       {"c", 0, kTop + kLine},
                       {"d", 180, kTop + kLine}});
}

// The instruction of activity 12, whose two angles carry hats on its first line.
TEST(EcritConsigne, ActivityInstructionWithHatsAndACarriageReturn) {
    RecordingSurface box;
    const std::string text =
        "Déplace les points M ou N pour que les angles A^BN et N^BM\r"
        "soient symétriques par rapport à la droite (d).";
    box.setScale(66 * 180, 3000);
    printing::EcritConsigne(box, text, kSize);
    ASSERT_EQ(box.strokes().size(), 12u);
    const auto prints = box.prints();
    std::vector<float> underHats;
    for (std::size_t k = 0; k + 1 < prints.size(); ++k)
        if (prints[k].text == "A" || (prints[k].text == "N" && prints[k + 1].text == "B"))
            underHats.push_back(prints[k + 1].x);
    ASSERT_EQ(underHats.size(), 2u);
    // The dark apex of each hat is over the middle of the B it covers.
    EXPECT_NEAR(box.strokes()[4].x1, underHats[0] + 90, kTolerance);
    EXPECT_NEAR(box.strokes()[10].x1, underHats[1] + 90, kTolerance);
    EXPECT_EQ(prints.back().text, ".");
    EXPECT_NEAR(prints.back().y, kTop + kLine, kTolerance);
    std::string withoutHats = text;
    std::erase(withoutHats, '^');
    EXPECT_EQ(box.printedText(), withoutHats);
}

}  // namespace
}  // namespace printing_test
