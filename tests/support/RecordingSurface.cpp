// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RecordingSurface.h"

#include <algorithm>
#include <iomanip>

#include "text/Utf8.h"

namespace testing_support {
namespace {

// Measures text and moves a drawing position by plain arithmetic, and appends each drawing or page
// call to one log in call order. Measuring and printing split text through the same forEachLine,
// so textWidth, textHeight and print agree on what a line is. The line calls are all reduced to
// absolute end points in stroke, which logs them and moves the position. The stream operators turn
// logged operations into text for test messages.
bool isLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

// Splits at each line break, CR LF counting once; "" is one empty line.
template <class Visit>
void forEachLine(std::string_view utf8, Visit visit) {
    // Decoding first makes widths count code points, not UTF-8 bytes. The views given to visit
    // point into this local string, so a visitor must not keep them.
    const std::u32string decoded = text::decode(utf8);
    const std::u32string_view all = decoded;
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!isLineBreak(all[i])) continue;
        visit(all.substr(start, i - start), true);
        // Steps over the LF of a pair: in "ab\r\ncde" the CR at 2 ends "ab", i moves to 3 and the
        // next line starts at 4. LF followed by CR still counts as two breaks.
        if (all[i] == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
        start = i + 1;
    }
    // The rest is visited even when empty, so "ab\r" has two lines; false tells print that no
    // break follows.
    visit(all.substr(start), false);
}

}  // namespace

std::string RecordingSurface::printedText() const {
    std::string all;
    for (const PrintOp& op : prints()) all += op.text;
    return all;
}

float RecordingSurface::lineWidth(std::u32string_view line) const {
    double units = 0;
    for (const char32_t c : line) {
        // A character without its own factor takes the default: with 'i' set to 5, "iA" sums to
        // 25, which is 250 at size 10.
        const auto own = charUnits_.find(c);
        units += own == charUnits_.end() ? kCharUnits : own->second;
    }
    return static_cast<float>(units * fontSize_);
}

float RecordingSurface::lineHeight() const {
    return kLineUnits * fontSize_;
}

float RecordingSurface::textWidth(std::string_view text) const {
    float widest = 0;
    forEachLine(
        text, [&](std::u32string_view line, bool) { widest = std::max(widest, lineWidth(line)); });
    return widest;
}

float RecordingSurface::textHeight(std::string_view text) const {
    int lines = 0;
    forEachLine(text, [&](std::u32string_view, bool) { ++lines; });
    return static_cast<float>(lines) * lineHeight();
}

void RecordingSurface::print(std::string_view text) {
    // Logged before the walk below moves the position, so the entry holds where the text started.
    log_.emplace_back(PrintOp{std::string(text), x_, y_, fontSize_});
    forEachLine(text, [&](std::u32string_view line, bool broken) {
        // The first line continues from the current x; after a break the next one starts at 0, so
        // only the last line's width remains in x.
        x_ += lineWidth(line);
        if (broken) {
            x_ = 0;
            y_ += lineHeight();
        }
    });
}

void RecordingSurface::endLine() {
    x_ = 0;
    y_ += lineHeight();
    // Logged after the move, because the entry carries the top of the new line.
    log_.emplace_back(EndLineOp{y_});
}

void RecordingSurface::stroke(StrokeOp::Start start, float x1, float y1, float x2, float y2,
                              std::optional<OleColor> color) {
    log_.emplace_back(StrokeOp{start, x1, y1, x2, y2, color});
    x_ = x2;
    y_ = y2;
}

void RecordingSurface::lineRelative(float x1, float y1, float dx, float dy,
                                    std::optional<OleColor> color) {
    stroke(StrokeOp::Start::Given, x1, y1, x1 + dx, y1 + dy, color);
}

void RecordingSurface::lineTo(float x2, float y2, std::optional<OleColor> color) {
    stroke(StrokeOp::Start::CurrentPosition, x_, y_, x2, y2, color);
}

void RecordingSurface::lineToRelative(float dx, float dy, std::optional<OleColor> color) {
    // From (100, 200), a step of (-50, 5) is logged as ending at (50, 205).
    stroke(StrokeOp::Start::CurrentPosition, x_, y_, x_ + dx, y_ + dy, color);
}

void RecordingSurface::line(float x1, float y1, float x2, float y2, std::optional<OleColor> color) {
    stroke(StrokeOp::Start::Given, x1, y1, x2, y2, color);
}

void RecordingSurface::cls() {
    x_ = 0;
    y_ = 0;
    log_.emplace_back(ClsOp{});
}

void RecordingSurface::setAutoRedraw(bool on) {
    autoRedraw_ = on;
    log_.emplace_back(AutoRedrawOp{on});
}

void RecordingSurface::setDrawWidth(int pixels) {
    drawWidth_ = pixels;
    log_.emplace_back(DrawWidthOp{pixels});
}

std::ostream& operator<<(std::ostream& out, const PrintOp& op) {
    // Breaks are spelled out so that a message stays on one line.
    std::string shown;
    for (const char c : op.text) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return out << "print \"" << shown << "\" at (" << op.x << ", " << op.y << ") size "
               << op.fontSize;
}

std::ostream& operator<<(std::ostream& out, const StrokeOp& op) {
    out << "stroke " << (op.start == StrokeOp::Start::Given ? "" : "from position ") << "(" << op.x1
        << ", " << op.y1 << ") to (" << op.x2 << ", " << op.y2 << ") ";
    if (!op.color) return out << "foreground";
    // The width applies to the next value only, but base, case and fill stay set on the stream, so
    // they are put back afterwards.
    return out << "&H" << std::hex << std::uppercase << std::setw(8) << std::setfill('0')
               << *op.color << std::dec << std::nouppercase << std::setfill(' ');
}

std::ostream& operator<<(std::ostream& out, const EndLineOp& op) {
    return out << "end line, next at y " << op.y;
}

std::ostream& operator<<(std::ostream& out, const ClsOp&) {
    return out << "cls";
}

std::ostream& operator<<(std::ostream& out, const AutoRedrawOp& op) {
    return out << "autoRedraw " << (op.on ? "on" : "off");
}

std::ostream& operator<<(std::ostream& out, const DrawWidthOp& op) {
    return out << "drawWidth " << op.pixels;
}

std::ostream& operator<<(std::ostream& out, const Op& op) {
    // Each alternative needs its own operator; without one it would convert back to Op and this
    // call would recurse.
    std::visit([&](const auto& typed) { out << typed; }, op);
    return out;
}

}  // namespace testing_support
