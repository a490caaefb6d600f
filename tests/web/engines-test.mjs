// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in one engine (chromium, firefox or webkit), as a pupil meets it there: it loads with
// no console error and no failed request; the twelve numbers, each bringing its figure; the
// twelve activities photographed as they open and once solved by pointer drags (into
// OUT/ENGINE/, for engines-look.mjs to hold against Chromium's); a finger's drag; the keyboard
// path; the accessible mirror as its DOM states it (the roles, names and states a screen reader
// is given, the focus along the keyboard path, the summary in the live region) and, where the
// launcher reads the platform's accessibility (AT-SPI, for Firefox and WebKitGTK), as a screen
// reader hears it; a reload with the server stopped; a device pixel ratio of 2.
// usage: node engines-test.mjs SITE_FOLDER ENGINE OUT
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { kCan, kEngines, launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';
import { boardChecks } from './board-checks.mjs';
import { frame, kTabToM, openActivity, point, solve, state, tabToAPoint } from './drive.mjs';

const [site, engine, out] = process.argv.slice(2);
if (!site || !kEngines.includes(engine) || !out) {
  console.error(`usage: node engines-test.mjs SITE_FOLDER ${kEngines.join('|')} OUT`);
  process.exit(2);
}
const kWidth = 1920;
const kHeight = 1080;
const pictures = join(out, engine);
mkdirSync(pictures, { recursive: true });
const { check: checkAll, finish } = checks();
const check = (ok, what) => checkAll(ok, `${engine}: ${what}`);
const json = (v) => JSON.stringify(v);
const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });
const ready = (page) => page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
// The page describes its window in a task after the first frame: under load, later than ready.
const described = (page) => page.waitForSelector('#mirror nav button', { timeout: 20000 }).catch(() => {});
const listed = (problems) => (problems.length ? `\n  ${problems.join('\n  ')}` : '');

// Console errors, uncaught exceptions, failed requests and error statuses, as they come.
function watch(page) {
  const problems = pageProblems(page);
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
  return problems;
}

// Whether the canvas shows more than its background.
const painted = (page) => page.evaluate(() => {
  const canvas = document.getElementById('window');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  for (let i = 4; i < data.length; i += 4) {
    if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) return true;
  }
  return false;
});

// The mirror as the DOM states it to assistive technology.
const mirror = (page) => page.evaluate(() => {
  const root = document.getElementById('mirror');
  if (!root) return null;
  const nav = root.querySelector('nav');
  const group = root.querySelector('[role="group"]');
  const test = root.querySelector('[data-kind="2"]');
  return {
    board: nav?.getAttribute('aria-label'),
    numbers: [...(nav?.querySelectorAll('button') ?? [])].map((b) => ({
      name: b.textContent, current: b.getAttribute('aria-current') === 'true',
      done: b.getAttribute('aria-describedby') === 'mirror-done' &&
            document.getElementById('mirror-done')?.textContent === 'réussie',
    })),
    instruction: document.getElementById('mirror-instruction')?.textContent,
    test: test && !test.hidden ? test.textContent : null,
    group: group?.getAttribute('aria-label'),
    points: [...(group?.querySelectorAll('button') ?? [])].map((b) => b.textContent),
    live: (() => {
      const s = root.querySelector('[role="status"]');
      // Its line breaks are spaces to a screen reader, as to the page's layout of the hidden text.
      return s ? { polite: s.getAttribute('aria-live') === 'polite', text: s.textContent.replace(/\s+/g, ' ').trim() } : null;
    })(),
  };
});
// The tree a screen reader reads, where the launcher gives it (Firefox's and WebKit's AT-SPI), as a
// list of nodes: the page's document, named by its title; and the mirror read from it.
const flat = (n) => [n, ...n.children.flatMap(flat)];
const spoken = (t) => (t ?? '').replace(/\s+/g, ' ').trim();
async function heard(reader) {
  const document = (await reader()).find((d) => d.name === 'Trivelle (1)');
  const nodes = document ? flat(document) : [];
  const nav = nodes.find((n) => n.role === 'landmark' && n.name === 'Activités');
  const panel = nodes.find((n) => n.role === 'panel' && n.name === 'Points à déplacer');
  const buttons = (n) => (n ? flat(n).filter((c) => c.role === 'push button') : []);
  const status = nodes.filter((n) => n.role === 'status bar');
  return {
    numbers: buttons(nav).map((b) => ({
      name: b.name, current: b.attributes.current === 'true', done: b.description === 'réussie',
      focused: b.states.includes('focused'),
    })),
    paragraphs: nodes.filter((n) => n.role === 'paragraph').map((n) => spoken(n.text)),
    test: nodes.some((n) => n.role === 'push button' && n.name === 'Tester le dessin'),
    points: buttons(panel).map((b) => b.name),
    live: status.length === 1 ? spoken(status[0].text) : null,
  };
}

