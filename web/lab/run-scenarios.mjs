// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the figure scenarios (tests/scenarios/*.lab) through the WebAssembly build of figure-lab's
// interpreter, in Node, and checks every answer against the scenario; with --native FIGURE_LAB,
// also checks that each answer is, character for character, the desktop build's.
// Every command runs but `render`, which writes a picture and is used by no scenario. A later
// "figure:" line starts a fresh session, as in the desktop runner.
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

// The same answer, or one whose numbers differ only in the last of their twelve digits: the
// browser's mathematical library rounds a few functions (hypot, atan2, sin) a hair differently.
function sameAnswer(ours, theirs) {
  if (ours === theirs) return true;
  const a = ours.split(' ');
  const b = theirs.split(' ');
  if (a.length !== b.length) return false;
  return a.every((word, k) => {
    if (word === b[k]) return true;
    const x = Number(word);
    const y = Number(b[k]);
    return Number.isFinite(x) && Number.isFinite(y) &&
           Math.abs(x - y) <= 1e-11 * Math.max(1, Math.abs(x), Math.abs(y));
  });
}

let lastDigitDifferences = 0;

function runScenario(file) {
  const lines = readFileSync(file, 'utf8').split('\n');
  const result = { checked: 0, failure: null };
  // One per "figure:" line: its figure and [line number, command, answer] for what it answered.
  const sessions = [];
  let lab = null;
  let pending = null;
  try {
    for (let i = 0; i < lines.length; ++i) {
      const number = i + 1;
      const line = lines[i].replace(/\r$/, '');
      const trimmed = line.trim();
      if (!trimmed || trimmed.startsWith('#')) continue;
      if (line.startsWith('figure:')) {
        if (pending) throw new Error(`${number}: no expected answer for "${pending.command}"`);
        const source = figureSource(line.slice(7).trim(), dirname(file));
        if (lab) lab.delete();
        lab = new module.Lab();
        const error = lab.load(source.text);
        if (error) throw new Error(`${number}: figure line ${error}`);
        sessions.push({ source, sent: [] });
      } else if (!lab) {
        throw new Error(`${number}: no "figure:" line first`);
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
        if (!module.answerMatches(line, answer)) {
          throw new Error(`${number}: "${command}": expected "${line}", got "${answer}"`);
        }
        sessions[sessions.length - 1].sent.push([number, command, answer]);
        ++result.checked;
      }
    }
    if (!lab) throw new Error('no "figure:" line');
    for (const { source, sent } of native ? sessions : []) {
      if (!sent.length) continue;
      const theirs = nativeAnswers(source.nativeArgs, sent.map(([, c]) => c));
      sent.forEach(([number, command, answer], k) => {
        if (!sameAnswer(answer, theirs[k])) {
          throw new Error(`${number}: "${command}": "${answer}" here, "${theirs[k]}" on the desktop`);
        }
        if (answer !== theirs[k]) ++lastDigitDifferences;
      });
    }
  } catch (e) {
    result.failure = e.message;
  } finally {
    if (lab) lab.delete();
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
  console.log(`ok   ${name}: ${r.checked} answers matched${native ? ', as on the desktop' : ''}`);
}
console.log(`${files.length - failures} of ${files.length} scenarios passed, ${checked} answers ` +
            `checked in WebAssembly${native ? ' and compared with the desktop build' : ''}` +
            (lastDigitDifferences ? ` (${lastDigitDifferences} differ in a last digit only)` : ''));
process.exit(failures ? 1 : 0);
