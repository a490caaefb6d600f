// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activities/figures/FigureTexts.h"

namespace activities {
namespace detail {
extern const std::string_view figureTexts[12];
}

std::string_view activityFigureText(int n) {
    if (n < 1 || n > 12) return {};
    return detail::figureTexts[n - 1];
}

}  // namespace activities
