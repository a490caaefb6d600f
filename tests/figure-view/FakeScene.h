// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scene whose objects, driver links and drag outcome a test sets by hand, so the view's own
// rules can be pinned apart from the engine's.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "figure/view/Scene.h"

namespace figure::view::testing {

struct FakeObject {
    FakeObject(std::string n, Value v, Style s = {}, bool free = false)
        : name(std::move(n)), value(std::move(v)), style(s), isFree(free) {}
    std::string name;
    Value value;
    Style style;
    bool isFree = false;
    bool isLocked = false;
    std::optional<std::string> substitution;
    std::optional<FrameValue> clip;
};

inline Style coloured(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Style s;
    s.hasColor = true;
    s.color = {r, g, b};
    return s;
}

class FakeScene final : public Scene {
  public:
    std::vector<FakeObject> objects;
    ViewWindow view{0, 10, 10};
    bool locked = true;
    std::map<std::string, std::vector<std::string>> drivers;  // by point
    std::vector<std::string> heldByMagnetism;  // free points whose own move changes nothing
    std::map<std::string, double> numbers;
    std::vector<std::pair<std::string, Vec>> drags;  // every drag asked for
    // Points that keep an offset from another, by the other's name, as a translation's image
    // does: a drag of the other moves them too.
    std::map<std::string, std::vector<std::pair<std::string, Vec>>> followers;
    // Whatever else a drag changes, by the name dragged and where to.
    std::function<void(FakeScene&, std::string_view, Vec)> afterDrag;

    FakeObject& add(FakeObject o) {
        objects.push_back(std::move(o));
        return objects.back();
    }
    FakeObject& freePoint(std::string name, Vec p, Style style = {}) {
        return add({std::move(name), PointValue{p}, style, true});
    }
    FakeObject* find(std::string_view name) {
        for (auto& o : objects) {
            if (o.name == name) return &o;
        }
        return nullptr;
    }

    void forEachObject(const std::function<void(const ObjectView&)>& visit) const override {
        for (const auto& o : objects) {
            visit(ObjectView{o.name, o.value, o.style, o.isFree, o.isLocked,
                             o.substitution ? &*o.substitution : nullptr,
                             o.clip ? &*o.clip : nullptr});
        }
    }
    std::optional<double> number(std::string_view name) const override {
        auto it = numbers.find(std::string(name));
        if (it == numbers.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Vec> point(std::string_view name) const override {
        for (const auto& o : objects) {
            if (o.name != name) continue;
            if (auto* p = std::get_if<PointValue>(&o.value)) return p->p;
        }
        return std::nullopt;
    }
    ViewWindow window() const override { return view; }
    bool framingLocked() const override { return locked; }
    bool moveChangesDrawing(std::string_view name) const override {
        for (const auto& held : heldByMagnetism) {
            if (held == name) return false;
        }
        return true;
    }
    std::vector<std::string> driversOf(std::string_view name) const override {
        auto it = drivers.find(std::string(name));
        return it == drivers.end() ? std::vector<std::string>{} : it->second;
    }
    DragResult drag(std::string_view name, Vec target) override {
        drags.emplace_back(std::string(name), target);
        FakeObject* o = find(name);
        if (!o) return DragResult::Unknown;
        if (o->isLocked) return DragResult::Locked;
        o->value = PointValue{target};
        if (auto it = followers.find(std::string(name)); it != followers.end()) {
            for (const auto& [follower, offset] : it->second) {
                if (FakeObject* f = find(follower))
                    f->value = PointValue{{target.x + offset.x, target.y + offset.y}};
            }
        }
        if (afterDrag) afterDrag(*this, name, target);
        return DragResult::Ok;
    }
    std::unique_ptr<Scene> scratch() const override {
        auto copy = std::make_unique<FakeScene>(*this);
        copy->drags.clear();
        return copy;
    }
};

}  // namespace figure::view::testing
