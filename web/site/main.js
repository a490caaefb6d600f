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
  // What the page shows, read-only, for its tests and benchmarks (tests/web/README.md).
  window.trivellePage = {
    state: () => module.pageState(),
    figureToPage: (n, x, y) => module.figureToPage(n, x, y),
    figureNumber: (n, name) => module.figureNumber(n, name),
    figurePoint: (n, name) => module.figurePoint(n, name),
    wasmBytes: () => module.HEAP8.buffer.byteLength,
  };
  document.querySelector('canvas').dataset.ready = 'true';
})();
