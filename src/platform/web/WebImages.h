// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The adapter's images: their pixels in WebAssembly memory (see WebBackend.h), lent to the
// page's scratch canvas while a painter draws on them.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/port/Backend.h"

namespace platform::web {

class WebImage : public Image {
  public:
    // Its painters measure text with `backend`'s fonts.
    WebImage(Backend& backend, SizeI size, double ratio)
        : backend_(backend),
          size_{std::max(0, size.width), std::max(0, size.height)},
          ratio_(ratio > 0 ? ratio : 1),
          // Not cleared, as the desktop's images are not: whoever makes one paints it whole
          // before it is shown, and clearing a figure's frame was a part of the first frame.
          pixels_(new std::uint32_t[static_cast<std::size_t>(size_.width) *
                                    static_cast<std::size_t>(size_.height)]) {}
    ~WebImage() override;
    SizeI deviceSize() const override { return size_; }
    double ratio() const override { return ratio_; }
    std::uint32_t* pixels() override {
        settle();
        return pixels_.get();
    }
    const std::uint32_t* pixels() const override {
        settle();
        return pixels_.get();
    }
    int stride() const override { return size_.width; }
    std::unique_ptr<Painter> paint() override;

    // The page's scratch canvas made to hold at least `wanted` of the pixels, for a painter to
    // draw on: what it draws stays there, newer than the pixels here, until they are next read
    // or written, so a run of words printed one painter each costs one copy each way, not one
    // per word. The scratch canvas and the part of the image it holds, at its top-left.
    struct Scratch {
        int canvas;
        RectI region;
    };
    Scratch holdOnScratch(const RectI& wanted);

  private:
    void settle() const {
        if (held_ == this) takeBack();
    }
    void takeBack() const;

    // The one image the scratch canvas holds, if any.
    inline static const WebImage* held_ = nullptr;
    inline static Scratch scratch_{};

    Backend& backend_;
    SizeI size_;
    double ratio_;
    std::unique_ptr<std::uint32_t[]> pixels_;
};

}  // namespace platform::web
