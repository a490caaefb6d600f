// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's bridge to a school's platform (the site's scorm.js), in Node, as a platform sees it:
// a window in frames, the platform's API somewhere above it, which records every call. Where the
// API is found (seven frames up, no further; an opener; never through another origin's frame);
// the record read back (its fingerprint, its numbers 1 to 12, its frozen values, its size) and
// written (in order, never past SCORM 1.2's 4096 characters); the status set at the start and
// after each success, "passed" once every activity is solved; the exit told once as the pupil
// leaves, "suspend" while something is left to solve; a platform refusing or throwing carried on
// without. The bridge in a real platform's runtime is scorm-test.mjs's.
// usage: node scorm-bridge-test.mjs SITE_FOLDER
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import vm from 'node:vm';
import { checks } from './report.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node scorm-bridge-test.mjs SITE_FOLDER');
  process.exit(2);
}
const source = readFileSync(join(site, 'scorm.js'), 'utf8');
const { check, finish } = checks();
const kFingerprint = '3f2a9c10';

// A platform's API keeping what it is told, answering as told: `refuse` names the calls it
// answers "false" (or `refusal`), `fail` those that throw. What it would still have if the tab
// were closed or crashed now is `committed`, the values as they were at the last LMSCommit.
function platformApi({ kept = {}, refuse = [], fail = [], refusal = 'false' } = {}) {
  const calls = [];
  const store = { ...kept };
  const committed = { ...kept };
  const answer = (name, value) => (...args) => {
    calls.push([name, ...args]);
    if (fail.includes(name)) throw new Error(`${name} failed`);
    if (refuse.includes(name)) return refusal;
    return value(...args);
  };
  return {
    calls,
    store,
    committed,
    setValues: (name) => calls.filter((c) => c[0] === 'LMSSetValue' && c[1] === name).map((c) => c[2]),
    count: (name) => calls.filter((c) => c[0] === name).length,
    api: {
      LMSInitialize: answer('LMSInitialize', () => 'true'),
      LMSFinish: answer('LMSFinish', () => 'true'),
      LMSGetValue: answer('LMSGetValue', (name) => store[name] ?? ''),
      LMSSetValue: answer('LMSSetValue', (name, value) => { store[name] = String(value); return 'true'; }),
      LMSCommit: answer('LMSCommit', () => { Object.assign(committed, store); return 'true'; }),
      LMSGetLastError: () => '101',
    },
  };
}

// The bridge loaded in a page whose `levels` frames above it are plain windows, the API at
// `apiAt` of them (1 the parent), or in the opener; `foreignAt`, a frame of another origin.
function page({ levels = 1, apiAt = null, api = null, opener = false, foreignAt = null } = {}) {
  const listeners = {};
  const warnings = [];
  const self = { addEventListener: (type, f) => { (listeners[type] ??= []).push(f); } };
  let below = self;
  for (let level = 1; level <= levels; ++level) {
    const frame = {};
    if (level === apiAt) frame.API = api;
    if (level === foreignAt) {
      Object.defineProperty(frame, 'API', { get() { throw new Error('SecurityError'); } });
    }
    below.parent = frame;
    below = frame;
  }
  below.parent = below;
  if (opener) {
    const top = { API: api };
    top.parent = top;
    self.opener = top;
  }
  const context = vm.createContext({
    window: self,
    console: { warn: (...a) => warnings.push(a.join(' ')), log() {}, error: (...a) => warnings.push(a.join(' ')) },
  });
  vm.runInContext(source, context);
  return { bridge: self.trivellePlatform, listeners, warnings, leave: (type) => listeners[type]?.forEach((f) => f()) };
}

const entries = (map) => JSON.stringify([...map].map(([n, v]) => [n, { ...v }]));

// Where the API is found: up to seven frames above the parent, in the opener, never past a frame
// of another origin.
for (const [what, options, found] of [
  ['in the parent', { levels: 1, apiAt: 1 }, true],
  ['in the top of eight frames', { levels: 8, apiAt: 8 }, true],
  ['in the top of nine frames', { levels: 9, apiAt: 9 }, false],
  ['in the opener', { levels: 0, opener: true }, true],
  ['above a frame of another origin', { levels: 3, apiAt: 3, foreignAt: 2 }, false],
]) {
  const p = platformApi();
  const { bridge } = page({ ...options, api: p.api });
  bridge.start(12, kFingerprint);
  check(p.count('LMSInitialize') === (found ? 1 : 0), `an API ${what} is ${found ? '' : 'not '}found`);
}

