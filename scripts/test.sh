#!/usr/bin/env bash
# Builds Trivelle and runs every test; exits non-zero on any failure.
# After the normal suite: the suite again with AddressSanitizer and UBSan in a French locale, then
# each fuzz target for a bounded time (TRIVELLE_FUZZ_SECONDS, default 60). The output ends with
# the normal suite's ctest summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/deps.sh"
trivelle_install_deps "${TRIVELLE_CI_PACKAGES[@]}"
trivelle_install_locale fr_FR.UTF-8
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
summary="$build/ctest-output.log"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300 | tee "$summary"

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
fuzz_targets=()
if [ -f "$root/fuzz/CMakeLists.txt" ]; then
  cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DTRIVELLE_FUZZ=ON -DTRIVELLE_SANITIZE=ON \
      -DTRIVELLE_BENCH=OFF >/dev/null
  mapfile -t fuzz_targets < <(ninja -C "$fuzz" -t targets all |
      sed -n 's|^\(fuzz/[^:/]*\): CXX_EXECUTABLE_LINKER.*|\1|p' | sort)
fi
if [ ${#fuzz_targets[@]} -eq 0 ]; then
  echo "No fuzz targets yet: fuzzing skipped."
else
  ninja -C "$fuzz" -j "$jobs" "${fuzz_targets[@]}"
  seeds="$fuzz/seeds"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  # Whole texts for the readers of a figure, single lines for the readers of one line.
  for f in "$root"/src/activities/figures/*.fig "$root"/tests/fuzz-seeds/*.txt; do
    [ -f "$f" ] || continue
    base=$(basename "$f")
    cp "$f" "$seeds/text-$base"
    awk -v p="$seeds/line-$base-" 'length($0) { f = p NR; printf "%s", $0 > f; close(f) }' "$f"
  done
  echo "$(find "$seeds" -type f | wc -l) seeds; ${fuzz_seconds} s per target"
  for target in "${fuzz_targets[@]}"; do
    name=$(basename "$target")
    corpus="$fuzz/corpus/$name"
    artifacts="$fuzz/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    dirs=("$corpus" "$seeds")
    [ -d "$root/fuzz/corpus/$name" ] && dirs+=("$root/fuzz/corpus/$name")
    log="$fuzz/$name.log"
    if ! "$fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log" 2>&1; then
      tail -n 60 "$log"
      echo "Fuzz target $name failed; reproducer in $artifacts"
      exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$name: ${runs:-?} runs, no failure"
  done
fi

echo
echo "== Normal suite (build/test), whole run ${SECONDS} s"
if grep -q 'tests passed, ' "$summary"; then
  sed -n '/tests passed, /,$p' "$summary"
else
  tail -n 3 "$summary"
fi
