// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FigureControl.h"

#include <cmath>

#include "platform/Fonts.h"

namespace platform {
namespace {

std::string describe(const figure::Error& error) {
    return error.line > 0 ? "ligne " + std::to_string(error.line) + " : " + error.message
                          : error.message;
}

}  // namespace

FigureControl::FigureControl(Widget* parent)
    : Widget(parent),
      Control(*this, kComicSans),
      view_(std::make_unique<figure::view::FigureView>(
          static_cast<figure::view::FigureView::Host&>(*this))) {
    setAcceptsFocus(true);
    updateFocusability(parentWidget());
}

FigureControl::~FigureControl() = default;

void FigureControl::visibilityChanged() {
    updateFocusability(parentWidget());
}

void FigureControl::stackingChanged() {
    updateFocusability(parentWidget());
}

void FigureControl::updateFocusability(Widget* parent) {
    if (!parent) return;
    bool frontFound = false;
    const auto& children = parent->childWidgets();  // back to front
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* host = dynamic_cast<FigureControl*>(*it);
        if (!host) continue;
        const bool front = !frontFound && !host->isHidden();
        frontFound = frontFound || front;
        host->setAcceptsFocus(front);
        // Arrow keys must not move the points of a figure the pupil can no longer see.
        if (!front && host->holdsKeyboard()) host->tree()->setFocusWidget(nullptr);
    }
}

void FigureControl::setTextedelafigure(const std::string& text) {
    texte_ = text;
    const figure::Status status = view_->setFigureText(text);
    erreur_ = status ? describe(*status) : std::string();
}

void FigureControl::appliquer_ligne(const std::string& ligne) {
    const figure::Status status = view_->applyLine(ligne);
    erreur_ = status ? describe(*status) : std::string();
    if (ligneAppliquee) ligneAppliquee(ligne);
}

double FigureControl::valeur_variable(const std::string& nom) const {
    // An unknown or undefined variable reads 0: the window compares the value with 1 and writes
    // it into a figure line, and 0 keeps both meaningful.
    return view_->variable(nom).value_or(0.0);
}

std::int16_t FigureControl::executer_commande(const std::string& commande) {
    return view_->executeCommand(commande);
}

std::vector<std::string> FigureControl::pointsMobiles() const {
    return view_->keyboardPoints();
}

bool FigureControl::holdsKeyboard() const {
    // The window's focus, active or not: the path goes on from here when the window comes back.
    return tree() && tree()->focusWidget() == this;
}

std::string FigureControl::pointChoisi() const {
    return holdsKeyboard() ? view_->keyboardPoint() : std::string();
}

bool FigureControl::choisitPoint(const std::string& nom) {
    if (!acceptsFocus() || !view_->focusPoint(nom)) return false;
    Widget::setFocus();
    update();
    return true;
}

void FigureControl::geometryApplied() {
    resizeView();
}

void FigureControl::resizeView() {
    ratio_ = Widget::devicePixelRatio();
    view_->resize(geometry().size(), ratio_);
}

void FigureControl::paint(Painter& painter) {
    // The ratio may have changed with the screen since the last size was given.
    if (painter.deviceRatio() != ratio_) {
        ratio_ = painter.deviceRatio();
        view_->resize(geometry().size(), ratio_);
    }
    view_->paint(painter, paintPieces());
}

bool FigureControl::isOpaque() const {
    // At a fractional ratio the view's image may end a device pixel short of the control's edge,
    // where what lies behind still shows.
    const double ratio = Widget::devicePixelRatio();
    return ratio == std::floor(ratio);
}

void FigureControl::pointerPressed(const PointerEvent& event) {
    // A press gives the figure in front the keyboard, as a click does any control that takes it.
    if (event.button == 1 && acceptsFocus()) Widget::setFocus();
    view_->pointerPressed(event);
}

void FigureControl::pointerMoved(const PointerEvent& event) {
    view_->pointerMoved(event);
}

void FigureControl::pointerReleased(const PointerEvent& event) {
    view_->pointerReleased(event);
}

void FigureControl::pointerCancelled() {
    view_->pointerCancelled();
}

void FigureControl::wheel(const WheelEvent& event) {
    view_->wheel(event);
}

bool FigureControl::keyPressed(const KeyEvent& event) {
    return view_->keyPressed(event);
}

void FigureControl::focusChanged(bool in) {
    // Still the window's focus: only the window lost the platform's, and the point stays chosen.
    view_->focusChanged(in, !in && holdsKeyboard());
}

void FigureControl::requestRepaint(const RectI& area) {
    update(area);
}

void FigureControl::setCursor(Cursor cursor) {
    Widget::setCursor(cursor);
}

std::unique_ptr<Image> FigureControl::createImage(SizeI deviceSize, double ratio) {
    return backend().createImage(deviceSize, ratio);
}

const FontMetrics& FigureControl::metrics(const FontSpec& font) {
    return backend().metrics(font);
}

bool FigureControl::hasFocus() const {
    return Widget::hasFocus();
}

void FigureControl::takeFocus() {
    Widget::setFocus();
}

}  // namespace platform
