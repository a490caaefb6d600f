#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the screen reader's test (screen_reader.py) on the program given: under an X server
# of its own on a free display, in a D-Bus session of its own, where the AT-SPI bus starts when
# the reader first asks for it. Exits 77 (skipped) and says why when a tool is missing.
set -euo pipefail
program=$1
script=$2

skip() {
  echo "SKIPPED: $1 (scripts/deps.sh installs it)" >&2
  exit 77
}
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no AT-SPI bus (at-spi2-core)"
python=
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "no Python with pyatspi (python3-pyatspi)"

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The server picks a display no other is using and writes its number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display" >&2; exit 1; }
display=:$(head -n 1 "$work/display")

# The AT-SPI bus keeps its socket in the runtime folder, named after the display.
export XDG_RUNTIME_DIR=$work
export DISPLAY=$display
# Qt publishes its accessible tree at once, screen reader or not; on X11, which has the bridge.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Under AddressSanitizer: libxkbcommon-x11 copies X's atom names with strndup() from buffers
# that hold no ending zero, which a check of whole strings takes for an overflow. The other
# checks stay.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
dbus-run-session -- "$python" "$script" "$program" 2> >(grep -v 'Failed to set fd limit' >&2)
