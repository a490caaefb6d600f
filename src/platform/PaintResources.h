// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A figure painted outside any window (a picture to save, a test, a benchmark) takes the names'
// measures and its images from a backend.

#include <memory>

#include "figure/view/ScenePainter.h"
#include "platform/port/Backend.h"

namespace platform {

class BackendResources final : public figure::view::PaintResources {
  public:
    // `backend` outlives the resources.
    explicit BackendResources(Backend& backend) : backend_(backend) {}
    const FontMetrics& metrics(const FontSpec& font) override { return backend_.metrics(font); }
    std::unique_ptr<Image> createImage(SizeI device, double ratio) override {
        return backend_.createImage(device, ratio);
    }
    Backend& backend() { return backend_; }

  private:
    Backend& backend_;
};

}  // namespace platform
