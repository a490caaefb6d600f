// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the page, used as a pupil uses it: the board's twelve numbers; the window's one
// button, maximise, which is full screen; tooltips on hover and on a long press; the keyboard
// path; a mouse drag released outside the page; a touch the browser cancels mid-drag; activity 1
// solved with the mouse, activity 4 with a finger and its wider reach (a finger's too that the
// engine reports as a mouse after its touch events, as WebKitGTK does), R putting a figure back;
// the page hidden and shown; viewports from 1920x1080 to 1x1 and back, a tablet turned, a
// page opened at a device pixel ratio of 2, and a phone held upright, whose viewport is narrower
// than the smallest window. Every check reads what the window says of itself
// (trivellePage.state(), tests/web/README.md) or what its canvas shows.
import { centre, figureNumber as number, frame, kTabToM, point, state, tabToAPoint, toPage } from './drive.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
const json = (v) => JSON.stringify(v);

// The tooltip the page shows, or '' for none.
const tip = (page) => page.evaluate(() => {
  const t = document.querySelector('.tooltip');
  return t && !t.hidden ? t.textContent.trim() : '';
});

// The canvas's pixels under a rectangle of the page, as one string: whether a part of the window
// looks the same as before.
const pixels = (page, r) => page.evaluate((r) => {
  const canvas = document.getElementById('window');
  const k = canvas.width / canvas.getBoundingClientRect().width;
  const data = canvas.getContext('2d').getImageData(Math.round(r.x * k), Math.round(r.y * k),
    Math.max(1, Math.round(r.width * k)), Math.max(1, Math.round(r.height * k))).data;
  let h = 0;
  for (let i = 0; i < data.length; ++i) h = (h * 31 + data[i]) >>> 0;
  return `${data.length}:${h}`;
}, r);

// A finger, through the DevTools protocol: the browser makes pointer events of pointerType
// "touch" of it, as of a real one.
function finger(cdp) {
  const send = (type, at) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: at ? [{ x: at.x, y: at.y, radiusX: 4, radiusY: 4, force: 1 }] : [],
  });
  return {
    down: (at) => send('touchStart', at),
    move: (at) => send('touchMove', at),
    up: () => send('touchEnd'),
    cancel: () => send('touchCancel'),
    async drag(from, to, steps = 6) {
      await send('touchStart', from);
      for (let i = 1; i <= steps; ++i) {
        await send('touchMove', { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
      }
      await send('touchEnd');
    },
    async tap(at) {
      await send('touchStart', at);
      await send('touchEnd');
    },
  };
}

// A finger as WebKitGTK reports one, sent from the page's script: its touch events, each followed
// by a pointer event of type "mouse".
function fingerAsMouse(page) {
  const send = (steps) => page.evaluate((steps) => {
    const canvas = document.getElementById('window');
    for (const [type, x, y] of steps) {
      if (type.startsWith('touch')) {
        const touch = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y });
        const down = type === 'touchstart' || type === 'touchmove';
        canvas.dispatchEvent(new TouchEvent(type, {
          bubbles: true, cancelable: true, touches: down ? [touch] : [], targetTouches: down ? [touch] : [],
          changedTouches: [touch],
        }));
      } else {
        canvas.dispatchEvent(new PointerEvent(type, {
          bubbles: true, cancelable: true, pointerId: 1, pointerType: 'mouse', isPrimary: true,
          clientX: x, clientY: y, button: type === 'pointermove' ? -1 : 0,
          buttons: type === 'pointerup' ? 0 : 1,
        }));
      }
    }
  }, steps);
  return {
    down: (at) => send([['touchstart', at.x, at.y], ['pointerdown', at.x, at.y]]),
    up: (at) => send([['touchend', at.x, at.y], ['pointerup', at.x, at.y]]),
    drag: async (from, to, steps = 6) => {
      await send([['touchstart', from.x, from.y], ['pointerdown', from.x, from.y]]);
      for (let i = 1; i <= steps; ++i) {
        const x = from.x + (to.x - from.x) * i / steps, y = from.y + (to.y - from.y) * i / steps;
        await send([['touchmove', x, y], ['pointermove', x, y]]);
      }
      await send([['touchend', to.x, to.y], ['pointerup', to.x, to.y]]);
    },
  };
}

