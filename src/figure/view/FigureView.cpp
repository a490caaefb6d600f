// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/FigureView.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "figure/view/Footprints.h"
#include "graphics/Pieces.h"

namespace figure::view {

namespace {

using graphics::PointerEvent;

// Shows a figure in a host window, turns pointer, wheel and key events into moves of its points or
// of the window, and repaints as little as it can. A drag compares the scene with the snapshot of
// the last paint and requests either a few small areas or the whole view. Painting takes a new
// snapshot, draws into an image shared by the views of the thread, copies that image out and keeps
// the snapshot for the next comparison. The snapshot must therefore match what is on screen, and
// changes that a partial paint did not cover are requested again.
bool byTouch(const PointerEvent& event) {
    return event.device == PointerEvent::Device::Touch;
}

// Bit for bit, so that any change at all is seen; the kinds hold only doubles.
template <typename T>
bool sameBits(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return true;
    } else if constexpr (std::is_same_v<T, PolygonValue>) {
        // The value's own bytes would only compare the vector's pointers, so the vertices
        // themselves are compared, after their count. Empty lists skip memcmp, since their data
        // pointer may be null.
        return a.vertices.size() == b.vertices.size() &&
               (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(),
                                                  a.vertices.size() * sizeof(Vec)) == 0);
    } else {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(double) == 0);
        // Comparing bits also makes a NaN equal to the same NaN, so an unchanged value does not
        // count as a change, while 0.0 and -0.0 differ.
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

bool sameValue(const Value& a, const Value& b) {
    // With equal indices, the get_if below cannot return null.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& va) { return sameBits(va, *std::get_if<std::decay_t<decltype(va)>>(&b)); },
        a);
}

// A number or a vector is not drawn: a change of one shows only through the points, lines and
// labels that depend on it, which are compared themselves.
bool undrawn(const Value& value) {
    return std::holds_alternative<NumberValue>(value) || std::holds_alternative<VectorValue>(value);
}

bool sameClip(const std::optional<FrameValue>& a, const std::optional<FrameValue>& b) {
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

// The whole pixels a rectangle touches.
RectI alignedRect(const RectF& r) {
    // Rounds outwards: x = 1.2 with width 2.5 ends at 3.7 and gives pixels 1 to 4, a width of 3. A
    // plain cast would move negative left and top edges inwards.
    const int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.width));
    const int bottom = static_cast<int>(std::ceil(r.y + r.height));
    return {l, t, right - l, bottom - t};
}

// Paints come one at a time on this thread, so the views share one frame: a paint of part of
// the view draws and copies only that part, at the same place, so it matches a whole paint
// there.
graphics::Image& sharedFrame(PaintResources& resources, graphics::SizeI pixels, double ratio) {
    thread_local std::unique_ptr<graphics::Image> frame;
    // The image keeps its old contents, perhaps from another view, so a paint must fill each piece
    // before copying it out.
    if (!frame || frame->deviceSize() != pixels || frame->ratio() != ratio)
        frame = resources.createImage(pixels, ratio);
    return *frame;
}

}  // namespace

FigureView::FigureView(Host& host) : host_(host) {}

FigureView::~FigureView() = default;

// The text is read before any member is touched, so a refused text leaves the current figure, its
// scene and its window in place.
Status FigureView::setFigureText(std::string_view text) {
    auto read = Figure::read(text);
    if (auto* error = std::get_if<Error>(&read)) return *error;
    auto figure = std::make_unique<Figure>(std::move(std::get<Figure>(read)));
    // The scene is built on the heap object, whose address does not change when the pointer moves
    // into figure_. Replacing scene_ first destroys the old scene while its figure still exists.
    scene_ = std::make_unique<FigureScene>(*figure);
    figure_ = std::move(figure);
    hand_ = Hand();
    ownWindow_.reset();
    panFrom_.reset();
    // With no snapshot to compare with, the next change leads to a whole paint.
    shown_.reset();
    update();
    return std::nullopt;
}

Status FigureView::applyLine(std::string_view line) {
    if (!figure_) return Error{0, "aucune figure n'est chargée"};
    Status status = figure_->apply(line);
    if (!status) update();
    return status;
}

std::optional<double> FigureView::variable(std::string_view name) const {
    return figure_ ? figure_->number(name) : std::nullopt;
}

std::int16_t FigureView::executeCommand(std::string_view sentence) {
    if (!figure_) return -1;
    const std::int16_t result = figure_->command(sentence);
    // Repaints whatever the result, which is not interpreted here.
    update();
    return result;
}

