// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// figure-lab's interpreter: one figure, one view of a given size, and the pupil's hand on it.
// Each command line gets exactly one answer line; empty lines and # comments get none. The text
// commands need only the engine; the view's commands (ViewCommands) need the figure view too.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "figure/lang/messages.h"
#include "figure/lang/text.h"
#include "figure/model/figure.h"

namespace figurelab {

// A figure text, or the message that says why it could not be had.
struct FigureSource {
    std::string text;
    std::string error;  // empty when `text` is the figure
    bool ok() const { return error.empty(); }
};

// figure-lab's commands that need the figure view: label, mouse, pick, key Tab and the arrows,
// view, render. LabView.cpp implements them; `render` is written by LabRender.cpp where a
// toolkit can write pictures.
class ViewCommands {
  public:
    explicit ViewCommands(figure::Figure& figure);
    ViewCommands(ViewCommands&&) noexcept;
    ViewCommands& operator=(ViewCommands&&) noexcept;
    ~ViewCommands();

    // Whether `words` (the command split at blanks) is a command of the view.
    static bool isViewCommand(const std::vector<std::string_view>& words);
    // The answer to a view command; nullopt when it is not one.
    std::optional<std::string> run(const std::vector<std::string_view>& words,
                                   std::string_view rest);

  private:
    struct State;
    std::unique_ptr<State> state_;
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

  private:
    explicit Lab(figure::Figure figure);
    std::unique_ptr<figure::Figure> figure_;  // on the heap: the view keeps a reference to it
    ViewCommands view_;
};

// %.12g with a point, whatever the locale; -0 is written 0.
std::string formatNumber(double value);
// A number with a point, whatever the locale; the whole text must be the number.
std::optional<double> parseNumber(std::string_view text);
// words[first..] as exactly `count` numbers.
std::optional<std::vector<double>> parseNumbers(const std::vector<std::string_view>& words,
                                                std::size_t first, std::size_t count);
// The answer to a command that failed.
std::string errorAnswer(std::string_view message);
// The messages that several commands give, in French as the engine's are.
std::string usage(std::string_view syntax);  // "utilisation : drag NOM X Y"
std::string oneName(std::string_view verb);  // a command given other than one name
std::string noObject(const figure::Figure& f, std::string_view name);

}  // namespace figurelab
