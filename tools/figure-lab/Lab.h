#pragma once
// figure-lab's interpreter: one figure, one view of a given size, and the pupil's hand on it.
// Each command line gets exactly one answer line; empty lines and # comments get none.

#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "figure/model/figure.h"
#include "figure/view/Hand.h"
#include "figure/view/Scene.h"

namespace figurelab {

// A figure text, or the message that says why it could not be had.
struct FigureSource {
    std::string text;
    std::string error;  // empty when `text` is the figure
    bool ok() const { return error.empty(); }
};

class Lab {
  public:
    static std::variant<Lab, figure::Error> fromText(std::string_view text);
    // The figure text of an activity, or why there is none.
    static FigureSource activityText(int activity);

    Lab(Lab&&) noexcept;
    Lab& operator=(Lab&&) noexcept;
    ~Lab();

    std::optional<std::string> run(std::string_view line);

    figure::Figure& figure() { return *figure_; }
    QSize viewSize() const { return viewSize_; }

  private:
    explicit Lab(figure::Figure figure);
    std::unique_ptr<figure::Figure> figure_;
    std::unique_ptr<figure::view::FigureScene> scene_;
    figure::view::Hand hand_;
    QSize viewSize_{1500, 1000};
};

// %.12g with a point, whatever the locale; -0 is written 0.
std::string formatNumber(double value);
// A number with a point, whatever the locale; the whole text must be the number.
std::optional<double> parseNumber(std::string_view text);

}  // namespace figurelab