// The record as the platform keeps it, read back: this set's alone, numbers 1 to 12, frozen values
// of plain names, no more than 4096 characters.
const long = (length) => {
  const start = `v1;${kFingerprint};1;`;
  return start + '2:' + 'a'.repeat(length - start.length - 4) + '=1';
};
for (const [what, record, expected] of [
  ['a record of two', `v1;${kFingerprint};1;4:tst2=1,tst3=0,tst4=-2.5`, [[1, {}], [4, { tst2: 1, tst3: 0, tst4: -2.5 }]]],
  ['numbers at the ends', `v1;${kFingerprint};0;1;12;13;x;2.5;-1`, [[1, {}], [12, {}]]],
  ['names of 16 characters and of 17', `v1;${kFingerprint};3:a123456789abcdef=1,b123456789abcdefg=2,_x=3,y=z`,
   [[3, { a123456789abcdef: 1 }]]],
  ['another set\'s record', `v1;00000000;1;4`, []],
  ['another version\'s record', `v2;${kFingerprint};1`, []],
  ['4096 characters', long(4096), [[1, {}], [2, {}]]],
  ['4097 characters', long(4097), []],
]) {
  const read = page().bridge.parseRecord(record, kFingerprint);
  check(entries(read) === JSON.stringify(expected), `${what}: read back as ${entries(read)}`);
}
{
  // A fingerprint of digits alone is not a number solved.
  const read = page().bridge.parseRecord('v1;00000007;2', '00000007');
  check(entries(read) === JSON.stringify([[2, {}]]), `a set whose fingerprint is digits: read back as ${entries(read)}`);
}
{
  const { bridge } = page();
  const text = bridge.writeRecord(new Map([[7, {}], [1, { tst2: 1, m: -0.5 }], [12, {}]]), kFingerprint);
  check(text === `v1;${kFingerprint};1:tst2=1,m=-0.5;7;12`, `the record written in the numbers' order (${text})`);
  check(entries(bridge.parseRecord(text, kFingerprint)) === entries(new Map([[1, { tst2: 1, m: -0.5 }], [7, {}], [12, {}]])),
        'and read back as it was');
}

// The start: what the platform kept given back; the status made "incomplete" only when nothing
// is there yet.
for (const [status, set] of [['not attempted', true], ['', true], ['incomplete', false], ['passed', false],
  ['completed', false], ['failed', false]]) {
  const p = platformApi({ kept: { 'cmi.core.lesson_status': status, 'cmi.suspend_data': `v1;${kFingerprint};2;5:k=3` } });
  const { bridge } = page({ apiAt: 1, api: p.api });
  const given = bridge.start(12, kFingerprint);
  check(entries(given) === JSON.stringify([[2, {}], [5, { k: 3 }]]), `started "${status}": the record given back (${entries(given)})`);
  check(p.setValues('cmi.core.lesson_status').join() === (set ? 'incomplete' : '') &&
        p.count('LMSCommit') === (set ? 1 : 0),
        `started "${status}": the status ${set ? 'made "incomplete" and committed' : 'left as it is'}`);
}

