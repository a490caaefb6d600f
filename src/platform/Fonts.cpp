// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

void installFontSubstitutions() {
    static const bool installed = [] {
        const QStringList families = QFontDatabase::families();
        auto substitute = [&](const QString& family, const QStringList& replacements) {
            if (families.contains(family, Qt::CaseInsensitive)) return;
            QFont::insertSubstitutions(family, replacements);
        };
        substitute(kComicSans, {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
        substitute(kSansSerif, {QStringLiteral("DejaVu Sans")});
        // The window buttons draw their symbols themselves; the font only sizes the caption.
        substitute(kWebdings, {QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)installed;
}

QFont designFont(const std::string& family, float points) {
    installFontSubstitutions();
    QFont font(QString::fromStdString(family));
    font.setPointSizeF(points > 0 ? points : 0.75);
    return font;
}

}  // namespace platform
