// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window on the page's canvas must take, as the browser adapter delivers it: a mouse drag
// held by pointer capture while it leaves the page, a touch cancelled mid-drag, tooltips on hover
// and on a long press, the keyboard path (Tab, arrows, R, Enter) with the accessible mirror's
// focus following it, the mirror in the accessibility tree, a partial repaint per move, and
// viewports of 1x1 and 320x480. Reads the window's own account (trivellePage.state()).
const frame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const state = (page) => page.evaluate(() => trivellePage.state());
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function inputChecks(page, check, problems) {
  const viewport = page.viewport();
  let s = await state(page);
  const area = s.window.width * s.window.height;

  // A mouse drag that leaves the page and is released out of it.
  const start = await page.evaluate(() => trivellePage.freePoint());
  const before = s.square;
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + 40, start.y + 20);
  await frame(page);
  s = await state(page);
  check(s.square.x === before.x + 40 && s.square.y === before.y + 20, `the square follows the mouse (${JSON.stringify(s.square)})`);
  check(s.lastPaint.width * s.lastPaint.height < area / 20,
        `a move repaints what moved, not the window (${JSON.stringify(s.lastPaint)})`);
  await page.mouse.move(viewport.width + 300, start.y + 20, { steps: 4 });
  await frame(page);
  s = await state(page);
  check(s.square.x === s.window.width - s.square.width,
        `captured, the drag goes on outside the page, the square held at the window's edge (${s.square.x})`);
  const releases = s.releases;
  await page.mouse.up();
  await frame(page);
  s = await state(page);
  check(s.releases === releases + 1, 'the release outside the page reaches the window');

  // A touch drag that the browser cancels: the square goes back.
  const cdp = await page.createCDPSession();
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{ x, y }],
  });
  const p = await page.evaluate(() => trivellePage.freePoint());
  const held = s.square;
  await touch('touchStart', p.x, p.y);
  await touch('touchMove', p.x - 30, p.y + 15);
  await frame(page);
  const dragged = (await state(page)).square;
  await touch('touchCancel');
  await frame(page);
  s = await state(page);
  check(dragged.x === held.x - 30 && s.cancels === 1 && s.square.x === held.x && s.square.y === held.y,
        `a touch drag moves the square and its cancel puts it back (${JSON.stringify({ dragged, now: s.square, cancels: s.cancels })})`);

  // Tooltips: a long press, and a mouse held still.
  const tip = () => page.evaluate(() => {
    const t = document.querySelector('.tooltip');
    return t && !t.hidden ? t.textContent : '';
  });
  const q = await page.evaluate(() => trivellePage.freePoint());
  await touch('touchStart', q.x, q.y);
  await sleep(800);
  check(await tip() === 'Fais-moi glisser', `a long press shows the tooltip ("${await tip()}")`);
  await touch('touchEnd');
  await page.mouse.move(38, 118);
  await sleep(1000);
  check(await tip() === 'Activité 1', `a mouse held still shows the tooltip ("${await tip()}")`);
  await page.mouse.move(60, 300);
  check(await tip() === '', 'the tooltip goes when the mouse moves');

  // The keyboard path, the mirror's focus with it.
  await page.mouse.click(600, 400);
  const focusOf = () => page.evaluate(() => {
    const e = document.activeElement;
    return e && e.dataset.kind ? `${e.dataset.kind}:${e.dataset.index || 0}` : e && e.id;
  });
  await page.keyboard.press('Tab');
  s = await state(page);
  check(s.focus === 10 && await focusOf() === '1:0', `Tab reaches the program: the first number has the focus, in the mirror too (${s.focus}, ${await focusOf()})`);
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
  s = await state(page);
  check(s.focus === 30 && await focusOf() === '3:0', `Tab goes round the path to the square, its point in the mirror (${s.focus}, ${await focusOf()})`);
  const x = s.square.x;
  await page.keyboard.press('ArrowLeft');
  s = await state(page);
  check(s.square.x === x - 10, 'an arrow pressed on the mirror moves the square');
  await page.keyboard.press('r');
  s = await state(page);
  check(s.square.x === before.x && s.square.y === before.y, 'R puts the square back');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  s = await state(page);
  check(s.focus === 20 && await focusOf() === '2:0', `Shift+Tab goes back to the test button (${s.focus}, ${await focusOf()})`);
  await page.keyboard.press('Enter');
  s = await state(page);
  check(s.tests === 1, 'Enter on the test button activates it once');

  // The mirror as a screen reader reads it.
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = (role, name) => nodes.find((n) => !n.ignored && n.role?.value === role && n.name?.value === name);
  const numbers = ['1', '2', '3'].map((n) => named('button', n));
  check(numbers.every(Boolean), 'the numbers are buttons in the accessibility tree');
  const described = numbers[0]?.description?.value ?? '';
  check(described === 'réussie', `the tested number says it is done ("${described}")`);
  check(named('button', 'Tester') && named('button', 'M'), 'the test button and the point M are in the accessibility tree');
  const live = nodes.find((n) => !n.ignored && n.role?.value === 'status');
  const summary = await page.evaluate(() => document.querySelector('#mirror-summary').textContent);
  check(live && /^Le carré est en/.test(summary), `the summary is in a live region ("${summary}")`);
  const instruction = nodes.some((n) => !n.ignored && /^Démonstration provisoire/.test(n.name?.value ?? ''));
  check(instruction, 'the instruction is in the accessibility tree');
  await cdp.detach();

  // Viewports: a phone held upright, a single pixel, and back.
  for (const [width, height] of [[320, 480], [1, 1], [viewport.width, viewport.height]]) {
    await page.setViewport({ width, height });
    await frame(page);
    await frame(page);
    s = await state(page);
    check(s.window.width === width && s.window.height === Math.max(1, height - 1),
          `a ${width}x${height} viewport: the window follows it (${s.window.width}x${s.window.height})`);
  }
  check(problems.length === 0, 'input: no exception or console error' + (problems.length ? `\n  ${problems.join('\n  ')}` : ''));
}