// Each success: the score out of the set's count, "passed" once every activity is solved, the
// record written while it fits, and committed at once, so that a tab closed or crashed before
// the page is left loses none of it.
{
  const p = platformApi();
  const { bridge } = page({ apiAt: 1, api: p.api });
  bridge.start(3, kFingerprint);
  const statuses = [];
  const kept = [];
  const score = (cmi) => `${cmi['cmi.core.score.raw']}/${cmi['cmi.core.score.max']}:${cmi['cmi.core.lesson_status']}`;
  for (const n of [2, 1, 2, 3]) {
    bridge.success(n, n === 3 ? { tst2: 1 } : {});
    statuses.push(score(p.store));
    kept.push(score(p.committed));
  }
  const wanted = '1/3:incomplete 2/3:incomplete 2/3:incomplete 3/3:passed';
  check(statuses.join(' ') === wanted && p.store['cmi.core.score.min'] === '0',
        `successes of 2, 1, 2 again, 3 of a set of three: ${statuses.join(' ')}`);
  check(p.store['cmi.suspend_data'] === `v1;${kFingerprint};1;2;3:tst2=1`, `the record says which (${p.store['cmi.suspend_data']})`);
  check(kept.join(' ') === wanted && p.committed['cmi.suspend_data'] === p.store['cmi.suspend_data'],
        `each success committed as it comes, the page not yet left: ${kept.join(' ')}; record ${p.committed['cmi.suspend_data']}`);
}
for (const [length, written] of [[4096, true], [4097, false]]) {
  const p = platformApi();
  const { bridge } = page({ apiAt: 1, api: p.api });
  bridge.start(12, kFingerprint);
  bridge.success(1);
  const before = p.store['cmi.suspend_data'];
  const start = `v1;${kFingerprint};1;2:`;
  bridge.success(2, { ['a'.repeat(length - start.length - 2)]: 1 });
  const after = p.store['cmi.suspend_data'];
  check(written ? after.length === length : after === before,
        `a record of ${length} characters is ${written ? '' : 'not '}written (${after.length} kept)`);
}

// Leaving: the exit told once, whichever of the page's two last events comes, "suspend" while the
// pupil has something left to solve.
for (const [solved, exit] of [[[1, 2], 'suspend'], [[1, 2, 3], '']]) {
  const p = platformApi();
  const { bridge, leave } = page({ apiAt: 1, api: p.api });
  bridge.start(3, kFingerprint);
  for (const n of solved) bridge.success(n);
  leave('pagehide');
  leave('beforeunload');
  bridge.finish();
  check(p.setValues('cmi.core.exit').join('|') === exit && p.count('LMSFinish') === 1 &&
        p.calls.at(-1)[0] === 'LMSFinish' && p.calls.at(-2)[0] === 'LMSCommit',
        `leaving with ${solved.length} of 3 solved: exit "${exit}" told once, committed, then finished ` +
        `(${p.setValues('cmi.core.exit').map((e) => `"${e}"`).join(', ')}; ${p.count('LMSFinish')} LMSFinish)`);
}

// A platform that refuses or throws: carried on without, the pupil's successes still counted.
for (const refusal of ['false', false]) {
  const p = platformApi({ refuse: ['LMSInitialize'], refusal });
  const { bridge, leave, warnings } = page({ apiAt: 1, api: p.api });
  const given = bridge.start(12, kFingerprint);
  bridge.success(1);
  leave('pagehide');
  check(given.size === 0 && p.calls.length === 1 && warnings.length === 1,
        `a platform refusing LMSInitialize with ${JSON.stringify(refusal)} is asked nothing more (${p.calls.map((c) => c[0]).join(', ')})`);
}
for (const how of ['refuse', 'fail']) {
  const p = platformApi({ [how]: ['LMSGetValue', 'LMSSetValue', 'LMSCommit'] });
  const { bridge, leave } = page({ apiAt: 1, api: p.api });
  let thrown = null;
  try {
    check(bridge.start(2, kFingerprint).size === 0, `a platform that ${how === 'fail' ? 'throws' : 'refuses'} at each value: nothing given back`);
    bridge.success(1);
    bridge.success(2);
    leave('pagehide');
  } catch (error) {
    thrown = error;
  }
  check(!thrown && p.count('LMSFinish') === 1 && p.setValues('cmi.core.lesson_status').at(-1) === 'passed',
        `and the page carries on: both successes told, "passed" the last status asked, the session finished (${thrown ?? 'no exception'})`);
}
// Under no platform the bridge does nothing, and says nothing.
{
  const { bridge, leave, warnings } = page({ levels: 2 });
  check(bridge.start(12, kFingerprint).size === 0 && (bridge.success(1), leave('pagehide'), warnings.length === 0),
        'under no platform: nothing given back, nothing said');
}

finish('checks of the platform bridge failed', "The platform bridge passed its checks");
