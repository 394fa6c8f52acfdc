#!/usr/bin/env bash
# The libFuzzer harnesses (clang, ASan and UBSan), run in one of two ways:
#
#   scripts/fuzz.sh --check [NAME...]
#     The test command's fuzz step: each harness from a fixed seed for a fixed
#     number of runs, starting from its seeds (made from the examples) and the
#     inputs kept in fuzz/regressions/NAME, in that order, in a fresh corpus.
#     The work is the same on any machine, fast or slow, so one commit gets
#     one verdict. Every harness runs; the status is 1 when any found a problem.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]
#     Exploration: each harness for SECONDS (default 20) from a random seed,
#     keeping its growing corpus in build/fuzz/corpus/NAME; a crash stops the
#     run with a non-zero status. Use it for longer runs.
#
# Either way a problem's input is kept in fuzz/found/NAME. Minimise it, fix
# the fault and keep the input in fuzz/regressions/NAME: every build's tests
# and the check run those inputs.
#
# The build uses CMAKE_BUILD_PARALLEL_LEVEL jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs of each harness in the check: a few seconds each on one core, about
# 45 s for all of them.
declare -A check_runs=(
  [document]=2000 [json_document]=10000 [resource_file]=4000 [session_data]=50000 [plugin_record]=20000
  [image_header]=50000 [actions_file]=20000 [ui_script]=150 [picture_path]=1000)
check_seed=1
all=(document json_document resource_file session_data plugin_record image_header actions_file ui_script picture_path)

mode=explore
seconds=20
if [ "${1:-}" = "--check" ]; then
  mode=check
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=("${all[@]}")
for h in "${harnesses[@]}"; do
  [ -n "${check_runs[$h]:-}" ] || { echo "fuzz: no harness \"$h\" (the harnesses: ${all[*]})" >&2; exit 2; }
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >build/fuzz/build.log 2>&1 ||
  { tail -40 build/fuzz/build.log; echo "fuzz: the build failed (build/fuzz/build.log)" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One line of the run's figures: its inputs, runs, new units and peak memory.
figures() {
  grep -oE 'seed corpus: files: [0-9]+|stat::(number_of_executed_units|new_units_added|peak_rss_mb): *[0-9]+' "$1" |
    sed -E 's/seed corpus: files: /inputs: /; s/stat::number_of_executed_units: */runs: /; s/stat::new_units_added: */new units: /;
            s/stat::peak_rss_mb: *([0-9]+)/peak RSS: \1 MB/' | paste -sd, | sed 's/,/, /g'
}

# The check's runs without address randomisation where the system allows
# it: the harnesses' paths follow the addresses of the host's objects a
# little, so a run is then the same again on the same machine.
fixed_addresses=()
[ "$mode" = check ] && setarch -R true 2>/dev/null && fixed_addresses=(setarch -R)

failed=()
for h in "${harnesses[@]}"; do
  found=fuzz/found/$h
  mkdir -p "$found"
  log=build/fuzz/$h.log
  if [ "$mode" = check ]; then
    # The inputs by name, seeds first, given as a list: libFuzzer would take
    # a folder's files in the file system's order, which differs by machine.
    # Paths are relative to the checkout, where the harnesses work too.
    work=build/fuzz/check/$h
    rm -rf "$work"
    mkdir -p "$work/corpus"
    : >"$work/inputs"
    for folder in build/fuzz/fuzz-seeds/"$h" fuzz/regressions/"$h"; do
      [ -d "$folder" ] || continue
      while IFS= read -r -d '' f; do
        n=$(wc -l <"$work/inputs")
        cp "$f" "$work/input-$n"
        echo "$work/input-$n" >>"$work/inputs"
      done < <(find "$folder" -maxdepth 1 -type f -print0 | LC_ALL=C sort -z)
    done
    paste -sd, "$work/inputs" | tr -d '\n' >"$work/list"
    echo "== fuzz $h: ${check_runs[$h]} runs from seed $check_seed =="
    # No reloading of the corpus, which libFuzzer does by the clock; a
    # longer timeout than exploring, for slower machines.
    if "${fixed_addresses[@]}" build/fuzz/bin/fuzz_"$h" -seed="$check_seed" -runs="${check_runs[$h]}" -reload=0 -seed_inputs=@"$work/list" \
        -rss_limit_mb=2048 -timeout=30 -artifact_prefix="$found"/ -print_final_stats=1 "$work/corpus" >"$log" 2>&1; then
      figures "$log"
    else
      tail -50 "$log"
      echo "fuzz $h: found a problem, kept in $found" >&2
      failed+=("$h")
    fi
  else
    corpus=build/fuzz/corpus/$h
    mkdir -p "$corpus"
    cp -n build/fuzz/fuzz-seeds/"$h"/* "$corpus"/ 2>/dev/null || true
    echo "== fuzz $h for ${seconds}s =="
    build/fuzz/bin/fuzz_"$h" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$found"/ -print_final_stats=1 "$corpus" >"$log" 2>&1 ||
      { tail -50 "$log"; echo "fuzz $h: found a problem, kept in $found" >&2; exit 1; }
    figures "$log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: problems found by ${failed[*]}" >&2
  exit 1
fi
