// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

namespace activities {

// The figure text of activity n (1 to 12) of the twelve the program ships, UTF-8, each line ended
// by "\r\n"; empty when n is out of range.
std::string_view activityFigureText(int n);

// The activity file of activity n of the twelve, as embedded; empty when n is out of range.
std::string_view activityFile(int n);

}  // namespace activities
