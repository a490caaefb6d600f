#pragma once
// A live figure in a widget: paints it (antialiased, at the device pixel ratio), and lets the
// pupil drag its free points with the mouse, touch or keyboard. The frame's visible window is
// mapped onto the widget.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "figure/model/figure.h"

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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<Figure> figure_;
};

}  // namespace figure::view
