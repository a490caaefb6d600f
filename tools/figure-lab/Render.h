// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// figure-lab's `render`: the figure painted as the view paints it, saved as a PNG file.

#include <optional>
#include <string>
#include <string_view>

#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"
#include "graphics/Geometry.h"

namespace figurelab {

// nullopt once written; otherwise why not.
std::optional<std::string> renderFigure(const figure::view::Scene& scene,
                                        const figure::view::ViewMapping& mapping,
                                        graphics::SizeI size, std::string_view file);

}  // namespace figurelab
