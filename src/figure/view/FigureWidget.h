// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A live figure in a widget: paints it (antialiased, at the device pixel ratio), and lets the
// pupil drag its free points with the mouse, touch or keyboard. The frame's visible window is
// mapped onto the widget.

#include <QRegion>
#include <QWidget>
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
#include "figure/view/ViewMapping.h"

namespace figure::view {

class FigureWidget : public QWidget {
    Q_OBJECT
  public:
    explicit FigureWidget(QWidget* parent = nullptr);
    ~FigureWidget() override;

    // Reads a figure text (UTF-8). On error the widget keeps its former figure (or none).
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

    // The keyboard's stops in the figure, in the order Tab visits them: the drawn names of the
    // movable points. Which stop comes next is the host's: Tab is not handled here.
    std::vector<std::string> keyboardPoints() const;
    // The point that has the keyboard, or "" when the widget does not have it or none is chosen.
    std::string keyboardPoint() const;
    // Gives the keyboard to this widget on one of keyboardPoints(); false when it is none.
    bool focusPoint(std::string_view shown);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // What one drawn object looked like when it was last painted.
    struct Shown {
        std::string name;
        Value value;
        Style style;
        std::optional<std::vector<LabelRun>> label;
        std::optional<FrameValue> clip;
    };
    // What the widget last painted, and how.
    struct ShownFigure {
        std::vector<Shown> objects;
        ViewWindow window;
        QSize size;
        double ratio = 0;
        std::string focused;
    };
    ShownFigure shownNow() const;
    // The same framing, focus and number of drawn objects.
    static bool sameView(const ShownFigure& a, const ShownFigure& b);
    static bool sameFigure(const ShownFigure& a, const ShownFigure& b);
    // The area that differs between what was painted and the figure now; nullopt when the
    // difference cannot be bounded by less than the whole view, or would cost more to bound
    // than to paint: beyond a quarter of the view or this many moved points.
    static constexpr std::size_t kMostPointsPieced = 16;
    std::optional<QRegion> changedSincePainted(const ShownFigure& now) const;
    // Whether more objects changed since the last paint than are worth piecing together, or
    // the drawn objects are not those painted; reads the figure without copying it.
    bool movedPastPiecing() const;
    // Repaints what a move of the figure changed, only that when it is small.
    void updateChanged();

    bool framingFree() const;
    void updateCursor(QPointF at, double tolerancePx);

    std::unique_ptr<Figure> figure_;
    std::unique_ptr<FigureScene> scene_;
    Hand hand_;
    std::optional<ViewWindow> ownWindow_;  // set only by panning or zooming
    std::optional<QPointF> panFrom_;
    std::optional<ShownFigure> shown_;
    // The figure as updateChanged last saw it: a paint of the area it asked for needs no
    // further check while the figure is still so.
    std::optional<ShownFigure> requested_;
};

}  // namespace figure::view
