// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The SCORM 1.2 package in a platform played by a real SCORM runtime (scorm-again, which
// platforms embed), in headless Chromium: the manifest valid against the SCORM 1.2 schemas, the
// zip holding the site and nothing else, the page in the platform's frame looking as it does
// alone, the record the platform keeps of a pupil's successes, and the numbers green again when
// the pupil comes back. The same page under a platform that answers errors and under none works
// as alone. The package is served as a platform serves it, .wasm without its type.
// A package of a teacher's set opens that set from the platform, records it out of its count, and
// says "passed" once every activity of it is solved.
// usage: node scorm-test.mjs PACKAGE.zip SITE_FOLDER [SET_PACKAGE.zip SET_FOLDER]
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { PNG } from 'pngjs';
import { launch } from './browser.mjs';
import { checks, pageProblems } from './report.mjs';
import { frame, openActivity, solve, state } from './drive.mjs';
import { checkPackage, expectedFiles, listingOf, openInPlatform, record as recordOf, servePlatform,
         solutionOf, solveBy, writePlatform } from './scorm-platform.mjs';

const [zip, site, setZip, setFolder] = process.argv.slice(2);
if (!zip || !site) {
  console.error('usage: node scorm-test.mjs PACKAGE.zip SITE_FOLDER');
  process.exit(2);
}
const { check, finish } = checks();
const work = mkdtempSync(join(tmpdir(), 'trivelle-scorm-'));

// What the zip holds: the manifest and the bridge, beside the site's own files but its offline
// copy and the author's page; nothing else.
const { siteFiles, expected } = expectedFiles(site);
const listing = listingOf(zip);
check(listing.length === expected.size && listing.every((f) => expected.has(f)),
      `the package holds the site (${siteFiles.length} files), the manifest and the bridge, and ` +
      `nothing else: ${listing.filter((f) => !expected.has(f)).join(', ') || 'no other file'}`);
checkPackage(check, zip, join(work, 'paquet'), work, 'the package');

// A site whose list of the package's files leads out of it: scorm.sh refuses it and writes no
// package.
for (const outside of ['../secret.txt', 'douze/../../secret.txt', '/etc/hostname']) {
  const copy = join(work, 'site-dehors');
  rmSync(copy, { recursive: true, force: true });
  cpSync(site, copy, { recursive: true });
  const list = JSON.parse(readFileSync(join(copy, 'paquet-fichiers.json'), 'utf8'));
  writeFileSync(join(copy, 'paquet-fichiers.json'), JSON.stringify([...list, outside]));
  writeFileSync(join(work, 'secret.txt'), 'not the site');
  const out = join(work, 'dehors.zip');
  rmSync(out, { force: true });
  const run = spawnSync(new URL('../../scripts/scorm.sh', import.meta.url).pathname,
                        ['--site', copy, '-o', out], { encoding: 'utf8' });
  check(run.status !== 0 && !existsSync(out) && /is not a path in the site/.test(run.stderr),
        `scorm.sh refuses a list naming ${outside} (status ${run.status}: ${run.stderr.trim()})`);
  rmSync(copy, { recursive: true, force: true });
}

