// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wrap rule and the marks that the instruction box and the summary box share, run through the
// same tables on both printers.

#include <sstream>
#include <string>
#include <tuple>

#include "PrintCheck.h"
#include "support/CaseName.h"

namespace printing_test {
namespace {

// At 9 points every character is 180 twips wide and a line 360 high; the top margin is 108.
constexpr float kSize = 9;
constexpr float kTop = 108;
constexpr float kLine = 360;

// Holds the text, the box width that decides the wraps, and the expected prints. A case carries no
// end position.
struct WrapCase {
    const char* name;
    std::string text;
    float boxWidth;
    std::vector<At> prints;
};

// Each case runs on both printers, so a change to the wrap rule of only one of them fails under
// that printer's name.
class WrapRule : public testing::TestWithParam<std::tuple<PageStart, WrapCase>> {};

TEST_P(WrapRule, BreaksLinesWhereTheNextPieceWouldOverflow) {
    const auto& [printer, c] = GetParam();
    RecordingSurface box;
    box.setScale(c.boxWidth, 3000);
    printer.print(box, c.text, kSize);
    expectPrints(box, c.prints);
}

// Tops of the second to fifth lines, one line apart without a paragraph gap. This holds for both
// printers because each test makes a new box, whose Tag is empty.
const float kL2 = kTop + kLine;
const float kL3 = kTop + 2 * kLine;
const float kL4 = kTop + 3 * kLine;
const float kL5 = kTop + 4 * kLine;

// At each character other than a space, the rest of the word is measured from the current
// position, and a wrap follows only if the sum is greater than the width. In "ab cd" the "c"
// stands at 540 and "cd" takes 360: 900 fits a box of 900 but not one of 899. In "x=yy" the word
// fits at first, 4 × 180 = 720, but the lengthened "=" ends at 748.8, so the first "y" wraps. With
// the non-breaking space the five characters after "x " count as one word of 900.
const WrapCase kWrapCases[] = {
    {"RoomEnough",
     "ab cd",
     6000,
     {{"a", 0, kTop}, {"b", 180, kTop}, {" ", 360, kTop}, {"c", 540, kTop}, {"d", 720, kTop}}},
    {"ExactFitStays",
     "ab cd",
     900,
     {{"a", 0, kTop}, {"b", 180, kTop}, {" ", 360, kTop}, {"c", 540, kTop}, {"d", 720, kTop}}},
    {"OneTwipTooNarrowWraps",
     "ab cd",
     899,
     {{"a", 0, kTop}, {"b", 180, kTop}, {" ", 360, kTop}, {"c", 0, kL2}, {"d", 180, kL2}}},
    {"SpacePastTheEdgeStaysOnTheLine",
     "abcd  efg",
     720,
     {{"a", 0, kTop},
      {"b", 180, kTop},
      {"c", 360, kTop},
      {"d", 540, kTop},
      {" ", 720, kTop},
      {" ", 900, kTop},
      {"e", 0, kL2},
      {"f", 180, kL2},
      {"g", 360, kL2}}},
    // Each character goes down until the rest of the word fits behind the one before it; the
    // first line stays empty.
    {"WordWiderThanTheBox",
     "abcdef",
     540,
     {{"a", 0, kL2},
      {"b", 0, kL3},
      {"c", 0, kL4},
      {"d", 0, kL5},
      {"e", 180, kL5},
      {"f", 360, kL5}}},
    // The lengthened "=" takes more room than its own width, so the word breaks after it.
    {"TestedAtEveryCharacterNotOnlyAtWordStarts",
     "x=yy",
     720,
     {{"x", 0, kTop}, {"=", 309.6f, kTop}, {"=", 439.2f, kTop}, {"y", 0, kL2}, {"y", 180, kL2}}},
    {"NonBreakingSpaceJoinsWords",
     "x ab\u00A0cd",
     900,
     {{"x", 0, kTop},
      {" ", 180, kTop},
      {"a", 0, kL2},
      {"b", 180, kL2},
      {"\u00A0", 360, kL2},
      {"c", 540, kL2},
      {"d", 720, kL2}}},
    {"OrdinarySpaceLetsTheSameTextBreakLater",
     "x ab cd",
     900,
     {{"x", 0, kTop},
      {" ", 180, kTop},
      {"a", 360, kTop},
      {"b", 540, kTop},
      {" ", 720, kTop},
      {"c", 0, kL2},
      {"d", 180, kL2}}},
    {"CarriageReturnStartsALine",
     "ab\rcd",
     6000,
     {{"a", 0, kTop}, {"b", 180, kTop}, {"\r", 360, kTop}, {"c", 0, kL2}, {"d", 180, kL2}}},
    // A wrapped mark is drawn on the new line: the subscript drops from the new line's top.
    {"SubscriptAfterAWrap",
     "ab x_1",
     720,
     {{"a", 0, kTop},
      {"b", 180, kTop},
      {" ", 360, kTop},
      {"x", 0, kL2},
      {"1", 180, kL2 + 108, 7.5f}}},
};

// A case name alone would occur once for each printer, and GoogleTest needs unique names within a
// suite, so the printer's name comes first.
std::string wrapName(const testing::TestParamInfo<WrapRule::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(BothPrinters, WrapRule,
                         testing::Combine(testing::ValuesIn(bothPrinters()),
                                          testing::ValuesIn(kWrapCases)),
                         wrapName);

// Widths chosen apart from the 180 of other characters, so that measuring the wrong text shows:
// e = 90, "=" 270, "a" 135, "_" 225.
void giveMarkWidths(RecordingSurface& box) {
    // Units are multiplied by the font size: 10 gives 90 at 9 points, 30 gives 270. Characters not
    // listed keep 20 units, so a subscript at 7.5 points is 150 wide.
    box.setCharUnits(U' ', 10);
    box.setCharUnits(U'=', 30);
    box.setCharUnits(U'a', 15);
    box.setCharUnits(U'_', 25);
}

// Only a case that changes line gives endY. For the others the default also checks that the drop
// of a subscript is taken back before the next character.
struct MarkCase {
    const char* name;
    std::string text;
    std::vector<At> prints;
    float endX;
    float endY = kTop;
};

class SharedMark : public testing::TestWithParam<std::tuple<PageStart, MarkCase>> {};

// Positions follow from e = 90. In "90°C" the sign comes at 360 + 0.45 × 90 = 400.5. In "a//b" the
// first slash stands e after the "a", at 225, and the "b" e after the second slash, 364.5 + 180 +
// 90 = 634.5. In "AM=MB" the two "=" stand at 360 + 64.8 and 360 + 129.6, and the "M" at 489.6 +
// 270 + 64.8 = 824.4.
TEST_P(SharedMark, PrintsAndLeavesThePositionBehindIt) {
    const auto& [printer, c] = GetParam();
    RecordingSurface box;
    giveMarkWidths(box);
    printer.print(box, c.text, kSize);
    expectPrints(box, c.prints);
    expectPosition(box, c.endX, c.endY);
    // These marks are made of printed characters alone. A stroke here would mean, for instance,
    // that the "^" after "_" had been taken for a hat.
    EXPECT_TRUE(box.strokes().empty());
    // The text may end with a subscript mark or contain smaller characters, so the base size has
    // to be back at the end of the call.
    EXPECT_FLOAT_EQ(box.fontSize(), kSize);
    EXPECT_FALSE(box.autoRedraw());
}

// d = 0.72 e = 64.8; the subscript size at 9 points is 7.5, its characters 150 wide, dropped to
// 108 + 0.3 × 360 = 216.
const MarkCase kMarkCases[] = {
    {"PeriodBeforeDigitIsComma", "3.5", {{"3", 0, kTop}, {",", 180, kTop}, {"5", 360, kTop}}, 540},
    // The digit test is on the ten ASCII digits, bounded by "/" and ":" on either side.
    {"PeriodBeforeZero", "1.0", {{"1", 0, kTop}, {",", 180, kTop}, {"0", 360, kTop}}, 540},
    {"PeriodBeforeNine", "1.9", {{"1", 0, kTop}, {",", 180, kTop}, {"9", 360, kTop}}, 540},
    {"PeriodBeforeColon", "1.:", {{"1", 0, kTop}, {".", 180, kTop}, {":", 360, kTop}}, 540},
    {"PeriodBeforeSlash", "1./", {{"1", 0, kTop}, {".", 180, kTop}, {"/", 360, kTop}}, 540},
    {"PeriodAtEnd", "3.", {{"3", 0, kTop}, {".", 180, kTop}}, 360},
    {"PeriodBeforeSpace",
     "3. 5",
     {{"3", 0, kTop}, {".", 180, kTop}, {" ", 360, kTop}, {"5", 450, kTop}},
     630},
    {"PeriodBeforeBracket",
     "(3.)",
     {{"(", 0, kTop}, {"3", 180, kTop}, {".", 360, kTop}, {")", 540, kTop}},
     720},
    {"PeriodBeforeNonAsciiDigit",
     "3.\u0663",
     {{"3", 0, kTop}, {".", 180, kTop}, {"\u0663", 360, kTop}},
     540},
    {"DegreeAfterGapOf045e",
     "90°C",
     {{"9", 0, kTop}, {"0", 180, kTop}, {"°", 400.5f, kTop}, {"C", 580.5f, kTop}},
     760.5f},
    {"ParallelSign",
     "a//b",
     {{"a", 0, kTop}, {"/", 225, kTop}, {"/", 364.5f, kTop}, {"b", 634.5f, kTop}},
     814.5f},
    {"SingleSlashIsPlain", "a/b", {{"a", 0, kTop}, {"/", 135, kTop}, {"b", 315, kTop}}, 495},
    {"SlashAtEndIsPlain", "a/", {{"a", 0, kTop}, {"/", 135, kTop}}, 315},
    {"ThirdSlashIsPlain",
     "///",
     {{"/", 90, kTop}, {"/", 229.5f, kTop}, {"/", 499.5f, kTop}},
     679.5f},
    {"LengthenedEquals",
     "AM=MB",
     {{"A", 0, kTop},
      {"M", 180, kTop},
      {"=", 424.8f, kTop},
      {"=", 489.6f, kTop},
      {"M", 824.4f, kTop},
      {"B", 1004.4f, kTop}},
     1184.4f},
    {"Subscript",
     "x_1y",
     {{"x", 0, kTop, 9.0f}, {"1", 180, 216, 7.5f}, {"y", 330, kTop, 9.0f}},
     510},
    {"SubscriptOfHatIsPrintedNotDrawn", "_^A", {{"^", 0, 216, 7.5f}, {"A", 150, kTop, 9.0f}}, 330},
    {"SubscriptOfPeriodIsLiteral", "_.5", {{".", 0, 216, 7.5f}, {"5", 150, kTop, 9.0f}}, 330},
    {"SubscriptTakesOneSlashOfTwo", "_//", {{"/", 0, 216, 7.5f}, {"/", 150, kTop, 9.0f}}, 330},
    {"SubscriptAtEndPrintsNothing", "x_", {{"x", 0, kTop, 9.0f}}, 180},
    {"CarriageReturn",
     "a\rb",
     {{"a", 0, kTop}, {"\r", 135, kTop}, {"b", 0, kTop + kLine}},
     180,
     kTop + kLine},
};

std::string markName(const testing::TestParamInfo<SharedMark::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(BothPrinters, SharedMark,
                         testing::Combine(testing::ValuesIn(bothPrinters()),
                                          testing::ValuesIn(kMarkCases)),
                         markName);

// Hats, which differ between the boxes only by the apex height and the pale colour.
class AngleHat : public testing::TestWithParam<PageStart> {
  protected:
    // The six strokes over a character of width w whose left edge is at x0, on a line at y0.
    static std::vector<Stroke> hat(const PageStart& p, float x0, float y0, float w) {
        const float xc = x0 + w / 2;
        // With a line of 360 at y0 = 108, an apex 90 higher is at 18 and the feet, a third of a
        // line lower, are at 138. A rise of 81 gives 27 and 147.
        const float ya = static_cast<float>(y0 - p.hatRise * kLine);
        const float yb = ya + kLine / 3;
        const float side = 1.25f * w;
        // The order is part of the expectation: first the coloured pairs, 15 to the right and 15
        // to the left of the centre, then the pair without a colour of its own, which is thus
        // drawn over them. Tests rely on that pair being at indexes 4 and 5.
        return {{xc + 15, ya, xc + 15 - side, yb, p.hatSide},
                {xc + 15, ya, xc + 15 + side, yb, p.hatSide},
                {xc - 15, ya, xc - 15 - side, yb, p.hatSide},
                {xc - 15, ya, xc - 15 + side, yb, p.hatSide},
                {xc, ya, xc - side, yb, std::nullopt},
                {xc, ya, xc + side, yb, std::nullopt}};
    }
};

TEST_P(AngleHat, CentredOverTheNextCharacterAndTwoAndAHalfWidthsWide) {
    RecordingSurface box;
    giveMarkWidths(box);
    GetParam().print(box, "A^BN", kSize);
    // Apex 90 (instruction) or 81 (summary) above the line's top; legs 225 to each side.
    expectStrokes(box, hat(GetParam(), 180, kTop, 180));
    const auto strokes = box.strokes();
    // Plain numbers check hat() itself, which could otherwise share an error with the printer: the
    // centre is 180 + 90 = 270, and the feet at 45 and 495 are 450 apart, two and a half times
    // 180.
    EXPECT_NEAR(strokes[4].x1, 270, kTolerance);
    EXPECT_NEAR(strokes[4].x2, 45, kTolerance);
    EXPECT_NEAR(strokes[5].x2, 495, kTolerance);
    // The mark itself takes no room.
    expectPrints(box, {{"A", 0, kTop}, {"B", 180, kTop}, {"N", 360, kTop}});
    expectPosition(box, 540, kTop);
}

// The "a" is 135 wide and the "^" 180, so measuring the mark instead would shift the apex from
// 67.5 to 90. The legs are 168.75 wide, which puts the left foot at -101.25, outside the box, and
// it is not moved in.
TEST_P(AngleHat, MeasuresTheCharacterUnderIt) {
    RecordingSurface box;
    giveMarkWidths(box);
    GetParam().print(box, "^a", kSize);
    expectStrokes(box, hat(GetParam(), 0, kTop, 135));
    expectPrints(box, {{"a", 0, kTop}});
}

// With no character to cover the width is 0, so the legs have no sideways reach and the strokes
// fall in pairs on x = 195, 165 and 180, each 120 long.
TEST_P(AngleHat, AtTheEndOfTheTextIsSixVerticalStrokes) {
    RecordingSurface box;
    GetParam().print(box, "A^", kSize);
    expectStrokes(box, hat(GetParam(), 180, kTop, 0));
    for (const StrokeOp& s : box.strokes()) {
        EXPECT_FLOAT_EQ(s.x1, s.x2);
        EXPECT_NEAR(s.y2 - s.y1, kLine / 3, kTolerance);
    }
    expectPosition(box, 180, kTop);
}

// The three characters "^CD" no longer fit at 540, so the wrap happens at the mark. The hat must
// take its position after that, or it would be drawn at the right of the first line.
TEST_P(AngleHat, IsDrawnOnTheLineItWrappedTo) {
    RecordingSurface box;
    box.setScale(540, 3000);
    GetParam().print(box, "AB ^CD", kSize);
    expectStrokes(box, hat(GetParam(), 0, kTop + kLine, 180));
    expectPrints(box, {{"A", 0, kTop},
                       {"B", 180, kTop},
                       {" ", 360, kTop},
                       {"C", 0, kTop + kLine},
                       {"D", 180, kTop + kLine}});
}

TEST_P(AngleHat, HatsOfTwoAnglesInOneLine) {
    RecordingSurface box;
    GetParam().print(box, "A^BN et N^BM", kSize);
    auto expected = hat(GetParam(), 180, kTop, 180);
    // The second "B" has eight printed characters before it, "ABN et N". The first "^" is not
    // counted since it takes no room.
    const auto second = hat(GetParam(), 8 * 180, kTop, 180);
    expected.insert(expected.end(), second.begin(), second.end());
    expectStrokes(box, expected);
    EXPECT_EQ(box.printedText(), "ABN et NBM");
}

INSTANTIATE_TEST_SUITE_P(BothPrinters, AngleHat, testing::ValuesIn(bothPrinters()), printerName);

// The pairs follow from rounding down to a whole number before multiplying by 0.75: 9 gives 10.8,
// then 10, then 7.5; 12 gives 14.4, 14, 10.5; 6.75 gives 8.1, 8, 6. For 7.5 the product is 9
// itself, so a result slightly below it would round to 8 and give 6 instead of 6.75.
struct SubscriptSize {
    float base;
    float small;
};

class SubscriptFont : public testing::TestWithParam<std::tuple<PageStart, SubscriptSize>> {};

// floor(1.2 × base) × 0.75, dropped by 0.3 of the base line, then back to the base size.
TEST_P(SubscriptFont, IsFloorOfSixFifthsTimesThreeQuarters) {
    const auto& [printer, size] = GetParam();
    RecordingSurface box;
    printer.print(box, "x_1y", size.base);
    // The line height and the drop come from the base size, not the small one. At 9 points the "1"
    // is at 108 + 108 = 216, and the "y" follows at 180 + 150 = 330, past the narrower subscript.
    const float h = RecordingSurface::kLineUnits * size.base;
    const float top = 0.3f * h;
    const float x = RecordingSurface::kCharUnits * size.base;
    expectPrints(box, {{"x", 0, top, size.base},
                       {"1", x, top + 0.3f * h, size.small},
                       {"y", x + RecordingSurface::kCharUnits * size.small, top, size.base}});
    EXPECT_FLOAT_EQ(box.fontSize(), size.base);
}

INSTANTIATE_TEST_SUITE_P(
    BothPrinters, SubscriptFont,
    testing::Combine(testing::ValuesIn(bothPrinters()),
                     testing::Values(SubscriptSize{9, 7.5f}, SubscriptSize{12, 10.5f},
                                     SubscriptSize{7.5f, 6.75f}, SubscriptSize{6.75f, 6})),
    [](const testing::TestParamInfo<SubscriptFont::ParamType>& row) {
        // The stream writes 9 as "9" and 7.5 as "7.5", where std::to_string would add zeros. The
        // decimal point is not allowed in a GoogleTest name, hence the call to identifier.
        std::ostringstream base;
        base << std::get<1>(row.param).base;
        return std::string(std::get<0>(row.param).name) + "_" + casenames::identifier(base.str()) +
               "pt";
    });

}  // namespace
}  // namespace printing_test
