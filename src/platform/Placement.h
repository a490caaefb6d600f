// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A place and size in twips (the parent's for a control, the screen's for the window), kept as
// the program set them: a read returns the value in force, not the rounded pixels.

namespace platform {

class Placement {
  public:
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float left) {
        left_ = left;
        placed(false);
    }
    void setTop(float top) {
        top_ = top;
        placed(false);
    }
    void setWidth(float width) {
        width_ = width;
        placed(true);
    }
    void setHeight(float height) {
        height_ = height;
        placed(true);
    }

  protected:
    Placement() = default;
    ~Placement() = default;
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // After one of them was set; `resized` for a width or a height.
    virtual void placed(bool resized) = 0;

    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace platform
