// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Firefox's and WebKit's pictures of the twelve activities, as they open and solved, against
// Chromium's (engines-test.mjs takes them with where the window's parts are; look-test.mjs holds
// Chromium's against the desktop's), each with NAME-diff.png beside it.
//
// Firefox measures text as Chromium does, and its pictures are compared whole, per pixel, as the
// look test compares Chromium's with the desktop's (pixels.mjs: what two text renderers of one
// font differ by is forgiven, areas are counted; kThreshold solid pixels, none today).
//
// WebKitGTK rounds each glyph's advance to a whole pixel, in what it measures as in what it
// draws: the program lays its window out to those widths, and the column of the instruction, the
// figure and the summary, placed right of the widest of its texts, sits 3 px further right (a
// line of the summary ends up to 6 px further on). The window is laid out consistently with what
// that engine draws, which is right; so where an engine's layout differs from Chromium's, the
// column is compared where it sits (shifted back by its offset), and the two text boxes by their
// lines: the same number of lines, each at the same rows (one pixel), starting at the same place
// and ending within kLineSlack of its length, which a missing word, a wrong size or a line broken
// elsewhere exceeds. Everything else, board, figure, button, is compared per pixel.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { checks } from './report.mjs';
import { compare, readPng, writePng } from './pixels.mjs';

const [pictures] = process.argv.slice(2);
if (!pictures) {
  console.error('usage: node engines-look.mjs PICTURES');
  process.exit(2);
}
const kFuzz = 24;
const kThreshold = 8;
const kLineSlack = 0.015;
const kAccentGap = 2;
const names = ['unsolved', 'solved'].flatMap((k) =>
  Array.from({ length: 12 }, (_, i) => `${k}-${String(i + 1).padStart(2, '0')}`));
const { check, finish } = checks();

const kParts = ['figure', 'instruction', 'summary', 'button'];
const kText = ['instruction', 'summary', 'button'];
const sameRect = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// A copy of picture p with each part of the window (a rectangle of the reference's layout `at`)
// taken from where it sits in p's `layout`, with the strip it leaves on its right.
function aligned(p, at, layout) {
  const rgb = Buffer.from(p.rgb);
  for (const k of kParts) {
    const r = at[k];
    if (!r || !layout[k]) continue;
    const dx = layout[k].x - r.x;
    for (let y = Math.max(0, r.y); y < Math.min(p.height, r.y + r.height); ++y) {
      for (let x = Math.max(0, r.x); x < Math.min(p.width, r.x + r.width + Math.max(0, dx)); ++x) {
        const from = Math.min(p.width - 1, Math.max(0, x + dx));
        p.rgb.copy(rgb, 3 * (y * p.width + x), 3 * (y * p.width + from), 3 * (y * p.width + from) + 3);
      }
    }
  }
  return { width: p.width, height: p.height, rgb };
}

// The lines of text inside a rectangle: bands of rows holding ink (a pixel far from the box's
// background, its top-left pixel), each {top, bottom, left, right}; a gap of kAccentGap rows or
// less is within a line (the hat over an angle's letters may touch them or not).
function lines(p, r) {
  const at = (x, y) => 3 * (y * p.width + x);
  const bg = at(r.x, r.y);
  const inked = (x, y) => Math.max(...[0, 1, 2].map((c) => Math.abs(p.rgb[at(x, y) + c] - p.rgb[bg + c]))) > 96;
  const bands = [];
  let band = null;
  for (let y = r.y; y < Math.min(p.height, r.y + r.height); ++y) {
    let left = -1, right = -1;
    for (let x = r.x; x < Math.min(p.width, r.x + r.width); ++x) {
      if (inked(x, y)) {
        if (left < 0) left = x;
        right = x;
      }
    }
    if (left < 0) {
      if (band && y - band.bottom > kAccentGap) band = null;
      continue;
    }
    if (!band) bands.push(band = { top: y, bottom: y, left, right });
    band.bottom = y;
    band.left = Math.min(band.left, left);
    band.right = Math.max(band.right, right);
  }
  return bands;
}

