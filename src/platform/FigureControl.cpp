// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FigureControl.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QWheelEvent>

#include "platform/Fonts.h"
#include "platform/qt/QtBackend.h"

namespace platform {

// ---- The Qt shim over the figure view, until the drawn controls host it ----

namespace {

Backend& qtBackend() {
    static const std::unique_ptr<Backend> backend = qt::makeBackend();
    return *backend;
}

unsigned modifiersOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? graphics::ShiftModifier : 0u) |
           (m & Qt::ControlModifier ? graphics::ControlModifier : 0u) |
           (m & Qt::AltModifier ? graphics::AltModifier : 0u);
}

PointerEvent pointerOf(const QMouseEvent& e, PointerEvent::Kind kind) {
    PointerEvent p;
    p.kind = kind;
    const QPointingDevice* device = e.pointingDevice();
    if (e.pointerType() == QPointingDevice::PointerType::Finger ||
        (device && (device->type() == QInputDevice::DeviceType::TouchScreen ||
                    device->type() == QInputDevice::DeviceType::TouchPad)))
        p.device = PointerEvent::Device::Touch;
    p.button = e.button() == Qt::LeftButton     ? 1
               : e.button() == Qt::RightButton  ? 2
               : e.button() == Qt::MiddleButton ? 3
                                                : 0;
    p.buttons = (e.buttons() & Qt::LeftButton ? 1u : 0u) |
                (e.buttons() & Qt::RightButton ? 2u : 0u) |
                (e.buttons() & Qt::MiddleButton ? 4u : 0u);
    p.at = {e.position().x(), e.position().y()};
    p.modifiers = modifiersOf(e.modifiers());
    return p;
}

}  // namespace

class FigureWidget::Host final : public figure::view::FigureView::Host {
  public:
    explicit Host(FigureWidget& widget) : widget_(widget) {}
    void requestRepaint(const RectI& area) override {
        widget_.update(QRect(area.x, area.y, area.width, area.height));
    }
    void setCursor(Cursor cursor) override {
        widget_.setCursor(cursor == Cursor::OpenHand     ? Qt::OpenHandCursor
                          : cursor == Cursor::ClosedHand ? Qt::ClosedHandCursor
                          : cursor == Cursor::Pointing   ? Qt::PointingHandCursor
                          : cursor == Cursor::Wait       ? Qt::WaitCursor
                                                         : Qt::ArrowCursor);
    }
    std::unique_ptr<Image> createImage(SizeI device, double ratio) override {
        return qtBackend().createImage(device, ratio);
    }
    const FontMetrics& metrics(const FontSpec& font) override { return qtBackend().metrics(font); }
    bool hasFocus() const override { return widget_.hasFocus(); }
    void takeFocus() override { widget_.setFocus(Qt::OtherFocusReason); }

  private:
    FigureWidget& widget_;
};

FigureWidget::FigureWidget(QWidget* parent)
    : QWidget(parent),
      host_(std::make_unique<Host>(*this)),
      view_(std::make_unique<figure::view::FigureView>(*host_)) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FigureWidget::~FigureWidget() = default;

figure::view::FigureView& FigureWidget::view() {
    sync();
    return *view_;
}

figure::view::ViewMapping FigureWidget::mapping() const {
    sync();
    return view_->mapping();
}

void FigureWidget::sync() const {
    const SizeI now{width(), height()};
    if (view_->size() != now || view_->deviceRatio() != devicePixelRatioF())
        view_->resize(now, devicePixelRatioF());
}

void FigureWidget::paintEvent(QPaintEvent* event) {
    sync();
    QPainter painter(this);
    const QRect r = event->region().boundingRect();
    view_->paint(*qt::wrap(painter), {r.x(), r.y(), r.width(), r.height()});
}

void FigureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sync();
}

void FigureWidget::mousePressEvent(QMouseEvent* event) {
    sync();
    if (!view_->pointerPressed(pointerOf(*event, PointerEvent::Kind::Press)))
        return QWidget::mousePressEvent(event);
    event->accept();
}

void FigureWidget::mouseMoveEvent(QMouseEvent* event) {
    sync();
    if (!view_->pointerMoved(pointerOf(*event, PointerEvent::Kind::Move)))
        return QWidget::mouseMoveEvent(event);
    event->accept();
}

void FigureWidget::mouseReleaseEvent(QMouseEvent* event) {
    sync();
    if (!view_->pointerReleased(pointerOf(*event, PointerEvent::Kind::Release)))
        return QWidget::mouseReleaseEvent(event);
    event->accept();
}

