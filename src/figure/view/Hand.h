// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's hand on a figure: which object a press grabs, and the press, move and release
// that drag it; the keyboard's way of doing the same. One copy of these rules serves the widget
// and figure-lab.
//
// A press grabs one of the drawn free points under it (the topmost, unless another is clearly
// nearer). What moves is the object whose move changes the drawing: the point itself, or, for
// a point held by magnetism on an image of a driver, that driver, which then follows the
// pointer's displacement from the press. Locked objects are never moved.

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"

namespace figure::view {

inline constexpr double kMouseTolerancePx = 8;
// A fingertip covers more than a pointer's hot spot.
inline constexpr double kTouchTolerancePx = 22;
// Arrow keys move the focused point by this much; with Shift by one pixel.
inline constexpr double kKeyStepPx = 4;

// The reach of a press in a view of this size: the tolerances above, grown with the marks
// when the view is larger than they are made for.
double hitTolerancePx(QSizeF viewSize, bool touch);

struct Grab {
    std::string moved;  // the free object that the hand moves
    std::string shown;  // the drawn point the pupil took hold of
    bool operator==(const Grab&) const = default;
};

class Hand {
  public:
    static std::optional<Grab> pick(const Scene& scene, const ViewMapping& mapping, QPointF at,
                                    double tolerancePx);
    // The points the keyboard can move, one per moved object: those drawn red, then the others,
    // each in construction order.
    static std::vector<Grab> movablePoints(const Scene& scene);

    // True when something was grabbed.
    bool press(const Scene& scene, const ViewMapping& mapping, QPointF at, double tolerancePx);
    // True when the figure was asked to move (it may have changed).
    bool move(Scene& scene, const ViewMapping& mapping, QPointF at);
    bool release(Scene& scene, const ViewMapping& mapping, QPointF at);
    void cancel() { grab_.reset(); }
    const std::optional<Grab>& grabbed() const { return grab_; }

    // Moves the keyboard focus through movablePoints; false when it runs past either end, and
    // then the focus is cleared so that the keyboard can leave the figure.
    bool focusNext(const Scene& scene, bool forward);
    // Gives the keyboard focus to a movable point, by its drawn name; false when it is not one.
    bool focusOn(const Scene& scene, std::string_view shown);
    // The drawn point that has the keyboard focus, or "".
    const std::string& focused() const { return focus_.shown; }
    void clearFocus() { focus_ = {}; }
    // Moves the focused point (the first movable one when none is) by a displacement in
    // pixels; true when the figure was asked to.
    bool nudge(Scene& scene, const ViewMapping& mapping, QPointF deltaPx);

  private:
    std::optional<Grab> grab_;
    Vec grabStart_{};  // where the moved object was at the press
    Vec pressAt_{};    // the press, in figure coordinates
    Grab focus_;
};

}  // namespace figure::view