// Picture `name` of an engine held against Chromium's picture `reference`: pixels where the parts
// sit, text by its lines where the layout differs. Null when a picture is missing.
function held(engine, name, referenceName = name) {
  const paths = [join(pictures, 'chromium', referenceName), join(pictures, engine, name)];
  if (!paths.every((p) => existsSync(`${p}.png`) && existsSync(`${p}.json`))) return null;
  const [reference, picture] = paths.map((p) => readPng(`${p}.png`));
  const [at, layout] = paths.map((p) => JSON.parse(readFileSync(`${p}.json`, 'utf8')));
  const same = kParts.every((k) => sameRect(at[k], layout[k]));
  // The text boxes, line by line, where the layout differs.
  const wrong = [];
  if (!same) {
    for (const k of kText) {
      if (!at[k] !== !layout[k]) wrong.push(`${k}: shown in one picture only`);
      if (!at[k] || !layout[k]) continue;
      // The button's caption, inside its frame.
      const inner = (r) => (k === 'button' ? { x: r.x + 3, y: r.y + 3, width: r.width - 6, height: r.height - 6 } : r);
      const a = lines(reference, inner(at[k]));
      const b = lines(picture, inner(layout[k]));
      const dx = layout[k].x - at[k].x;
      if (a.length !== b.length) {
        wrong.push(`${k}: ${b.length} lines, not ${a.length}`);
        continue;
      }
      a.forEach((l, i) => {
        const m = b[i];
        const slack = 1 + kLineSlack * (l.right - l.left);
        if (Math.abs(m.top - l.top) > 1 || Math.abs(m.bottom - l.bottom) > 1 || Math.abs(m.left - dx - l.left) > slack ||
            Math.abs(m.right - dx - l.right) > slack) {
          wrong.push(`${k} line ${i + 1}: ${JSON.stringify(m)} against ${JSON.stringify(l)} (offset ${dx})`);
        }
      });
    }
  }
  const masks = same ? [] : kText.filter((k) => at[k]).map((k) =>
    (k === 'button' ? { x: at[k].x + 3, y: at[k].y + 3, width: at[k].width - 6, height: at[k].height - 6 } : at[k]));
  const result = compare(reference, aligned(picture, at, layout), { fuzz: kFuzz, radius: same ? 1 : 2, masks });
  return { result, wrong, same, offset: layout.figure.x - at.figure.x };
}

for (const engine of ['firefox', 'webkit']) {
  const rows = [];
  for (const name of names) {
    const h = held(engine, name);
    if (!h) {
      check(false, `${engine}: ${name}: both pictures are there`);
      continue;
    }
    const { result, wrong, same, offset } = h;
    writePng(join(pictures, engine, `${name}-diff.png`), result.diff);
    rows.push({ name, ...result });
    check(result.solid <= kThreshold && wrong.length === 0,
          `${engine}: ${name} against Chromium's: ${result.solid} pixels differ (${result.unexplained} unexplained, ` +
          `${result.exact} before forgiving antialiasing)` + (result.where ? `, within ${JSON.stringify(result.where)}` : '') +
          (same ? '' : `; its column ${offset} px off, text compared by lines${wrong.length ? `: ${wrong.join('; ')}` : ''}`));
  }
  // The comparison sees a fault of the kind it is here for: activity 1 as it opens against
  // Chromium's once solved differs by the point M, dragged onto the segment, and the summary.
  const moved = held(engine, 'unsolved-01', 'solved-01');
  check(moved && moved.result.solid > 20 * kThreshold && (moved.same || moved.wrong.length > 0),
        `${engine}: the comparison sees M moved and the summary missing (${moved?.result.solid} pixels differ` +
        `${moved?.wrong.length ? `; ${moved.wrong.join('; ')}` : ''})`);
  if (rows.length) {
    console.log(`${engine}: pixels differing from Chromium's at most ${Math.max(...rows.map((r) => r.solid))} ` +
                `(threshold ${kThreshold}), unexplained at most ${Math.max(...rows.map((r) => r.unexplained))}`);
  }
}
finish('engine look checks failed', "Firefox's and WebKit's pictures look like Chromium's");
