// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A live figure in a control's rectangle: paints it (antialiased, at the device pixel ratio),
// and lets the pupil drag its free points with the mouse, touch or keyboard. The frame's visible
// window is mapped onto the view. The control hosting it forwards pointer, key, focus and paint
// events in the view's own logical pixels, and asks for the repaints the view asks for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/model/figure.h"
#include "figure/view/Hand.h"
#include "figure/view/LabelMarkup.h"
#include "figure/view/Scene.h"
#include "figure/view/ScenePainter.h"
#include "figure/view/ViewMapping.h"
#include "graphics/Input.h"

namespace figure::view {

class FigureView {
  public:
    // What the control hosting the view provides.
    struct Host : PaintResources {
        // Paint this part of the view soon (view pixels); requests add up until the paint.
        virtual void requestRepaint(const RectI& area) = 0;
        virtual void setCursor(graphics::Cursor cursor) = 0;
        // Whether the view has the keyboard now: its window is active and its focus is here.
        virtual bool hasFocus() const = 0;
        // Gives the view its window's keyboard focus; focusChanged(true) follows once it has it.
        virtual void takeFocus() = 0;
    };

    explicit FigureView(Host& host);
    ~FigureView();
    FigureView(const FigureView&) = delete;
    FigureView& operator=(const FigureView&) = delete;

    // Reads a figure text (UTF-8). On error the view keeps its former figure (or none).
    Status setFigureText(std::string_view text);
    // Run-time line; repaints on success.
    Status applyLine(std::string_view line);
    std::optional<double> variable(std::string_view name) const;
    std::int16_t executeCommand(std::string_view sentence);

    Figure* figure();
    const Figure* figure() const;

    // The mapping in force: the figure's window, or the pupil's own framing where allowed.
    ViewMapping mapping() const;
    const Hand& hand() const { return hand_; }

    // The view's size in logical pixels and the device pixels each holds; repaints it whole.
    void resize(graphics::SizeI logical, double deviceRatio);
    graphics::SizeI size() const { return size_; }
    double deviceRatio() const { return ratio_; }

    // Paints the view's part `dirty` (view pixels, the painter's origin at the view's corner).
    void paint(graphics::Painter& painter, const RectI& dirty);
    // The same for pieces of it, each drawn under a clip of its own: the painter may be clipped
    // to their bounds only.
    void paint(graphics::Painter& painter, const std::vector<RectI>& dirty);

    // True when the view used the event.
    bool pointerPressed(const graphics::PointerEvent& event);
    bool pointerMoved(const graphics::PointerEvent& event);
    bool pointerReleased(const graphics::PointerEvent& event);
    // The pointer went elsewhere mid-drag (a touch taken over): the drag ends where it is.
    void pointerCancelled();
    bool wheel(const graphics::WheelEvent& event);
    // R puts the figure back as it was memorised, the arrows move the chosen point (with
    // Shift by one pixel), Escape lets it go. Tab is the window's.
    bool keyPressed(const graphics::KeyEvent& event);
    // `in`: the view got the keyboard. Out with `byAnotherWindow` (another window or a popup
    // took the keyboard for a while), the chosen point stays chosen.
    void focusChanged(bool in, bool byAnotherWindow = false);

    // The keyboard's stops in the figure, in the order Tab visits them: the drawn names of the
    // movable points. Which stop comes next is the host's: Tab is not handled here.
    std::vector<std::string> keyboardPoints() const;
    // The point that has the keyboard, or "" when the view does not have its window's focus
    // (active or not) or none is chosen.
    std::string keyboardPoint() const;
    // Gives the keyboard to this view on one of keyboardPoints(); false when it is none.
    bool focusPoint(std::string_view shown);

  private:
    // What one drawn object looked like when it was last painted.
    struct Shown {
        std::string name;
        Value value;
        Style style;
        std::optional<std::vector<LabelRun>> label;
        std::optional<FrameValue> clip;
    };
    // What the view last painted, and how.
    struct ShownFigure {
        std::vector<Shown> objects;
        ViewWindow window;
        graphics::SizeI size;
        double ratio = 0;
        std::string focused;
    };
    ShownFigure shownNow() const;
    // The same framing, focus and number of drawn objects.
    static bool sameView(const ShownFigure& a, const ShownFigure& b);
    static bool sameFigure(const ShownFigure& a, const ShownFigure& b);
    // The area that differs between what was painted and the figure now; nullopt when the
    // difference cannot be bounded by less than the whole view, or would cost more to bound
    // than to paint: beyond a quarter of the view (points) or a third (strips along lines), or
    // this many moved objects.
    static constexpr std::size_t kMostPointsPieced = 16;
    // Of them, lines, rays and segments, each pieced in at most so many strips along it.
    static constexpr std::size_t kMostStraightsPieced = 4;
    static constexpr std::size_t kMostStripsALine = 16;
    // A point, line, ray or segment: what is repainted in pieces when it moves.
    static bool pieced(const Value& value);
    std::optional<std::vector<RectI>> changedSincePainted(const ShownFigure& now) const;
    // What changed without going through updateChanged and lies outside the pieces `painted`
    // is repainted next, lest the view keep a stale piece of the figure there.
    void repaintMissed(const ShownFigure& now, const std::vector<RectI>& painted);
    // Whether more objects changed since the last paint than are worth piecing together,
    // anything but a point changed, or the drawn objects are not those painted; reads the
    // figure without copying it.
    bool movedPastPiecing() const;
    // Repaints what a move of the figure changed, only that when it is small.
    void updateChanged();
    void update();
    RectI rect() const { return {0, 0, size_.width, size_.height}; }

    bool framingFree() const;
    void updateCursor(PointF at, double tolerancePx);

    Host& host_;
    graphics::SizeI size_;
    double ratio_ = 1;
    bool keyboardHeld_ = false;  // the window's focus is here, the window active or not
    std::unique_ptr<Figure> figure_;
    std::unique_ptr<FigureScene> scene_;
    Hand hand_;
    std::optional<ViewWindow> ownWindow_;  // set only by panning or zooming
    std::optional<PointF> panFrom_;
    std::optional<ShownFigure> shown_;
    // The figure as updateChanged last saw it: a paint of the area it asked for needs no
    // further check while the figure is still so.
    std::optional<ShownFigure> requested_;
};

}  // namespace figure::view
