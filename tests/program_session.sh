#!/bin/sh
# program_session.sh begin|end [SESSION...]: begins or ends each lasting session of the
# emulators that run the programs under test: the commands named (those of the builds
# whose programs this build runs) and TEXTIO_PROGRAM_SESSION (the test preset
# windows-programs), each once. CTest runs it before the first test and after the last.
action=$1
shift
[ -z "${TEXTIO_PROGRAM_SESSION-}" ] || set -- "$@" "$TEXTIO_PROGRAM_SESSION"
printf '%s\n' "$@" | sort -u | while IFS= read -r session; do
    [ -z "$session" ] || "$session" "$action" || exit 1
done
