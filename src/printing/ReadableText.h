// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a marked-up text says when it is read rather than printed, for assistive technology: the
// marks become the characters they stand for ("//" the parallel sign, ">=" the greater-or-equal
// sign, a point before a digit a decimal comma), the marks that only place text (subscript,
// angle hat, "$", "¶") vanish, and a carriage return ends a line.

#include <string>
#include <string_view>

namespace printing {

// `summaryMarks`: the summary box's marks ("$", ">", ">=", "¶") are read as marks.
std::string readableText(std::string_view markup, bool summaryMarks);

}  // namespace printing
