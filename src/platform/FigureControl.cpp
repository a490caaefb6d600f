// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FigureControl.h"

#include <QEvent>

#include "figure/view/FigureWidget.h"
#include "platform/Fonts.h"

namespace platform {
namespace {

QString describe(const figure::Error& error) {
    const QString message = QString::fromStdString(error.message);
    return error.line > 0 ? QStringLiteral("ligne %1 : %2").arg(error.line).arg(message) : message;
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

void FigureControl::setTextedelafigure(const QString& text) {
    texte_ = text;
    const QByteArray utf8 = text.toUtf8();
    const figure::Status status =
        widget_->setFigureText(std::string_view(utf8.data(), utf8.size()));
    erreur_ = status ? describe(*status) : QString();
}

void FigureControl::appliquer_ligne(const QString& ligne) {
    const QByteArray utf8 = ligne.toUtf8();
    const figure::Status status = widget_->applyLine(std::string_view(utf8.data(), utf8.size()));
    erreur_ = status ? describe(*status) : QString();
    emit ligneAppliquee(ligne);
}

double FigureControl::valeur_variable(const QString& nom) const {
    const QByteArray utf8 = nom.toUtf8();
    // An unknown or undefined variable reads 0: the window compares the value with 1 and writes
    // it into a figure line, and 0 keeps both meaningful.
    return widget_->variable(std::string_view(utf8.data(), utf8.size())).value_or(0.0);
}

std::int16_t FigureControl::executer_commande(const QString& commande) {
    const QByteArray utf8 = commande.toUtf8();
    return widget_->executeCommand(std::string_view(utf8.data(), utf8.size()));
}

QStringList FigureControl::pointsMobiles() const {
    QStringList noms;
    for (const std::string& nom : widget_->keyboardPoints())
        noms.push_back(QString::fromStdString(nom));
    return noms;
}

bool FigureControl::holdsKeyboard() const {
    return widget_->window()->focusWidget() == widget_;
}

QString FigureControl::pointChoisi() const {
    return QString::fromStdString(widget_->keyboardPoint());
}

bool FigureControl::choisitPoint(const QString& nom) {
    return widget_->focusPoint(nom.toStdString());
}

void FigureControl::geometryApplied() {
    // Now, not at the resize event, which a hidden window holds back until it is shown.
    widget_->setGeometry(0, 0, width(), height());
}

}  // namespace platform
