// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/model/free.h"

#include <cmath>
#include <limits>

#include "figure/geom/geometry.h"
#include "figure/lang/messages.h"
#include "figure/lang/text.h"

namespace figure::model {

namespace {

constexpr double kOpen = std::numeric_limits<double>::infinity();

template <typename Path>
const Path* as(const Value& v) {
    return std::get_if<Path>(&v);
}

std::optional<Vec> none(const Value&, const double*) {
    return std::nullopt;
}
bool noParameters(const Value&, Vec, double*) {
    return false;
}

std::optional<Vec> inPlane(const Value&, const double* p) {
    return Vec{p[0], p[1]};
}
bool planeParameters(const Value&, Vec wanted, double* p) {
    p[0] = wanted.x;
    p[1] = wanted.y;
    return true;
}

std::optional<Vec> inFrame(const Value& path, const double* p) {
    if (const auto* f = as<FrameValue>(path)) return geom::inFrame(*f, {p[0], p[1]});
    return std::nullopt;
}
bool frameParameters(const Value& path, Vec wanted, double* p) {
    const auto* f = as<FrameValue>(path);
    if (!f) return false;
    const Vec q = geom::frameParameters(*f, wanted);
    p[0] = q.x;
    p[1] = q.y;
    return true;
}

// A path whose one parameter maps through a pair of kernel functions.
template <typename Path, Vec (*On)(const Path&, double), double (*Param)(const Path&, Vec)>
std::optional<Vec> onPath(const Value& path, const double* p) {
    if (const auto* v = as<Path>(path)) return On(*v, p[0]);
    return std::nullopt;
}
template <typename Path, Vec (*On)(const Path&, double), double (*Param)(const Path&, Vec)>
bool pathParameter(const Value& path, Vec wanted, double* p) {
    const auto* v = as<Path>(path);
    if (!v) return false;
    p[0] = Param(*v, wanted);
    return true;
}

// A line, or a segment or ray standing for its carrier.
std::optional<Vec> onLine(const Value& path, const double* p) {
    if (const auto d = geom::carrier(path)) return geom::onLine(*d, p[0]);
    return std::nullopt;
}
bool lineParameter(const Value& path, Vec wanted, double* p) {
    const auto d = geom::carrier(path);
    if (!d) return false;
    p[0] = geom::lineParameter(*d, wanted);
    return true;
}

// Undefined on a circle of no radius, as the point of a circle at an angle is.
std::optional<Vec> onCircle(const Value& path, const double* p) {
    if (const auto* c = as<CircleValue>(path)) return geom::pointOnCircle(*c, p[0]);
    return std::nullopt;
}

const std::vector<FreeDescription> kDescriptions = {
    {FreeKind::None, "", 0, 0, 0, {0, 0}, none, noParameters},
    {FreeKind::Plane, "point libre", 2, -kOpen, kOpen, {0, 0}, inPlane, planeParameters},
    {FreeKind::Frame,
     "point libre dans le cadre {F}",
     2,
     0,
     1,
     {0.5, 0.5},
     inFrame,
     frameParameters},
    {FreeKind::Segment,
     "point libre sur le segment {S}",
     1,
     0,
     1,
     {0.5, 0},
     onPath<SegmentValue, geom::onSegment, geom::segmentParameter>,
     pathParameter<SegmentValue, geom::onSegment, geom::segmentParameter>},
    {FreeKind::Line,
     "point libre sur la droite {L}",
     1,
     -kOpen,
     kOpen,
     {0, 0},
     onLine,
     lineParameter},
    {FreeKind::Ray,
     "point libre sur la demi-droite {R}",
     1,
     0,
     kOpen,
     {0, 0},
     onPath<RayValue, geom::onRay, geom::rayParameter>,
     pathParameter<RayValue, geom::onRay, geom::rayParameter>},
    {FreeKind::Circle,
     "point libre sur le cercle {C}",
     1,
     -kOpen,
     kOpen,
     {0, 0},
     onCircle,
     pathParameter<CircleValue, geom::onCircle, geom::circleParameter>},
    {FreeKind::Arc,
     "point libre sur l'arc {A}",
     1,
     0,
     1,
     {0.5, 0},
     onPath<ArcValue, geom::onArc, geom::arcParameter>,
     pathParameter<ArcValue, geom::onArc, geom::arcParameter>},
};

// A bound as written in the reference: "0", "1".
std::string bound(double v) {
    return lang::number(v);
}

}  // namespace

const std::vector<FreeDescription>& freeDescriptions() {
    return kDescriptions;
}

const FreeDescription& describe(FreeKind kind) {
    return kDescriptions[static_cast<size_t>(kind)];
}

std::string checkParameterCount(std::string_view name, int arity, size_t count) {
    if (static_cast<int>(count) == arity) return {};
    return lang::quote(name) +
           (arity == 1 ? " a un paramètre" : " a " + std::to_string(arity) + " paramètres") +
           ", et non " + std::to_string(count);
}

std::string checkFreeParameters(const FreeDescription& d, std::string_view name,
                                const double* params, size_t count) {
    if (auto e = checkParameterCount(name, d.arity, count); !e.empty()) return e;
    for (size_t i = 0; i < count; ++i) {
        if (params[i] >= d.low && params[i] <= d.high) continue;
        if (std::isinf(d.high))
            return "le paramètre de " + lang::quote(name) + " vaut au moins " + bound(d.low) +
                   ", et non " + lang::number(params[i]);
        return std::string(d.arity == 1 ? "le paramètre de " : "les paramètres de ") +
               lang::quote(name) + (d.arity == 1 ? " est" : " sont") + " entre " + bound(d.low) +
               " et " + bound(d.high) + ", et non " + lang::number(params[i]);
    }
    return {};
}

}  // namespace figure::model
