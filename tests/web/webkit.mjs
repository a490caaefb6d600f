// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK for the browser tests: our shell (webkit-shell.py) on an Xvfb of its own, behind the
// part of puppeteer's Page that the engine tests use, so that a test keeping to it runs unchanged
// in any engine (no DevTools protocol, no request interception). Input is the X
// server's (XTest), as a device's, a finger GTK's touch events: each call returns once the page
// has had the event. The device pixel ratio is the shell's, fixed at launch.
import { spawn } from 'node:child_process';
import { EventEmitter } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { screenReader, startBus, startXvfb } from './session.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// How long an input may take to reach the page before the call goes on without it (a move that
// lands where the pointer already is, or outside the window with no button held, gives none).
const kInputWait = 400;
const kTypedAtOnce = 16;

class Shell {
  constructor(child) {
    this.child = child;
    this.next = 1;
    this.waiting = new Map();
    this.events = new EventEmitter();
    createInterface({ input: child.stdout }).on('line', (line) => {
      let m;
      try {
        m = JSON.parse(line);
      } catch {
        return;
      }
      if (m.event) {
        this.events.emit(m.event, m);
      } else if (this.waiting.has(m.id)) {
        const { resolve, reject } = this.waiting.get(m.id);
        this.waiting.delete(m.id);
        if (m.error !== undefined) reject(new Error(m.error)); else resolve(m.value);
      }
    });
    child.on('exit', () => {
      for (const { reject } of this.waiting.values()) reject(new Error('the WebKit shell ended'));
      this.waiting.clear();
    });
  }

  send(cmd, fields = {}) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.child.stdin.write(`${JSON.stringify({ id, cmd, ...fields })}\n`);
    });
  }
}

// What puppeteer hands a 'console' listener, of a line WebKit wrote.
const consoleMessage = (m) => ({
  type: () => (m.level === 'warn' ? 'warning' : m.level),
  text: () => m.text,
});

class Page extends EventEmitter {
  constructor(browser, shell, id, viewport, profile) {
    super();
    this.owner = browser;
    this.id = id;
    this.shell = {
      send: (cmd, fields = {}) => shell.send(cmd, { ...fields, page: id }),
    };
    this.profile = profile;
    this.size = viewport;
    this.at = { x: -1, y: -1 };
    const mine = (listener) => (m) => { if (m.page === id) listener(m); };
    this.listeners = [
      ['console', mine((m) => this.emit('console', consoleMessage(m)))],
      ['requestfailed', mine((m) => this.emit('requestfailed', {
        url: () => m.url, failure: () => ({ errorText: m.error }),
      }))],
      ['response', mine((m) => this.emit('response', { url: () => m.url, status: () => m.status }))],
      ['request', mine((m) => this.emit('request', { url: () => m.url }))],
    ];
    for (const [event, listener] of this.listeners) shell.events.on(event, listener);
    this.events = shell.events;
    const page = this;
    this.mouse = {
      async move(x, y, { steps = 1 } = {}) {
        const from = page.at.x < 0 ? { x, y } : page.at;
        for (let i = 1; i <= steps; ++i) {
          await page.input({ type: 'move', x: from.x + (x - from.x) * i / steps, y: from.y + (y - from.y) * i / steps });
        }
      },
      down: () => page.input({ type: 'down' }),
      up: () => page.input({ type: 'up' }),
      async click(x, y) {
        await page.mouse.move(x, y);
        await page.mouse.down();
        await page.mouse.up();
      },
    };
    this.touchscreen = {
      touchStart: (x, y) => page.input({ type: 'touchstart', x, y }),
      touchMove: (x, y) => page.input({ type: 'touchmove', x, y }),
      touchEnd: () => page.input({ type: 'touchend' }),
      touchCancel: () => page.input({ type: 'touchcancel' }),
    };
    this.keyboard = {
      down: (key) => page.input({ type: 'keydown', key }),
      up: (key) => page.input({ type: 'keyup', key }),
      async press(key) {
        await page.keyboard.down(key);
        await page.keyboard.up(key);
      },
      // Each character as its key (one the keymap lacks lent one of Xvfb's 19 spare keycodes
      // by the shell), sent as a quick typist's, waiting for the page only every kTypedAtOnce
      // keys, so that a code lent again is never that of a key the page has not had yet.
      async type(text) {
        const keys = [...text].map((c) => (c === '\n' ? 'Enter' : c));
        for (let i = 0; i < keys.length; i += kTypedAtOnce) {
          const some = keys.slice(i, i + kTypedAtOnce);
          const before = (await page.shell.send('seen'))?.keyup ?? 0;
          await page.shell.send('keys', { keys: some });
          // Long enough for a loaded machine: only a key lost would take it all.
          const until = Date.now() + 10000;
          while (Date.now() < until && ((await page.shell.send('seen'))?.keyup ?? 0) < before + some.length) await sleep(2);
        }
      },
    };
  }

