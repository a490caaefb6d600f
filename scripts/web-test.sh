#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition's tests: builds the site (web.sh), runs the figure scenarios through the
# WebAssembly build in Node, each answer checked against the desktop figure-lab's, then, in headless
# Chromium, the page's accessible mirror, the page, the page with its server stopped, its files
# each downloaded once, its looks against the desktop's screenshots, the SCORM package in a
# platform and the author's page's export of one, and a soak under random input; beside the soak,
# in Chromium, Firefox ESR and WebKitGTK side by side, the page, then its text in the served fonts
# whatever comes late, and Firefox's and WebKit's pictures against Chromium's; beside those, in
# the three, a teacher's set opened in the page, the author's page's tabs, then the author's page.
# Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
trivelle_install_deps "${TRIVELLE_WEB_PACKAGES[@]}"
command -v npm >/dev/null || trivelle_install_deps npm
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
jobs=${TRIVELLE_JOBS:-$(nproc)}
web="$root/build/web"

"$root/scripts/web.sh" --build-only

echo "== Figure scenarios in WebAssembly (at ${SECONDS} s)"
cmake --build "$web/native" -j "$jobs" --target figure-lab
node "$root/web/lab/run-scenarios.mjs" "$web/cmake/figure_lab_node.js" \
    --native "$web/native/tools/figure-lab/figure-lab" "$root"/tests/scenarios/*.lab

tests="$root/tests/web"
if [ ! -d "$tests/node_modules" ] || [ "$tests/package-lock.json" -nt "$tests/node_modules" ]; then
  (cd "$tests" && npm ci --no-audit --no-fund)
fi

# WebKit's author's page, the longest test (activity 1 typed key by key, where WebKitGTK repaints
# the editor at each key), from the start, beside all the rest; its report with the others'.
auteur="$web/auteur-test"
rm -rf "$auteur" && mkdir -p "$auteur"
node "$tests/auteur-test.mjs" "$web/site" webkit >"$auteur/webkit.log" 2>&1 &
auteur_webkit_pid=$!

echo "== A teacher's set read, the service worker, a package's making, the editor's language, in Node (at ${SECONDS} s)"
# With Node's own fetch (Response, Request), which the module's loader above must do without.
NODE_OPTIONS= node "$tests/sets-reading-test.mjs" "$web/site"
NODE_OPTIONS= node "$tests/worker-test.mjs" "$web/site"
node "$tests/paquet-test.mjs"
node "$tests/langage-test.mjs"

echo "== The accessible mirror, as a screen reader reads it (at ${SECONDS} s)"
node "$tests/mirror-test.mjs" "$web/site"

echo "== The page in headless Chromium (at ${SECONDS} s)"
node "$tests/page-test.mjs" "$web/site"

echo "== The page from its service worker alone, its server stopped (at ${SECONDS} s)"
node "$tests/offline-test.mjs" "$web/site"

echo "== Each file downloaded once, the module compiled as it comes or from its bytes (at ${SECONDS} s)"
node "$tests/download-test.mjs" "$web/site"

echo "== The painter, read back from the canvas (at ${SECONDS} s)"
probe="$web/probe"
rm -rf "$probe" && mkdir -p "$probe"
cp "$tests"/probe/{index.html,probe.js} "$web"/cmake/painter_probe.{js,wasm} "$web/site/style.css" "$probe/"
cp -r "$web/site/fonts" "$probe/"
node "$tests/painter-test.mjs" "$probe"

echo "== The page against the desktop's screenshots (at ${SECONDS} s)"
node "$tests/look-test.mjs" "$web/site" "$root/docs/screenshots" "$web/look"

echo "== The bridge to a school's platform as the platform sees it, a package's set (at ${SECONDS} s)"
node "$tests/scorm-bridge-test.mjs" "$web/site"
node "$tests/scorm-set-test.mjs"

echo "== The SCORM package in a platform's frame (at ${SECONDS} s)"
"$root/scripts/scorm.sh" --site "$web/site" -o "$web/scorm/trivelle.zip"
"$root/scripts/scorm.sh" "$root/examples" --site "$web/site" -o "$web/scorm/exemples.zip"
node "$tests/scorm-test.mjs" "$web/scorm/trivelle.zip" "$web/site" "$web/scorm/exemples.zip" \
    "$root/examples"

echo "== The author's page's export for the platform (at ${SECONDS} s)"
node "$tests/export-test.mjs" "$web/site"

# The three engines, side by side and beside the soak, which takes its minute whatever the load:
# the page, then its text in the served fonts, each engine's report in its log, shown once they
# have all ended, and its fonts test's pictures in a folder of its own.
engines="$web/engines"
fonts="$web/fonts-test"
sets="$web/sets-test"
onglets="$web/onglets-test"
rm -rf "$engines" "$fonts" "$sets" "$onglets" && mkdir -p "$engines" "$fonts" "$sets" "$onglets"
(
  status=0
  pids=()
  for engine in chromium firefox webkit; do
    node "$tests/engines-test.mjs" "$web/site" "$engine" "$engines" >"$engines/$engine.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  pids=()
  for engine in chromium firefox webkit; do
    node "$tests/fonts-test.mjs" "$web/site" "$fonts/$engine" "$engine" >"$fonts/$engine.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  node "$tests/engines-look.mjs" "$engines" >"$engines/look.log" 2>&1 || status=1
  exit "$status"
) &
engines_pid=$!

# Beside them, in the three: a teacher's set opened in the page, the author's page's tabs and
# starting points, then the author's page (WebKit's begun already).
(
  status=0
  for test in sets onglets auteur; do
    pids=()
    for engine in chromium firefox webkit; do
      [ "$test" = auteur ] && [ "$engine" = webkit ] && continue
      node "$tests/$test-test.mjs" "$web/site" "$engine" >"$web/$test-test/$engine.log" 2>&1 &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  done
  exit "$status"
) &
pages_pid=$!

# A minute of seeded random input; ten minutes on demand: node tests/web/soak.mjs SITE 600 SEED.
echo "== The page under random input (at ${SECONDS} s)"
soak=0
node "$tests/soak.mjs" "$web/site" 60 "${TRIVELLE_SOAK_SEED:-1}" || soak=$?

engines_status=0
wait "$engines_pid" || engines_status=$?
engines_ended=$SECONDS
wait "$pages_pid" || engines_status=$?
wait "$auteur_webkit_pid" || engines_status=$?
echo "== The page in Chromium, Firefox ESR and WebKitGTK, ended at ${engines_ended} s"
cat "$engines"/{chromium,firefox,webkit}.log
echo "== Firefox's and WebKit's pictures against Chromium's"
cat "$engines/look.log"
echo "== The served fonts, whatever comes late, on a machine without them"
for engine in chromium firefox webkit; do
  echo "-- $engine"
  cat "$fonts/$engine.log"
done
echo "== A teacher's set opened in the page, then the author's page, in the three, ended at ${SECONDS} s"
echo "-- A teacher's set"
cat "$sets"/{chromium,firefox,webkit}.log
echo "-- The author's page's tabs and starting points"
cat "$onglets"/{chromium,firefox,webkit}.log
echo "-- The author's page"
cat "$auteur"/{chromium,firefox,webkit}.log
[ "$soak" -eq 0 ] && [ "$engines_status" -eq 0 ] || exit 1
echo "== Web tests passed in ${SECONDS} s"
