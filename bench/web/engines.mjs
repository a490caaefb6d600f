// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cold load's first frame and the memory after a pupil's tour, in the three engines a school
// meets, each against the floor page in the same engine: Chromium and Firefox ESR driven by
// puppeteer-core (Firefox over WebDriver BiDi), WebKitGTK by the browser tests' shell on an Xvfb
// (tests/web/webkit.mjs, the part of puppeteer's page the tests use). In each
// engine the floor and the site are loaded in turn, each in a fresh context (nothing cached or
// stored), at 1920x1080; medians.
//   first frame: the frame after the canvas says it is ready, from the navigation's start, with
//     when the module's files arrived, its compilation and instantiation, and the page's marks;
//   memory: each page alone in a browser of its own, every activity opened with a click on its
//     number and a point dragged (the floor's one figure as many times), left idle 3 s, then the
//     proportional set size of the engine's page processes (renderers, content processes, the
//     web process).
// Input comes from events dispatched in the page, the same in the three engines.
// usage: node bench/web/engines.mjs [SITE [FLOOR]]   (ENGINES=chromium,firefox,webkit; ROUNDS=n,
// 7 by default; MEMORY=n rounds, 7 by default, 0 for none; after scripts/web.sh)
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';
import { launch } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/serve.mjs';
import { markLoadScript } from './marks.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
// The browser tests' own puppeteer-core (tests/web/package.json).
const { default: puppeteer } =
  await import(createRequire(join(root, 'tests/web/package.json')).resolve('puppeteer-core'));
const folders = {
  floor: resolve(process.argv[3] ?? join(root, 'build/web/floor')),
  site: resolve(process.argv[2] ?? join(root, 'build/web/site')),
};
const engines = (process.env.ENGINES ?? 'chromium,firefox,webkit').split(',');
const rounds = Number(process.env.ROUNDS ?? 7);
const memoryRounds = Number(process.env.MEMORY ?? 7);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Before the page's own scripts (marks.mjs).
const early = markLoadScript;

// The body of an async function: waits for the first frame, answers the times.
const timesOf = `
  const until = performance.now() + 30000;
  while (window.loadTimes['first frame'] === undefined && performance.now() < until)
    await new Promise((r) => setTimeout(r, 10));
  const t = { ...window.loadTimes };
  for (const e of performance.getEntriesByType('resource'))
    t[new URL(e.name).pathname.slice(1)] = [e.startTime, e.responseEnd];
  for (const e of performance.getEntriesByType('mark')) t[e.name] = e.startTime;
  return t;`;

// The pupil's tour, as events dispatched on the canvas: each number clicked, then a point of its
// figure dragged back and forth, a frame after each move. The floor drags its M as many times.
const tour = `
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  const canvas = document.querySelector('canvas');
  const at = (type, x, y, buttons) => canvas.dispatchEvent(new PointerEvent(type, {
    bubbles: true, cancelable: true, pointerId: 1, pointerType: 'mouse', isPrimary: true,
    clientX: x, clientY: y, button: type === 'pointermove' ? -1 : 0, buttons }));
  const drag = async (p) => {
    at('pointermove', p.x, p.y, 0);
    at('pointerdown', p.x, p.y, 1);
    for (let i = 1; i <= 10; ++i) {
      const t = (2 * Math.PI * i) / 30;
      at('pointermove', p.x + 80 * Math.sin(t), p.y + 40 * Math.sin(2 * t), 1);
      await frame();
    }
    at('pointerup', p.x, p.y, 0);
    await frame();
  };
  for (let n = 1; n <= 12; ++n) {
    if (typeof trivellePage === 'undefined') {
      await drag({ x: 576, y: 648 });
      continue;
    }
    const r = trivellePage.state().labels[n - 1].rect;
    at('pointermove', r.x + r.width / 2, r.y + r.height / 2, 0);
    at('pointerdown', r.x + r.width / 2, r.y + r.height / 2, 1);
    at('pointerup', r.x + r.width / 2, r.y + r.height / 2, 0);
    await frame();
    const s = trivellePage.state();
    if (s.activity !== n) throw new Error('activity ' + n + ' did not open');
    const p = s.figure.points.find((q) => q.name === 'M') ?? s.figure.points[0];
    if (p) await drag(p.page);
  }
  await new Promise((r) => setTimeout(r, 3000));
  return typeof trivellePage === 'undefined' ? 0 : trivellePage.wasmBytes();`;

// ---- Processes --------------------------------------------------------------------------------

function parentOf(pid) {
  return Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(')').pop().trim().split(/\s+/)[1]);
}

// The proportional set size of `ancestor` and its descendants whose command line and name pass
// `which`.
function pssOf(ancestor, which) {
  let total = 0;
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!which(command, readFileSync(`/proc/${pid}/comm`, 'utf8').trim())) continue;
      let p = Number(pid);
      while (p > 1 && p !== ancestor) p = parentOf(p);
      if (p !== ancestor) continue;
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      total += Number(/\nPss:\s+(\d+)/.exec(rollup)[1]) * 1024;
    } catch { /* the process ended */ }
  }
  return total;
}

