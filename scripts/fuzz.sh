#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in a configuration of their
# own and runs each one for a bounded time from its seed corpus.
#   scripts/fuzz.sh [seconds per target]      (default 20; CI uses the default)
# Fails loudly when clang cannot build the targets or a target finds a
# fault: the input that made it fail is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=${TV_FUZZ_BUILD_DIR:-build/fuzz}
scripts/deps.sh
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing; the fuzz targets cannot be built" >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTV_BUILD_FUZZ=ON "${launcher[@]}" >/dev/null
fi
targets=(fuzz_profile fuzz_name_rules fuzz_command_line fuzz_journal fuzz_pattern_rule fuzz_date_taken)
cmake --build "$build" --target "${targets[@]}" -- -j"${TV_JOBS:-2}"

mkdir -p "$build/findings"
status=0
for t in "${targets[@]}"; do
  # A scratch corpus: what the run learns does not change the seeds in the tree.
  work="$build/corpus/$t"
  mkdir -p "$work"
  echo "fuzz.sh: $t for ${seconds} s"
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -artifact_prefix="$build/findings/$t-" -print_final_stats=1 \
      "$work" "fuzz/corpus/$t" > "$build/$t.log" 2>&1; then
    echo "fuzz.sh: $t FAILED; see $build/$t.log and $build/findings/" >&2
    tail -40 "$build/$t.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/$t.log" | sed "s/^/  /"
  fi
done
exit $status
