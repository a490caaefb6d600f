// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browsers the tests drive, each with a fresh profile: Debian's chromium, headless, and
// firefox-esr, headless over WebDriver BiDi, both through puppeteer-core (which downloads no
// browser); WebKitGTK through our own shell on an Xvfb (webkit.mjs), behind the part of
// puppeteer's Page the tests use. `launch()` alone is Chromium. `env`, if given, is the browser's
// environment (a FONTCONFIG_FILE that hides the system's fonts, for example) instead of ours.
// `accessibility` adds screenReader(), the pages' documents as a screen reader reads them through
// AT-SPI, for Firefox (then not headless: a headless one states nothing to AT-SPI, so it runs on
// an Xvfb of its own) and WebKitGTK; Chromium's tree is read through its DevTools protocol.
// `accelerated` gives WebKitGTK its default accelerated compositing, which the tests draw without.
// `downloads` is a folder the pages' downloads are saved in, asking nothing. `clipboard` lets a
// Firefox page's script read the clipboard without a paste of the user's (Chromium's permission
// is given to an origin, by the test; WebKit's page has clipboardText()).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webkit.mjs';
import { screenReader, startBus, startXvfb } from './session.mjs';

export const kEngines = ['chromium', 'firefox', 'webkit'];

// What each engine's automation can send: a finger (puppeteer's page.touchscreen) in all three;
// a device pixel ratio is best given at launch, where WebKitGTK's is fixed.
export const kCan = {
  chromium: { touch: true },
  firefox: { touch: true },
  webkit: { touch: true },
};

export async function launch(engine = 'chromium', options = {}) {
  if (typeof engine === 'object') [engine, options] = ['chromium', engine];
  const {
    width = 1920, height = 1080, ratio = 1, env = process.env, accessibility = false, downloads, clipboard = false,
  } = options;
  if (engine === 'webkit') {
    const { accelerated = false } = options;
    return { engine, ...await launchWebKit({ width, height, ratio, env, accessibility, accelerated, downloads }) };
  }
  const viewport = { width, height, deviceScaleFactor: ratio };
  if (engine === 'firefox') {
    const folder = accessibility ? mkdtempSync(join(tmpdir(), 'trivelle-firefox-')) : null;
    const x = accessibility ? await startXvfb() : null;
    const bus = accessibility ? await startBus(folder) : null;
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TRIVELLE_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: !accessibility,
      args: [`--width=${width}`, `--height=${height}`],
      defaultViewport: viewport,
      extraPrefsFirefox: {
        ...(downloads ? {
          'browser.download.dir': downloads, 'browser.download.folderList': 2,
          'browser.download.useDownloadDir': true, 'browser.download.always_ask_before_handling_new_types': false,
        } : {}),
        ...(clipboard ? { 'dom.events.testing.asyncClipboard': true } : {}),
      },
      env: accessibility ? { ...env, DISPLAY: x.display, DBUS_SESSION_BUS_ADDRESS: bus.address, GNOME_ACCESSIBILITY: '1' } : env,
    });
    const close = async () => {
      await browser.close();
      bus?.stop();
      x?.stop();
      if (folder) rmSync(folder, { recursive: true, force: true });
    };
    return { engine, browser, close, screenReader: bus ? () => screenReader(bus.address) : null };
  }
  if (engine !== 'chromium') throw new Error(`no engine "${engine}" (${kEngines.join(', ')})`);
  const profile = mkdtempSync(join(tmpdir(), 'trivelle-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.TRIVELLE_CHROMIUM ?? '/usr/bin/chromium',
    headless: false,  // --headless is in args, as given
    args,
    defaultViewport: viewport,
    ...(downloads ? { downloadBehavior: { policy: 'allow', downloadPath: downloads } } : {}),
    env,
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { engine, browser, close };
}
