// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure host: one live figure filling the control's rectangle, with the operations and
// properties the window uses. Texts are UTF-8, as the engine reads them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "figure/view/FigureView.h"
#include "platform/Control.h"

namespace platform {

class FigureControl : public Widget, public Control, private figure::view::FigureView::Host {
  public:
    explicit FigureControl(Widget* parent);
    ~FigureControl() override;

    // Reads the figure text; a text that cannot be read leaves the control without a figure.
    void setTextedelafigure(const std::string& text);
    // Keeps the text, read when anything first needs the figure (or by readKeptText): a page
    // shows its window sooner without the figures it does not show yet. Whatever may read it is
    // not const: reading a figure is work, and its first call costs a page its first frame.
    void keepTextedelafigure(const std::string& text);
    // Reads a kept text now; false when there was none.
    bool readKeptText();
    std::string textedelafigure() const { return texte_; }
    // The error of the last figure text or line that could not be read; empty after a success.
    std::string derniereErreur() {
        readKeptText();
        return erreur_;
    }

    // Set by the window's design on each of its figures, as the seed's form sets them; nothing
    // reads them.
    bool affecter_textedelafigure = false;
    std::string numero_provisoire_pour_imprimer;
    std::string version;

    // Acts on the figure at once; a line that cannot be read changes nothing.
    void appliquer_ligne(const std::string& ligne);
    double valeur_variable(const std::string& nom);
    std::int16_t executer_commande(const std::string& commande);

    // The keyboard's stops in the figure: the names of its movable points, in their order.
    std::vector<std::string> pointsMobiles();
    // Whether the window would give the figure the keyboard, on a point or not.
    bool holdsKeyboard() const;
    // The point that holds the keyboard, or "" when the figure does not hold it on a point.
    std::string pointChoisi();
    // Gives the keyboard to the figure on that point; false when it is not a movable point.
    bool choisitPoint(const std::string& nom);

    // After every line applied, the line.
    std::function<void(const std::string&)> ligneAppliquee;

    // The live figure and its view, a kept text read first. French like every name the window
    // calls the control by (appliquer_ligne, valeur_variable, ...); the view's own are English.
    figure::view::FigureView& vue() {
        readKeptText();
        return *view_;
    }

    void paint(Painter& painter) override;
    bool isOpaque() const override;
    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerCancelled() override;
    void wheel(const WheelEvent& event) override;
    bool keyPressed(const KeyEvent& event) override;
    void focusChanged(bool in) override;

  protected:
    void geometryApplied() override;
    void visibilityChanged() override;
    void stackingChanged() override;

  private:
    // FigureView::Host
    void requestRepaint(const RectI& area) override;
    void setCursor(Cursor cursor) override;
    std::unique_ptr<Image> createImage(SizeI deviceSize, double ratio) override;
    const FontMetrics& metrics(const FontSpec& font) override;
    bool hasFocus() const override;
    void takeFocus() override;

    // Only the figure in front takes the keyboard focus, so Tab never reaches a figure the
    // pupil cannot see behind it.
    static void updateFocusability(Widget* parent);
    void resizeView();
    // Stacked under another shown figure control of the same geometry.
    bool underAFigureOfItsPlace() const;

    // Sizing it needs no figure: only vue() reads a kept text.
    std::unique_ptr<figure::view::FigureView> view_;
    // The device ratio the view was last sized at: the screen's may change under the window.
    double ratio_ = 1;
    std::string texte_;
    bool textKept_ = false;
    std::string erreur_;
};

}  // namespace platform
