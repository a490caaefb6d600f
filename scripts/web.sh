#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition into build/web/site/ and serves it at http://127.0.0.1:8080/.
#   scripts/web.sh               build, then serve until interrupted
#   scripts/web.sh --build-only  build and stop
# The site folder can be copied as it is to any web server. The floor page of the benchmark is
# built beside it, in build/web/floor/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=1
case "${1:-}" in
  --build-only) serve=0 ;;
  "") ;;
  *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac
source "$root/scripts/deps.sh"
trivelle_install_deps "${TRIVELLE_WEB_PACKAGES[@]}"
# The author's page's editor is bundled from npm packages.
command -v npm >/dev/null || trivelle_install_deps npm

# Emscripten's optimiser runs on Node and needs Debian's acorn; Node 20's own fetch confuses the
# loader of the Node modules it generates.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
jobs=${TRIVELLE_JOBS:-$(nproc)}
web="$root/build/web"
site="$web/site"

echo "== WebAssembly build (at ${SECONDS} s)"
emcmake cmake -S "$root/web" -B "$web/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$web/cmake" -j "$jobs"

# The icons are drawn by the desktop's icon code, built natively.
echo "== Icons (at ${SECONDS} s)"
cmake -S "$root" -B "$web/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_BENCH=OFF >/dev/null
cmake --build "$web/native" -j "$jobs" --target trivelle_make_icons

echo "== Site (at ${SECONDS} s)"
rm -rf "$site" "$web/floor"
mkdir -p "$site/fonts"
cp "$root"/web/site/{index.html,style.css,main.js,sets.js,manifest.webmanifest,donnees.html,notice.css} "$site/"
cp "$web/cmake/trivelle.js" "$web/cmake/trivelle.wasm" "$site/"
"$web/native/tools/make-icons/trivelle_make_icons" "$site" 192 512

# The fonts, cut down to what the program writes: Latin-1 and a few typographic signs.
glyphs="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-2019,U+201C-201D,U+2026,U+2212,U+20AC"
subset() {
  pyftsubset "$1" --unicodes="$glyphs" --flavor=woff2 --layout-features='kern,liga' --no-hinting \
      --output-file="$site/fonts/$2"
}
subset /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf ComicNeue-Regular.woff2
subset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf DejaVuSans.woff2
cp /usr/share/doc/fonts-comic-neue/copyright "$site/fonts/ComicNeue-LICENSE.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/fonts/DejaVuSans-LICENSE.txt"

# The author's page: its editor and QR code bundled from their npm packages, its module, and the
# twelve as files to start from.
echo "== Author's page (at ${SECONDS} s)"
author="$root/web/author"
if [ ! -d "$author/node_modules" ] || [ "$author/package-lock.json" -nt "$author/node_modules" ]; then
  (cd "$author" && npm ci --no-audit --no-fund)
fi
"$author/node_modules/.bin/esbuild" "$author/src/auteur.js" --bundle --minify --format=iife \
    --target=es2020 --legal-comments=eof --log-level=warning --outfile="$site/auteur.js"
cp "$author"/{auteur.html,auteur.css} "$site/"
cp "$web/cmake/trivelle-auteur.js" "$web/cmake/trivelle-auteur.wasm" "$site/"
mkdir -p "$site/douze"
cp "$root"/src/activities/douze/*.activite "$site/douze/"

# The page's bridge to a school's platform, which only a package carries: the author's page
# fetches it to make one.
cp "$root/web/site/scorm.js" "$site/"

# The service worker keeps every file of the pupil's page, and the author's page's once that
# page asks (their list in auteur-fichiers.json, which a pupil never fetches); its version changes
# with any of them.
json_list() { python3 -c 'import json, sys; print(json.dumps(sys.stdin.read().split()))'; }
authoring=(auteur-fichiers.json paquet-fichiers.json scorm.js)
mapfile -t -O 3 authoring < <(cd "$site" && find . -type f \( -name 'auteur.*' -o -name 'trivelle-auteur.*' \
    -o -path './douze/*' \) | sed 's|^\./||' | sort)
printf '%s\n' "${authoring[@]}" | json_list >"$site/auteur-fichiers.json"
# A SCORM package's files from the site, for scorm.sh and the author's page's export alike: the
# pupil's page and the bridge; a platform is online by nature, so no offline copy (sw.js).
: >"$site/paquet-fichiers.json"
mapfile -t files < <(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
pupil=()
for f in "${files[@]}"; do
  case "$f" in auteur[.-]* | trivelle-auteur.* | douze/* | paquet-fichiers.json | scorm.js) ;; *) pupil+=("$f") ;; esac
done
printf '%s\n' "${pupil[@]}" scorm.js | LC_ALL=C sort | json_list >"$site/paquet-fichiers.json"
version=$(cd "$site" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf "'./', "; printf "'%s', " "${pupil[@]}")
sed -e "s|@VERSION@|$version|" -e "s|/\*@FILES@\*/|${list%, }|" "$root/web/site/sw.js" >"$site/sw.js"

mkdir -p "$web/floor/fonts"
cp "$root"/bench/web/floor/* "$web/floor/"
cp "$site/fonts/ComicNeue-Regular.woff2" "$web/floor/fonts/"

total=$(find "$site" -type f -exec sh -c 'gzip -9c "$1" | wc -c' _ {} \; | awk '{ s += $1 } END { print s }')
echo "Site: $(find "$site" -type f | wc -l) files, $(du -sb "$site" | cut -f1) bytes, $total bytes gzipped"

if [ "$serve" = 1 ]; then
  echo "Serving $site at http://127.0.0.1:8080/ (Ctrl+C stops)"
  exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
fi
