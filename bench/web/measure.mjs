// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition against the floor page (bench/web/floor: one canvas, a segment, four points
// and a line of Comic Neue, all redrawn on each pointer move), in headless Chromium at 1920x1080,
// interleaved so that both see the same machine:
//   transfer size, gzipped, every file of the pupil's page;
//   cold load to the first painted frame (fresh profile, no cache, no service worker), median of 7;
//   per pointer move while dragging a point: script time and all main-thread work (CDP Performance
//   metrics ScriptDuration and TaskDuration over 60 moves, each followed by a frame), the floor's
//   M against the program's: activity 4's M (the line (MN) through it crosses the whole figure),
//   and beside it activity 1's M and activity 10's vertex (two triangles, their images and the
//   axis, all redrawn when it moves);
//   memory once idle after a pupil's tour of all twelve activities: the renderer's proportional
//   set size and the WebAssembly memory, against the floor's after as many drags.
// usage: node bench/web/measure.mjs [SITE_FOLDER [FLOOR_FOLDER]]   (after scripts/web.sh)
import { readdirSync, readFileSync, readlinkSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../tests/web/serve.mjs';
import { launch } from '../../tests/web/browser.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const folders = {
  floor: process.argv[3] ?? join(root, 'build/web/floor'),
  site: process.argv[2] ?? join(root, 'build/web/site'),
};
const kRounds = Number(process.env.TRIVELLE_BENCH_ROUNDS ?? 7);
const kMoves = 60;
// The drags timed in the program: activity number and the row's name, the goal's first.
const drags = [[4, 'activity 4 M'], [1, 'activity 1 M'], [10, 'activity 10 vertex']];

// The site's files that are not the pupil's page: the author's page's own (auteur.*, its module,
// the twelve it starts from, bench/web/auteur.mjs weighs them), and what the page fetches only
// when a teacher's set is opened (sets.js).
const kNotThePupils = /(^|\/)(auteur[.-][a-z.-]+|trivelle-auteur\.[a-z]+|sets\.js)$|(^|\/)douze\//;

function filesOf(folder) {
  return readdirSync(folder, { recursive: true }).filter((f) => !kNotThePupils.test(f))
    .map((f) => join(folder, f)).filter((f) => statSync(f).isFile());
}
const gzipped = (folder) =>
  filesOf(folder).reduce((sum, f) => sum + gzipSync(readFileSync(f), { level: 9 }).length, 0);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Resident memory (proportional set size) of the browser's renderer processes, in bytes.
function rendererRss(browserPid) {
  let total = 0;
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes('--type=renderer') || cmd.includes('--extension-process')) continue;
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      const ppid = Number(/PPid:\s+(\d+)/.exec(status)[1]);
      if (!isDescendant(ppid, browserPid)) continue;
      // Proportional: pages shared with the other processes count for their share only.
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      total += Number(/\nPss:\s+(\d+)/.exec(rollup)[1]) * 1024;
    } catch { /* the process ended */ }
  }
  return total;
}
function isDescendant(pid, ancestor) {
  for (let p = pid; p > 1;) {
    if (p === ancestor) return true;
    try {
      p = Number(/PPid:\s+(\d+)/.exec(readFileSync(`/proc/${p}/status`, 'utf8'))[1]);
    } catch { return false; }
  }
  return false;
}

const selector = { floor: 'canvas#floor[data-ready="true"]', site: 'canvas[data-ready="true"]' };

async function openPage(browser, name, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  // The first frame painted after the page says it is ready, timed from the navigation's start.
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      const canvas = document.querySelector('canvas[data-ready="true"]');
      if (!canvas) return;
      observer.disconnect();
      requestAnimationFrame(() => { window.firstFrame = performance.now(); });
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector(selector[name]);
  await page.waitForFunction(() => window.firstFrame !== undefined);
  return { context, page, firstFrame: await page.evaluate(() => window.firstFrame) };
}