  // One input event, then a wait until the page has counted it.
  async input(event) {
    const counter = { move: 'pointermove', down: 'pointerdown', up: 'pointerup' }[event.type] ?? event.type;
    if (event.type === 'move') {
      if (Math.round(event.x) === Math.round(this.at.x) && Math.round(event.y) === Math.round(this.at.y)) {
        this.at = { x: event.x, y: event.y };
        return;
      }
      this.at = { x: event.x, y: event.y };
    }
    const before = (await this.shell.send('seen'))?.[counter] ?? 0;
    await this.shell.send('input', event);
    const until = Date.now() + kInputWait;
    while (Date.now() < until) {
      const seen = await this.shell.send('seen');
      if ((seen?.[counter] ?? 0) > before) return;
      await sleep(2);
    }
  }

  // `domcontentloaded` as puppeteer's: once the document is parsed, not waiting for what its head
  // asks for (a stylesheet, preloaded fonts), which WebKit's load does.
  async goto(url, { waitUntil = 'load' } = {}) {
    const parsed = waitUntil === 'domcontentloaded';
    await this.shell.send('goto', { url, until: parsed ? 'commit' : 'load' });
    if (parsed) await this.waitForFunction(() => document.readyState !== 'loading', { polling: 5 });
    this.at = { x: -1, y: -1 };
  }

  // Run before the page's own scripts, on each document loaded from then on.
  async evaluateOnNewDocument(fn, ...args) {
    const source = typeof fn === 'function'
      ? `(${fn.toString()}).apply(null, ${JSON.stringify(args)});` : String(fn);
    await this.shell.send('early', { source });
  }

  async reload() {
    await this.shell.send('reload');
  }

  // The answer comes back as JSON, as puppeteer's: an object of the page (a FontFaceSet) is {}.
  async evaluate(fn, ...args) {
    const call = typeof fn === 'function' ? `(${fn.toString()}).apply(null, ${JSON.stringify(args)})` : `(${fn})`;
    const text = await this.shell.send('eval', { body: `return JSON.stringify(await ${call}) ?? null;` });
    return text === null ? undefined : JSON.parse(text);
  }

  // Answers, as puppeteer's, a handle on the truthy value, here its JSON already.
  async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch(() => null);
      if (value) return { jsonValue: async () => value };
      if (Date.now() > until) throw new Error(`waiting for ${String(fn).slice(0, 80)} failed: ${timeout} ms exceeded`);
      await sleep(polling);
    }
  }

  // The element's script runs in the page, as puppeteer's does; `$` answers a handle that can
  // only lead into a frame of this origin (an iframe), its script run in that frame's window.
  $eval(selector, fn, ...args) {
    return this.evaluate(`(${fn})(document.querySelector(${JSON.stringify(selector)}), ...${JSON.stringify(args)})`);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate(`(${fn})([...document.querySelectorAll(${JSON.stringify(selector)})], ...${JSON.stringify(args)})`);
  }

  async $(selector) {
    const found = await this.evaluate((s) => !!document.querySelector(s), selector);
    return found ? { contentFrame: async () => new Frame(this, selector) } : null;
  }

  async click(selector) {
    const at = await this.evaluate((s) => {
      const e = document.querySelector(s);
      e.scrollIntoView({ block: 'nearest' });
      const r = e.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    }, selector);
    await this.mouse.click(at.x, at.y);
  }

  // What the desktop's clipboard holds (WebKit lets a page read it only on a paste of the user's).
  clipboardText() {
    return this.shell.send('clipboard');
  }

  waitForSelector(selector, { timeout = 30000 } = {}) {
    return this.waitForFunction((s) => !!document.querySelector(s), { timeout }, selector);
  }

  focus(selector) {
    return this.evaluate((s) => { document.querySelector(s).focus(); }, selector);
  }

  browser() {
    return this.owner;
  }

  async bringToFront() {
    await this.shell.send('front');
  }

  async close() {
    await this.shell.send('close');
    for (const [event, listener] of this.listeners) this.events.off(event, listener);
  }

  async screenshot({ path } = {}) {
    const file = path ?? join(this.profile, `shot-${this.id}.png`);
    await this.shell.send('screenshot', { path: file });
    return readFileSync(file);
  }

  viewport() {
    return { ...this.size };
  }

  async setViewport({ width, height, deviceScaleFactor = this.size.deviceScaleFactor }) {
    if (deviceScaleFactor !== this.size.deviceScaleFactor) {
      throw new Error('the WebKit shell keeps the device pixel ratio it was launched with');
    }
    this.size = { width, height, deviceScaleFactor };
    await this.shell.send('resize', { width, height });
    await this.waitForFunction((w, h) => innerWidth === w && innerHeight === h, { timeout: 5000 }, width, height);
  }
}

