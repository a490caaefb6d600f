// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page takes in a teacher's set (the site's sets.js), in Node, at the edges a browser
// test reaches slowly: the paths of the site it accepts and how it asks for them; the sizes it
// takes, a file's, a link's, a set's once decompressed, up to 1 Mio and not a byte more; texts
// that are not UTF-8; the line the pupil reads when a set cannot be opened, word for word, and
// that line gone once one opens. The page's own use of it is sets-test.mjs's.
// usage: node sets-reading-test.mjs SITE_FOLDER, with Node's own fetch (web-test.sh's NODE_OPTIONS, which the
// Emscripten module's loader wants, leaves it out)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';
import vm from 'node:vm';
import { checks } from './report.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node sets-reading-test.mjs SITE_FOLDER');
  process.exit(2);
}
if (typeof Response !== 'function') {
  console.error(`${process.argv[1]}: Node's fetch is off (NODE_OPTIONS=${process.env.NODE_OPTIONS ?? ''})`);
  process.exit(2);
}
const source = readFileSync(join(site, 'sets.js'), 'utf8');
const { check, finish } = checks();
const kMiB = 1 << 20;

// A document with what the error line needs: elements by id, made, appended.
function fakeDocument() {
  const byId = new Map();
  const element = () => ({
    style: {}, hidden: false, attributes: {}, listeners: {},
    setAttribute(name, value) { this.attributes[name] = value; },
    addEventListener(type, f) { this.listeners[type] = f; },
    click() { this.clicks = (this.clicks ?? 0) + 1; this.listeners.click?.(); },
  });
  const appended = [];
  return {
    appended,
    getElementById: (id) => byId.get(id) ?? null,
    createElement: (tag) => ({ ...element(), tag }),
    body: { append: (e) => { appended.push(e); byId.set(e.id, e); } },
  };
}

// sets.js in a window of its own; `fetch` as the page's, answered by `serve(path, options)`.
function load({ serve = () => { throw new TypeError('no network'); }, href = 'http://site.test/' } = {}) {
  const asked = [];
  const errors = [];
  const window = {};
  const document = fakeDocument();
  const url = new URL(href);
  const context = vm.createContext({
    window, document, location: url,
    console: { error: (...a) => errors.push(a.join(' ')), warn() {}, log() {} },
    fetch: async (path, options) => { asked.push({ path, options }); return serve(path, options); },
    TextEncoder, TextDecoder, Blob, Response, URLSearchParams, CompressionStream, DecompressionStream,
    atob, btoa,
  });
  vm.runInContext(source, context);
  return { sets: window.trivelleSets, asked, errors, document, location: url };
}

const { sets } = load();
const outcome = (promise, of = sets) => promise.then((v) => ({ ok: true, v }),
  (e) => ({ ok: false, message: e.message, ours: e instanceof of.SetError }));

// The paths of the site a set may be at, as they are asked for; the others refused.
const long = (length) => `ensembles/${'d'.repeat(200)}/${'f'.repeat(length - 211 - 9)}.activite`;
for (const [path, asked] of [
  ['deux.activite', 'deux.activite'],
  ['ensembles/deux.activite', 'ensembles/deux.activite'],
  ["5e/l'été (2), A-B_c.activite", '5e/l\'%C3%A9t%C3%A9%20(2)%2C%20A-B_c.activite'],
  [long(400), long(400)],
  [long(401), null],
  ['', null],
  ['.activite', '.activite'],
  ['deux.activite.txt', null],
  ['deux.ACTIVITE', null],
  ['../deux.activite', null],
  ['./deux.activite', null],
  ['ensembles//deux.activite', null],
  ['ensembles/', null],
  ['/deux.activite', null],
  ['http:deux.activite', null],
  ['c:deux.activite', null],
  ['ensembles\\deux.activite', null],
  ['deux.activite?x=1', null],
  ['deux#.activite', null],
  ['%2e%2e/deux.activite', null],
  [null, null],
]) {
  const got = sets.sitePath(path);
  check(got === asked, `the path ${JSON.stringify(path && path.length > 60 ? `${path.length} characters` : path)} is ` +
        `${asked === null ? 'refused' : `asked as ${asked}`} (${got})`);
}

