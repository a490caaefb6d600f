// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The images' pixels (premultiplied 0xAARRGGBB) and the canvas's bytes (RGBA, straight alpha),
// one into the other.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/port/Backend.h"

namespace platform::web {

// Bytes for the canvas, kept at the largest size asked for and never cleared: only what was
// written into them is put on a canvas.
class Bytes {
  public:
    std::uint8_t* reserve(std::size_t n) {
        if (n > size_) {
            data_.reset(new std::uint8_t[n]);
            size_ = n;
        }
        return data_.get();
    }
    std::uint8_t* data() { return data_.get(); }
    std::size_t size() const { return size_; }

  private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
};

// Premultiplied 0xAARRGGBB to the canvas's RGBA with straight alpha, into `out`, its rows
// `outStride` pixels apart (the part's width if 0); true when all opaque.
bool toRgba(const std::uint32_t* pixels, int stride, const RectI& r, Bytes& out, int outStride = 0);

// The canvas's RGBA, `r`'s rows packed, back into premultiplied pixels at `r`.
void fromRgba(const std::uint8_t* in, std::uint32_t* pixels, int stride, const RectI& r);

// Source over, premultiplied.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t k = 255 - a;
    auto mix = [&](int shift) {
        const std::uint32_t d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
        return std::min(255u, s + (d * k + 127) / 255) << shift;
    };
    return mix(24) | mix(16) | mix(8) | mix(0);
}

// The bytes every conversion goes through: one buffer, grown to the largest part converted.
Bytes& conversion();

}  // namespace platform::web
