#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition's tests: builds the site (web.sh), runs the figure scenarios through the
# WebAssembly build in Node, each answer checked against the desktop figure-lab's, then, in headless
# Chromium, the page's accessible mirror, the page, a teacher's set opened in it, the author's page,
# the page's looks against the desktop's screenshots and a soak under random input. Exits non-zero
# on any failure.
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

echo "== The accessible mirror, as a screen reader reads it (at ${SECONDS} s)"
node "$tests/mirror-test.mjs" "$web/site"

echo "== The page in headless Chromium (at ${SECONDS} s)"
node "$tests/page-test.mjs" "$web/site"

echo "== A teacher's set opened in the page (at ${SECONDS} s)"
node "$tests/sets-test.mjs" "$web/site"

echo "== The author's page (at ${SECONDS} s)"
node "$tests/auteur-test.mjs" "$web/site"

echo "== The painter, read back from the canvas (at ${SECONDS} s)"
probe="$web/probe"
rm -rf "$probe" && mkdir -p "$probe"
cp "$tests"/probe/{index.html,probe.js} "$web"/cmake/painter_probe.{js,wasm} "$web/site/style.css" "$probe/"
cp -r "$web/site/fonts" "$probe/"
node "$tests/painter-test.mjs" "$probe"

echo "== The page against the desktop's screenshots (at ${SECONDS} s)"
node "$tests/look-test.mjs" "$web/site" "$root/docs/screenshots" "$web/look"

# A minute of seeded random input; ten minutes on demand: node tests/web/soak.mjs SITE 600 SEED.
echo "== The page under random input (at ${SECONDS} s)"
node "$tests/soak.mjs" "$web/site" 60 "${TRIVELLE_SOAK_SEED:-1}"
echo "== Web tests passed in ${SECONDS} s"
