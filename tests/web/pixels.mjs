// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two screenshots compared pixel by pixel, in plain code because the comparison forgives what two
// text renderers of the same font differ by: antialiased edges and glyphs placed a fraction of a
// pixel apart.
import { readFileSync, writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';

// { width, height, rgb } of a PNG file (or of PNG bytes), laid on white where it is transparent.
export function readPng(source) {
  const png = PNG.sync.read(typeof source === 'string' ? readFileSync(source) : source);
  const { width, height, data } = png;
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0, i = 0; p < width * height; ++p, i += 4) {
    const a = data[i + 3];
    for (let c = 0; c < 3; ++c) rgb[3 * p + c] = Math.round((data[i + c] * a + 255 * (255 - a)) / 255);
  }
  return { width, height, rgb };
}

export function writePng(file, { width, height, rgb }) {
  const png = new PNG({ width, height, colorType: 2, inputColorType: 2, inputHasAlpha: false });
  png.data = rgb;
  writeFileSync(file, PNG.sync.write(png, { colorType: 2, inputColorType: 2, inputHasAlpha: false }));
}

// The largest difference of one channel between pixel i of a and pixel j of b, 0..255.
function distance(a, i, b, j) {
  return Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
}

// Whether pixel (x, y) of `a` is explained by `b` around it, at most `radius` pixels away: either
// some pixel there is within `fuzz` of it, or each of its channels lies within `fuzz` of the range
// that channel takes there. The second forgives an edge pixel that one renderer covers by a
// different fraction (a glyph's stem 60 % inked here, 90 % there); it does not forgive ink where
// the other picture is flat, nor a colour that neither edge holds.
function matched(a, b, width, height, x, y, fuzz, radius) {
  const i = 3 * (y * width + x);
  const low = [255, 255, 255];
  const high = [0, 0, 0];
  for (let dy = -radius; dy <= radius; ++dy) {
    const yy = y + dy;
    if (yy < 0 || yy >= height) continue;
    for (let dx = -radius; dx <= radius; ++dx) {
      const xx = x + dx;
      if (xx < 0 || xx >= width) continue;
      const j = 3 * (yy * width + xx);
      if (distance(a, i, b, j) <= fuzz) return true;
      for (let c = 0; c < 3; ++c) {
        low[c] = Math.min(low[c], b[j + c]);
        high[c] = Math.max(high[c], b[j + c]);
      }
    }
  }
  for (let c = 0; c < 3; ++c) {
    if (a[i + c] < low[c] - fuzz || a[i + c] > high[c] + fuzz) return false;
  }
  return true;
}

// Compares a and b of the same size, outside the masked rectangles ({ x, y, width, height }):
//   exact: pixels whose colours differ by more than `fuzz` (0..255, per channel);
//   unexplained: of those, the pixels that the other picture does not explain within `radius`
//          pixels (see matched), in either direction;
//   solid: of those, the pixels in some 2x2 square of unexplained pixels. Two rasterisers leave
//          lines one pixel wide where a glyph's stem falls a pixel-fraction apart; a word, a
//          stroke or a point out of place, a wrong colour or a missing control leaves areas;
//   where: the rectangle around the solid pixels, or null;
//   diff: b faded, the explained differences in orange, the unexplained in pink, the solid red.
export function compare(a, b, { fuzz = 24, radius = 1, masks = [] } = {}) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  const { width, height } = a;
  const masked = new Uint8Array(width * height);
  for (const m of masks) {
    for (let y = Math.max(0, m.y); y < Math.min(height, m.y + m.height); ++y) {
      masked.fill(1, y * width + Math.max(0, m.x), y * width + Math.min(width, m.x + m.width));
    }
  }
  const diff = Buffer.alloc(width * height * 3);
  const unexplainedAt = new Uint8Array(width * height);
  let exact = 0;
  let unexplained = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const p = y * width + x;
      const i = 3 * p;
      // Faded: the picture readable under the marks.
      for (let c = 0; c < 3; ++c) diff[i + c] = 191 + (b.rgb[i + c] >> 2);
      if (masked[p]) {
        diff[i] = diff[i + 1] = diff[i + 2] = 128;
        continue;
      }
      if (distance(a.rgb, i, b.rgb, i) <= fuzz) continue;
      ++exact;
      if (matched(a.rgb, b.rgb, width, height, x, y, fuzz, radius) &&
          matched(b.rgb, a.rgb, width, height, x, y, fuzz, radius)) {
        diff.set([255, 160, 0], i);
        continue;
      }
      ++unexplained;
      unexplainedAt[p] = 1;
      diff.set([255, 128, 192], i);
    }
  }
  const solidAt = new Uint8Array(width * height);
  for (let y = 0; y + 1 < height; ++y) {
    for (let p = y * width, end = p + width - 1; p < end; ++p) {
      if (unexplainedAt[p] && unexplainedAt[p + 1] && unexplainedAt[p + width] &&
          unexplainedAt[p + width + 1]) {
        solidAt[p] = solidAt[p + 1] = solidAt[p + width] = solidAt[p + width + 1] = 1;
      }
    }
  }
  let solid = 0;
  const box = { x0: width, y0: height, x1: -1, y1: -1 };
  for (let p = 0; p < width * height; ++p) {
    if (!solidAt[p]) continue;
    ++solid;
    diff.set([255, 0, 0], 3 * p);
    const x = p % width;
    const y = (p - x) / width;
    box.x0 = Math.min(box.x0, x);
    box.y0 = Math.min(box.y0, y);
    box.x1 = Math.max(box.x1, x);
    box.y1 = Math.max(box.y1, y);
  }
  const where = solid ? { x: box.x0, y: box.y0, width: box.x1 - box.x0 + 1, height: box.y1 - box.y0 + 1 } : null;
  return { exact, unexplained, solid, where, diff: { width, height, rgb: diff } };
}
