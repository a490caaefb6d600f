// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run in the page before its own scripts: when the module was compiled and instantiated, when
// the canvas said it was ready and the frame after, into window.loadTimes.
export function markLoad() {
  const times = (window.loadTimes = {});
  const mark = (name) => { if (!(name in times)) times[name] = performance.now(); };
  for (const f of ['compileStreaming', 'compile', 'instantiateStreaming', 'instantiate']) {
    const original = WebAssembly[f];
    WebAssembly[f] = function (...args) {
      mark(`${f} start`);
      const result = original.apply(this, args);
      result.then(() => mark(`${f} end`), () => {});
      return result;
    };
  }
  new MutationObserver((changes, observer) => {
    if (!document.querySelector('canvas[data-ready="true"]')) return;
    observer.disconnect();
    mark('ready');
    requestAnimationFrame(() => mark('first frame'));
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

// The same as a script's text, for a driver that takes one.
export const markLoadScript = `(${markLoad})();`;
