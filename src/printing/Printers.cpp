// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/Printers.h"

#include <string>

#include "printing/MarkupLoop.h"
#include "text/Utf8.h"

namespace printing {

using detail::kThreeTenths;
using detail::single;

// Both printers follow the same order: the font size is set before "|" is measured, because that
// height h scales the top margin here and the drops and gaps inside printMarkup, which does the
// wrapping and the marks. Auto-redraw is on only while they print.
void EcritConsigne(platform::DrawingSurface& box, std::string_view hypo, float taillePolice) {
    box.setFontSize(taillePolice);
    const float h = box.textHeight("|");
    box.setAutoRedraw(true);
    box.cls();
    box.setCurrentY(single(kThreeTenths * h));
    detail::printMarkup(box, text::decode(hypo), taillePolice, h, detail::kConsigneStyle);
    box.setAutoRedraw(false);
}

void EcritRésumé(platform::DrawingSurface& box, std::string_view conclusion, std::int16_t reprise,
                 float taillePolice) {
    box.setAutoRedraw(true);
    box.setFontSize(taillePolice);
    const float h = box.textHeight("|");
    const std::u32string decoded = text::decode(conclusion);
    // This view points into decoded, which must stay alive until printMarkup returns.
    std::u32string_view rest = decoded;
    // Only a new page reads its opening marks; a continuation prints them through the loop.
    if (reprise == 0) {
        box.cls();
        box.setCurrentY(single(kThreeTenths * h));
        if (rest.starts_with(U'¶')) {
            box.setTag("¶");
            rest.remove_prefix(1);
        }
        // Tested after "¶" is stripped, so "¶§" sets the Tag and also starts at the very top,
        // without the 0.3 h margin.
        if (rest.starts_with(U'§')) {
            box.setCurrentY(0.0f);
            rest.remove_prefix(1);
        }
    }
    detail::printMarkup(box, rest, taillePolice, h, detail::kRésuméStyle);
    box.setAutoRedraw(false);
}

}  // namespace printing
