#!/usr/bin/env bash
# The main job (examples/run) without a terminal: every pause is answered, every program
# runs to its end, and a program that fails makes the job fail.
#   main_job_test.sh RUN BIN
set -uo pipefail
run=$1
bin=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
out=$(mktemp)
stubs=$(mktemp -d)
trap 'rm -rf "$out" "$stubs"' EXIT

# The real programs on the example data, standard input not a terminal.
bash "$run" "$bin" </dev/null >"$out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the job ended with status $status"
grep -q '^(standard input is not a terminal: every pause is answered with an empty line)' "$out" ||
  fail "the job does not say that it answers the pauses"
# 14 pauses of inversa and 5 of equacio; the stop messages of exproot, inversa and equacio.
[ "$(grep -c 'Pause - Please' "$out")" -eq 19 ] || fail "not every pause was reached"
[ "$(grep -c 'Stop - Program terminated.' "$out")" -eq 3 ] || fail "not every program reached its stop"
if grep -qa 'run-time error\|ended with status' "$out"; then fail "a program failed"; fi

# Programs that are stubs, one of which fails: the job goes on with the rest and fails.
for program in exproot polyroot gaussjordan inversa equacio; do
  printf '#!/bin/sh\necho %s ran\n' "$program" >"$stubs/$program"
done
printf '#!/bin/sh\nexit 3\n' >"$stubs/gaussjordan"
chmod +x "$stubs"/*
bash "$run" "$stubs" </dev/null >"$out" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "a program ended with status 3 and the job succeeded"
grep -q '^(gaussjordan ended with status 3)' "$out" || fail "the failing program is not named"
grep -q '^equacio ran' "$out" || fail "the programs after the failing one did not run"

if [ "$failures" -gt 0 ]; then
  cat "$out"
  exit 1
fi
