// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A push button in the graphical style: its background colour is drawn. A button whose font is
// the symbol font draws the window symbols of its caption ("0" minimise, "1" maximise, "2" restore,
// "r" close) itself, aligned on device pixels, so they are sharp at any pixel ratio and need no
// symbol font on the machine.

#include <QWidget>

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

namespace platform {

class CommandButton : public QWidget, public Control {
    Q_OBJECT
  public:
    CommandButton(QWidget* parent, std::string fontFamily);

    std::string caption() const { return caption_.toStdString(); }
    void setCaption(const std::string& caption);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    bool drawsSymbols() const;
    // The colour of the ring drawn while the button holds the keyboard, unless a mouse press
    // gave it.
    void setFocusRingColor(OleColor color);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void paintSymbol(QPainter& painter);

    QString caption_;
    OleColor backColor_ = 0xE0E0E0;
    bool pressed_ = false;
    OleColor focusRingColor_ = 0;
    bool focusShown_ = false;
};

}  // namespace platform
