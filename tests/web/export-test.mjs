// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page's export for the school's platform, in headless Chromium: a set of three
// activities opened in the page and exported from the keyboard; its zip the one scorm.sh makes of
// the same set, file for file (the manifest too), valid and holding nothing else; made again with
// the network cut, from the offline copy; refused, with a French reason and no file, while a tab
// cannot be read; one tab's package titled with its activity, as scorm.sh titles one activity's,
// and again scorm.sh's file for file. Then played in a platform's frame by a real SCORM runtime:
// activity 1 solved by pointer, the platform's record says so.
// usage: node export-test.mjs SITE_FOLDER
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems } from './report.mjs';
import { checkPackage, expectedFiles, listingOf, openInPlatform, record, servePlatform, solutionOf,
         solveBy, writePlatform } from './scorm-platform.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node export-test.mjs SITE_FOLDER');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '../..');
const examples = join(repo, 'examples');
const activities = readdirSync(examples).filter((f) => f.endsWith('.activite')).sort()
  .map((f) => readFileSync(join(examples, f), 'utf8'));
// A title that a file name and XML both have to take care of.
const title = 'Cercles & symétries <5e>';
const setText = `Ensemble :\n${title}\n\n` + activities.map((t) => `Activité :\n${t.replace(/\n*$/, '\n')}`).join('\n');
const zipName = 'trivelle-Cercles-symetries-5e.zip';

