// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// figure-lab without the figure view (a build without Qt): its commands get an error, so that a
// scenario that needs them fails loudly instead of answering something else.
#include "figure-lab/Lab.h"

namespace figurelab {

struct ViewCommands::State {};

ViewCommands::ViewCommands(figure::Figure&) {}
ViewCommands::ViewCommands(ViewCommands&&) noexcept = default;
ViewCommands& ViewCommands::operator=(ViewCommands&&) noexcept = default;
ViewCommands::~ViewCommands() = default;

bool ViewCommands::available() {
    return false;
}

std::optional<std::string> ViewCommands::run(const std::vector<std::string_view>& words,
                                             std::string_view) {
    if (!isViewCommand(words)) return std::nullopt;
    return errorAnswer(std::string(words.front()) +
                       " needs the figure view, and this figure-lab was built without it");
}

}  // namespace figurelab
