// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The browser adapter: the port on one HTML canvas filling the page, through Emscripten. The
// page's viewport is the screen (CSS pixels, devicePixelRatio, 96 dpi logical); a window draws on
// the canvas at its own rectangle and the page's background shows around it (one larger than
// the viewport is shown whole, scaled down: pageScale()); maximise is the browser's full screen,
// and a page neither minimises nor closes itself.
//
// What the browser cannot do as a desktop does:
// - processPendingEvents() runs the tasks posted through post() that are waiting, and nothing
//   else: the browser hands over input, resizes and frames only once the running handler has
//   returned to its event loop, so none of them can be run from inside one. A loop waiting on
//   processPendingEvents() for user input would never end in a page.
// - quit() does nothing: a page is closed by whoever opened it, never by itself.
// - Canvas paths are always antialiased: a stroke asked for without antialiasing is placed on
//   device pixel centres (and drawn as whole pixels when it is horizontal or vertical), so it
//   looks as the desktop's aliased one wherever that is possible.
//
// Images keep their pixels in WebAssembly memory, where the program reads and writes them in
// place. Their painters draw fills of whole pixels there directly; whatever needs the canvas
// (text, curves, slanted strokes) is drawn on a scratch canvas holding a copy of the image (of
// the call's bounding box, for an image as large as a figure), which stays there for the calls
// that follow, whatever painter makes them, and is copied back when the image's pixels are next
// asked for, or when the painter is flushed before writing into them: a picture box printed word
// by word costs one copy each way, not one per word.

#include <memory>

#include "platform/port/Backend.h"

namespace platform::web {

std::unique_ptr<Backend> makeBackend();

// How a window painter shows an Image that is not scaled: putImageData straight onto the canvas
// where the image is opaque (the default), or always through a scratch canvas and drawImage.
// For the benchmark that weighs them.
enum class BlitMode { Auto, DrawImage };
void setBlitMode(BlitMode mode);

// How large a window of this adapter is shown: a pixel of the screen is this many CSS pixels of
// the page, from its top-left corner; 1 while the window fits the viewport. Its pointer events
// come back through the same scale, and its device pixel ratio is the page's times it.
double pageScale(const NativeWindow& window);

}  // namespace platform::web
