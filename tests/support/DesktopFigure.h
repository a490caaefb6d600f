// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A figure alone in a desktop window: the figure host fills the window's one native widget, so
// a point of the view is the same point of the native widget the tests send Qt's input to.

#include <QWidget>

#include "figure/view/FigureView.h"
#include "platform/FigureControl.h"
#include "platform/Twips.h"
#include "platform/Window.h"
#include "support/DesktopInput.h"

namespace desktop {

class FigureWindow {
  public:
    FigureWindow() : control_(new platform::FigureControl(&window_)) {}

    figure::view::FigureView& view() const { return control_->vue(); }
    figure::Figure* figure() const { return view().figure(); }
    figure::view::ViewMapping mapping() const { return view().mapping(); }
    platform::FigureControl& control() { return *control_; }
    platform::Window& window() { return window_; }
    // What Qt's input goes to.
    QWidget* native() const { return surface(window_); }

    // The window's inside and the figure in it, in pixels.
    void resize(int width, int height) {
        size_ = QSize(width, height);
        native()->resize(width, height);
        const float tpp = platform::twipsPerPixel();
        control_->Move(0, 0, static_cast<float>(width) * tpp, static_cast<float>(height) * tpp);
    }
    void resize(QSize size) { resize(size.width(), size.height()); }
    // The platform's frame, once it comes, takes its room from outside the inside's size.
    void show() {
        window_.Show();
        if (native()->size() != size_) native()->resize(size_);
    }
    // The window's keyboard goes to the figure.
    void setFocus() {
        native()->setFocus(Qt::OtherFocusReason);
        control_->setFocus();
    }
    void activateWindow() { native()->activateWindow(); }
    QPixmap grab() { return native()->grab(geometryInWindow(*control_)); }
    double devicePixelRatioF() const { return native()->devicePixelRatioF(); }

  private:
    platform::Window window_{nullptr};
    platform::FigureControl* control_;
    QSize size_;
};

}  // namespace desktop
