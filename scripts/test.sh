#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: with
# warnings as errors, and under AddressSanitizer and UndefinedBehaviorSanitizer;
# then runs each fuzz harness for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in ci asan; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz =="
scripts/fuzz.sh "${TW_FUZZ_SECONDS:-20}"
