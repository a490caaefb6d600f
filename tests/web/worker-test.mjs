// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's service worker (sw.js as web.sh writes it), in Node over a cache and a network of
// our own, each request seen: installed, it keeps every file it lists; activated, it deletes the
// other versions' caches and no other; asked by the author's page, it keeps that page's files; a
// page's file comes from the cache, whatever its query, the network only for what it lacks; a
// teacher's set from the network while there is one, kept then, the kept copy when there is none;
// what is not a GET, and a set of another origin, left as they are. The worker in a browser, the
// server stopped, is offline-test.mjs's.
// usage: node worker-test.mjs SITE_FOLDER, with Node's own fetch (web-test.sh's NODE_OPTIONS, which the
// Emscripten module's loader wants, leaves it out)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';
import { checks } from './report.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node worker-test.mjs SITE_FOLDER');
  process.exit(2);
}
if (typeof Response !== 'function') {
  console.error(`${process.argv[1]}: Node's fetch is off (NODE_OPTIONS=${process.env.NODE_OPTIONS ?? ''})`);
  process.exit(2);
}
const source = readFileSync(join(site, 'sw.js'), 'utf8');
const authorFiles = JSON.parse(readFileSync(join(site, 'auteur-fichiers.json'), 'utf8'));
const { check, finish } = checks();
const kOrigin = 'http://site.test';
const path = (url) => { const u = new URL(url); return u.origin === kOrigin ? u.pathname + u.search : u.href; };

// A worker with caches of its own; `network` answers a path (and query) with a body, or null for
// a 404; `up` false and every request fails.
function worker({ kept = {}, network = (p) => `network ${p}` } = {}) {
  const listeners = {};
  const stores = new Map(Object.entries(kept).map(([name, entries]) =>
    [name, new Map(Object.entries(entries).map(([p, body]) => [kOrigin + p, new Response(body)]))]));
  const asked = [];
  const state = { up: true, skipped: false, claimed: false };
  const key = (request) => (typeof request === 'string' ? new URL(request, `${kOrigin}/`).href : request.url);
  const match = (store, request, options) => {
    const url = new URL(key(request));
    for (const [k, v] of store) {
      const u = new URL(k);
      if (u.href === url.href || (options?.ignoreSearch && u.origin + u.pathname === url.origin + url.pathname)) return v.clone();
    }
    return undefined;
  };
  const fetch = async (request) => {
    const url = key(request);
    asked.push(path(url));
    if (!state.up) throw new TypeError('network down');
    const body = network(path(url));
    return body === null ? new Response('absent', { status: 404 }) : new Response(body);
  };
  const cacheOf = (store) => ({
    match: async (request, options) => match(store, request, options),
    put: async (request, response) => { store.set(key(request), response); },
    addAll: async (list) => {
      const responses = await Promise.all(list.map((p) => fetch(p)));
      if (responses.some((r) => !r.ok)) throw new TypeError('addAll: a file is missing');
      list.forEach((p, i) => store.set(key(p), responses[i]));
    },
  });
  const caches = {
    open: async (name) => { if (!stores.has(name)) stores.set(name, new Map()); return cacheOf(stores.get(name)); },
    keys: async () => [...stores.keys()],
    delete: async (name) => stores.delete(name),
    match: async (request) => { for (const s of stores.values()) { const hit = match(s, request); if (hit) return hit; } return undefined; },
  };
  const self = {
    location: new URL(`${kOrigin}/sw.js`),
    addEventListener: (type, f) => { listeners[type] = f; },
    skipWaiting: async () => { state.skipped = true; },
    clients: { claim: async () => { state.claimed = true; } },
  };
  vm.runInContext(source, vm.createContext({ self, caches, fetch, URL, Response, Promise, console }));
  const waiting = (type, fields) => {
    let done = Promise.resolve();
    listeners[type]({ ...fields, waitUntil: (p) => { done = p; } });
    return done;
  };
  return {
    state, asked, stores,
    paths: (name) => [...(stores.get(name)?.keys() ?? [])].map(path).sort(),
    install: () => waiting('install', {}),
    activate: () => waiting('activate', {}),
    message: (data) => waiting('message', { data }),
    // What the page is answered: the body, or 'page' when the worker leaves it to the browser,
    // or 'failed'.
    request: async (url, method = 'GET') => {
      let answer = null;
      listeners.fetch({ request: new Request(new URL(url, `${kOrigin}/`), { method }), respondWith: (p) => { answer = p; } });
      if (!answer) return 'page';
      try {
        const r = await answer;
        return r.ok ? await r.text() : `${r.status}`;
      } catch {
        return 'failed';
      }
    },
  };
}