async function mouseDrag(page, from, to, steps = 6) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps });
  await page.mouse.up();
}

export async function inputChecks(page, check, problems) {
  const cdp = await page.createCDPSession();
  const touch = finger(cdp);
  const reported = fingerAsMouse(page);
  const viewport = page.viewport();
  let s = await state(page);

  // ---- The board: twelve numbers in order, on the window, drawn, none done yet.
  check(s.labels.length === 12 && s.labels.every((l, i) => l.caption === String(i + 1)),
        `the twelve numbers are on the board (${s.labels.map((l) => l.caption).join(' ')})`);
  const inside = (r, outer) => r.width > 0 && r.height > 0 && r.x >= outer.x && r.y >= outer.y &&
    r.x + r.width <= outer.x + outer.width && r.y + r.height <= outer.y + outer.height;
  check(s.labels.every((l) => inside(l.rect, s.window)) && s.labels.every((l) => !l.done),
        'every number lies on the window, none done');
  // Beside the figure, right of the instruction, the window shows its bare background.
  const bare = (r) => pixels(page, { ...r, x: s.window.width - 100 - r.width, y: s.window.height / 2 });
  const undrawn = [];
  for (const l of s.labels) {
    if (await pixels(page, l.rect) === await bare(l.rect)) undrawn.push(l.caption);
  }
  check(undrawn.length === 0, `each number is drawn on the canvas (bare: ${undrawn.join(' ') || 'none'})`);
  check(s.activity === 1 && s.figure.number === 1 && s.figure.shown && s.button.shown &&
        s.button.caption === 'Tester le dessin' && !s.summary.shown,
        `activity 1 in front, "Tester le dessin" shown, no summary (${json({ activity: s.activity, button: s.button.caption })})`);

  // ---- The keyboard path: into the page with Tab, along the numbers to the figure's points.
  const M0 = await point(page, 1, 'M');
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement?.id === 'window'), 'Tab from the page gives the canvas the focus');
  const path = await tabToAPoint(page);
  check(path === kTabToM, `Tab goes along the twelve numbers to the red point M (${path})`);
  const steps = [['ArrowRight', false, 4, 0], ['ArrowRight', true, 1, 0], ['ArrowDown', false, 0, 4], ['ArrowUp', true, 0, -1]];
  for (const [key, shift, dx, dy] of steps) {
    const before = (await point(page, 1, 'M')).page;
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    if (shift) await page.keyboard.up('Shift');
    const after = (await point(page, 1, 'M')).page;
    check(Math.abs(after.x - before.x - dx) < 0.01 && Math.abs(after.y - before.y - dy) < 0.01,
          `${shift ? 'Shift+' : ''}${key} moves M by ${dx},${dy} px (${(after.x - before.x).toFixed(3)},${(after.y - before.y).toFixed(3)})`);
  }
  await page.keyboard.press('r');
  let M = await point(page, 1, 'M');
  check(distance(M, M0) < 1e-9, `R puts M back (${json(M)})`);
  for (let i = 0; i < 6 && (await state(page)).keyboard?.stop !== 'button'; ++i) await page.keyboard.press('Tab');
  s = await state(page);
  check(s.keyboard?.stop === 'button', `Tab goes on through the points to the test button (${json(s.keyboard)})`);
  await page.keyboard.press('Enter');
  s = await state(page);
  check(s.button.caption === 'Tester à nouveau le dessin' && !s.labels[0].done && !s.summary.shown,
        `Enter tests the drawing, which is not right yet ("${s.button.caption}")`);

  // ---- The window's buttons: the browser minimises and closes; maximise is full screen.
  const wb = s.windowButtons;
  check(!wb.minimise.shown && !wb.close.shown && wb.maximise.shown,
        `only maximise is shown (${json({ minimise: wb.minimise.shown, maximise: wb.maximise.shown, close: wb.close.shown })})`);
  check(Math.abs(wb.maximise.rect.x + wb.maximise.rect.width + 1 - s.client.width) <= 1 && wb.maximise.rect.y === 0,
        `maximise stands in the window's corner (${json(wb.maximise.rect)})`);
  const corner = centre(wb.maximise.rect);
  await page.mouse.move(corner.x, corner.y);
  await sleep(1000);
  check(await tip(page) === 'Agrandir', `the corner's tooltip says "Agrandir" ("${await tip(page)}")`);
  await page.mouse.move(corner.x - wb.maximise.rect.width, corner.y);
  await sleep(1000);
  check(await tip(page) === '', `left of it, no "Réduire" ("${await tip(page)}")`);
  const symbol = await pixels(page, wb.maximise.rect);
  const fullScreen = async (on) => {
    await page.waitForFunction((on) => !!document.fullscreenElement === on, { timeout: 5000 }, on);
    await frame(page);
    await frame(page);
  };
  await page.mouse.click(corner.x, corner.y);
  await fullScreen(true);
  s = await state(page);
  check(s.windowState === 2 && s.windowButtons.maximise.caption === '2' && s.windowButtons.maximise.toolTip.trim() === 'Restaurer',
        `maximise enters full screen and shows restore (${json({ state: s.windowState, caption: s.windowButtons.maximise.caption })})`);
  const inFullScreen = await page.evaluate(() => [innerWidth, innerHeight]);
  check(s.window.width === inFullScreen[0] && s.window.height === inFullScreen[1],
        `a full-screen window covers the screen (${json(s.window)})`);
  check(await pixels(page, s.windowButtons.maximise.rect) !== symbol, 'the restore symbol is drawn');
  await page.mouse.click(corner.x, corner.y);
  await fullScreen(false);
  s = await state(page);
  check(s.windowState === 0 && s.windowButtons.maximise.caption === '1' && s.window.height === viewport.height - 1,
        `restore leaves full screen (${json({ state: s.windowState, window: s.window })})`);
  // Esc, or the browser's own control: the page hears only that full screen ended.
  await page.mouse.click(corner.x, corner.y);
  await fullScreen(true);
  await page.evaluate(() => document.exitFullscreen());
  await fullScreen(false);
  s = await state(page);
  check(s.windowState === 0 && s.windowButtons.maximise.caption === '1' &&
        s.windowButtons.maximise.toolTip.trim() === 'Agrandir' && s.window.width === viewport.width &&
        s.window.height === viewport.height - 1,
        `full screen left by the browser: a normal window again, its symbol with it (${json({ state: s.windowState, caption: s.windowButtons.maximise.caption, window: s.window })})`);
  check(await pixels(page, s.windowButtons.maximise.rect) === symbol, 'the maximise symbol is drawn again');

  // ---- Tooltips: a mouse held still, and a finger held on the figure.
  await page.mouse.move(...Object.values(centre(s.labels[0].rect)));
  await sleep(1000);
  check(await tip(page) === "Milieu d'un segment", `a mouse held on number 1 shows its tooltip ("${await tip(page)}")`);
  await page.mouse.move(s.window.width - 150, s.window.height / 2);
  check(await tip(page) === '', 'the tooltip goes when the mouse moves');
  const empty = { x: s.figure.rect.x + 25, y: s.figure.rect.y + 25 };
  await touch.down(empty);
  await sleep(800);
  check(await tip(page) === 'Clique sur la figure pour l\'activer', `a long press on the figure shows its tooltip ("${await tip(page)}")`);
  await touch.up();
  await sleep(1800);
  check(await tip(page) === '', 'and it goes a moment after the finger lifts');
  await reported.down(empty);
  await sleep(800);
  check(await tip(page) === 'Clique sur la figure pour l\'activer',
        `a long press of a finger reported as a mouse shows the tooltip too ("${await tip(page)}")`);
  await reported.up(empty);
  await sleep(1800);

  // ---- A mouse drag that leaves the page and ends out of it.
  const view = s.figure.rect;
  M = await point(page, 1, 'M');
  await page.mouse.move(M.page.x, M.page.y);
  await page.mouse.down();
  await page.mouse.move(M.page.x + 40, M.page.y + 20, { steps: 4 });
  let moved = await point(page, 1, 'M');
  check(Math.abs(moved.page.x - M.page.x - 40) < 0.5 && Math.abs(moved.page.y - M.page.y - 20) < 0.5,
        `M follows the mouse (${(moved.page.x - M.page.x).toFixed(2)},${(moved.page.y - M.page.y).toFixed(2)})`);
  await page.mouse.move(viewport.width + 300, M.page.y + 20, { steps: 6 });
  moved = await point(page, 1, 'M');
  check(moved.page.x > M.page.x + 40 && moved.page.x < view.x + view.width,
        `held by the capture, the drag goes on outside the page and M stays in the view (${moved.page.x.toFixed(1)} < ${view.x + view.width})`);
  await page.mouse.up();
  const released = await point(page, 1, 'M');
  await page.mouse.move(view.x + view.width / 2, view.y + view.height / 2, { steps: 4 });
  M = await point(page, 1, 'M');
  check(distance(M, released) === 0 && inside({ x: M.page.x, y: M.page.y, width: 0.1, height: 0.1 }, view),
        `released outside the page, the drag is over: M stays where it was left, in the view (${json(M.page)})`);

  // ---- A touch drag that the browser cancels: no drag is left half done.
  await touch.down(M.page);
  await touch.move({ x: M.page.x - 30, y: M.page.y + 15 });
  const dragged = await point(page, 1, 'M');
  await touch.cancel();
  await page.mouse.move(view.x + 30, view.y + 30, { steps: 3 });
  const afterCancel = await point(page, 1, 'M');
  check(Math.abs(dragged.page.x - M.page.x + 30) < 0.5 && distance(afterCancel, dragged) === 0,
        `a finger drags M, and after the cancel nothing holds it any more (${json({ dragged: dragged.page, after: afterCancel.page })})`);
  await touch.drag(afterCancel.page, { x: afterCancel.page.x + 30, y: afterCancel.page.y - 15 });
  M = await point(page, 1, 'M');
  check(Math.abs(M.page.x - afterCancel.page.x - 30) < 0.5, 'the next touch drags M again');

  // ---- Activity 1 with the mouse: M onto the midpoint of [AB], then "Tester le dessin".
  const A = await point(page, 1, 'A');
  const B = await point(page, 1, 'B');
  const midpoint = await toPage(page, 1, (A.x + B.x) / 2, (A.y + B.y) / 2);
  await mouseDrag(page, M.page, { x: midpoint.x + 3, y: midpoint.y - 2 });
  M = await point(page, 1, 'M');
  check(distance(M, { x: (A.x + B.x) / 2, y: (A.y + B.y) / 2 }) < 1e-6 && await number(page, 1, 'test') === 1,
        `M released 4 px from the midpoint is held on it (${json(M)})`);
  s = await state(page);
  await page.mouse.click(...Object.values(centre(s.button.rect)));
  await frame(page);
  s = await state(page);
  check(s.labels[0].done && s.summary.shown && !s.button.shown,
        `the test passes: number 1 done, the summary shown, the button gone (${json({ done: s.labels[0].done, summary: s.summary.shown, button: s.button.shown })})`);
  M = await point(page, 1, 'M');
  await page.mouse.click(s.figure.rect.x + 25, s.figure.rect.y + 25);
  await page.keyboard.press('r');
  check(distance(await point(page, 1, 'M'), M) < 1e-9 && await number(page, 1, 'test') === 1 &&
        (await state(page)).labels[0].done, 'R on the figure leaves a solved drawing solved');

  // ---- Activity 4 with a finger: M where the altitude from A crosses M's path, N below it.
  await touch.tap(centre(s.labels[3].rect));
  await frame(page);
  s = await state(page);
  check(s.activity === 4 && s.figure.number === 4 && s.figure.shown && s.button.shown && !s.summary.shown,
        `a tap on number 4 brings activity 4 (${json({ activity: s.activity, figure: s.figure.number })})`);
  const M4 = await point(page, 4, 'M');
  const crossing = { x: -1.2, y: M4.y };  // on the path's upper side, above A
  const crossingPage = await toPage(page, 4, crossing.x, crossing.y);
  const offside = { x: crossingPage.x + 10, y: crossingPage.y };
  // The mouse's reach is 8 px: released 10 px away, M stays there.
  await mouseDrag(page, M4.page, offside);
  let m = await point(page, 4, 'M');
  check(distance(m.page, crossingPage) > 8 && await number(page, 4, 'tst1') === 0,
        `a mouse released 10 px from the crossing does not reach it (${distance(m.page, crossingPage).toFixed(2)} px)`);
  await page.keyboard.press('r');
  m = await point(page, 4, 'M');
  check(distance(m, M4) < 1e-9, `R puts the figure back (${json({ M: m })})`);
  // A finger's reach is 16 px, a finger's that the browser calls a mouse too.
  await reported.drag(m.page, offside);
  m = await point(page, 4, 'M');
  check(distance(m, crossing) < 1e-6 && await number(page, 4, 'tst1') === 1,
        `a finger reported as a mouse, released 10 px from the crossing, puts M on it (${json(m)})`);
  // The mouse pressed just after it is the mouse again.
  await page.keyboard.press('r');
  m = await point(page, 4, 'M');
  await mouseDrag(page, m.page, offside);
  m = await point(page, 4, 'M');
  check(distance(m.page, crossingPage) > 8 && await number(page, 4, 'tst1') === 0,
        `the mouse pressed just after that finger lifted, released 10 px from the crossing, does not reach it (${distance(m.page, crossingPage).toFixed(2)} px)`);
  await page.keyboard.press('r');
  m = await point(page, 4, 'M');
  await touch.drag(m.page, offside);
  m = await point(page, 4, 'M');
  check(distance(m, crossing) < 1e-6 && await number(page, 4, 'tst1') === 1,
        `a finger released 10 px from the crossing puts M on it (${json(m)})`);
  const N = await point(page, 4, 'N');
  const below = await toPage(page, 4, crossing.x, crossing.y - 1.25);
  await touch.drag(N.page, { x: below.x + 10, y: below.y });
  const n = await point(page, 4, 'N');
  check(Math.abs(n.x - crossing.x) < 1e-6 && await number(page, 4, 'test') === 1,
        `N released 10 px off the vertical is held on it: (MN) is the altitude from A (${json(n)})`);
  s = await state(page);
  await touch.tap(centre(s.button.rect));
  await frame(page);
  s = await state(page);
  check(s.labels[3].done && s.summary.shown && !s.button.shown && s.labels[0].done,
        `tapped, the test passes: number 4 done, the summary shown, the button gone (${json({ done: s.labels[3].done, summary: s.summary.shown })})`);
  await sleep(1800);  // the tap's tooltip goes

  // ---- The page hidden, then shown again: it goes on.
  const other = await page.browser().newPage();
  await other.bringToFront();
  const hidden = await page.evaluate(() => document.visibilityState);
  await page.bringToFront();
  await other.close();
  await frame(page);
  const figureBefore = await pixels(page, s.figure.rect);
  await touch.tap(centre(s.labels[4].rect));
  await frame(page);
  s = await state(page);
  check(hidden === 'hidden' && await page.evaluate(() => document.visibilityState) === 'visible' &&
        s.activity === 5 && await pixels(page, s.figure.rect) !== figureBefore,
        `hidden and shown again, the page takes a tap and draws activity 5 (${json({ hidden, activity: s.activity })})`);
  await sleep(1800);

  // ---- Viewports: the viewport is the screen; the window is its width and one pixel (15 twips)
  // short of its height, within the layout's limits: 4:3 at the tallest, 16:9 at the widest,
  // 5600x3785 twips (373x252 px) at the smallest. A tablet turned, a phone, a single pixel. A
  // window the viewport cannot hold is shown whole, scaled down from the page's top-left corner
  // (state().scale, a quarter at the least): its own size is its size on the page over the scale.
  const layout = await state(page);
  const sizes = [
    [1920, 1080, 1920, 1079, 1], [1366, 768, 1365, 767, 1], [768, 1024, 768, 575, 1], [1024, 768, 1024, 767, 1],
    [320, 480, 373, 279, 320 / 373], [1, 1, 373, 252, 0.25],
    [viewport.width, viewport.height, viewport.width, viewport.height - 1, 1],
  ];
  let previous = page.viewport();
  for (const [width, height, w, h, scale] of sizes) {
    const changed = width !== previous.width || height !== previous.height;
    previous = { width, height };
    if (changed) await watchResize(page);
    await page.setViewport({ width, height });
    await frame(page);
    await frame(page);
    s = await state(page);
    // The frame that made the canvas anew already shows the whole window, never a blank page.
    const seen = await page.evaluate(() => window.resizeSeen);
    const shownPixels = Math.min(width, Math.round(s.window.width)) *
                        Math.min(height, Math.round(s.window.height));
    if (changed) check(seen !== null && seen >= 0.98 * shownPixels,
          `${width}x${height}: the first frame after the resize shows the window (${seen} of its ${shownPixels} pixels opaque)`);
    const canvas = await page.evaluate(() => [document.getElementById('window').width, document.getElementById('window').height]);
    const own = { width: s.window.width / s.scale, height: s.window.height / s.scale };
    const max = s.windowButtons.maximise.rect;
    const fits = s.labels.every((l) => inside(l.rect, s.window)) && inside(s.figure.rect, s.window) &&
      Math.abs((max.x + max.width) / s.scale + 1 - own.width) <= 1;
    const shown = scale === 0.25 || (s.window.width <= width + 1e-9 && s.window.height <= height + 1e-9);
    check(s.window.x === 0 && s.window.y === 0 && Math.abs(own.width - w) < 1e-6 && Math.abs(own.height - h) < 1e-6 &&
          Math.abs(s.scale - scale) < 1e-12 && shown && fits && canvas[0] === width && canvas[1] === height,
          `${width}x${height}: a ${w}x${h} window, laid out on it, shown at ${scale.toFixed(3)} (${json({ window: s.window, scale: s.scale, canvas, fits, shown })})`);
  }
  check(json(s.figure.rect) === json(layout.figure.rect) && json(s.labels.map((l) => l.rect)) === json(layout.labels.map((l) => l.rect)),
        'back to the first size, the layout is the first one again');

  // ---- Twice the pixels: the page opened on a screen of device pixel ratio 2 has a backing
  // store of device pixels and draws at that scale.
  const reopen = async (ratio) => {
    await page.setViewport({ width: viewport.width, height: viewport.height, deviceScaleFactor: ratio });
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
    await frame(page);
  };
  await cdp.detach();
  await reopen(2);
  s = await state(page);
  // A column across the top edge of the frame around the current number, at its middle.
  const sharp = await column(page, s.labels[0].rect, 1 / 2);
  check(s.ratio === 2 && json(sharp.canvas) === json([2 * viewport.width, 2 * viewport.height]) &&
        sharp.css === viewport.width && s.window.width === viewport.width,
        `at a device pixel ratio of 2 the canvas has twice the pixels (${json({ ratio: s.ratio, ...sharp, colours: undefined })})`);
  check(sharp.colours.length === 2 && sharp.dark === 1,
        `a one-pixel frame is one device pixel, with nothing blurred beside it (${json(sharp.colours)}, ${sharp.dark} dark)`);

  await phone(page, check);
  await reopen(1);
  check(problems.length === 0, 'input: no exception or console error' + (problems.length ? `\n  ${problems.join('\n  ')}` : ''));
}

