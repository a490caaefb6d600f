// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtConvert.h"

namespace platform::qt {

// Stands in for font families the machine lacks, and turns the port's font descriptions into Qt
// fonts and text widths. The substitutions are registered once, by the first call, from the
// families known at that moment; qtFont asks for them itself, so no caller can make a font too
// early.
void installFontSubstitutions() {
    static const bool installed = [] {
        const QStringList families = QFontDatabase::families();
        auto substitute = [&](const QString& family, const QStringList& replacements) {
            if (families.contains(family, Qt::CaseInsensitive)) return;
            QFont::insertSubstitutions(family, replacements);
        };
        substitute(QStringLiteral("Comic Sans MS"),
                   {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
        substitute(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
        // The window buttons draw their symbols themselves; the font only sizes the caption.
        substitute(QStringLiteral("Webdings"), {QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)installed;
}

double QtFontMetrics::advance(std::string_view utf8) const {
    return metrics_.horizontalAdvance(toQ(utf8));
}

QFont qtFont(const FontSpec& font) {
    installFontSubstitutions();
    QFont q(QString::fromStdString(font.family));
    if (font.pixels > 0) {
        // Pixels win over points when both are set. Qt wants a whole size above zero: 12.5 becomes
        // 13, and 0.3 rounds to 0 and is raised to 1.
        q.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixels))));
    } else {
        q.setPointSizeF(font.points > 0 ? font.points : 0.75);
    }
    return q;
}

}  // namespace platform::qt