Figure* FigureView::figure() {
    return figure_.get();
}
const Figure* FigureView::figure() const {
    return figure_.get();
}

ViewMapping FigureView::mapping() const {
    // A window set by panning or zooming takes precedence over the figure's own until another text
    // is loaded.
    const ViewWindow window = ownWindow_ ? *ownWindow_ : figure_ ? figure_->window() : ViewWindow{};
    return ViewMapping(window, SizeF{double(size_.width), double(size_.height)});
}

void FigureView::resize(graphics::SizeI logical, double deviceRatio) {
    size_ = {std::max(0, logical.width), std::max(0, logical.height)};
    // The ratio is multiplied and divided by when painting, so zero, negative and non-finite
    // values fall back to 1.
    ratio_ = std::isfinite(deviceRatio) && deviceRatio > 0 ? deviceRatio : 1.0;
    update();
}

void FigureView::update() {
    if (!size_.isEmpty()) host_.requestRepaint(rect());
}

bool FigureView::framingFree() const {
    return figure_ && !figure_->framingLocked();
}

// Needs a scene. Hidden and undefined objects are left out, so one that appears or vanishes shows
// up as a different list. Values, styles and labels are copied because the scene will have moved
// on by the time of the next comparison.
FigureView::ShownFigure FigureView::shownNow() const {
    ShownFigure now;
    const auto number = [this](std::string_view name) { return scene_->number(name); };
    scene_->forEachObject([&](const ObjectView& o) {
        if (o.style.hidden || !isDefined(o.value)) return;
        Shown& shown = now.objects.emplace_back(
            Shown{std::string(o.name), o.value, o.style, std::nullopt, std::nullopt});
        if (std::holds_alternative<PointValue>(o.value)) shown.label = pointLabel(o, number);
        if (o.clip) shown.clip = *o.clip;
    });
    now.window = mapping().window();
    now.size = size_;
    now.ratio = ratio_;
    // The chosen point is recorded only while the host has the keyboard, so gaining or losing the
    // keyboard makes two snapshots differ even if the choice itself stands.
    if (host_.hasFocus()) now.focused = hand_.focused();
    return now;
}

bool FigureView::sameView(const ShownFigure& a, const ShownFigure& b) {
    // Equal object counts are what let sameFigure and changedSincePainted index both lists with
    // the same i.
    return a.objects.size() == b.objects.size() && a.size == b.size && a.ratio == b.ratio &&
           a.focused == b.focused && a.window.xmin == b.window.xmin &&
           a.window.xmax == b.window.xmax && a.window.ymax == b.window.ymax;
}

bool FigureView::sameFigure(const ShownFigure& a, const ShownFigure& b) {
    if (!sameView(a, b)) return false;
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        const Shown& x = a.objects[i];
        const Shown& y = b.objects[i];
        if (x.name != y.name || !sameValue(x.value, y.value) || !(x.style == y.style) ||
            x.label != y.label || !sameClip(x.clip, y.clip)) {
            return false;
        }
    }
    return true;
}

