// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's page: an activity's text on the left, the pupil's page on the right showing it as
// the pupil will meet it, re-read a moment after each change. The text is read by the page's own
// module (trivelle-auteur.wasm: the reader, the engine and the author's check); the pupil's page
// in the frame opens it as it opens any teacher's set (sets.js). Nothing leaves the browser: the
// work is kept in this page's local storage, shared as a file, a link, a QR code or a package for
// the school's platform.
import { EditorState, Compartment, StateEffect, StateField } from '@codemirror/state';
import { EditorView, Decoration, WidgetType, keymap, lineNumbers, highlightActiveLine, drawSelection, hoverTooltip } from '@codemirror/view';
import { history, historyKeymap, defaultKeymap, insertNewline } from '@codemirror/commands';
import { autocompletion, startCompletion, closeCompletion, moveCompletionSelection, acceptCompletion } from '@codemirror/autocomplete';
import { setDiagnostics, lintGutter } from '@codemirror/lint';
import QRCode from 'qrcode';
import { zipSync } from 'fflate';
import { sha256 } from '@noble/hashes/sha2';
import { bytesToHex } from '@noble/hashes/utils';
import { figureLanguage, highlighting, completions } from './language.js';
import { kListFile, kSetFile, kSetStart, byBytes, manifest, safePath, setTitle, withBridge } from './paquet.js';

const kStorage = 'trivelle-auteur';
const kDelay = 300;  // ms after the last change before the text is read again
const kTwelve = Array.from({ length: 12 }, (_, i) => `douze/activite${String(i + 1).padStart(2, '0')}.activite`);
const kTitles = ["Milieu d'un segment", 'Perpendiculaire', 'Parallèle', 'Hauteur (1)', 'Hauteur (2)',
  'Hauteur (3)', 'Hauteur (4)', 'Médiatrice', "Médiatrices d'un triangle", 'Symétrie axiale (1)',
  'Symétrie axiale (2)', 'Symétrie axiale (3)'];
const kBlank = `Titre :
Mon activité

Consigne :
Déplace le point M pour qu'il soit le milieu du segment [AB].

Résumé :
M est le milieu du segment [AB].

Info-bulle :
" Mon activité "

Réussite si :
test = 1

Figure :
A point de coordonnées (-2, 0)
B point de coordonnées (2, 1)
segment [AB]
I milieu du segment [AB]
   Objet dessinable I, particularités: non dessiné
M point libre
   Objet libre M, paramètres: 0, 3
   Objet dessinable M, particularités: rouge, marque épaisse, nom au-dessus
test = µ(MI<0.04) (unité de longueur Uoxy)

Vérification :
# La solution prévue : M à sa place
> mouse 0 3 0 0.5
M
> value test
1
`;

const $ = (id) => document.getElementById(id);
const frame = $('eleve');

// ---- The module: a text in, JSON out.

let module = null;
const moduleReady = TrivelleAuthorModule().then((m) => { module = m; return m; });

function read(text) {
  const bytes = new TextEncoder().encode(text);
  const at = module.ccall('ta_texte', 'number', ['number'], [bytes.length]);
  if (!at) {
    return { erreurs: [{ activité: 0, ligne: 0, message: 'le texte dépasse 1 Mio', texte: 'Le texte dépasse 1 Mio' }], activités: [] };
  }
  module.HEAPU8.set(bytes, at);
  return JSON.parse(module.ccall('ta_lis', 'string', [], []));
}

// ---- The work: a set's title and its activities' texts, one tab each, kept in this page.

const work = loadWork() ?? { titre: 'Mes activités', textes: [kBlank], courant: 0 };

function loadWork() {
  try {
    const w = JSON.parse(localStorage.getItem(kStorage));
    if (w && Array.isArray(w.textes) && w.textes.length >= 1 && w.textes.length <= 12 &&
        w.textes.every((t) => typeof t === 'string')) {
      return { titre: String(w.titre ?? 'Mes activités'), textes: w.textes, courant: Math.min(Number(w.courant) || 0, w.textes.length - 1) };
    }
  } catch (error) {
    // Nothing kept, or not readable: the page starts afresh.
  }
  return null;
}

function keep() {
  try {
    localStorage.setItem(kStorage, JSON.stringify(work));
  } catch (error) {
    setStatus("Votre travail n'a pas pu être gardé dans ce navigateur.", true);
  }
}

