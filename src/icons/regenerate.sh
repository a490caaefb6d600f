#!/usr/bin/env bash
# Redraws the committed icon files from TrivelleIcon.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_BENCH=OFF >/dev/null
cmake --build "$build" --target trivelle_make_icons
"$build/src/icons/trivelle_make_icons" "$root/src/icons"
