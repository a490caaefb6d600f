#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the package into a fresh Debian 12 system that has none of the build packages (a
# debootstrap'ed chroot), starts it there under Xvfb and saves a screenshot.
#   packaging/check-deb.sh [PACKAGE.deb]    (default: the newest one packaging/build-deb.sh made)
# Needs root and Debian's archive, taken from this machine's apt sources. The base system is kept in /tmp/trivelle-deb12.base and copied
# afresh for each check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls -t "$root"/build/release/packages/trivelle_*.deb | head -n 1)}
deb=$(realpath "$deb")
base=/tmp/trivelle-deb12.base
sys=/tmp/trivelle-deb12
out="$root/build/release/deb-check"
source "$root/scripts/deps.sh"
trivelle_install_deps debootstrap xdotool x11-utils imagemagick lintian
mkdir -p "$out"

# Debian's own checks first: no error and no warning, except the placeholder maintainer's
# address of a package built without one (packaging/build-deb.sh).
lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
allowed='^$'
if dpkg-deb -f "$deb" Maintainer | grep -q '@localhost>$'; then
  echo "no maintainer given at build time: lintian's complaint about the address is let pass"
  allowed='^E: trivelle: bogus-mail-host(-in-debian-changelog)? '
fi
faults=$(grep -E '^[EW]: ' "$out/lintian.log" | grep -Ev "$allowed" || true)
if [ -n "$faults" ]; then
  echo "lintian finds faults in $(basename "$deb"):" >&2
  echo "$faults" >&2
  exit 1
fi
echo "lintian: no error, no warning (its report: $out/lintian.log)"

# The archive this machine's apt already uses for the suite (deb822 .sources or one-line .list
# entries), so the check goes wherever the machine's administrator points apt.
configured_mirror() {
  local suite=$1 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" '$1 == "deb" {
        i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite) { print $i; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" -v RS= '{
        uris = ""; hit = 0; deb = 0
        n = split($0, lines, "\n")
        for (k = 1; k <= n; k++) {
          if (lines[k] ~ /^Types:/ && lines[k] ~ /[ \t]deb([ \t]|$)/) deb = 1
          if (lines[k] ~ /^URIs:/) { split(lines[k], w, /[ \t]+/); uris = w[2] }
          if (lines[k] ~ /^Suites:/) { m = split(lines[k], w, /[ \t]+/)
            for (j = 2; j <= m; j++) if (w[j] == suite) hit = 1 }
        }
        if (deb && hit && uris != "") { print uris; exit } }' "$f"
  done | head -n 1
}

if [ ! -x "$base/usr/bin/apt-get" ]; then
  rm -rf "$base"
  mirror=$(configured_mirror bookworm)
  if [ -z "$mirror" ]; then
    echo "no apt source for bookworm on this machine: debootstrap needs one" >&2
    exit 1
  fi
  debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi
rm -rf "$sys"
cp -a "$base" "$sys"
mkdir -p "$sys/tmp/.X11-unix"
mounted=()
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do umount "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mount -t proc proc "$sys/proc" && mounted+=("$sys/proc")
mount --bind /tmp/.X11-unix "$sys/tmp/.X11-unix" && mounted+=("$sys/tmp/.X11-unix")
cp /etc/resolv.conf "$sys/etc/resolv.conf" 2>/dev/null || true
cp "$deb" "$sys/tmp/"
in_sys() { chroot "$sys" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "Installing $(basename "$deb") into a fresh Debian $(cat "$sys/etc/debian_version")"
in_sys apt-get update -qq
in_sys env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$out/apt.log" 2>&1 || { tail -n 30 "$out/apt.log"; exit 1; }
echo "Installed $(in_sys dpkg-query -W -f='${Version}' trivelle) with $(grep -c '^Setting up' "$out/apt.log") packages set up"
for p in g++ cmake qt6-base-dev libgtest-dev; do
  if in_sys dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    echo "build package $p is present: not a clean system" >&2
    exit 1
  fi
done
in_sys test -f /usr/share/applications/org.trivelle.Trivelle.desktop
in_sys test -f /usr/share/mime/packages/org.trivelle.Trivelle.xml
in_sys test -f /usr/share/icons/hicolor/32x32/apps/org.trivelle.Trivelle.png
in_sys test -f /usr/share/man/man1/trivelle.1.gz
in_sys test -f /usr/share/doc/trivelle/copyright
# figure-lab answers from the installed activity figures, with no display.
answer=$(echo "value test" | in_sys env QT_QPA_PLATFORM=offscreen figure-lab --activity 1)
if [ "$answer" != 0 ]; then
  echo "the installed figure-lab answered \"$answer\" for activity 1's test, not 0" >&2
  exit 1
fi

: >"$out/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
display=":$(head -n 1 "$out/display")"
in_sys env DISPLAY="$display" trivelle >"$out/trivelle.log" 2>&1 &
app=$!
wid=""
for _ in $(seq 200); do
  wid=$(DISPLAY=$display xdotool search --onlyvisible --name '^Trivelle \(1\)$' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$wid" ]; then
  echo "the installed program showed no window; its output:" >&2
  cat "$out/trivelle.log" >&2
  exit 1
fi
sleep 2
DISPLAY=$display import -window root "$out/screenshot.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "Window 'Trivelle (1)' shown by /usr/bin/trivelle; screenshot in $out/screenshot.png"
[ -s "$out/trivelle.log" ] && { echo "its output:"; cat "$out/trivelle.log"; }
exit 0
