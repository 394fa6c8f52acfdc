#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, ASan and UBSan) and runs each for
# SECONDS (default 20), or only the harnesses named after it. Each keeps its
# growing corpus in build/fuzz/corpus/NAME (started from the seeds made from
# the examples) and what it finds in fuzz/found/NAME; a crash stops the run
# with a non-zero status. Minimise a find and keep it in fuzz/regressions/NAME
# once fixed: every build's tests run those inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(document json_document resource_file session_data plugin_record image_header actions_file ui_script picture_path)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for h in "${harnesses[@]}"; do
  corpus=build/fuzz/corpus/$h
  found=fuzz/found/$h
  mkdir -p "$corpus" "$found"
  cp -n build/fuzz/fuzz-seeds/"$h"/* "$corpus"/ 2>/dev/null || true
  echo "== fuzz $h for ${seconds}s =="
  build/fuzz/bin/fuzz_"$h" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$found"/ -print_final_stats=1 "$corpus" >build/fuzz/"$h".log 2>&1 ||
    { tail -50 build/fuzz/"$h".log; echo "fuzz $h: found a problem, kept in $found" >&2; exit 1; }
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' build/fuzz/"$h".log | tr '\n' ' '
  echo
done
