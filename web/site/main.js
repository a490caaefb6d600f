// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// Starts the page: the WebAssembly module compiling while the fonts arrive, the program once both
// are there (or the fonts a few seconds late, and then again once they come), the offline cache
// after the first frame.

// When the program cannot start here (no WebAssembly, a file that did not come), the pupil sees
// a line saying so in place of a blank page, and the console says why.
function trouble(error) {
  console.error('Trivelle: the program did not start:', error);
  const message = document.getElementById('trouble');
  if (message) message.hidden = false;
}

// The canvas measures and draws text with the served fonts: main() must not run before them. They
// are loaded here, not by the stylesheet, which may come after this script and whose faces the
// browser only knows once it is parsed: asked for a family with no face yet, it answers at once
// with its own fonts. The page and its accessible mirror take their text from these faces too.
const kFontWait = 3000;  // ms; past it the program starts with what there is
let measureAgain = null;  // once the program runs
const faces = [
  ['Comic Neue', 'fonts/ComicNeue-Regular.woff2'],
  ['DejaVu Sans', 'fonts/DejaVuSans.woff2'],
].map(([family, file]) => {
  const face = new FontFace(family, `url("${file}") format("woff2")`, { display: 'block' });
  document.fonts.add(face);
  // One that comes after the start makes the program measure and lay out its text again.
  return face.load().then(() => measureAgain?.(), (error) => {
    console.warn(`Trivelle: no font ${family}:`, error);
  });
});
const fonts = Promise.race([
  Promise.all(faces),
  new Promise((resolve) => setTimeout(resolve, kFontWait)),
]);
// Compiled as it arrives, from the only request for it: a preload in the page's head would be a
// second download in an engine that does not match it with this one.
const compiled = (async () => {
  const response = fetch('trivelle.wasm', { credentials: 'same-origin' });
  if (WebAssembly.compileStreaming) {
    let untyped = false;
    const typed = response.then((r) => {
      untyped = r.ok && !/^application\/wasm\b/.test(r.headers.get('Content-Type') ?? '');
      if (untyped) throw new Error(`trivelle.wasm is "${r.headers.get('Content-Type') ?? ''}"`);
      return r;
    });
    try {
      return await WebAssembly.compileStreaming(typed);
    } catch (error) {
      if (!untyped) throw error;
      console.warn('Trivelle: no streaming compilation:', error.message);
    }
  }
  // A server that does not say application/wasm, or an engine that cannot compile a stream: the
  // same response, compiled from its bytes.
  const r = await response;
  if (!r.ok) throw new Error(`trivelle.wasm: ${r.status}`);
  return WebAssembly.compile(await r.arrayBuffer());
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
  measureAgain = () => module._tv_on_fonts();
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
  const addressed = offerSets(module);
  // Inside a school's platform (scorm.js, in the package only), once the set the package names
  // is on the board: what the platform kept of the pupil's successes is given back to the window,
  // and each new one is told to it.
  if (window.trivellePlatform) addressed.then(() => joinPlatform(module));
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

function joinPlatform(module) {
  const set = JSON.parse(module.ccall('tv_page_set', 'string', [], []));
  for (const [n, frozen] of window.trivellePlatform.start(set.count, set.fingerprint)) {
    const values = Object.entries(frozen).map(([name, value]) => `${name}=${value}`).join(',');
    module.ccall('tv_page_restore', null, ['number', 'string'], [n, values]);
  }
}

// A teacher's set, named in the address, dropped on the page or chosen with Ctrl+O: the code that
// opens one (sets.js) is fetched only then, so that the pupil's page starts as it did. Answers
// once the set the address names is open (or was refused), at once when it names none.
function offerSets(module) {
  let sets = null;
  const load = () => sets ??= new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'sets.js';
    script.onload = () => resolve(window.trivelleSets.attach(module));
    script.onerror = () => reject(new Error('sets.js did not load'));
    document.head.append(script);
  });
  const use = (f) => load().then(f).catch((error) => console.error('Trivelle: no set opened:', error));
  const addressed = /(^|[?&#])ensemble=/.test(location.search + location.hash)
    ? use((s) => s.openAddress()) : Promise.resolve();
  // In a school's platform the record is the package's set's: no other set is opened over it.
  if (window.trivellePlatform) return addressed;
  // The author's page (auteur.html) shows its text in this page, in its frame.
  window.trivelleOpenSet = (text) => load().then((s) => s.openText(text));
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer?.types.includes('Files')) e.preventDefault();
  });
  document.addEventListener('drop', (e) => {
    const file = e.dataTransfer?.files[0];
    if (!file) return;
    e.preventDefault();
    use((s) => s.openFile(file));
  });
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || e.key.toLowerCase() !== 'o') return;
    e.preventDefault();
    use((s) => s.choose());
  });
  return addressed;
}
