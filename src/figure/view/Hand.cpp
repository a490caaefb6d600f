// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Hand.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "figure/geom/geometry.h"
#include "figure/view/Painter.h"

namespace figure::view {

namespace {

struct Candidate {
    std::string name;
    Vec position;
    bool locked;
    bool red;  // what the pupil is asked to move is drawn red
};

struct FreeObjects {
    std::vector<Candidate> drawnPoints;  // construction order
    std::unordered_map<std::string, bool> locked;
    std::unordered_map<std::string, Vec> positions;  // every free point, drawn or not
};

FreeObjects collectFree(const Scene& scene) {
    FreeObjects out;
    scene.forEachObject([&](const ObjectView& o) {
        if (!o.isFree) return;
        out.locked.emplace(std::string(o.name), o.isLocked);
        const auto* point = std::get_if<PointValue>(&o.value);
        if (!point || !std::isfinite(point->p.x) || !std::isfinite(point->p.y)) return;
        out.positions.emplace(std::string(o.name), point->p);
        if (o.style.hidden) return;
        const bool red = o.style.hasColor && o.style.color == Rgb{255, 0, 0};
        out.drawnPoints.push_back({std::string(o.name), point->p, o.isLocked, red});
    });
    return out;
}

std::optional<std::string> movedBy(const Scene& scene, const FreeObjects& free,
                                   const Candidate& candidate) {
    if (candidate.locked) return std::nullopt;
    if (scene.moveChangesDrawing(candidate.name)) return candidate.name;
    // A held point is moved through the driver that sits under it, whatever else (a vertex
    // far away, say) its target also depends on; failing a point driver, the nearest in the
    // construction.
    std::optional<std::string> best;
    double bestDistance = INFINITY;
    for (const std::string& driver : scene.driversOf(candidate.name)) {
        if (driver == candidate.name) continue;
        auto it = free.locked.find(driver);
        if (it == free.locked.end() || it->second) continue;
        if (!scene.moveChangesDrawing(driver)) continue;
        auto at = free.positions.find(driver);
        const double d = at == free.positions.end()
                             ? INFINITY
                             : std::hypot(at->second.x - candidate.position.x,
                                          at->second.y - candidate.position.y);
        if (!best || d < bestDistance) {
            best = driver;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

double hitTolerancePx(QSizeF viewSize, bool touch) {
    const double base = touch ? kTouchTolerancePx : kMouseTolerancePx;
    return base * std::max(1.0, lookUnit(viewSize));
}

std::optional<Grab> Hand::pick(const Scene& scene, const ViewMapping& mapping, QPointF at,
                               double tolerancePx) {
    const FreeObjects free = collectFree(scene);
    struct Hit {
        const Candidate* candidate;
        double distance;
        std::size_t order;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < free.drawnPoints.size(); ++i) {
        const QPointF p = mapping.toView(free.drawnPoints[i].position);
        const double d = std::hypot(p.x() - at.x(), p.y() - at.y());
        if (std::isfinite(d) && d <= tolerancePx) hits.push_back({&free.drawnPoints[i], d, i});
    }
    // Nearest first; points within a pixel of each other count as level, and the one painted
    // last (on top) wins.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (std::abs(a.distance - b.distance) > 1.0) return a.distance < b.distance;
        return a.order > b.order;
    });
    for (const Hit& hit : hits) {
        if (auto moved = movedBy(scene, free, *hit.candidate)) {
            return Grab{*moved, hit.candidate->name};
        }
    }
    return std::nullopt;
}

std::vector<Grab> Hand::movablePoints(const Scene& scene) {
    const FreeObjects free = collectFree(scene);
    std::vector<std::pair<Grab, bool>> found;  // with whether it is drawn red
    for (const Candidate& candidate : free.drawnPoints) {
        auto moved = movedBy(scene, free, candidate);
        if (!moved) continue;
        // A driver drawn under its visible point gives way to that point, painted above it.
        std::erase_if(found, [&](const auto& f) { return f.first.moved == *moved; });
        found.push_back({{*moved, candidate.name}, candidate.red});
    }
    // The points the instruction asks to move come first; the givens of the figure after them.
    std::stable_partition(found.begin(), found.end(), [](const auto& f) { return f.second; });
    std::vector<Grab> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.first));
    return out;
}

bool Hand::focusOn(const Scene& scene, std::string_view shown) {
    for (const Grab& g : movablePoints(scene)) {
        if (g.shown != shown) continue;
        focus_ = g;
        return true;
    }
    return false;
}

bool Hand::press(const Scene& scene, const ViewMapping& mapping, QPointF at, double tolerancePx) {
    grab_ = pick(scene, mapping, at, tolerancePx);
    if (!grab_) return false;
    pressAt_ = mapping.toFigure(at);
    grabStart_ = scene.point(grab_->moved).value_or(pressAt_);
    return true;
}

bool Hand::move(Scene& scene, const ViewMapping& mapping, QPointF at) {
    if (!grab_) return false;
    const Vec now = mapping.toFigure(at);
    const Vec target{grabStart_.x + (now.x - pressAt_.x), grabStart_.y + (now.y - pressAt_.y)};
    if (!geom::finite(target)) return false;
    scene.drag(grab_->moved, target);
    return true;
}

bool Hand::release(Scene& scene, const ViewMapping& mapping, QPointF at) {
    const bool moved = move(scene, mapping, at);
    grab_.reset();
    return moved;
}

bool Hand::focusNext(const Scene& scene, bool forward) {
    const std::vector<Grab> points = movablePoints(scene);
    auto current = std::find_if(points.begin(), points.end(),
                                [&](const Grab& g) { return g.shown == focus_.shown; });
    if (points.empty()) {
        focus_ = {};
        return false;
    }
    if (focus_.shown.empty() || current == points.end()) {
        focus_ = forward ? points.front() : points.back();
        return true;
    }
    if (forward ? current + 1 == points.end() : current == points.begin()) {
        focus_ = {};
        return false;
    }
    focus_ = forward ? *(current + 1) : *(current - 1);
    return true;
}

bool Hand::nudge(Scene& scene, const ViewMapping& mapping, QPointF deltaPx) {
    // An arrow key with nothing chosen takes the first movable point.
    if (focus_.shown.empty() && !focusNext(scene, true)) return false;
    // The figure may have changed since the focus was given (a lock, a redefinition).
    const std::vector<Grab> points = movablePoints(scene);
    auto current = std::find_if(points.begin(), points.end(),
                                [&](const Grab& g) { return g.shown == focus_.shown; });
    if (current == points.end()) {
        focus_ = {};
        return false;
    }
    focus_ = *current;
    const std::optional<Vec> start = scene.point(focus_.moved);
    if (!start) return false;
    const Vec target{start->x + deltaPx.x() / mapping.scale(),
                     start->y - deltaPx.y() / mapping.scale()};
    if (!geom::finite(target)) return false;
    scene.drag(focus_.moved, target);
    return true;
}

}  // namespace figure::view
