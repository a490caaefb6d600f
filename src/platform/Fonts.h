// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design names Windows fonts; on Debian they are mapped to free fonts that are installed with
// the program (fonts-comic-neue, fonts-dejavu-core) unless the real ones are present.

#include <QFont>
#include <string>

namespace platform {

inline constexpr const char* kComicSans = "Comic Sans MS";
inline constexpr const char* kSansSerif = "MS Sans Serif";
inline constexpr const char* kWebdings = "Webdings";

// Idempotent; every control calls it before it builds its first font.
void installFontSubstitutions();

QFont designFont(const std::string& family, float points);

}  // namespace platform