writePlatform(work);
const server = await servePlatform(work);
const { browser, close } = await launch();
try {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warn' || m.type() === 'warning') warnings.push(m.text()); });
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
  const open = (platform) => openInPlatform(page, server, platform);
  const record = () => recordOf(page);

  // The first visit: incomplete as soon as the page starts, then 1 and 4 solved by pointer.
  {
    const { sco, driven } = await open('scorm-again');
    let r = await record();
    check(r.initialized && r.status === 'incomplete',
          `at the first visit the platform is told "incomplete" (${r.status})`);
    await solve(driven, 1);
    r = await record();
    check(r.raw === '1' && r.min === '0' && r.max === '12' && r.status === 'incomplete',
          `activity 1 solved: score 1 out of 12, still incomplete (${r.raw}/${r.max}, ${r.status})`);
    await openActivity(driven, 4);
    await solve(driven, 4);
    r = await record();
    check(r.raw === '2' && r.status === 'incomplete' && /;1(;|$)/.test(r.suspend) && /;4:/.test(r.suspend),
          `activity 4 solved: score 2, the record says which (${r.suspend})`);
    check(r.committed?.raw === '2' && r.committed.status === 'incomplete' && r.committed.suspend === r.suspend,
          `and committed at once, kept were the tab closed now (${JSON.stringify(r.committed)})`);
    const s = await state(driven);
    check(s.labels[0].done && s.labels[3].done, 'numbers 1 and 4 are green');
    // Online by nature there: the page in the platform's frame asks for no offline copy (the
    // package has no worker: one asked for would be refused, and said so in the console).
    const worker = await sco.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()));
    check(!worker && !warnings.some((w) => /offline copy/.test(w)),
          `in the platform, no service worker is asked for (${warnings.join('; ') || 'nothing said'})`);
    // The pupil leaves: the page tells the platform it is finished.
    const finished = await page.evaluate(() => {
      document.getElementById('sco').remove();
      return window.API.isTerminated();
    });
    check(finished, 'leaving the page finishes the session (LMSFinish)');
    r = await record();
    check(r.exit === 'suspend', `leaving with the set unfinished says the pupil will come back ("${r.exit}")`);
    await page.evaluate(() => window.keep());
  }
  // The pupil comes back next week: the platform gives the record back, the numbers are green
  // and their figures solved.
  {
    const { driven } = await open('scorm-again');
    const s = await state(driven);
    check(s.labels.map((l) => l.done).join() === s.labels.map((_, i) => i === 0 || i === 3).join(),
          `back next week: numbers 1 and 4 green, and only they (${s.labels.map((l) => (l.done ? 'v' : '.')).join('')})`);
    await openActivity(driven, 4);
    const again = await state(driven);
    check(!again.button.shown && again.summary.shown,
          'activity 4 opens solved: its summary shown, no test button');
    const r = await record();
    check(r.raw === '2' && r.status === 'incomplete', `the record kept (${r.raw}, ${r.status})`);
    // The whole set: passed.
    for (const n of [2, 3, 5, 6, 7, 8, 9, 10, 11, 12]) {
      await openActivity(driven, n);
      await solve(driven, n);
    }
    const all = await record();
    check(all.raw === '12' && all.status === 'passed', `the whole set solved: passed, 12 out of 12 (${all.status})`);
    check(all.committed?.raw === '12' && all.committed.status === 'passed',
          `and committed before the page is left (${JSON.stringify(all.committed)})`);
    await page.evaluate(() => document.getElementById('sco').remove());
    const left = await record();
    check(left.exit === '', `leaving with the whole set solved is a plain exit, nothing to come back to ("${left.exit}")`);
    await page.evaluate(() => window.keep());
  }
  // Back once more: the record of the whole set gives every number back green, 12 the last.
  {
    const { driven } = await open('scorm-again');
    const s = await state(driven);
    check(s.labels.length === 12 && s.labels.every((l) => l.done),
          `back with the whole set solved: the twelve numbers green (${s.labels.map((l) => (l.done ? 'v' : '.')).join('')})`);
    const r = await record();
    check(r.raw === '12' && r.status === 'passed', `the record of the whole set kept (${r.raw}, ${r.status})`);
  }
  // A platform that answers errors, and none: the page works as alone and says nothing to the pupil.
  for (const platform of ['errors', 'none']) {
    const { driven } = await open(platform);
    const test = await solve(driven, 1);
    const s = await state(driven);
    check(test === 1 && s.labels[0].done, `under ${platform === 'none' ? 'no platform' : 'a platform answering errors'}, activity 1 solves as alone`);
    const shown = await page.evaluate(() => !document.querySelector('#sco').contentDocument.getElementById('trouble').hidden);
    check(!shown, 'and the pupil is told nothing');
    if (platform === 'errors') {
      const calls = await page.evaluate(() => window.calls);
      check(calls[0] === 'LMSInitialize' && calls.length === 1,
            `a platform refusing LMSInitialize is not asked again (${calls.join(', ')})`);
    }
  }
  // The same look: the page in the platform's frame is the page alone.
  {
    const alone = await browser.newPage();
    await alone.goto(`${server.url}paquet/index.html`, { waitUntil: 'load' });
    await alone.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
    await frame(alone);
    const a = PNG.sync.read(await alone.screenshot());
    // A page behind another gets no animation frame.
    await alone.close();
    await page.bringToFront();
    await page.evaluate(() => sessionStorage.clear());
    await open('scorm-again');
    const b = PNG.sync.read(await page.screenshot());
    let differ = a.width !== b.width || a.height !== b.height ? -1 : 0;
    if (differ === 0) for (let i = 0; i < a.data.length; ++i) if (a.data[i] !== b.data[i]) ++differ;
    check(differ === 0, `the page in the platform's frame looks as the page alone (${differ} bytes differ)`);
  }
  // A teacher's set: the package carries it beside the site, the platform opens the page on it.
  if (setZip) {
    const { listing: setListing, manifest: setManifest } =
      checkPackage(check, setZip, join(work, 'ensemble'), work, "the set's package");
    check(setListing.length === expected.size + 1 && setListing.includes('ensemble.activite') &&
          setListing.every((f) => f === 'ensemble.activite' || expected.has(f)),
          `the set's package holds the same files and the set, nothing else`);
    const title = basename(setFolder.replace(/\/+$/, ''));
    check(setManifest.includes(`<title>Trivelle : ${title}</title>`) &&
          setManifest.includes('href="index.html?ensemble=ensemble.activite"'),
          `the set's package is titled with the set and opens the page on it`);
    const activities = readdirSync(setFolder).filter((f) => f.endsWith('.activite')).sort();
    const gestures = activities.map((f) => solutionOf(readFileSync(join(setFolder, f), 'utf8')));
    await page.evaluate(() => sessionStorage.clear());
    const { driven } = await openInPlatform(page, server, 'scorm-again', 'ensemble/index.html?ensemble=ensemble.activite',
                                            activities.length);
    for (let n = 1; n <= activities.length; ++n) {
      if (n > 1) await openActivity(driven, n);
      await solveBy(driven, n, gestures[n - 1]);
    }
    const r = await record();
    check(r.status === 'passed' && r.raw === String(activities.length) && r.max === String(activities.length),
          `the set's ${activities.length} activities solved: passed, ${r.raw} out of ${r.max}`);
  }
  check(problems.length === 0, `no console error or exception ${problems.join('; ')}`);
} finally {
  await close();
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
finish('checks of the package failed', 'The package passed its checks');