// Nullopt asks for a whole paint; an empty list means that nothing visible changed. The first loop
// only counts changes and gives up early, the second measures the areas of those that remain.
std::optional<std::vector<RectI>> FigureView::changedSincePainted(const ShownFigure& now) const {
    if (!shown_) return std::nullopt;
    const ShownFigure& before = *shown_;
    if (!sameView(before, now)) return std::nullopt;
    // What changed is decided on before any of it is measured: past a few moved points or
    // straight lines, or anything else, a whole paint costs less than piecing their area
    // together.
    std::vector<std::size_t> moved;
    std::size_t straights = 0;
    for (std::size_t i = 0; i < now.objects.size(); ++i) {
        const Shown& was = before.objects[i];
        const Shown& is = now.objects[i];
        if (was.name != is.name) return std::nullopt;
        if (sameValue(was.value, is.value) && was.style == is.style && was.label == is.label &&
            sameClip(was.clip, is.clip)) {
            continue;
        }
        if (undrawn(was.value) && undrawn(is.value)) continue;
        // Only a moved point's or straight line's footprint is known.
        if (!pieced(was.value) || !pieced(is.value) || is.name == now.focused ||
            moved.size() == kMostPointsPieced) {
            return std::nullopt;
        }
        // Only lines, rays and segments raise this count; points are limited by the total above.
        if (!std::holds_alternative<PointValue>(is.value) && ++straights > kMostStraightsPieced)
            return std::nullopt;
        moved.push_back(i);
    }
    const ViewMapping view = mapping();
    const graphics::FontMetrics& metrics = host_.metrics(nameFont(lookUnit(view.size())));
    const double wholeArea = double(size_.width) * size_.height;
    std::vector<RectI> changed;
    std::vector<RectF> strips;
    double left = 0, top = 0, right = 0, bottom = 0;
    double area = 0;
    bool any = false;
    for (const std::size_t i : moved) {
        // Both states count: the old place must be erased and the new one drawn.
        for (const Shown* state : {&before.objects[i], &now.objects[i]}) {
            const ObjectView o{state->name, state->value, state->style, false,
                               false,       nullptr,      nullptr};
            strips.clear();
            if (straightFootprint(o, view, ratio_, kMostStripsALine, strips)) {
                for (const RectF& strip : strips) {
                    const RectI piece = alignedRect(strip).intersected(rect());
                    if (piece.isEmpty()) continue;
                    // Overlapping strips are each counted in full, so the sum can exceed the
                    // pixels really covered, which only brings the whole paint sooner.
                    area += double(piece.width) * piece.height;
                    changed.push_back(piece);
                }
                // Strips of a third of the view cost about what a whole paint does.
                if (area * 3 > wholeArea) return std::nullopt;
                continue;
            }
            const RectF footprint = pointFootprint(o, state->label, view, metrics);
            if (footprint.isEmpty()) continue;
            // Grows one rectangle around the old and new footprints of all the moved points. In a
            // 600 by 400 view, small footprints spread over 400 by 200 already give 80000 * 4 >
            // 240000 and so a whole paint.
            left = any ? std::min(left, footprint.x) : footprint.x;
            top = any ? std::min(top, footprint.y) : footprint.y;
            right = any ? std::max(right, footprint.right()) : footprint.right();
            bottom = any ? std::max(bottom, footprint.bottom()) : footprint.bottom();
            any = true;
            // Beyond a quarter of the view, one whole paint costs about as much as a partial one.
            if ((right - left) * (bottom - top) * 4 > wholeArea) return std::nullopt;
            const RectI piece = alignedRect(footprint).intersected(rect());
            if (!piece.isEmpty()) changed.push_back(piece);
        }
    }
    return changed;
}

bool FigureView::pieced(const Value& value) {
    return std::holds_alternative<PointValue>(value) || std::holds_alternative<LineValue>(value) ||
           std::holds_alternative<RayValue>(value) || std::holds_alternative<SegmentValue>(value);
}

// Walks the scene with the same filter as shownNow, so that i keeps step with the snapshot's list.
// It may answer false too readily, since changedSincePainted checks again, but it spares the copy
// in the costly cases.
bool FigureView::movedPastPiecing() const {
    if (!shown_) return true;
    const std::vector<Shown>& was = shown_->objects;
    std::size_t i = 0;
    std::size_t moved = 0, straights = 0;
    bool past = false;
    scene_->forEachObject([&](const ObjectView& o) {
        // The walk is not stopped from here, so once the answer is known the remaining calls do
        // nothing.
        if (past || o.style.hidden || !isDefined(o.value)) return;
        // Another list of drawn objects: a whole paint anyway.
        if (i == was.size() || was[i].name != o.name) {
            past = true;
            return;
        }
        if ((!sameValue(was[i].value, o.value) || !(was[i].style == o.style)) &&
            !(undrawn(was[i].value) && undrawn(o.value))) {
            // Known here without copying the figure: a circle through the dragged point means
            // a whole paint.
            past = ++moved > kMostPointsPieced || !pieced(o.value) || !pieced(was[i].value) ||
                   (!std::holds_alternative<PointValue>(o.value) &&
                    ++straights > kMostStraightsPieced);
        }
        ++i;
    });
    // A scene that ended before the snapshot's list did is not noticed here; sameView finds it by
    // the object counts.
    return past;
}

void FigureView::updateChanged() {
    if (!scene_) return update();
    // Before the figure is copied for comparing: a drag that moves many points moves them
    // all on every step.
    if (movedPastPiecing()) return update();
    ShownFigure now = shownNow();
    const std::optional<std::vector<RectI>> changed = changedSincePainted(now);
    if (!changed) return update();
    for (const RectI& area : *changed) host_.requestRepaint(area);
    // Remembers the state these areas were computed for. If the figure has changed again by the
    // time of the paint, the areas may no longer be enough, and paint finds that out by comparing.
    requested_ = std::move(now);
}

void FigureView::paint(graphics::Painter& painter, const RectI& dirty) {
    paint(painter, std::vector<RectI>{dirty});
}