// The whole set as one file: a single activity as it stands, several after "Ensemble :".
function setText() {
  if (work.textes.length === 1) return work.textes[0];
  const title = work.titre.trim() || 'Mes activités';
  return `Ensemble :\n${title}\n\n` + work.textes.map((t) => `Activité :\n${t.replace(/\n*$/, '\n')}`).join('\n');
}

// A set file cut into its activities' texts, at its "Activité :" lines.
function split(text) {
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  const first = lines.findIndex((l) => /\S/.test(l));
  if (first < 0 || !/^Ensemble\s*:\s*$/.test(lines[first])) return { titre: null, textes: [text] };
  const starts = lines.map((l, i) => (/^Activité\s*:\s*$/.test(l) ? i : -1)).filter((i) => i >= 0);
  const titre = lines.slice(first + 1, starts[0] ?? lines.length).find((l) => /\S/.test(l))?.trim() ?? '';
  const textes = starts.map((s, k) => lines.slice(s + 1, starts[k + 1] ?? lines.length).join('\n').replace(/\n+$/, '\n'));
  return { titre, textes: textes.length ? textes.slice(0, 12) : [text] };
}

// ---- The editor.

let names = new Set();
let constructions = [];
let objects = new Map();
const language = new Compartment();

// Each error written under its line, in the text itself, as long as the text stays as it was.
class ErrorWidget extends WidgetType {
  constructor(text) {
    super();
    this.text = text;
  }
  eq(other) {
    return other.text === this.text;
  }
  toDOM() {
    const dom = document.createElement('div');
    dom.className = 'cm-erreur';
    dom.setAttribute('role', 'alert');
    dom.textContent = this.text;
    return dom;
  }
}
const setErrors = StateEffect.define();
const errorField = StateField.define({
  create: () => Decoration.none,
  update(value, tr) {
    for (const e of tr.effects) if (e.is(setErrors)) return e.value;
    return tr.docChanged ? value.map(tr.changes) : value;
  },
  provide: (f) => EditorView.decorations.from(f),
});

const theme = EditorView.theme({
  '&': { height: '100%', fontSize: '14px', backgroundColor: '#ffffff' },
  '.cm-scroller': { fontFamily: '"DejaVu Sans Mono", monospace' },
  '.cm-erreur': { color: '#b00000', backgroundColor: '#fff0f0', padding: '1px 8px', fontFamily: '"DejaVu Sans", sans-serif', fontSize: '13px' },
  // The lint's own marks are pictures in data: addresses, which the page's CSP refuses: drawn
  // with text and colour instead.
  '.cm-lintRange-error': { backgroundImage: 'none !important', backgroundColor: '#ffd8d8', textDecoration: 'underline wavy #d00000' },
  '.cm-lint-marker-error': { content: 'normal !important', display: 'inline-block', width: '0.8em', height: '0.8em', borderRadius: '50%', backgroundColor: '#e03020' },
  '.cm-objet': { padding: '2px 6px', fontFamily: '"DejaVu Sans", sans-serif', fontSize: '13px' },
  '&.cm-focused': { outline: '3px solid #e07000' },
});

// In a shadow root: there the editor's styles are constructed style sheets, which the page's
// Content-Security-Policy allows, where it forbids the <style> elements made in a document.
const editorRoot = $('editeur').attachShadow({ mode: 'open' });
const view = new EditorView({
  parent: editorRoot,
  root: editorRoot,
  state: editorState(work.textes[work.courant]),
});

function editorState(doc) {
  return EditorState.create({
    doc,
    extensions: [
      lineNumbers(),
      lintGutter(),
      history(),
      drawSelection(),
      highlightActiveLine(),
      language.of(figureLanguage(() => names)),
      highlighting,
      theme,
      errorField,
      EditorView.lineWrapping,
      autocompletion({ override: [completions(constructions, () => names)], defaultKeymap: false }),
      // Enter is a new line, no more: a completion is taken with Tab, so that typing as fast as
      // one likes never takes a suggestion; the line's blanks are the author's.
      keymap.of([
        { key: 'Enter', run: insertNewline },
        { key: 'Ctrl-Space', run: startCompletion },
        { key: 'Escape', run: closeCompletion },
        { key: 'ArrowDown', run: moveCompletionSelection(true) },
        { key: 'ArrowUp', run: moveCompletionSelection(false) },
        { key: 'Tab', run: acceptCompletion },
        ...historyKeymap,
        ...defaultKeymap,
      ]),
      hoverTooltip(nameTooltip),
      EditorView.updateListener.of((u) => { if (u.docChanged) changed(); }),
      EditorView.contentAttributes.of({ 'aria-label': "Texte de l'activité" }),
    ],
  });
}

