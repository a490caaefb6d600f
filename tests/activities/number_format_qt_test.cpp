// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers in figure lines whatever Qt's own default locale: the desktop program runs in one.

#include <gtest/gtest.h>

#include <QLocale>

#include "activities/NumberFormatCases.h"

namespace {

TEST(NumberFormat, TheSameInQtsFrenchLocale) {
    const QLocale localeAvant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    activities_tests::vérifie();
    QLocale::setDefault(localeAvant);
}

}  // namespace
