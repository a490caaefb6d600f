// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page with its server gone. Once the service worker controls the page, its cache holds
// every file of the site, and the page starts from it alone: reloaded, and opened afresh in a new
// tab, with nothing listening where it came from. The browser's offline mode would not do here:
// it leaves the worker's own requests to the network, so a worker that lost its cache would
// still pass.
// usage: node offline-test.mjs SITE_FOLDER
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node offline-test.mjs SITE_FOLDER');
  process.exit(2);
}

// Every file of the pupil's page as a path from the site's root, the worker's own script aside
// (the browser keeps that one itself), and the root, which is the page. The author's page's files
// are those it lists itself, which the worker keeps only once that page asks it to.
function siteFiles(folder) {
  let authors = [];
  try {
    authors = JSON.parse(readFileSync(join(folder, 'auteur-fichiers.json'), 'utf8')).map((f) => `/${f}`);
  } catch { /* a site without the author's page */ }
  const found = ['/'];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (entry.isFile()) found.push('/' + relative(folder, path).split(sep).join('/'));
    }
  };
  walk(folder);
  return found.filter((f) => f !== '/sw.js' && !authors.includes(f)).sort();
}

const server = await serve(site);
const { browser, close } = await launch();
const { check, finish } = checks();
let serverUp = true;

await guarded(check, 'the test ran to its end', async () => {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  const ready = (p) => p.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  // Whether the canvas shows more than its background, and the program's window as it starts;
  // read once the window has had its frame, which comes after the page says it is ready.
  const shown = (p) => p.evaluate(async () => {
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const canvas = document.getElementById('window');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let painted = false;
    for (let i = 4; i < data.length && !painted; i += 4) {
      painted = data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2];
    }
    const s = trivellePage.state();
    return {
      painted,
      fresh: s.activity === 1 && s.labels.length === 12 && s.labels.every((l) => !l.done) &&
        s.figure?.shown === true && s.figure.points.length > 0,
    };
  });

  await page.goto(server.url, { waitUntil: 'load' });
  await ready(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  // The worker has activated (it controls the page): what it keeps now is what it will have.
  const kept = await page.evaluate(async () => {
    const found = [];
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const paths = (await cache.keys()).map((r) => new URL(r.url).pathname);
      found.push({ name, paths });
    }
    return found;
  });
  check(kept.length === 1, `the worker keeps one cache (${kept.map((c) => c.name).join(', ') || 'none'})`);
  const held = new Set(kept.flatMap((c) => c.paths));
  const files = siteFiles(site);
  const missing = files.filter((f) => !held.has(f));
  check(files.length > 5 && missing.length === 0,
        `the worker's cache holds every file of the pupil's page (${files.length - missing.length} of ${files.length}` +
        `${missing.length ? `; missing: ${missing.join(', ')}` : ''})`);

  await server.close();
  serverUp = false;
  problems.length = 0;
  await page.reload({ waitUntil: 'load' });
  await ready(page);
  const reloaded = await shown(page);
  check(reloaded.painted && reloaded.fresh,
        'with the server stopped, a reload shows the program afresh: activity 1, nothing done' +
        ` (${JSON.stringify(reloaded)})`);

  const tab = await browser.newPage();
  pageProblems(tab, problems);
  await tab.goto(server.url, { waitUntil: 'load' });
  await ready(tab);
  const opened = await shown(tab);
  check(opened.painted && opened.fresh, 'with the server stopped, a new tab opens the program');
  check(problems.length === 0, 'without the server: no console error or uncaught exception' +
        (problems.length ? `\n  ${problems.join('\n  ')}` : ''));
}, async () => {
  await close();
  if (serverUp) await server.close();
});
finish('offline checks failed', 'every offline check passed');