// A column of the canvas across the top edge of a rectangle of the page, `along` its width (by
// default a fifth, clear of a number's digits): its colours, and how many of its device pixels
// are dark.
const column = (page, r, along = 1 / 5) => page.evaluate((r, along) => {
  const canvas = document.getElementById('window');
  const css = canvas.getBoundingClientRect().width;
  const k = canvas.width / css;
  const x = Math.round((r.x + r.width * along) * k), y = Math.round(r.y * k);
  const d = canvas.getContext('2d').getImageData(x, y - 4, 1, 9).data;
  const colours = new Set();
  let dark = 0;
  for (let i = 0; i < d.length; i += 4) {
    colours.add(`${d[i]},${d[i + 1]},${d[i + 2]}`);
    if (d[i] + d[i + 1] + d[i + 2] < 60) ++dark;
  }
  return { canvas: [canvas.width, canvas.height], css, colours: [...colours], dark };
}, r, along);

// Watches the first frame after the viewport's next change: how many pixels of the canvas it
// shows opaque (window.resizeSeen). Run after the page's own listener, in the same frame.
const watchResize = (page) => page.evaluate(() => {
  window.resizeSeen = null;
  addEventListener('resize', () => requestAnimationFrame(() => {
    const canvas = document.getElementById('window');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let opaque = 0;
    for (let i = 3; i < data.length; i += 4) if (data[i] === 255) ++opaque;
    window.resizeSeen = opaque;
  }), { once: true });
});

