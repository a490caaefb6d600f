// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's text is in the fonts it serves, whatever comes when, on a machine that has neither
// of them (a school's): with the system's own Comic Neue and DejaVu Sans hidden from the browser,
// the canvas shows the very pixels of a normal load, activity 1 and after a visit to activity 2,
// when the stylesheet comes late; and when the fonts themselves come later than the page waits
// for them, the page starts in what it has without a word of trouble, then shows those same
// pixels once they are there.
// usage: node fonts-test.mjs SITE_FOLDER [FOLDER_FOR_PICTURES] [ENGINE]   (chromium, firefox, webkit)
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { launch } from './browser.mjs';
import { checks, pageProblems, guarded } from './report.mjs';

const [site, pictures, engine = 'chromium'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node fonts-test.mjs SITE_FOLDER [FOLDER_FOR_PICTURES] [ENGINE]');
  process.exit(2);
}
const { check, finish } = checks();
const frame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const state = (page) => page.evaluate(() => trivellePage.state());

// A fontconfig that reads the system's configuration and then rejects the two families.
const scratch = mkdtempSync(join(tmpdir(), 'trivelle-fonts-'));
const hiding = join(scratch, 'fonts.conf');
writeFileSync(hiding, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="family"><string>Comic Neue</string></patelt></pattern>
    <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
`);

// A browser started with `env` added to this process's environment.
const launchWith = (env) => launch(engine, { env: { ...process.env, ...env } });

// How wide the browser writes a word in each family, on a page with no face of its own: what
// the system gives it for them.
const systemWidths = async (browser) => {
  const page = await browser.newPage();
  const widths = await page.evaluate(() => {
    const context = document.createElement('canvas').getContext('2d');
    return ['"Comic Neue"', '"DejaVu Sans"'].map((family) => {
      context.font = `40px ${family}`;
      return context.measureText('Déplace les points').width;
    });
  });
  await page.close();
  return widths;
};

// The whole canvas: its size and a hash of its pixels, and the picture to look at.
const canvas = (page) => page.evaluate(() => {
  const c = document.getElementById('window');
  const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let h = 0x811c9dc5;
  for (let i = 0; i < data.length; ++i) h = Math.imul(h ^ data[i], 0x01000193) >>> 0;
  return { pixels: `${c.width}x${c.height}:${h}`, png: c.toDataURL('image/png') };
});

const saved = new Set();
function keep(name, picture) {
  if (!pictures || saved.has(name)) return;
  saved.add(name);
  mkdirSync(pictures, { recursive: true });
  writeFileSync(join(pictures, `${name}.png`), Buffer.from(picture.png.split(',')[1], 'base64'));
}

// A click on a number of the board, as a pupil's, then the frame it brings.
async function open(page, n) {
  const r = (await state(page)).labels[n - 1].rect;
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
  await frame(page);
}

// Opens the site in a new page of `browser` from a server made with `options`; `before` runs
// once the page says it is ready, before anything is clicked. Gives the canvas at activity 1,
// at activity 2 and at activity 1 again, and what went wrong on the page.
async function visit(browser, options, before = async () => {}) {
  const server = await serve(site, 0, options);
  const page = await browser.newPage();
  const problems = pageProblems(page);
  try {
    // Not the page's load, which waits for every file the head asks for, fonts included.
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.waitForSelector('canvas[data-ready="true"]', { timeout: 20000 });
    await frame(page);
    // When the module and the stylesheet came, by the page's clock.
    const timing = await page.evaluate(() => {
      const at = (file) => performance.getEntriesByType('resource').find((e) => e.name.endsWith(`/${file}`));
      const [module, style] = [at('trivelle.wasm'), at('style.css')];
      return module && style ? { module: module.responseEnd, style: style.responseEnd } : null;
    });
    await before(page);
    const first = await canvas(page);
    await open(page, 2);
    const second = await canvas(page);
    await open(page, 1);
    const back = await canvas(page);
    return { first, second, back, problems, timing };
  } finally {
    await page.close();
    await server.close();
  }
}

const normal = await launchWith({});
const hidden = await launchWith({ FONTCONFIG_FILE: hiding });
await guarded(check, 'the test ran to its end', async () => {
  const [mine, theirs] = [await systemWidths(normal.browser), await systemWidths(hidden.browser)];
  check(mine[0] !== theirs[0] && mine[1] !== theirs[1],
        `the system's Comic Neue and DejaVu Sans are hidden from the second browser (${mine} against ${theirs})`);

  const reference = await visit(normal.browser, {});
  const same = (what, seen, shown) => {
    check(seen.pixels === shown.pixels, `${what}: the canvas shows the pixels of a normal load`);
    if (seen.pixels !== shown.pixels) {
      keep(what.replace(/[^a-z0-9]+/gi, '-'), seen);
      keep(`normal-${what.replace(/[^a-z0-9]+/gi, '-')}`, shown);
    }
  };

  // A stylesheet that comes after the page's scripts have run.
  const late = await visit(hidden.browser, { delays: { '/style.css': 300 } });
  // Firefox sends the script's request for the module only once the stylesheet has come, the
  // program then starting after it: there a late stylesheet only delays the page.
  const { module, style } = late.timing ?? {};
  const when = `the module at ${Math.round(module)} ms, the stylesheet at ${Math.round(style)} ms`;
  if (engine === 'firefox') console.log(`note stylesheet late: ${when}`);
  else check(module < style, `stylesheet late: the module came before it, so that the program starts without it (${when})`);
  same('stylesheet 300 ms late, activity 1', late.first, reference.first);
  same('stylesheet 300 ms late, activity 2', late.second, reference.second);
  same('stylesheet 300 ms late, activity 1 again', late.back, reference.back);
  check(late.problems.length === 0, `stylesheet late: no console error${late.problems.length ? `: ${late.problems.join('; ')}` : ''}`);

  // Fonts that come after the page stopped waiting for them (it waits a few seconds).
  let fallback = null;
  let trouble = true;
  const slow = await visit(hidden.browser, {
    delays: { '/fonts/ComicNeue-Regular.woff2': 4500, '/fonts/DejaVuSans.woff2': 4500 },
  }, async (page) => {
    fallback = await canvas(page);
    trouble = await page.evaluate(() => !document.getElementById('trouble').hidden);
    await page.waitForFunction(() => [...document.fonts].length >= 2 &&
                                     [...document.fonts].every((f) => f.status === 'loaded'),
                               { timeout: 20000 });
    await frame(page);
  });
  if (fallback) keep('fonts-late-before', fallback);
  check(fallback !== null && fallback.pixels !== reference.first.pixels,
        'fonts later than the page waits: the program starts in the fallback font');
  check(!trouble, 'fonts later than the page waits: the page says nothing of trouble');
  same('fonts come late, activity 1 once they are there', slow.first, reference.first);
  same('fonts come late, activity 2', slow.second, reference.second);
  same('fonts come late, activity 1 again', slow.back, reference.back);
  check(slow.problems.length === 0, `fonts late: no console error${slow.problems.length ? `: ${slow.problems.join('; ')}` : ''}`);
}, async () => {
  await normal.close();
  await hidden.close();
  rmSync(scratch, { recursive: true, force: true });
});
finish('font checks failed', 'every font check passed');
