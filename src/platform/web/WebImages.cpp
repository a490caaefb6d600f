// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebImages.h"

#include "platform/web/Page.h"
#include "platform/web/Pixels.h"
#include "platform/web/WebPainter.h"

namespace platform::web {

WebImage::~WebImage() {
    if (held_ == this) held_ = nullptr;
}

WebImage::Scratch WebImage::holdOnScratch(const RectI& wanted) {
    if (held_ == this && scratch_.region.intersected(wanted) == wanted) return scratch_;
    if (held_) held_->takeBack();
    // Whole if it is small in logical pixels (a picture box, a name's image), else the part
    // drawn on (a figure's frame, which the view also writes into directly).
    constexpr double kWholeImagePixels = 256 * 1024;
    const bool small = double(size_.width) * size_.height <= kWholeImagePixels * ratio_ * ratio_;
    const RectI region = small ? RectI{0, 0, size_.width, size_.height} : wanted;
    const int canvas = tv_scratch(region.width, region.height);
    toRgba(pixels_.get(), stride(), region, conversion());
    tv_put_pixels(canvas, conversion().data(), region.width, region.height, region.width,
                  region.height, 0, 0);
    held_ = this;
    scratch_ = {canvas, region};
    return scratch_;
}

void WebImage::takeBack() const {
    held_ = nullptr;
    const RectI& r = scratch_.region;
    std::uint8_t* bytes = conversion().reserve(static_cast<std::size_t>(r.width) *
                                               static_cast<std::size_t>(r.height) * 4);
    tv_get_pixels(scratch_.canvas, 0, 0, r.width, r.height, bytes);
    fromRgba(bytes, pixels_.get(), stride(), r);
}

std::unique_ptr<Painter> WebImage::paint() {
    if (size_.isEmpty()) return nullptr;
    return imagePainter(backend_, *this);
}

}  // namespace platform::web