const focusOf = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e?.dataset?.kind ? `${e.dataset.kind}:${e.dataset.index || 0}` : e?.id || e?.tagName;
});

// A column of the canvas across the top edge of a rectangle of the page, at its middle: its
// colours, and how many of its device pixels are dark.
const column = (page, r) => page.evaluate((r) => {
  const canvas = document.getElementById('window');
  const k = canvas.width / canvas.getBoundingClientRect().width;
  const x = Math.round((r.x + r.width / 2) * k), y = Math.round(r.y * k);
  const d = canvas.getContext('2d').getImageData(x, y - 4, 1, 9).data;
  const colours = new Set();
  let dark = 0;
  for (let i = 0; i < d.length; i += 4) {
    colours.add(`${d[i]},${d[i + 1]},${d[i + 2]}`);
    if (d[i] + d[i + 1] + d[i + 2] < 60) ++dark;
  }
  return { canvas: [canvas.width, canvas.height], inner: [innerWidth, innerHeight], colours: [...colours], dark };
}, r);

async function photograph(page, name) {
  await page.mouse.move(kWidth - 4, kHeight / 2);
  await frame(page);
  await new Promise((r) => setTimeout(r, 100));
  writeFileSync(join(pictures, `${name}.png`), Buffer.from(await page.screenshot({ type: 'png' })));
  // Where the window's parts are: engines-look.mjs compares text by its lines, the rest by pixels.
  const s = await state(page);
  writeFileSync(join(pictures, `${name}.json`), JSON.stringify({
    window: s.window, figure: s.figure.rect, instruction: s.instruction.rect, summary: s.summary.rect,
    button: s.button.shown ? s.button.rect : null, labels: s.labels.map((l) => l.rect),
  }));
}

async function mouseDrag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 8 });
  await page.mouse.up();
  await frame(page);
}

