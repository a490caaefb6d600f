// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window that counts its resize handler's runs, how deep they nest, and the pointer's moves over
// its own surface.

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/Screen.h"
#include "platform/Window.h"

namespace platform_tests {

class ProbeWindow : public platform::Window {
  public:
    explicit ProbeWindow(std::shared_ptr<const platform::Screen> screen)
        : platform::Window(std::move(screen)) {}
    using platform::Window::nativeFontsChanged;
    std::function<void()> handler;
    int resizes = 0;
    int deepest = 0;
    int moves = 0;

  protected:
    void onResize() override {
        ++resizes;
        deepest = std::max(deepest, resizeDepth());
        if (handler) handler();
    }
    void onMouseMove() override { ++moves; }
};

inline std::shared_ptr<platform::FixedScreen> screenOf(int widthPixels, int heightPixels) {
    return std::make_shared<platform::FixedScreen>(static_cast<float>(widthPixels) * 15.0f,
                                                   static_cast<float>(heightPixels) * 15.0f);
}

}  // namespace platform_tests
