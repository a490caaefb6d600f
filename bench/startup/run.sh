#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time, idle memory and drag cost of the real program under Xvfb, beside a bare Qt
# Widgets window built here as the floor.
#   bench/startup/run.sh [RUNS]       (default 7 runs of each program)
# Goals: start-up within 2 x the bare window's, at most 50 MB resident once idle, at most 0.5 ms
# of the program's CPU time per mouse move while a point is dragged.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-7}
source "$root/scripts/deps.sh"
trivelle_install_deps xdotool x11-utils imagemagick

# The program as scripts/run.sh builds it.
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_BENCH=OFF >/dev/null
cmake --build "$build" --target trivelle >/dev/null
program="$build/src/app/trivelle"

# The floor: a window with nothing in it, the same size, from the same toolkit.
work="$build/bench-startup"
mkdir -p "$work"
cat >"$work/bare.cpp" <<'EOF'
#include <QApplication>
#include <QScreen>
#include <QWidget>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    const QRect screen = window.screen()->geometry();
    window.setGeometry(0, 0, screen.width(), screen.height() - 1);
    window.show();
    return app.exec();
}
EOF
if [ ! -x "$work/bare" ] || [ "$work/bare.cpp" -nt "$work/bare" ]; then
  # shellcheck disable=SC2046
  g++ -O2 -fPIC -o "$work/bare" "$work/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)
fi

# A display of our own; -displayfd picks a free number.
: >"$work/display"
: >"$work/pids"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
echo $! >>"$work/pids"
cleanup() {
  while read -r p; do kill "$p" 2>/dev/null || true; done <"$work/pids"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

now_ns() { date +%s%N; }

# Starts a program, waits until its window is mapped; prints "PID WINDOW MILLISECONDS".
launch() {
  local title=$1
  shift
  local start pid wid=""
  start=$(now_ns)
  "$@" >/dev/null 2>&1 &
  pid=$!
  echo "$pid" >>"$work/pids"
  for _ in $(seq 4000); do
    wid=$(xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "$* ended before showing its window" >&2; return 1; }
    sleep 0.002
  done
  [ -n "$wid" ] || { echo "no window '$title' after 10 s" >&2; return 1; }
  echo "$pid $wid $((($(now_ns) - start) / 1000000))"
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# CPU time of every thread of a process, in nanoseconds; and in clock ticks from /proc/PID/stat.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d\n", s }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

measure() {
  local label=$1 title=$2
  shift 2
  local times=() rss=() out pid wid ms
  for _ in $(seq "$runs"); do
    out=$(launch "$title" "$@")
    read -r pid wid ms <<<"$out"
    sleep 2  # idle: start-up work done, first paints over
    times+=("$ms")
    rss+=("$(rss_kb "$pid")")
    stop "$pid"
  done
  printf '%s\n' "${times[@]}" | median >"$work/$label.ms"
  printf '%s\n' "${rss[@]}" | median >"$work/$label.rss"
  echo "$label: start-up ${times[*]} ms (median $(cat "$work/$label.ms")); RSS median $(($(cat "$work/$label.rss") / 1024)) MB"
}

echo "Display $DISPLAY, $runs runs each"
measure bare "^Bare window$" "$work/bare"
measure trivelle "^Trivelle \\(1\\)$" "$program"

# Drag: activity 1's point M is drawn red until the activity is solved. Its mark is the densest
# cluster of red pixels in a screenshot of the window (its name beside it is thinner); prints the
# centre of that cluster in window pixels and its size.
red_centre() {
  import -window "$1" "$work/shot.png"
  # Only the reddish pixels, as "x,y,colour" words.
  convert "$work/shot.png" -fuzz 30% -fill black +opaque '#FF0000' -fuzz 0 -transparent black \
    sparse-color:- | tr ' ' '\n' | awk -F, '
    { x[++n] = $1; y[n] = $2; red[$1 "," $2] = 1 }
    END {
      if (!n) exit 1
      for (i = 1; i <= n; ++i) {
        c = 0
        for (dx = -3; dx <= 3; ++dx)
          for (dy = -3; dy <= 3; ++dy) c += ((x[i] + dx) "," (y[i] + dy)) in red
        if (c > best) { best = c; bi = i }
      }
      for (i = 1; i <= n; ++i)
        if ((x[i] - x[bi]) ^ 2 + (y[i] - y[bi]) ^ 2 <= 36) { sx += x[i]; sy += y[i]; m++ }
      printf "%d %d %d\n", sx / m, sy / m, m
    }'
}

out=$(launch "^Trivelle \\(1\\)$" "$program")
read -r pid wid _ <<<"$out"
sleep 2
read -r wx wy <<<"$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
if ! found=$(red_centre "$wid") || [ -z "$found" ]; then
  echo "drag: no red point M found in the window; skipped"
else
  read -r mx my n <<<"$found"
  echo "drag: point M found at ($mx, $my) in the window ($n pixels of its mark)"
  x=$((wx + mx))
  y=$((wy + my))
  # 200 moves at 60 Hz along three quarters of a circle of 30 pixels, as one xdotool command so
  # the timing holds; M should end 30 pixels left of and below where it started.
  mapfile -t path < <(awk -v x="$x" -v y="$y" 'BEGIN {
    for (i = 1; i <= 200; ++i) {
      a = i * 4.712389 / 200
      printf "mousemove\n%d\n%d\nsleep\n0.0167\n", x + 30 * sin(a), y + 30 * (1 - cos(a))
    } }')
  steps=(mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.1 "${path[@]}" mouseup 1)
  idle0=$(cpu_ns "$pid")
  sleep 3.4
  idle1=$(cpu_ns "$pid")
  ns0=$(cpu_ns "$pid")
  t0=$(cpu_ticks "$pid")
  xdotool "${steps[@]}"
  sleep 0.3
  ns1=$(cpu_ns "$pid")
  t1=$(cpu_ticks "$pid")
  moved=$(red_centre "$wid" || true)
  per_move_us=$(((ns1 - ns0 - (idle1 - idle0)) / 200 / 1000))
  echo "drag: CPU $(((ns1 - ns0) / 1000000)) ms for 200 moves (idle over the same time $(((idle1 - idle0) / 1000000)) ms;" \
    "/proc/PID/stat $((t1 - t0)) ticks); $per_move_us us per move"
  read -r nx ny _ <<<"${moved:-? ?}"
  echo "drag: point M now at ($nx, $ny), expected near ($((mx - 30)), $((my + 30)))"
  echo "$per_move_us" >"$work/drag.us"
fi
stop "$pid"

bare_ms=$(cat "$work/bare.ms")
real_ms=$(cat "$work/trivelle.ms")
real_rss=$(($(cat "$work/trivelle.rss") / 1024))
verdict() { if [ "$1" = 1 ]; then echo "goal met"; else echo "goal missed"; fi; }
echo
echo "start-up: $real_ms ms against $bare_ms ms for the bare window," \
  "ratio $(awk -v a="$real_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }') (goal 2):" \
  "$(verdict "$(awk -v a="$real_ms" -v b="$bare_ms" 'BEGIN { print (a <= 2 * b) }')")"
echo "memory: $real_rss MB resident once idle (goal 50): $(verdict "$((real_rss <= 50))")"
if [ -f "$work/drag.us" ] && [ -n "${found:-}" ]; then
  us=$(cat "$work/drag.us")
  echo "drag: $(awk -v u="$us" 'BEGIN { printf "%.3f", u / 1000 }') ms per move (goal 0.5): $(verdict "$((us <= 500))")"
fi
