// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/FigureWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QWheelEvent>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "figure/view/Painter.h"

namespace figure::view {

namespace {

bool byTouch(const QMouseEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    return (device && (device->type() == QInputDevice::DeviceType::TouchScreen ||
                       device->type() == QInputDevice::DeviceType::TouchPad)) ||
           event->pointerType() == QPointingDevice::PointerType::Finger;
}

double tolerance(const QMouseEvent* event, QSizeF viewSize) {
    return hitTolerancePx(viewSize, byTouch(event));
}

// Bit for bit, so that any change at all is seen; the kinds hold only doubles.
template <typename T>
bool sameBits(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return true;
    } else if constexpr (std::is_same_v<T, PolygonValue>) {
        return a.vertices.size() == b.vertices.size() &&
               (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(),
                                                  a.vertices.size() * sizeof(Vec)) == 0);
    } else {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(double) == 0);
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& va) { return sameBits(va, *std::get_if<std::decay_t<decltype(va)>>(&b)); },
        a);
}

bool sameClip(const std::optional<FrameValue>& a, const std::optional<FrameValue>& b) {
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

}  // namespace

FigureWidget::FigureWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FigureWidget::~FigureWidget() = default;

Status FigureWidget::setFigureText(std::string_view text) {
    auto read = Figure::read(text);
    if (auto* error = std::get_if<Error>(&read)) return *error;
    auto figure = std::make_unique<Figure>(std::move(std::get<Figure>(read)));
    scene_ = std::make_unique<FigureScene>(*figure);
    figure_ = std::move(figure);
    hand_ = Hand();
    ownWindow_.reset();
    panFrom_.reset();
    shown_.reset();
    update();
    return std::nullopt;
}

Status FigureWidget::applyLine(std::string_view line) {
    if (!figure_) return Error{0, "no figure"};
    Status status = figure_->apply(line);
    if (!status) update();
    return status;
}

std::optional<double> FigureWidget::variable(std::string_view name) const {
    return figure_ ? figure_->number(name) : std::nullopt;
}

std::int16_t FigureWidget::executeCommand(std::string_view sentence) {
    if (!figure_) return -1;
    const std::int16_t result = figure_->command(sentence);
    update();
    return result;
}

Figure* FigureWidget::figure() {
    return figure_.get();
}
const Figure* FigureWidget::figure() const {
    return figure_.get();
}

ViewMapping FigureWidget::mapping() const {
    const ViewWindow window = ownWindow_ ? *ownWindow_ : figure_ ? figure_->window() : ViewWindow{};
    return ViewMapping(window, QSizeF(size()));
}

bool FigureWidget::framingFree() const {
    return figure_ && !figure_->framingLocked();
}

FigureWidget::ShownFigure FigureWidget::shownNow() const {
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
    now.size = size();
    now.ratio = devicePixelRatioF();
    if (hasFocus()) now.focused = hand_.focused();
    return now;
}

bool FigureWidget::sameView(const ShownFigure& a, const ShownFigure& b) {
    return a.objects.size() == b.objects.size() && a.size == b.size && a.ratio == b.ratio &&
           a.focused == b.focused && a.window.xmin == b.window.xmin &&
           a.window.xmax == b.window.xmax && a.window.ymax == b.window.ymax;
}

bool FigureWidget::sameFigure(const ShownFigure& a, const ShownFigure& b) {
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

std::optional<QRegion> FigureWidget::changedSincePainted(const ShownFigure& now) const {
    if (!shown_) return std::nullopt;
    const ShownFigure& before = *shown_;
    if (!sameView(before, now)) return std::nullopt;
    // What changed is decided on before any of it is measured: past a few moved points, or
    // anything but a point, a whole paint costs less than piecing their area together.
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < now.objects.size(); ++i) {
        const Shown& was = before.objects[i];
        const Shown& is = now.objects[i];
        if (was.name != is.name) return std::nullopt;
        if (sameValue(was.value, is.value) && was.style == is.style && was.label == is.label &&
            sameClip(was.clip, is.clip)) {
            continue;
        }
        // Only a moved point's footprint is known; anything else may cross the whole view.
        if (!std::holds_alternative<PointValue>(was.value) ||
            !std::holds_alternative<PointValue>(is.value) || is.name == now.focused ||
            moved.size() == kMostPointsPieced) {
            return std::nullopt;
        }
        moved.push_back(i);
    }
    const ViewMapping view = mapping();
    const double wholeArea = double(width()) * height();
    QRegion changed;
    QRectF bounds;
    for (const std::size_t i : moved) {
        for (const Shown* state : {&before.objects[i], &now.objects[i]}) {
            const ObjectView o{state->name, state->value, state->style, false,
                               false,       nullptr,      nullptr};
            const QRectF area = pointFootprint(o, state->label, view);
            if (area.isEmpty()) continue;
            bounds |= area;
            // Beyond a quarter of the view, one whole paint costs about as much as a partial one.
            if (bounds.width() * bounds.height() * 4 > wholeArea) return std::nullopt;
            changed += area.toAlignedRect();
        }
    }
    return changed & rect();
}

bool FigureWidget::movedPastPiecing() const {
    if (!shown_) return true;
    const std::vector<Shown>& was = shown_->objects;
    std::size_t i = 0;
    std::size_t moved = 0;
    bool past = false;
    scene_->forEachObject([&](const ObjectView& o) {
        if (past || o.style.hidden || !isDefined(o.value)) return;
        // Another list of drawn objects: a whole paint anyway.
        if (i == was.size() || was[i].name != o.name) {
            past = true;
            return;
        }
        if (!sameValue(was[i].value, o.value) || !(was[i].style == o.style)) {
            past = ++moved > kMostPointsPieced;
        }
        ++i;
    });
    return past;
}

