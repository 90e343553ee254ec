#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on,
# warnings as errors) and runs every test; then, when no test selection is
# given, builds the fuzz targets with clang and runs each for
# TV_FUZZ_SECONDS seconds (default 20; 0 leaves them out). Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${TV_TEST_BUILD_DIR:-build/test}
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTV_BUILD_TESTS=ON -DTV_SANITIZE=ON -DTV_WERROR=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)"
(
  cd "$build"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"
)
fuzz_seconds=${TV_FUZZ_SECONDS:-20}
if [ $# -eq 0 ] && [ "$fuzz_seconds" != 0 ]; then
  scripts/fuzz.sh "$fuzz_seconds"
fi
