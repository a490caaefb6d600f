// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A first visit downloads each of the page's files once, the module and the fonts included,
// as the server sees it, up to the offline copy's installation (which fetches them all again),
// the module compiled as it comes; from a server that does not say application/wasm, the module
// is compiled from its bytes, still downloaded once, and the program starts.
// usage: node download-test.mjs SITE_FOLDER
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node download-test.mjs SITE_FOLDER');
  process.exit(2);
}
const { check, finish } = checks();
const { browser, close } = await launch();

// What the page itself asked the server for, in order: the requests before its service worker's.
async function firstVisit(options) {
  const server = await serve(site, 0, options);
  const page = await browser.newPage();
  const problems = pageProblems(page);
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warn') warnings.push(m.text()); });
  try {
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
    await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), { timeout: 20000 });
    const until = server.requests.indexOf('/sw.js');
    return { asked: until < 0 ? [...server.requests] : server.requests.slice(0, until), problems, warnings };
  } finally {
    await page.close();
    await server.close();
  }
}

const times = (asked, path) => asked.filter((p) => p === path).length;
// What the program needs to start. (The browser's own requests for the icon, its tab's and the
// manifest's, are its business.)
const kFiles = ['/', '/style.css', '/main.js', '/trivelle.js', '/trivelle.wasm',
                '/fonts/ComicNeue-Regular.woff2', '/fonts/DejaVuSans.woff2'];
await guarded(check, 'the test ran to its end', async () => {
  for (const [what, options, streamed] of [
    ['a first visit', {}, true],
    ['a server without application/wasm', { types: { '.wasm': 'application/octet-stream' } }, false],
  ]) {
    const { asked, problems, warnings } = await firstVisit(options);
    const fromBytes = warnings.some((w) => w.includes('no streaming compilation'));
    check(fromBytes !== streamed,
          `${what}: the module is compiled ${streamed ? 'as it comes' : 'from its bytes'}${warnings.length ? ` (${warnings.join('; ')})` : ''}`);
    const counts = kFiles.map((p) => [p, times(asked, p)]);
    check(counts.every(([, n]) => n === 1),
          `${what}: each of the program's files comes down once (${counts.map(([p, n]) => `${p} ${n}`).join(', ')})`);
    check(problems.length === 0, `${what}: the program starts with no console error${problems.length ? `: ${problems.join('; ')}` : ''}`);
  }
}, async () => {
  await close();
});
finish('download checks failed', 'every download check passed');