void FigureWidget::updateChanged() {
    if (!scene_) return update();
    // Before the figure is copied for comparing: a drag that moves many points moves them
    // all on every step.
    if (movedPastPiecing()) return update();
    ShownFigure now = shownNow();
    const std::optional<QRegion> changed = changedSincePainted(now);
    if (!changed) return update();
    if (!changed->isEmpty()) update(*changed);
    requested_ = std::move(now);
}

void FigureWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!scene_) {
        shown_.reset();
        painter.fillRect(rect(), Qt::white);
        return;
    }
    ShownFigure now = shownNow();
    const QRect area = event->region().boundingRect();
    const bool whole = area.contains(rect());
    if (!whole && !(requested_ && sameFigure(*requested_, now))) {
        // What changed without going through updateChanged is repainted next, lest the view
        // keep a stale piece of the figure outside this area.
        const std::optional<QRegion> changed = changedSincePainted(now);
        if (!changed) {
            update();
        } else if (const QRegion missed = *changed - QRegion(area); !missed.isEmpty()) {
            update(missed);
        }
    }
    PaintOptions options;
    options.focused = now.focused;
    // Painted into an image of our own, then copied: the painter writes the strokes straight
    // into an image it owns, which the widget's own surface does not allow. Paints come one at
    // a time on this thread, so the figures share one such image; a paint of part of the view
    // draws and copies only that part, at the same place, so it matches a whole paint there.
    thread_local QImage frame;
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (frame.size() != pixels) frame = QImage(pixels, QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    {
        QPainter onFrame(&frame);
        if (!whole) onFrame.setClipRect(area);
        // At a fractional ratio the view ends inside the image's last row and column of pixels,
        // which the scene's antialiased background covers only in part: without this, they would
        // keep a blend with whatever the shared image held before.
        onFrame.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels) / ratio), options.background);
        paintScene(onFrame, *scene_, mapping(), options);
    }
    painter.drawImage(QPointF(0, 0), frame);
    shown_ = std::move(now);
    requested_.reset();
}

void FigureWidget::mousePressEvent(QMouseEvent* event) {
    if (!scene_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (hand_.press(*scene_, mapping(), event->position(), tolerance(event, QSizeF(size())),
                    byTouch(event) ? kTouchReachPx : kMouseReachPx)) {
        setCursor(Qt::ClosedHandCursor);
    } else if (framingFree()) {
        panFrom_ = event->position();
    }
    event->accept();
}

void FigureWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!scene_) return QWidget::mouseMoveEvent(event);
    if (hand_.grabbed()) {
        if (hand_.move(*scene_, mapping(), event->position())) updateChanged();
    } else if (panFrom_) {
        ownWindow_ = pannedWindow(mapping(), event->position() - *panFrom_);
        panFrom_ = event->position();
        update();
    } else if (event->buttons() == Qt::NoButton) {
        updateCursor(event->position(), tolerance(event, QSizeF(size())));
    }
    event->accept();
}

void FigureWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!scene_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    if (hand_.grabbed()) {
        if (hand_.release(*scene_, mapping(), event->position())) updateChanged();
    }
    panFrom_.reset();
    updateCursor(event->position(), tolerance(event, QSizeF(size())));
    event->accept();
}

void FigureWidget::wheelEvent(QWheelEvent* event) {
    if (!framingFree()) return QWidget::wheelEvent(event);
    const double factor = std::pow(1.0015, event->angleDelta().y());
    ownWindow_ = zoomedWindow(mapping(), event->position(), factor);
    update();
    event->accept();
}

void FigureWidget::keyPressEvent(QKeyEvent* event) {
    if (!scene_) return QWidget::keyPressEvent(event);
    const double step = event->modifiers() & Qt::ShiftModifier ? 1 : kKeyStepPx;
    QPointF delta;
    switch (event->key()) {
        case Qt::Key_R:
            figure_->restoreMemo();
            update();
            return event->accept();
        case Qt::Key_Left:
            delta = {-step, 0};
            break;
        case Qt::Key_Right:
            delta = {step, 0};
            break;
        case Qt::Key_Up:
            delta = {0, -step};
            break;
        case Qt::Key_Down:
            delta = {0, step};
            break;
        case Qt::Key_Escape:
            hand_.clearFocus();
            update();
            return event->accept();
        default:
            return QWidget::keyPressEvent(event);
    }
    hand_.nudge(*scene_, mapping(), delta);
    update();
    event->accept();
}

std::vector<std::string> FigureWidget::keyboardPoints() const {
    std::vector<std::string> names;
    if (!scene_) return names;
    for (const Grab& g : Hand::movablePoints(*scene_)) names.push_back(g.shown);
    return names;
}

std::string FigureWidget::keyboardPoint() const {
    // The window's focus, active or not: the path goes on from here when the window comes back.
    return window()->focusWidget() == this ? hand_.focused() : std::string();
}

bool FigureWidget::focusPoint(std::string_view shown) {
    if (!scene_ || !hand_.focusOn(*scene_, shown)) return false;
    // Not a Tab reason: the point is chosen already.
    setFocus(Qt::OtherFocusReason);
    update();
    return true;
}

void FigureWidget::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void FigureWidget::focusOutEvent(QFocusEvent* event) {
    // Another window taking the keyboard for a while leaves the chosen point chosen.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        hand_.clearFocus();
    update();
    QWidget::focusOutEvent(event);
}

void FigureWidget::updateCursor(QPointF at, double tolerancePx) {
    const bool over = scene_ && Hand::pick(*scene_, mapping(), at, tolerancePx).has_value();
    setCursor(over ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

}  // namespace figure::view
