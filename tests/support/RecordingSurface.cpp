// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RecordingSurface.h"

#include <algorithm>
#include <iomanip>

namespace testing_support {
namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Splits at each line break, CR LF counting once; "" is one empty line.
template <class Visit>
void forEachLine(QStringView text, Visit visit) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) continue;
        visit(text.sliced(start, i - start), true);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    visit(text.sliced(start), false);
}

}  // namespace

QString RecordingSurface::printedText() const {
    QString all;
    for (const PrintOp& op : prints()) all += op.text;
    return all;
}

float RecordingSurface::lineWidth(QStringView line) const {
    double units = 0;
    for (QChar c : line) {
        const auto own = charUnits_.find(c);
        units += own == charUnits_.end() ? kCharUnits : own->second;
    }
    return static_cast<float>(units * fontSize_);
}

float RecordingSurface::lineHeight() const {
    return kLineUnits * fontSize_;
}

float RecordingSurface::textWidth(const QString& text) const {
    float widest = 0;
    forEachLine(text, [&](QStringView line, bool) { widest = std::max(widest, lineWidth(line)); });
    return widest;
}

float RecordingSurface::textHeight(const QString& text) const {
    int lines = 0;
    forEachLine(text, [&](QStringView, bool) { ++lines; });
    return static_cast<float>(lines) * lineHeight();
}

void RecordingSurface::print(const QString& text) {
    log_.push_back(PrintOp{text, x_, y_, fontSize_});
    forEachLine(text, [&](QStringView line, bool broken) {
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
    log_.push_back(EndLineOp{y_});
}

void RecordingSurface::stroke(StrokeOp::Start start, float x1, float y1, float x2, float y2,
                              std::optional<OleColor> color) {
    log_.push_back(StrokeOp{start, x1, y1, x2, y2, color});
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
    stroke(StrokeOp::Start::CurrentPosition, x_, y_, x_ + dx, y_ + dy, color);
}

void RecordingSurface::line(float x1, float y1, float x2, float y2, std::optional<OleColor> color) {
    stroke(StrokeOp::Start::Given, x1, y1, x2, y2, color);
}

void RecordingSurface::cls() {
    x_ = 0;
    y_ = 0;
    log_.push_back(ClsOp{});
}

void RecordingSurface::setAutoRedraw(bool on) {
    autoRedraw_ = on;
    log_.push_back(AutoRedrawOp{on});
}

void RecordingSurface::setDrawWidth(int pixels) {
    drawWidth_ = pixels;
    log_.push_back(DrawWidthOp{pixels});
}

std::ostream& operator<<(std::ostream& out, const PrintOp& op) {
    QString shown = op.text;
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    return out << "print \"" << shown.toStdString() << "\" at (" << op.x << ", " << op.y
               << ") size " << op.fontSize;
}

std::ostream& operator<<(std::ostream& out, const StrokeOp& op) {
    out << "stroke " << (op.start == StrokeOp::Start::Given ? "" : "from position ") << "(" << op.x1
        << ", " << op.y1 << ") to (" << op.x2 << ", " << op.y2 << ") ";
    if (!op.color) return out << "foreground";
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
    std::visit([&](const auto& typed) { out << typed; }, op);
    return out;
}

}  // namespace testing_support
