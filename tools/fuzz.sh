#!/usr/bin/env bash
# The libFuzzer targets of fuzz/, built with Debian's clang into build/fuzz (AddressSanitizer and
# UBSan on), each started from its seed corpus in fuzz/corpus/<target>.
#
#   tools/fuzz.sh build                 configure (once) and build every target
#   tools/fuzz.sh brief TARGET          a short, bounded run (./test runs this for every target)
#   tools/fuzz.sh long [SECONDS] [JOBS] every target at once for SECONDS (default 3600), JOBS workers each;
#                                       new inputs go to build/fuzz/found/<target>, findings to
#                                       build/fuzz/findings/<target>; prints each target's run count
#   tools/fuzz.sh list                  the targets
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
targets=(save_record lang_file heroes_catalog monsters_catalog items_catalog prices_catalog standin_files store_file packed_text)
BRIEF_RUNS=20000
BRIEF_SECONDS=20

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"  # fontconfig keeps a few bytes for the process's life
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

case "${1:-}" in
  build)
    if [[ ! -f "$build/build.ninja" ]]; then
      # -O1 with line tables only: fast to build, fast enough to fuzz, and stack traces name lines.
      cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= \
        -DCMAKE_C_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DHEROFOLD_FUZZ=ON -DHEROFOLD_TESTS=OFF -DHEROFOLD_BENCH=OFF >/dev/null
    fi
    cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets
    ;;
  brief)
    target="$2"
    binary="$build/fuzz/fuzz_$target"
    [[ -x "$binary" ]] || { echo "no $binary: run tools/fuzz.sh build first" >&2; exit 1; }
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    # New inputs go to the scratch folder; the committed corpus is only read. A fixed seed makes the
    # brief run the same every time: a finding fails ./test for everyone, never now and then.
    "$binary" -seed=1 -runs="$BRIEF_RUNS" -max_total_time="$BRIEF_SECONDS" -max_len=65536 -timeout=10 \
      -artifact_prefix="$scratch/" "$scratch" "$root/fuzz/corpus/$target" >"$scratch/output.txt" 2>&1 ||
      { cat "$scratch/output.txt"; exit 1; }
    grep -E "^Done [0-9]+ runs" "$scratch/output.txt"
    ;;
  long)
    seconds="${2:-3600}"
    jobs="${3:-1}"
    parallel=()
    if ((jobs > 1)); then parallel=(-jobs="$jobs" -workers="$jobs"); fi
    # Every target at once; each with JOBS workers of its own.
    for target in "${targets[@]}"; do
      mkdir -p "$build/found/$target" "$build/findings/$target"
      (cd "$build/findings/$target" &&
        "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -print_final_stats=1 \
          "${parallel[@]}" -artifact_prefix="$build/findings/$target/" \
          "$build/found/$target" "$root/fuzz/corpus/$target" >"$build/findings/$target/output.txt" 2>&1) &
    done
    wait
    for target in "${targets[@]}"; do
      # A target stops at its first finding: its count is the runs until then.
      runs="$(cat "$build/findings/$target"/output.txt "$build/findings/$target"/fuzz-*.log 2>/dev/null |
        sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ sum += $1 } END { print sum + 0 }' || true)"
      found="$(find "$build/findings/$target" -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' | wc -l)"
      echo "$target: ${runs:-0} runs in $seconds s, $found findings"
    done
    ;;
  list)
    printf '%s\n' "${targets[@]}"
    ;;
  *)
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
