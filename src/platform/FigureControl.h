// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure host: one live figure filling the control's rectangle, with the operations and
// properties the window uses. Texts are UTF-8, as the engine reads them.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "figure/view/FigureView.h"
#include "platform/Control.h"

namespace platform {

// The figure view in a Qt widget until the drawn controls host it: forwards the widget's
// events to the view and shows what it paints.
class FigureWidget : public QWidget {
  public:
    explicit FigureWidget(QWidget* parent = nullptr);
    ~FigureWidget() override;

    figure::view::FigureView& view();
    figure::Figure* figure() { return view().figure(); }
    figure::view::ViewMapping mapping() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class Host;
    // The view is told the widget's size and ratio before it acts: a hidden widget gets its
    // resize event only when shown.
    void sync() const;
    std::unique_ptr<Host> host_;
    std::unique_ptr<figure::view::FigureView> view_;
};

class FigureControl : public QWidget, public Control {
    Q_OBJECT
  public:
    explicit FigureControl(QWidget* parent);
    ~FigureControl() override;

    // Reads the figure text; a text that cannot be read leaves the control without a figure.
    void setTextedelafigure(const std::string& text);
    std::string textedelafigure() const { return texte_; }
    // The error of the last figure text or line that could not be read; empty after a success.
    std::string derniereErreur() const { return erreur_; }

    bool affecter_textedelafigure = false;
    std::string numero_provisoire_pour_imprimer;
    std::string version;

    // Acts on the figure at once; a line that cannot be read changes nothing.
    void appliquer_ligne(const std::string& ligne);
    double valeur_variable(const std::string& nom) const;
    std::int16_t executer_commande(const std::string& commande);

    // The keyboard's stops in the figure: the names of its movable points, in their order.
    std::vector<std::string> pointsMobiles() const;
    // Whether the window would give the figure the keyboard, on a point or not.
    bool holdsKeyboard() const;
    // The point that holds the keyboard, or "" when the figure does not hold it on a point.
    std::string pointChoisi() const;
    // Gives the keyboard to the figure on that point; false when it is not a movable point.
    bool choisitPoint(const std::string& nom);

    FigureWidget& widget() { return *widget_; }

  signals:
    void ligneAppliquee(const std::string& ligne);

  protected:
    void geometryApplied() override;
    bool event(QEvent* event) override;

  private:
    // Only the figure in front takes the keyboard focus, so Tab never reaches a figure the
    // pupil cannot see behind it.
    static void updateFocusability(QWidget* parent);

    FigureWidget* widget_;
    std::string texte_;
    std::string erreur_;
};

}  // namespace platform
