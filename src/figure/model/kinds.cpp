// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/model/kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "figure/geom/geometry.h"
#include "figure/lang/text.h"

namespace figure::model {

using lang::quote;

namespace {

const Vec* pt(const Value& v) {
    const auto* p = std::get_if<PointValue>(&v);
    return p ? &p->p : nullptr;
}

std::optional<double> num(const Value& v) {
    if (const auto* n = std::get_if<NumberValue>(&v)) return n->v;
    return std::nullopt;
}

Value point(std::optional<Vec> p) {
    if (!p || !geom::finite(*p)) return {};
    return PointValue{*p};
}

Value number(std::optional<double> v) {
    if (!v || !std::isfinite(*v)) return {};
    return NumberValue{*v};
}

double radians(double angle, bool degrees) {
    return degrees ? angle * std::numbers::pi / 180 : angle;
}

Value freePoint(const Args& a, const Node& n, const Context&) {
    static const Value noPath;
    return point(describe(n.free).position(a.size() > 0 ? a[0] : noPath, n.param));
}

Value coordinates(const Args& a, const Node&, const Context&) {
    const auto x = num(a[0]);
    const auto y = num(a[1]);
    if (!x || !y) return {};
    return point(Vec{*x, *y});
}

Value frame(const Args& a, const Node&, const Context&) {
    const auto* s = std::get_if<SegmentValue>(&a[0]);
    if (!s) return {};
    return FrameValue{{std::min(s->a.x, s->b.x), std::min(s->a.y, s->b.y)},
                      {std::max(s->a.x, s->b.x), std::max(s->a.y, s->b.y)}};
}

Value middle(const Args& a, const Node&, const Context&) {
    const auto* s = std::get_if<SegmentValue>(&a[0]);
    return s ? point(geom::midpoint(s->a, s->b)) : Value{};
}

Value bisector(const Args& a, const Node&, const Context&) {
    const auto* s = std::get_if<SegmentValue>(&a[0]);
    if (!s) return {};
    if (const auto d = geom::perpendicularBisector(s->a, s->b)) return *d;
    return {};
}

template <std::optional<Vec> (*F)(Vec, Vec, Vec)>
Value ofTriangle(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const Vec* q = pt(a[1]);
    const Vec* r = pt(a[2]);
    return p && q && r ? point(F(*p, *q, *r)) : Value{};
}

Value projection(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const auto d = geom::carrier(a[1]);
    return p && d ? point(geom::orthogonalProjection(*p, *d)) : Value{};
}

Value projectionAlong(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const auto d = geom::carrier(a[1]);
    const auto along = geom::carrier(a[2]);
    return p && d && along ? point(geom::projectionAlong(*p, *d, *along)) : Value{};
}

Value translation(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const auto* v = std::get_if<VectorValue>(&a[1]);
    return p && v ? point(geom::add(*p, v->v)) : Value{};
}

Value rotation(const Args& a, const Node&, const Context& ctx) {
    const Vec* p = pt(a[0]);
    const Vec* c = pt(a[1]);
    const auto angle = num(a[2]);
    return p && c && angle ? point(geom::rotate(*p, *c, radians(*angle, ctx.degrees))) : Value{};
}

Value centralSymmetry(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const Vec* c = pt(a[1]);
    return p && c ? point(geom::pointSymmetry(*p, *c)) : Value{};
}

Value axialSymmetry(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const auto d = geom::carrier(a[1]);
    return p && d ? point(geom::reflect(*p, *d)) : Value{};
}

Value similarity(const Args& a, bool degrees) {
    const Vec* p = pt(a[0]);
    const Vec* c = pt(a[1]);
    const auto angle = num(a[2]);
    const auto ratio = num(a[3]);
    if (!p || !c || !angle || !ratio) return {};
    return point(geom::similarity(*p, *c, radians(*angle, degrees), *ratio));
}

Value similarityDegrees(const Args& a, const Node&, const Context&) {
    return similarity(a, true);
}

Value similarityDefault(const Args& a, const Node&, const Context& ctx) {
    return similarity(a, ctx.degrees);
}

Value linesMeet(const Args& a, const Node&, const Context&) {
    const auto d1 = geom::carrier(a[0]);
    const auto d2 = geom::carrier(a[1]);
    return d1 && d2 ? point(geom::intersection(*d1, *d2)) : Value{};
}

Value lineMeetsCircle(const Args& a, const Node&, const Context&) {
    const auto which = num(a[0]);
    const auto d = geom::carrier(a[1]);
    const auto* c = std::get_if<CircleValue>(&a[2]);
    if (!which || !d || !c) return {};
    return point(geom::intersection(*d, *c, static_cast<int>(*which)));
}

// Measured from the given point along the ray's direction; from its origin, that is the point
// of the ray at that distance.
Value pointOfRay(const Args& a, const Node&, const Context&) {
    const auto* r = std::get_if<RayValue>(&a[0]);
    const auto length = num(a[1]);
    const Vec* from = pt(a[2]);
    if (!r || !length || !from) return {};
    const auto origin = geom::pointOnRay(*r, 0);
    const auto along = geom::pointOnRay(*r, 1);
    if (!origin || !along) return {};
    return point(
        geom::pointOnRay(RayValue{*from, geom::add(*from, geom::sub(*along, *origin))}, *length));
}

Value pointOfCircle(const Args& a, const Node&, const Context& ctx) {
    const auto* c = std::get_if<CircleValue>(&a[0]);
    const auto angle = num(a[1]);
    return c && angle ? point(geom::pointOnCircle(*c, radians(*angle, ctx.degrees))) : Value{};
}

Value line(const Args& a, const Node&, const Context&) {
    if (const auto d = geom::carrier(a[0])) return *d;
    return {};
}

Value same(const Args& a, const Node&, const Context&) {
    return a[0];
}

template <std::optional<LineValue> (*F)(const LineValue&, Vec)>
Value throughPoint(const Args& a, const Node&, const Context&) {
    const auto d = geom::carrier(a[0]);
    const Vec* p = pt(a[1]);
    if (!d || !p) return {};
    if (const auto r = F(*d, *p)) return *r;
    return {};
}

Value circleThrough(const Args& a, const Node&, const Context&) {
    const Vec* c = pt(a[0]);
    const Vec* p = pt(a[1]);
    if (!c || !p) return {};
    if (const auto r = geom::circle(*c, geom::dist(*c, *p))) return *r;
    return {};
}

Value circleRadius(const Args& a, const Node&, const Context&) {
    const Vec* c = pt(a[0]);
    const auto radius = num(a[1]);
    if (!c || !radius) return {};
    if (const auto r = geom::circle(*c, *radius)) return *r;
    return {};
}

Value arc(const Args& a, const Node&, const Context&) {
    const Vec* c = pt(a[0]);
    const Vec* p = pt(a[1]);
    const Vec* q = pt(a[2]);
    if (!c || !p || !q) return {};
    if (const auto r = geom::arc(*c, *p, *q)) return *r;
    return {};
}

Value polygon(const Args& a, const Node&, const Context&) {
    PolygonValue poly;
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec* p = pt(a[i]);
        if (!p) return {};
        poly.vertices.push_back(*p);
    }
    return poly;
}

Value abscissa(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    return p ? number(p->x) : Value{};
}

Value ordinate(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    return p ? number(p->y) : Value{};
}

Value angleMeasure(const Args& a, const Node&, const Context&) {
    const Vec* p = pt(a[0]);
    const Vec* q = pt(a[1]);
    const Vec* r = pt(a[2]);
    return p && q && r ? number(geom::angleDegrees(*p, *q, *r)) : Value{};
}

std::vector<Kind> makeKinds() {
    using T = Type;
    using F = FreeKind;
    std::vector<Kind> k = {
        {"point de coordonnées {X}", T::Point, F::None, coordinates, {}},
        {"cadre de diagonale {S}", T::Frame, F::None, frame, {}},
        {"milieu du segment {S}", T::Point, F::None, middle, {}},
        {"médiatrice du segment {S}", T::Line, F::None, bisector, {}},
        {"orthocentre du triangle {T}", T::Point, F::None, ofTriangle<geom::orthocentre>, {}},
        {"centre du cercle circonscrit au triangle {T}",
         T::Point,
         F::None,
         ofTriangle<geom::circumcentre>,
         {}},
        {"projeté orthogonal de {P} sur {L}", T::Point, F::None, projection, {}},
        {"projeté de {P} sur {L} parallèlement à {L}", T::Point, F::None, projectionAlong, {}},
        {"image de {P} par la translation de vecteur {V}", T::Point, F::None, translation, {}},
        {"image de {P} par la rotation de centre {P} et d'angle {E}",
         T::Point,
         F::None,
         rotation,
         {}},
        {"image de {P} par la symétrie de centre {P}", T::Point, F::None, centralSymmetry, {}},
        {"image de {P} par la symétrie d'axe {L}", T::Point, F::None, axialSymmetry, {}},
        {"image de {P} dans la similitude (centre {P} angle {E} (degré) rapport {E})",
         T::Point,
         F::None,
         similarityDegrees,
         {}},
        {"image de {P} dans la similitude (centre {P} angle {E} rapport {E})",
         T::Point,
         F::None,
         similarityDefault,
         {}},
        {"point d'intersection des droites {L} et {L}", T::Point, F::None, linesMeet, {}},
        {"point d'intersection {I} de la droite {L} et du cercle {C}",
         T::Point,
         F::None,
         lineMeetsCircle,
         {}},
        {"point de la demi-droite {R} à la distance {E} de {P}", T::Point, F::None, pointOfRay, {}},
        {"point du cercle {C} d'angle {E}", T::Point, F::None, pointOfCircle, {}},
        {"droite {L}", T::Line, F::None, line, {}},
        {"demi-droite {R}", T::Ray, F::None, same, {}},
        {"segment {S}", T::Segment, F::None, same, {}},
        {"perpendiculaire à {L} passant par {P}",
         T::Line,
         F::None,
         throughPoint<geom::perpendicular>,
         {}},
        {"parallèle à {L} passant par {P}", T::Line, F::None, throughPoint<geom::parallel>, {}},
        {"cercle de centre {P} passant par {P}", T::Circle, F::None, circleThrough, {}},
        {"cercle de centre {P} et de rayon {E}", T::Circle, F::None, circleRadius, {}},
        {"arc de centre {P} allant de {P} à {P}", T::Arc, F::None, arc, {}},
        {"polygone {N}", T::Polygon, F::None, polygon, {}},
        {"abscisse de {P} dans Roxy", T::Number, F::None, abscissa, {}},
        {"ordonnée de {P} dans Roxy", T::Number, F::None, ordinate, {}},
        {"mesure de l'angle géométrique {T} en degré", T::Number, F::None, angleMeasure, {}},
        {"mesure de l'angle géométrique {T} en degrés", T::Number, F::None, angleMeasure, {}},
    };
    // The free kinds come first, from their descriptions.
    std::vector<Kind> free;
    for (const FreeDescription& d : freeDescriptions())
        if (d.kind != F::None) free.push_back({d.pattern, T::Point, d.kind, freePoint, {}});
    k.insert(k.begin(), free.begin(), free.end());
    for (Kind& kind : k) kind.pieces = lang::compilePattern(kind.pattern);
    return k;
}

}  // namespace

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = makeKinds();
    return k;
}

