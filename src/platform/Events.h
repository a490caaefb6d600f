#pragma once

namespace platform {

// Runs the handlers of every window event that is waiting (clicks, moves, paints), then returns.
void processPendingEvents();

}  // namespace platform
