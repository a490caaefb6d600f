// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's accessible mirror as a screen reader gets it, read from Chromium's accessibility
// tree: the twelve numbers as buttons with their state, the instruction, the test button, the
// figure's movable points; the summary in a live region once activity 1 is solved with the
// mouse; Tab through the mirror in the order of the program's keyboard path; a number activated
// there changes the activity.
// usage: node mirror-test.mjs SITE_FOLDER
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node mirror-test.mjs SITE_FOLDER');
  process.exit(2);
}
const server = await serve(site);
const { browser, close } = await launch();
const { check, finish } = checks();

await guarded(check, 'the test ran to its end', async () => {
  const page = await browser.newPage();
  const problems = pageProblems(page);
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  // Stated once the first frame is out.
  await page.waitForSelector('#mirror nav li button', { timeout: 5000 });
  const state = () => page.evaluate(() => trivellePage.state());
  const cdp = await page.createCDPSession();

  // The tree as assistive technology reads it: nodes by id, their children, and the page's
  // attributes behind a node where the tree has no property for them (aria-current).
  const tree = async () => {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const shown = nodes.filter((n) => !n.ignored);
    const text = (n) => {
      if (!n) return '';
      if (n.role?.value === 'StaticText') return n.name?.value ?? '';
      return (n.childIds ?? []).map((id) => text(byId.get(id))).join('');
    };
    const within = (n) => (n.childIds ?? []).flatMap((id) => {
      const c = byId.get(id);
      return c ? [c, ...within(c)] : [];
    });
    return { shown, text, within };
  };
  const attribute = async (node, name) => {
    const { node: dom } = await cdp.send('DOM.describeNode', { backendNodeId: node.backendDOMNodeId });
    const a = dom.attributes ?? [];
    const at = a.indexOf(name);
    return at >= 0 ? a[at + 1] : null;
  };
  const role = (n) => n.role?.value;
  const name = (n) => n.name?.value ?? '';
  // The numbers: each {name, done, current}.
  const board = async (t) => {
    const nav = t.shown.find((n) => role(n) === 'navigation');
    const buttons = nav ? t.within(nav).filter((n) => !n.ignored && role(n) === 'button') : [];
    return Promise.all(buttons.map(async (b) => ({
      name: name(b),
      done: (b.description?.value ?? '') === 'réussie',
      current: (await attribute(b, 'aria-current')) === 'true',
    })));
  };
  const pointsOf = (t) => {
    const group = t.shown.find((n) => role(n) === 'group' && name(n) === 'Points à déplacer');
    return group ? t.within(group).filter((n) => !n.ignored && role(n) === 'button').map(name) : null;
  };
  const expected = (n) => Array.from({ length: 12 }, (_, i) => ({ name: String(i + 1), done: false, current: i === n - 1 }));

  // At start-up.
  let t = await tree();
  let s = await state();
  let numbers = await board(t);
  check(JSON.stringify(numbers) === JSON.stringify(expected(1)),
        `the board "Activités" holds the numbers 1 to 12 as buttons, 1 current (${JSON.stringify(numbers)})`);
  check(t.shown.some((n) => role(n) === 'navigation' && name(n) === 'Activités'), 'the board is named "Activités"');
  const instruction = "Déplace le point M pour qu'il soit le milieu du segment [AB].";
  check(t.shown.some((n) => role(n) === 'paragraph' && t.text(n) === instruction), 'the instruction is read as text');
  const test = () => t.shown.find((n) => role(n) === 'button' && name(n) === 'Tester le dessin');
  check(test(), 'the test button is there, "Tester le dessin"');
  const names = s.figure.points.map((p) => p.name);
  check(JSON.stringify(pointsOf(t)) === JSON.stringify(names) && names.includes('M'),
        `the figure's movable points are buttons named by their letter (${JSON.stringify(pointsOf(t))}, the figure's ${JSON.stringify(names)})`);
  const live = () => t.shown.find((n) => role(n) === 'status');
  check(live() && t.text(live()) === '', 'the live region is there, empty');

  // Tab through the program's path: the mirror's element of each stop takes the DOM focus.
  const focusOf = () => page.evaluate(() => {
    const e = document.activeElement;
    return e?.dataset?.kind ? `${e.dataset.kind}:${e.dataset.index || 0}` : e?.id || e?.tagName;
  });
  await page.focus('#window');
  const path = [
    ...Array.from({ length: 12 }, (_, i) => `1:${i}`),
    ...names.map((_, i) => `3:${i}`),
    '2:0',
    '1:0',  // round again
  ];
  const visited = [];
  for (let i = 0; i < path.length; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await focusOf());
  }
  check(JSON.stringify(visited) === JSON.stringify(path),
        `Tab takes the DOM focus through the mirror in the keyboard path's order (${visited.join(' ')})`);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  check(await focusOf() === '2:0', `Shift+Tab goes back to the test button (${await focusOf()})`);
  // Onto M, from the mirror: the program's keyboard is on M there.
  for (let i = 0; i < names.length; ++i) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  }
  check(await focusOf() === '3:0', `Shift+Tab goes back to the first point (${await focusOf()})`);
  const m0 = await page.evaluate(() => trivellePage.figurePoint(1, 'M'));
  await page.keyboard.press('ArrowRight');
  const m1 = await page.evaluate(() => trivellePage.figurePoint(1, 'M'));
  check(m1.page.x > m0.page.x, `an arrow pressed on the mirror's M moves M (${m0.page.x} to ${m1.page.x})`);
  await page.keyboard.press('r');
  t = await tree();
  const focused = t.shown.find((n) => role(n) !== 'RootWebArea' &&
    (n.properties ?? []).some((p) => p.name === 'focused' && p.value.value));
  check(focused && role(focused) === 'button' && name(focused) === 'M', `the tree has M focused (${focused && name(focused)})`);

  // Activity 1 solved with the mouse: M dragged to the midpoint, then the button clicked.
  s = await state();
  const m = s.figure.points.find((p) => p.name === 'M').page;
  const to = await page.evaluate(() => trivellePage.figureToPage(1, -1.89, 0.03));
  await page.mouse.move(m.x, m.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 8 });
  await page.mouse.up();
  const b = s.button.rect;
  await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
  s = await state();
  check(s.labels[0].done, 'activity 1 is solved');
  t = await tree();
  // Its line ends are spaces to the page, which lays the hidden text out on one line.
  const summary = 'Les segments [AM] et [MB] ont la même longueur AM=MB ' +
    'et M est un point du segment [AB]. Donc M est le milieu du segment [AB].';
  const read = live() ? t.text(live()) : null;
  check(read === summary, `the live region holds the summary (${JSON.stringify(read)})`);
  numbers = await board(t);
  check(numbers[0]?.done && numbers[0]?.current && numbers.slice(1).every((n) => !n.done),
        `number 1 says it is done, "réussie" (${JSON.stringify(numbers[0])})`);
  check(!test(), 'the test button is gone');
  check(t.shown.some((n) => role(n) === 'paragraph' && t.text(n) === "Milieu d'un segment"), "the title reads \"Milieu d'un segment\"");
  check(await focusOf() === 'window', `the focus is back on the canvas, off the path, as the program's (${await focusOf()})`);

  // A number activated in the mirror: focus and Enter, then a click as a screen reader does.
  await page.focus('#mirror [data-kind="1"][data-index="3"]');
  await page.keyboard.press('Enter');
  s = await state();
  check(s.activity === 4, `focus and Enter on the mirror's 4 changes the activity (${s.activity})`);
  check(await focusOf() === '1:3', `the focus stays on 4 (${await focusOf()})`);
  t = await tree();
  numbers = await board(t);
  check(numbers[3]?.current && !numbers[0]?.current && numbers[0]?.done,
        `4 is current, 1 still done (${JSON.stringify(numbers.slice(0, 4))})`);
  check(t.shown.some((n) => role(n) === 'paragraph' && t.text(n) ===
        'Déplace les points M et N pour que la droite (MN) soit une des hauteurs du triangle ABC'),
        "activity 4's instruction is read as text");
  const names4 = s.figure.points.map((p) => p.name);
  check(JSON.stringify(pointsOf(t)) === JSON.stringify(names4), `the points follow the activity (${JSON.stringify(pointsOf(t))})`);
  check(live() && t.text(live()) === '', 'no summary for an activity not solved');
  check(test(), 'the test button is back');
  await page.keyboard.press('Tab');
  check(await focusOf() === '1:4', `Tab goes on from 4 to 5 (${await focusOf()})`);
  await page.evaluate(() => document.querySelector('#mirror [data-kind="1"][data-index="1"]').click());
  s = await state();
  check(s.activity === 2, `a click on the mirror's 2 changes the activity (${s.activity})`);
  check(await focusOf() === '1:1', `and the focus is on 2 (${await focusOf()})`);
  check(problems.length === 0, 'no exception or console error' + (problems.length ? `\n  ${problems.join('\n  ')}` : ''));
}, async () => {
  await close();
  await server.close();
});
finish('mirror checks failed', 'every mirror check passed');
