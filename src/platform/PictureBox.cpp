// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PictureBox.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {

// Lines of a text as the surface measures and prints it: a carriage return or a line feed ends a
// line, the pair CR LF counts once.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList linesOf(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    normalised.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return normalised.split(QLatin1Char('\r'));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, std::string fontFamily)
    : QWidget(parent), Control(*this, std::move(fontFamily)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void PictureBox::setFontSize(float points) {
    if (points == Control::fontSize() && metrics_) return;
    Control::setFontSize(points);
    metrics_.reset();
}

const QFontMetricsF& PictureBox::metrics() const {
    if (!metrics_) metrics_.emplace(font());
    return *metrics_;
}

float PictureBox::textWidth(std::string_view text) const {
    return widthOf(fromUtf8(text));
}

float PictureBox::textHeight(std::string_view text) const {
    return heightOf(fromUtf8(text));
}

float PictureBox::widthOf(const QString& text) const {
    qreal widest = 0;
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        widest = metrics().horizontalAdvance(text);
    } else {
        for (const QString& line : linesOf(text))
            widest = std::max(widest, metrics().horizontalAdvance(line));
    }
    return static_cast<float>(widest * twipsPerPixel());
}

float PictureBox::heightOf(const QString& text) const {
    const auto lines = text.isEmpty() ? 1 : linesOf(text).size();
    return static_cast<float>(static_cast<double>(lines) * metrics().height() * twipsPerPixel());
}

float PictureBox::scaleWidth() const {
    return Width() - 2.0f * static_cast<float>(borderPixels()) * twipsPerPixel();
}

float PictureBox::scaleHeight() const {
    return Height() - 2.0f * static_cast<float>(borderPixels()) * twipsPerPixel();
}

QSize PictureBox::innerPixels() const {
    const int border = borderPixels();
    return QSize(std::max(0, width() - 2 * border), std::max(0, height() - 2 * border));
}

QImage& PictureBox::surface() {
    const qreal ratio = devicePixelRatioF();
    const QSize logical = innerPixels();
    const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    if (image_.size() != device || image_.devicePixelRatio() != ratio) {
        QImage grown(device, QImage::Format_ARGB32_Premultiplied);
        grown.setDevicePixelRatio(ratio);
        grown.fill(toQColor(backColor_));
        if (!image_.isNull() && !grown.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(QPointF(0, 0), image_);
        }
        image_ = std::move(grown);
    }
    return image_;
}

void PictureBox::printSegment(const QString& text) {
    if (journal_)
        journal_->emplace_back(JournalPrint{currentX_, currentY_, text.toStdString(), fontSize()});
    if (!text.isEmpty()) {
        QImage& image = surface();
        if (!image.isNull()) {
            QPainter painter(&image);
            painter.setFont(font());
            painter.setPen(toQColor(foreColor_));
            const float tpp = twipsPerPixel();
            painter.drawText(QPointF(currentX_ / tpp, currentY_ / tpp + metrics().ascent()), text);
        }
        update();
    }
    currentX_ += widthOf(text);
}

void PictureBox::print(std::string_view utf8) {
    const QString text = fromUtf8(utf8);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        if (i > start) printSegment(text.mid(start, i - start));
        // CR LF ends one line, not two.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        endLine();
        start = i + 1;
    }
    if (start < text.size() || text.isEmpty()) printSegment(text.mid(start));
}

void PictureBox::endLine() {
    currentX_ = 0;
    currentY_ += heightOf(QStringLiteral("A"));
}

void PictureBox::stroke(float x1, float y1, float x2, float y2, std::optional<OleColor> color) {
    const OleColor used = color.value_or(foreColor_);
    if (journal_) journal_->emplace_back(JournalStroke{x1, y1, x2, y2, used, drawWidth_});
    QImage& image = surface();
    if (!image.isNull()) {
        QPainter painter(&image);
        QPen pen(toQColor(used));
        pen.setWidth(drawWidth_);
        painter.setPen(pen);
        const float tpp = twipsPerPixel();
        painter.drawLine(QPointF(x1 / tpp, y1 / tpp), QPointF(x2 / tpp, y2 / tpp));
    }
    currentX_ = x2;
    currentY_ = y2;
    update();
}

void PictureBox::lineRelative(float x1, float y1, float dx, float dy,
                              std::optional<OleColor> color) {
    stroke(x1, y1, x1 + dx, y1 + dy, color);
}

void PictureBox::lineTo(float x2, float y2, std::optional<OleColor> color) {
    stroke(currentX_, currentY_, x2, y2, color);
}

void PictureBox::lineToRelative(float dx, float dy, std::optional<OleColor> color) {
    stroke(currentX_, currentY_, currentX_ + dx, currentY_ + dy, color);
}

void PictureBox::line(float x1, float y1, float x2, float y2, std::optional<OleColor> color) {
    stroke(x1, y1, x2, y2, color);
}

void PictureBox::cls() {
    if (journal_) journal_->emplace_back(JournalCls{});
    QImage& image = surface();
    if (!image.isNull()) image.fill(toQColor(backColor_));
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    const int border = borderPixels();
    const QImage& image = surface();
    if (!image.isNull()) painter.drawImage(QPointF(border, border), image);
    if (border > 0) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
