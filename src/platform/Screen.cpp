// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Screen.h"

#include "platform/Twips.h"
#include "platform/port/Backend.h"

namespace platform {
namespace {

class SystemScreen : public Screen {
  public:
    // The backend is asked at each call, so a change of size or resolution shows in the next read.
    float Width() const override {
        return static_cast<float>(backend().screen().size.width) * twipsPerPixel();
    }
    float Height() const override {
        return static_cast<float>(backend().screen().size.height) * twipsPerPixel();
    }
    bool isSystem() const override { return true; }
};

}  // namespace

std::shared_ptr<const Screen> Screen::system() {
    // Made on the first call and shared by all callers; a local static is initialised once even
    // when threads race for it.
    static const auto screen = std::make_shared<const SystemScreen>();
    return screen;
}

}  // namespace platform
