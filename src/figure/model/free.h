// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Free objects: one description per kind of free point, with both directions of its path's
// mapping side by side, as a curve keeps its getPoint and getParam together. The sentence, the
// parameters of position and memo lines, their range and default, and what a drag stores all
// come from here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/geom/values.h"

namespace figure::model {

enum class FreeKind : std::uint8_t { None, Plane, Frame, Segment, Line, Ray, Circle, Arc };

struct FreeDescription {
    FreeKind kind;
    std::string_view pattern;  // the construction's sentence; empty for None
    int arity;                 // parameters in position and memo lines
    double low, high;          // every parameter's range, inclusive; infinite when open
    double defaults[2];
    // The position for these parameters; nullopt when the path is not a value of its kind. The
    // plane ignores the path.
    std::optional<Vec> (*position)(const Value& path, const double* params);
    // Stores the parameters of the allowed position nearest to `wanted`; false when the path is
    // not a value of its kind.
    bool (*parameters)(const Value& path, Vec wanted, double* params);
};

// Every free kind, None first.
const std::vector<FreeDescription>& freeDescriptions();
const FreeDescription& describe(FreeKind kind);

// Why a count of parameters is not the arity, or empty when it is.
std::string checkParameterCount(std::string_view name, int arity, size_t count);
// Why these parameters do not suit the kind (the count or the range), or empty when they do.
std::string checkFreeParameters(const FreeDescription& d, std::string_view name,
                                const double* params, size_t count);

}  // namespace figure::model
