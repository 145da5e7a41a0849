#!/usr/bin/env bash
# Start-up: each of the five programs' whole run on the data of examples/ (the replies
# to its pauses piped in, its output to the null device) beside an empty, statically
# linked C program: median wall time of many runs, taken in turn, and peak resident
# memory, counted exactly at the end of a run. writes_only_c is that C program making
# the 337 write calls of inversa's console output and nothing else.
#
#     bench/startup.sh BUILD/bin [ROUNDS]
set -euo pipefail
bin=$(cd "$1" && pwd)
rounds=${2:-400}
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A blank line for every pause.
for _ in $(seq 50); do printf '\n'; done > "$work/replies"

programs=(empty_c exproot polyroot inversa writes_only_c equacio gaussjordan)
pairs=()
for program in "${programs[@]}"; do
  mkdir "$work/$program"
  # The programs only read their files: every run finds them as they were.
  if [ -d "$examples/$program" ]; then cp "$examples/$program"/* "$work/$program"/; fi
  pairs+=("$work/$program" "$bin/$program")
done

# Peak resident memory in KiB, the largest of five runs, each taken at its exit. A run's
# memory is mostly the pages of its image that the kernel maps around each page it
# touches, as far as the page cache holds them: every image is read whole first, so that
# all are measured alike.
peak_kib() {
  cat "$bin/$1" > /dev/null
  for _ in 1 2 3 4 5; do "$bin/resident_at_exit" "$work/$1" "$work/replies" "$bin/$1"; done | sort -n | tail -1
}

mapfile -t times < <("$bin/startup_runs" "$rounds" "$work/replies" "${pairs[@]}")
kibs=()
for program in "${programs[@]}"; do kibs+=("$(peak_kib "$program")"); done
read -r base_us _ <<< "${times[0]}"
printf '%-12s %10s %7s %8s %7s\n' program 'time/us' ratio 'RSS/KiB' ratio
for i in "${!programs[@]}"; do
  read -r us _ <<< "${times[$i]}"
  awk -v p="${programs[$i]}" -v us="$us" -v kib="${kibs[$i]}" -v bu="$base_us" -v bk="${kibs[0]}" \
    'BEGIN { printf "%-12s %10.1f %6.2fx %8d %6.2fx\n", p, us, us / bu, kib, kib / bk }'
done
