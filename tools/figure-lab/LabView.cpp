// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// figure-lab's view commands, on the figure view and the pupil's hand. Only `render` needs a
// toolkit to write its picture (LabRender.cpp); the others run wherever the engine does.
#include <cmath>

#include "figure-lab/Lab.h"
#include "figure-lab/Render.h"
#include "figure/view/Hand.h"
#include "figure/view/LabelMarkup.h"
#include "figure/view/Scene.h"
#include "figure/view/ViewMapping.h"

namespace figurelab {

using figure::view::Hand;
using graphics::PointF;

// Answers the view commands by moving a hand over a scene built on the figure. Coordinates in a
// command are in the figure's frame; each run builds a mapping from the figure's window and the
// view size, and what goes to the hand is in view pixels. The scene, the hand and the view size
// last from one command to the next, so an arrow key acts on the focus an earlier Tab left, and
// `view` changes the pixels of the commands after it. State refers to the figure without owning
// it: the figure must outlive it and keep its address.
struct ViewCommands::State {
    explicit State(figure::Figure& f) : figure(f), scene(f) {}
    figure::Figure& figure;
    figure::view::FigureScene scene;
    Hand hand;
    graphics::SizeI viewSize{1500, 1000};
};

// The state sits on the heap, so moving a ViewCommands hands over the pointer and the scene and
// hand stay where they are. A moved-from object has no state and must not be run.
ViewCommands::ViewCommands(figure::Figure& figure) : state_(std::make_unique<State>(figure)) {}
ViewCommands::ViewCommands(ViewCommands&&) noexcept = default;
ViewCommands& ViewCommands::operator=(ViewCommands&&) noexcept = default;
ViewCommands::~ViewCommands() = default;

std::optional<std::string> ViewCommands::run(const std::vector<std::string_view>& ws,
                                             std::string_view rest) {
    if (!isViewCommand(ws)) return std::nullopt;
    const std::string_view verb = ws.front();
    figure::Figure& figure = state_->figure;
    figure::view::FigureScene& scene = state_->scene;
    Hand& hand = state_->hand;
    const figure::view::ViewMapping mapping(
        figure.window(), {double(state_->viewSize.width), double(state_->viewSize.height)});

    if (verb == "label") {
        if (ws.size() != 2) return errorAnswer(oneName("label"));
        if (!figure.has(ws[1])) return errorAnswer(noObject(figure, ws[1]));
        // Stays empty when the object is hidden, is not a point or has no label; these cases
        // answer "none", while an unknown name was already an error.
        std::optional<std::string> shown;
        scene.forEachObject([&](const figure::ObjectView& o) {
            if (o.name != ws[1] || o.style.hidden ||
                !std::holds_alternative<figure::PointValue>(o.value)) {
                return;
            }
            auto runs = figure::view::pointLabel(
                o, [&figure](std::string_view n) { return figure.number(n); });
            if (runs) shown = figure::view::plainLabel(*runs);
        });
        return shown && !shown->empty() ? *shown : "none";
    }
    if (verb == "mouse" || verb == "touch") {
        auto v = parseNumbers(ws, 1, 4);
        if (!v) return errorAnswer(usage(std::string(verb) + " X1 Y1 X2 Y2"));
        const PointF from = mapping.toView({(*v)[0], (*v)[1]});
        const PointF to = mapping.toView({(*v)[2], (*v)[3]});
        const bool touch = verb == "touch";
        // A press that grabs nothing ends the command here, so move and release only follow a
        // successful grab.
        if (!hand.press(scene, mapping, from, figure::view::hitTolerancePx(mapping.size(), touch),
                        touch ? figure::view::kTouchReachPx : figure::view::kMouseReachPx))
            return "none";
        // Copied before the move and the release, so the answer does not depend on what they leave
        // in the hand.
        const std::string grabbed = hand.grabbed()->moved;
        hand.move(scene, mapping, to);
        hand.release(scene, mapping, to);
        return grabbed;
    }
    if (verb == "pick") {
        auto v = parseNumbers(ws, 1, 2);
        if (!v) return errorAnswer(usage("pick X Y"));
        // Asks what would be grabbed without going through the kept hand, and with the mouse's
        // tolerance.
        auto grab = Hand::pick(scene, mapping, mapping.toView({(*v)[0], (*v)[1]}),
                               figure::view::hitTolerancePx(mapping.size(), false));
        return grab ? grab->moved : "none";
    }
    if (verb == "key") {
        std::string_view key = ws[1];
        // Tested before the prefix is cut below, or Shift+Tab would end up among the arrows as an
        // unknown key.
        if (key == "Tab" || key == "Shift+Tab") {
            if (!hand.focusNext(scene, key == "Tab")) return "none";
            return hand.focused();
        }
        double step = figure::view::kKeyStepPx;
        // Shift+Left becomes Left with a step of 1, so its delta is {-1, 0}.
        if (key.starts_with("Shift+")) {
            key.remove_prefix(6);
            step = 1;
        }
        PointF delta;
        if (key == "Left") {
            delta = {-step, 0};
        } else if (key == "Right") {
            delta = {step, 0};
        } else if (key == "Up") {
            // View pixels count downwards, so Up is a negative y.
            delta = {0, -step};
        } else if (key == "Down") {
            delta = {0, step};
        } else {
            // Quotes the word as typed, with the Shift+ that `key` may have lost.
            return errorAnswer(figure::lang::quote(ws[1]) + " n'est pas une touche connue");
        }
        return hand.nudge(scene, mapping, delta) ? "ok" : "none";
    }
    if (verb == "view") {
        auto v = parseNumbers(ws, 1, 2);
        // The missing-numbers test comes first because the others read them. 1 and 16384 pass, 0
        // and 800.5 do not, so the casts to int below lose nothing.
        if (!v || (*v)[0] < 1 || (*v)[1] < 1 || (*v)[0] > 16384 || (*v)[1] > 16384 ||
            (*v)[0] != std::floor((*v)[0]) || (*v)[1] != std::floor((*v)[1])) {
            return errorAnswer(usage("view W H") + " (pixels entiers, de 1 à 16384)");
        }
        state_->viewSize = {static_cast<int>((*v)[0]), static_cast<int>((*v)[1])};
        return "ok";
    }
    // render
    const std::size_t start = rest.find_first_not_of(" \t");
    // Taken from the raw rest of the line and not from the split words, so blanks inside a file
    // name survive; those around it and a final carriage return go.
    const std::size_t end = rest.find_last_not_of(" \t\r");
    const std::string_view file =
        start == std::string_view::npos ? "" : rest.substr(start, end - start + 1);
    if (file.empty()) return errorAnswer(usage("render FICHIER.png"));
    if (auto failed = renderFigure(scene, mapping, state_->viewSize, file))
        return errorAnswer(*failed);
    return "ok";
}

}  // namespace figurelab
