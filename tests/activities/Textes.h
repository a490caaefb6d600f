// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts written as they read: "~" stands for a non-breaking space and "|" for a carriage return,
// so that a test states where each of them goes.

#include <QString>

namespace activities_tests {

inline QString texte(const char* lisible) {
    QString s = QString::fromUtf8(lisible);
    s.replace(QLatin1Char('~'), QChar(0x00A0));
    s.replace(QLatin1Char('|'), QChar(13));
    return s;
}

}  // namespace activities_tests
