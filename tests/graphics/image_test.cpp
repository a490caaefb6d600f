// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/Painter.h"

namespace {

using graphics::Colour;
using graphics::SizeI;

constexpr std::uint32_t kSentinel = 0x12345678u;
constexpr std::uint32_t kValue = 0xFF00A0FFu;

// Pixels set two at a time: whatever the alignment of the first and the parity of the count,
// exactly the pixels of the range change.
TEST(SetPixels, SetsExactlyTheRangeAtAnyAlignmentAndLength) {
    for (int from = 0; from < 4; ++from) {
        for (int length = 0; length < 8; ++length) {
            std::vector<std::uint32_t> pixels(16, kSentinel);
            graphics::setPixels(pixels.data() + from, pixels.data() + from + length, kValue);
            for (int i = 0; i < 16; ++i) {
                const bool inside = i >= from && i < from + length;
                EXPECT_EQ(pixels[i], inside ? kValue : kSentinel)
                    << "from " << from << ", length " << length << ", pixel " << i;
            }
        }
    }
}

// An image whose rows are longer than it is wide, as a view into a larger buffer is.
class StridedImage : public graphics::Image {
  public:
    StridedImage(SizeI size, int stride)
        : size_(size), stride_(stride), pixels_(std::size_t(stride) * size.height, kSentinel) {}
    SizeI deviceSize() const override { return size_; }
    double ratio() const override { return 1; }
    std::uint32_t* pixels() override { return pixels_.data(); }
    const std::uint32_t* pixels() const override { return pixels_.data(); }
    int stride() const override { return stride_; }
    std::unique_ptr<graphics::Painter> paint() override { return nullptr; }

  private:
    SizeI size_;
    int stride_;
    std::vector<std::uint32_t> pixels_;
};

TEST(ImageFill, FillsEveryPixelOfEveryRowAndNothingPastTheWidth) {
    StridedImage image({5, 3}, 7);
    image.fill(Colour{0, 160, 255, 255});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(image.pixels()[y * 7 + x], x < 5 ? kValue : kSentinel)
                << "(" << x << ", " << y << ")";
}

}  // namespace
