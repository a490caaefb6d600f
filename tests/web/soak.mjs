// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page under a stream of seeded random input: mouse drags and clicks (some released outside
// the page), touch drags (some cancelled), keys of the keyboard path (Tab, Shift+Tab, arrows, R,
// Return, Space) and viewport changes from 1x1 to 2560x1440. After each burst it checks that the
// page still answers, that no exception or console error came, and that the figure is consistent:
// the state readable, every movable point of the figure in front finite and inside its view.
// usage: node soak.mjs SITE_FOLDER [SECONDS [SEED]]   (60 s and seed 1 by default)
// scripts/web-test.sh runs a minute of it; ten minutes, on demand, after scripts/web.sh:
//   node tests/web/soak.mjs build/web/site 600 SEED
// A failure names its seed; the same seed replays the same input.
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { pageProblems } from './report.mjs';

const [site, seconds = '60', seedText = '1'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node soak.mjs SITE_FOLDER [SECONDS [SEED]]');
  process.exit(2);
}
const duration = Number(seconds) * 1000;
const seed = Number(seedText);

// mulberry32: small, seeded, the same stream on every machine.
function random(s) {
  return () => {
    s = (s + 0x6d2b79f5) | 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const rand = random(seed);
const pick = (xs) => xs[Math.floor(rand() * xs.length)];
const between = (a, b) => a + rand() * (b - a);

const kViewports = [[1920, 1080], [1920, 1080], [1366, 768], [1024, 768], [320, 480], [480, 320],
                    [800, 1280], [1, 1], [2, 300], [300, 2], [2560, 1440]];
const kKeys = ['Tab', 'Tab', 'Tab', 'ShiftTab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown',
               'r', 'R', 'Enter', 'Space'];

const server = await serve(site);
const { browser, close } = await launch();
const problems = [];
const counts = { mouse: 0, touch: 0, cancels: 0, onPoint: 0, outside: 0, keys: 0, resizes: 0, checks: 0, points: 0 };
let failure = null;
let bursts = 0;
const recent = [];

// What the page answers within a time, or a failure naming what hung.
async function within(ms, what, promise) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`the page did not answer within ${ms} ms (${what})`)), ms);
  });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

