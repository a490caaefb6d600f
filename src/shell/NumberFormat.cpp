// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

#include "figure/lang/decimal.h"

namespace shell {

std::string nombrePourFigure(double value) {
    if (!std::isfinite(value) || value == 0.0) value = 0.0;  // also turns -0 into 0
    // Fixed notation of the largest double holds 309 digits before the point.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        figure::lang::toCharsShortestFixed(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string digits = error == std::errc() ? std::string(buffer.data(), end) : "0";
    return value < 0 ? digits : ' ' + digits;
}

}  // namespace shell
