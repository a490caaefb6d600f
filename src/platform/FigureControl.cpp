// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FigureControl.h"

#include <QEvent>

#include "figure/view/FigureWidget.h"
#include "platform/Fonts.h"

namespace platform {
namespace {

std::string describe(const figure::Error& error) {
    return error.line > 0 ? "ligne " + std::to_string(error.line) + " : " + error.message
                          : error.message;
}

}  // namespace

FigureControl::FigureControl(QWidget* parent)
    : QWidget(parent), Control(*this, kComicSans), widget_(new figure::view::FigureWidget(this)) {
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
    const figure::Status status = widget_->setFigureText(text);
    erreur_ = status ? describe(*status) : std::string();
}

void FigureControl::appliquer_ligne(const std::string& ligne) {
    const figure::Status status = widget_->applyLine(ligne);
    erreur_ = status ? describe(*status) : std::string();
    emit ligneAppliquee(ligne);
}

double FigureControl::valeur_variable(const std::string& nom) const {
    // An unknown or undefined variable reads 0: the window compares the value with 1 and writes
    // it into a figure line, and 0 keeps both meaningful.
    return widget_->variable(nom).value_or(0.0);
}

std::int16_t FigureControl::executer_commande(const std::string& commande) {
    return widget_->executeCommand(commande);
}

std::vector<std::string> FigureControl::pointsMobiles() const {
    return widget_->keyboardPoints();
}

bool FigureControl::holdsKeyboard() const {
    return widget_->window()->focusWidget() == widget_;
}

std::string FigureControl::pointChoisi() const {
    return widget_->keyboardPoint();
}

bool FigureControl::choisitPoint(const std::string& nom) {
    return widget_->focusPoint(nom);
}

void FigureControl::geometryApplied() {
    // Now, not at the resize event, which a hidden window holds back until it is shown.
    widget_->setGeometry(0, 0, width(), height());
}

}  // namespace platform
