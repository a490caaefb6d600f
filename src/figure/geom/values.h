// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The value of one figure object at the current state. Every kind may be undefined (monostate):
// degenerate inputs give undefined, never NaN, and whatever is built on them is undefined too.

#include <cstdint>
#include <variant>
#include <vector>

namespace figure {

struct Vec {
    double x = 0;
    double y = 0;
};

struct NumberValue {
    double v = 0;
};
struct PointValue {
    Vec p;
};
struct VectorValue {
    Vec v;
};
struct LineValue {
    Vec a, b;
};  // through a and b, a != b
struct RayValue {
    Vec origin, through;
};
struct SegmentValue {
    Vec a, b;
};
struct CircleValue {
    Vec centre;
    double radius = 0;
};
// Counterclockwise from `start` by `sweep` (radians, 0 < sweep <= 2 pi).
struct ArcValue {
    Vec centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
};
struct PolygonValue {
    std::vector<Vec> vertices;
};
// An axis-aligned rectangle given by its diagonal (a "cadre"); min/max corners.
struct FrameValue {
    Vec min, max;
};

using Value = std::variant<std::monostate, NumberValue, PointValue, VectorValue, LineValue,
                           RayValue, SegmentValue, CircleValue, ArcValue, PolygonValue, FrameValue>;

inline bool isDefined(const Value& v) {
    return !std::holds_alternative<std::monostate>(v);
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class PointMark : std::uint8_t { Default, Thick, Thin, None };

// Bits of the name placement words.
enum NamePlacement : std::uint8_t {
    NameAbove = 1,
    NameBelow = 2,
    NameLeft = 4,
    NameRight = 8,
};

// The look of an object ("Objet dessinable X, particularités: ..."). A line of attributes
// replaces the whole style.
struct Style {
    bool hasColor = false;  // false: the kind's default colour
    Rgb color;
    std::uint8_t namePlacement = 0;  // NamePlacement bits; 0 = default placement
    bool nameHidden = false;         // "nom non dessiné"
    PointMark mark = PointMark::Default;
    bool hidden = false;                 // "non dessiné"
    bool thick = false;                  // "trait épais"
    bool filledWithBorderColor = false;  // "rempli avec la couleur du bord"
    bool operator==(const Style&) const = default;
};

}  // namespace figure
