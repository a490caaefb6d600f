// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a SCORM 1.2 package of the page is made of, in one place for both its makers: the
// author's page's export, in the browser, and scripts/scorm.sh, through scripts/scorm_manifest.mjs
// in Node. Neither holds the files itself: the site's build lists them (paquet-fichiers.json).
// No module here but what both have: the hash is the caller's (Node's crypto, or the bundled one
// in a browser, where crypto.subtle is missing outside a secure context).

// The set's file in the package, and the address the platform opens the page at.
export const kSetFile = 'ensemble.activite';
export const kSetStart = `index.html?ensemble=${kSetFile}`;
export const kListFile = 'paquet-fichiers.json';

// The bridge to the platform runs before the page's own script, which asks it for what the
// platform kept. Null when the page has no main.js to put it before.
export function withBridge(index) {
  const at = index.indexOf('<script src="main.js"');
  if (at < 0) return null;
  return `${index.slice(0, at)}<script src="scorm.js"></script>\n${index.slice(at)}`;
}

// The first line of a section's content, or null: a set's title ("Ensemble :"), else its one
// activity's ("Titre :").
export function section(text, heading) {
  const lines = text.split(/\r\n|\r|\n/);
  const at = lines.findIndex((l) => l.trimEnd() === `${heading} :` || l.trimEnd() === `${heading}:`);
  if (at < 0) return null;
  return lines.slice(at + 1).find((l) => l.trim())?.trim() ?? null;
}

export function setTitle(text) {
  return section(text, 'Ensemble') ?? section(text, 'Titre');
}

// A path the package may hold: relative, inside it, of the characters a site's files have.
export function safePath(path) {
  return typeof path === 'string' && path.length <= 200 && /^[A-Za-z0-9_.-]+(\/[A-Za-z0-9_.-]+)*$/.test(path) &&
    !path.split('/').some((p) => p === '.' || p === '..');
}

// XML text without what XML 1.0 cannot hold (control characters a pasted title may bring).
const clean = (s) => s.replace(/[^\t\n\r\u0020-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}]/gu, '');
const escape = (s) => clean(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const attribute = (s) => `"${escape(s).replace(/"/g, '&quot;')}"`;

// imsmanifest.xml: one organisation, one SCO (the page at `start`), the resource listing every
// file. `files` maps each path to its bytes, the manifest's own left out; `sha256` gives the hex
// digest of bytes. The same content gives the same identifier, so that a platform updates a
// package it already has rather than adding another.
export function manifest(files, title, start, sha256) {
  const paths = Object.keys(files).filter((p) => p !== 'imsmanifest.xml').sort(byBytes);
  const encoder = new TextEncoder();
  const parts = paths.flatMap((p) => [encoder.encode(p), files[p]]);
  const all = new Uint8Array(parts.reduce((n, b) => n + b.length, 0));
  parts.reduce((at, b) => { all.set(b, at); return at + b.length; }, 0);
  const ident = `trivelle-${sha256(all).slice(0, 16)}`;
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<manifest identifier="${ident}" version="1.0"`,
    '    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"',
    '    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"',
    '    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"',
    '    xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd' +
      ' http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">',
    '  <metadata>',
    '    <schema>ADL SCORM</schema>',
    '    <schemaversion>1.2</schemaversion>',
    '  </metadata>',
    '  <organizations default="trivelle">',
    '    <organization identifier="trivelle">',
    `      <title>${escape(title)}</title>`,
    '      <item identifier="activites" identifierref="page" isvisible="true">',
    `        <title>${escape(title)}</title>`,
    '      </item>',
    '    </organization>',
    '  </organizations>',
    '  <resources>',
    `    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href=${attribute(start)}>`,
    ...paths.map((p) => `      <file href=${attribute(p)}/>`),
    '    </resource>',
    '  </resources>',
    '</manifest>',
    '',
  ].join('\n');
}

// The order of the zip's and the manifest's files: their names' bytes, as `LC_ALL=C sort`.
export function byBytes(a, b) {
  const x = new TextEncoder().encode(a);
  const y = new TextEncoder().encode(b);
  for (let i = 0; i < Math.min(x.length, y.length); ++i) if (x[i] !== y[i]) return x[i] - y[i];
  return x.length - y.length;
}
