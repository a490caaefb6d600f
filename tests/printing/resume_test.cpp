// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary box: pages built over several calls, the paragraph Tag, and its own marks.

#include <algorithm>
#include <string>
#include <variant>

#include "PrintCheck.h"
#include "support/CaseName.h"

namespace printing_test {
namespace {

using testing_support::AutoRedrawOp;
using testing_support::ClsOp;

// Prints marked-up texts on a recording surface and compares the logged prints, strokes, clears
// and redraw switches with positions worked out by hand. A reprise of 0 clears the box and starts
// at the top margin, while a nonzero one goes on from where the box stands, so a page opens with
// newPage and grows with goOn. What passes from one call to the next is held by the box itself:
// its position and its Tag. Tables cover the page openings and the "$" mark, and single tests
// cover wraps, strokes and a whole page.
constexpr float kSize = 9;
constexpr float kTop = 108;  // 0.3 of the 360-twip line
constexpr float kLine = 360;
constexpr float kGap = 108;  // paragraph gap, 0.3 of a line
const std::string kParagraph = "¶";

void newPage(RecordingSurface& box, const std::string& text) {
    printing::EcritRésumé(box, text, 0, kSize);
}
void goOn(RecordingSurface& box, const std::string& text) {
    printing::EcritRésumé(box, text, -1, kSize);
}

// Keeps the switches in log order, so comparing with {true, false} proves both their number and
// their sequence. It reads the whole log, hence one pair for each printing call since the log was
// last cleared.
std::vector<bool> autoRedrawSwitches(const RecordingSurface& box) {
    std::vector<bool> switches;
    for (const AutoRedrawOp& op : box.opsOf<AutoRedrawOp>()) switches.push_back(op.on);
    return switches;
}

// The box starts at 12 points, where a line is 480 high and the margin would be 144. Ending at 108
// shows that the size is set before the margin is measured.
TEST(EcritRésumé, EmptyNewPageClearsAndLeavesTheTopMargin) {
    RecordingSurface box;
    box.setFontSize(12);
    box.setCurrentX(700);
    box.setCurrentY(900);
    newPage(box, "");
    const auto& log = box.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<AutoRedrawOp>(log[0]));
    EXPECT_TRUE(std::holds_alternative<ClsOp>(log[1]));
    EXPECT_EQ(autoRedrawSwitches(box), (std::vector<bool>{true, false}));
    expectPosition(box, 0, kTop);
    EXPECT_FLOAT_EQ(box.fontSize(), kSize);
    EXPECT_TRUE(box.tag().empty());
}

// Leaves the box at a position, size and Tag that a new page would not give, so that a reset of
// one of them shows. The parameter is the reprise.
class Continuation : public testing::TestWithParam<std::int16_t> {
  protected:
    void SetUp() override {
        box.setFontSize(12);
        box.setCurrentX(700);
        box.setCurrentY(900);
        box.setTag("kept");
    }
    RecordingSurface box;
};

// "Visible" matters here: even without text the call switches the redraw on and off and leaves the
// box at the new font size.
TEST_P(Continuation, EmptyTextChangesNothingVisible) {
    printing::EcritRésumé(box, "", GetParam(), kSize);
    EXPECT_TRUE(box.opsOf<ClsOp>().empty());
    EXPECT_TRUE(box.prints().empty());
    EXPECT_EQ(autoRedrawSwitches(box), (std::vector<bool>{true, false}));
    expectPosition(box, 700, 900);
    EXPECT_EQ(box.tag(), "kept");
    EXPECT_FLOAT_EQ(box.fontSize(), kSize);
}

// No top margin is added on a continuation: the first character lands exactly on (700, 900), and
// the second one 180 further right.
TEST_P(Continuation, PrintsFromWhereTheBoxStands) {
    printing::EcritRésumé(box, "ab", GetParam(), kSize);
    EXPECT_TRUE(box.opsOf<ClsOp>().empty());
    expectPrints(box, {{"a", 700, 900, kSize}, {"b", 880, 900, kSize}});
}

TEST_P(Continuation, OpeningMarksGoThroughTheLoop) {
    printing::EcritRésumé(box, "¶§a", GetParam(), kSize);
    // "¶" is the paragraph gap, "§" plain text.
    expectPrints(box, {{"§", 700, 900 + kGap}, {"a", 880, 900 + kGap}});
    EXPECT_EQ(box.tag(), "kept");
}

// Both signs and both ends of the 16-bit range are tried, so a test for -1 alone, or for a
// negative value, would fail here; only zero may start a page.
INSTANTIATE_TEST_SUITE_P(NonZeroReprise, Continuation,
                         testing::Values(std::int16_t{-1}, std::int16_t{1}, std::int16_t{32767},
                                         std::int16_t{-32768}),
                         [](const testing::TestParamInfo<std::int16_t>& row) {
                             // GoogleTest accepts only letters, digits and underscores in a name,
                             // so the minus sign cannot be passed through as it is.
                             return "reprise_" + casenames::identifier(std::to_string(row.param));
                         });

// The carriage return is itself printed, at 360, before the position moves to the left edge and
// 360 down. The second call knows nothing of the first and finds its line only through that
// position, 108 + 360 = 468.
TEST(EcritRésumé, TextAfterACarriageReturnStartsAtTheLeftOfTheNextLine) {
    RecordingSurface box;
    newPage(box, "ab\r");
    goOn(box, "cd");
    expectPrints(box, {{"a", 0, kTop},
                       {"b", 180, kTop},
                       {"\r", 360, kTop},
                       {"c", 0, kTop + kLine},
                       {"d", 180, kTop + kLine}});
    EXPECT_EQ(box.opsOf<ClsOp>().size(), 1u);
    EXPECT_FALSE(box.autoRedraw());
}

// The caller opens a gap between two texts by moving the position.
TEST(EcritRésumé, ContinuationKeepsAGapTheCallerMade) {
    RecordingSurface box;
    newPage(box, "ab\r");
    // The height is measured at 9 points because the first call left that size on the box. Half of
    // 360 is added to 468, so the "c" lands at 648.
    box.setCurrentY(box.currentY() + box.textHeight("A") / 2);
    goOn(box, "c");
    expectPrints(
        box,
        {{"a", 0, kTop}, {"b", 180, kTop}, {"\r", 360, kTop}, {"c", 0, kTop + kLine + kLine / 2}});
}

struct OpeningCase {
    const char* name;
    std::string text;
    bool setsTag;
    std::vector<At> prints;
    float endX;
    float endY;
};

class PageOpening : public testing::TestWithParam<OpeningCase> {};

// At the head of a new page one "¶" is read first, then one "§", and the rest goes to the
// character loop. The opening "¶" sets the Tag and moves nothing, and the "§" brings the start
// from 108 up to 0. In the loop a "¶" is a gap of 108 and a "§" is plain text, so the order and
// the number of the marks both matter.
TEST_P(PageOpening, ReadsParagraphThenSectionFromANewPage) {
    const OpeningCase& c = GetParam();
    RecordingSurface box;
    newPage(box, c.text);
    EXPECT_EQ(box.tag(), c.setsTag ? kParagraph : std::string());
    expectPrints(box, c.prints);
    expectPosition(box, c.endX, c.endY);
}

const OpeningCase kOpenings[] = {
    {"ParagraphSetsTheTag", "¶ab", true, {{"a", 0, kTop}, {"b", 180, kTop}}, 360, kTop},
    {"ParagraphAlone", "¶", true, {}, 0, kTop},
    {"SectionRemovesTheTopMargin", "§ab", false, {{"a", 0, 0}, {"b", 180, 0}}, 360, 0},
    {"SectionAlone", "§", false, {}, 0, 0},
    {"ParagraphThenSection", "¶§ab", true, {{"a", 0, 0}, {"b", 180, 0}}, 360, 0},
    // The "§" takes the margin away; the "¶", now in the loop, gives it back as a gap.
    {"SectionThenParagraph", "§¶ab", false, {{"a", 0, kTop}, {"b", 180, kTop}}, 360, kTop},
    {"SecondParagraphIsAGap", "¶¶a", true, {{"a", 0, kTop + kGap}}, 180, kTop + kGap},
    {"SecondSectionIsText", "§§a", false, {{"§", 0, 0}, {"a", 180, 0}}, 360, 0},
    {"SectionInsideIsText", "a§", false, {{"a", 0, kTop}, {"§", 180, kTop}}, 360, kTop},
    {"ParagraphInsideIsAGapWithoutTag",
     "a¶b",
     false,
     {{"a", 0, kTop}, {"b", 180, kTop + kGap}},
     360,
     kTop + kGap},
};

INSTANTIATE_TEST_SUITE_P(NewPage, PageOpening, testing::ValuesIn(kOpenings), caseName<OpeningCase>);

// The mark opens the text but not a page, so it only moves down: 108 + 360 + 108 = 576. The empty
// Tag means that later wraps get no gap from it.
TEST(EcritRésumé, ParagraphAtTheStartOfAContinuationIsOnlyAGap) {
    RecordingSurface box;
    newPage(box, "x\r");
    goOn(box, "¶ab");
    expectPrints(box, {{"x", 0, kTop},
                       {"\r", 180, kTop},
                       {"a", 0, kTop + kLine + kGap},
                       {"b", 180, kTop + kLine + kGap}});
    EXPECT_TRUE(box.tag().empty());
}

// Once a page has opened with "¶", every automatic wrap of the box, on that page and the next,
// leaves a paragraph gap; a carriage return never does.
TEST(EcritRésumé, TagSpacesEveryLaterWrapButNoCarriageReturn) {
    RecordingSurface box;
    box.setScale(540, 5000);
    newPage(box, "¶ab c\ref");
    // The box holds three characters. The wrap before "c" drops by a line and a gap, from 108 to
    // 576, and the carriage return after it by a line alone, to 936.
    const float second = kTop + kLine + kGap;
    const float third = second + kLine;
    expectPrints(box, {{"a", 0, kTop},
                       {"b", 180, kTop},
                       {" ", 360, kTop},
                       {"c", 0, second},
                       {"\r", 180, second},
                       {"e", 0, third},
                       {"f", 180, third}});

    // Clearing the log leaves the position and the Tag alone, so the next text still starts at 360
    // on the third line and its wrap still gets the gap.
    box.clearLog();
    goOn(box, " gh");
    expectPrints(
        box, {{" ", 360, third}, {"g", 0, third + kLine + kGap}, {"h", 180, third + kLine + kGap}});

    // This page has no "¶" of its own. The gap at its wrap therefore shows that neither the
    // clearing nor a new opening empties the Tag.
    box.clearLog();
    newPage(box, "ab cd");
    EXPECT_EQ(box.tag(), kParagraph);
    expectPrints(
        box,
        {{"a", 0, kTop}, {"b", 180, kTop}, {" ", 360, kTop}, {"c", 0, second}, {"d", 180, second}});
}

// The box holds two characters. At "a", "b" and "c" the rest of the word is too wide, so each goes
// down by 360 + 108 = 468, the "a" even from an empty line. At "d", 180 + 180 = 360 fits exactly
// and no wrap follows.
TEST(EcritRésumé, EveryWrapOfAnOverlongWordGetsTheGap) {
    RecordingSurface box;
    box.setScale(360, 5000);
    box.setTag(kParagraph);
    newPage(box, "abcd");
    const float step = kLine + kGap;
    expectPrints(box, {{"a", 0, kTop + step},
                       {"b", 0, kTop + 2 * step},
                       {"c", 0, kTop + 3 * step},
                       {"d", 180, kTop + 3 * step}});
}

// The sum is rounded to single precision before the comparison: 16777215 + 1.5 rounds to the box
// width itself and so does not overflow it, while + 3 does.
TEST(EcritRésumé, WrapComparesTheSumInSinglePrecision) {
    RecordingSurface box;
    box.setCharUnits(U'i', 0.5f);  // 1.5 twips at 3 points
    box.setCharUnits(U'm', 1);     // 3 twips
    // The width is 2 to the 24th, from where single-precision values lie 2 apart: 16777216.5
    // rounds back to 16777216, while 16777218 is exact and overflows. A sum kept in double
    // precision would wrap the "i" too.
    box.setScale(16777216.0f, 5000);
    // Printing moves the position, so each probe has to be put back to the same start, with an
    // empty log, before it runs.
    const auto startAt = [&box] {
        box.clearLog();
        box.setCurrentX(16777215.0f);
        box.setCurrentY(500);
    };
    startAt();
    printing::EcritRésumé(box, "i", -1, 3);
    expectPrints(box, {{"i", 16777215.0f, 500}});
    startAt();
    printing::EcritRésumé(box, "m", -1, 3);
    expectPrints(box, {{"m", 0, 500 + 120}});
}

// Widths apart from the 180 of other characters: e = 90, "=" 270, "a" 135, "_" 225.
class SummaryMarks : public testing::Test {
  protected:
    // Units are twips per point of font size, so 30 gives 270 at 9 points. Characters not listed
    // keep 20 units, which gives 180.
    SummaryMarks() {
        box.setCharUnits(U' ', 10);
        box.setCharUnits(U'=', 30);
        box.setCharUnits(U'a', 15);
        box.setCharUnits(U'_', 25);
    }
    RecordingSurface box;
};

// a / 2 = 67.5 after the "a", so x = 202.5; the arms are u = 225 wide and a quarter line high.
TEST_F(SummaryMarks, GreaterThanIsTwoStrokesAndTakesHalfAPlusUPlusA) {
    newPage(box, "a>b");
    // From the line's top at 108 the arms run through a quarter, a half and three quarters of the
    // line: 198, 288, 378. The second stroke starts where the first one ended.
    expectStrokes(box,
                  {{202.5f, 198, 427.5f, 288, std::nullopt},
                   {427.5f, 288, 202.5f, 378, std::nullopt, StrokeOp::Start::CurrentPosition}});
    expectPrints(box, {{"a", 0, kTop}, {"b", 562.5f, kTop}});
}

// The bar is the lower arm moved down by 360 / 6 = 60, from 378 to 438 and from 288 to 348. The
// "=" takes no room of its own: the "b" stands where it does after a plain ">".
TEST_F(SummaryMarks, GreaterOrEqualAddsABarASixthOfALineBelowTheLowerArm) {
    newPage(box, "a>=b");
    expectStrokes(box,
                  {{202.5f, 198, 427.5f, 288, std::nullopt},
                   {427.5f, 288, 202.5f, 378, std::nullopt, StrokeOp::Start::CurrentPosition},
                   {202.5f, 438, 427.5f, 348, std::nullopt, StrokeOp::Start::CurrentPosition}});
    expectPrints(box, {{"a", 0, kTop}, {"b", 562.5f, kTop}});
}

TEST_F(SummaryMarks, GreaterThanAtTheEnd) {
    newPage(box, "a>");
    EXPECT_EQ(box.strokes().size(), 2u);
    expectPosition(box, 562.5f, kTop);
}

// The text before the sign ends at 135 + 180 + 90 = 405, and ">c" does not fit in the 225 left.
// The wrap comes before the drawing, so the strokes start at 67.5 on the new line.
TEST_F(SummaryMarks, GreaterThanOnAWrappedLine) {
    box.setScale(630, 3000);
    newPage(box, "ab >c");
    const float y3 = kTop + kLine;
    expectStrokes(
        box, {{67.5f, y3 + 90, 292.5f, y3 + 180, std::nullopt},
              {292.5f, y3 + 180, 67.5f, y3 + 270, std::nullopt, StrokeOp::Start::CurrentPosition}});
    expectPrints(box, {{"a", 0, kTop}, {"b", 135, kTop}, {" ", 315, kTop}, {"c", 427.5f, y3}});
}

struct DollarCase {
    const char* name;
    std::string text;
    std::vector<At> prints;
    std::size_t strokes;
    float endX;
};

// SummaryMarks already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DollarMark : public SummaryMarks, public testing::WithParamInterface<DollarCase> {};

// The "$" is used up without a print or an advance, yet the look-ahead of the character before it
// still sees it. That is why "3.$5" keeps its period and "/$/" stays two plain slashes. After "_"
// it is not a mark at all, because a subscript prints its character as it is.
TEST_P(DollarMark, PrintsNothingAndBreaksTheLookAhead) {
    const DollarCase& c = GetParam();
    newPage(box, c.text);
    expectPrints(box, c.prints);
    EXPECT_EQ(box.strokes().size(), c.strokes);
    expectPosition(box, c.endX, kTop);
}

const DollarCase kDollarCases[] = {
    {"Alone", "$", {}, 0, 0},
    {"TakesNoRoom", "a$b", {{"a", 0, kTop}, {"b", 135, kTop}}, 0, 315},
    {"PeriodStaysAPeriod", "3.$5", {{"3", 0, kTop}, {".", 180, kTop}, {"5", 360, kTop}}, 0, 540},
    {"SlashesStayPlain", "/$/", {{"/", 0, kTop}, {"/", 180, kTop}}, 0, 360},
    // The sign ends at 562.5; the "=" is then lengthened with d = 64.8.
    {"GreaterThanThenLengthenedEquals",
     "a>$=",
     {{"a", 0, kTop}, {"=", 627.3f, kTop}, {"=", 692.1f, kTop}},
     2,
     1026.9f},
    {"SubscriptPrintsItLiterally", "_$", {{"$", 0, 216, 7.5f}}, 0, 150},
};

INSTANTIATE_TEST_SUITE_P(Summary, DollarMark, testing::ValuesIn(kDollarCases),
                         caseName<DollarCase>);

// Activity 1's summary: three texts, the first two ending with a carriage return.
TEST(EcritRésumé, ThreeLinePageOfAnActivity) {
    RecordingSurface box;
    box.setScale(66 * 180, 3000);
    newPage(box, "Les segments [AM] et [MB] ont la même longueur AM=MB\r");
    goOn(box, "et M est un point du segment [AB].\r");
    goOn(box, "Donc M est le milieu du segment [AB].");
    std::vector<At> lineStarts;
    const auto prints = box.prints();
    // Each line fits in the 66 characters of the box, so x is 0 only at the start of a text. The
    // exact comparison works because the position is set to 0 there, not added up.
    for (std::size_t k = 0; k < prints.size(); ++k)
        if (prints[k].x == 0) lineStarts.push_back({prints[k].text, prints[k].x, prints[k].y});
    ASSERT_EQ(lineStarts.size(), 3u);
    EXPECT_EQ(lineStarts[0].text, "L");
    EXPECT_EQ(lineStarts[1].text, "e");
    EXPECT_EQ(lineStarts[2].text, "D");
    EXPECT_NEAR(lineStarts[1].y, kTop + kLine, kTolerance);
    EXPECT_NEAR(lineStarts[2].y, kTop + 2 * kLine, kTolerance);
    // The text has a single "=", but a lengthened one is printed twice, overlapping.
    EXPECT_EQ(std::ranges::count(box.printedText(), '='), 2);
    EXPECT_EQ(box.opsOf<ClsOp>().size(), 1u);
}

}  // namespace
}  // namespace printing_test