// ---- The engines: launch() gives { open(url) -> page, pss(), close() }, a page being
// { run(body) -> value, close() } ----------------------------------------------------------------

async function puppeteerEngine(browser, close, pss) {
  return {
    pss,
    close,
    async open(url) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1920, height: 1080 });
      await page.evaluateOnNewDocument(early);
      await page.goto(url, { waitUntil: 'load' });
      return {
        run: (body) => page.evaluate(`(async () => {${body}})()`),
        close: () => context.close(),
      };
    },
  };
}

const launchers = {
  async chromium() {
    const { browser, close } = await launch('chromium');
    const pid = browser.process().pid;
    return puppeteerEngine(browser, close, () =>
      pssOf(pid, (c) => c.includes('--type=renderer') && !c.includes('--extension-process')));
  },
  async firefox() {
    const profile = mkdtempSync(join(tmpdir(), 'trivelle-firefox-'));
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TRIVELLE_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: profile,
      args: ['--width=1920', '--height=1080'],
      defaultViewport: { width: 1920, height: 1080 },
    });
    const pid = browser.process().pid;
    return puppeteerEngine(browser, async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    }, () => pssOf(pid, (command, name) => name === 'Web Content' || name.startsWith('Isolated Web')));
  },
  async webkit() {
    const { browser, close } = await launch('webkit', { accelerated: true });
    const pid = browser.process().pid;
    // Each page has a web process of its own, a child of the shell.
    return puppeteerEngine(browser, close, () => pssOf(pid, (c) => c.includes('WebKitWebProcess')));
  },
};

// ---- The rounds ---------------------------------------------------------------------------------

const servers = { floor: await serve(folders.floor), site: await serve(folders.site) };
const results = {};
try {
  for (const engine of engines) {
    const r = (results[engine] = { floor: { loads: [], rss: [] }, site: { loads: [], rss: [], wasm: [] } });
    const browser = await launchers[engine]();
    try {
      for (let round = 0; round < rounds; ++round) {
        for (const name of round % 2 ? ['site', 'floor'] : ['floor', 'site']) {
          const page = await browser.open(servers[name].url);
          r[name].loads.push(await page.run(timesOf));
          await page.close();
        }
      }
    } finally {
      await browser.close();
    }
    // Memory: each page in a browser of its own, alone.
    for (let round = 0; round < memoryRounds; ++round) {
      for (const name of round % 2 ? ['site', 'floor'] : ['floor', 'site']) {
        const own = await launchers[engine]();
        try {
          const page = await own.open(servers[name].url);
          await page.run(timesOf);
          const wasm = await page.run(tour);
          r[name].rss.push(own.pss());
          if (name === 'site') r.site.wasm.push(wasm);
          await page.close();
        } finally {
          await own.close();
        }
      }
    }
  }
} finally {
  for (const s of Object.values(servers)) await s.close();
}

// ---- The report ---------------------------------------------------------------------------------

const ms = (v) => `${v.toFixed(1)} ms`;
const mb = (b) => `${(b / 1048576).toFixed(1)} MB`;
for (const engine of engines) {
  const r = results[engine];
  console.log(`${engine}: medians of ${rounds} loads${memoryRounds ? `, ${memoryRounds} tours` : ''}`);
  for (const name of ['floor', 'site']) {
    const loads = r[name].loads;
    const keys = [...new Set(loads.flatMap(Object.keys))];
    const rows = keys.map((k) => {
      const values = loads.map((t) => t[k]).filter((v) => v !== undefined);
      const pair = Array.isArray(values[0]);
      const end = median(values.map((v) => (pair ? v[1] : v)));
      const text = pair ? `${median(values.map((v) => v[0])).toFixed(1)}-${end.toFixed(1)}` : end.toFixed(1);
      return { k, text, end };
    }).sort((a, b) => a.end - b.end);
    console.log(`  ${name}`);
    for (const { k, text } of rows) console.log(`    ${k.padEnd(34)}${text.padStart(14)} ms`);
  }
  const frame = (name) => median(r[name].loads.map((t) => t['first frame']));
  console.log(`  first frame: floor ${ms(frame('floor'))}, site ${ms(frame('site'))}, ` +
              `${(frame('site') / frame('floor')).toFixed(2)} times the floor's`);
  if (memoryRounds) {
    const floor = median(r.floor.rss), site = median(r.site.rss);
    console.log(`  memory (PSS) after the tour: floor ${mb(floor)}, site ${mb(site)}, ` +
                `${(site / floor).toFixed(2)} times the floor's; WebAssembly memory ${mb(median(r.site.wasm))}`);
  }
}
