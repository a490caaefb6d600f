// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the cold load goes: one or more builds of the site against the floor page, interleaved,
// each load in a fresh browser context (no cache, no service worker), in headless Chromium at
// 1920x1080. For each page, the medians of: when each file arrived (start-end), when the
// WebAssembly compilation and instantiation started and ended, when the canvas said it was ready,
// the first frame after that, and any performance marks the page made.
// With CPU=n, the page's processor is slowed n times (Chromium's throttling): a school's old
// machine or a tablet, where the work after the files came weighs more than their transfer.
// With AGAIN=ms, the load timed is a pupil's next visit: each page is first opened in a browser of
// its own, with its profile on disk, left for ms after its first frame (the offline copy
// installed, whatever the browser caches written), closed, then opened again in a new tab.
// usage: node bench/web/load.mjs [SITE_FOLDER...]   (ROUNDS=n, 11 by default; CPU=n; AGAIN=ms;
// after scripts/web.sh)
import { join, resolve } from 'node:path';
import { serve } from '../../tests/web/serve.mjs';
import { launch } from '../../tests/web/browser.mjs';
import { markLoad } from './marks.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const rounds = Number(process.env.ROUNDS ?? 11);
const cpuSlowdown = Number(process.env.CPU ?? 1);
const again = process.env.AGAIN === undefined ? undefined : Number(process.env.AGAIN);
const sites = process.argv.length > 2 ? process.argv.slice(2) : [join(root, 'build/web/site')];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const folders = { floor: join(root, 'build/web/floor') };
for (const [i, folder] of sites.entries()) folders[`site${sites.length > 1 ? i + 1 : ''}`] = folder;
const servers = {};
for (const [name, folder] of Object.entries(folders)) servers[name] = await serve(folder);
const names = Object.keys(servers);
const loads = Object.fromEntries(names.map((n) => [n, []]));

// Opens the page in a new tab, reads its times, leaves it open `linger` ms more, closes it.
async function open(context, url, linger = 0) {
  const page = await context.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  if (cpuSlowdown > 1) await page.emulateCPUThrottling(cpuSlowdown);
  await page.evaluateOnNewDocument(markLoad);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.loadTimes['first frame'] !== undefined, { timeout: 30000 });
  const times = await page.evaluate(() => {
    const t = { ...window.loadTimes };
    for (const e of performance.getEntriesByType('resource')) {
      t[`${new URL(e.name).pathname.slice(1)}`] = [e.startTime, e.responseEnd];
    }
    for (const e of performance.getEntriesByType('mark')) t[e.name] = e.startTime;
    return t;
  });
  if (linger > 0) await new Promise((r) => setTimeout(r, linger));
  await page.close();
  return times;
}

async function load(browser, url) {
  if (again === undefined) {
    const context = await browser.createBrowserContext();
    try {
      return await open(context, url);
    } finally {
      await context.close();
    }
  }
  // A browser whose profile lives on disk, as a pupil's does, fresh for each visit timed.
  const { browser: own, close: closeOwn } = await launch();
  try {
    await open(own.defaultBrowserContext(), url, again);
    return await open(own.defaultBrowserContext(), url);
  } finally {
    await closeOwn();
  }
}

// The next visits each open a browser of their own (load() above).
const { browser, close } = again === undefined ? await launch() : { browser: null, close: async () => {} };
try {
  // Each page in each place of the order in turn: a load runs slower or faster after another
  // one, by as much as the builds being compared may differ.
  for (let round = 0; round < rounds; ++round) {
    const turn = round % names.length;
    const order = [...names.slice(turn), ...names.slice(0, turn)];
    if (Math.floor(round / names.length) % 2) order.reverse();
    for (const name of order) {
      loads[name].push(await load(browser, servers[name].url));
    }
  }
} finally {
  await close();
  for (const s of Object.values(servers)) await s.close();
}

const ms = (v) => `${v.toFixed(1)}`;
if (cpuSlowdown > 1) console.log(`the processor slowed ${cpuSlowdown} times`);
if (again !== undefined) console.log(`the next visit, ${again} ms after the first one's first frame`);
const floorFrame = median(loads.floor.map((t) => t['first frame']));
for (const name of names) {
  const keys = [...new Set(loads[name].flatMap(Object.keys))];
  const rows = keys.map((k) => {
    const values = loads[name].map((t) => t[k]).filter((v) => v !== undefined);
    const at = Array.isArray(values[0])
      ? `${ms(median(values.map((v) => v[0])))}-${ms(median(values.map((v) => v[1])))}`
      : ms(median(values));
    return { k, at, order: Array.isArray(values[0]) ? median(values.map((v) => v[1])) : median(values) };
  }).sort((a, b) => a.order - b.order);
  console.log(`${name}: ${folders[name]}`);
  for (const { k, at } of rows) console.log(`  ${k.padEnd(34)}${at.padStart(14)} ms`);
  const frames = loads[name].map((t) => t['first frame']);
  console.log(`  first frame, median of ${rounds}: ${ms(median(frames))} ms, ` +
              `${(median(frames) / floorFrame).toFixed(2)} times the floor's`);
}
