#include "figure/view/FigureWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QWheelEvent>
#include <cmath>

#include "figure/view/Painter.h"

namespace figure::view {

namespace {

double tolerance(const QMouseEvent* event, QSizeF viewSize) {
    const QPointingDevice* device = event->pointingDevice();
    const bool touch = (device && (device->type() == QInputDevice::DeviceType::TouchScreen ||
                                   device->type() == QInputDevice::DeviceType::TouchPad)) ||
                       event->pointerType() == QPointingDevice::PointerType::Finger;
    return hitTolerancePx(viewSize, touch);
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

void FigureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!scene_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PaintOptions options;
    if (hasFocus()) options.focused = hand_.focused();
    // Painted whole into an image of our own, every time, then copied: the painter writes the
    // strokes straight into an image it owns, which the widget's own surface does not allow.
    // Paints come one at a time on this thread, so the figures share one such image.
    thread_local QImage frame;
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (frame.size() != pixels) frame = QImage(pixels, QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    {
        QPainter onFrame(&frame);
        paintScene(onFrame, *scene_, mapping(), options);
    }
    painter.drawImage(QPointF(0, 0), frame);
}

void FigureWidget::mousePressEvent(QMouseEvent* event) {
    if (!scene_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (hand_.press(*scene_, mapping(), event->position(), tolerance(event, QSizeF(size())))) {
        setCursor(Qt::ClosedHandCursor);
    } else if (framingFree()) {
        panFrom_ = event->position();
    }
    event->accept();
}

void FigureWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!scene_) return QWidget::mouseMoveEvent(event);
    if (hand_.grabbed()) {
        if (hand_.move(*scene_, mapping(), event->position())) update();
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
        if (hand_.release(*scene_, mapping(), event->position())) update();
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

void FigureWidget::focusInEvent(QFocusEvent* event) {
    if (scene_ &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        hand_.clearFocus();
        hand_.focusNext(*scene_, event->reason() == Qt::TabFocusReason);
    }
    update();
    QWidget::focusInEvent(event);
}

void FigureWidget::focusOutEvent(QFocusEvent* event) {
    hand_.clearFocus();
    update();
    QWidget::focusOutEvent(event);
}

bool FigureWidget::focusNextPrevChild(bool next) {
    // Tab walks through the movable points first, then leaves the figure.
    if (scene_ && hasFocus() && hand_.focusNext(*scene_, next)) {
        update();
        return true;
    }
    update();
    return QWidget::focusNextPrevChild(next);
}

void FigureWidget::updateCursor(QPointF at, double tolerancePx) {
    const bool over = scene_ && Hand::pick(*scene_, mapping(), at, tolerancePx).has_value();
    setCursor(over ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

}  // namespace figure::view
