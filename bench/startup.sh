#!/usr/bin/env bash
# Start-up: each of the five programs' whole run on the data of examples/ (the replies
# to its pauses from a file, its output to the null device) beside its C baseline, a
# static C program making the same system calls and nothing else (bench/baseline.c with
# the program's calls of bench/calls/): median wall time of many runs, taken in turn;
# and peak resident memory beside an empty static C program's, counted exactly at the
# end of a run.
#
# Where strace exists, each program's calls and its baseline's are traced first and
# compared with bench/calls/PROGRAM.calls: the script stops at any difference. Given
# --write-calls, it writes those files from the programs' traces instead (rebuild the
# baselines then).
#
#     bench/startup.sh BUILD/bin [ROUNDS]
#     bench/startup.sh --write-calls BUILD/bin
set -euo pipefail
write_calls=false
if [ "${1:-}" = --write-calls ]; then write_calls=true; shift; fi
bin=$(cd "$1" && pwd)
rounds=${2:-400}
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A blank line for every pause.
for _ in $(seq 50); do printf '\n'; done > "$work/replies"

programs=(exproot polyroot inversa equacio gaussjordan)
mkdir "$work/empty_c"
for program in "${programs[@]}"; do
  mkdir "$work/$program"
  # The programs only read their files: every run finds them as they were.
  if [ -d "$examples/$program" ]; then cp "$examples/$program"/* "$work/$program"/; fi
done

# The calls of one run of $2 in the directory of program $1, as baseline macros.
calls_of() {
  (cd "$work/$1" && strace -f -s 0 -o "$work/trace" "$2" < "$work/replies" > /dev/null 2>&1)
  awk -f "$here/calls_of.awk" "$work/trace"
}

if $write_calls; then
  for program in "${programs[@]}"; do calls_of "$program" "$bin/$program" > "$here/calls/$program.calls"; done
  exit 0
fi
if command -v strace > /dev/null; then
  for program in "${programs[@]}"; do
    for run in "$program" "${program}_c"; do
      if ! calls_of "$program" "$bin/$run" | diff "$here/calls/$program.calls" - > "$work/difference"; then
        printf '%s: its calls differ from bench/calls/%s.calls (< expected, > traced):\n' "$run" "$program" >&2
        cat "$work/difference" >&2
        printf 'write them anew: bench/startup.sh --write-calls %s\n' "$1" >&2
        exit 1
      fi
    done
  done
else
  echo '(no strace: the programs'"'"' calls are not compared with their baselines'"'"')'
fi

runs=("$work/empty_c" "$bin/empty_c")
for program in "${programs[@]}"; do
  runs+=("$work/$program" "$bin/$program" "$work/$program" "$bin/${program}_c")
done
mapfile -t times < <("$bin/startup_runs" "$rounds" "$work/replies" "${runs[@]}")

# Peak resident memory in KiB, the largest of five runs, each taken at its exit. A run's
# memory is mostly the pages of its image that the kernel maps around each page it
# touches, as far as the page cache holds them: every image is read whole first, so that
# all are measured alike.
peak_kib() {
  cat "$bin/$1" > /dev/null
  for _ in 1 2 3 4 5; do "$bin/resident_at_exit" "$work/$2" "$work/replies" "$bin/$1"; done | sort -n | tail -1
}

empty_kib=$(peak_kib empty_c empty_c)
printf 'rounds: %d; time: median of a run; RSS: peak of five runs (empty static C: %d KiB)\n' "$rounds" "$empty_kib"
printf '%-12s %9s %9s %6s %-8s %8s %6s %-8s\n' program 'time/us' 'C/us' ratio '<=1.1x' 'RSS/KiB' ratio '<=1.2x'
for i in "${!programs[@]}"; do
  awk -v p="${programs[$i]}" -v us="${times[$((2 * i + 1))]}" -v cus="${times[$((2 * i + 2))]}" \
    -v kib="$(peak_kib "${programs[$i]}" "${programs[$i]}")" -v ekib="$empty_kib" '
    function mark(ratio, target) { return ratio <= target ? "pass" : "FAIL" }
    BEGIN {
      t = us / cus; m = kib / ekib
      printf "%-12s %9.1f %9.1f %5.2fx %-8s %8d %5.2fx %-8s\n", p, us, cus, t, mark(t, 1.1), kib, m, mark(m, 1.2)
    }'
done
