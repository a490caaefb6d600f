// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "figure/geom/geometry.h"
#include "figure/view/ScenePainter.h"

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

// How near a driver a point built on it must be drawn to be taken for it, as a share of the
// window's width: beyond the figures' snapping, far below the distance between two points of a
// drawing.
constexpr double kOverDriver = 0.01;

// What the pupil sees of a free point moved by itself: the point built on it and drawn over it
// (the first so drawn, nearest driver first), its image, which the hand takes and the keyboard
// names; or the point itself. The distance is looked at first, the construction only for what
// passes it.
Candidate shownFor(const Scene& scene, const Candidate& driver) {
    const ViewWindow window = scene.window();
    const double near = kOverDriver * std::abs(window.xmax - window.xmin);
    std::optional<Candidate> image;
    scene.forEachObject([&](const ObjectView& o) {
        if (image || o.isFree || o.style.hidden) return;
        const auto* point = std::get_if<PointValue>(&o.value);
        if (!point || !geom::finite(point->p)) return;
        if (!(std::hypot(point->p.x - driver.position.x, point->p.y - driver.position.y) <= near))
            return;
        const std::vector<std::string> drivers = scene.driversOf(o.name);
        if (drivers.empty() || drivers.front() != driver.name) return;
        const bool red = o.style.hasColor && o.style.color == Rgb{255, 0, 0};
        image = Candidate{std::string(o.name), point->p, o.isLocked, red};
    });
    return image.value_or(driver);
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

Vec plus(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec minus(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
double distance(Vec a, Vec b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Places count as one within this many pixels: far below anything seen, far above rounding.
constexpr double kSamePx = 1e-4;
// How far round a candidate the drags that must share its place are tried.
constexpr double kAroundPx = 0.25;
// How near its place those drags must leave the point. A point held on a line, its driver on a
// circle that crosses it, slides along the line by a small share of the drag (the sine of the
// driver's angle off the line, at most 0.04 within a figure's snapping), where a point that
// follows its driver moves by the whole of it, and one on a path at least by half.
constexpr double kHeldPx = 0.1 * kAroundPx;
// Places tried per move, nearest first.
constexpr std::size_t kMostPlaces = 24;

// Where the shown point lands when the moved object is dragged to `target`.
std::optional<Vec> landing(Scene& scratch, const Grab& grab, Vec target) {
    if (scratch.drag(grab.moved, target) != DragResult::Ok) return std::nullopt;
    const std::optional<Vec> p = scratch.point(grab.shown);
    if (!p || !geom::finite(*p)) return std::nullopt;
    return p;
}

// Whether drags a little way round `target`, which left the shown point at `place`, all leave it
// there too, on every side: magnetism holds it. Where a path ends, or a frame has a corner,
// only the drags beyond it share the place, so these do not count.
bool heldAround(Scene& scratch, const Grab& grab, Vec target, Vec place, double unitPx) {
    const double same = kHeldPx / unitPx;
    for (int k = 0; k < 6; ++k) {
        // Askew of the axes, along which paths often run.
        const double angle = 0.3 + k * std::numbers::pi / 3;
        const Vec round{target.x + std::cos(angle) * kAroundPx / unitPx,
                        target.y + std::sin(angle) * kAroundPx / unitPx};
        const std::optional<Vec> p = landing(scratch, grab, round);
        if (!p || distance(*p, place) > same) return false;
    }
    return true;
}

// Whether a drag to `target` leaves the shown point at `place`, held there by magnetism.
bool holdsAt(Scene& scratch, const Grab& grab, Vec target, Vec place, double unitPx) {
    const std::optional<Vec> at = landing(scratch, grab, target);
    return at && distance(*at, place) <= kSamePx / unitPx &&
           heldAround(scratch, grab, target, place, unitPx);
}

// The figure's points within `radius` of `around`, nearest first, one per place: where
// magnetism may hold a point. With `ahead`, only those that `around` is nearer to than `from`;
// none at `except`.
std::vector<Vec> placesNear(const Scene& scene, Vec around, double radius, Vec from, bool ahead,
                            double same, std::optional<Vec> except) {
    std::vector<std::pair<double, Vec>> near;
    scene.forEachObject([&](const ObjectView& o) {
        const auto* point = std::get_if<PointValue>(&o.value);
        if (!point || !geom::finite(point->p)) return;
        if (except && distance(point->p, *except) <= same) return;
        const double d = distance(point->p, around);
        if (!(d <= radius)) return;
        if (ahead && !(d < distance(point->p, from))) return;
        near.emplace_back(d, point->p);
    });
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec> out;
    for (const auto& candidate : near) {
        const Vec p = candidate.second;
        if (std::any_of(out.begin(), out.end(), [&](Vec q) { return distance(p, q) <= same; }))
            continue;
        out.push_back(p);
        if (out.size() == kMostPlaces) break;
    }
    return out;
}

// A rectangle whose edges belong to it; one of no width or height holds nothing. Kept as a
// corner and a size, insets included, so that its edges round as they always have.
struct Edges {
    double x, y, w, h;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Edges inset(double by) const { return {x + by, y + by, w - by - by, h - by - by}; }
    bool contains(PointF p) const {
        const double l = std::min(x, right()), r = std::max(x, right());
        const double t = std::min(y, bottom()), b = std::max(y, bottom());
        if (l == r || t == b) return false;
        return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
    }
};

Edges insideView(const ViewMapping& mapping) {
    const double margin = viewMarginPx(mapping.size());
    return Edges{0, 0, mapping.size().width, mapping.size().height}.inset(margin);
}

PointF clamped(PointF p, const Edges& r) {
    return {std::clamp(p.x, r.x, std::max(r.x, r.right())),
            std::clamp(p.y, r.y, std::max(r.y, r.bottom()))};
}

// A point drawn only as the text shown in its place: where a figure puts the name of a line, say,
// which may go out of the view with the line's far end. It follows the drawing and never stops
// a drag.
bool labelOnly(const ObjectView& o) {
    return o.substitution && o.style.mark == PointMark::None;
}

// The drawn points in the view before a move, which the move must leave in it.
class ViewKeeper {
  public:
    ViewKeeper(const Scene& scene, const ViewMapping& mapping)
        : mapping_(mapping), inside_(insideView(mapping)) {
        scene.forEachObject([&](const ObjectView& o) {
            const auto* point = std::get_if<PointValue>(&o.value);
            watched_.push_back(point && !o.style.hidden && !labelOnly(o) &&
                               inside_.contains(mapping.toView(point->p)));
        });
    }
    // Whether a copy of the scene after a drag has them all in the view still; one that has
    // become undefined is not drawn, so not out of it.
    bool keeps(const Scene& scratch) const {
        std::size_t i = 0;
        bool kept = true;
        scratch.forEachObject([&](const ObjectView& o) {
            const bool watched = i < watched_.size() && watched_[i];
            ++i;
            if (!watched || !kept) return;
            const auto* point = std::get_if<PointValue>(&o.value);
            if (point && !inside_.contains(mapping_.toView(point->p))) kept = false;
        });
        return kept;
    }
    // For a target that would take one of them out, the farthest towards it from `from` that
    // does not.
    Vec keep(Scene& scratch, const Grab& grab, Vec from, Vec target) const {
        const auto keptAt = [&](Vec t) {
            return scratch.drag(grab.moved, t) != DragResult::Ok || keeps(scratch);
        };
        Vec in = from;
        Vec out = target;
        for (int i = 0; i < 30 && distance(in, out) * mapping_.scale() > 0.05; ++i) {
            const Vec middle{(in.x + out.x) / 2, (in.y + out.y) / 2};
            (keptAt(middle) ? in : out) = middle;
        }
        return in;
    }

  private:
    const ViewMapping& mapping_;
    Edges inside_;
    std::vector<char> watched_;  // per object, in construction order
};

// Drags `grab.moved` for a move by `displacement` (figure units) of the moved object from
// `movedFrom` and of the shown point from `shownFrom`, trying drags first on `scratch`, a copy
// of `scene`: to the place within reach where magnetism holds the shown point, if any, else by
// the plain displacement; short of any drawn point leaving the view. With `ahead`, only places
// the move goes towards; unless `heldNow`, not the place where the shown point is now. True
// when the shown point is left where magnetism holds it.
bool dragByHand(Scene& scene, Scene& scratch, const ViewMapping& mapping, const Grab& grab,
                Vec movedFrom, Vec shownFrom, Vec displacement, double reachPx, bool ahead,
                bool heldNow) {
    const double unitPx = mapping.scale();
    const double same = kSamePx / unitPx;
    const double reach = reachPx / unitPx;
    // Where the shown point would go, kept in the view: along its edge when the hand is past
    // it, a little inside for the rounding of the way there and back.
    const PointF wanted = mapping.toView(plus(shownFrom, displacement));
    const Edges edge = insideView(mapping).inset(0.01);
    const Vec expected = mapping.toFigure(clamped(wanted, edge));
    const Vec exact = plus(movedFrom, minus(expected, shownFrom));
    if (!geom::finite(exact)) return false;
    const ViewKeeper view(scene, mapping);
    const std::optional<Vec> from = scene.point(grab.moved);
    const auto dragKept = [&](Vec target, std::optional<bool> kept) {
        if (!kept) kept = scratch.drag(grab.moved, target) != DragResult::Ok || view.keeps(scratch);
        scene.drag(grab.moved, *kept || !from ? target : view.keep(scratch, grab, *from, target));
        return *kept;
    };
    const std::vector<Vec> places = placesNear(scene, expected, reach, shownFrom, ahead, same,
                                               heldNow ? std::nullopt : scene.point(grab.shown));
    if (places.empty()) {
        // Nothing to reach for, the most common move: tried on the figure itself, and only
        // should a point leave the view, dragged again, short of that, before any paint.
        scene.drag(grab.moved, exact);
        if (view.keeps(scene) || !from) return false;
        scene.drag(grab.moved, view.keep(scratch, grab, *from, exact));
        return false;
    }
    const std::optional<Vec> hit = landing(scratch, grab, exact);
    const bool exactKept = view.keeps(scratch);
    // Where the pupil's own drag is held stays: the pupil hit it. A point that went where the
    // hand put it is not held.
    if (hit && distance(*hit, expected) > same && heldAround(scratch, grab, exact, *hit, unitPx))
        return dragKept(exact, exactKept);
    for (const Vec place : places) {
        // The drag that would bring the shown point there, did it follow the hand; or, for a
        // driver that was off its point at the press, the driver brought onto the place.
        const Vec followed = plus(movedFrom, minus(place, shownFrom));
        if (holdsAt(scratch, grab, followed, place, unitPx)) return dragKept(followed, {});
        if (distance(movedFrom, shownFrom) > same && distance(place, exact) <= reach &&
            holdsAt(scratch, grab, place, place, unitPx)) {
            return dragKept(place, {});
        }
    }
    dragKept(exact, exactKept);
    return false;
}

}  // namespace

Hand::Hand() = default;
Hand::Hand(Hand&&) noexcept = default;
Hand& Hand::operator=(Hand&&) noexcept = default;
Hand::~Hand() = default;

double hitTolerancePx(SizeF viewSize, bool touch) {
    const double base = touch ? kTouchTolerancePx : kMouseTolerancePx;
    return base * std::max(1.0, lookUnit(viewSize));
}

double viewMarginPx(SizeF viewSize) {
    // A thick mark's half width and half stroke, with the edge of its antialiasing.
    return 7 * lookUnit(viewSize);
}

std::optional<Grab> Hand::pick(const Scene& scene, const ViewMapping& mapping, PointF at,
                               double tolerancePx) {
    const FreeObjects free = collectFree(scene);
    struct Hit {
        const Candidate* candidate;
        double distance;
        std::size_t order;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < free.drawnPoints.size(); ++i) {
        const PointF p = mapping.toView(free.drawnPoints[i].position);
        const double d = std::hypot(p.x - at.x, p.y - at.y);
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
            if (*moved != hit.candidate->name) return Grab{*moved, hit.candidate->name};
            return Grab{*moved, shownFor(scene, *hit.candidate).name};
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
        const Candidate shown = *moved == candidate.name ? shownFor(scene, candidate) : candidate;
        found.push_back({{*moved, shown.name}, shown.red});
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

bool Hand::press(const Scene& scene, const ViewMapping& mapping, PointF at, double tolerancePx,
                 double reachPx) {
    cancel();
    grab_ = pick(scene, mapping, at, tolerancePx);
    if (!grab_) return false;
    pressAt_ = mapping.toFigure(at);
    grabStart_ = scene.point(grab_->moved).value_or(pressAt_);
    shownStart_ = scene.point(grab_->shown).value_or(grabStart_);
    reachPx_ = reachPx;
    // Not known: the first move looks for a place where the point may be held already.
    held_ = true;
    return true;
}

bool Hand::move(Scene& scene, const ViewMapping& mapping, PointF at) {
    if (!grab_) return false;
    const Vec now = mapping.toFigure(at);
    const Vec displacement = minus(now, pressAt_);
    if (!geom::finite(displacement)) return false;
    // Taken at the first move, not at the press: a press that moves nothing costs nothing.
    if (!scratch_) scratch_ = scene.scratch();
    held_ = dragByHand(scene, *scratch_, mapping, *grab_, grabStart_, shownStart_, displacement,
                       reachPx_, false, held_);
    return true;
}

bool Hand::release(Scene& scene, const ViewMapping& mapping, PointF at) {
    const bool moved = move(scene, mapping, at);
    cancel();
    return moved;
}

void Hand::cancel() {
    grab_.reset();
    scratch_.reset();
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

bool Hand::nudge(Scene& scene, const ViewMapping& mapping, PointF deltaPx) {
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
    const Vec shown = scene.point(focus_.shown).value_or(*start);
    const Vec displacement{deltaPx.x / mapping.scale(), -deltaPx.y / mapping.scale()};
    if (!geom::finite(displacement)) return false;
    const std::unique_ptr<Scene> scratch = scene.scratch();
    dragByHand(scene, *scratch, mapping, focus_, *start, shown, displacement, kMouseReachPx, true,
               false);
    return true;
}

}  // namespace figure::view
