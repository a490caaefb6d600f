// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The undo log of one run-time statement. A statement is applied to the live figure in place;
// the log keeps what it is about to change (each object as it was before its first change, the
// figure-wide settings, the names and objects it adds), so that a refused statement is undone
// in time proportional to what it touched, and an accepted one recomputes only that.

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "figure/model/state.h"

namespace figure::model {

class UndoLog {
  public:
    // Starts recording the changes made to `s`, until commit or undo.
    explicit UndoLog(State& s);
    ~UndoLog();
    UndoLog(const UndoLog&) = delete;
    UndoLog& operator=(const UndoLog&) = delete;

    // Before an object of the figure changes (objects this statement added need nothing).
    void saveNode(int node);
    // Before the magnetism, memo, window, flags or options change.
    void saveSettings();
    // Before the order is rebuilt from scratch.
    void saveOrder();
    void addedName(std::string name);
    // The object's value must be recomputed, and what follows it; or every value.
    void recompute(int node) { recompute_.push_back(node); }
    void recomputeAll() { everything_ = true; }
    void redefined(int node) { redefined_.push_back(node); }

    const std::vector<int>& redefinedNodes() const { return redefined_; }

    // Puts the figure back as it was when recording began.
    void undo();
    // Keeps the changes and recomputes what they touched.
    void commit();

  private:
    struct Settings {
        std::vector<Magnet> magnets;
        Memo memo;
        ViewWindow window;
        bool framingLocked;
        bool degrees;
        std::vector<int> forbiddenOptions;
    };

    State& s_;
    size_t nodeCount_;
    size_t orderCount_;
    std::uint32_t structureVersion_;
    std::unordered_set<int> saved_;
    std::vector<std::pair<int, Node>> nodes_;
    std::vector<std::pair<int, Value>> values_;
    std::vector<std::string> names_;
    std::optional<Settings> settings_;
    std::optional<std::pair<std::vector<int>, std::vector<int>>> order_;  // order and ranks
    std::vector<int> recompute_;
    std::vector<int> redefined_;
    bool everything_ = false;
};

// The object, ready to be changed: saved first while a run-time statement is applied.
Node& edit(State& s, int node);
// The figure-wide settings, ready to be changed.
void editSettings(State& s);
// The object's value changes: recompute it and what follows it after the statement.
void changedValue(State& s, int node);

}  // namespace figure::model
