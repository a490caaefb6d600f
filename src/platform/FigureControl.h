// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure host: one live figure filling the control's rectangle, with the operations and
// properties the window uses. Texts cross into the engine as UTF-8.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "platform/Control.h"

namespace figure::view {
class FigureWidget;
}

namespace platform {

class FigureControl : public QWidget, public Control {
    Q_OBJECT
  public:
    explicit FigureControl(QWidget* parent);
    ~FigureControl() override;

    // Reads the figure text; a text that cannot be read leaves the control without a figure.
    void setTextedelafigure(const QString& text);
    QString textedelafigure() const { return texte_; }
    // The error of the last figure text or line that could not be read; empty after a success.
    QString derniereErreur() const { return erreur_; }

    bool affecter_textedelafigure = false;
    QString numero_provisoire_pour_imprimer;
    QString version;

    // Acts on the figure at once; a line that cannot be read changes nothing.
    void appliquer_ligne(const QString& ligne);
    double valeur_variable(const QString& nom) const;
    std::int16_t executer_commande(const QString& commande);

    // The keyboard's stops in the figure: the names of its movable points, in their order.
    QStringList pointsMobiles() const;
    // Whether the window would give the figure the keyboard, on a point or not.
    bool holdsKeyboard() const;
    // The point that holds the keyboard, or "" when the figure does not hold it on a point.
    QString pointChoisi() const;
    // Gives the keyboard to the figure on that point; false when it is not a movable point.
    bool choisitPoint(const QString& nom);

    figure::view::FigureWidget& widget() { return *widget_; }

  signals:
    void ligneAppliquee(const QString& ligne);

  protected:
    void geometryApplied() override;
    bool event(QEvent* event) override;

  private:
    // Only the figure in front takes the keyboard focus, so Tab never reaches a figure the
    // pupil cannot see behind it.
    static void updateFocusability(QWidget* parent);

    figure::view::FigureWidget* widget_;
    QString texte_;
    QString erreur_;
};

}  // namespace platform