// A file: up to 1 Mio, in UTF-8.
const file = (bytes, name = 'deux.activite') => ({ name, size: bytes.length, arrayBuffer: async () => bytes.buffer });
for (const [what, bytes, expected] of [
  ['a file of 1 Mio', new Uint8Array(kMiB).fill(0x41), { ok: true }],
  ['a file of 1 Mio and a byte', new Uint8Array(kMiB + 1).fill(0x41), { ok: false, message: 'le fichier dépasse 1024 Kio' }],
  ['a file not in UTF-8', Uint8Array.from([0x45, 0xe9, 0x74, 0xe9]), { ok: false, message: "l'ensemble n'est pas un texte en UTF-8" }],
]) {
  const got = await outcome(sets.fromFile(file(bytes)));
  check(got.ok === expected.ok && (got.ok ? got.v.text.length === bytes.length && got.v.origin === 'deux.activite'
    : got.message === expected.message && got.ours), `${what}: ${got.ok ? 'read' : `"${got.message}"`}`);
}

// A link: its set back as it was, up to 1 Mio once decompressed; a link cut or mangled refused.
{
  const text = 'Ensemble :\nDeux essais, « été »\n';
  const link = await sets.encode(text);
  check(/^[A-Za-z0-9_-]+$/.test(link) && (await sets.decode(link)) === text, `a set through a link comes back as it was (${link.length} characters)`);
}
const deflated = (bytes) => deflateRawSync(bytes).toString('base64url');
for (const [what, link, expected] of [
  ['a link of a set of 1 Mio', deflated(Buffer.alloc(kMiB, 0x41)), null],
  ['a link of a set of 1 Mio and a byte', deflated(Buffer.alloc(kMiB + 1, 0x41)), "l'ensemble dépasse 1024 Kio"],
  ['a link of a text not in UTF-8', deflated(Buffer.from([0x45, 0xe9])), "l'ensemble n'est pas un texte en UTF-8"],
  ['a link cut short', deflated(Buffer.alloc(5000, 0x41)).slice(0, 10), 'le lien ne contient pas un ensemble lisible : il a peut-être été coupé'],
  ['a link of 2 Mio of characters', 'A'.repeat(2 * kMiB), 'le lien ne contient pas un ensemble lisible : il a peut-être été coupé'],
  ['a link of 2 Mio of characters and one', 'A'.repeat(2 * kMiB + 1), 'le lien ne contient pas un ensemble lisible'],
  ['a link with a character base64url has not', 'AAAA+AAA', 'le lien ne contient pas un ensemble lisible'],
]) {
  const got = await outcome(sets.decode(link));
  check(expected === null ? got.ok && got.v.length === kMiB : !got.ok && got.ours && got.message === expected,
        `${what}: ${got.ok ? `${got.v.length} characters read` : `"${got.message}"`}`);
}

// The address: the fragment first, then the query; the site's file asked for without following a
// redirection; what the server answers told.
const served = (status, body = 'Ensemble :\nUn\n') => () => new Response(body, { status });
for (const [what, href, serve, expected] of [
  ['no set named', 'http://site.test/?x=1', served(200), { none: true }],
  ['a set in the fragment', `http://site.test/?ensemble=autre.activite#ensemble=${deflated(Buffer.from('Ensemble :\nLien\n'))}`,
   served(200), { text: 'Ensemble :\nLien\n', origin: 'lien', asked: [] }],
  ['a file of the site', 'http://site.test/?ensemble=ensembles%2Fun.activite', served(200),
   { text: 'Ensemble :\nUn\n', origin: 'ensembles/un.activite', asked: ['ensembles/un.activite'] }],
  ['a file not there', 'http://site.test/?ensemble=absent.activite', served(404),
   { message: "l'ensemble « absent.activite » n'a pas été trouvé sur ce site", asked: ['absent.activite'] }],
  ['a server not there', 'http://site.test/?ensemble=un.activite', undefined,
   { message: "l'ensemble « un.activite » n'a pas pu être chargé", asked: ['un.activite'] }],
  ['a path out of the site', 'http://site.test/?ensemble=..%2Fun.activite', served(200),
   { message: "« ../un.activite » n'est pas le chemin d'un fichier .activite de ce site", asked: [] }],
  ['a file of 1 Mio and a byte', 'http://site.test/?ensemble=gros.activite', served(200, 'A'.repeat(kMiB + 1)),
   { message: "l'ensemble dépasse 1024 Kio", asked: ['gros.activite'] }],
]) {
  const page = load({ serve, href });
  const got = await outcome(page.sets.fromAddress(page.location), page.sets);
  const asked = page.asked.map((a) => a.path);
  const safe = page.asked.every((a) => a.options?.redirect === 'error' && a.options?.credentials === 'same-origin');
  let ok;
  if (expected.none) ok = got.ok && got.v === null && asked.length === 0;
  else if (expected.text) ok = got.ok && got.v.text === expected.text && got.v.origin === expected.origin;
  else ok = !got.ok && got.ours && got.message === expected.message;
  ok &&= !expected.asked || (asked.join() === expected.asked.join() && safe);
  check(ok, `${what}: ${got.ok ? JSON.stringify(got.v) : `"${got.message}"`}; asked for ${asked.join(', ') || 'nothing'}` +
        `${safe ? '' : ', following redirections'}`);
}

