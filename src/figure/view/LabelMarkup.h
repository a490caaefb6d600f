// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The markup of a displayed text: "\hat(ABN)\" puts a hat over the middle letter (an angle's
// name), "\val(name,decimals)\" shows the live value of a number, with a decimal comma and at
// most that many decimals. Anything else is shown as written.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/model/figure.h"

namespace figure::view {

struct LabelRun {
    enum class Kind { Text, Hat };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8
    bool operator==(const LabelRun&) const = default;
};

using NumberLookup = std::function<std::optional<double>(std::string_view)>;

// Adjacent text runs are merged; an undefined value is shown as "?".
std::vector<LabelRun> parseLabel(std::string_view markup, const NumberLookup& number);

// A number as a French pupil reads it: decimal comma, rounded to at most `decimals` decimals,
// trailing zeros dropped ("60,5", "120", "-0,25").
std::string decimalComma(double value, int decimals);

// What a point shows beside its mark: its displayed text, or else its name; nullopt when its
// name is not drawn.
std::optional<std::vector<LabelRun>> pointLabel(const ObjectView& object,
                                                const NumberLookup& number);
// The runs as plain UTF-8, a hat run written ^(ABN).
std::string plainLabel(const std::vector<LabelRun>& runs);

}  // namespace figure::view
