// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The memo (the R key) and the parameters it keeps.

#include <optional>
#include <string_view>

#include "figure/model/state.h"

namespace figure::model {

// The three memo numbers of the frame of coordinates and back.
void windowToMemo(const ViewWindow& w, double out[3]);
std::optional<ViewWindow> memoToWindow(const double in[3]);

// Number of memo parameters an object takes (0 if it cannot be memorised).
int memoArity(const State& s, int node);

// Puts the memorised objects back (the R key).
void restoreMemo(State& s);

// The statements: "Objet libre X, paramètres: ...", "NAME (touche R) position mémorisée de ...",
// "Paramètres pour NAME: ...".
Status applyFreeParams(State& s, std::string_view rest);
Status applyMemoList(State& s, std::string_view memoName, std::string_view list);
Status applyMemoParams(State& s, std::string_view memoName, std::string_view numbers);

}  // namespace figure::model
