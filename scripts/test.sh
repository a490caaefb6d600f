#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Trivelle and runs every test; exits non-zero on any failure.
# First the source checks (clang-format over the tracked sources, reuse lint), then the normal
# suite, the engine's build without Qt, everything above the port without Qt over the stub, the
# suite again with AddressSanitizer and UBSan in a French locale, and each fuzz target for a
# bounded time (TRIVELLE_FUZZ_SECONDS, default 60).
# The output ends with the normal suite's ctest summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
trivelle_install_deps "${TRIVELLE_CI_PACKAGES[@]}"
trivelle_install_locale fr_FR.UTF-8
export QT_QPA_PLATFORM=offscreen
jobs=${TRIVELLE_JOBS:-$(nproc)}
# The source checks report every fault before the builds start; the script fails at the end.
failed_checks=()

echo "== Source checks"
# Every tracked C++ file as clang-format 14 lays it out with the project's .clang-format.
mapfile -t sources < <(git -C "$root" ls-files -- '*.cpp' '*.h')
if [ ${#sources[@]} -eq 0 ]; then
  echo "no tracked sources: $root is not a git checkout" >&2
  exit 1
fi
if (cd "$root" && clang-format-14 --dry-run --Werror "${sources[@]}"); then
  echo "clang-format: ${#sources[@]} files laid out as .clang-format says"
else
  failed_checks+=("clang-format (fix: git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i)")
fi
# Every file says its licence and copyright (REUSE): SPDX lines, or .reuse/dep5.
mkdir -p "$root/build"
if (cd "$root" && reuse lint >"$root/build/reuse-lint.log" 2>&1); then
  echo "reuse lint: every file has its licence and copyright"
else
  tail -n 40 "$root/build/reuse-lint.log"
  failed_checks+=("reuse lint (see build/reuse-lint.log; scripts/annotate-licence.sh)")
fi

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
summary="$build/ctest-output.log"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300 | tee "$summary"

# The engine, figure-lab's text commands, their tests and the fuzzers' replay without the GUI,
# with Qt hidden from CMake although it is installed: what the browser edition starts from.
echo
echo "== Engine without Qt: -DTRIVELLE_GUI=OFF (at ${SECONDS} s)"
nogui="$root/build/test-nogui"
# (CMake would warn that CMAKE_DISABLE_FIND_PACKAGE_Qt6 went unused: no module asked for Qt.)
cmake -S "$root" -B "$nogui" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIVELLE_GUI=OFF \
    -DTRIVELLE_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli >/dev/null
cmake --build "$nogui" -j "$jobs"
if grep -il 'qt6\|libQt\|/qt/' "$nogui/compile_commands.json" "$nogui/build.ninja"; then
  echo "the build without the GUI compiles or links with Qt" >&2
  exit 1
fi
if ! ctest --test-dir "$nogui" -j "$jobs" --output-on-failure --timeout 300 \
    >"$nogui/ctest-output.log" 2>&1; then
  grep -v ' Passed ' "$nogui/ctest-output.log"
  exit 1
fi
sed -n '/tests passed, /,$p' "$nogui/ctest-output.log"

# Everything above the platform port (engine, figure view, controls, printers, activities, shell)
# over the recording stub adapter, Qt hidden from CMake: the program's own code needs no toolkit,
# and the shell's test drives the whole window through the stub.
echo
echo "== Above the port without Qt: -DTRIVELLE_QT=OFF (at ${SECONDS} s)"
noqt="$root/build/test-noqt"
cmake -S "$root" -B "$noqt" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIVELLE_QT=OFF \
    -DTRIVELLE_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli >/dev/null
cmake --build "$noqt" -j "$jobs"
if grep -il 'qt6\|libQt\|/qt/' "$noqt/compile_commands.json" "$noqt/build.ninja"; then
  echo "the build above the port compiles or links with Qt" >&2
  exit 1
fi
if [ ! -x "$noqt/tests/stub/shell_over_stub_test" ]; then
  echo "the shell's test over the stub was not built" >&2
  exit 1
fi
if ! ctest --test-dir "$noqt" -j "$jobs" --output-on-failure --timeout 300 \
    >"$noqt/ctest-output.log" 2>&1; then
  grep -v ' Passed ' "$noqt/ctest-output.log"
  exit 1
fi
sed -n '/tests passed, /,$p' "$noqt/ctest-output.log"

# Sanitizers, in a locale whose decimal separator is a comma: figure lines must not follow it.
echo
echo "== Test suite with AddressSanitizer and UBSan, LC_ALL=fr_FR.UTF-8 (at ${SECONDS} s)"
asan="$root/build/test-asan"
# -O1 with line tables only: enough for the sanitizers' stack traces, and builds in 40% less time
# than -O2 -g; assertions stay on.
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DTRIVELLE_SANITIZE=ON -DTRIVELLE_BENCH=OFF >/dev/null
cmake --build "$asan" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
LC_ALL=fr_FR.UTF-8 ctest --test-dir "$asan" -j "$jobs" --output-on-failure --timeout 900

# Fuzzing: every libFuzzer target under fuzz/, seeded with the figure texts and the figure lines.
echo
echo "== Fuzz targets (at ${SECONDS} s)"
fuzz_seconds=${TRIVELLE_FUZZ_SECONDS:-60}
fuzz="$root/build/test-fuzz"
cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTRIVELLE_FUZZ=ON -DTRIVELLE_SANITIZE=ON \
    -DTRIVELLE_BENCH=OFF -DTRIVELLE_GUI=OFF >/dev/null
mapfile -t fuzz_targets < <(ninja -C "$fuzz" -t targets all |
    sed -n 's|^\(fuzz/[^:/]*_fuzz\): CXX_EXECUTABLE_LINKER.*|\1|p' | sort)
if [ ${#fuzz_targets[@]} -eq 0 ]; then
  echo "no fuzz target in $fuzz" >&2
  exit 1
fi
# The seeds: those taken from the program's tables (figure texts, completion lines), written by
# the fuzz_seeds target, and the hand-written ones of each target.
ninja -C "$fuzz" -j "$jobs" fuzz_seeds "${fuzz_targets[@]}"
seeds="$fuzz/fuzz/seeds"
echo "$(find "$seeds" -type f | wc -l) seeds from the tables; ${fuzz_seconds} s per target"
for target in "${fuzz_targets[@]}"; do
  name=$(basename "$target")
  corpus="$fuzz/corpus/$name"
  artifacts="$fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  log="$fuzz/$name.log"
  if ! "$fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$corpus" "$seeds" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "Fuzz target $name failed; reproducer in $artifacts"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$name: ${runs:-?} runs, no failure"
done

# The browser edition: the WebAssembly build, the scenarios in Node, the page in Chromium.
echo
echo "== Browser edition (at ${SECONDS} s)"
"$root/scripts/web-test.sh"

echo
echo "== Normal suite (build/test), whole run ${SECONDS} s"
if grep -q 'tests passed, ' "$summary"; then
  sed -n '/tests passed, /,$p' "$summary"
else
  tail -n 3 "$summary"
fi

if [ ${#failed_checks[@]} -gt 0 ]; then
  echo
  printf 'Source check failed: %s\n' "${failed_checks[@]}" >&2
  exit 1
fi
