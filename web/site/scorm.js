// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// The page inside a school's platform (a SCORM 1.2 package): the platform keeps which activities
// the pupil solved, so that the numbers are green again next week. Only the package loads this
// file; the site alone keeps nothing. Whatever the platform answers, the page works as it does
// alone: a refused call is noted in the console and the pupil is told nothing.

(() => {
  // SCORM 1.2 finds the API in a parent frame or an opener; seven levels is what platforms nest.
  const kMaxDepth = 7;
  // What cmi.suspend_data may hold in SCORM 1.2.
  const kMaxSuspend = 4096;

  function findApi(start) {
    let win = start;
    for (let depth = 0; win && depth <= kMaxDepth; ++depth) {
      try {
        if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
      } catch (error) {
        // A frame of another origin: its API is not ours to reach.
        return null;
      }
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }

  function api() {
    const own = findApi(window.parent !== window ? window.parent : null);
    if (own) return own;
    try {
      return window.opener ? findApi(window.opener) : null;
    } catch (error) {
      return null;
    }
  }

  // The record: "v1;" then the set's fingerprint, then the numbers solved, each followed by the
  // values frozen at its success (an altitude activity keeps which altitude was drawn):
  // "v1;3f2a9c10;1;4:tst2=1,tst3=0,tst4=0;7". A record of another set is not ours.
  function parseRecord(text, fingerprint) {
    const solved = new Map();
    if (typeof text !== 'string' || text.length > kMaxSuspend) return solved;
    const parts = text.split(';');
    if (parts[0] !== 'v1' || parts[1] !== fingerprint) return solved;
    for (const part of parts.slice(2)) {
      const [number, values = ''] = part.split(':');
      const n = Number(number);
      if (!Number.isInteger(n) || n < 1 || n > 12) continue;
      const frozen = {};
      for (const pair of values.split(',')) {
        const match = /^([A-Za-z][A-Za-z0-9_']{0,15})=(-?[0-9]+(?:\.[0-9]+)?)$/.exec(pair);
        if (match) frozen[match[1]] = Number(match[2]);
      }
      solved.set(n, frozen);
    }
    return solved;
  }

  function writeRecord(solved, fingerprint) {
    const parts = ['v1', fingerprint];
    for (const [n, frozen] of [...solved].sort((a, b) => a[0] - b[0])) {
      const values = Object.entries(frozen).map(([name, value]) => `${name}=${value}`).join(',');
      parts.push(values ? `${n}:${values}` : String(n));
    }
    return parts.join(';');
  }

  // A platform that throws or answers "false" is a platform we carry on without.
  function call(platform, name, ...args) {
    try {
      const answer = platform[name](...args);
      if (answer === false || answer === 'false') {
        let code = '';
        try {
          code = platform.LMSGetLastError();
        } catch (error) { /* nothing more to say */ }
        console.warn(`Trivelle: the platform refused ${name}(${args.join(', ')}) (${code})`);
        return null;
      }
      return answer;
    } catch (error) {
      console.warn(`Trivelle: the platform failed at ${name}:`, error);
      return null;
    }
  }

  let platform = null;
  let fingerprint = '';
  let count = 0;
  let solved = new Map();
  let finished = false;

  // Called once the set is known: answers what the platform kept of it (number -> frozen values).
  function start(activityCount, setFingerprint) {
    count = activityCount;
    fingerprint = setFingerprint;
    platform = api();
    if (!platform) return new Map();
    if (call(platform, 'LMSInitialize', '') === null) {
      platform = null;
      return new Map();
    }
    solved = parseRecord(call(platform, 'LMSGetValue', 'cmi.suspend_data'), fingerprint);
    const status = call(platform, 'LMSGetValue', 'cmi.core.lesson_status');
    if (status === 'not attempted' || status === '' || status === null) {
      call(platform, 'LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
      call(platform, 'LMSCommit', '');
    }
    window.addEventListener('pagehide', finish);
    window.addEventListener('beforeunload', finish);
    return new Map(solved);
  }

  // Called at each success, with the values the completion froze.
  function success(number, frozen = {}) {
    solved.set(number, frozen);
    if (!platform) return;
    const record = writeRecord(solved, fingerprint);
    if (record.length <= kMaxSuspend) call(platform, 'LMSSetValue', 'cmi.suspend_data', record);
    call(platform, 'LMSSetValue', 'cmi.core.score.min', '0');
    call(platform, 'LMSSetValue', 'cmi.core.score.max', String(count));
    call(platform, 'LMSSetValue', 'cmi.core.score.raw', String(solved.size));
    const all = solved.size >= count;
    call(platform, 'LMSSetValue', 'cmi.core.lesson_status', all ? 'passed' : 'incomplete');
    call(platform, 'LMSCommit', '');
  }

  function finish() {
    if (!platform || finished) return;
    finished = true;
    // A pupil who has not solved everything will come back: the platform keeps the record.
    call(platform, 'LMSSetValue', 'cmi.core.exit', solved.size >= count ? '' : 'suspend');
    call(platform, 'LMSCommit', '');
    call(platform, 'LMSFinish', '');
  }

  window.trivellePlatform = { start, success, finish, parseRecord, writeRecord };
})();
