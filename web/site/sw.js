// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// Keeps every file of the site so that the page works with the network cut. scripts/web.sh
// writes the list and the version (a hash of the files) in place of the two lines below.
const kVersion = '@VERSION@';
const kFiles = [/*@FILES@*/];
const kCache = 'trivelle-' + kVersion;
// The teachers' sets a page of this site opened (?ensemble=...), kept across versions.
const kSets = 'trivelle-ensembles';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== kCache && n !== kSets).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The author's page's own files, kept once that page asks: a pupil never needs them.
self.addEventListener('message', (event) => {
  if (event.data !== 'auteur') return;
  event.waitUntil(fetch('auteur-fichiers.json')
    .then((response) => response.json())
    .then((files) => caches.open(kCache).then((cache) => cache.addAll(files))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin === self.location.origin && url.pathname.endsWith('.activite')) {
    event.respondWith(fromNetworkThenKept(event.request));
    return;
  }
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});

// A set from the network while there is one, so that a teacher's changes reach the class; the
// copy kept from the last time when there is none.
async function fromNetworkThenKept(request) {
  const cache = await caches.open(kSets);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    // Kept as a set opened before, or as a file of the site (the author's page's twelve).
    const kept = await caches.match(request);
    if (kept) return kept;
    throw error;
  }
}
