// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design names Windows fonts; each adapter maps them to fonts it has (the desktop's to free
// fonts installed with the program, fonts-comic-neue and fonts-dejavu-core, unless the real ones
// are present).

#include <string>

#include "platform/port/Backend.h"

namespace platform {

inline constexpr const char* kComicSans = "Comic Sans MS";
inline constexpr const char* kSansSerif = "MS Sans Serif";
inline constexpr const char* kWebdings = "Webdings";

inline FontSpec designFont(const std::string& family, float points) {
    return {family, points};
}

}  // namespace platform
