#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Redraws the committed icon files from TrivelleIcon.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_BENCH=OFF >/dev/null
cmake --build "$build" --target trivelle_make_icons
"$build/tools/make-icons/trivelle_make_icons" "$root/src/icons"
