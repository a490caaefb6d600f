// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page's tabs and its starting points: a work kept in the browser opens at the tab
// it was left on, or at its last when that tab is gone; the arrows go round the tabs; a tab added
// is the one shown, up to twelve; a tab removed shows the one that takes its place, or the one
// before it when it was the last. With the server stopped, once the page's offline copy is in
// place, each of the twelve offered to start from opens in the editor.
// usage: node onglets-test.mjs SITE_FOLDER [chromium|firefox|webkit], Chromium if not named
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';
import { kEngines, launch } from './browser.mjs';
import { checks, guarded, pageProblems } from './report.mjs';

const [site, engine = 'chromium'] = process.argv.slice(2);
if (!site || !kEngines.includes(engine)) {
  console.error(`usage: node onglets-test.mjs SITE_FOLDER [${kEngines.join('|')}]`);
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const twelve = Array.from({ length: 12 }, (_, i) => readFileSync(
  join(here, '../../src/activities/douze', `activite${String(i + 1).padStart(2, '0')}.activite`), 'utf8'));
// Three texts told apart at a glance; whether they can be read does not matter here.
const [kA, kB, kC] = ['Un', 'Deux', 'Trois'].map((t) => `Titre :\n${t}\n`);
const kBlankStart = 'Titre :\nMon activité\n';

let server = await serve(site);
const { browser, close } = await launch(engine);
const { check: checkAll, finish } = checks();
const check = (ok, what) => checkAll(ok, `${engine}: ${what}`);

await guarded(check, 'the test ran to its end', async () => {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  const started = () => page.waitForFunction(() => document.getElementById('etat').textContent !== '' &&
    document.querySelectorAll('[role="tab"]').length > 0, { timeout: 20000 });
  // The tabs as the page shows them: how many, which one is selected (from 1), the editor's text,
  // the tab that has the focus (from 1, 0 for none), and whether each button can be pressed.
  const shown = () => page.evaluate(() => {
    const tabs = [...document.querySelectorAll('[role="tab"]')];
    return {
      count: tabs.length,
      selected: tabs.findIndex((t) => t.getAttribute('aria-selected') === 'true') + 1,
      inTabOrder: tabs.filter((t) => t.tabIndex === 0).length,
      focused: tabs.indexOf(document.activeElement) + 1,
      names: tabs.map((t) => t.textContent).join(),
      text: trivelleAuteur.text(),
      add: !document.getElementById('ajouter').disabled,
      remove: !document.getElementById('retirer').disabled,
    };
  });
  const keep = async (work) => {
    // Not while the frame still fetches what shows the text: WebKit would fail that fetch aloud.
    await page.waitForFunction(() => trivelleAuteur.shown() === trivelleAuteur.text() ||
      document.getElementById('etat').classList.contains('faute'), { timeout: 10000 }).catch(() => {});
    await page.evaluate((w) => localStorage.setItem('trivelle-auteur', JSON.stringify(w)), work);
    await page.reload({ waitUntil: 'load' });
    await started();
  };
  const tab = (n) => page.click(`[role="tab"]:nth-child(${n})`);
  const describe = (s) => `${s.count} tabs, tab ${s.selected} shown${s.focused ? `, tab ${s.focused} focused` : ''}, ` +
    `"${s.text.split('\n')[1] ?? ''}"`;

  await page.goto(`${server.url}auteur.html`, { waitUntil: 'load' });
  await started();
  // The offline copy, the author's page's files in it, before the reloads below.
  const copied = await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
    !!(await caches.match('auteur.js')) && !!(await caches.match('trivelle-auteur.wasm')), { timeout: 30000 })
    .then(() => true, () => false);
  check(copied, "the author's page's offline copy is in place");

  // The tab a kept work opens at: the one it was left on, its last when that one is gone.
  for (const [courant, selected, text] of [[0, 1, kA], [1, 2, kB], [2, 3, kC], [3, 3, kC], [9, 3, kC], ['x', 1, kA]]) {
    await keep({ titre: 'Essai', textes: [kA, kB, kC], courant });
    const s = await shown();
    check(s.count === 3 && s.selected === selected && s.inTabOrder === 1 && s.text === text,
          `a work kept at tab index ${JSON.stringify(courant)} opens at tab ${selected} (${describe(s)})`);
  }

  // A kept work the page cannot use: the page starts afresh from its blank activity.
  for (const [what, work] of [
    ['no text', { titre: 'Essai', textes: [], courant: 0 }],
    ['thirteen texts', { titre: 'Essai', textes: Array(13).fill(kA), courant: 0 }],
    ['texts that are not a list', { titre: 'Essai', textes: kA, courant: 0 }],
    ['a text that is not one', { titre: 'Essai', textes: [kA, 7], courant: 0 }],
  ]) {
    await keep(work);
    const s = await shown();
    check(s.count === 1 && s.text.startsWith(kBlankStart), `a kept work of ${what}: the page starts afresh (${describe(s)})`);
  }
  await keep({ titre: 'Essai', textes: Array(12).fill(kB), courant: 11 });
  {
    const s = await shown();
    check(s.count === 12 && s.selected === 12 && s.text === kB && !s.add, `a kept work of twelve texts opens whole (${describe(s)})`);
  }

  // A file dropped that cannot be opened: said in the status line, as a fault, the work kept.
  for (const [what, bytes, why] of [
    ['not in UTF-8', [0x45, 0xe9, 0x74, 0xe9], "l'ensemble n'est pas un texte en UTF-8"],
    ['of 1 Mio and a byte', 'big', 'le fichier dépasse 1024 Kio'],
  ]) {
    await keep({ titre: 'Essai', textes: [kA, kB], courant: 1 });
    const taken = await page.evaluate((bytes) => {
      const data = new DataTransfer();
      const content = bytes === 'big' ? new Uint8Array((1 << 20) + 1).fill(0x41) : Uint8Array.from(bytes);
      data.items.add(new File([content], 'x.activite', { type: 'text/plain' }));
      const at = { bubbles: true, cancelable: true, dataTransfer: data };
      const over = !document.body.dispatchEvent(new DragEvent('dragover', at));
      document.body.dispatchEvent(new DragEvent('drop', at));
      return over;
    }, bytes);
    const expected = `Ce fichier n'a pas pu être ouvert : ${why}.`;
    await page.waitForFunction((t) => document.getElementById('etat').textContent === t, { timeout: 5000 }, expected).catch(() => {});
    const status = await page.$eval('#etat', (e) => ({ text: e.textContent, fault: e.classList.contains('faute') }));
    const s = await shown();
    check(taken && status.text === expected && status.fault && s.count === 2 && s.text === kB,
          `a file ${what} dropped: "${status.text}"${status.fault ? ', as a fault' : ''}, the work kept (${describe(s)})`);
  }

  // A text that cannot be read is neither checked nor tried: its error stays in the status line.
  for (const button of ['verifier', 'essayer']) {
    await keep({ titre: 'Essai', textes: [kA], courant: 0 });
    await page.waitForFunction(() => document.getElementById('etat').classList.contains('faute'), { timeout: 10000 }).catch(() => {});
    const before = await page.$eval('#etat', (e) => e.textContent);
    await page.click(`#${button}`);
    await new Promise((r) => setTimeout(r, 500));
    const after = await page.evaluate(() => ({
      status: document.getElementById('etat').textContent, report: !document.getElementById('rapport').hidden,
    }));
    check(/^Activité 1\s:\sla section\s«\s.+\s»\smanque$/.test(before) && after.status === before && !after.report,
          `"${button}" on a text that cannot be read: its error stays ("${after.status}")${after.report ? ', a report shown' : ''}`);
  }

  // The arrows go round, the focus with the tab shown.
  await keep({ titre: 'Essai', textes: [kA, kB, kC], courant: 0 });
  await page.focus('[role="tab"]:nth-child(1)');
  for (const [key, selected, text] of [['ArrowLeft', 3, kC], ['ArrowRight', 1, kA], ['ArrowRight', 2, kB], ['ArrowLeft', 1, kA]]) {
    await page.keyboard.press(key);
    const s = await shown();
    check(s.selected === selected && s.focused === selected && s.text === text,
          `${key} shows and focuses tab ${selected} (${describe(s)})`);
  }

  // Removed: the last tab gives its place to the one before it, another to the one after it.
  await tab(3);
  await page.click('#retirer');
  let s = await shown();
  check(s.count === 2 && s.selected === 2 && s.text === kB && s.names === 'Activité 1,Activité 2',
        `the last tab removed, the one before it is shown (${describe(s)})`);
  await tab(1);
  await page.click('#retirer');
  s = await shown();
  check(s.count === 1 && s.selected === 1 && s.text === kB && !s.remove && s.add,
        `the first tab removed, the next takes its place, and the one left cannot be removed (${describe(s)})`);

  // Added: the new tab is the one shown, a blank activity in it, up to twelve.
  for (let count = 2; count <= 12; ++count) {
    await page.click('#ajouter');
    s = await shown();
    check(s.count === count && s.selected === count && s.text.startsWith(kBlankStart) &&
          s.add === (count < 12) && s.remove,
          `a tab added: ${count} tabs, the new one shown, blank; another ${count < 12 ? 'can' : 'cannot'} be added (${describe(s)})`);
  }
  await tab(1);
  s = await shown();
  check(s.selected === 1 && s.text === kB, `the first tab still holds its text (${describe(s)})`);

  // With the network cut, the twelve to start from come from the offline copy.
  const port = Number(new URL(server.url).port);
  await server.close();
  server = null;
  await page.reload({ waitUntil: 'load' });
  await started();
  const opened = [];
  for (let n = 1; n <= 12; ++n) {
    await page.evaluate((n) => {
      const list = document.getElementById('douze');
      list.value = list.options[n].value;
      list.dispatchEvent(new Event('change', { bubbles: true }));
    }, n);
    await page.waitForFunction((t) => trivelleAuteur.text() === t, { timeout: 5000 }, twelve[n - 1]).catch(() => {});
    if (await page.evaluate(() => trivelleAuteur.text()) === twelve[n - 1]) opened.push(n);
  }
  const status = await page.$eval('#etat', (e) => e.textContent);
  check(opened.length === 12, `with the server stopped, each of the twelve opens to start from (${opened.join(', ')}; "${status}")`);
  server = await serve(site, port);
  check(problems.filter((p) => !p.startsWith('console: Failed to load resource')).length === 0,
        `no error in the author's page (${problems.join('; ')})`);
}, async () => {
  await close();
  if (server) await server.close();
});
finish(`${engine} checks failed`, `${engine}: the author's page's tabs and starting points: passed`);