Value operandValue(const Operand& op, const std::vector<Value>& values) {
    switch (op.kind) {
        case Operand::Ref:
            return values[static_cast<size_t>(op.a)];
        case Operand::Integer:
            return NumberValue{static_cast<double>(op.integer)};
        case Operand::Expression: {
            const auto r = op.expr->evaluate(values);
            if (r.kind == lang::Result::Number) return NumberValue{r.x};
            if (r.kind == lang::Result::Vector) return VectorValue{{r.x, r.y}};
            return {};
        }
        case Operand::Through: {
            const Vec* p = pt(values[static_cast<size_t>(op.a)]);
            const Vec* q = pt(values[static_cast<size_t>(op.b)]);
            if (!p || !q || !geom::distinct(*p, *q)) return {};
            if (op.as == Type::Segment) return SegmentValue{*p, *q};
            if (op.as == Type::Ray) return RayValue{*p, *q};
            return LineValue{*p, *q};
        }
    }
    return {};
}

void Args::fill(const std::vector<Operand>& ops, const std::vector<Value>& values) {
    items_.clear();
    // Sized before any pointer is taken into it.
    if (temps_.size() < ops.size()) temps_.resize(ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        const Operand& op = ops[i];
        if (op.kind == Operand::Ref) {
            items_.push_back(&values[static_cast<size_t>(op.a)]);
        } else {
            temps_[i] = operandValue(op, values);
            items_.push_back(&temps_[i]);
        }
    }
}

void operandReferences(const Operand& op, std::vector<int>& out) {
    switch (op.kind) {
        case Operand::Ref:
            out.push_back(op.a);
            break;
        case Operand::Through:
            out.push_back(op.a);
            out.push_back(op.b);
            break;
        case Operand::Expression:
            for (int r : op.expr->references()) out.push_back(r);
            break;
        case Operand::Integer:
            break;
    }
}

}  // namespace figure::model
