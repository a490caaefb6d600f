#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a Release Trivelle and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
trivelle_install_deps
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target trivelle
exec "$root/build/release/src/app/trivelle" "$@"
