// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a SCORM package is made of (web/author/src/paquet.js, which scorm.sh and the author's
// page's export both use), in Node, at its edges: the bridge put before the page's script, the
// title found in a set or an activity, the paths a package may hold (200 characters, not 201,
// none leading out), the manifest's text escaped, its files in the bytes' order and its
// identifier the content's. The packages themselves are scorm-test.mjs's and export-test.mjs's.
// usage: node paquet-test.mjs
import { createHash } from 'node:crypto';
import { byBytes, manifest, safePath, section, setTitle, withBridge } from '../../web/author/src/paquet.js';
import { checks } from './report.mjs';

const { check, finish } = checks();
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The bridge before the page's script, wherever that is; no page script, no package.
for (const [what, index, expected] of [
  ['a page', '<head>\n<script src="trivelle.js" async></script>\n<script src="main.js" async></script>',
   '<head>\n<script src="trivelle.js" async></script>\n<script src="scorm.js"></script>\n<script src="main.js" async></script>'],
  ['a page that starts with its script', '<script src="main.js"></script>', '<script src="scorm.js"></script>\n<script src="main.js"></script>'],
  ['a page without main.js', '<script src="trivelle.js"></script>', null],
]) {
  const got = withBridge(index);
  check(got === expected, `${what}: ${got === null ? 'no package' : 'the bridge before main.js'}`);
}

// The title: a set's, else its one activity's; the heading with or without its space, at the
// first line or further, its first line that is not blank.
for (const [what, text, expected] of [
  ['a set', 'Ensemble :\n\n  Mes essais  \nActivité :\nTitre :\nUn\n', 'Mes essais'],
  ['a set at its second line', '\nEnsemble:\r\nMes essais\r\n', 'Mes essais'],
  ['an activity', 'Titre :   \nMilieu\n\nConsigne :\nX\n', 'Milieu'],
  ['a heading with nothing after it', 'Titre :\n\n  \n', null],
  ['no heading', 'Consigne :\nX\n', null],
  ['a heading within a line', 'Le Titre : X\nY\n', null],
]) {
  const got = setTitle(text);
  check(got === expected, `${what}: the title ${JSON.stringify(got)}`);
}
check(section('Titre :\nUn\nEnsemble :\nDeux\n', 'Ensemble') === 'Deux' && setTitle('Titre :\nUn\nEnsemble :\nDeux\n') === 'Deux',
      "a set's title comes before its activity's");

// The paths a package may hold.
for (const [path, ok] of [
  ['index.html', true], ['fonts/DejaVuSans.woff2', true], ['douze/activite01.activite', true],
  [`${'a'.repeat(196)}.css`, true], [`${'a'.repeat(197)}.css`, false],
  ['', false], ['/etc/hostname', false], ['../secret.txt', false], ['douze/../../secret.txt', false],
  ['a/./b', false], ['.', false], ['..', false], ['a//b', false], ['a/', false], ['a b', false],
  ['é.css', false], ['a\\b', false], [null, false], [7, false],
]) {
  check(safePath(path) === ok, `the path ${JSON.stringify(typeof path === 'string' && path.length > 40 ? `${path.length} characters` : path)}` +
        ` is ${ok ? 'taken' : 'refused'}`);
}

// The files' order: their names' bytes, the shorter first when one begins the other.
{
  const names = ['é.js', 'b', 'a', 'B', 'ab', 'a/b', 'a.b', '_'];
  const sorted = [...names].sort(byBytes);
  check(sorted.join(' ') === 'B _ a a.b a/b ab b é.js' && byBytes('x', 'x') === 0,
        `names in their bytes' order: ${sorted.join(' ')}`);
  check(byBytes('a', 'ab') < 0 && byBytes('ab', 'a') > 0, 'a name before the longer one it begins');
}

// The manifest: the title escaped, control characters left out; every file but its own listed
// in order; the identifier the same for the same content, another for another byte.
{
  const bytes = (s) => new TextEncoder().encode(s);
  const files = { 'index.html': bytes('<p>'), 'b.js': bytes('b'), 'A.css': bytes('a'), 'imsmanifest.xml': bytes('old') };
  const text = manifest(files, 'Trivelle : <Essai> & "Cie"\u0001\u0008\uFFFE \u{10000}\u{10FFFF}', 'index.html?ensemble="x"&y', sha256);
  const listed = [...text.matchAll(/<file href="([^"]*)"\/>/g)].map((m) => m[1]);
  check(text.includes('<title>Trivelle : &lt;Essai&gt; &amp; "Cie" \u{10000}\u{10FFFF}</title>'),
        'the title escaped, what XML cannot hold left out, the rest of Unicode kept');
  check(text.includes('href="index.html?ensemble=&quot;x&quot;&amp;y"'), "the page's address escaped as an attribute");
  check(listed.join() === 'A.css,b.js,index.html', `every file but the manifest, in order (${listed.join(', ')})`);
  const ident = (f) => /<manifest identifier="(trivelle-[0-9a-f]{16})"/.exec(manifest(f, 'T', 'index.html', sha256))?.[1];
  const same = ident({ 'b.js': bytes('b'), 'A.css': bytes('a') });
  check(same && same === ident({ 'A.css': bytes('a'), 'b.js': bytes('b'), 'imsmanifest.xml': bytes('x') }),
        `the same content, the same identifier (${same})`);
  check(same !== ident({ 'b.js': bytes('c'), 'A.css': bytes('a') }) && same !== ident({ 'c.js': bytes('b'), 'A.css': bytes('a') }),
        'another byte or another name, another identifier');
}

finish('checks of the package\'s making failed', "The package's making passed its checks");
