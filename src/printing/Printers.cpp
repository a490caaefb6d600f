// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/Printers.h"

#include "printing/MarkupLoop.h"

namespace printing {

using detail::kThreeTenths;
using detail::single;

void EcritConsigne(platform::DrawingSurface& box, const QString& hypo, float taillePolice) {
    box.setFontSize(taillePolice);
    const float h = box.textHeight(QStringLiteral("|"));
    box.setAutoRedraw(true);
    box.cls();
    box.setCurrentY(single(kThreeTenths * h));
    detail::printMarkup(box, hypo, taillePolice, h, detail::kConsigneStyle);
    box.setAutoRedraw(false);
}

void EcritRésumé(platform::DrawingSurface& box, const QString& conclusion, std::int16_t reprise,
                 float taillePolice) {
    box.setAutoRedraw(true);
    box.setFontSize(taillePolice);
    const float h = box.textHeight(QStringLiteral("|"));
    QStringView text = conclusion;
    // Only a new page reads its opening marks; a continuation prints them through the loop.
    if (reprise == 0) {
        box.cls();
        box.setCurrentY(single(kThreeTenths * h));
        if (text.startsWith(u'¶')) {
            box.setTag(QStringLiteral("¶"));
            text = text.sliced(1);
        }
        if (text.startsWith(u'§')) {
            box.setCurrentY(0.0f);
            text = text.sliced(1);
        }
    }
    detail::printMarkup(box, text, taillePolice, h, detail::kRésuméStyle);
    box.setAutoRedraw(false);
}

}  // namespace printing
