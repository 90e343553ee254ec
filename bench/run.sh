#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs every one of them. Each prints its
# comparison lines:
#   <name>: ours <s> s, baseline <s> s, ratio <x> (goal <= <g>)
#   <name>: ratio <x> (goal <= <g>)
# Exits 0 whatever the figures say. With --large the benchmarks that have a
# million-file size run it too (bench_window_rename: about 3 GB of disk in
# TMPDIR and a few minutes).
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh || exit 0
build=build/bench
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)" || exit 0
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" "$@" || echo "$(basename "$b"): failed with status $?"
done
exit 0
