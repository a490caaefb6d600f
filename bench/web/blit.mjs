// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the browser adapter should show an opaque image as large as the window: putImageData
// straight onto the canvas, or putImageData onto a scratch canvas and drawImage from it. Both
// include turning the premultiplied pixels into the canvas's RGBA. At 1920x1080, ratios 1 and 2,
// in headless Chromium; the median of 7 runs of 10 blits, each run ended by a read of one pixel
// so that the canvas has done its work.
// usage: node bench/web/blit.mjs [PROBE_FOLDER]   (after scripts/web-test.sh built build/web/probe)
import { join, resolve } from 'node:path';
import { serve } from '../../tests/web/serve.mjs';
import { launch } from '../../tests/web/browser.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const folder = process.argv[2] ?? join(root, 'build/web/probe');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const server = await serve(folder);
const { browser, close } = await launch();
try {
  console.log(`${'1920x1080'.padEnd(12)}${'putImageData'.padStart(16)}${'drawImage'.padStart(16)}`);
  for (const ratio of [1, 2]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: ratio });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('canvas[data-started="true"]');
    const times = { 0: [], 1: [] };
    for (let run = 0; run < 7; ++run) {
      for (const mode of run % 2 ? [1, 0] : [0, 1]) {
        // Painted at the next frame, in the window's callback, which runs before this one.
        times[mode].push(await page.evaluate((m) => new Promise((resolve) => {
          window.probe.blit(m, 10);
          requestAnimationFrame(() => {
            document.getElementById('window').getContext('2d').getImageData(0, 0, 1, 1);
            resolve((performance.now() - window.probe.paintStarted()) / 10);
          });
        }), mode));
      }
    }
    console.log(`${`ratio ${ratio}`.padEnd(12)}${`${median(times[0]).toFixed(1)} ms`.padStart(16)}${`${median(times[1]).toFixed(1)} ms`.padStart(16)}`);
    await page.close();
  }
} finally {
  await close();
  await server.close();
}
