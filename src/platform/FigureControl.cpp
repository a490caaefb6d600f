// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FigureControl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "figure/lang/messages.h"
#include "platform/Fonts.h"

namespace platform {
namespace {

std::string describe(const figure::Error& error) {
    return error.line > 0 ? "ligne " + std::to_string(error.line) +
                                std::string(figure::lang::kNbsp) + ": " + error.message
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
    textKept_ = false;
    const figure::Status status = view_->setFigureText(text);
    erreur_ = status ? describe(*status) : std::string();
}

void FigureControl::keepTextedelafigure(const std::string& text) {
    texte_ = text;
    textKept_ = true;
}

bool FigureControl::readKeptText() {
    if (!textKept_) return false;
    textKept_ = false;
    const figure::Status status = view_->setFigureText(texte_);
    erreur_ = status ? describe(*status) : std::string();
    return true;
}

void FigureControl::appliquer_ligne(const std::string& ligne) {
    const figure::Status status = vue().applyLine(ligne);
    erreur_ = status ? describe(*status) : std::string();
    if (ligneAppliquee) ligneAppliquee(ligne);
}

double FigureControl::valeur_variable(const std::string& nom) {
    // An unknown or undefined variable reads 0: the window compares the value with 1 and writes
    // it into a figure line, and 0 keeps both meaningful.
    return vue().variable(nom).value_or(0.0);
}

std::int16_t FigureControl::executer_commande(const std::string& commande) {
    return vue().executeCommand(commande);
}

std::vector<std::string> FigureControl::pointsMobiles() {
    return vue().keyboardPoints();
}

bool FigureControl::holdsKeyboard() const {
    // The window's focus, active or not: the path goes on from here when the window comes back.
    return tree() && tree()->focusWidget() == this;
}

std::string FigureControl::pointChoisi() {
    return holdsKeyboard() ? vue().keyboardPoint() : std::string();
}

bool FigureControl::choisitPoint(const std::string& nom) {
    if (!acceptsFocus() || !vue().focusPoint(nom)) return false;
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

bool FigureControl::underAFigureOfItsPlace() const {
    const Widget* parent = parentWidget();
    if (!parent) return false;
    const auto& children = parent->childWidgets();  // back to front
    auto it = std::find(children.begin(), children.end(), this);
    if (it == children.end()) return false;
    return std::any_of(std::next(it), children.end(), [this](const Widget* front) {
        return !front->isHidden() && front->geometry() == geometry() &&
               dynamic_cast<const FigureControl*>(front) != nullptr;
    });
}

void FigureControl::paint(Painter& painter) {
    // Even where the figure in front is not opaque (isOpaque), one of the same place paints over
    // all this one would: both images end on the same device pixel. Skipped, this one's figure
    // need not even be read for the page's first frame.
    if (underAFigureOfItsPlace()) return;
    // The ratio may have changed with the screen since the last size was given.
    if (painter.deviceRatio() != ratio_) {
        ratio_ = painter.deviceRatio();
        view_->resize(geometry().size(), ratio_);
    }
    vue().paint(painter, paintPieces());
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
    vue().pointerPressed(event);
}

void FigureControl::pointerMoved(const PointerEvent& event) {
    vue().pointerMoved(event);
}

void FigureControl::pointerReleased(const PointerEvent& event) {
    vue().pointerReleased(event);
}

void FigureControl::pointerCancelled() {
    vue().pointerCancelled();
}

void FigureControl::wheel(const WheelEvent& event) {
    vue().wheel(event);
}

bool FigureControl::keyPressed(const KeyEvent& event) {
    return vue().keyPressed(event);
}

void FigureControl::focusChanged(bool in) {
    // Still the window's focus: only the window lost the platform's, and the point stays chosen.
    vue().focusChanged(in, !in && holdsKeyboard());
}

void FigureControl::requestRepaint(const RectI& area) {
    // Nothing of it shows (paint() skips it), yet its place would be repainted with the figure in
    // front: the page reads the figures behind after its first frame, each one twice the whole
    // front figure for nothing. Raised, or the one in front hidden, it is repainted whole.
    if (underAFigureOfItsPlace()) return;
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
