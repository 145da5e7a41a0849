#!/usr/bin/env bash
# Start-up: each of the five programs' whole run on the data of examples/ (the replies
# to its pauses piped in, its output to the null device) beside an empty, statically
# linked C program: median wall time of many runs and peak resident memory.
#
#     bench/startup.sh BUILD/bin [RUNS]
set -euo pipefail
bin=$(cd "$1" && pwd)
runs=${2:-400}
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A blank line for every pause.
for _ in $(seq 50); do printf '\n'; done > "$work/replies"

# Peak resident memory of one run as /usr/bin/time -v reports it, in KiB.
peak_kib() {
  /usr/bin/time -v "$1" < "$work/replies" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}

read -r base_us _ < <("$bin/startup_runs" "$runs" "$work/replies" "$bin/empty_c")
base_kib=$(peak_kib "$bin/empty_c")
printf '%-12s %10s %7s %8s %7s\n' program 'time/us' ratio 'RSS/KiB' ratio
printf '%-12s %10.1f %7s %8d %7s\n' empty_c "$base_us" - "$base_kib" -
for program in exproot polyroot inversa equacio gaussjordan; do
  mkdir "$work/$program"
  if [ -d "$examples/$program" ]; then cp "$examples/$program"/* "$work/$program"/; fi
  # Each run finds the example files as they were: the programs only read them.
  cd "$work/$program"
  read -r us _ < <("$bin/startup_runs" "$runs" "$work/replies" "$bin/$program")
  kib=$(peak_kib "$bin/$program")
  cd "$work"
  awk -v p="$program" -v us="$us" -v kib="$kib" -v bu="$base_us" -v bk="$base_kib" \
    'BEGIN { printf "%-12s %10.1f %6.2fx %8d %6.2fx\n", p, us, us / bu, kib, kib / bk }'
done
