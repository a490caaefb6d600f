// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// Starts the page: the WebAssembly module compiling while the fonts arrive, the program once both
// are there, the offline cache after the first frame.

// When the program cannot start here (no WebAssembly, a file that did not come), the pupil sees
// a line saying so in place of a blank page, and the console says why.
function trouble(error) {
  console.error('Trivelle: the program did not start:', error);
  const message = document.getElementById('trouble');
  if (message) message.hidden = false;
}

// The canvas measures and draws text with the served fonts: main() must not run before them.
const fonts = Promise.all([
  document.fonts.load('16px "Comic Neue"'),
  document.fonts.load('16px "DejaVu Sans"'),
]);
// Fetched since the page's head asked for it (index.html preloads it), compiled as it arrives.
const compiled = (async () => {
  const response = fetch('trivelle.wasm', { credentials: 'same-origin' });
  try {
    return await WebAssembly.compileStreaming(response);
  } catch (error) {
    // A server that does not say application/wasm: compiled from the whole file instead.
    console.warn('Trivelle: no streaming compilation:', error);
    return WebAssembly.compile(await (await fetch('trivelle.wasm')).arrayBuffer());
  }
})();
// A failure is told where the program waits for the module, in start().
compiled.catch(() => {});

// Both scripts run as soon as they arrive (async), this one so that the above start sooner; the
// program starts once the module's glue has run too.
async function start() {
  // The module's main() makes the window on the canvas and lays it out; the page's events drive
  // it from then on. It is called from here rather than by the runtime, whose exit() after it
  // throws to unwind the stack: a few milliseconds of the first frame.
  const module = await TrivelleModule({
    noInitialRun: true,
    instantiateWasm(imports, done) {
      Promise.all([compiled, fonts])
        .then(([wasm]) => WebAssembly.instantiate(wasm, imports).then((instance) => done(instance, wasm)))
        .catch(trouble);
      return {};
    },
  });
  module._main(0, 0);
  // Inside a school's platform (scorm.js, in the package only): what it kept of the pupil's
  // successes is given back to the window, and each new one is told to it.
  if (window.trivellePlatform) {
    const set = JSON.parse(module.ccall('tv_page_set', 'string', [], []));
    for (const [n, frozen] of window.trivellePlatform.start(set.count, set.fingerprint)) {
      const values = Object.entries(frozen).map(([name, value]) => `${name}=${value}`).join(',');
      module.ccall('tv_page_restore', null, ['number', 'string'], [n, values]);
    }
  }
  // What the page shows, read-only, for its tests and benchmarks (tests/web/README.md): the
  // module answers in JSON.
  const ask = (name, types, args) => JSON.parse(module.ccall(name, 'string', types, args));
  window.trivellePage = {
    state: () => ask('tv_page_state', [], []),
    figureToPage: (n, x, y) => ask('tv_page_figure_to_page', ['number', 'number', 'number'], [n, x, y]),
    figureNumber: (n, name) => ask('tv_page_figure_number', ['number', 'string'], [n, String(name)]),
    figurePoint: (n, name) => ask('tv_page_figure_point', ['number', 'string'], [n, String(name)]),
    wasmBytes: () => module.HEAP8.buffer.byteLength,
  };
  document.querySelector('canvas').dataset.ready = 'true';
  // Installing the offline copy fetches every file again: not while the page is still coming.
  // A platform serves the package from its own addresses, online by nature: no offline copy.
  if ('serviceWorker' in navigator && !window.trivellePlatform) {
    requestAnimationFrame(() => setTimeout(() => {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn('Trivelle: no offline copy:', error);
      });
    }));
  }
}
if (typeof TrivelleModule === 'function') {
  start().catch(trouble);
} else {
  document.querySelector('script[src="trivelle.js"]').addEventListener('load', () => {
    start().catch(trouble);
  });
  // The page's load waits for both scripts, come or failed: the glue may have failed before
  // this one could listen to it.
  window.addEventListener('load', () => {
    if (typeof TrivelleModule !== 'function') trouble(new Error('trivelle.js did not load'));
  });
}
