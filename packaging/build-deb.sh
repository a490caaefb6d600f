#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Release program and packs it as build/release/packages/trivelle_<version>_<arch>.deb.
#   TRIVELLE_MAINTAINER="Name <address>" packaging/build-deb.sh
# names the package's maintainer; without it the package names a placeholder on localhost, which
# lintian refuses and check-deb.sh lets pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
trivelle_install_deps dpkg-dev file help2man
build="$root/build/release"
# Debian's hardening flags, as a package built by dpkg-buildpackage gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The package needs only the programs and their documentation, not the tests that "all" would
# build first.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DTRIVELLE_MAINTAINER="${TRIVELLE_MAINTAINER:-}" >/dev/null
cmake --build "$build" --target trivelle figure-lab trivelle_package_docs
(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
ls "$build"/packages/*.deb