const { check, finish } = checks();
const work = mkdtempSync(join(tmpdir(), 'trivelle-export-'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The file that comes into `folder` with a name ending in `end`, or null after 10 s.
async function arrived(folder, end) {
  for (let i = 0; i < 100; ++i) {
    const file = readdirSync(folder).find((f) => f.endsWith(end));
    if (file) return join(folder, file);
    await sleep(100);
  }
  return null;
}
const unzipped = (zip, into) => {
  execFileSync('unzip', ['-q', zip, '-d', into]);
  return into;
};
// The files two unzipped packages hold that differ, by name.
const differing = (a, b, listing) => listing.filter((f) => !readFileSync(join(a, f)).equals(readFileSync(join(b, f))));

// Checks that the unzipped package at `mine` (its zip's `listing`) is scorm.sh's `scripted`.
function sameAsScript(mine, listing, scripted, whose) {
  const theirs = unzipped(scripted, `${scripted}.d`);
  const scriptedListing = listingOf(scripted);
  check(listing.join() === scriptedListing.join(),
        `${whose} files are scorm.sh's, in the same order (${scriptedListing.length} there)`);
  const other = differing(mine, theirs, scriptedListing.filter((f) => listing.includes(f)));
  check(other.length === 0, `each file as scorm.sh writes it, the manifest too (${other.join(', ') || 'none differ'})`);
}

const server = await serve(site);
const origin = new URL(server.url).origin;
const { browser, close } = await launch();
try {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  page.on('request', (r) => {
    if (!/^(data|blob):/.test(r.url()) && new URL(r.url()).origin !== origin) problems.push(`another origin: ${r.url()}`);
  });
  const cdp = await page.createCDPSession();
  const downloadsTo = async (name) => {
    const folder = join(work, name);
    mkdirSync(folder);
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    return folder;
  };
  const status = () => page.$eval('#etat', (e) => e.textContent);
  const readAll = () => page.waitForFunction((n) => document.querySelectorAll('[role="tab"]').length === n &&
    trivelleAuteur.shown() === trivelleAuteur.text(), { timeout: 20000 }, activities.length).then(() => true, () => false);
  // The export from the keyboard: the button reached with Tab from the one before it, Enter.
  const exportByKeyboard = async () => {
    await page.focus('#qr');
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('exporter').disabled &&
      /paquet/.test(document.getElementById('etat').textContent), { timeout: 30000 });
    return focused;
  };

  await page.goto(`${server.url}auteur.html`, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('etat').textContent !== '', { timeout: 20000 });
  const setFile = join(work, 'ensemble.activite');
  writeFileSync(setFile, setText);
  await (await page.$('#fichier')).uploadFile(setFile);
  check(await readAll(), `the set opened: ${activities.length} tabs, the first read (${await status()})`);
  const button = await page.$eval('#exporter', (b) => b.textContent);
  check(button === 'Exporter pour Moodle (SCORM)', `the page offers "${button}"`);

  let into = await downloadsTo('en-ligne');
  const focused = await exportByKeyboard();
  const exported = await arrived(into, '.zip');
  check(focused === 'exporter' && exported?.endsWith(`/${zipName}`),
        `reached with Tab and taken with Enter, the export downloads ${exported ? exported.slice(into.length + 1) : 'nothing'}`);
  const said = await status();
  check(said.includes(zipName) && /Moodle/.test(said) && /3 activités/.test(said), `and says so in French: "${said}"`);

  // scorm.sh's package of the same set, as the page saves it.
  into = await downloadsTo('enregistre');
  await page.click('#enregistrer');
  const saved = await arrived(into, '.activite');
  check(saved && readFileSync(saved, 'utf8') === setText, 'the set saved from the page is the set opened');
  const scripted = join(work, 'scorm-sh.zip');
  execFileSync(join(repo, 'scripts/scorm.sh'), [saved ?? setFile, '--site', site, '-o', scripted], { stdio: 'pipe' });

  if (exported) {
    const listing = listingOf(exported);
    const { expected } = expectedFiles(site);
    check(listing.length === expected.size + 1 && listing.includes('ensemble.activite') &&
          listing.every((f) => f === 'ensemble.activite' || expected.has(f)),
          `the exported package holds the site, the manifest, the bridge and the set, nothing else (${listing.length} files)`);
    const { manifest } = checkPackage(check, exported, join(work, 'paquet'), work, 'the exported package');
    check(manifest.includes('<title>Trivelle : Cercles &amp; symétries &lt;5e&gt;</title>') &&
          manifest.includes('href="index.html?ensemble=ensemble.activite"'),
          "it is titled with the set's title and opens the page on the set");
    const mine = join(work, 'paquet');
    sameAsScript(mine, listing, scripted, 'its');
    check(readFileSync(join(mine, 'ensemble.activite'), 'utf8') === setText, 'the set in it is the set edited, all its tabs');

    // With the network cut, from the service worker's copy.
    await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
      (await Promise.all(['auteur.js', 'scorm.js', 'paquet-fichiers.json', 'trivelle.wasm']
        .map((f) => caches.match(f)))).every(Boolean), { timeout: 30000 }).catch(() => {});
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    check(await readAll(), 'offline, the page comes back with the set');
    into = await downloadsTo('hors-ligne');
    await exportByKeyboard();
    const offline = await arrived(into, '.zip');
    const offlineListing = offline ? listingOf(offline) : [];
    const changed = offline ? differing(mine, unzipped(offline, join(work, 'hors-ligne-paquet')), offlineListing) : ['no zip'];
    check(offline && offlineListing.join() === listing.join() && changed.length === 0,
          `offline, the export makes the same package (${changed.join(', ') || 'the same files'})`);
    await page.setOfflineMode(false);
  }

  // A tab that cannot be read: no package, the reason, and that tab shown.
  await page.click('[role="tab"]:nth-child(2)');
  await page.click('#editeur');
  await page.keyboard.down('Control');
  await page.keyboard.press('Home');
  await page.keyboard.up('Control');
  await page.keyboard.type('Ceci ne se lit pas\n');
  await page.waitForFunction(() => document.getElementById('eleve').classList.contains('ancienne'), { timeout: 20000 });
  await page.click('[role="tab"]:nth-child(1)');
  await readAll();
  into = await downloadsTo('refuse');
  await exportByKeyboard();
  await sleep(500);
  const refused = await status();
  const shown = await page.$$eval('[role="tab"]', (tabs) => tabs.findIndex((t) => t.getAttribute('aria-selected') === 'true') + 1);
  check(readdirSync(into).length === 0 &&
        refused.startsWith("Le paquet n'a pas pu être fait : l'activité 2 a une erreur à corriger d'abord, ligne 1 : ") &&
        refused.includes('Ceci ne se lit pas'),
        `with an error in tab 2, nothing is downloaded and the page says why: "${refused}"`);
  check(shown === 2, `and shows that tab (${shown})`);

  // One tab left: the package is titled with its activity, as scorm.sh titles one activity's.
  await page.click('#retirer');
  await page.click('#retirer');
  await page.waitForFunction(() => document.querySelectorAll('[role="tab"]').length === 1 &&
    trivelleAuteur.shown() === trivelleAuteur.text(), { timeout: 20000 }).catch(() => {});
  into = await downloadsTo('une');
  await exportByKeyboard();
  const one = await arrived(into, '.zip');
  check(one?.endsWith('/trivelle-Centre-du-cercle-circonscrit.zip'),
        `one activity's package is named after its title (${one ? one.slice(into.length + 1) : 'nothing'})`);
  if (one) {
    const oneRoot = unzipped(one, join(work, 'une-paquet'));
    check(readFileSync(join(oneRoot, 'ensemble.activite'), 'utf8') === activities[0] &&
          readFileSync(join(oneRoot, 'imsmanifest.xml'), 'utf8').includes('<title>Trivelle : Centre du cercle circonscrit</title>'),
          'it carries the activity as written, under its title');
    const savedTo = await downloadsTo('une-enregistree');
    await page.click('#enregistrer');
    const oneSaved = await arrived(savedTo, '.activite');
    const oneScripted = join(work, 'une-scorm-sh.zip');
    execFileSync(join(repo, 'scripts/scorm.sh'), [oneSaved, '--site', site, '-o', oneScripted], { stdio: 'pipe' });
    sameAsScript(oneRoot, listingOf(one), oneScripted, "one activity's package:");
  }
  check(problems.length === 0, `no error in the author's page (${problems.join('; ')})`);
} finally {
  await close();
  await server.close();
}

// The exported package in a platform's frame: activity 1 solved, the platform's record says so.
try {
  writePlatform(work);
  const platform = await servePlatform(work);
  const { browser: b, close: closeIt } = await launch();
  try {
    const page = await b.newPage();
    const problems = pageProblems(page);
    const { driven } = await openInPlatform(page, platform, 'scorm-again', 'paquet/index.html?ensemble=ensemble.activite',
                                            activities.length);
    let r = await record(page);
    check(r?.initialized && r.status === 'incomplete' && r.raw === '',
          `the exported package starts in the platform: "${r?.status}", nothing solved yet`);
    await solveBy(driven, 1, solutionOf(activities[0]));
    r = await record(page);
    check(r.raw === '1' && r.min === '0' && r.max === String(activities.length) && r.status === 'incomplete' &&
          /;1(;|$)/.test(r.suspend),
          `activity 1 solved there: the record says 1 out of ${r.max}, incomplete, and which (${r.suspend})`);
    check(problems.length === 0, `no error in the platform's page (${problems.join('; ')})`);
  } finally {
    await closeIt();
    await platform.close();
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
finish('checks of the export failed', "the author's page's export: passed");
