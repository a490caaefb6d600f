// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the figure scenarios (tests/scenarios/*.lab) through the WebAssembly build of figure-lab's
// interpreter, in Node, and checks every answer against the scenario; with --native FIGURE_LAB,
// also checks that each answer is, character for character, the desktop build's.
//
// Until the figure view builds without Qt, the WebAssembly interpreter has no view commands: a
// scenario's label, pick, view and Tab lines are skipped, and it is followed up to its first
// mouse drag or arrow key (which move points, so the answers after them depend on the view).
//
// usage: node --no-experimental-fetch run-scenarios.mjs MODULE.js [--native FIGURE_LAB] FILE.lab...
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, resolve } from 'node:path';

const args = process.argv.slice(2);
const modulePath = resolve(args.shift() ?? '');
let native = null;
const files = [];
while (args.length) {
  const a = args.shift();
  if (a === '--native') native = args.shift();
  else files.push(a);
}
if (!files.length) {
  console.error('usage: run-scenarios.mjs MODULE.js [--native FIGURE_LAB] FILE.lab...');
  process.exit(2);
}

const module = await createRequire(import.meta.url)(modulePath)();
const needsView = module.needsView();

// Whether a view command changes the figure, so that nothing after it can be checked without it.
function movesPoints(command) {
  const [verb, arg = ''] = command.trim().split(/\s+/);
  return verb === 'mouse' || (verb === 'key' && !['R', 'r', 'Tab', 'Shift+Tab'].includes(arg));
}

function figureSource(source, base) {
  const activity = /^activity\s+(\d+)$/.exec(source);
  if (activity) {
    const found = module.activityText(Number(activity[1]));
    if (found.error !== undefined) throw new Error(found.error);
    return { text: found.text, nativeArgs: ['--activity', activity[1]] };
  }
  const path = resolve(base, source);
  return { text: readFileSync(path, 'utf8'), nativeArgs: [path] };
}

// The desktop figure-lab's answers to the same commands, one line each.
function nativeAnswers(nativeArgs, commands) {
  const run = spawnSync(native, nativeArgs, {
    input: commands.map((c) => c + '\n').join(''),
    encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  if (run.status !== 0) throw new Error(`${native} failed: ${run.stderr}`);
  return run.stdout.split('\n').slice(0, commands.length);
}

function runScenario(file) {
  const lines = readFileSync(file, 'utf8').split('\n');
  const lab = new module.Lab();
  const result = { checked: 0, skipped: 0, stoppedAt: null, failure: null };
  const sent = [];  // [line number, command, answer] for the commands answered here
  let source = null;
  let pending = null;
  try {
    for (let i = 0; i < lines.length; ++i) {
      const number = i + 1;
      const line = lines[i].replace(/\r$/, '');
      const trimmed = line.trim();
      if (!trimmed || trimmed.startsWith('#')) continue;
      if (!source) {
        if (!line.startsWith('figure:')) throw new Error(`${number}: no "figure:" line first`);
        source = figureSource(line.slice(7).trim(), dirname(file));
        const error = lab.load(source.text);
        if (error) throw new Error(`${number}: figure line ${error}`);
      } else if (line.startsWith('> ')) {
        if (pending) throw new Error(`${number}: no expected answer for "${pending.command}"`);
        const command = line.slice(2);
        const answer = lab.run(command);
        if (answer === undefined) throw new Error(`${number}: "${command}" is not a command`);
        pending = { command, answer };
      } else {
        if (!pending) throw new Error(`${number}: an expected answer with no command before it`);
        const { command, answer } = pending;
        pending = null;
        if (answer.endsWith(needsView)) {
          if (movesPoints(command)) {
            result.stoppedAt = `${number} (${command.trim().split(/\s+/)[0]})`;
            break;
          }
          ++result.skipped;
          continue;
        }
        if (!module.answerMatches(line, answer)) {
          throw new Error(`${number}: "${command}": expected "${line}", got "${answer}"`);
        }
        sent.push([number, command, answer]);
        ++result.checked;
      }
    }
    if (!source) throw new Error('no "figure:" line');
    if (native && sent.length) {
      const theirs = nativeAnswers(source.nativeArgs, sent.map(([, c]) => c));
      sent.forEach(([number, command, answer], k) => {
        if (theirs[k] !== answer) {
          throw new Error(`${number}: "${command}": "${answer}" here, "${theirs[k]}" on the desktop`);
        }
      });
    }
  } catch (e) {
    result.failure = e.message;
  } finally {
    lab.delete();
  }
  return result;
}

let failures = 0;
let checked = 0;
for (const file of files) {
  const r = runScenario(file);
  checked += r.checked;
  const name = basename(file);
  if (r.failure) {
    ++failures;
    console.log(`FAIL ${name}:${r.failure}`);
    continue;
  }
  const notes = [];
  if (r.skipped) notes.push(`${r.skipped} view answers skipped`);
  if (r.stoppedAt) notes.push(`followed up to line ${r.stoppedAt}`);
  console.log(`ok   ${name}: ${r.checked} answers matched${native ? ', as on the desktop' : ''}` +
              (notes.length ? ` (${notes.join('; ')})` : ''));
}
console.log(`${files.length - failures} of ${files.length} scenarios passed, ${checked} answers ` +
            `checked in WebAssembly${native ? ' and compared with the desktop build' : ''}`);
process.exit(failures ? 1 : 0);
