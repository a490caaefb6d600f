// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

namespace activities {

// The figure text of activity n (1 to 12), UTF-8 as stored; empty when n is out of range or the
// activity has no figure text.
std::string_view activityFigureText(int n);

}  // namespace activities
