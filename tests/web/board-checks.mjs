// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A click on each of the twelve numbers brings its figure to the front and prints its
// instruction: the figure in front and its points change, the instruction's box shows printed
// text, and the accessible mirror reads an instruction of that activity's own. (Activities 5 and 7
// print the same words, broken differently in the text: their pictures may match.)
const frame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const state = (page) => page.evaluate(() => trivellePage.state());

// How many colours the canvas shows under a rectangle of the page (CSS pixels): a printed text
// shows its ink, antialiased, on the background.
const colours = (page, r) => page.evaluate((r) => {
  const canvas = document.getElementById('window');
  const k = canvas.width / canvas.getBoundingClientRect().width;
  const data = canvas.getContext('2d', { willReadFrequently: true })
    .getImageData(Math.round(r.x * k), Math.round(r.y * k), Math.max(1, Math.round(r.width * k)),
                  Math.max(1, Math.round(r.height * k))).data;
  const seen = new Set();
  for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  return seen.size;
}, r);

export async function boardChecks(page, check) {
  const seen = new Map();  // instruction text → activity
  const wrong = [];
  for (let n = 1; n <= 12; ++n) {
    let s = await state(page);
    const l = s.labels[n - 1].rect;
    await page.mouse.click(l.x + l.width / 2, l.y + l.height / 2);
    await frame(page);
    s = await state(page);
    const text = await page.evaluate(() => document.getElementById('mirror-instruction')?.textContent ?? '');
    const ink = await colours(page, s.instruction.rect);
    const problems = [];
    if (s.activity !== n || s.figure?.number !== n || !s.figure.shown) problems.push('figure');
    if (!(s.figure?.points.length > 0)) problems.push('points');
    if (!s.instruction.shown || !/Déplace /.test(text)) problems.push(`instruction "${text}"`);
    if (seen.has(text)) problems.push(`same instruction as ${seen.get(text)}`);
    if (ink < 3) problems.push(`instruction box bare (${ink} colours)`);
    seen.set(text, n);
    if (problems.length) wrong.push(`${n}: ${problems.join(', ')}`);
  }
  check(wrong.length === 0,
        `a click on each number brings its figure and its own instruction (${wrong.join('; ') || 'all twelve'})`);
  // Back to activity 1, where the other checks start.
  const s = await state(page);
  const l = s.labels[0].rect;
  await page.mouse.click(l.x + l.width / 2, l.y + l.height / 2);
  await frame(page);
  check((await state(page)).activity === 1, 'a click on 1 brings activity 1 back');
}
