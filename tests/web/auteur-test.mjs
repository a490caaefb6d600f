// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page in one engine, as a teacher uses it: activity 1 typed from a blank
// page, key by key, until its figure shows beside it; a line broken, its French error shown under
// it and in the gutter while the last figure stays, greyed; the line mended; the activity tried
// as a pupil and solved with the mouse; the author's check run and its report read, the reach
// drawn around the point's place; the link copied, opened in a new page and the activity solved
// there; its QR code read back to that link; the file saved; the page reloaded with its server
// stopped and the work found again; the work erased. All of it French, under the page's CSP, with
// nothing asked of another origin.
// usage: node auteur-test.mjs SITE_FOLDER [chromium|firefox|webkit], Chromium if not named
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateRawSync } from 'node:zlib';
import jsQR from 'jsqr';
import { serve } from './serve.mjs';
import { kEngines, launch } from './browser.mjs';
import { checks, pageProblems } from './report.mjs';
import { frame as nextFrame, solve, state } from './drive.mjs';

const [site, engine = 'chromium'] = process.argv.slice(2);
if (!site || !kEngines.includes(engine)) {
  console.error(`usage: node auteur-test.mjs SITE_FOLDER [${kEngines.join('|')}]`);
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const douze = (n) => readFileSync(join(here, `../../src/activities/douze/activite0${n}.activite`), 'utf8');
const activity1 = douze(1);
const instructionOf = (text) => text.split('\n')[text.split('\n').indexOf('Consigne :') + 1];

let server = await serve(site);
const origin = new URL(server.url).origin;
const downloads = mkdtempSync(join(tmpdir(), 'trivelle-auteur-'));
const { browser, close } = await launch(engine, { downloads, clipboard: true });
const { check: checkAll, finish } = checks();
const check = (ok, what) => checkAll(ok, `${engine}: ${what}`);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The pupil's page in the frame, driven through drive.mjs as the pupil's page is: what it tells
// is asked of the frame, the mouse moves in the author's page, shifted by where the frame is.
async function pupil(page) {
  const handle = await page.$('#eleve');
  const frame = await handle.contentFrame();
  const at = await page.evaluate(() => {
    const r = document.getElementById('eleve').getBoundingClientRect();
    return { x: r.x, y: r.y };
  });
  return {
    frame,
    evaluate: (...args) => frame.evaluate(...args),
    waitForFunction: (...args) => frame.waitForFunction(...args),
    mouse: {
      move: (x, y, o) => page.mouse.move(x + at.x, y + at.y, o),
      down: (o) => page.mouse.down(o),
      up: (o) => page.mouse.up(o),
      click: (x, y, o) => page.mouse.click(x + at.x, y + at.y, o),
    },
  };
}

try {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('request', (r) => {
    if (!r.url().startsWith('data:') && !r.url().startsWith('blob:') && new URL(r.url()).origin !== origin) {
      problems.push(`another origin: ${r.url()}`);
    }
  });
  if (engine === 'chromium') {
    await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }

  const status = () => page.$eval('#etat', (e) => e.textContent);
  const text = () => page.evaluate(() => trivelleAuteur.text());
  const greyed = () => page.$eval('#eleve', (e) => e.classList.contains('ancienne'));
  // Waits until the text the editor holds has been read and the frame shows it, or is greyed.
  const settled = (fault) => page.waitForFunction((fault) => {
    const t = trivelleAuteur.text();
    return fault ? document.getElementById('eleve').classList.contains('ancienne')
      : trivelleAuteur.shown() === t && !document.getElementById('eleve').classList.contains('ancienne');
  }, { timeout: 20000 }, fault).then(() => true, () => false);
  const editorLines = () => page.evaluate(() => [...document.getElementById('editeur').shadowRoot
    .querySelectorAll('.cm-line')].map((l) => l.textContent));
  // Clicks in the editor on the first line holding `what`, at its start.
  const clickLine = async (what) => {
    const at = await page.evaluate((what) => {
      const line = [...document.getElementById('editeur').shadowRoot.querySelectorAll('.cm-line')]
        .find((l) => l.textContent.includes(what));
      if (!line) return null;
      line.scrollIntoView({ block: 'center' });
      const r = line.getBoundingClientRect();
      return { x: r.x + 2, y: r.y + r.height / 2 };
    }, what);
    if (!at) return false;
    await page.mouse.click(at.x, at.y);
    await page.keyboard.press('Home');
    return true;
  };

  await page.goto(`${server.url}auteur.html`, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('etat').textContent !== '', { timeout: 20000 });
  const head = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
    inline: [...document.scripts].filter((s) => !s.src).length,
    unnamed: [...document.querySelectorAll('button')].filter((b) => !b.textContent.trim()).length,
  }));
  check(head.lang === 'fr' && /default-src 'self'/.test(head.csp) && head.inline === 0,
        `the author's page is French, under "${head.csp}", with no inline script`);
  check(head.unnamed === 0, 'every button says what it does');

  // Activity 1 typed from a blank page.
  await page.click('#vide');
  await page.click('#editeur');
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  const typing = activity1.replace(/\r/g, '');
  await page.keyboard.type(typing);
  check(await text() === typing, `the editor holds what was typed (${(await text()).length} of ${typing.length} characters)`);
  check(await settled(false), `once typed, the text is read: "${await status()}"`);
  let p = await pupil(page);
  let s = await state(p);
  check(s.labels.length === 1 && s.figure?.points.some((q) => q.name === 'M'),
        `the frame shows activity 1's figure, as the pupil will (${s.labels.length} number, points ${s.figure?.points.map((q) => q.name)})`);
  const instruction = await p.frame.$eval('#mirror', (m) => m.textContent).catch(() => '');
  check(instruction.includes("Déplace le point M pour qu'il soit le milieu du segment [AB]."),
        'with its instruction');
  const coloured = await page.evaluate(() => {
    const root = document.getElementById('editeur').shadowRoot;
    const style = (text) => {
      const span = [...root.querySelectorAll('.cm-line span')].find((e) => e.textContent === text);
      return span ? getComputedStyle(span).color : null;
    };
    return { heading: style('Vérification :'), word: style('milieu'), plain: getComputedStyle(root.querySelector('.cm-line')).color };
  });
  check(coloured.heading && coloured.word && coloured.heading !== coloured.word,
        `headings and the figure's words are coloured (${JSON.stringify(coloured)})`);

  // A line broken: the error under it and in the gutter, the last figure kept, greyed.
  await clickLine('I milieu du segment [AB]');
  for (let i = 0; i < 'I milieu'.length; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.type('x');
  const broken = (await text()).split('\n').indexOf('I milieux du segment [AB]') + 1;
  check(await settled(true), 'a broken line greys the figure');
  await sleep(100);
  const error = await page.evaluate(() => {
    const root = document.getElementById('editeur').shadowRoot;
    const widget = root.querySelector('.cm-erreur');
    return {
      text: widget?.textContent ?? '',
      after: widget?.previousElementSibling?.textContent ?? '',
      gutter: root.querySelectorAll('.cm-lint-marker-error').length,
    };
  });
  check(new RegExp(`^Activité 1, ligne ${broken}\\s:\\s.*milieux du segment \\[AB\\]`).test(error.text),
        `the French error is under its line (${error.after}): "${error.text}"`);
  check(error.after === 'I milieux du segment [AB]' && error.gutter === 1, `the line is marked in the gutter (${error.gutter})`);
  check((await status()).includes(`ligne ${broken}`), `the status line says it too: "${await status()}"`);
  s = await state(p);
  check(s.labels.length === 1 && s.figure?.points.some((q) => q.name === 'M'), 'the last figure stays');

  // Mended.
  await page.keyboard.press('Backspace');
  check(await settled(false), 'mended, the figure is read again and no longer greyed');
  check(await page.evaluate(() => document.getElementById('editeur').shadowRoot.querySelectorAll('.cm-erreur').length) === 0,
        'no error is left under any line');

  // Completion of the constructions after a new name, and the figure's objects with their values.
  await page.keyboard.down('Control');
  await page.keyboard.press('End');
  await page.keyboard.up('Control');
  await page.keyboard.type('\nJ mil');
  await page.keyboard.down('Control');
  await page.keyboard.press(' ');
  await page.keyboard.up('Control');
  const offered = await page.waitForFunction(() => {
    const list = document.getElementById('editeur').shadowRoot.querySelector('.cm-tooltip-autocomplete');
    return list && [...list.querySelectorAll('li')].map((li) => li.textContent);
  }, { timeout: 5000 }).then((h) => h.jsonValue(), () => []);
  check(offered.some((o) => o.startsWith('milieu du segment [PQ]')),
        `after a new name, the constructions are offered (${offered.slice(0, 3).join(' | ')})`);
  await page.keyboard.press('Escape');
  for (let i = 0; i < '\nJ mil'.length; ++i) await page.keyboard.press('Backspace');
  check(await text() === typing && await settled(false), 'taken away, the text is as typed');
  const m = await page.$$eval('#objets li', (items) => items.find((li) => li.textContent === 'M')?.title ?? '');
  check(/^point libre : \(-?[\d.]+ ; -?[\d.]+\)$/.test(m), `the objects list gives M's kind and value on hover ("${m}")`);

  // Tried as a pupil, and solved.
  await page.click('#essayer');
  await sleep(200);
  p = await pupil(page);
  await nextFrame(p);
  const test = await solve(p, 1);
  s = await state(p);
  check(test === 1 && s.labels[0].done, `tried as a pupil, activity 1 is solved with the mouse (test ${test})`);

  // The author's check.
  await page.click('#verifier');
  await page.waitForFunction(() => !document.getElementById('rapport').hidden, { timeout: 60000 });
  const report = await page.evaluate(() => [...document.querySelectorAll('#rapport-liste li')]
    .map((li) => ({ text: li.textContent, failed: li.classList.contains('echec') })));
  check(report.some((r) => /^Réussie : La solution prévue/.test(r.text) && !r.failed) &&
        report.some((r) => /^Réussie : Presque/.test(r.text)),
        `the check's report tells each named check (${report.map((r) => r.text.slice(0, 40)).join(' | ')})`);
  const reachLine = report.find((r) => /^M : réussit lâché jusqu'à \d+ px de sa place à la souris, \d+ px au doigt/.test(r.text));
  check(reachLine, `and how far from its place M may be let go (${reachLine?.text})`);
  check(/vérifiée/.test(await page.$eval('#rapport-texte', (e) => e.textContent)) && /prête/.test(await status()),
        `the activity is found ready: "${await status()}"`);
  const disc = await page.evaluate(async () => {
    const w = document.getElementById('eleve').contentWindow;
    const place = w.trivellePage.figurePoint(1, 'I');
    const canvas = document.getElementById('portees');
    const k = canvas.width / canvas.getBoundingClientRect().width;
    const at = (x, y) => canvas.getContext('2d').getImageData(Math.round(x * k), Math.round(y * k), 1, 1).data[3];
    return { centre: at(place.page.x, place.page.y), far: at(place.page.x + 200, place.page.y + 200) };
  });
  check(disc.centre > 0 && disc.far === 0, `the reach is drawn as a disc around the point's place (${JSON.stringify(disc)})`);

  // The link: the set in its fragment, opened in a new page and solved there.
  await page.click('#lien');
  await page.waitForFunction(() => document.getElementById('lien-texte').value !== '', { timeout: 10000 });
  const link = await page.$eval('#lien-texte', (e) => e.value);
  await page.bringToFront();
  // WebKit lets a page read the clipboard only on the user's own paste: there the shell reads it.
  const copied = await (engine === 'webkit' ? page.clipboardText()
    : page.evaluate(() => navigator.clipboard.readText())).catch((e) => `not read: ${e.message}`);
  check(copied === link, `the link is copied (${link.length} characters${copied === link ? '' : `; the clipboard holds ${copied.slice(0, 80)}`})`);
  const url = new URL(link);
  const carried = inflateRawSync(Buffer.from(new URLSearchParams(url.hash.slice(1)).get('ensemble'), 'base64url')).toString('utf8');
  check(url.origin === origin && url.pathname === '/index.html' && carried === typing,
        'the link leads to the pupil\'s page of this site, the activity whole in its fragment');
  const other = await browser.newPage();
  const otherProblems = pageProblems(other);
  await other.goto(link, { waitUntil: 'load' });
  await other.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  await other.waitForFunction(() => trivellePage.state().labels.length === 1, { timeout: 10000 }).catch(() => {});
  const solvedThere = await solve(other, 1);
  check(solvedThere === 1 && (await state(other)).labels[0].done, 'opened in a new page, the activity is solved there');
  check(otherProblems.length === 0, `no error in that page (${otherProblems.join('; ')})`);
  await other.close();

  // Its QR code, read back.
  await page.click('#qr');
  await page.waitForFunction(() => document.getElementById('qr-note').textContent !== '', { timeout: 10000 });
  const image = await page.evaluate(() => {
    const c = document.getElementById('qr-image');
    return { width: c.width, height: c.height, data: [...c.getContext('2d').getImageData(0, 0, c.width, c.height).data] };
  });
  const decoded = image.width ? jsQR(Uint8ClampedArray.from(image.data), image.width, image.height) : null;
  check(decoded?.data === link, `the QR code reads back to the link (${decoded ? decoded.data.length : 'nothing'} characters)`);

  // Saved as a file.
  await page.click('#enregistrer');
  let saved = [];
  for (let i = 0; i < 50 && !saved.some((f) => f.endsWith('.activite')); ++i) {
    await sleep(100);
    saved = readdirSync(downloads);
  }
  const file = saved.find((f) => f.endsWith('.activite'));
  check(file && readFileSync(join(downloads, file), 'utf8') === typing, `saved as ${file}, the text as written`);

  // Kept: found again with the server stopped.
  await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
    !!(await caches.match('auteur.js')) && !!(await caches.match('trivelle-auteur.wasm')), { timeout: 30000 })
    .catch(() => {});
  const port = Number(new URL(server.url).port);
  await server.close();
  await page.reload({ waitUntil: 'load' });
  const back = await settled(false);
  check(back && await text() === typing, 'offline, the page comes back with the work kept, its figure read');
  p = await pupil(page);
  check((await state(p)).figure?.points.some((q) => q.name === 'M'), 'and shown in the frame');
  server = await serve(site, port);

  // Erased.
  await page.click('#effacer');
  await sleep(100);
  const kept = await page.evaluate(() => localStorage.getItem('trivelle-auteur'));
  check(kept === null, 'erased, nothing of the work is left in the browser');
  await page.reload({ waitUntil: 'load' });
  await settled(false);
  check(await text() !== typing && /^Titre :\nMon activité/.test(await text()), 'and a reload starts from the blank activity');
  check((await editorLines()).length > 0, 'the editor is there');

  // A set dropped on the page: a tab an activity, each shown in the frame when chosen.
  const set = `Ensemble :\nDeux\n\nActivité :\n${douze(1)}\nActivité :\n${douze(2)}`;
  await page.evaluate((set) => {
    const data = new DataTransfer();
    data.items.add(new File([set], 'deux.activite', { type: 'text/plain' }));
    const at = { bubbles: true, cancelable: true, dataTransfer: data };
    document.body.dispatchEvent(new DragEvent('dragover', at));
    document.body.dispatchEvent(new DragEvent('drop', at));
  }, set);
  await settled(false);
  const tabs = await page.$$eval('[role="tab"]', (t) => t.map((e) => e.textContent));
  check(tabs.join() === 'Activité 1,Activité 2' && await page.$eval('#titre', (e) => e.value) === 'Deux',
        `a dropped set opens a tab an activity (${tabs}) under its title`);
  await page.click('[role="tab"]:nth-child(2)');
  await settled(false);
  p = await pupil(page);
  const second = await p.frame.$eval('#mirror', (e) => e.textContent).catch(() => '');
  check(/^Titre :\n/.test(await text()) && second.includes(instructionOf(douze(2))),
        `its second tab shows activity 2 in the frame ("${instructionOf(douze(2))}")`);

  // A set of one, two and three activities in one tab, each lacking its instruction: the status
  // line tells the first error and how many others, the plural from two on (its spaces before
  // the colons and inside the quotes unbreakable, as the reader writes them).
  const lacking = 'la section «\u00a0Consigne\u00a0:\u00a0» manque';
  const sets = [
    ['Titre :\nA\n', `Activité 1\u00a0: ${lacking}`],
    ['Ensemble :\nE\n\nActivité :\nTitre :\nA\n\nActivité :\nTitre :\nB\n', `Activité 1\u00a0: ${lacking} (et 1 autre)`],
    ['Ensemble :\nE\n\nActivité :\nTitre :\nA\n\nActivité :\nTitre :\nB\n\nActivité :\nTitre :\nC\n',
     `Activité 1\u00a0: ${lacking} (et 2 autres)`],
  ];
  for (const [written, want] of sets) {
    await page.click('#editeur');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(written);
    await page.waitForFunction((want) => document.getElementById('etat').textContent === want,
                               { timeout: 20000 }, want).catch(() => {});
    const told = await status();
    check(told === want && await page.$eval('#etat', (e) => e.classList.contains('faute')),
          `${Math.max(1, written.split('Activité :').length - 1)} in error: the status reads "${told}" (want "${want}")`);
  }

  check(problems.length === 0, `no error in the author's page (${problems.join('; ')})`);
} finally {
  await close();
  await server.close();
  rmSync(downloads, { recursive: true, force: true });
}
finish(`${engine} checks failed`, `${engine}: the author's page: passed`);
