// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// Starts the page: the offline cache, the fonts, then the WebAssembly module and what shows it.

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('Trivelle: no offline copy:', error);
  });
}

(async () => {
  // The canvas measures and draws text with the served fonts: they must be there first.
  await Promise.all([
    document.fonts.load('16px "Comic Neue"'),
    document.fonts.load('16px "DejaVu Sans"'),
  ]);
  // The module's main() makes the window on the canvas and lays it out; the page's events drive
  // it from then on.
  const module = await TrivelleModule();
  // For the tests and the benchmark: what the window saw, where the square to drag is (CSS
  // pixels) and the WebAssembly memory's size. TEMPORARY, with the demonstration it reads.
  window.trivellePage = {
    state: () => module.demoState(),
    freePoint: () => {
      const s = module.demoState();
      return { x: s.window.x + s.square.x + s.square.width / 2, y: s.window.y + s.square.y + s.square.height / 2 };
    },
    wasmBytes: () => module.HEAP8.buffer.byteLength,
  };
})();