function nameTooltip(v, pos) {
  const line = v.state.doc.lineAt(pos);
  let from = pos - line.from;
  let to = from;
  while (from > 0 && /[\w']/.test(line.text[from - 1])) from--;
  while (to < line.text.length && /[\w']/.test(line.text[to])) to++;
  const o = objects.get(line.text.slice(from, to));
  if (!o) return null;
  return {
    pos: line.from + from,
    end: line.from + to,
    above: true,
    create() {
      const dom = document.createElement('div');
      dom.className = 'cm-objet';
      dom.textContent = `${o.nom} : ${o.genre}${o.libre ? ' libre' : ''}, ${o.valeur}`;
      return { dom };
    },
  };
}

// ---- Reading and showing.

let timer = 0;
let shownText = null;  // the text the frame shows, the last that could be read
function changed() {
  work.textes[work.courant] = view.state.doc.toString();
  keep();
  clearReach();
  clearTimeout(timer);
  timer = setTimeout(refresh, kDelay);
}

function setStatus(text, fault = false) {
  $('etat').textContent = text;
  $('etat').classList.toggle('faute', fault);
}

// Reads the current activity's text; shows it in the frame if it can be read, else keeps the
// last figure, greyed, and puts each error under its line.
let lastReading = null;  // ms from the reading's start to the frame's repaint
async function refresh() {
  clearTimeout(timer);
  await moduleReady;
  const start = performance.now();
  const text = view.state.doc.toString();
  const result = read(text);
  const errors = result.erreurs;
  const doc = view.state.doc;
  const lineOf = (e) => doc.line(Math.min(Math.max(e.ligne, 1), doc.lines));
  view.dispatch(setDiagnostics(view.state, errors.map((e) => {
    const line = lineOf(e);
    return { from: line.from, to: Math.max(line.to, line.from), severity: 'error', message: e.texte };
  })));
  view.dispatch({
    effects: setErrors.of(Decoration.set(errors.map((e) => Decoration.widget({
      widget: new ErrorWidget(e.texte), block: true, side: 1,
    }).range(lineOf(e).to)), true)),
  });
  markTabs();
  const activity = result.activités[0];
  if (activity && !activity.erreur) {
    names = new Set(activity.objets.map((o) => o.nom));
    objects = new Map(activity.objets.map((o) => [o.nom, o]));
    listObjects(activity.objets);
  }
  if (errors.length) {
    setStatus(errors.length === 1 ? errors[0].texte : `${errors[0].texte} (et ${errors.length - 1} autre${errors.length > 2 ? 's' : ''})`, true);
    frame.classList.add('ancienne');
    return false;
  }
  setStatus(`« ${activity.titre.trim()} » : lue.`);
  if (text !== shownText) {
    await show(text);
    // The frame's window is repainted at its next frame, the one after it shows it.
    await new Promise((r) => frame.contentWindow.requestAnimationFrame(() => frame.contentWindow.requestAnimationFrame(r)));
    lastReading = performance.now() - start;
  } else {
    frame.classList.remove('ancienne');
  }
  return true;
}

const frameReady = new Promise((resolve) => {
  const ready = () => {
    const w = frame.contentWindow;
    if (w?.trivelleOpenSet && w.document.querySelector('canvas[data-ready="true"]')) resolve(w);
    else setTimeout(ready, 50);
  };
  frame.addEventListener('load', ready);
  ready();
});

async function show(text) {
  const w = await frameReady;
  const error = await w.trivelleOpenSet(text);
  if (error) {
    setStatus(error, true);
    frame.classList.add('ancienne');
    return;
  }
  shownText = text;
  frame.classList.remove('ancienne');
  document.querySelector('.cadre').classList.remove('vide');
}

function listObjects(list) {
  const ul = $('objets');
  ul.replaceChildren(...list.filter((o) => !/^\[|^\(/.test(o.nom) || o.genre !== 'non défini').map((o) => {
    const li = document.createElement('li');
    li.textContent = o.nom;
    li.title = `${o.genre}${o.libre ? ' libre' : ''} : ${o.valeur}`;
    li.tabIndex = 0;
    li.setAttribute('aria-label', `${o.nom}, ${li.title}`);
    return li;
  }));
}

// ---- Tabs: one an activity of the set.

function markTabs() {
  const bar = $('onglets');
  // Made afresh at each reading: a focus on a tab would be lost with it, and the arrows with it.
  const focused = bar.contains(document.activeElement);
  bar.replaceChildren(...work.textes.map((t, i) => {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.setAttribute('aria-selected', String(i === work.courant));
    tab.tabIndex = i === work.courant ? 0 : -1;
    tab.textContent = `Activité ${i + 1}`;
    tab.addEventListener('click', () => select(i));
    tab.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        const next = (i + (e.key === 'ArrowRight' ? 1 : work.textes.length - 1)) % work.textes.length;
        select(next);
        bar.children[next]?.focus();
      }
    });
    return tab;
  }));
  if (focused) bar.children[work.courant]?.focus();
  $('retirer').disabled = work.textes.length <= 1;
  $('ajouter').disabled = work.textes.length >= 12;
}

function select(i) {
  work.courant = i;
  keep();
  view.setState(editorState(work.textes[i]));
  clearReach();
  $('rapport').hidden = true;
  return refresh();
}

function replaceWork(titre, textes) {
  work.titre = titre ?? work.titre;
  work.textes = textes;
  work.courant = 0;
  $('titre').value = work.titre;
  select(0);
}

// ---- Starting points.

$('vide').addEventListener('click', () => replaceWork(null, [kBlank]));
$('douze').append(...kTwelve.map((path, i) => {
  const o = document.createElement('option');
  o.value = path;
  o.textContent = `${i + 1}. ${kTitles[i]}`;
  return o;
}));
$('douze').addEventListener('change', async (e) => {
  const path = e.target.value;
  if (!path) return;
  try {
    const response = await fetch(path, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(String(response.status));
    replaceWork(null, [await response.text()]);
  } catch (error) {
    setStatus("Cette activité n'a pas pu être chargée.", true);
  }
  e.target.value = '';
});
$('ouvrir').addEventListener('click', () => $('fichier').click());
$('fichier').addEventListener('change', () => {
  const file = $('fichier').files[0];
  if (file) openFile(file);
  $('fichier').value = '';
});
document.addEventListener('dragover', (e) => {
  if (e.dataTransfer?.types.includes('Files')) e.preventDefault();
});
document.addEventListener('drop', (e) => {
  const file = e.dataTransfer?.files[0];
  if (!file) return;
  e.preventDefault();
  openFile(file);
});
async function openFile(file) {
  try {
    const set = await trivelleSets.fromFile(file);
    const parts = split(set.text);
    replaceWork(parts.titre, parts.textes);
  } catch (error) {
    setStatus(`Ce fichier n'a pas pu être ouvert : ${error.message}.`, true);
  }
}

$('titre').addEventListener('input', () => {
  work.titre = $('titre').value;
  keep();
});
$('ajouter').addEventListener('click', () => {
  if (work.textes.length >= 12) return;
  work.textes.push(kBlank);
  select(work.textes.length - 1);
});
$('retirer').addEventListener('click', () => {
  if (work.textes.length <= 1) return;
  work.textes.splice(work.courant, 1);
  select(Math.min(work.courant, work.textes.length - 1));
});

// ---- Trying as a pupil: the activity afresh, the keyboard in the pupil's window.

$('essayer').addEventListener('click', async () => {
  if (!(await refresh())) return;
  await show(view.state.doc.toString());
  clearReach();
  frame.focus();
  frame.contentWindow.document.getElementById('window')?.focus();
  setStatus("À vous de jouer : l'activité est repartie de zéro, comme pour un élève.");
});

// ---- The author's check, and each point's reach drawn on the figure.

$('verifier').addEventListener('click', async () => {
  if (!(await refresh())) return;
  await show(view.state.doc.toString());
  setStatus('Vérification en cours…');
  $('verifier').disabled = true;
  // One frame for the line above to show: the check takes the page's thread a moment.
  await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  const report = JSON.parse(module.ccall('ta_verifie', 'string', ['number'], [1]));
  $('verifier').disabled = false;
  if (!report) return;
  const items = [
    ...report.erreurs.map((e) => [false, `Erreur : ${e}`]),
    ...report.vérifications.map((v) => [v.réussie, `${v.réussie ? 'Réussie' : 'Échouée'} : ${v.nom}${v.réussie ? '' : ` — ${v.détail}`}`]),
    ...report.portées.map((p) => [!p.fauxSuccès,
      `${p.point} : réussit lâché jusqu'à ${Math.round(p.souris)} px de sa place à la souris, ${Math.round(p.doigt)} px au doigt${p.fauxSuccès ? ` — faux succès : ${p.fauxSuccès}` : ''}`]),
  ];
  $('rapport-liste').replaceChildren(...items.map(([ok, text]) => {
    const li = document.createElement('li');
    li.textContent = text;
    if (!ok) li.className = 'echec';
    return li;
  }));
  $('rapport-texte').textContent = report.texte;
  $('rapport').hidden = false;
  setStatus(report.réussi ? "Vérification : l'activité est prête." : 'Vérification : l\'activité est à revoir.', !report.réussi);
  drawReach(report);
});

let reach = null;
function clearReach() {
  reach = null;
  const c = $('portees');
  c.getContext('2d').clearRect(0, 0, c.width, c.height);
}

// A disc around each point's right place, as large as the releases that still pass with the
// mouse, on the figure as the frame shows it.
function drawReach(report) {
  reach = report;
  const c = $('portees');
  const box = c.getBoundingClientRect();
  const ratio = devicePixelRatio;
  c.width = Math.round(box.width * ratio);
  c.height = Math.round(box.height * ratio);
  const g = c.getContext('2d');
  g.scale(ratio, ratio);
  const page = frame.contentWindow.trivellePage;
  const figure = page.state().figure;
  if (!figure) return;
  const k = figure.rect.width / report.largeurDeLaVue;
  for (const p of report.portées) {
    const at = page.figureToPage(1, p.x, p.y);
    if (!at) continue;
    g.beginPath();
    g.arc(at.x, at.y, Math.max(p.souris * k, 1.5), 0, 2 * Math.PI);
    g.fillStyle = p.fauxSuccès ? 'rgba(220, 0, 0, 0.3)' : 'rgba(0, 160, 60, 0.3)';
    g.strokeStyle = p.fauxSuccès ? '#c00000' : '#008030';
    g.fill();
    g.stroke();
  }
}
window.addEventListener('resize', () => { if (reach) drawReach(reach); });

// ---- Sharing: the file, a link with the set in it, its QR code.

// A name for a file from a title: its letters without their accents, the rest dashes.
const fileName = (title, otherwise) => title.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
  .replace(/[^A-Za-z0-9_-]+/g, '-').replace(/^-|-$/g, '') || otherwise;

function download(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

$('enregistrer').addEventListener('click', () => {
  const blob = new Blob([setText()], { type: 'text/plain;charset=utf-8' });
  download(blob, `${fileName(work.textes.length > 1 ? work.titre : 'activite', 'activite')}.activite`);
});

// ---- The set as a SCORM 1.2 package for the school's platform: the files scorm.sh puts in one,
// fetched from this site (from the offline copy when there is no network), zipped here.

const kMaxSet = 1 << 20;
const kMaxFiles = 200;

async function fetchBytes(path) {
  const response = await fetch(path, { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${path} : ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The package as a zip's bytes and its title; throws an Error whose message is French.
async function makePackage() {
  const text = setText();
  const set = new TextEncoder().encode(text);
  if (set.length > kMaxSet) throw new Error(`l'ensemble dépasse ${kMaxSet / 1024} Kio`);
  await moduleReady;
  // Each tab read as the page reads it, so that an error is told at its line in its tab, which
  // is shown; then the set as the pupil's page will read it.
  for (let i = 0; i < work.textes.length; ++i) {
    const e = read(work.textes[i]).erreurs[0];
    if (!e) continue;
    if (i !== work.courant) await select(i);
    throw new Error(`l'activité ${i + 1} a une erreur à corriger d'abord, ligne ${e.ligne} : ${e.message}`);
  }
  const e = read(text).erreurs[0];
  if (e) throw new Error(`l'ensemble a une erreur à corriger d'abord : ${e.texte}`);
  let list;
  try {
    list = JSON.parse(new TextDecoder().decode(await fetchBytes(kListFile)));
  } catch (error) {
    throw new Error('la liste des fichiers de la page est introuvable');
  }
  if (!Array.isArray(list) || list.length > kMaxFiles || !list.every(safePath) || !list.includes('index.html')) {
    throw new Error('la liste des fichiers de la page est illisible');
  }
  const files = {};
  try {
    for (const path of list) files[path] = await fetchBytes(path);
  } catch (error) {
    throw new Error("un fichier de la page n'a pas pu être lu");
  }
  const index = withBridge(new TextDecoder().decode(files['index.html']));
  if (index === null) throw new Error("la page de l'élève n'a pas le script attendu");
  files['index.html'] = new TextEncoder().encode(index);
  files[kSetFile] = set;
  const title = setTitle(text) ?? (work.titre.trim() || 'Mes activités');
  files['imsmanifest.xml'] = new TextEncoder().encode(
    manifest(files, `Trivelle : ${title}`, kSetStart, (bytes) => bytesToHex(sha256(bytes))));
  const ordered = Object.fromEntries(Object.keys(files).sort(byBytes).map((p) => [p, files[p]]));
  return { zip: zipSync(ordered, { level: 9 }), title };
}

$('exporter').addEventListener('click', async () => {
  const button = $('exporter');
  button.disabled = true;
  setStatus('Préparation du paquet SCORM…');
  try {
    const { zip, title } = await makePackage();
    const name = `trivelle-${fileName(title, 'ensemble')}.zip`;
    download(new Blob([zip], { type: 'application/zip' }), name);
    const count = work.textes.length;
    setStatus(`Le paquet ${name} est enregistré (${Math.round(zip.length / 1024)} Kio, ${count} activité${count > 1 ? 's' : ''}) : ` +
      "déposez-le dans votre cours Moodle comme une activité « Paquetage SCORM ».");
  } catch (error) {
    setStatus(`Le paquet n'a pas pu être fait : ${error.message}.`, true);
  } finally {
    button.disabled = false;
    button.focus();
  }
});

async function link() {
  const url = new URL('index.html', location.href);
  url.search = '';
  url.hash = `ensemble=${await trivelleSets.encode(setText())}`;
  return url.href;
}

$('lien').addEventListener('click', async () => {
  const made = link();
  // WebKit lets a page write the clipboard only while the click is handled, not once the set is
  // compressed: the clipboard is given the item now, its text to come.
  const copied = (async () => (typeof ClipboardItem === 'function'
    ? navigator.clipboard.write([new ClipboardItem({
      'text/plain': made.then((href) => new Blob([href], { type: 'text/plain' })) })])
    : navigator.clipboard.writeText(await made)))().then(() => true, () => false);
  const href = await made;
  $('partage').hidden = false;
  $('lien-texte').value = href;
  $('lien-texte').select();
  if (await copied) {
    setStatus(`Le lien est copié (${href.length} caractères) : l'ensemble y est en entier, il n'est envoyé à aucun serveur.`);
  } else {
    setStatus('Le lien est dans la case sous la figure : copiez-le avec Ctrl+C.');
  }
});

$('qr').addEventListener('click', async () => {
  const href = await link();
  $('partage').hidden = false;
  $('lien-texte').value = href;
  try {
    await QRCode.toCanvas($('qr-image'), href, { errorCorrectionLevel: 'L', margin: 2, scale: 3 });
    $('qr-image').hidden = false;
    $('qr-note').textContent = "Le code QR de ce lien, pour l'appareil photo d'une tablette.";
  } catch (error) {
    $('qr-image').hidden = true;
    $('qr-note').textContent = `Ce lien est trop long pour un code QR (${href.length} caractères) : partagez une activité à la fois, ou le fichier.`;
  }
});

// ---- Erasing what this page keeps.

$('effacer').addEventListener('click', () => {
  localStorage.removeItem(kStorage);
  work.titre = 'Mes activités';
  replaceWork('Mes activités', [kBlank]);
  localStorage.removeItem(kStorage);
  setStatus('Votre travail est effacé de ce navigateur.');
});

// What the page shows, read-only, for its tests and benchmarks: the text in the editor, the last
// text that could be read, which the frame shows, and how long its reading took, from the pause
// to the frame's repaint (ms).
window.trivelleAuteur = {
  text: () => view.state.doc.toString(),
  shown: () => shownText,
  lastReading: () => lastReading,
  delay: kDelay,
};

// ---- Start.

$('titre').value = work.titre;
document.querySelector('.cadre').classList.add('vide');
moduleReady.then(() => {
  constructions = JSON.parse(module.ccall('ta_constructions', 'string', [], []));
  view.setState(editorState(work.textes[work.courant]));
  markTabs();
  refresh();
}).catch((error) => {
  console.error('Trivelle: the author module did not start:', error);
  setStatus("La lecture des activités n'a pas pu démarrer dans ce navigateur.", true);
});
// The offline copy: the pupil's page's, and this page's files beside it, which only an author
// needs to keep.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then((registration) => registration.active.postMessage('auteur'))
      .catch((error) => console.warn('Trivelle: no offline copy:', error));
  });
}
