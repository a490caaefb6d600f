#pragma once
// figure-lab's interpreter: one figure, one view of a given size, and the pupil's hand on it.
// Each command line gets exactly one answer line; empty lines and # comments get none.
// Built with FIGURE_LAB_TEXT_ONLY (the WebAssembly build, until the view builds without Qt), the
// commands that need the view answer kNeedsView.

#ifndef FIGURE_LAB_TEXT_ONLY
#include <QSize>
#endif
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "figure/model/figure.h"
#ifndef FIGURE_LAB_TEXT_ONLY
#include "figure/view/Hand.h"
#include "figure/view/Scene.h"
#endif

namespace figurelab {

inline constexpr std::string_view kNeedsView = "error: not in this build (needs the figure view)";

class Lab {
  public:
    static std::variant<Lab, figure::Error> fromText(std::string_view text);
    // The figure text of an activity, or an error message when it has none.
    static std::variant<std::string, std::string> activityText(int activity);

    Lab(Lab&&) noexcept;
    Lab& operator=(Lab&&) noexcept;
    ~Lab();

    std::optional<std::string> run(std::string_view line);

    figure::Figure& figure() { return *figure_; }
#ifndef FIGURE_LAB_TEXT_ONLY
    QSize viewSize() const {
        return viewSize_;
    }
#endif

  private:
    explicit Lab(figure::Figure figure);
    std::unique_ptr<figure::Figure> figure_;
#ifndef FIGURE_LAB_TEXT_ONLY
    std::unique_ptr<figure::view::FigureScene> scene_;
    figure::view::Hand hand_;
    QSize viewSize_{1500, 1000};
#endif
};

// %.12g with a point, whatever the locale; -0 is written 0.
std::string formatNumber(double value);
// A number with a point, whatever the locale; the whole text must be the number.
std::optional<double> parseNumber(std::string_view text);

}  // namespace figurelab