let server = await serve(site);
let launched = await launch(engine, { width: kWidth, height: kHeight, accessibility: true });
await guarded(check, 'the test ran to its end', async () => {
  const page = await launched.browser.newPage();
  await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  const problems = watch(page);

  // ---- The load.
  await page.goto(server.url, { waitUntil: 'load' });
  await ready(page);
  await page.evaluate(() => document.fonts.ready);
  await frame(page);
  const head = await page.evaluate(() => ({
    title: document.title, lang: document.documentElement.lang,
    fonts: document.fonts.check('16px "Comic Neue"') && document.fonts.check('16px "DejaVu Sans"'),
  }));
  check(head.lang === 'fr' && head.title === 'Trivelle (1)' && head.fonts,
        `the page is up, in French, its fonts loaded (${json(head)})`);
  check(await painted(page), 'the canvas is painted');
  let s = await state(page);
  check(s.labels.length === 12 && s.labels.every((l, i) => l.caption === String(i + 1) && !l.done),
        `the twelve numbers are on the board, none done (${s.labels.map((l) => l.caption).join(' ')})`);
  check(problems.length === 0, `the load: no console error or failed request${listed(problems)}`);
  await boardChecks(page, check);

  // ---- The twelve, as they open and solved by the desktop tool's drags.
  for (let n = 1; n <= 12; ++n) {
    await openActivity(page, n);
    await photograph(page, `unsolved-${String(n).padStart(2, '0')}`);
  }
  const unsolved = [];
  for (let n = 1; n <= 12; ++n) {
    await openActivity(page, n);
    const test = await solve(page, n);
    s = await state(page);
    if (test !== 1 || !s.labels[n - 1].done || !s.summary.shown) unsolved.push(`${n} (test ${test})`);
    await photograph(page, `solved-${String(n).padStart(2, '0')}`);
  }
  check(unsolved.length === 0, `pointer drags solve the twelve activities (not: ${unsolved.join(', ') || 'none'})`);

  // ---- The keyboard path, from a fresh window: Tab into the canvas, along the numbers to M.
  await page.reload({ waitUntil: 'load' });
  await ready(page);
  const M0 = await point(page, 1, 'M');
  await page.keyboard.press('Tab');
  const path = await tabToAPoint(page);
  check(path === kTabToM, `Tab goes along the twelve numbers to the red point M (${path})`);
  for (const [key, shift, dx, dy] of [['ArrowRight', false, 4, 0], ['ArrowDown', true, 0, 1]]) {
    const before = (await point(page, 1, 'M')).page;
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    if (shift) await page.keyboard.up('Shift');
    const after = (await point(page, 1, 'M')).page;
    check(Math.abs(after.x - before.x - dx) < 0.01 && Math.abs(after.y - before.y - dy) < 0.01,
          `${shift ? 'Shift+' : ''}${key} moves M by ${dx},${dy} px (${(after.x - before.x).toFixed(3)},${(after.y - before.y).toFixed(3)})`);
  }
  await page.keyboard.press('r');
  check(distance(await point(page, 1, 'M'), M0) < 1e-9, 'R puts M back');

  // ---- The mirror: what a screen reader is told, and the focus along the same path.
  await page.reload({ waitUntil: 'load' });
  await ready(page);
  await described(page);
  s = await state(page);
  let m = await mirror(page);
  const names = s.figure.points.map((p) => p.name);
  check(m && m.board === 'Activités' &&
        json(m.numbers) === json(s.labels.map((l, i) => ({ name: String(i + 1), current: i === 0, done: false }))),
        `the mirror's board "Activités" holds the twelve numbers as buttons, 1 current (${json(m?.numbers.map((n) => n.name))})`);
  check(m?.instruction === "Déplace le point M pour qu'il soit le milieu du segment [AB]." &&
        m.test === 'Tester le dessin' && m.group === 'Points à déplacer' && json(m.points) === json(names) &&
        m.live?.polite && m.live.text === '',
        `the instruction, the test button, the points and an empty live region (${json({ test: m?.test, points: m?.points, live: m?.live })})`);
  await page.focus('#window');
  const expected = [...Array.from({ length: 12 }, (_, i) => `1:${i}`), ...names.map((_, i) => `3:${i}`), '2:0', '1:0'];
  const visited = [];
  for (let i = 0; i < expected.length; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await focusOf(page));
  }
  check(json(visited) === json(expected), `Tab takes the DOM focus through the mirror in the keyboard path's order (${visited.join(' ')})`);
  const instruction = "Déplace le point M pour qu'il soit le milieu du segment [AB].";
  const summary = 'Les segments [AM] et [MB] ont la même longueur AM=MB ' +
    'et M est un point du segment [AB]. Donc M est le milieu du segment [AB].';
  if (launched.screenReader) {
    const h = await heard(launched.screenReader);
    check(json(h.numbers.map((n) => n.name)) === json(s.labels.map((l) => l.caption)) &&
          h.numbers.every((n, i) => n.current === (i === 0) && !n.done) && h.numbers[0].focused,
          `a screen reader hears the board "Activités", its twelve buttons, 1 current and focused (${json(h.numbers.filter((n) => n.current || n.focused))})`);
    check(h.paragraphs.includes(instruction) && h.test && json(h.points) === json(names) && h.live === '',
          `it hears the instruction, "Tester le dessin", the points and an empty status (${json({ paragraphs: h.paragraphs, test: h.test, points: h.points, live: h.live })})`);
  }
  s = await state(page);
  const M = s.figure.points.find((p) => p.name === 'M').page;
  await mouseDrag(page, M, await page.evaluate(() => trivellePage.figureToPage(1, -1.89, 0.03)));
  await page.mouse.click(centre(s.button.rect).x, centre(s.button.rect).y);
  await frame(page);
  m = await mirror(page);
  check((await state(page)).labels[0].done && m?.live?.text === summary && m.numbers[0].done && m.test === null,
        `activity 1 solved with the mouse: the summary in the live region, 1 "réussie", no test button (${json(m?.live)})`);
  if (launched.screenReader) {
    const h = await heard(launched.screenReader);
    check(h.live === summary && h.numbers[0]?.done && h.numbers[0].current && !h.test,
          `a screen reader hears the summary in the status, 1 "réussie", no test button (${json({ live: h.live, one: h.numbers[0], test: h.test })})`);
  }

  // ---- A finger.
  if (kCan[engine].touch) {
    await page.reload({ waitUntil: 'load' });
    await ready(page);
    const from = (await point(page, 1, 'M')).page;
    const to = { x: from.x + 30, y: from.y - 15 };
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 6; ++i) await page.touchscreen.touchMove(from.x + 30 * i / 6, from.y - 15 * i / 6);
    await page.touchscreen.touchEnd();
    await frame(page);
    const at = (await point(page, 1, 'M')).page;
    check(distance(at, to) < 0.5, `a finger drags M to where it is let go (${json({ to, at })})`);
  } else {
    console.log(`skip ${engine}: a finger's drag (the automation has no touch device)`);
  }
  check(problems.length === 0, `the twelve, the keyboard and the mirror: no console error or failed request${listed(problems)}`);

  // ---- Offline: the service worker has the files; the server stops; a reload still starts.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await server.close();
  server = null;
  problems.length = 0;
  await page.reload({ waitUntil: 'load' });
  await ready(page);
  s = await state(page);
  check(await painted(page) && s.activity === 1 && s.labels.every((l) => !l.done) && s.figure?.shown,
        'with the server stopped, a reload shows the program afresh: activity 1, nothing done');
  check(problems.length === 0, `the offline reload: no console error or failed request${listed(problems)}`);
}, async () => {
  await launched.close();
});

// ---- Twice the pixels: a backing store of device pixels, a one-pixel frame one device pixel.
await guarded(check, 'the test at ratio 2 ran to its end', async () => {
  server = await serve(site);
  const ratio = 2, width = 1280, height = 800;
  launched = await launch(engine, { width, height, ratio });
  const page = await launched.browser.newPage();
  const problems = watch(page);
  await page.goto(server.url, { waitUntil: 'load' });
  await ready(page);
  await frame(page);
  const s = await state(page);
  const sharp = await column(page, s.labels[0].rect);
  check(s.ratio === 2 && json(sharp.canvas) === json([2 * width, 2 * height]) && json(sharp.inner) === json([width, height]),
        `at a device pixel ratio of 2 the canvas has twice the pixels (${json({ ratio: s.ratio, canvas: sharp.canvas })})`);
  check(sharp.colours.length === 2 && sharp.dark === 1,
        `a one-pixel frame is one device pixel, nothing blurred beside it (${json(sharp.colours)}, ${sharp.dark} dark)`);
  check(problems.length === 0, `ratio 2: no console error or failed request${listed(problems)}`);
}, async () => {
  await launched.close();
  await server?.close();
});
finish(`${engine} checks failed`, `every ${engine} check passed`);
