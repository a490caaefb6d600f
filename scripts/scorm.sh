#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a SCORM 1.2 package of the page, for a school's platform (Moodle and the like):
#   scripts/scorm.sh [SET] [-o FILE.zip] [--site FOLDER]
# SET is an activity file, a set file or a folder of activity files; without it, the twelve. The
# package holds imsmanifest.xml at its root, the site's files, the page's bridge to the platform
# and the set (ensemble.activite); it records each pupil's success there. Default output:
# build/trivelle-scorm.zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/trivelle-scorm.zip"
site=""
set_path=""
usage() { echo "usage: $0 [SET] [-o FILE.zip] [--site FOLDER]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    -o) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --site) [ $# -ge 2 ] || usage; site=$2; shift 2 ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) [ -z "$set_path" ] || usage; set_path=$1; shift ;;
  esac
done
case "$out" in
  *.zip) ;;
  *) echo "scorm.sh: the package's name must end in .zip: $out" >&2; exit 2 ;;
esac
if [ -z "$site" ]; then
  "$root/scripts/web.sh" --build-only >/dev/null
  site="$root/build/web/site"
fi
[ -f "$site/index.html" ] || { echo "scorm.sh: no site in $site" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The package's files from the site, as its build lists them for the author's page's export too.
[ -f "$site/paquet-fichiers.json" ] || { echo "scorm.sh: $site has no paquet-fichiers.json: build it again" >&2; exit 1; }
mapfile -t files < <(python3 -c 'import json, sys; print("\n".join(json.load(open(sys.argv[1]))))' \
    "$site/paquet-fichiers.json")
for file in "${files[@]}"; do
  case "$file" in /* | *..*) echo "scorm.sh: $file is not a path in the site" >&2; exit 1 ;; esac
  mkdir -p "$stage/$(dirname "$file")"
  cp "$site/$file" "$stage/$file"
done
# The bridge runs before the page's own script, which asks it for what the platform kept.
sed -i 's|<script src="main.js"|<script src="scorm.js"></script>\n&|' "$stage/index.html"
grep -q 'src="scorm.js"' "$stage/index.html" || { echo "scorm.sh: index.html has no main.js" >&2; exit 1; }

title="Trivelle : les douze activités de géométrie"
start="index.html"
if [ -n "$set_path" ]; then
  # One set file that the page opens from its address, whatever the set was given as.
  set_title=$(python3 "$root/scripts/scorm_set.py" "$set_path" "$stage/ensemble.activite") || exit 1
  title="Trivelle : $set_title"
  start="index.html?ensemble=ensemble.activite"
fi
node "$root/scripts/scorm_manifest.mjs" "$stage" "$title" "$start" >"$stage/imsmanifest.xml"

mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
rm -f "$out"
# -X: no extra attributes, so that the same files give the same package.
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | TZ=UTC zip -q -X -D "$out.tmp" -@)
mv "$out.tmp" "$out"
echo "Package: $out ($(stat -c %s "$out") bytes, $(unzip -Z1 "$out" | wc -l) files)"
