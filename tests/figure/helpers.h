// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loading figure texts in tests: a failure names the line and the fault.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "figure/model/figure.h"
#include "support/SourceFile.h"
#include "typography.h"

namespace figure::testing {

inline Figure load(const std::string& text) {
    auto r = Figure::read(text);
    if (auto* e = std::get_if<Error>(&r)) {
        ADD_FAILURE() << "line " << e->line << ": " << e->message;
        auto empty = Figure::read("");
        return std::move(std::get<Figure>(empty));
    }
    return std::move(std::get<Figure>(r));
}

// A figure text of tests/figure, shared by the tests of several areas.
inline std::string fixture(const std::string& name) {
    const std::optional<std::string> text = testfiles::sourceFile("tests/figure/" + name);
    if (!text) ADD_FAILURE() << "no fixture " << name;
    return text.value_or("");
}

inline std::string readError(const std::string& text) {
    auto r = Figure::read(text);
    if (auto* e = std::get_if<Error>(&r)) return std::to_string(e->line) + ": " + e->message;
    return "no error";
}

inline ::testing::AssertionResult near(std::optional<Vec> p, Vec want, double tol = 1e-9) {
    if (!p) return ::testing::AssertionFailure() << "undefined point";
    if (std::abs(p->x - want.x) > tol || std::abs(p->y - want.y) > tol)
        return ::testing::AssertionFailure() << "(" << p->x << ", " << p->y << ") instead of ("
                                             << want.x << ", " << want.y << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace figure::testing

namespace figure::testing {
// A line for a failure message: shortened, control bytes shown as escapes.
inline std::string quote(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size() && i < 80; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return "\"" + out + (s.size() > 80 ? "...\"" : "\"");
}
}  // namespace figure::testing
