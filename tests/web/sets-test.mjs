// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set opened in the page, each way a pupil gets one: named in the address (a file of
// the site), carried whole in the address's fragment, dropped on the page, chosen with Ctrl+O.
// Each time the board shows the set's two activities and the first is solved with the mouse. A
// set opened from the address works again with the network cut. A set that cannot be read is
// told in French and the twelve stay; an activity that cannot be read says why in its instruction
// box; a path that leads out of the site is refused without being asked for.
// usage: node sets-test.mjs SITE_FOLDER [chromium|firefox|webkit], Chromium if not named
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync } from 'node:zlib';
import { serve } from './serve.mjs';
import { kEngines, launch } from './browser.mjs';
import { checks, pageProblems } from './report.mjs';
import { frame, openActivity, solve, state } from './drive.mjs';

const [site, engine = 'chromium'] = process.argv.slice(2);
if (!site || !kEngines.includes(engine)) {
  console.error(`usage: node sets-test.mjs SITE_FOLDER [${kEngines.join('|')}]`);
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const douze = (n) => readFileSync(join(here, '../../src/activities/douze', `activite0${n}.activite`), 'utf8');

// The set: the first two of the twelve under a title of their own; the second misspelt in the
// broken one, so that it alone says why.
const kSet = `Ensemble :\nDeux essais\n\nActivité :\n${douze(1)}\nActivité :\n${douze(2)}`;
const second = kSet.indexOf(`Activité :\n${douze(2)}`);
const kOneBroken = kSet.slice(0, second) + kSet.slice(second).replace('Consigne :', 'Consigen :');
const kUnreadable = 'Ensemble :\nRien\n';

// The site as a school puts it: the program, its sets beside it.
const folder = mkdtempSync(join(tmpdir(), 'trivelle-sets-'));
cpSync(site, folder, { recursive: true });
mkdirSync(join(folder, 'ensembles'));
writeFileSync(join(folder, 'ensembles/deux.activite'), kSet);
writeFileSync(join(folder, 'ensembles/cassé.activite'), kOneBroken);
writeFileSync(join(folder, 'ensembles/vide.activite'), kUnreadable);
writeFileSync(join(folder, 'secret.txt'), 'not a set');

let server = await serve(folder);
const { browser, close } = await launch(engine);
const { check: checkAll, finish } = checks();
const check = (ok, what) => checkAll(ok, `${engine}: ${what}`);
const fragment = (text) => deflateRawSync(Buffer.from(text, 'utf8')).toString('base64url');

try {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  const asked = [];
  page.on('request', (r) => asked.push(new URL(r.url()).pathname));
  const ready = () => page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  const boardOf = async (count) => {
    await page.waitForFunction((n) => trivellePage.state().labels.length === n, { timeout: 10000 }, count)
      .catch(() => {});
    await frame(page);
    return state(page);
  };
  const errorLine = () => page.evaluate(() => {
    const line = document.getElementById('ensemble-erreur');
    return line && !line.hidden ? line.textContent : '';
  });
  const waitForError = () => page.waitForFunction(() => {
    const line = document.getElementById('ensemble-erreur');
    return line && !line.hidden;
  }, { timeout: 10000 }).catch(() => {});
  const mirrorText = () => page.evaluate(() => document.getElementById('mirror')?.textContent ?? '');

  // The set on the board, in front, its first activity solved by pointer.
  async function opened(how) {
    const s = await boardOf(2);
    check(s.labels.length === 2 && s.labels.map((l) => l.caption).join() === '1,2' && s.activity === 1,
          `${how}: the board holds the set's two numbers, 1 in front (${s.labels.map((l) => l.caption)})`);
    const test = await solve(page, 1);
    const after = await state(page);
    check(test === 1 && after.labels[0].done, `${how}: activity 1 solved by pointer (test ${test})`);
    await openActivity(page, 2);
    const second = await state(page);
    check(second.activity === 2 && second.figure?.points.length > 0,
          `${how}: activity 2 opens with its figure (${second.figure?.points.length} points)`);
    check(await errorLine() === '', `${how}: no error line`);
  }

  // Named in the address.
  await page.goto(`${server.url}?ensemble=ensembles/deux.activite`, { waitUntil: 'load' });
  await ready();
  await opened('?ensemble=ensembles/deux.activite');

  // With the server stopped, once the offline copy is in place: the page at this address and
  // the set come from the kept copies. (The browser's offline mode would leave the worker's own
  // requests to the network.)
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const port = Number(new URL(server.url).port);
  await server.close();
  await page.reload({ waitUntil: 'load' });
  await ready();
  const offline = await boardOf(2);
  check(offline.labels.length === 2, `offline: the set opened before is on the board again (${offline.labels.length} numbers)`);
  server = await serve(folder, port);

  // Carried in the fragment: nothing but the page asked of the server.
  asked.length = 0;
  await page.goto(`${server.url}#ensemble=${fragment(kSet)}`, { waitUntil: 'load' });
  await ready();
  await opened('#ensemble=');
  check(!asked.some((p) => p.endsWith('.activite')), 'the fragment\'s set is asked of no server');

  // Dropped on the page, then chosen with Ctrl+O, each in a fresh page of the twelve.
  const fresh = async () => {
    await page.goto(server.url, { waitUntil: 'load' });
    await ready();
    const s = await state(page);
    check(s.labels.length === 12, `the plain address shows the twelve (${s.labels.length} numbers)`);
  };
  // Answers whether the page took the drag over it (a drop is allowed only then).
  const drop = (name, text) => page.evaluate((name, text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], name, { type: 'text/plain' }));
    const canvas = document.getElementById('window');
    const at = { bubbles: true, cancelable: true, dataTransfer: data, clientX: 400, clientY: 300 };
    canvas.dispatchEvent(new DragEvent('dragenter', at));
    const taken = !canvas.dispatchEvent(new DragEvent('dragover', at));
    canvas.dispatchEvent(new DragEvent('drop', at));
    return taken;
  }, name, text);
  await fresh();
  check(await drop('deux.activite', kSet), 'a file dragged over the page is taken');
  await opened('dropped');
  const textTaken = await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'Ensemble :');
    const at = { bubbles: true, cancelable: true, dataTransfer: data, clientX: 400, clientY: 300 };
    return !document.getElementById('window').dispatchEvent(new DragEvent('dragover', at));
  });
  check(!textTaken, 'a text dragged over the page, no file, is not taken');
  await fresh();
  const ctrlO = () => page.keyboard.down('Control').then(() => page.keyboard.press('o')).then(() => page.keyboard.up('Control'));
  // O alone, or with Alt beside Ctrl, asks for no file: the input is made only when it would be.
  await page.keyboard.press('o');
  await page.keyboard.down('Control');
  await page.keyboard.down('Alt');
  await page.keyboard.press('o');
  await page.keyboard.up('Alt');
  await page.keyboard.up('Control');
  await new Promise((r) => setTimeout(r, 500));
  check(await page.evaluate(() => !document.querySelector('input[type="file"]')), 'O alone, and Ctrl+Alt+O, ask for no file');
  if (engine === 'webkit') {
    // WebKit's shell has no hold on GTK's file chooser: the click that would open it is seen and
    // held back, and the file given to the input as the chooser gives it.
    await page.evaluate(() => addEventListener('click', (e) => {
      if (e.target.type === 'file') {
        e.preventDefault();
        window.chooserAsked = true;
      }
    }, true));
    await ctrlO();
    check(await page.waitForFunction(() => window.chooserAsked === true, { timeout: 10000 }).then(() => true, () => false),
          'Ctrl+O asks for the file chooser');
    await page.evaluate((text) => {
      const input = document.querySelector('input[type="file"]');
      const data = new DataTransfer();
      data.items.add(new File([text], 'deux.activite', { type: 'text/plain' }));
      input.files = data.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    }, kSet);
  } else {
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), ctrlO()]);
    await chooser.accept([join(folder, 'ensembles/deux.activite')]);
  }
  await opened('chosen with Ctrl+O');
  const hidden = await page.evaluate(() => {
    const input = document.querySelector('input[type="file"]');
    const r = input?.getBoundingClientRect();
    return input ? r.width <= 1 && r.height <= 1 : false;
  });
  check(hidden, 'the file chooser\'s input is never seen');

  // A set with nothing to use: the French error on a line of the page, the twelve stay.
  const unreadable = [
    ['?ensemble=ensembles/vide.activite', (url) => `${url}?ensemble=ensembles/vide.activite`, /Ensemble.*: /],
    ['a fragment cut short', (url) => `${url}#ensemble=${fragment(kSet).slice(0, 200)}`, /le lien ne contient pas un ensemble lisible/i],
    ['a file not on the site', (url) => `${url}?ensemble=ensembles/absent.activite`, /n'a pas été trouvé sur ce site/i],
  ];
  // The whole line as the pupil reads it, the reason's first letter capitalised.
  const exactly = {
    'a file not on the site': "Cet ensemble d'activités n'a pas pu être ouvert. L'ensemble « ensembles/absent.activite » " +
      "n'a pas été trouvé sur ce site. Les activités déjà ouvertes restent à leur place.",
    'a fragment cut short': "Cet ensemble d'activités n'a pas pu être ouvert. Le lien ne contient pas un ensemble lisible : " +
      "il a peut-être été coupé. Les activités déjà ouvertes restent à leur place.",
  };
  for (const [what, address, why] of unreadable) {
    await page.goto(address(server.url), { waitUntil: 'load' });
    await ready();
    await waitForError();
    const line = await errorLine();
    const s = await state(page);
    check(why.test(line) && /n'a pas pu être ouvert/.test(line) && (!exactly[what] || line === exactly[what]),
          `${what}: the page says why in French ("${line}")`);
    check(s.labels.length === 12, `${what}: the twelve stay (${s.labels.length} numbers)`);
  }
  await fresh();
  await drop('vide.activite', kUnreadable);
  await waitForError();
  check(/n'a pas pu être ouvert/.test(await errorLine()) && (await state(page)).labels.length === 12,
        `a dropped set with no activity is told, the twelve stay ("${await errorLine()}")`);

  // One activity misspelt: it says why in its instruction box, the other works.
  await page.goto(`${server.url}?ensemble=ensembles/cassé.activite`, { waitUntil: 'load' });
  await ready();
  const broken = await boardOf(2);
  await openActivity(page, 2);
  await frame(page);
  const said = await mirrorText();
  check(broken.labels.length === 2 && /Activité 2, ligne \d+\s:\s«\sConsigen\s:\s»/.test(said),
        `an activity that cannot be read says why in its instruction box (${said.match(/Activité 2[^.]*/)?.[0]})`);
  await openActivity(page, 1);
  const test = await solve(page, 1);
  check(test === 1 && (await state(page)).labels[0].done, 'the set\'s other activity still works');

  // A path as long as the page takes, 400 characters, opens; one more is refused unasked.
  {
    const name = (length) => `ensembles/${'d'.repeat(200)}/${'f'.repeat(length - 211 - '.activite'.length)}.activite`;
    mkdirSync(join(folder, 'ensembles', 'd'.repeat(200)));
    for (const length of [400, 401]) writeFileSync(join(folder, name(length)), kSet);
    await page.goto(`${server.url}?ensemble=${encodeURIComponent(name(400))}`, { waitUntil: 'load' });
    await ready();
    const long = await boardOf(2);
    check(long.labels.length === 2 && await errorLine() === '',
          `a path of 400 characters opens its set (${long.labels.length} numbers, "${await errorLine()}")`);
    asked.length = 0;
    await page.goto(`${server.url}?ensemble=${encodeURIComponent(name(401))}`, { waitUntil: 'load' });
    await ready();
    await waitForError();
    check(/n'est pas le chemin d'un fichier \.activite de ce site/.test(await errorLine()) &&
          !asked.some((p) => p.endsWith('.activite')) && (await state(page)).labels.length === 12,
          'a path of 401 characters is refused, asked of no server, the twelve stay');
  }

  // Paths that lead out of the site's folder, or to what is not a set: refused, never asked for.
  const outside = ['../secret.activite', '/etc/passwd', 'http://example.org/x.activite',
                   '//example.org/x.activite', 'ensembles/../../x.activite', '%2e%2e/x.activite',
                   'secret.txt', 'ensembles\\deux.activite', 'deux.activite?x=1'];
  for (const path of outside) {
    asked.length = 0;
    await page.goto(`${server.url}?ensemble=${encodeURIComponent(path)}`, { waitUntil: 'load' });
    await ready();
    await waitForError();
    const line = await errorLine();
    check(/n'est pas le chemin d'un fichier \.activite de ce site/.test(line) &&
          !asked.some((p) => p !== '/' && !/\.(js|wasm|css|woff2|png|webmanifest|html)$/.test(p)) &&
          (await state(page)).labels.length === 12,
          `"${path}" is refused, asked of no server, the twelve stay`);
  }

  check(problems.filter((p) => !p.startsWith('console: Failed to load resource')).length === 0,
        `no error in the page (${problems.join('; ')})`);
} finally {
  await close();
  await server.close();
  rmSync(folder, { recursive: true, force: true });
}
finish(`${engine} checks failed`, `${engine}: sets opened in the page: passed`);
