// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one set file a SCORM package of a teacher's activities carries (scripts/scorm_set.py, which
// scorm.sh runs), at its edges: a folder's activities in their names' order under the folder's
// title, hidden files and other files left out, 12 of them and not 13; one file as it is, its
// title its set's or its activity's, a byte-order mark dropped; 1 Mio and not a byte more; a text
// not in UTF-8 refused; each refusal said in French, no file written.
// usage: node scorm-set-test.mjs
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { checks } from './report.mjs';

const { check, finish } = checks();
const script = new URL('../../scripts/scorm_set.py', import.meta.url).pathname;
const work = mkdtempSync(join(tmpdir(), 'trivelle-scorm-set-'));
const kMiB = 1 << 20;
const activity = (title) => `Titre :\n${title}\n\nConsigne :\nX\n`;

// SET made in `work` by `make(path)`; answers the title printed, the file written, the refusal.
function run(name, make) {
  const source = join(work, name);
  make(source);
  const out = join(work, `${name}.out.activite`);
  const r = spawnSync('python3', [script, source, out], { encoding: 'utf8' });
  const written = existsSync(out) ? readFileSync(out, 'utf8') : null;
  return { status: r.status, title: r.stdout.trim(), error: r.stderr.trim(), written };
}
const folder = (files) => (path) => {
  mkdirSync(path);
  for (const [name, content] of Object.entries(files)) {
    if (content === 'dir') mkdirSync(join(path, name));
    else writeFileSync(join(path, name), content);
  }
};
const file = (content) => (path) => writeFileSync(path, content);
const n = (i) => `a${String(i).padStart(2, '0')}.activite`;
const twelve = Object.fromEntries(Array.from({ length: 12 }, (_, i) => [n(i + 1), activity(`N${i + 1}`)]));

try {
  // A folder: its activities in their names' order, each once, under its name.
  {
    const r = run('Mes essais', folder({ 'b.activite': activity('Deux') + '\n\n', 'a.activite': activity('Un'),
      '.cache.activite': activity('Caché'), 'notes.txt': 'x', 'sous.activite': 'dir' }));
    check(r.status === 0 && r.title === 'Mes essais' &&
          r.written === `Ensemble :\nMes essais\n\nActivité :\n${activity('Un')}\nActivité :\n${activity('Deux')}`,
          `a folder: its two activities in order under its name, nothing else (${JSON.stringify(r.written)})`);
  }
  {
    const r = run('douze', folder(twelve));
    const count = (r.written?.match(/^Activité :$/gm) ?? []).length;
    check(r.status === 0 && count === 12, `a folder of 12 activities: all 12 (${count})`);
  }
  for (const [what, name, make, why] of [
    ['a folder of 13 activities', 'treize', folder({ ...twelve, [n(13)]: activity('N13') }),
     'scorm.sh : le dossier WORK/treize contient 13 activités, au plus 12 sont possibles'],
    ['a folder of none', 'vide', folder({ 'notes.txt': 'x' }), 'scorm.sh : le dossier WORK/vide ne contient aucun fichier .activite'],
    ['a file of 1 Mio and a byte', 'gros.activite', file('A'.repeat(kMiB + 1)), 'scorm.sh : WORK/gros.activite dépasse 1024 Kio'],
    ['a file not in UTF-8', 'latin.activite', file(Buffer.from([0x45, 0xe9, 0x0a])), "scorm.sh : WORK/latin.activite n'est pas un texte en UTF-8"],
    ['a folder whose set passes 1 Mio', 'lourd', folder({ 'a.activite': 'A'.repeat(kMiB / 2), 'b.activite': 'B'.repeat(kMiB / 2) }),
     "scorm.sh : l'ensemble dépasse 1024 Kio"],
    ['nothing there', 'absent', () => {}, "scorm.sh : WORK/absent n'est ni un fichier ni un dossier"],
  ]) {
    const r = run(name, make);
    const error = r.error.replaceAll(work, 'WORK');
    check(r.status !== 0 && r.written === null && error === why, `${what}: refused, "${error}", nothing written`);
  }
  // One file: as it is, its title its set's, else its activity's, else its name.
  for (const [what, name, content, title, written] of [
    ['a file of 1 Mio', 'juste.activite', 'A'.repeat(kMiB), 'juste.activite', 'A'.repeat(kMiB)],
    ['a set', 'set.activite', `Ensemble :\n\n Deux essais \nActivité :\n${activity('Un')}`, 'Deux essais', null],
    ['an activity', 'un.activite', activity('Milieu'), 'Milieu', null],
    ['a file with a byte-order mark', 'bom.activite', `\ufeff${activity('Marque')}`, 'Marque', activity('Marque')],
  ]) {
    const r = run(name, file(content));
    check(r.status === 0 && r.title === title && r.written === (written ?? content),
          `${what}: written as it is, titled "${r.title}"`);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
finish('checks of the set of a package failed', "The set of a package passed its checks");
