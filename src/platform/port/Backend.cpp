// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/port/Backend.h"

#include <stdexcept>

namespace platform {
namespace {

std::unique_ptr<Backend>& installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

Backend& backend() {
    // A control made before main() chose an adapter is a programming error, not a user's.
    if (!installed()) throw std::logic_error("no platform backend installed");
    return *installed();
}

void NativeWindowEvents::nativePaintPieces(Painter& painter, const std::vector<RectI>& pieces) {
    RectI bounds;
    for (const RectI& piece : pieces) bounds = bounds.united(piece);
    if (!bounds.isEmpty()) nativePaint(painter, bounds);
}

void installBackend(std::unique_ptr<Backend> backend) {
    installed() = std::move(backend);
}

}  // namespace platform