const version = /const kVersion = '([^']+)'/.exec(source)?.[1];
const ours = `trivelle-${version}`;
const listed = JSON.parse(`[${/const kFiles = \[([^\]]*)\]/.exec(source)[1].replace(/'/g, '"')}]`);

// Installed: every file it lists kept, from one request each, then waiting no longer.
{
  const w = worker();
  await w.install();
  const expected = listed.map((f) => path(new URL(f, `${kOrigin}/`).href)).sort();
  check(version && !version.includes('@') && listed.includes('./') && listed.includes('index.html') && listed.includes('trivelle.wasm'),
        `the worker lists the page and its module (${listed.length} files, version ${version})`);
  check(w.paths(ours).join() === expected.join() && w.asked.length === listed.length && w.state.skipped,
        `installed: the ${listed.length} files kept in ${ours}, each asked once, the worker active at once`);
}

// Activated: the other versions' caches deleted, its own and the sets' kept, the open pages taken.
{
  const w = worker({ kept: { [ours]: { '/index.html': 'page' }, 'trivelle-0123456789abcdef': { '/index.html': 'old' },
    'trivelle-ensembles': { '/ensembles/un.activite': 'Un' }, autre: {} } });
  await w.activate();
  check([...w.stores.keys()].sort().join() === [ours, 'trivelle-ensembles'].sort().join() && w.state.claimed,
        `activated: the caches left are its own and the sets' (${[...w.stores.keys()].join(', ')}), the pages taken`);
}

// The author's page's files, kept when that page asks and only then.
{
  const w = worker({ network: (p) => (p === '/auteur-fichiers.json' ? JSON.stringify(authorFiles) : `network ${p}`) });
  await w.message('autre chose');
  check(w.asked.length === 0 && !w.stores.has(ours), 'another message: nothing asked, nothing kept');
  await w.message('auteur');
  const kept = w.paths(ours);
  check(authorFiles.length > 5 && authorFiles.every((f) => kept.includes(`/${f}`)) && authorFiles.some((f) => f.startsWith('douze/')),
        `asked by the author's page: its ${authorFiles.length} files kept, the twelve among them`);
}

// A page's requests: from the cache whatever the query, the network for what it lacks; the
// teacher's sets from the network, kept, then from the copy when the network is down.
{
  const w = worker({
    kept: { [ours]: { '/index.html': 'kept page', '/sets.js': 'kept sets.js', '/douze/activite01.activite': 'kept 1' } },
    network: (p) => (p.startsWith('/absent') ? null : `network ${p}`),
  });
  const cases = [
    ['/index.html', 'GET', 'kept page', []],
    ['/index.html?ensemble=un.activite', 'GET', 'kept page', []],
    ['/sets.js', 'GET', 'kept sets.js', []],
    ['/autre.png', 'GET', 'network /autre.png', ['/autre.png']],
    ['/index.html', 'POST', 'page', []],
    ['/ensembles/un.activite', 'GET', 'network /ensembles/un.activite', ['/ensembles/un.activite']],
    ['/absent.activite', 'GET', '404', ['/absent.activite']],
    ['http://other.test/un.activite', 'GET', 'network http://other.test/un.activite', ['http://other.test/un.activite']],
  ];
  for (const [url, method, answer, asked] of cases) {
    w.asked.length = 0;
    const got = await w.request(url, method);
    check(got === answer && w.asked.join() === asked.join(),
          `${method} ${url}: "${got}", asked of the network: ${w.asked.join(', ') || 'nothing'}`);
  }
  check(w.paths('trivelle-ensembles').join() === '/ensembles/un.activite',
        `the set from the network kept, the one not found not kept (${w.paths('trivelle-ensembles').join(', ')})`);
  w.state.up = false;
  for (const [url, answer] of [['/ensembles/un.activite', 'network /ensembles/un.activite'],
    ['/douze/activite01.activite', 'kept 1'], ['/ensembles/deux.activite', 'failed'], ['/index.html', 'kept page']]) {
    check(await w.request(url) === answer, `the network down, ${url}: "${answer}"`);
  }
}

finish('checks of the service worker failed', 'The service worker passed its checks');
