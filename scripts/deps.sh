#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Trivelle need.
# Sourced by run.sh and test.sh; installs only what is missing.
set -euo pipefail

TRIVELLE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comic-neue fonts-dejavu-core
  xvfb xauth
  help2man
)
# test.sh also builds with sanitizers, fuzzes with clang's libFuzzer, runs in a French locale,
# validates the desktop metadata, checks the layout of the sources and their licence lines, and
# reads the window as a screen reader does (AT-SPI on a D-Bus session; Qt's bridge is in Qt6Gui).
TRIVELLE_CI_PACKAGES=(clang libclang-rt-14-dev locales appstream desktop-file-utils
                      git clang-format-14 reuse
                      dbus-daemon at-spi2-core python3-pyatspi)
# web.sh and web-test.sh: the Emscripten build, the fonts cut to size, the author's page's bundle,
# the browser tests (npm, if the nodejs package does not bring it, is Debian's npm) in Chromium,
# Firefox ESR and WebKitGTK,
# the last through our own shell on an Xvfb (tests/web/webkit-shell.py: PyGObject, cairo for
# its screenshots, python-xlib for XTest input; its accessibility read through AT-SPI on a D-Bus
# session of its own).
TRIVELLE_WEB_PACKAGES=(emscripten node-acorn nodejs fonttools python3-brotli chromium firefox-esr
                       gir1.2-webkit2-4.1 python3-gi python3-gi-cairo python3-xlib xvfb
                       dbus-daemon at-spi2-core python3-pyatspi
                       libxml2-utils zip unzip)
# bench/web/engines.mjs: the page's load and memory in the two other engines, Firefox ESR and
# WebKitGTK (the browser tests' shell, tests/web/webkit-shell.py, on an Xvfb).
TRIVELLE_BENCH_WEB_PACKAGES=(firefox-esr python3-gi python3-gi-cairo python3-xlib gir1.2-webkit2-4.1
                             xvfb)

trivelle_install_deps() {
  local missing=()
  for p in "${TRIVELLE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The suite runs a second time in a French locale, where the decimal separator is a comma.
trivelle_install_locale() {
  local name=${1:-fr_FR.UTF-8}
  local short=${name%%.*}
  if locale -a 2>/dev/null | grep -qix "$short.utf-\?8"; then
    return 0
  fi
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Generating locale $name"
  if ! grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo[@]}" locale-gen >/dev/null
}
