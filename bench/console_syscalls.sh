#!/usr/bin/env bash
# The system calls of console records: strace -c counts them for runs of 1000 and 2000
# records, and the difference is what 1000 records cost: 2000 writes and nothing else.
#
#     bench/console_syscalls.sh BUILD/bin
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "name calls" for each system call of a run of $1 records, sorted by name.
calls() {
  strace -qq -c -o "$work/table" "$bin/console_records" "$1" > /dev/null
  awk '$4 ~ /^[0-9]+$/ && $NF != "total" { print $NF, $4 }' "$work/table" | sort
}
calls 1000 > "$work/a"
calls 2000 > "$work/b"
join -a 1 -a 2 -e 0 -o 0,1.2,2.2 "$work/a" "$work/b" | awk '
  { d = $3 - $2 }
  d != 0 { printf "%-10s %5d more calls for 1000 more records\n", $1, d }
  $1 == "write" { writes = d }
  $1 != "write" { other += d }
  END {
    ok = writes == 2000 && other == 0
    print ok ? "each record: two writes and no other system call" : "each record: NOT two writes alone"
    exit !ok
  }'