// An iframe of the page's origin: its script is the page's, run with the frame's window first in
// its scope, so that what it names (document, the frame's globals) is the frame's.
class Frame {
  constructor(page, selector) {
    this.page = page;
    this.selector = selector;
  }

  evaluate(fn, ...args) {
    const call = typeof fn === 'function' ? `(${fn.toString()}).apply(null, ${JSON.stringify(args)})` : `(${fn})`;
    return this.page.evaluate(`(async () => { with (document.querySelector(${JSON.stringify(this.selector)}).contentWindow) { return await ${call}; } })()`);
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(${fn})(document.querySelector(${JSON.stringify(selector)}), ...${JSON.stringify(args)})`);
  }

  async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch(() => null);
      if (value) return { jsonValue: async () => value };
      if (Date.now() > until) throw new Error(`waiting for ${String(fn).slice(0, 80)} failed: ${timeout} ms exceeded`);
      await sleep(polling);
    }
  }
}

// `accessibility`: the shell on a D-Bus session of its own with AT-SPI, and screenReader().
// `accelerated`: WebKit's default accelerated compositing, as a pupil's browser has it, for the
// benchmarks; the tests draw without it. `downloads`: the folder a page's downloads are saved
// in, under the name the page gives.
export async function launchWebKit({
  width, height, ratio, env = process.env, accessibility = false, accelerated = false, downloads,
}) {
  const profile = mkdtempSync(join(tmpdir(), 'trivelle-webkit-'));
  const x = await startXvfb();
  const bus = accessibility ? await startBus(profile) : null;
  const a11y = bus ? { DBUS_SESSION_BUS_ADDRESS: bus.address, NO_AT_BRIDGE: '0' } : { NO_AT_BRIDGE: '1' };

  const child = spawn(process.env.TRIVELLE_PYTHON ?? '/usr/bin/python3',
                      [join(here, 'webkit-shell.py'), String(width), String(height), profile,
                       ...(downloads ? [downloads] : [])], {
    stdio: ['pipe', 'pipe', 'inherit'],
    // A process group of its own: WebKit's web and network processes are ended with it.
    detached: true,
    env: { ...env, DISPLAY: x.display, GDK_BACKEND: 'x11', GDK_SCALE: String(ratio),
           ...(accelerated
             ? { TRIVELLE_WEBKIT_ACCELERATED: '1' }
             : { TRIVELLE_WEBKIT_ACCELERATED: '0', WEBKIT_DISABLE_COMPOSITING_MODE: '1' }),
           ...a11y },
  });
  // Whatever ends this process, the shell's group and its X server end with it.
  const orphans = () => {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {
      // ended already
    }
    x.stop();
    bus?.stop();
  };
  process.once('exit', orphans);
  const shell = new Shell(child);
  await new Promise((resolve, reject) => {
    shell.events.once('ready', resolve);
    child.once('exit', (code) => reject(new Error(`the WebKit shell ended (${code})`)));
  });
  const open = async (options) => {
    const id = await shell.send('newpage', options);
    return new Page(browser, shell, id, { width, height, deviceScaleFactor: ratio }, profile);
  };
  const browser = {
    newPage: () => open(),
    // As puppeteer's: its pages in a context of their own, here each page in its own (its own web
    // process, nothing cached or stored), all closed with it.
    async createBrowserContext() {
      const pages = [];
      return {
        async newPage() {
          const page = await open({ fresh: true });
          pages.push(page);
          return page;
        },
        close: () => Promise.all(pages.splice(0).map((p) => p.close())),
      };
    },
    // The shell, whose descendants are WebKit's web and network processes.
    process: () => child,
  };
  const ended = new Promise((resolve) => child.once('exit', resolve));
  const close = async () => {
    shell.send('quit').catch(() => {});
    if (await Promise.race([ended.then(() => true), sleep(3000)]) !== true) child.kill();
    await ended;
    // WebKit's network process may outlive the shell for a moment, writing its cache.
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {
      // the group has ended already
    }
    x.stop();
    bus?.stop();
    process.off('exit', orphans);
    for (let i = 0; i < 20; ++i) {
      try {
        rmSync(profile, { recursive: true, force: true });
        break;
      } catch {
        await sleep(100);
      }
    }
  };
  return { browser, close, screenReader: bus ? () => screenReader(bus.address) : null };
}