// The canvas's device rows, each as one number.
const rows = (page) => page.evaluate(() => {
  const canvas = document.getElementById('window');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const row = canvas.width * 4, hashes = [];
  for (let y = 0; y < canvas.height; ++y) {
    let h = 0;
    for (let i = y * row; i < (y + 1) * row; ++i) h = (h * 31 + data[i]) >>> 0;
    hashes.push(h);
  }
  return hashes;
});

// A pen, through the DevTools protocol: pointer events of pointerType "pen".
function pen(cdp) {
  const send = (type, at, buttons) => cdp.send('Input.dispatchMouseEvent', {
    type, x: at.x, y: at.y, button: type === 'mouseMoved' ? 'none' : 'left', buttons, clickCount: 1,
    pointerType: 'pen',
  });
  return {
    async drag(from, to, steps = 6) {
      await send('mouseMoved', from, 0);
      await send('mousePressed', from, 1);
      for (let i = 1; i <= steps; ++i) {
        await send('mouseMoved', { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps }, 1);
      }
      await send('mouseReleased', to, 0);
    },
  };
}

// A phone held upright, 320x480 at twice the pixels: the smallest window, 373x279, is shown whole
// at 320/373 of its size, drawn at that size's own device pixels, and every pointer reaches all
// of it through the same scale. The hand's reach stays in the window's pixels, as the figure it
// reaches across: 16 of them for a finger, 13.7 CSS px here.
async function phone(page, check) {
  const width = 320, height = 480, scale = 320 / 373;
  await page.setViewport({ width, height, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
  await frame(page);
  const cdp = await page.createCDPSession();
  const touch = finger(cdp);
  let s = await state(page);
  const onScreen = (r) => r.x >= 0 && r.y >= 0 && r.x + r.width <= width + 1e-9 && r.y + r.height <= height + 1e-9;
  const max = s.windowButtons.maximise;
  check(Math.abs(s.scale - scale) < 1e-12 && Math.abs(s.ratio - 2 * scale) < 1e-12 &&
        Math.abs(s.window.width - width) < 1e-9 && onScreen(s.window) && onScreen(s.figure.rect) &&
        onScreen(s.button.rect) && max.shown && onScreen(max.rect) && s.labels.every((l) => onScreen(l.rect)),
        `320x480: the whole window is on the page, shown at ${scale.toFixed(4)} (${json({ window: s.window, scale: s.scale, ratio: s.ratio, maximise: max.rect })})`);
  // Drawn at the presented size's own pixels: a one-pixel frame is whole device pixels, never a
  // bitmap blurred through CSS.
  const sharp = await column(page, s.labels[0].rect);
  check(json(sharp.canvas) === json([2 * width, 2 * height]) && sharp.colours.length === 2 && sharp.dark >= 1,
        `the frame around the current number is whole device pixels, nothing blurred (${json(sharp)})`);

  // A long press on number 5, cancelled by the browser: its own tooltip, by the finger and on
  // the page, and activity 1 stays in front.
  const five = centre(s.labels[4].rect);
  await touch.down(five);
  await sleep(800);
  const shownTip = await page.evaluate(() => {
    const t = document.querySelector('.tooltip');
    const r = t.getBoundingClientRect();
    return { text: t.hidden ? '' : t.textContent.trim(), x: r.x, y: r.y, width: r.width, height: r.height };
  });
  await touch.cancel();
  check(shownTip.text === "Hauteur d'un triangle issue d'un sommet" && onScreen(shownTip) && shownTip.y > five.y &&
        Math.abs(shownTip.x - Math.min(five.x + 12, width - shownTip.width - 2)) < 1 &&
        (await state(page)).activity === 1,
        `a long press on number 5 shows its tooltip below the finger (${json({ finger: five, tip: shownTip })})`);
  await sleep(1800);

  // The mouse and a pen drag activity 1's free point M to where they go.
  const drags = [
    ['mouse', (from, to) => mouseDrag(page, from, to), { x: 25, y: 12 }],
    ['pen', (from, to) => pen(cdp).drag(from, to), { x: -20, y: 15 }],
    ['finger', (from, to) => touch.drag(from, to), { x: 15, y: -10 }],
  ];
  for (const [by, drag, d] of drags) {
    const from = (await point(page, 1, 'M')).page;
    const to = { x: from.x + d.x, y: from.y + d.y };
    await drag(from, to);
    const at = (await point(page, 1, 'M')).page;
    check(distance(at, to) < 0.5, `a ${by} drags M to where it is let go (${json({ to, at })})`);
  }
  // A finger released along [AB] near its midpoint: 12 CSS px (14 window px) off is in reach and
  // M is held on the midpoint; 15 CSS px (17.5) is not, though it would be in 16 px of the page.
  const A = await point(page, 1, 'A');
  const B = await point(page, 1, 'B');
  const midpoint = { x: (A.x + B.x) / 2, y: (A.y + B.y) / 2 };
  const midpointPage = await toPage(page, 1, midpoint.x, midpoint.y);
  const along = { x: (B.page.x - A.page.x) / distance(A.page, B.page), y: (B.page.y - A.page.y) / distance(A.page, B.page) };
  for (const [off, reached] of [[12, true], [15, false]]) {
    const from = (await point(page, 1, 'M')).page;
    const to = { x: midpointPage.x + along.x * off, y: midpointPage.y + along.y * off };
    await touch.drag(from, to);
    const m = await point(page, 1, 'M');
    check(reached ? distance(m, midpoint) < 1e-6 : distance(m.page, to) < 0.5,
          `a finger released ${off} CSS px from the midpoint ${reached ? 'puts M on it' : 'leaves M under it'} (${json({ to, M: m.page })})`);
  }

  await touch.tap(centre(s.labels[3].rect));
  await frame(page);
  s = await state(page);
  check(s.activity === 4 && s.figure.number === 4 && s.figure.shown && s.button.shown,
        `a tap on number 4 brings activity 4 (${json({ activity: s.activity })})`);
  // M dropped on the crossing of its path with the altitude from A, N below it: each goes where
  // the finger is let go.
  const M4 = await point(page, 4, 'M');
  const crossing = { x: -1.2, y: M4.y };
  const crossingPage = await toPage(page, 4, crossing.x, crossing.y);
  await touch.drag(M4.page, crossingPage);
  const m = await point(page, 4, 'M');
  check(distance(m.page, crossingPage) < 0.5 && distance(m, crossing) < 1e-6 && await number(page, 4, 'tst1') === 1,
        `a finger drags M onto the crossing (${json({ to: crossingPage, M: m.page })})`);
  const N = await point(page, 4, 'N');
  const below = await toPage(page, 4, crossing.x, crossing.y - 1.25);
  await touch.drag(N.page, below);
  const n = await point(page, 4, 'N');
  check(distance(n.page, below) < 0.5 && await number(page, 4, 'test') === 1,
        `a finger drags N below it: (MN) is the altitude from A (${json({ to: below, N: n.page })})`);
  s = await state(page);
  await touch.tap(centre(s.button.rect));
  await frame(page);
  s = await state(page);
  check(s.labels[3].done && s.summary.shown && !s.button.shown,
        `"Tester le dessin", tapped, passes: number 4 done (${json({ done: s.labels[3].done, summary: s.summary.shown })})`);
  await sleep(1800);
  await cdp.detach();
  // What the repaints of the drags and of the hidden button left is what a whole repaint draws:
  // here a window pixel's edge falls inside a device pixel, where a rectangle filled up to it
  // would leave a seam with its neighbour, or a row of itself once hidden.
  const partial = await rows(page);
  for (const w of [width + 1, width]) {
    await page.setViewport({ width: w, height, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await frame(page);
  }
  const whole = await rows(page);
  const stale = partial.flatMap((h, y) => (h === whole[y] ? [] : [y]));
  check(whole.length === partial.length && stale.length === 0,
        `the repaints leave what a whole repaint draws (${stale.length} device rows differ: ${json(stale.slice(0, 8))})`);

  // A viewport that holds the window again: shown as it is.
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
  await frame(page);
  await frame(page);
  s = await state(page);
  check(s.scale === 1 && s.ratio === 1 && s.window.width === 1920 && s.window.height === 1079,
        `back at 1920x1080 the window is shown as it is (${json({ window: s.window, scale: s.scale, ratio: s.ratio })})`);
}
