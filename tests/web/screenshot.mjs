// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless Chromium at 1920x1080, activity 1 solved as a pupil solves it (M dragged
// onto the midpoint of [AB], "Tester le dessin" clicked), the mouse then moved away.
// usage: node screenshot.mjs SITE_FOLDER OUT.png
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node screenshot.mjs SITE_FOLDER OUT.png');
  process.exit(2);
}
const server = await serve(site);
const { browser, close } = await launch({ width: 1920, height: 1080 });
try {
  const page = await browser.newPage();
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  const { from, to } = await page.evaluate(() => {
    const p = (name) => trivellePage.figurePoint(1, name);
    const a = p('A'), b = p('B');
    return { from: p('M').page, to: trivellePage.figureToPage(1, (a.x + b.x) / 2, (a.y + b.y) / 2) };
  });
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 8 });
  await page.mouse.up();
  const button = await page.evaluate(() => trivellePage.state().button.rect);
  await page.mouse.click(button.x + button.width / 2, button.y + button.height / 2);
  await page.mouse.move(1700, 700);
  const s = await page.evaluate(() => trivellePage.state());
  if (!s.labels[0].done) throw new Error('activity 1 was not solved');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.screenshot({ path: out });
  console.log(`${out}: activity 1 solved, 1920x1080`);
} finally {
  await close();
  await server.close();
}
