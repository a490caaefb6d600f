// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the painter and the hand read and move of a figure. FigureScene adapts figure::Figure;
// tests stand in for it to pin the view's own rules apart from the engine's.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/model/figure.h"

namespace figure::view {

class Scene {
  public:
    virtual ~Scene() = default;
    virtual void forEachObject(const std::function<void(const ObjectView&)>& visit) const = 0;
    virtual std::optional<double> number(std::string_view name) const = 0;
    virtual std::optional<Vec> point(std::string_view name) const = 0;
    virtual ViewWindow window() const = 0;
    virtual bool framingLocked() const = 0;
    virtual bool moveChangesDrawing(std::string_view name) const = 0;
    virtual std::vector<std::string> driversOf(std::string_view name) const = 0;
    virtual DragResult drag(std::string_view name, Vec target) = 0;
    // A copy to try drags on: what is done to it never shows in this scene.
    virtual std::unique_ptr<Scene> scratch() const = 0;
};

class FigureScene final : public Scene {
  public:
    explicit FigureScene(Figure& figure) : figure_(&figure) {}
    explicit FigureScene(std::unique_ptr<Figure> own) : own_(std::move(own)), figure_(own_.get()) {}
    void forEachObject(const std::function<void(const ObjectView&)>& visit) const override {
        figure_->forEachObject(visit);
    }
    std::optional<double> number(std::string_view name) const override {
        return figure_->number(name);
    }
    std::optional<Vec> point(std::string_view name) const override { return figure_->point(name); }
    ViewWindow window() const override { return figure_->window(); }
    bool framingLocked() const override { return figure_->framingLocked(); }
    bool moveChangesDrawing(std::string_view name) const override {
        return figure_->moveChangesDrawing(name);
    }
    std::vector<std::string> driversOf(std::string_view name) const override {
        return figure_->driversOf(name);
    }
    DragResult drag(std::string_view name, Vec target) override {
        return figure_->drag(name, target);
    }
    std::unique_ptr<Scene> scratch() const override {
        return std::make_unique<FigureScene>(std::make_unique<Figure>(*figure_));
    }

  private:
    std::unique_ptr<Figure> own_;  // a scratch copy's own figure
    Figure* figure_;
};

}  // namespace figure::view
