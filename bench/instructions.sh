#!/usr/bin/env bash
# Instructions: each of the five programs' whole run on the data of examples/ (the
# replies to its pauses piped in, its output to the null device), counted by callgrind.
# Counts do not vary from run to run as times do: compare them before and after a change.
#
#     bench/instructions.sh BUILD/bin
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A blank line for every pause.
for _ in $(seq 50); do printf '\n'; done > "$work/replies"

printf '%-12s %14s\n' program instructions
for program in exproot polyroot inversa equacio gaussjordan; do
  mkdir "$work/$program"
  if [ -d "$examples/$program" ]; then cp "$examples/$program"/* "$work/$program"/; fi
  (cd "$work/$program" &&
    valgrind --tool=callgrind --callgrind-out-file="$work/$program.out" "$bin/$program" \
      < "$work/replies" > /dev/null 2> "$work/$program.log") ||
    { echo "$program failed under callgrind:" >&2; cat "$work/$program.log" >&2; exit 1; }
  printf '%-12s %14s\n' "$program" "$(awk '/^summary:/ { print $2 }' "$work/$program.out")"
done
