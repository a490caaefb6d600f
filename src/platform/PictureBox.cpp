// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {

// Lines of a text as the surface measures and prints it: a carriage return or a line feed ends a
// line, the pair CR LF counts once.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views point into `text` and live no longer than it does. A break at the end leaves an
    // empty last line: "a\r\n" gives "a" and "", and an empty text gives one empty line.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

RectF toF(const RectI& r) {
    return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
            static_cast<double>(r.height)};
}

}  // namespace

PictureBox::PictureBox(Widget* parent, std::string fontFamily)
    : Widget(parent), Control(*this, std::move(fontFamily)) {
    setAcceptsFocus(true);
}

void PictureBox::setBackColor(OleColor color) {
    setPainted(backColor_, color);
}

void PictureBox::setBorderStyle(int style) {
    setPainted(borderStyle_, style);
}

// The cached metrics belong to the old size, so they are dropped here and fetched again at the
// next measurement.
void PictureBox::setFontSize(float points) {
    if (points == Control::fontSize() && metrics_) return;
    Control::setFontSize(points);
    metrics_ = nullptr;
}

// Fetched on first use and kept as a bare pointer, so the backend's object has to stay alive until
// the font size changes or the box goes.
const FontMetrics& PictureBox::metrics() const {
    if (!metrics_) metrics_ = &backend().metrics(font());
    return *metrics_;
}

float PictureBox::textWidth(std::string_view text) const {
    return widthOf(text);
}

float PictureBox::textHeight(std::string_view text) const {
    return heightOf(text);
}

// The width of the widest line, in twips. Lines of 40 and 60 pixels at 15 twips per pixel give
// 900.
float PictureBox::widthOf(std::string_view text) const {
    double widest = 0;
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        widest = metrics().advance(text);
    } else {
        for (std::string_view line : linesOf(text))
            widest = std::max(widest, metrics().advance(line));
    }
    return static_cast<float>(widest * twipsPerPixel());
}

float PictureBox::heightOf(std::string_view text) const {
    // A break at the end counts a further line: "a\n" is two lines high, while an empty text is
    // one.
    const std::size_t lines = text.empty() ? 1 : linesOf(text).size();
    return static_cast<float>(static_cast<double>(lines) * metrics().height() * twipsPerPixel());
}

// Taken from the twips the program set, not from rounded pixels: 3000 twips with a border at 15
// twips per pixel leave 2970.
float PictureBox::scaleWidth() const {
    return Width() - 2.0f * static_cast<float>(borderPixels()) * twipsPerPixel();
}

float PictureBox::scaleHeight() const {
    return Height() - 2.0f * static_cast<float>(borderPixels()) * twipsPerPixel();
}

SizeI PictureBox::innerPixels() const {
    const int border = borderPixels();
    return {std::max(0, width() - 2 * border), std::max(0, height() - 2 * border)};
}

Image* PictureBox::surface(bool* blank) {
    const double ratio = devicePixelRatio();
    const SizeI logical = innerPixels();
    // Rounded up so that the image covers a partly used last pixel: 101 logical pixels at a ratio
    // of 1.5 need 152.
    const SizeI device{static_cast<int>(std::ceil(logical.width * ratio)),
                       static_cast<int>(std::ceil(logical.height * ratio))};
    bool fresh = !image_ || image_->deviceSize() != device || image_->ratio() != ratio;
    if (fresh) {
        std::unique_ptr<Image> grown = backend().createImage(device, ratio);
        // A box without area still gets an image object, but an empty one. Whatever was drawn
        // before is lost with the old image, and the caller receives null.
        if (!device.isEmpty()) {
            grown->fill(toColour(backColor_));
            if (image_ && !image_->deviceSize().isEmpty())
                if (auto painter = grown->paint()) {
                    // The old drawing is carried over at the top-left; what exceeds a smaller
                    // image is cut off. The new image then no longer counts as blank, so `cls`
                    // knows it must fill it.
                    painter->drawImage({0, 0}, *image_);
                    fresh = false;
                }
        }
        image_ = std::move(grown);
    }
    if (blank) *blank = fresh;
    return image_->deviceSize().isEmpty() ? nullptr : image_.get();
}

void PictureBox::printSegment(std::string_view text) {
    // Recorded before the position moves, and even when the box has no area to draw on.
    if (journal_)
        journal_->emplace_back(JournalPrint{currentX_, currentY_, std::string(text), fontSize()});
    if (!text.empty()) {
        if (Image* image = surface())
            if (auto painter = image->paint()) {
                const float tpp = twipsPerPixel();
                // The current position is the top of the line but the text is placed by its
                // baseline, hence the ascent. At 15 twips per pixel, a Y of 225 and an ascent of
                // 12 put the baseline at pixel 27.
                painter->drawText({currentX_ / tpp, currentY_ / tpp + metrics().ascent()}, text,
                                  font(), toColour(foreColor_));
            }
        update();
    }
    // The position advances whether or not anything could be drawn, so layout does not depend on
    // the surface.
    currentX_ += widthOf(text);
}

// Splits the text at its breaks and prints each non-empty stretch. No line is ended after the last
// stretch: "ab\ncd" leaves the position behind "cd" on the second line, where the next print
// continues.
void PictureBox::print(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        if (i > start) printSegment(text.substr(start, i - start));
        // CR LF ends one line, not two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        endLine();
        start = i + 1;
    }
    // A text that ends in a break has nothing left to print here. An empty text still goes
    // through, so that it is journalled.
    if (start < text.size() || text.empty())
        printSegment(text.substr(std::min(start, text.size())));
}

void PictureBox::endLine() {
    currentX_ = 0;
    // Without a break, the text's content has no effect on the height; any single line would do.
    currentY_ += heightOf("A");
}

// Every line method ends up here. The end point becomes the current position, which is what lets
// `lineTo` calls chain into a path.
void PictureBox::stroke(float x1, float y1, float x2, float y2, std::optional<OleColor> color) {
    const OleColor used = color.value_or(foreColor_);
    if (journal_) journal_->emplace_back(JournalStroke{x1, y1, x2, y2, used, drawWidth_});
    if (Image* image = surface())
        if (auto painter = image->paint()) {
            const float tpp = twipsPerPixel();
            // The ends are converted from twips, but the draw width already is in pixels.
            painter->drawLine({x1 / tpp, y1 / tpp}, {x2 / tpp, y2 / tpp},
                              Pen{toColour(used), static_cast<double>(drawWidth_)});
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
    // A box never drawn on keeps no image and paints as its background, as a cleared one does:
    // the summary's box stays so until an activity is solved (0.75 MB at 1920x1080).
    bool blank = false;
    // `surface` first brings the image to the box's present size. If that produced a blank one it
    // already has the back colour, and filling it again would be wasted work.
    if (Image* image = image_ ? surface(&blank) : nullptr; image && !blank)
        image->fill(toColour(backColor_));
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void PictureBox::paint(Painter& painter) {
    const RectI r = rect();
    painter.fillRect(toF(r), toColour(backColor_));
    const int border = borderPixels();
    // Asking for the surface here is what resizes the image after the box has changed size. A box
    // without an image is not given one.
    if (const Image* image = image_ ? surface() : nullptr)
        painter.drawImage({static_cast<double>(border), static_cast<double>(border)}, *image);
    if (border > 0) painter.drawRect(toF({0, 0, r.width - 1, r.height - 1}), Pen{{128, 128, 128}});
}

void PictureBox::pointerPressed(const PointerEvent&) {
    // A click gives the box the keyboard, as it takes it on the desktop.
    setFocus();
}

}  // namespace platform
