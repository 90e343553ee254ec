#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
# Arguments are passed on: batch setting numbers to run, e.g. scripts/run.sh 1 4
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build/release
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target tessavane -- -j"$(nproc)"
exec "$build/src/app/tessavane" "$@"
