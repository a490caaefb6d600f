#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the copyright and licence lines at the top of every tracked file that can carry a comment
# and has none yet, in the comment style of its format; .reuse/dep5 covers the others (images,
# and texts read byte for byte). Run it after adding files, then `reuse lint`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

c_style=()       # C++ sources
hash_style=()    # scripts, CMake, scenario files, desktop entry, suppressions, YAML
html_style=()    # Markdown, XML and HTML
css_style=()     # style sheets
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  grep -q 'SPDX-License-Identifier:' "$file" && continue
  case "$file" in
    LICENSES/* | .reuse/*) ;;
    # The formats .reuse/dep5 covers.
    *.png | *.svg | *.fig | *.activite | *.json | *.webmanifest | fuzz/corpus/* | packaging/debian/changelog.in | \
        packaging/debian/copyright) ;;
    *.cpp | *.h | *.js | *.mjs) c_style+=("$file") ;;
    *.css) css_style+=("$file") ;;
    *.md | *.qrc | *.xml | *.html) html_style+=("$file") ;;
    *.sh | *.cmake | *CMakeLists.txt | *.lab | *.txt | *.desktop | *.h2m | .clang-format | \
        *.gitignore | .ci/*) hash_style+=("$file") ;;
    *)
      echo "no comment style chosen for $file: add it here or to .reuse/dep5" >&2
      exit 1
      ;;
  esac
done < <(git ls-files -z)

annotate() {
  local style=$1
  shift
  [ $# -eq 0 ] && return 0
  reuse annotate --copyright "The Trivelle developers" --license GPL-3.0-or-later \
      --style "$style" --no-replace --skip-existing "$@" >/dev/null
  echo "$style comments: $# files"
}
annotate c "${c_style[@]}"
annotate python "${hash_style[@]}"
annotate html "${html_style[@]}"
annotate css "${css_style[@]}"
