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
  const module = await TrivelleModule();
  // PLACEHOLDER: the browser adapter of the platform port will take the canvas here.
  trivellePlaceholder.start(module, document.getElementById('window'));
})();
