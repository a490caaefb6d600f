#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a SCORM 1.2 package of the page, for a school's platform (Moodle and the like):
#   scripts/scorm.sh [-o FILE.zip] [--site FOLDER]
# The package holds imsmanifest.xml at its root, the site's files and the page's bridge to the
# platform; it records each pupil's success there. Default output: build/trivelle-scorm.zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/trivelle-scorm.zip"
site=""
usage() { echo "usage: $0 [-o FILE.zip] [--site FOLDER]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    -o) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --site) [ $# -ge 2 ] || usage; site=$2; shift 2 ;;
    -h|--help) usage ;;
    *) usage ;;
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
# The platform serves the package from its own addresses and is online by nature: the offline
# copy of the site stays out of it.
(cd "$site" && find . -type f ! -name sw.js -print0) | (cd "$site" && xargs -0 cp --parents -t "$stage")
cp "$root/web/site/scorm.js" "$stage/"
# The bridge runs before the page's own script, which asks it for what the platform kept.
sed -i 's|<script src="main.js"|<script src="scorm.js"></script>\n&|' "$stage/index.html"
grep -q 'src="scorm.js"' "$stage/index.html" || { echo "scorm.sh: index.html has no main.js" >&2; exit 1; }

title="Trivelle : les douze activités de géométrie"
python3 "$root/scripts/scorm_manifest.py" "$stage" "$title" >"$stage/imsmanifest.xml"

mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
rm -f "$out"
# -X: no extra attributes, so that the same files give the same package.
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | TZ=UTC zip -q -X -D "$out.tmp" -@)
mv "$out.tmp" "$out"
echo "Package: $out ($(stat -c %s "$out") bytes, $(unzip -Z1 "$out" | wc -l) files)"