// Must run before shown_ is replaced: the new snapshot will claim that everything is on screen, so
// whatever changed outside the painted pieces has to be requested now or it would stay stale.
void FigureView::repaintMissed(const ShownFigure& now, const std::vector<RectI>& painted) {
    const std::optional<std::vector<RectI>> changed = changedSincePainted(now);
    if (!changed) {
        update();
        return;
    }
    std::vector<RectI> missed, rest;
    for (const RectI& piece : *changed) {
        missed.push_back(piece);
        // Cuts each painted rectangle out of what is left of this piece. A piece covering x 0..10
        // with 0..4 painted leaves 4..10, and the next painted rectangle is cut from that
        // remainder.
        for (const RectI& done : painted) {
            rest.clear();
            for (const RectI& m : missed) graphics::subtractInto(m, done, rest);
            missed.swap(rest);
        }
        for (const RectI& m : missed) host_.requestRepaint(m);
        missed.clear();
    }
}

void FigureView::paint(graphics::Painter& painter, const std::vector<RectI>& dirty) {
    const RectF whole{0, 0, double(size_.width), double(size_.height)};
    if (!scene_) {
        shown_.reset();
        painter.fillRect(whole, Colour{255, 255, 255});
        return;
    }
    ShownFigure now = shownNow();
    bool everything = false;
    std::vector<RectI> pieces;
    for (const RectI& area : dirty) {
        // One area has to cover the view alone; several that cover it together are still painted
        // piece by piece.
        everything = everything || (area.x <= 0 && area.y <= 0 && area.right() >= size_.width &&
                                    area.bottom() >= size_.height);
        const RectI piece = area.intersected(rect());
        if (!piece.isEmpty()) pieces.push_back(piece);
    }
    if (everything)
        pieces = {rect()};
    else
        graphics::coalesce(pieces);
    // A partial paint of exactly the requested state needs no check. Any other, such as one the
    // window system asked for, may leave changes uncovered.
    if (!everything && !(requested_ && sameFigure(*requested_, now))) repaintMissed(now, pieces);
    PaintOptions options;
    options.focused = now.focused;
    // Painted into an image of our own, then copied: the strokes are written straight into
    // its pixels, which a window's own surface does not allow.
    const graphics::SizeI pixels{static_cast<int>(std::lround(size_.width * ratio_)),
                                 static_cast<int>(std::lround(size_.height * ratio_))};
    // The rounding can make the image slightly larger than the view: 333 at ratio 1.5 is 499.5, so
    // 500 pixels. Returning here leaves shown_ and requested_ as they were, since nothing was
    // painted.
    if (pixels.isEmpty()) return;
    graphics::Image& frame = sharedFrame(host_, pixels, ratio_);
    const auto clipTo = [](graphics::Painter& onto, const RectI& r) {
        onto.clipRect(RectF{double(r.x), double(r.y), double(r.width), double(r.height)});
    };
    // The painter is destroyed at the end of this block, before the frame is copied to the window.
    if (std::unique_ptr<graphics::Painter> onFrame = frame.paint()) {
        for (const RectI& piece : pieces) {
            // Clips add up within a saved state, so without save and restore the second piece
            // would also be limited by the first one's clip.
            onFrame->save();
            if (!everything) {
                options.area = piece;
                clipTo(*onFrame, piece);
            }
            // At a fractional ratio the view ends inside the image's last row and column of
            // pixels, which the scene's antialiased background covers only in part: without
            // this, they would keep a blend with whatever the shared image held before.
            onFrame->fillRect(RectF{0, 0, pixels.width / ratio_, pixels.height / ratio_},
                              options.background);
            options.backgroundFilled = true;
            paintScene(*onFrame, host_, *scene_, mapping(), options, &frame);
            onFrame->restore();
        }
    }
    if (everything) {
        painter.drawImage(PointF{0, 0}, frame);
    } else {
        // The frame is drawn at the origin under a clip, not cut out and placed, so each piece
        // lands exactly where a whole paint would put it.
        for (const RectI& piece : pieces) {
            painter.save();
            clipTo(painter, piece);
            painter.drawImage(PointF{0, 0}, frame);
            painter.restore();
        }
    }
    shown_ = std::move(now);
    // The request is used up: a later partial paint is checked against the new snapshot instead.
    requested_.reset();
}

bool FigureView::pointerPressed(const PointerEvent& event) {
    if (!scene_ || event.button != 1) return false;
    const double tolerance = hitTolerancePx(mapping().size(), byTouch(event));
    if (hand_.press(*scene_, mapping(), event.at, tolerance,
                    byTouch(event) ? kTouchReachPx : kMouseReachPx)) {
        host_.setCursor(graphics::Cursor::ClosedHand);
    } else if (framingFree()) {
        // A press that grabs nothing starts a pan, unless the framing is locked. The event counts
        // as handled either way.
        panFrom_ = event.at;
    }
    return true;
}

