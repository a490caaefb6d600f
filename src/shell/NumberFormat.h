// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace shell {

// A number as figure lines write it, whatever the user's locale: a point as decimal separator,
// one blank before a number that is not negative, a minus sign before one that is, and the
// shortest digits that read back as the same double, never an exponent ("1" for 1, "0.1" for
// 0.1). A value that is not finite is written 0: a figure line cannot hold it.
std::string nombrePourFigure(double value);

}  // namespace shell
