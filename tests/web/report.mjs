// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: a line per check and the exit status from them all, and what a
// page reports going wrong as it happens.

export function checks() {
  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
  };
  // The last line, `failed` after the number of failed checks or `passed`, and the exit status.
  const finish = (failed, passed) => {
    console.log(failures.length ? `${failures.length} ${failed}` : passed);
    process.exit(failures.length ? 1 : 0);
  };
  return { check, finish };
}

// The frame of a test's run: `body`, whose own failure (an exception, a timeout) is one failed
// check saying `what` did not come to its end, then `cleanup` whatever happened.
export async function guarded(check, what, body, cleanup) {
  try {
    await body();
  } catch (e) {
    check(false, `${what}: ${e.stack ?? e}`);
  } finally {
    await cleanup();
  }
}

// The page's console errors and uncaught exceptions, into `problems` as they come.
export function pageProblems(page, problems = []) {
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`exception: ${e.message}`));
  return problems;
}
