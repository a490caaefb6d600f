// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// figure-lab's interpreter as a module for Node: web/lab/run-scenarios.mjs feeds it the scenario
// files and checks its answers.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "figure-lab/Lab.h"
#include "figure-lab/Scenario.h"

namespace {

using emscripten::val;

class NodeLab {
  public:
    // An empty string when the figure was read, else "LINE: MESSAGE".
    std::string load(const std::string& text) {
        auto made = figurelab::Lab::fromText(text);
        if (auto* e = std::get_if<figure::Error>(&made)) {
            lab_.reset();
            return std::to_string(e->line) + ": " + e->message;
        }
        lab_ = std::make_unique<figurelab::Lab>(std::move(std::get<figurelab::Lab>(made)));
        return {};
    }
    // The answer line, or undefined for a blank or comment line.
    val run(const std::string& line) {
        if (!lab_) return val("error: aucune figure n'est chargée");
        auto answer = lab_->run(line);
        return answer ? val(*answer) : val::undefined();
    }

  private:
    std::unique_ptr<figurelab::Lab> lab_;
};

// The figure text of activity n, or null with the reason in `error` of the result.
val activityText(int n) {
    const figurelab::FigureSource found = figurelab::Lab::activityText(n);
    val out = val::object();
    if (found.ok()) {
        out.set("text", found.text);
    } else {
        out.set("error", found.error);
    }
    return out;
}

bool answerMatches(const std::string& expected, const std::string& answer) {
    return figurelab::answerMatches(expected, answer);
}

}  // namespace

EMSCRIPTEN_BINDINGS(figure_lab) {
    emscripten::class_<NodeLab>("Lab")
        .constructor<>()
        .function("load", &NodeLab::load)
        .function("run", &NodeLab::run);
    emscripten::function("activityText", &activityText);
    emscripten::function("answerMatches", &answerMatches);
}