try {
  const page = await browser.newPage();
  pageProblems(page, problems);
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  // Nothing a pupil does in the window leaves the page or reloads it.
  page.on('framenavigated', (f) => {
    if (f === page.mainFrame()) problems.push(`the page navigated to ${f.url()}`);
  });
  const cdp = await page.createCDPSession();
  let viewport = { width: 1920, height: 1080 };
  await page.setViewport(viewport);

  const somewhere = (margin = 0) => ({
    x: between(-margin, viewport.width + margin), y: between(-margin, viewport.height + margin),
  });
  // Half the time the pointer starts on one of the figure's movable points, where a drag does
  // something.
  const start = async () => {
    if (rand() < 0.5) {
      const points = await page.evaluate(() => trivellePage.state().figure?.points ?? []);
      if (points.length) {
        ++counts.onPoint;
        return pick(points).page;
      }
    }
    return somewhere();
  };
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{ x: p.x, y: p.y }],
  });

  const actions = [
    async function mouseDrag() {
      const from = await start();
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      const steps = 1 + Math.floor(rand() * 12);
      let to = from;
      for (let i = 0; i < steps; ++i) {
        to = somewhere(rand() < 0.2 ? 400 : 0);
        await page.mouse.move(to.x, to.y, { steps: 1 + Math.floor(rand() * 3) });
      }
      await page.mouse.up();
      if (to.x < 0 || to.y < 0 || to.x >= viewport.width || to.y >= viewport.height) ++counts.outside;
      ++counts.mouse;
    },
    async function mouseClick() {
      const p = somewhere();
      await page.mouse.click(p.x, p.y);
      ++counts.mouse;
    },
    async function touchDrag() {
      let p = await start();
      await touch('touchStart', p);
      const steps = 1 + Math.floor(rand() * 10);
      for (let i = 0; i < steps; ++i) {
        p = { x: p.x + between(-60, 60), y: p.y + between(-60, 60) };
        await touch('touchMove', p);
      }
      if (rand() < 0.3) {
        await touch('touchCancel', p);
        ++counts.cancels;
      } else {
        await touch('touchEnd', p);
      }
      ++counts.touch;
    },
    async function keys() {
      for (let i = 1 + Math.floor(rand() * 6); i > 0; --i) {
        const key = pick(kKeys);
        if (key === 'ShiftTab') {
          await page.keyboard.down('Shift');
          await page.keyboard.press('Tab');
          await page.keyboard.up('Shift');
        } else {
          await page.keyboard.press(key);
        }
        ++counts.keys;
      }
    },
    async function resize() {
      const [width, height] = pick(kViewports);
      viewport = { width, height };
      await page.setViewport(viewport);
      ++counts.resizes;
    },
  ];
  const weights = [4, 2, 3, 3, 1];
  const weighted = actions.flatMap((a, i) => Array(weights[i]).fill(a));

  // Consistent: the state reads as JSON; every movable point of the figure in front is a finite
  // number and, on the page, inside the figure's view (a point dragged out of it is held at its
  // edge; half a pixel for the rounding of the view's place).
  const consistent = async () => {
    const report = await within(5000, 'the state', page.evaluate(() => {
      const s = JSON.parse(JSON.stringify(trivellePage.state()));
      const bad = [];
      const f = s.figure;
      if (!f) return { bad: ['no figure in front'], points: 0 };
      const r = f.rect;
      for (const p of f.points) {
        const at = `${f.number}:${p.name}`;
        if (![p.x, p.y, p.page.x, p.page.y].every(Number.isFinite)) {
          bad.push(`${at} not finite: ${JSON.stringify(p)}`);
        } else if (f.shown && r.width > 1 && r.height > 1 &&
                   (p.page.x < r.x - 0.5 || p.page.x > r.x + r.width + 0.5 ||
                    p.page.y < r.y - 0.5 || p.page.y > r.y + r.height + 0.5)) {
          bad.push(`${at} at (${p.page.x}, ${p.page.y}) out of ${JSON.stringify(r)}`);
        }
      }
      return { bad, points: f.points.length };
    }));
    await within(5000, 'a frame', page.evaluate(() => new Promise((r) => requestAnimationFrame(r))));
    ++counts.checks;
    counts.points += report.points;
    return report;
  };

  const began = Date.now();
  while (Date.now() - began < duration) {
    const burst = 1 + Math.floor(rand() * 8);
    for (let i = 0; i < burst; ++i) {
      const action = pick(weighted);
      recent.push(action.name);
      if (recent.length > 12) recent.shift();
      await within(10000, 'input', action());
    }
    ++bursts;
    const report = await consistent();
    if (report.bad.length || problems.length) {
      failure = `seed ${seed}, after ${bursts} bursts (viewport ${viewport.width}x${viewport.height}, ` +
                `last ${recent.join(' ')}): ${[...report.bad, ...problems].slice(0, 10).join('; ')}`;
      break;
    }
  }
  // Left as a pupil would find it: a full-size window, still answering.
  await page.setViewport({ width: 1920, height: 1080 });
  if (!failure) {
    const report = await consistent();
    if (report.bad.length || problems.length) failure = [...report.bad, ...problems].join('; ');
  }
  const elapsed = ((Date.now() - began) / 1000).toFixed(0);
  console.log(`soak, seed ${seed}, ${elapsed} s, ${bursts} bursts: ${counts.mouse} mouse gestures ` +
              `(${counts.outside} released outside the page), ${counts.touch} touch drags ` +
              `(${counts.cancels} cancelled), ${counts.onPoint} started on a point, ${counts.keys} keys, ` +
              `${counts.resizes} viewport changes; ${counts.checks} checks of ${counts.points} points`);
} catch (e) {
  failure = `seed ${seed}, in burst ${bursts + 1} (last ${recent.join(' ')}): ` +
            `${[...problems, e.stack ?? e].join('; ')}`;
} finally {
  await close();
  await server.close();
}
if (failure) {
  console.log(`FAIL soak: ${failure}`);
  process.exit(1);
}
console.log('ok   soak: no hang, no exception, the figure consistent');