// The program's side: the line the pupil reads when a set cannot be opened, word for word; gone
// once one opens.
{
  const page = load();
  const memory = new Uint8Array(64);
  let answer = '';
  let room = 16;
  const module = {
    HEAPU8: memory,
    ccall: (name) => (name === 'tv_page_set_bytes' ? room : answer),
  };
  const program = page.sets.attach(module);
  const line = () => {
    const e = page.document.getElementById('ensemble-erreur');
    return e && !e.hidden ? e.textContent : '';
  };
  const file = (text) => ({ name: 'x.activite', size: text.length, arrayBuffer: async () => new TextEncoder().encode(text).buffer });
  const kStart = "Cet ensemble d'activités n'a pas pu être ouvert.";
  const kEnd = ' Les activités déjà ouvertes restent à leur place.';
  for (const [what, error, room_, expected] of [
    ['the program\'s reason', 'Ensemble : aucune activité, il en faut au moins une', 16,
     `${kStart} Ensemble : aucune activité, il en faut au moins une.${kEnd}`],
    ['a reason in lower case', "l'ensemble n'a pas de titre", 16, `${kStart} L'ensemble n'a pas de titre.${kEnd}`],
    ['a reason ending its sentence', 'Activité 2, ligne 3 : « Consigen : » ?', 16,
     `${kStart} Activité 2, ligne 3 : « Consigen : » ?${kEnd}`],
    ['a reason ending with a full stop', 'Une ligne de trop.', 16, `${kStart} Une ligne de trop.${kEnd}`],
    ['no room in the program', '', 0, `${kStart} L'ensemble dépasse 1024 Kio.${kEnd}`],
  ]) {
    answer = error;
    room = room_;
    await program.openFile(file('Ensemble :\nUn\n'));
    check(line() === expected, `${what}: the line reads "${line()}"`);
  }
  answer = '';
  room = 16;
  await program.openFile(file('Ensemble :\nUn\n'));
  check(line() === '' && new TextDecoder().decode(memory.subarray(16, 30)) === 'Ensemble :\nUn\n',
        `a set opened: the line gone, the set's bytes where the program said ("${line()}")`);
  check(page.errors.length === 0, `nothing in the console (${page.errors.join('; ')})`);
  answer = 'Ensemble : aucune activité';
  check(program.openText('Ensemble :\n') === 'Ensemble : aucune activité' && line() === '',
        "the author's page is told why, and the pupil's line stays hidden");

  // The line closed by a click on it.
  await program.openFile(file('Ensemble :\n'));
  const shown = line() !== '';
  page.document.getElementById('ensemble-erreur').click();
  check(shown && line() === '', 'the line shown, then closed by a click on it');

  // Ctrl+O's chooser: an input out of the Tab order and of the screen reader's reading, clicked;
  // the file chosen read, the input emptied for the next choice.
  program.choose();
  const input = page.document.appended.find((e) => e.tag === 'input');
  check(input?.type === 'file' && input.tabIndex < 0 && input.attributes['aria-hidden'] === 'true' && input.clicks === 1,
        `the chooser's input is clicked, out of the Tab order (${input?.tabIndex}) and hidden from a screen reader`);
  answer = 'Choisi';
  input.files = [file('Ensemble :\nChoisi\n')];
  input.value = 'C:\\fakepath\\x.activite';
  input.listeners.change();
  await new Promise((r) => setTimeout(r, 10));
  check(line() === `${kStart} Choisi.${kEnd}` && input.value === '', `the chosen file read ("${line()}"), the input emptied`);
  program.choose();
  check(page.document.appended.filter((e) => e.tag === 'input').length === 1 && input.clicks === 2,
        'chosen again: the same input clicked again');
}

finish('checks of the sets\' reading failed', "The sets' reading passed its checks");
