// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the imsmanifest.xml of a SCORM 1.2 package of FOLDER, by the rules the author's page's
// export follows too (web/author/src/paquet.js).
// usage: node scorm_manifest.mjs FOLDER TITLE [START] > imsmanifest.xml
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { manifest } from '../web/author/src/paquet.js';

const [folder, title, start = 'index.html', ...rest] = process.argv.slice(2);
if (!folder || title === undefined || rest.length) {
  console.error('usage: node scorm_manifest.mjs FOLDER TITLE [START] > imsmanifest.xml');
  process.exit(2);
}
const walk = (at) => readdirSync(at, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? walk(join(at, e.name)) : [relative(folder, join(at, e.name)).split(sep).join('/')]);
const files = Object.fromEntries(walk(folder).map((p) => [p, readFileSync(join(folder, p))]));
process.stdout.write(manifest(files, title, start, (bytes) => createHash('sha256').update(bytes).digest('hex')));
