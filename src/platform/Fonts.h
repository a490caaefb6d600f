// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design names Windows fonts; on Debian they are mapped to free fonts that are installed with
// the program (fonts-comic-neue, fonts-dejavu-core) unless the real ones are present.

#include <QFont>
#include <QString>

namespace platform {

inline const QString kComicSans = QStringLiteral("Comic Sans MS");
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kWebdings = QStringLiteral("Webdings");

// Idempotent; every control calls it before it builds its first font.
void installFontSubstitutions();

QFont designFont(const QString& family, float points);

}  // namespace platform
