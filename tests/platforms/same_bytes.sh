#!/usr/bin/env bash
# The same bytes on every platform: runs the five programs of a platform's build on a
# fixed set of inputs, beside the native build's programs on the same inputs, and
# compares standard output, standard error, the exit status and the files left in the
# working directory, byte for byte.
#
#     same_bytes.sh [--suffix SUFFIX] NATIVE_BIN PLATFORM_BIN [EMULATOR ARGS...]
#
# NATIVE_BIN and PLATFORM_BIN are the folders holding the programs; the platform's are
# named with SUFFIX (".exe" for Windows) and started through the emulator command, if
# one is given (none for 32-bit x86, qemu-aarch64 for 64-bit ARM, the wine launcher for
# Windows). Prints one line per case and ends with status 0 when every case is the same.
set -euo pipefail

suffix=
if [ "${1-}" = --suffix ]; then
  suffix=$2
  shift 2
fi
if [ $# -lt 2 ]; then
  sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
native=$(cd "$1" && pwd)
platform=$(cd "$2" && pwd)
shift 2
emulator=("$@")

here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../../examples
data=$here/data
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A pause command that both command interpreters run alike and that leaves a trace in
# the directory: the shell of POSIX systems (COMSPEC unset) and the interpreter that
# COMSPEC names on Windows.
command_reply='mkdir hecho'

# The replies that go on at n pauses, n empty lines, as a printf format.
lines() { printf '\\n%.0s' $(seq "$1"); }

# run SIDE NAME FILES INPUT COMMAND...: one run in a fresh directory holding FILES (a
# folder's files, one file, or - for none) with the bytes of the printf format INPUT on
# standard input; its output, report and status go beside the directory.
run() {
  local side=$1 name=$2 files=$3 input=$4
  shift 4
  local dir=$scratch/$side/$name
  mkdir -p "$dir/work"
  if [ -d "$files" ]; then cp "$files"/* "$dir/work"/; elif [ "$files" != - ]; then cp "$files" "$dir/work"/; fi
  # shellcheck disable=SC2059
  printf "$input" >"$dir/in"
  local status=0
  # A run that hangs is stopped; its status 124 is a failure whatever the other side did.
  (cd "$dir/work" && exec env -u COMSPEC timeout -k 5 60 "$@" <"$dir/in" >"$dir/out" 2>"$dir/err") || status=$?
  echo "$status" >"$dir/status"
}

failures=0
# check NAME PROGRAM FILES INPUT: the case on both sides, and the verdict.
check() {
  local name=$1 program=$2 files=$3 input=$4
  run native "$name" "$files" "$input" "$native/$program"
  run platform "$name" "$files" "$input" "${emulator[@]}" "$platform/$program$suffix"
  local a=$scratch/native/$name b=$scratch/platform/$name differences=()
  for part in out err status; do
    cmp -s "$a/$part" "$b/$part" || differences+=("$part")
  done
  diff -r -q "$a/work" "$b/work" >/dev/null || differences+=(files)
  if [ "$(cat "$a/status")" = 124 ] || [ "$(cat "$b/status")" = 124 ]; then differences+=(timeout); fi
  if [ ${#differences[@]} -eq 0 ]; then
    printf 'same       %s\n' "$name"
    return
  fi
  failures=$((failures + 1))
  printf 'DIFFERENT  %s: %s (status %s here, %s there)\n' "$name" "${differences[*]}" \
    "$(cat "$a/status")" "$(cat "$b/status")"
  for part in out err; do
    if ! cmp -s "$a/$part" "$b/$part"; then
      # The bytes around the first difference, native then platform.
      local at
      # "differ: byte N", or "EOF on FILE after byte N" where one is the start of the other
      at=$(cmp "$a/$part" "$b/$part" 2>&1 | sed -n 's/.* byte \([0-9]*\).*/\1/p' || true)
      at=${at:-1}
      local from=$((at > 17 ? at - 17 : 0))
      printf '  %s: first difference at byte %s\n' "$part" "$at"
      for file in "$a/$part" "$b/$part"; do od -A d -c -j "$from" -N 48 "$file" | sed 's/^/    /'; done
    fi
  done
  diff -r "$a/work" "$b/work" | head -8 | sed 's/^/  /' || true
}

# An emulator's first start may set itself up and say so; that run is not compared.
if [ ${#emulator[@]} -ne 0 ]; then
  (cd "$scratch" && "${emulator[@]}" "$platform/exproot$suffix" >/dev/null 2>&1 </dev/null) || true
fi

# case                       program      input files                      standard input (printf)
check exproot                exproot      -                                ''
check polyroot               polyroot     -                                ''
check gaussjordan            gaussjordan  "$examples/gaussjordan"          ''
check inversa                inversa      "$examples/inversa"              "$(lines 14)"
check equacio                equacio      "$examples/equacio"              "$(lines 5)"
check equacio-exchange       equacio      "$data/equacio-exchange"         "$(lines 5)"
check equacio-general        equacio      "$data/equacio-general"          "$(lines 5)"
check equacio-command        equacio      "$examples/equacio"              "$(lines 2)$command_reply$(lines 4)"
check inversa-command        inversa      "$examples/inversa"              "$command_reply\\n$(lines 13)"
check gaussjordan-no-files   gaussjordan  -                                ''
check gaussjordan-short-b    gaussjordan  "$data/gaussjordan-short-b"      ''
check gaussjordan-singular   gaussjordan  "$data/gaussjordan-singular"     ''
check inversa-no-file        inversa      -                                "$(lines 14)"
check inversa-short          inversa      "$data/inversa-short"            "$(lines 14)"
check inversa-bad-field      inversa      "$data/inversa-bad-field"        "$(lines 14)"
check inversa-last-pivot     inversa      "$data/inversa-last-pivot"       "$(lines 14)"
check inversa-replies-end    inversa      "$examples/inversa"              "$(lines 3)"
check equacio-no-b           equacio      "$examples/equacio/matriz.txt"   "$(lines 5)"
check equacio-bad-field      equacio      "$data/equacio-bad-field"        "$(lines 5)"
check equacio-singular       equacio      "$data/equacio-singular"         "$(lines 5)"
check equacio-last-pivot     equacio      "$data/equacio-last-pivot"       "$(lines 5)"
check equacio-replies-end    equacio      "$examples/equacio"              ''

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) differ from the native build"
  exit 1
fi
