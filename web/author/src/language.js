// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the editor reads an activity file: its headings, the figure language's words and the names
// the figure defines coloured; completion of the headings, of the construction sentences the
// engine reads (from its own registry) and of the figure's names.
import { StreamLanguage, HighlightStyle, syntaxHighlighting } from '@codemirror/language';
import { snippetCompletion } from '@codemirror/autocomplete';
import { tags } from '@lezer/highlight';

export const kHeadings = [
  'Titre', 'Consigne', 'Résumé', 'Résumé aéré', 'Info-bulle', 'Réussite si', 'Figure',
  'Complétion', 'Valeurs figées', 'Complétion sinon', 'Droite sinon', 'Vérification', 'Ensemble',
  'Activité',
];
// Sections whose lines are the figure language.
const kFigureSections = new Set(['Figure', 'Complétion', 'Complétion sinon']);

// A heading alone on its line, as the reader takes it; the conditional ones too.
const kHeading = /^(\S[^:]*?)\s*:\s*$/;
export function headingOf(line) {
  const m = kHeading.exec(line);
  if (!m) return null;
  const name = m[1];
  if (kHeadings.includes(name)) return name;
  if (/^(Complétion|Droite) si \S/.test(name)) return name.startsWith('Complétion') ? 'Complétion' : 'Droite si';
  return null;
}

// The words of the construction sentences and of the figure's other lines.
const kWords = new Set(`point libre de coordonnées dans le la les du des sur cadre diagonale milieu
segment médiatrice orthocentre triangle centre cercle circonscrit au projeté orthogonal
parallèlement à image par translation vecteur rotation et d'angle symétrie d'axe similitude angle
rapport degré degrés intersection droites droite demi-droite distance perpendiculaire passant
parallèle rayon arc allant polygone abscisse ordonnée mesure l'angle géométrique en de d'intersection
Objet dessinable particularités paramètres paramètre Position Roxy Xmin Xmax Ymax touche position
mémorisée Paramètres pour Début Fin Description l'interface Dessins limités Angles par défaut
Changement cadrage interdit Le doit coller Objets libres bloqués A place afficher Options
interdites Commentaire figure géométrique Numéro version unité longueur Uoxy µ vec est une marque
simple entre rouge bleu vert gris foncé noir non dessiné épaisse fine nom au-dessus au-dessous
gauche droite couleur RVB`.split(/\s+/));

// What follows a name being defined: a construction's first word, or "=" for a value. Other lines
// of a figure (its header, a macro's description) start with a word that defines nothing.
const kDefines = new RegExp('^\\s+(=|(point|cadre|milieu|médiatrice|orthocentre|centre|projeté|image|' +
  'droite|demi-droite|segment|perpendiculaire|parallèle|cercle|arc|polygone|abscisse|ordonnée|mesure|' +
  'marque|est|\\(touche)(\\s|$))');

export function figureLanguage(names) {
  return StreamLanguage.define({
    name: 'activite',
    startState: () => ({ section: null }),
    copyState: (s) => ({ section: s.section }),
    token(stream, state) {
      if (stream.sol()) {
        const heading = headingOf(stream.string);
        if (heading) {
          stream.skipToEnd();
          state.section = heading;
          return 'heading';
        }
      }
      if (stream.eatSpace()) return null;
      if (state.section === 'Vérification') {
        if (stream.sol() && stream.peek() === '#') {
          stream.skipToEnd();
          return 'comment';
        }
        if (stream.sol() && stream.peek() === '>') {
          stream.next();
          return 'operator';
        }
      }
      if (stream.match(/^-?\d+(\.\d+)?/)) return 'number';
      if (stream.match(/^[[\]()]/)) return 'bracket';
      const word = stream.match(/^[A-Za-zÀ-ÿµ][\wÀ-ÿ'-]*/);
      if (word) {
        if (!kFigureSections.has(state.section)) return null;
        // "Le point M doit coller au point M3" is a line of magnetism, not a point named "Le".
        if (stream.start === 0 && word[0] !== 'Le' && kDefines.test(stream.string.slice(stream.pos))) return 'definition';
        if (kWords.has(word[0])) return 'keyword';
        if (names().has(word[0])) return 'variableName';
        return null;
      }
      stream.next();
      return null;
    },
    tokenTable: { heading: tags.heading, definition: tags.definition(tags.variableName) },
  });
}

export const highlighting = syntaxHighlighting(HighlightStyle.define([
  { tag: tags.heading, color: '#a00050', fontWeight: 'bold' },
  { tag: tags.keyword, color: '#00509a' },
  { tag: tags.definition(tags.variableName), color: '#006a2e', fontWeight: 'bold' },
  { tag: tags.variableName, color: '#006a2e' },
  { tag: tags.number, color: '#8a4b00' },
  { tag: tags.comment, color: '#6a6a6a', fontStyle: 'italic' },
  { tag: tags.operator, color: '#6a6a6a' },
]));

// "milieu du segment {S}" as a sentence to fill: each slot a placeholder that says what goes there.
const kSlots = {
  P: 'P', L: '(PQ)', S: '[PQ]', R: '[PQ)', C: 'c', A: 'a', F: 'cadre', E: '1', V: 'vec(P,Q)',
  T: 'ABC', N: 'ABC', I: '1', X: '(0, 0)',
};
function snippetOf(pattern) {
  let n = 0;
  return pattern.replace(/[{}$]/g, (c) => (c === '$' ? '\\$' : c))
    .replace(/\{([A-Z])\}/g, (_, slot) => `\${${++n}:${kSlots[slot] ?? slot}}`);
}

// Completion: headings at a line's start, construction sentences after a new name, the figure's
// names anywhere else in the figure.
export function completions(constructions, names) {
  const sentences = constructions.map((pattern) => snippetCompletion(snippetOf(pattern), {
    label: pattern.replace(/\{([A-Z])\}/g, (_, s) => kSlots[s] ?? s),
    type: 'function',
    detail: 'construction',
  }));
  const headings = kHeadings.map((h) => ({ label: `${h} :`, type: 'keyword', detail: 'section' }));
  return (context) => {
    const line = context.state.doc.lineAt(context.pos);
    const before = line.text.slice(0, context.pos - line.from);
    if (/^\S*$/.test(before) && (before.length > 0 || context.explicit)) {
      const word = context.matchBefore(/\S*/);
      return { from: word.from, options: [...headings, ...[...names()].map((n) => ({ label: n, type: 'variable' }))] };
    }
    // After "NAME ": what the name is made of.
    const defined = /^[A-Za-z][\w']*\s+(.*)$/.exec(before);
    if (defined && !/\s/.test(before[0])) {
      const from = context.pos - defined[1].length;
      if (defined[1].length > 0 || context.explicit) {
        return { from, options: sentences, validFor: /^[^\n]*$/ };
      }
    }
    const word = context.matchBefore(/[A-Za-z][\w']*/);
    if (!word && !context.explicit) return null;
    return {
      from: word ? word.from : context.pos,
      options: [...names()].map((n) => ({ label: n, type: 'variable' })),
      validFor: /^[\w']*$/,
    };
  };
}