void FigureWidget::wheelEvent(QWheelEvent* event) {
    sync();
    const graphics::WheelEvent wheel{{event->position().x(), event->position().y()},
                                     static_cast<double>(event->angleDelta().y()),
                                     modifiersOf(event->modifiers())};
    if (!view_->wheel(wheel)) return QWidget::wheelEvent(event);
    event->accept();
}

void FigureWidget::keyPressEvent(QKeyEvent* event) {
    sync();
    KeyEvent key{Key::Other, modifiersOf(event->modifiers()), event->text().toStdString()};
    switch (event->key()) {
        case Qt::Key_R:
            // Whatever the modifiers, and with no text when a test sends it.
            key.key = Key::Character;
            key.text = "r";
            break;
        case Qt::Key_Left:
            key.key = Key::Left;
            break;
        case Qt::Key_Right:
            key.key = Key::Right;
            break;
        case Qt::Key_Up:
            key.key = Key::Up;
            break;
        case Qt::Key_Down:
            key.key = Key::Down;
            break;
        case Qt::Key_Escape:
            key.key = Key::Escape;
            break;
        default:
            break;
    }
    if (!view_->keyPressed(key)) return QWidget::keyPressEvent(event);
    event->accept();
}

void FigureWidget::focusInEvent(QFocusEvent* event) {
    view_->focusChanged(true);
    QWidget::focusInEvent(event);
}

void FigureWidget::focusOutEvent(QFocusEvent* event) {
    view_->focusChanged(false, event->reason() == Qt::ActiveWindowFocusReason ||
                                   event->reason() == Qt::PopupFocusReason);
    QWidget::focusOutEvent(event);
}

// ---- The figure host ----

namespace {

std::string describe(const figure::Error& error) {
    return error.line > 0 ? "ligne " + std::to_string(error.line) + " : " + error.message
                          : error.message;
}

}  // namespace

FigureControl::FigureControl(QWidget* parent)
    : QWidget(parent), Control(*this, kComicSans), widget_(new FigureWidget(this)) {
    widget_->setGeometry(rect());
    // The figure covers the whole host, so the figures stacked under it need no painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FigureControl::~FigureControl() = default;

bool FigureControl::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::ZOrderChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            updateFocusability(parentWidget());
            break;
        default:
            break;
    }
    return handled;
}

void FigureControl::updateFocusability(QWidget* parent) {
    if (!parent) return;
    bool frontFound = false;
    const QObjectList& children = parent->children();  // back to front
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* host = qobject_cast<FigureControl*>(*it);
        if (!host) continue;
        const bool front = !frontFound && !host->isHidden();
        frontFound = frontFound || front;
        host->widget_->setFocusPolicy(front ? Qt::StrongFocus : Qt::NoFocus);
        // Arrow keys must not move the points of a figure the pupil can no longer see.
        if (!front && host->holdsKeyboard()) host->widget_->clearFocus();
    }
}

void FigureControl::setTextedelafigure(const std::string& text) {
    texte_ = text;
    const figure::Status status = widget_->view().setFigureText(text);
    erreur_ = status ? describe(*status) : std::string();
}

void FigureControl::appliquer_ligne(const std::string& ligne) {
    const figure::Status status = widget_->view().applyLine(ligne);
    erreur_ = status ? describe(*status) : std::string();
    emit ligneAppliquee(ligne);
}

double FigureControl::valeur_variable(const std::string& nom) const {
    // An unknown or undefined variable reads 0: the window compares the value with 1 and writes
    // it into a figure line, and 0 keeps both meaningful.
    return widget_->view().variable(nom).value_or(0.0);
}

std::int16_t FigureControl::executer_commande(const std::string& commande) {
    return widget_->view().executeCommand(commande);
}

std::vector<std::string> FigureControl::pointsMobiles() const {
    return widget_->view().keyboardPoints();
}

bool FigureControl::holdsKeyboard() const {
    return widget_->window()->focusWidget() == widget_;
}

std::string FigureControl::pointChoisi() const {
    return widget_->view().keyboardPoint();
}

bool FigureControl::choisitPoint(const std::string& nom) {
    return widget_->view().focusPoint(nom);
}

void FigureControl::geometryApplied() {
    // Now, not at the resize event, which a hidden window holds back until it is shown.
    widget_->setGeometry(0, 0, width(), height());
}

}  // namespace platform
