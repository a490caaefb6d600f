// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A frame: a captioned border that groups controls; its children are placed in its own twips.

#include <QWidget>

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

namespace platform {

class Frame : public QWidget, public Control {
    Q_OBJECT
  public:
    Frame(QWidget* parent, std::string fontFamily);

    std::string caption() const { return caption_.toStdString(); }
    void setCaption(const std::string& caption);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);

  signals:
    // The pointer moved over the frame itself, not over one of its controls.
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QString caption_;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
};

}  // namespace platform
