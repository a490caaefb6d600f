// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web painter, read back from the canvas at device pixel ratios 1 and 2: where each fill,
// outline, line, text, image and clip of a known scene landed (probe/probe.cpp), and an image
// painted with pixel writes and painter calls interleaved, and images painted in turn.
// usage: node painter-test.mjs PROBE_FOLDER
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node painter-test.mjs PROBE_FOLDER');
  process.exit(2);
}
const { check, finish } = checks();

const kColours = {
  white: [255, 255, 255], red: [255, 0, 0], black: [0, 0, 0], blue: [0, 0, 255],
  yellow: [255, 255, 0],
};

const server = await serve(folder);
const { browser, close } = await launch({ width: 480, height: 240 });
await guarded(check, 'the test ran to its end', async () => {
  for (const ratio of [1, 2]) {
    const page = await browser.newPage();
    const problems = pageProblems(page);
    await page.setViewport({ width: 480, height: 240, deviceScaleFactor: ratio });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('canvas[data-started="true"]', { timeout: 20000 });
    await page.waitForFunction(() => window.probe.paints() > 0, { timeout: 5000 });
    const shot = await page.evaluate(() => {
      const canvas = document.getElementById('window');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return { width: canvas.width, height: canvas.height, data: Array.from(data) };
    });
    const s = ratio;
    const at = (x, y) => {
      const i = 4 * (Math.round(y) * shot.width + Math.round(x));
      return shot.data.slice(i, i + 3);
    };
    const is = (x, y, name) => at(x, y).every((v, k) => Math.abs(v - kColours[name][k]) <= 2);
    const expect = (cases, what) => {
      const wrong = cases.filter(([x, y, name]) => !is(x, y, name))
        .map(([x, y, name]) => `(${x},${y}) is ${at(x, y)} not ${name}`);
      check(wrong.length === 0, `ratio ${ratio}: ${what}` + (wrong.length ? `: ${wrong.join('; ')}` : ''));
    };
    check(shot.width === 480 * s && shot.height === 240 * s,
          `ratio ${ratio}: the backing store is ${shot.width}x${shot.height}`);

    expect([[10 * s, 10 * s, 'red'], [30 * s - 1, 20 * s - 1, 'red'], [30 * s, 15 * s, 'white'],
            [10 * s - 1, 15 * s, 'white'], [20 * s, 20 * s, 'white']], 'a filled rectangle covers its pixels and no more');

    // A one-pixel pen is `s` device pixels, an odd one's extra pixel right and below the edge.
    const w = s, half = Math.floor(w / 2);
    const edge = (e) => [e - half, e - half + w - 1];
    const rect = [];
    for (const e of [40 * s, 60 * s]) {
      const [first, last] = edge(e);
      rect.push([first, 15 * s, 'black'], [last, 15 * s, 'black'], [first - 1, 15 * s, 'white'], [last + 1, 15 * s, 'white']);
    }
    for (const e of [10 * s, 20 * s]) {
      const [first, last] = edge(e);
      rect.push([50 * s, first, 'black'], [50 * s, last, 'black'], [50 * s, first - 1, 'white'], [50 * s, last + 1, 'white']);
    }
    rect.push([50 * s, 15 * s, 'white']);
    expect(rect, 'drawRect outlines x and x + width as the desktop aliased pen does');

    const [top, bottom] = edge(40 * s);
    expect([[30 * s, top, 'blue'], [30 * s, bottom, 'blue'], [30 * s, top - 1, 'white'], [30 * s, bottom + 1, 'white'],
            [10 * s - half, 40 * s, 'blue'], [50 * s - half + w - 1, 40 * s, 'blue'],
            [10 * s - half - 1, 40 * s, 'white'], [50 * s - half + w, 40 * s, 'white']],
           'an aliased horizontal line is whole pixels, its square caps half a pen beyond its ends');

    const green = at(30 * s, 70 * s);
    check(green[1] > 100 && green[0] < 100 && green[2] < 100, `ratio ${ratio}: the antialiased slanted line passes through its middle (${green})`);

    // The dark pixels' box in a region (logical pixels).
    const ink = (l, t, r, b) => {
      let box = null;
      for (let y = t * s; y < b * s; ++y) {
        for (let x = l * s; x < r * s; ++x) {
          const [cr, cg, cb] = at(x, y);
          if (cr + cg + cb > 3 * 128) continue;
          box = box ? { l: Math.min(box.l, x), t: Math.min(box.t, y), r: Math.max(box.r, x), b: Math.max(box.b, y) }
            : { l: x, t: y, r: x, b: y };
        }
      }
      return box && { l: box.l / s, t: box.t / s, r: (box.r + 1) / s, b: (box.b + 1) / s };
    };
    const hg = ink(0, 95, 95, 150);
    check(hg && hg.l >= 10 && hg.l <= 14 && hg.t >= 103 && hg.t <= 115 && hg.b > 131 && hg.b <= 139,
          `ratio ${ratio}: text on its baseline at 130, from x = 10 (ink ${JSON.stringify(hg)})`);
    const wrapped = ink(96, 96, 175, 175);
    check(wrapped && wrapped.r <= 161 && wrapped.r >= 152 && wrapped.b <= 161 && wrapped.b >= 150 && wrapped.b - wrapped.t > 20,
          `ratio ${ratio}: wrapped text in two lines or more, right and bottom aligned in its rectangle (ink ${JSON.stringify(wrapped)})`);

    expect([[205 * s, 15 * s, 'yellow'], [222 * s, 15 * s, 'white'], [228 * s, 15 * s, 'blue']],
           'images shown at their place, a transparent part over what is under it');
    expect([[305 * s, 15 * s, 'red'], [300 * s, 10 * s, 'red'], [299 * s, 15 * s, 'white'], [310 * s, 15 * s, 'white'],
            [305 * s, 10 * s - 1, 'white'], [305 * s, 20 * s, 'white']], 'a translated clip holds a fill inside it');
    expect([[330 * s, 50 * s, 'blue'], [330 * s, 40 * s, 'white']], 'a filled ellipse');
    expect([[260 * s, 112 * s, 'red'], [283 * s, 132 * s, 'red'], [260 * s, 140 * s, 'white'],
            [278 * s, 116 * s, 'white']],
           'a self-crossing polygon fills its points and leaves its middle, wound twice, empty (even-odd)');

    if (ratio === 1) {
      const px = await page.evaluate(() => window.probe.interleaved());
      const hex = (v) => (v >>> 0).toString(16).padStart(8, '0');
      const near = (v, want) => [24, 16, 8, 0].every((k) => Math.abs(((v >>> k) & 255) - ((want >>> k) & 255)) <= 1);
      const wanted = {
        red: 0xFFFF0000, yellow: 0xFFFFFF00, green: 0xFF00A000, translucent: 0x80000080,
        blue: 0xFF0000FF, white: 0xFFFFFFFF,
      };
      for (const [name, want] of Object.entries(wanted)) {
        check(near(px[name], want), `an image keeps its ${name} pixel through interleaved writes and painter calls (${hex(px[name])}, want ${hex(want)})`);
      }
      const line = [16, 8, 0].map((k) => (px.line >>> k) & 255);
      check(line.every((v) => v < 200), `an image painter's antialiased line lands in the pixels (${hex(px.line)})`);
      const turns = await page.evaluate(() => window.probe.alternating());
      const inTurn = {
        aLeft: 0xFF0000FF, aMiddle: 0xFFFFFFFF, aRight: 0xFF000000,
        bLeft: 0xFF000000, bMiddle: 0xFFFFFFFF, bRight: 0xFFFF0000,
      };
      for (const [name, want] of Object.entries(inTurn)) {
        check(near(turns[name], want), `images painted in turn through the canvas keep their own pixels: ${name} (${hex(turns[name])}, want ${hex(want)})`);
      }
    }
    // Last, as it paints the window over: a blit put in bands of rows, every row where it belongs
    // and none outside the clip.
    const rows = await page.evaluate(async () => {
      window.probe.bands();
      await new Promise((r) => requestAnimationFrame(r));
      const canvas = document.getElementById('window');
      const x = Math.round(canvas.width / 2);
      return Array.from(canvas.getContext('2d').getImageData(x, 0, 1, canvas.height).data);
    });
    const misplaced = [];
    for (let y = 0; y < 240 * s; ++y) {
      const got = rows.slice(4 * y, 4 * y + 3);
      const want = y >= 20 * s && y < 170 * s ? [y & 255, y >> 8 ? 200 : 0, 60] : kColours.white;
      if (got.some((v, k) => v !== want[k])) misplaced.push(`row ${y} is ${got} not ${want}`);
    }
    check(misplaced.length === 0, `ratio ${ratio}: an image put in bands of rows, under a clip, row for row` +
          (misplaced.length ? `: ${misplaced.slice(0, 4).join('; ')}` : ''));
    check(problems.length === 0, `ratio ${ratio}: no exception or console error` + (problems.length ? `: ${problems.join('; ')}` : ''));
    await page.close();
  }
}, async () => {
  await close();
  await server.close();
});
finish('painter checks failed', 'every painter check passed');
