// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A DrawingSurface for tests: metrics simple enough that every expected position is a sum worked
// out by hand, and a log of every operation that leaves a mark or changes the page.
//
// Metrics, at a font size of s points:
//  - a character (a code point of the UTF-8 text) is 20 × s twips wide, or k × s when setCharUnits
//  gave it the factor k;
//  - a text is as wide as its widest line, a line being the sum of its characters' widths;
//  - a line is 40 × s twips high, so textHeight is 40 × s times the number of lines ("" is one);
//  - lines are separated by a carriage return, a line feed, or the pair CR LF counted once.
// ScaleWidth and ScaleHeight are whatever the test sets (6000 × 2000 until then). The font size
// starts at 8.25, the design's size, so a caller that forgets to set its own is seen.
//
// The log keeps the calls in order:
//  - PrintOp: one per print call, with the text as given and the position and size it started at.
//    A line break inside the text moves the position as endLine would (x 0, y one line of the
//    current font lower) but adds no EndLineOp, so the log tells a printed carriage return from an
//    explicit end of line.
//  - StrokeOp: both end points absolute, whether the first one was given or was the position, and
//    the colour passed (nullopt: drawn in the foreground colour). The position moves to the end.
//  - EndLineOp, ClsOp (position back to (0, 0); the log itself is kept), AutoRedrawOp, DrawWidthOp.
// Font sizes, measurements, position and Tag changes are state, read back through the interface.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/DrawingSurface.h"

namespace testing_support {

using platform::OleColor;

struct PrintOp {
    std::string text;
    float x = 0;
    float y = 0;
    float fontSize = 0;
};

struct StrokeOp {
    enum class Start { Given, CurrentPosition };
    Start start = Start::Given;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    std::optional<OleColor> color;
};

struct EndLineOp {
    float y = 0;  // top of the new line
};

struct ClsOp {};

struct AutoRedrawOp {
    bool on = false;
};

struct DrawWidthOp {
    int pixels = 0;
};

using Op = std::variant<PrintOp, StrokeOp, EndLineOp, ClsOp, AutoRedrawOp, DrawWidthOp>;

class RecordingSurface : public platform::DrawingSurface {
  public:
    static constexpr float kCharUnits = 20;  // twips of width per point of font size
    static constexpr float kLineUnits = 40;  // twips of line height per point of font size

    // Gives one character its own width factor, so a test can tell which text was measured.
    void setCharUnits(char32_t c, float twipsPerPoint) { charUnits_[c] = twipsPerPoint; }
    void setScale(float width, float height) {
        scaleWidth_ = width;
        scaleHeight_ = height;
    }
    void setForeColor(OleColor color) { foreColor_ = color; }

    const std::vector<Op>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    std::vector<PrintOp> prints() const { return opsOf<PrintOp>(); }
    std::vector<StrokeOp> strokes() const { return opsOf<StrokeOp>(); }
    // Everything printed, run together in order.
    std::string printedText() const;
    int drawWidth() const { return drawWidth_; }

    template <class T>
    std::vector<T> opsOf() const {
        std::vector<T> found;
        for (const Op& op : log_)
            if (const T* typed = std::get_if<T>(&op)) found.push_back(*typed);
        return found;
    }

    void setFontSize(float points) override { fontSize_ = points; }
    float fontSize() const override { return fontSize_; }
    float textWidth(std::string_view text) const override;
    float textHeight(std::string_view text) const override;

    float scaleWidth() const override { return scaleWidth_; }
    float scaleHeight() const override { return scaleHeight_; }

    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    void setCurrentX(float x) override { x_ = x; }
    void setCurrentY(float y) override { y_ = y; }

    void print(std::string_view text) override;
    void endLine() override;

    void lineRelative(float x1, float y1, float dx, float dy,
                      std::optional<OleColor> color = std::nullopt) override;
    void lineTo(float x2, float y2, std::optional<OleColor> color = std::nullopt) override;
    void lineToRelative(float dx, float dy, std::optional<OleColor> color = std::nullopt) override;
    void line(float x1, float y1, float x2, float y2,
              std::optional<OleColor> color = std::nullopt) override;

    void cls() override;
    void setAutoRedraw(bool on) override;
    bool autoRedraw() const override { return autoRedraw_; }
    void setDrawWidth(int pixels) override;

    OleColor foreColor() const override { return foreColor_; }

    std::string tag() const override { return tag_; }
    void setTag(const std::string& tag) override { tag_ = tag; }

  private:
    float lineWidth(std::u32string_view line) const;
    float lineHeight() const;
    void stroke(StrokeOp::Start start, float x1, float y1, float x2, float y2,
                std::optional<OleColor> color);

    std::map<char32_t, float> charUnits_;
    float fontSize_ = 8.25f;
    float scaleWidth_ = 6000;
    float scaleHeight_ = 2000;
    float x_ = 0;
    float y_ = 0;
    bool autoRedraw_ = false;
    int drawWidth_ = 1;
    OleColor foreColor_ = 0x00000000;
    std::string tag_;
    std::vector<Op> log_;
};

// Readable failure messages.
std::ostream& operator<<(std::ostream& out, const PrintOp& op);
std::ostream& operator<<(std::ostream& out, const StrokeOp& op);
std::ostream& operator<<(std::ostream& out, const EndLineOp& op);
std::ostream& operator<<(std::ostream& out, const ClsOp& op);
std::ostream& operator<<(std::ostream& out, const AutoRedrawOp& op);
std::ostream& operator<<(std::ostream& out, const DrawWidthOp& op);
std::ostream& operator<<(std::ostream& out, const Op& op);

}  // namespace testing_support
