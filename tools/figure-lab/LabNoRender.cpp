// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `render` where no toolkit writes pictures (the WebAssembly build run by Node).
#include "figure-lab/Render.h"

namespace figurelab {

std::optional<std::string> renderFigure(const figure::view::Scene&,
                                        const figure::view::ViewMapping&, graphics::SizeI,
                                        std::string_view) {
    return "render a besoin d'une bibliothèque graphique pour écrire des images, et ce "
           "figure-lab n'en a pas";
}

}  // namespace figurelab
