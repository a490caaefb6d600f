#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plant small faults one at a time and tell which ones no test catches.

Each mutant changes one operator or literal on one line (a comparison's edge, a
logical operator, a number off by one, a boolean), rebuilds, runs the tests and
puts the file back. A mutant that no longer builds is "stillborn" and not
counted. Survivors are where a test is missing, or where the change is
equivalent: read each one before writing a test for it.

    scripts/mutants.py src/figure/view/Hand.cpp
    scripts/mutants.py --lines 40-120 --ops rel src/activities/ActivityReader.cpp
    scripts/mutants.py --build 'scripts/web.sh --build-only' \
        --test 'node tests/web/sets-test.mjs' web/site/sets.js

Not part of CI: a file takes minutes.
"""

import argparse
import bisect
import json
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# (name, pattern, replacement); patterns are tried at every position outside
# strings and comments.
OPERATORS = {
    "rel": [
        (r"<=(?!>)", "<"),
        (r">=", ">"),
        (r"(?<![<\-=])<(?![<=])", "<="),
        (r"(?<![>\-=])>(?![>=])", ">="),
    ],
    "eq": [(r"===", "!=="), (r"!==", "==="), (r"(?<![=!<>])==(?!=)", "!="),
           (r"!=(?!=)", "==")],
    "logic": [(r"&&", "||"), (r"\|\|", "&&")],
    "bool": [(r"\btrue\b", "false"), (r"\bfalse\b", "true")],
    "num": [(r"(?<![\w.])(\d+)(?![\w.x])", None)],
    "arith": [(r"(?<=[\w)\]] )\+(?= [\w(])", "-"), (r"(?<=[\w)\]] )-(?= [\w(])", "+")],
}

TEMPLATE = re.compile(r"\w<[\w:,\s*&<>]*>")


def code_mask(text):
    """True for each character outside comments and string literals."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    while i < n:
        two = text[i:i + 2]
        if two == "//" or (text[i] == "#" and text[:i].rstrip(" \t").endswith("\n")):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif two == "/*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif text[i] in "\"'`":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j += 1
        else:
            i += 1
            continue
        for k in range(i, min(j, n)):
            mask[k] = False
        i = j
    return mask


def mutants(text, ops, lines):
    mask = code_mask(text)
    starts = [0] + [m.end() for m in re.finditer("\n", text)]
    template_spans = [range(m.start(), m.end()) for m in TEMPLATE.finditer(text)]
    found = []
    for op in ops:
        for pattern, repl in OPERATORS[op]:
            for m in re.finditer(pattern, text):
                if not all(mask[m.start():m.end()]):
                    continue
                line = bisect.bisect_right(starts, m.start())
                if lines and not (lines[0] <= line <= lines[1]):
                    continue
                if op == "rel" and any(m.start() in r for r in template_spans):
                    continue
                if repl is None:
                    value = int(m.group(1))
                    choices = [str(value + 1)] + ([str(value - 1)] if value > 0 else [])
                else:
                    choices = [repl]
                for c in choices:
                    found.append((line, m.start(), m.end(), c))
    found.sort()
    return found


def run(cmd, timeout):
    try:
        p = subprocess.run(cmd, shell=True, cwd=ROOT, capture_output=True, timeout=timeout)
        return p.returncode, (p.stdout + p.stderr).decode(errors="replace")
    except subprocess.TimeoutExpired as e:
        # A failing test may print any bytes; a mutant may loop.
        return 124, (e.stdout or b"").decode(errors="replace") + "\n(timed out)"


def failed_tests(output):
    tail = output.split("The following tests FAILED:")
    if len(tail) < 2:
        return []
    return re.findall(r"^\s*\d+ - (\S+)", tail[1], re.M)


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="+")
    ap.add_argument("--ops", default="rel,eq,logic,bool,num",
                    help="comma list of: " + ", ".join(OPERATORS))
    ap.add_argument("--lines", help="A-B: only mutate these lines")
    ap.add_argument("--sample", type=int, help="at most N mutants per file, at random")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--build-dir", default="build/test")
    ap.add_argument("--build", help="build command (default: ninja in --build-dir)")
    ap.add_argument("--test", help="test command; non-zero exit means caught "
                    "(default: the whole ctest of --build-dir)")
    ap.add_argument("--timeout", type=int, default=300)
    ap.add_argument("--json", help="append one JSON line per mutant to this file")
    args = ap.parse_args()

    build = args.build or f"ninja -C {args.build_dir}"
    # The memory cap keeps a mutant that loops while allocating from taking the machine.
    test = args.test or (f"ulimit -v 4000000; QT_QPA_PLATFORM=offscreen ctest --test-dir {args.build_dir} "
                         f"-j6 --timeout 60 --output-on-failure")
    lines = tuple(int(x) for x in args.lines.split("-")) if args.lines else None
    ops = args.ops.split(",")

    rc, out = run(build, args.timeout)
    if rc != 0:
        sys.exit("the unchanged tree does not build:\n" + out[-2000:])
    rc, out = run(test, args.timeout)
    if rc != 0:
        sys.exit("the unchanged tree fails its tests:\n" + out[-2000:])

    rng = random.Random(args.seed)
    tally = {"caught": 0, "survived": 0, "stillborn": 0}
    for name in args.files:
        path = ROOT / name
        original = path.read_text()
        found = mutants(original, ops, lines)
        if args.sample and len(found) > args.sample:
            found = sorted(rng.sample(found, args.sample))

        def restore(*_):
            path.write_text(original)
            sys.exit(130)

        signal.signal(signal.SIGINT, restore)
        signal.signal(signal.SIGTERM, restore)
        try:
            for line, a, b, repl in found:
                before = original[a:b]
                path.write_text(original[:a] + repl + original[b:])
                t0 = time.time()
                rc, out = run(build, args.timeout)
                if rc != 0:
                    verdict, by = "stillborn", []
                else:
                    rc, out = run(test, args.timeout)
                    by = failed_tests(out) if rc else []
                    verdict = "caught" if rc else "survived"
                tally[verdict] += 1
                src = original.splitlines()[line - 1].strip()
                shown = f"{name}:{line}: `{before}` -> `{repl}`"
                if verdict == "survived":
                    print(f"SURVIVED {shown}    {src}", flush=True)
                elif verdict == "caught":
                    print(f"caught   {shown}  by {len(by) or '?'}: {' '.join(by[:3])}",
                          flush=True)
                if args.json:
                    with open(args.json, "a") as f:
                        f.write(json.dumps({"file": name, "line": line, "from": before,
                                            "to": repl, "verdict": verdict, "by": by,
                                            "seconds": round(time.time() - t0, 1)}) + "\n")
        finally:
            path.write_text(original)
    # Put the build back in step with the restored sources.
    run(build, args.timeout)
    real = tally["caught"] + tally["survived"]
    score = f"{100 * tally['caught'] / real:.0f} %" if real else "n/a"
    print(f"\n{tally['caught']} caught, {tally['survived']} survived ({score}), "
          f"{tally['stillborn']} did not build")


if __name__ == "__main__":
    main()
