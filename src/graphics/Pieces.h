// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pieces of a surface to repaint, kept apart while few: each repaint of a piece is a paint
// of all that lies under it, so pieces whose bounds cover no more than they do together become
// their bounds; past a few dozen, all are one.

#include <cstddef>
#include <vector>

#include "graphics/Geometry.h"

namespace graphics {

inline constexpr std::size_t kMostPieces = 48;

// Adds `piece` to `pieces` (none of which merges with another), merging it with those it
// merges with.
inline void addPiece(std::vector<RectI>& pieces, RectI piece) {
    if (piece.isEmpty()) return;
    const auto area = [](const RectI& a) { return double(a.width) * double(a.height); };
    for (std::size_t i = 0; i < pieces.size();) {
        const RectI& e = pieces[i];
        if (e.intersected(piece) == piece) return;
        const RectI bounds = e.united(piece);
        if (area(bounds) <= area(e) + area(piece)) {
            piece = bounds;
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
            continue;
        }
        ++i;
    }
    pieces.push_back(piece);
    if (pieces.size() > kMostPieces) {
        RectI all;
        for (const RectI& p : pieces) all = all.united(p);
        pieces = {all};
    }
}

// The same for pieces that came together (a toolkit's region comes in bands).
inline void coalesce(std::vector<RectI>& pieces) {
    std::vector<RectI> merged;
    merged.reserve(pieces.size());
    for (const RectI& piece : pieces) addPiece(merged, piece);
    pieces.swap(merged);
}

}  // namespace graphics
