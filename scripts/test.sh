#!/usr/bin/env bash
# Checks the line between the host and the plug-in (check-boundaries.sh),
# installs what is missing, then builds and runs every test in each preset:
# warnings as errors (GCC), under AddressSanitizer and UndefinedBehaviorSanitizer,
# and with Clang; then runs each fuzz harness for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-boundaries.sh
scripts/install-deps.sh
# The test presets leave the job count to CTest, which takes it from here.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
jobs=$(nproc)
for preset in ci asan clang; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done
echo "== fuzz =="
scripts/fuzz.sh "${TW_FUZZ_SECONDS:-20}"
