#!/usr/bin/env bash
# Checks the line between the host and the plug-in (check-boundaries.sh),
# installs what is missing, then builds and runs every test in each preset:
# warnings as errors (GCC), under AddressSanitizer and UndefinedBehaviorSanitizer,
# and with Clang; then the fuzz step: each fuzz harness for a fixed number of
# runs from a fixed seed (scripts/fuzz.sh --check), the same on any machine.
# Builds use CMAKE_BUILD_PARALLEL_LEVEL jobs and tests CTEST_PARALLEL_LEVEL
# (each by default every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-boundaries.sh
scripts/install-deps.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# The test presets leave the job count to CTest, which takes it from here.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in ci asan clang; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== fuzz =="
scripts/fuzz.sh --check
