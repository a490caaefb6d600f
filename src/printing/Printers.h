// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The instruction box and the summary box print marked-up text one character at a time, with word
// wrap and a few single-character marks turned into typographic effects. Texts are UTF-8.

#include <cstdint>
#include <string_view>

#include "platform/DrawingSurface.h"

namespace printing {

// Starts a fresh page in the instruction box.
void EcritConsigne(platform::DrawingSurface& box, std::string_view hypo, float taillePolice);

// Prints into the summary box: reprise 0 starts a page, any other value goes on where the box
// stands. A page opened with "¶" sets the box's Tag, which spaces every later wrapped line.
void EcritRésumé(platform::DrawingSurface& box, std::string_view conclusion, std::int16_t reprise,
                 float taillePolice);

}  // namespace printing
