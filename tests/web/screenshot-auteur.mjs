// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page in headless Chromium at 1920x1080: activity 1 taken from the twelve, checked
// ("Vérifier"), its report and the reach around M's place shown.
// usage: node screenshot-auteur.mjs SITE_FOLDER OUT.png
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node screenshot-auteur.mjs SITE_FOLDER OUT.png');
  process.exit(2);
}
const server = await serve(site);
const { browser, close } = await launch({ width: 1920, height: 1080 });
try {
  const page = await browser.newPage();
  await page.goto(`${server.url}auteur.html`, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('etat').textContent !== '', { timeout: 20000 });
  await page.select('#douze', 'douze/activite01.activite');
  await page.waitForFunction(() => /^Titre :\nMilieu/.test(trivelleAuteur.text()) &&
    trivelleAuteur.shown() === trivelleAuteur.text(), { timeout: 20000 });
  await page.click('#verifier');
  await page.waitForFunction(() => !document.getElementById('rapport').hidden, { timeout: 60000 });
  await page.mouse.move(1900, 1070);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.screenshot({ path: out });
  console.log(`${out}: activity 1 checked, 1920x1080`);
} finally {
  await close();
  await server.close();
}
