// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page (auteur.html) in headless Chromium at 1920x1080:
//   its transfer size, gzipped: every file it asks for at a first visit, the pupil's page in its
//   frame included, each weighed from the site folder;
//   a keystroke's reading: with the largest of the twelve in the editor, one character typed in
//   its instruction, then taken away, ROUNDS times (21 by default); from the moment the pause
//   after it ends to the frame's repaint with the activity read again (the text read and checked
//   by the author's module, then opened and drawn by the pupil's page), median and worst.
//   The pause itself (trivelleAuteur.delay) comes before, by design.
// usage: node bench/web/auteur.mjs [SITE_FOLDER]   (after scripts/web.sh)
import { readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../tests/web/serve.mjs';
import { launch } from '../../tests/web/browser.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const site = process.argv[2] ?? join(root, 'build/web/site');
const kRounds = Number(process.env.ROUNDS ?? 21);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The largest of the twelve, by the size of its file.
const twelve = Array.from({ length: 12 }, (_, i) => `douze/activite${String(i + 1).padStart(2, '0')}.activite`);
const largest = twelve.reduce((a, b) => (statSync(join(site, b)).size > statSync(join(site, a)).size ? b : a));

const server = await serve(site);
const { browser, close } = await launch({ width: 1920, height: 1080 });
try {
  const page = await browser.newPage();
  const asked = new Set();
  page.on('request', (r) => {
    const url = new URL(r.url());
    if (url.origin === new URL(server.url).origin) asked.add(url.pathname === '/' ? '/index.html' : url.pathname);
  });
  await page.goto(`${server.url}auteur.html`, { waitUntil: 'networkidle0' });
  await page.waitForFunction(() => trivelleAuteur.shown() !== null, { timeout: 30000 });
  let total = 0;
  const rows = [];
  for (const path of [...asked].sort()) {
    const size = gzipSync(readFileSync(join(site, decodeURIComponent(path))), { level: 9 }).length;
    total += size;
    rows.push(`    ${path} ${(size / 1024).toFixed(1)} KB`);
  }
  console.log(`transfer size, gzipped, first visit: ${(total / 1024).toFixed(1)} KB (goal under 600 KB), ${asked.size} files`);
  console.log(rows.join('\n'));

  await page.select('#douze', largest);
  await page.waitForFunction((name) => trivelleAuteur.shown() === trivelleAuteur.text() &&
    trivelleAuteur.text().length > 10000, { timeout: 30000 }, largest);
  // The instruction's line, where a character changes no figure but the whole activity is read.
  const at = await page.evaluate(() => {
    const lines = [...document.getElementById('editeur').shadowRoot.querySelectorAll('.cm-line')];
    const consigne = lines.findIndex((l) => l.textContent === 'Consigne :');
    const r = lines[consigne + 1].getBoundingClientRect();
    return { x: r.x + 2, y: r.y + r.height / 2 };
  });
  await page.mouse.click(at.x, at.y);
  await page.keyboard.press('End');
  const times = [];
  for (let i = 0; i < kRounds; ++i) {
    const before = await page.evaluate(() => trivelleAuteur.lastReading());
    if (i % 2) await page.keyboard.press('Backspace');
    else await page.keyboard.type(' ');
    await page.waitForFunction((before) => trivelleAuteur.lastReading() !== before &&
      trivelleAuteur.shown() === trivelleAuteur.text(), { timeout: 30000 }, before);
    times.push(await page.evaluate(() => trivelleAuteur.lastReading()));
  }
  const delay = await page.evaluate(() => trivelleAuteur.delay);
  console.log(`keystroke to the figure read again and repainted, ${largest} (${statSync(join(site, largest)).size} bytes), ` +
    `1920x1080: median ${median(times).toFixed(1)} ms, worst ${Math.max(...times).toFixed(1)} ms over ${kRounds} ` +
    `(goal under 50 ms), after the pause of ${delay} ms`);
} finally {
  await close();
  await server.close();
}
