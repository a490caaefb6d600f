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
// pointer's displacement from the press. A driver drawn under a point built on it, its image,
// is taken as that point, as the pupil sees it. Locked objects are never moved.
//
// The figures hold a point by magnetism within a few hundredths of a unit, a pixel or two on
// screen. The hand reaches farther: when a place where the figure's magnetism holds the
// dragged point lies within its reach of where the point would go, the grabbed object is
// dragged to where the figure holds the point there, as if the pupil had hit it. Such places
// are found by trying drags on a scratch copy of the figure, never on the figure itself. Nor
// does a drag ever take a drawn point out of the view, but for a text's anchor, which follows.

#include <memory>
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
// How far the hand reaches for a place where magnetism holds the dragged point. Logical
// pixels, as the view's: more of the screen's own at a higher device pixel ratio.
inline constexpr double kMouseReachPx = 8;
inline constexpr double kTouchReachPx = 16;

// The reach of a press in a view of this size: the tolerances above, grown with the marks
// when the view is larger than they are made for.
double hitTolerancePx(SizeF viewSize, bool touch);
// How far inside the edges of a view of this size a drag keeps the drawn points: enough for
// the largest mark to show whole.
double viewMarginPx(SizeF viewSize);

struct Grab {
    std::string moved;  // the free object that the hand moves
    std::string shown;  // the drawn point the pupil took hold of
    bool operator==(const Grab&) const = default;
};

class Hand {
  public:
    static std::optional<Grab> pick(const Scene& scene, const ViewMapping& mapping, PointF at,
                                    double tolerancePx);
    // The points the keyboard can move, one per moved object: those drawn red, then the others,
    // each in construction order.
    static std::vector<Grab> movablePoints(const Scene& scene);

    Hand();
    Hand(Hand&&) noexcept;
    Hand& operator=(Hand&&) noexcept;
    ~Hand();

    // True when something was grabbed. The drag that follows reaches `reachPx` for magnetism.
    bool press(const Scene& scene, const ViewMapping& mapping, PointF at, double tolerancePx,
               double reachPx = kMouseReachPx);
    // True when the figure was asked to move (it may have changed).
    bool move(Scene& scene, const ViewMapping& mapping, PointF at);
    bool release(Scene& scene, const ViewMapping& mapping, PointF at);
    void cancel();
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
    // pixels; true when the figure was asked to. A step reaches, as a drag does, for the
    // places it goes towards, so that the next step can leave the place it reached.
    bool nudge(Scene& scene, const ViewMapping& mapping, PointF deltaPx);

  private:
    std::optional<Grab> grab_;
    Vec grabStart_{};   // where the moved object was at the press
    Vec shownStart_{};  // where the point taken hold of was
    Vec pressAt_{};     // the press, in figure coordinates
    double reachPx_ = kMouseReachPx;
    bool held_ = false;               // the last move left the shown point where magnetism holds it
    std::unique_ptr<Scene> scratch_;  // the figure as at the press, to try drags on
    Grab focus_;
};

}  // namespace figure::view