bool FigureView::pointerMoved(const PointerEvent& event) {
    if (!scene_) return false;
    if (hand_.grabbed()) {
        if (hand_.move(*scene_, mapping(), event.at)) updateChanged();
    } else if (panFrom_) {
        ownWindow_ = pannedWindow(mapping(), {event.at.x - panFrom_->x, event.at.y - panFrom_->y});
        // Each step is measured from the previous position because mapping() already includes the
        // earlier pan. Measured from the press, two moves of 5 would add up to 5 + 10.
        panFrom_ = event.at;
        update();
    } else if (event.buttons == 0) {
        updateCursor(event.at, hitTolerancePx(mapping().size(), byTouch(event)));
    }
    return true;
}

bool FigureView::pointerReleased(const PointerEvent& event) {
    if (!scene_ || event.button != 1) return false;
    if (hand_.grabbed()) {
        // The release position may differ from the last move, so it can still change the figure.
        if (hand_.release(*scene_, mapping(), event.at)) updateChanged();
    }
    panFrom_.reset();
    updateCursor(event.at, hitTolerancePx(mapping().size(), byTouch(event)));
    return true;
}

void FigureView::pointerCancelled() {
    hand_.cancel();
    panFrom_.reset();
    host_.setCursor(graphics::Cursor::Arrow);
}

bool FigureView::wheel(const graphics::WheelEvent& event) {
    if (!framingFree()) return false;
    // Turns multiply, so opposite ones cancel: a deltaY of 120 gives about 1.20, -120 about 0.84,
    // and their product is 1.
    const double factor = std::pow(1.0015, event.deltaY);
    ownWindow_ = zoomedWindow(mapping(), event.at, factor);
    update();
    return true;
}

// Returns false for keys it does not use, leaving them unhandled. Shift shortens the arrow step to
// one pixel, and Up is negative because y grows downwards on screen.
bool FigureView::keyPressed(const graphics::KeyEvent& event) {
    if (!scene_) return false;
    const double step = event.modifiers & graphics::ShiftModifier ? 1 : kKeyStepPx;
    PointF delta;
    switch (event.key) {
        case graphics::Key::Character:
            if (event.text != "r" && event.text != "R") return false;
            figure_->restoreMemo();
            update();
            return true;
        case graphics::Key::Left:
            delta = {-step, 0};
            break;
        case graphics::Key::Right:
            delta = {step, 0};
            break;
        case graphics::Key::Up:
            delta = {0, -step};
            break;
        case graphics::Key::Down:
            delta = {0, step};
            break;
        case graphics::Key::Escape:
            hand_.clearFocus();
            update();
            return true;
        default:
            return false;
    }
    hand_.nudge(*scene_, mapping(), delta);
    update();
    return true;
}

std::vector<std::string> FigureView::keyboardPoints() const {
    std::vector<std::string> names;
    if (!scene_) return names;
    for (const Grab& g : Hand::movablePoints(*scene_)) names.push_back(g.shown);
    return names;
}

std::string FigureView::keyboardPoint() const {
    // The window's focus, active or not: the path goes on from here when the window comes back.
    return keyboardHeld_ ? hand_.focused() : std::string();
}

bool FigureView::focusPoint(std::string_view shown) {
    // An unknown point leaves the keyboard and the view untouched.
    if (!scene_ || !hand_.focusOn(*scene_, shown)) return false;
    keyboardHeld_ = true;
    host_.takeFocus();
    update();
    return true;
}

void FigureView::focusChanged(bool in, bool byAnotherWindow) {
    if (in) {
        keyboardHeld_ = true;
    } else if (!byAnotherWindow) {
        // Another window taking the keyboard for a while leaves the chosen point chosen.
        keyboardHeld_ = false;
        hand_.clearFocus();
    }
    // Needed even when the chosen point stays, since shownNow records it only while the host has
    // the keyboard.
    update();
}

void FigureView::updateCursor(PointF at, double tolerancePx) {
    // The tolerance is the one pointerPressed passes on, so it is wider or narrower with the
    // device in both places.
    const bool over = scene_ && Hand::pick(*scene_, mapping(), at, tolerancePx).has_value();
    host_.setCursor(over ? graphics::Cursor::OpenHand : graphics::Cursor::Arrow);
}

}  // namespace figure::view
