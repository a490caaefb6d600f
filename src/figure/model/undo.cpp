// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/model/undo.h"

namespace figure::model {

// Copies each part of the state before its first change, then either writes the copies back or has
// the touched objects recomputed. The constructor notes sizes and the structure version and points
// the state at this log; edit, editSettings and changedValue reach the log through that pointer
// and record nothing when it is null. Each save must come before the change it covers. The
// destructor only clears the pointer: it undoes nothing by itself.
UndoLog::UndoLog(State& s)
    : s_(s),
      nodeCount_(s.nodes.size()),
      orderCount_(s.order.size()),
      structureVersion_(s.structureVersion) {
    s_.undo = this;
}

UndoLog::~UndoLog() {
    s_.undo = nullptr;
}

void UndoLog::saveNode(int node) {
    // Added objects vanish when undo shrinks the vectors, so they need no copy. A second insert
    // fails, which keeps the oldest copy.
    if (static_cast<size_t>(node) >= nodeCount_ || !saved_.insert(node).second) return;
    nodes_.emplace_back(node, s_.nodes[static_cast<size_t>(node)]);
    values_.emplace_back(node, s_.values[static_cast<size_t>(node)]);
}

void UndoLog::saveSettings() {
    if (settings_) return;
    settings_ =
        Settings{s_.magnets, s_.memo, s_.window, s_.framingLocked, s_.degrees, s_.forbiddenOptions};
}

void UndoLog::saveOrder() {
    if (!order_) order_.emplace(s_.order, s_.rank);
}

void UndoLog::addedName(std::string name) {
    names_.push_back(std::move(name));
}

void UndoLog::undo() {
    // Latest first, though each object is saved once.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        s_.nodes[static_cast<size_t>(it->first)] = std::move(it->second);
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        s_.values[static_cast<size_t>(it->first)] = std::move(it->second);
    s_.nodes.resize(nodeCount_);
    s_.values.resize(nodeCount_);
    for (const std::string& n : names_) s_.names.erase(n);
    if (settings_) {
        s_.magnets = std::move(settings_->magnets);
        s_.memo = std::move(settings_->memo);
        s_.window = settings_->window;
        s_.framingLocked = settings_->framingLocked;
        s_.degrees = settings_->degrees;
        s_.forbiddenOptions = std::move(settings_->forbiddenOptions);
    }
    if (order_) {
        // Rebuilt from scratch: the drag's ready lists went with the old order.
        s_.order = std::move(order_->first);
        s_.rank = std::move(order_->second);
        ++s_.structureVersion;
    } else {
        // Only appended to: the lists made before still hold.
        s_.order.resize(orderCount_);
        s_.rank.resize(nodeCount_);
        s_.structureVersion = structureVersion_;
    }
    s_.downstream.resize(nodeCount_);
    s_.downstreamVersion.resize(nodeCount_);
    s_.pending.resize(nodeCount_);
    s_.stamp.resize(nodeCount_);
    s_.undo = nullptr;
}

// Passing nodeCount_ as the first new object gets the appended objects computed without a call to
// recompute for them.
void UndoLog::commit() {
    s_.undo = nullptr;
    if (everything_)
        evaluateAll(s_);
    else
        evaluateChanged(s_, recompute_, nodeCount_);
}

// The reference points into the vector, so appending an object can leave it dangling: take it
// again after an append.
Node& edit(State& s, int node) {
    if (s.undo) s.undo->saveNode(node);
    return s.nodes[static_cast<size_t>(node)];
}

void editSettings(State& s) {
    if (s.undo) s.undo->saveSettings();
}

void changedValue(State& s, int node) {
    if (s.undo) s.undo->recompute(node);
}

}  // namespace figure::model
