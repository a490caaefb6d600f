// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the page driven as a pupil drives it, through what the page tells of itself
// (window.trivellePage): where the numbers, the button and the figures are, and where a point of
// a figure falls on the page.

// Right drawings, one list of gestures per activity, in figure coordinates: a press at (x1, y1), a
// release at (x2, y2). The same as the desktop's screenshots tool makes (tools/screenshots).
export const kSolutions = [
  [[-2.53293488658, 3.16343154754, -1.89, 0.03]],
  [[-0.8, 6, -3.75, 6], [-2.89275346765, 5.50128363467, -3.36, 5.1]],
  [[-4.19732661555, 2.19845257167, -3.8, 0.57], [-2.78876470849, 0.564293807856, -2.87, 0.95]],
  [[-2.8260481541, 4.69948027541, -1.21, 4.72], [0.05, 4.69948027541, -1.18, 3.44]],
  [[-1.70017373424, 3.35609156399, -5.2992683696, -2.5866966805],
   [-4.0577749565, -2.5685959076, -4.19, -2.05]],
  [[-2.8260481541, 4.69948027541, -4.641457021, 1.5770985808],
   [-3.3993051411, 1.5587027386, -3.51, 1.06]],
  [[-6.02686554466, 3.65390415104, -6.96, -0.06], [-5.703139601, -0.076525734303, -5.9, -0.72]],
  [[-3.93826972917, 2.7, 0.13, 2.7], [1.11251447924, 2.7, 0.35, 1.74]],
  [[-3.48458714194, 0.328104328258, 0.03, 3.49], [0.999999954138, 3.50030286029, 0.02, 2.5]],
  [[-1.14258699718, 0.67148260056, -1.535, 1.6326],
   [-1.14258699718, -0.32851739944, -0.19, -0.14]],
  [[0.63736756673, 1.31116495242, 1.98, 2.77],
   [4.8394973063, 3.2690653883, 3.6308494995, 0.37089772462]],
  [[2.5172815642, 3.10858384583, 1.70, 3.62]],
];

export const frame = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
export const state = (page) => page.evaluate(() => trivellePage.state());
export const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });

// Where a point of activity n's figure is on the page, in CSS pixels.
export const toPage = (page, n, x, y) =>
  page.evaluate((n, x, y) => trivellePage.figureToPage(n, x, y), n, x, y);

export const figureNumber = (page, n, name) =>
  page.evaluate((n, name) => trivellePage.figureNumber(n, name), n, name);

export async function openActivity(page, n) {
  const s = await state(page);
  const p = centre(s.labels[n - 1].rect);
  await page.mouse.click(p.x, p.y);
  await frame(page);
}

// One gesture, as the desktop tool makes it: a press, eight moves, a release.
export async function gesture(page, n, [x1, y1, x2, y2]) {
  const from = await toPage(page, n, x1, y1);
  const to = await toPage(page, n, x2, y2);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 8; ++i) {
    await page.mouse.move(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
  }
  await page.mouse.up();
  await frame(page);
}

export async function pressTest(page) {
  const s = await state(page);
  const p = centre(s.button.rect);
  await page.mouse.click(p.x, p.y);
  await frame(page);
}

// Solves activity n (opened) and presses "Tester le dessin"; returns the figure's `test` before
// the press (1 when the drawing is right).
export async function solve(page, n) {
  for (const g of kSolutions[n - 1]) await gesture(page, n, g);
  const test = await figureNumber(page, n, 'test');
  await pressTest(page);
  return test;
}

export const point = (page, n, name) =>
  page.evaluate((n, name) => trivellePage.figurePoint(n, name), n, name);

// The keyboard's stops along Tab until it reaches a figure's point (20 presses at most), and
// the stops a window of the twelve should have on that way.
export const kTabToM = [...Array(12).keys()].map((i) => `number${i}`).concat('point:M').join(' ');
export async function tabToAPoint(page) {
  const path = [];
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press('Tab');
    const k = (await state(page)).keyboard;
    path.push(k ? `${k.stop}${k.stop === 'point' ? ':' + k.point : k.index}` : 'none');
    if (k && k.stop === 'point' && k.point) break;
  }
  return path.join(' ');
}
