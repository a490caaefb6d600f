// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the author's editor reads an activity's text (web/author/src/language.js), in Node: which
// lines are headings, what each word of a figure's line is coloured as (a name defined, a word of
// the language, a name of the figure, a number, a bracket), the check's comments and gestures;
// what completion offers where: the headings and names at a line's start, the construction
// sentences after a new name, the names elsewhere. The editor in the page is auteur-test.mjs's.
// usage: node langage-test.mjs (once web.sh has installed the author's page's packages)
import { checks } from './report.mjs';

const { figureLanguage, headingOf, completions } = await import('../../web/author/src/language.js');
const { StringStream } = await import('../../web/author/node_modules/@codemirror/language/dist/index.js');
const { EditorState } = await import('../../web/author/node_modules/@codemirror/state/dist/index.js');
const { check, finish } = checks();

// Each line's words with their colour's name, `.` for none, as the editor tokenises the text.
function colours(text, names = ['M', 'A']) {
  const parser = figureLanguage(() => new Set(names)).streamParser;
  const state = parser.startState(2);
  return text.split('\n').map((line) => {
    const stream = new StringStream(line, 4, 2);
    const out = [];
    while (!stream.eol()) {
      const style = parser.token(stream, state);
      const word = line.slice(stream.start, stream.pos);
      if (word.trim()) out.push(`${word}:${style ?? '.'}`);
      stream.start = stream.pos;
    }
    return out.join(' ');
  });
}

for (const [line, heading] of [
  ['Figure :', 'Figure'], ['Titre:', 'Titre'], ['Réussite si :  ', 'Réussite si'], ['Complétion si M sur (d) :', 'Complétion'],
  ['Droite si test = 1 :', 'Droite si'], ['Droite sinon :', 'Droite sinon'], ['Inconnu :', null], [' Figure :', null],
  ['Figure : A', null], ['Complétion si :', null],
]) {
  check(headingOf(line) === heading, `"${line}" is ${heading ? `the heading ${heading}` : 'no heading'} (${headingOf(line)})`);
}

{
  const text = ['Consigne :', 'Déplace le point M de 2 cm.', 'Figure :', 'A point de coordonnées (-2, 0.5)',
    'Le point M doit coller au point M3', 'test = µ(MI<0.04)', '   Objet dessinable M, particularités: rouge',
    'Vérification :', '# La solution', '> mouse 0 3', 'M', 'Complétion si A sur (d) :', 'B milieu du segment [AM]'].join('\n');
  const expected = [
    'Consigne ::heading',
    'Déplace:. le:. point:. M:. de:. 2:number cm:. .:.',
    'Figure ::heading',
    'A:definition point:keyword de:keyword coordonnées:keyword (:bracket -2:number ,:. 0.5:number ):bracket',
    'Le:keyword point:keyword M:variableName doit:keyword coller:keyword au:keyword point:keyword M3:.',
    'test:definition =:. µ:keyword (:bracket MI:. <:. 0.04:number ):bracket',
    'Objet:keyword dessinable:keyword M:variableName ,:. particularités:keyword ::. rouge:keyword',
    'Vérification ::heading',
    '# La solution:comment',
    '>:operator mouse:. 0:number 3:number',
    'M:.',
    'Complétion si A sur (d) ::heading',
    'B:definition milieu:keyword du:keyword segment:keyword [:bracket AM:. ]:bracket',
  ];
  const got = colours(text);
  got.forEach((line, i) => check(line === expected[i], `coloured: ${line}${line === expected[i] ? '' : `, not ${expected[i]}`}`));
}

// Completion, with a context as the editor gives one.
function offered(before, { explicit = false } = {}) {
  const source = completions(['milieu du segment {S}', 'point libre'], () => new Set(['M', 'A']));
  const context = {
    pos: before.length,
    explicit,
    state: { doc: { lineAt: () => ({ from: 0, text: before }) } },
    matchBefore(re) {
      const m = new RegExp(`(?:${re.source})$`).exec(before);
      return m && (m[0].length || explicit) ? { from: m.index, to: before.length, text: m[0] } : null;
    },
  };
  const r = source(context);
  return r ? `${r.from}: ${r.options.map((o) => o.label).join(', ')}` : 'nothing';
}
const kAll = 'Titre :, Consigne :, Résumé :, Résumé aéré :, Info-bulle :, Réussite si :, Figure :, Complétion :, ' +
  'Valeurs figées :, Complétion sinon :, Droite sinon :, Vérification :, Ensemble :, Activité :, M, A';
for (const [before, options, expected] of [
  ['Fi', {}, `0: ${kAll}`],
  ['', {}, 'nothing'],
  ['', { explicit: true }, `0: ${kAll}`],
  ['B ', {}, 'nothing'],
  ['B ', { explicit: true }, '2: milieu du segment [PQ], point libre'],
  ['B mi', {}, '2: milieu du segment [PQ], point libre'],
  ['  Objet dessinable ', {}, 'nothing'],
  ['  Objet dessinable M', {}, '19: M, A'],
  ['B milieu du segment [A', {}, '2: milieu du segment [PQ], point libre'],
]) {
  const got = offered(before, options);
  check(got === expected, `completion after "${before}"${options.explicit ? ' (asked)' : ''}: ${got}`);
}

// A sentence taken: its slots filled with what goes there, the line as the author then sees it.
{
  const source = completions(['milieu du segment {S}', 'cercle de centre {P} passant par {P}'], () => new Set());
  const r = source({ pos: 2, explicit: true, state: { doc: { lineAt: () => ({ from: 0, text: 'B ' }) } }, matchBefore: () => null });
  const taken = r.options.map((o) => {
    let state = EditorState.create({ doc: 'B ' });
    const view = { get state() { return state; }, dispatch: (...specs) => { state = (specs[0].state ? specs[0] : state.update(...specs)).state; } };
    o.apply(view, o, 2, 2);
    return state.doc.toString();
  });
  check(taken.join() === 'B milieu du segment [PQ],B cercle de centre P passant par P', `sentences taken: ${taken.join('; ')}`);
}

finish("checks of the editor's language failed", "The editor's language passed its checks");
