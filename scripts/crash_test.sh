#!/usr/bin/env bash
# The crash-consistency test at full size: the program renames 20,000 files
# with a saved two-pass setting (prefix, then suffix) and is killed with
# SIGKILL at 20 random moments after its first rename; after each kill every
# file must be there exactly once by its content, under its old or a new
# name, with no temporary file left. The same run is killed 20 more times,
# each kill followed by "tessavane --undo": every file must be back under its
# name from before the run, with no journal left. The Copy As run (400 files of 128 KiB,
# an old target among them) and a settings save are killed the same way.
# CI runs the same test with 1,000 files.
#   scripts/crash_test.sh [files] [kill points]     (default 20000 20)
set -euo pipefail
cd "$(dirname "$0")/.."

files=${1:-20000}
kills=${2:-20}
build=${TV_TEST_BUILD_DIR:-build/test}
scripts/deps.sh
if [ ! -f "$build/build.ninja" ]; then
  TV_FUZZ_SECONDS=0 scripts/test.sh -R '^$' >/dev/null  # configures and builds the test programs
fi
cmake --build "$build" --target tv_e2e_tests tessavane -- -j"${TV_JOBS:-2}"
TV_CRASH_FILES=$files TV_CRASH_KILLS=$kills QT_QPA_PLATFORM=offscreen \
  "$build/tests/tv_e2e_tests" --gtest_filter='CrashConsistencyTest.*'