// Where the drag starts: the floor's M (where its page draws it), or a movable point of activity
// n of the program, opened with a click on its number as a pupil opens it.
async function grab(page, name, n) {
  if (name === 'floor') return { x: 576, y: 648 };
  const s = await page.evaluate(() => trivellePage.state());
  if (s.activity !== n) {
    const r = s.labels[n - 1].rect;
    await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  const points = await page.evaluate(() => trivellePage.state().figure.points);
  const p = points.find((q) => q.name === 'M') ?? points[0];
  if (!p) throw new Error(`activity ${n} has no movable point`);
  return p.page;
}

// Back and forth along a small loop around the start, so that the point stays in the figure.
async function perMove(page, start, moves = kMoves) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries(
    (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  const before = await metrics();
  for (let i = 1; i <= moves; ++i) {
    const t = (2 * Math.PI * i) / 30;
    await page.mouse.move(start.x + 80 * Math.sin(t), start.y + 40 * Math.sin(2 * t));
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  const after = await metrics();
  await page.mouse.up();
  await cdp.detach();
  return {
    script: (after.ScriptDuration - before.ScriptDuration) * 1000 / moves,
    task: (after.TaskDuration - before.TaskDuration) * 1000 / moves,
  };
}

// The page tells (trivellePage.wasmBytes); 0 for a page without WebAssembly.
const wasmMemory = (page) => page.evaluate(() =>
  typeof trivellePage !== 'undefined' ? trivellePage.wasmBytes() : 0);

const servers = { floor: await serve(folders.floor), site: await serve(folders.site) };
const results = {
  floor: { loads: [], script: [], task: [] },
  site: { loads: [], drags: drags.map(() => ({ script: [], task: [] })) },
};
const { browser, close } = await launch();
try {
  for (let round = 0; round < kRounds; ++round) {
    const order = round % 2 ? ['site', 'floor'] : ['floor', 'site'];
    for (const name of order) {
      const { context, page, firstFrame } = await openPage(browser, name, servers[name].url);
      results[name].loads.push(firstFrame);
      if (name === 'floor') {
        const move = await perMove(page, await grab(page, name, 0));
        results.floor.script.push(move.script);
        results.floor.task.push(move.task);
      } else {
        for (const [i, [n]] of drags.entries()) {
          const move = await perMove(page, await grab(page, name, n));
          results.site.drags[i].script.push(move.script);
          results.site.drags[i].task.push(move.task);
        }
      }
      await context.close();
    }
  }
} finally {
  await close();
}
// Memory: each page alone in its own browser, idle after every figure was opened and dragged
// (the floor's one figure as many times), then collected and left alone; the two interleaved,
// median of kMemoryRounds.
const kMemoryRounds = 3;
for (const name of ['floor', 'site']) Object.assign(results[name], { rss: [], wasm: [] });
for (let round = 0; round < kMemoryRounds; ++round) {
  for (const name of round % 2 ? ['site', 'floor'] : ['floor', 'site']) {
    const { browser: b, close: c } = await launch();
    try {
      const { page } = await openPage(b, name, servers[name].url);
      for (let n = 1; n <= 12; ++n) await perMove(page, await grab(page, name, n), 10);
      // Idle: what a page keeps, not what its collector has yet to take. Both pages alike.
      const cdp = await page.createCDPSession();
      await cdp.send('HeapProfiler.collectGarbage');
      await new Promise((r) => setTimeout(r, 3000));
      results[name].rss.push(rendererRss(b.process().pid));
      results[name].wasm.push(await wasmMemory(page));
    } finally {
      await c();
    }
  }
}
for (const s of Object.values(servers)) await s.close();

const kb = (b) => `${(b / 1024).toFixed(1)} KB`;
const mb = (b) => `${(b / 1048576).toFixed(1)} MB`;
console.log(`${''.padEnd(34)}${'floor'.padStart(12)}${'site'.padStart(12)}${'site/floor'.padStart(12)}`);
const row = (label, f, s, fmt) => console.log(
  `${label.padEnd(34)}${fmt(f).padStart(12)}${fmt(s).padStart(12)}${(s / f).toFixed(2).padStart(12)}`);
row('transfer size, gzipped', gzipped(folders.floor), gzipped(folders.site), kb);
row(`cold load to first frame (med. ${kRounds})`, median(results.floor.loads), median(results.site.loads),
    (v) => `${v.toFixed(0)} ms`);
const ms = (v) => `${v.toFixed(2)} ms`;
for (const [i, [, label]] of drags.entries())
  row(`script per move, ${label}`, median(results.floor.script), median(results.site.drags[i].script), ms);
for (const [i, [, label]] of drags.entries())
  row(`main thread per move, ${label}`, median(results.floor.task), median(results.site.drags[i].task), ms);
row(`renderer memory (PSS), idle (med. ${kMemoryRounds})`, median(results.floor.rss), median(results.site.rss), mb);
console.log(`${'WebAssembly memory'.padEnd(34)}${'-'.padStart(12)}${mb(median(results.site.wasm)).padStart(12)}`);
