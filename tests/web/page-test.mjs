// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The site in headless Chromium: a French page under a strict Content-Security-Policy with no
// inline script, that loads with no console error and no failed request, asks nothing of
// another origin, stores nothing, loads its two fonts and paints its canvas with the program's
// window; each number brings its activity (board-checks.mjs); the program then takes a pupil's
// mouse, finger and keyboard (input-checks.mjs); once
// its service worker has the files, a reload with the network cut still shows the program.
// Without WebAssembly, or without one of the module's files, the page says it cannot start.
// usage: node page-test.mjs SITE_FOLDER
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';
import { boardChecks } from './board-checks.mjs';
import { inputChecks } from './input-checks.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node page-test.mjs SITE_FOLDER');
  process.exit(2);
}
const server = await serve(site);
const origin = new URL(server.url).origin;
const { browser, close } = await launch();
const { check, finish } = checks();

await guarded(check, 'the test ran to its end', async () => {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
  page.on('request', (r) => {
    if (!r.url().startsWith('data:') && new URL(r.url()).origin !== origin) {
      problems.push(`another origin: ${r.url()}`);
    }
  });

  // Whether the canvas shows more than its background: something was drawn, once the window has
  // had its frame, which comes after the page says it is ready.
  const painted = () => page.evaluate(async () => {
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const canvas = document.getElementById('window');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 4; i < data.length; i += 4) {
      if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) return true;
    }
    return false;
  });
  const ready = () => page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });

  await page.goto(server.url, { waitUntil: 'load' });
  await ready();
  const head = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
    inline: [...document.scripts].filter((s) => !s.src).length,
  }));
  check(head.lang === 'fr', `the page is in French (lang="${head.lang}")`);
  check(head.title === 'Trivelle (1)', `the title is the window's caption, "${head.title}"`);
  check(/default-src 'self'/.test(head.csp) && !/unsafe-eval'|unsafe-inline/.test(head.csp.replace("'wasm-unsafe-eval'", '')),
        `the Content-Security-Policy is "${head.csp}"`);
  check(head.inline === 0, 'no inline script');
  check(await painted(), 'the canvas is painted');
  const first = await page.evaluate(() => trivellePage.state());
  check(first.caption === 'Trivelle (1)' && first.activity === 1 && first.figure?.points.length > 0,
        `the program's window is up, activity 1 in front (${first.caption}, ${first.figure?.points.length} points)`);
  check(await page.evaluate(() => document.fonts.check('16px "Comic Neue"') && document.fonts.check('16px "DejaVu Sans"')),
        'Comic Neue and DejaVu Sans are loaded');

  await boardChecks(page, check);
  // The input checks start from a fresh window.
  await page.reload({ waitUntil: 'load' });
  await ready();
  await inputChecks(page, check, problems);

  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const stored = await page.evaluate(async () => ({
    local: localStorage.length, session: sessionStorage.length, cookie: document.cookie,
    databases: (await indexedDB.databases()).length,
  }));
  check(stored.local === 0 && stored.session === 0 && stored.cookie === '' && stored.databases === 0,
        `nothing stored (${JSON.stringify(stored)})`);
  check(problems.length === 0, 'first load: no console error, failed request or other origin' +
        (problems.length ? `\n  ${problems.join('\n  ')}` : ''));

  problems.length = 0;
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await ready();
  check(await painted(), 'with the network cut, a reload still shows the page');
  const again = await page.evaluate(() => trivellePage.state());
  check(again.activity === 1 && again.labels.every((l) => !l.done) && again.figure?.shown,
        'offline, the program starts afresh: activity 1, nothing done');
  check(problems.length === 0, 'offline reload: no console error or failed request' +
        (problems.length ? `\n  ${problems.join('\n  ')}` : ''));

  // Where the program cannot start, the page says so instead of staying blank, and throws nothing.
  const blocked = (file) => async (p) => {
    await p.setRequestInterception(true);
    p.on('request', (r) => (new URL(r.url()).pathname === `/${file}` ? r.abort() : r.continue()));
  };
  for (const [what, prepare] of [
    ['without WebAssembly', (p) => p.evaluateOnNewDocument(() => { delete window.WebAssembly; })],
    ["without the module's glue", blocked('trivelle.js')],
    ['without the module', blocked('trivelle.wasm')],
  ]) {
    const context = await browser.createBrowserContext();
    const p = await context.newPage();
    const uncaught = [];
    p.on('pageerror', (e) => uncaught.push(e.message));
    await prepare(p);
    await p.goto(server.url, { waitUntil: 'load' });
    const said = await p.waitForSelector('#trouble:not([hidden])', { timeout: 10000 })
      .then(() => p.evaluate(() => {
        const t = document.getElementById('trouble');
        return t.getBoundingClientRect().height > 0 ? t.textContent : '';
      }), () => '');
    check(said.startsWith("Trivelle n'a pas pu démarrer dans ce navigateur."),
          `${what}: the page says the program could not start${said ? '' : ' (nothing shown)'}`);
    check(uncaught.length === 0, `${what}: no uncaught exception${uncaught.length ? `: ${uncaught.join('; ')}` : ''}`);
    await context.close();
  }
}, async () => {
  await close();
  await server.close();
});
finish('browser checks failed', 'every browser check passed');
