// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page looks like the desktop window: each of the twelve activities, as it opens and once
// solved with the desktop screenshots tool's gestures, photographed in headless Chromium at
// 1920x1080 (device scale 1) and compared per pixel with the desktop's picture of the same moment
// (docs/screenshots/unsolved-NN.png, solved-NN.png). The page's pictures go to OUT
// (docs/screenshots/web/ by default), each with NAME-diff.png beside it.
//
// Chromium's Skia and the desktop's FreeType draw the same glyphs with different coverage and
// place them a fraction of a pixel apart along a line; that is forgiven (pixels.mjs: an edge
// pixel the other picture's neighbourhood explains, and the lines one pixel wide that stems
// leave). What is counted is areas: a word, a stroke or a point out of place, a wrong colour, a
// wrong font size, a missing control. Masked, because they differ by design:
//   - the window's own buttons, top right: the page draws only the full screen one (the browser
//     owns minimising and closing) where the desktop draws three;
//   - the row under the window: the window leaves one row of the screen free, bare screen on the
//     desktop and the page's background in the browser.
// usage: node look-test.mjs SITE_FOLDER [DESKTOP_FOLDER [OUT]]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';
import { compare, readPng, writePng } from './pixels.mjs';
import { frame, openActivity, solve, state } from './drive.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const [site, desktop = join(root, 'docs/screenshots'), out = join(root, 'docs/screenshots/web')] =
  process.argv.slice(2);
if (!site) {
  console.error('usage: node look-test.mjs SITE_FOLDER [DESKTOP_FOLDER [OUT]]');
  process.exit(2);
}
// The fuzz: 24 of 255 per channel, above the two renderers' rounding of the same colour and far
// below any two colours of the program's palette. The threshold, in solid pixels (pixels.mjs):
// none of the 24 pictures has any today; a word two pixels off, a point moved by two pixels or a
// number of the board in the wrong colour leaves from a dozen to several hundred.
const kFuzz = 24;
const kThreshold = 8;
const kWidth = 1920;
const kHeight = 1080;

mkdirSync(out, { recursive: true });
const server = await serve(site);
const { browser, close } = await launch();
const { check, finish } = checks();
const rows = [];

await guarded(check, 'the test ran to its end', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  const problems = pageProblems(page);
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  await page.evaluate(() => document.fonts.ready);
  await frame(page);

  // The window buttons' corner (three buttons of 21.6 pixels and their gaps on the desktop, at
  // this size) and everything under the window.
  const masks = async () => {
    const w = (await state(page)).window;
    return [
      { x: w.x + w.width - 70, y: w.y, width: 70, height: 22 },
      { x: 0, y: w.y + w.height, width: kWidth, height: kHeight },
    ];
  };
  // The mouse rests where it hovers nothing, so that no tooltip shows: the desktop tool's
  // synthetic clicks leave no pointer over the window.
  const photograph = async (name) => {
    await page.mouse.move(kWidth - 4, kHeight / 2);
    await frame(page);
    await new Promise((r) => setTimeout(r, 100));
    const png = Buffer.from(await page.screenshot({ type: 'png' }));
    writeFileSync(join(out, `${name}.png`), png);
    const web = readPng(png);
    const reference = readPng(join(desktop, `${name}.png`));
    const result = compare(reference, web, { fuzz: kFuzz, radius: 1, masks: await masks() });
    writePng(join(out, `${name}-diff.png`), result.diff);
    rows.push({ name, ...result });
    check(result.solid <= kThreshold,
          `${name}: ${result.solid} pixels differ (${result.unexplained} unexplained, ` +
          `${result.exact} before forgiving antialiasing)` +
          (result.where ? `, within ${JSON.stringify(result.where)}` : ''));
    return web;
  };

  const pictures = {};
  for (let n = 1; n <= 12; ++n) {
    await openActivity(page, n);
    check((await state(page)).activity === n, `activity ${n} opens`);
    pictures[n] = await photograph(`unsolved-${String(n).padStart(2, '0')}`);
  }
  for (let n = 1; n <= 12; ++n) {
    await openActivity(page, n);
    const test = await solve(page, n);
    check(test === 1, `activity ${n}: the desktop's gestures make the drawing right (test = ${test})`);
    const s = await state(page);
    check(s.labels[n - 1].done === true, `activity ${n}: its number says it is done`);
    await photograph(`solved-${String(n).padStart(2, '0')}`);
  }
  // The comparison sees a fault of the kind it is here for: the page as activity 1 opens against
  // the desktop once it is solved differs only by the point M, dragged onto the segment, and
  // the summary under the figure.
  const moved = compare(readPng(join(desktop, 'solved-01.png')), pictures[1],
                        { fuzz: kFuzz, radius: 1, masks: await masks() });
  check(moved.solid > 20 * kThreshold,
        `the comparison sees M moved and the summary missing (${moved.solid} pixels differ)`);
  check(problems.length === 0, 'no exception or console error' + (problems.length ? `\n  ${problems.join('\n  ')}` : ''));
}, async () => {
  await close();
  await server.close();
});
if (rows.length) {
  const worst = rows.reduce((a, b) => (b.unexplained > a.unexplained ? b : a));
  console.log(`pixels differing: at most ${Math.max(...rows.map((r) => r.solid))} (threshold ` +
              `${kThreshold}); unexplained one-pixel lines at most ${worst.unexplained} (${worst.name})`);
}
finish('look checks failed', 'the page looks like the desktop window');
