# Windows x86-64, cross-built by the MinGW-w64 compilers of the Debian package
# g++-mingw-w64-x86-64-posix and run under wine64 (Debian package wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(textio_target x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${textio_target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${textio_target}-g++-posix)
set(CMAKE_RC_COMPILER ${textio_target}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${textio_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime is linked in: a program needs no library beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs and tests run through a launcher that keeps wine quiet and gives this build
# a prefix of its own, made by the first run (about ten seconds).
find_program(TEXTIO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CACHE REQUIRED)
find_program(TEXTIO_WINESERVER64 NAMES wineserver64 PATHS /usr/lib/wine NO_CACHE REQUIRED)
set(textio_wine_dir ${CMAKE_BINARY_DIR}/wine)
file(CONFIGURE OUTPUT ${textio_wine_dir}/run @ONLY CONTENT [=[
#!/bin/sh
# Runs a Windows program under wine in this build's own prefix.
export WINEDEBUG=-all WINEPREFIX='@textio_wine_dir@/prefix'
# The first program of a wine session starts the system's services, and they hold its
# streams open until the session ends, seconds after its last program: when no session
# runs, one is begun apart from the caller's streams (making the prefix the first time).
# A session found here may be ending, and then ends the program with it: the tests run
# in a session of their own that lasts (wine/session).
session() {
    for server in $(grep -lx wineserver64 /proc/[0-9]*/comm 2>/dev/null); do
        grep -qzx "WINEPREFIX=$WINEPREFIX" "${server%/comm}/environ" 2>/dev/null && return 0
    done
    return 1
}
if ! session; then
    flock '@textio_wine_dir@/prefix.lock' sh -c '
        [ -f "$WINEPREFIX/system.reg" ] || WINEDLLOVERRIDES="mscoree,mshtml=" "$0" wineboot.exe --init
        "$0" cmd.exe /c exit' '@TEXTIO_WINE64@' </dev/null >/dev/null 2>&1
fi
exec '@TEXTIO_WINE64@' "$@"
]=])
file(CONFIGURE OUTPUT ${textio_wine_dir}/session @ONLY CONTENT [=[
#!/bin/sh
# session begin|end: begins a wine session in this build's prefix that lasts until it is
# ended, or ends it. A run of tests takes one from its first test to its last, so that
# no program starts in a session that is ending (CTest's fixture program_session).
export WINEDEBUG=-all WINEPREFIX='@textio_wine_dir@/prefix'
case ${1-} in
begin)
    # The prefix is made first, and whatever session still runs in it ended (a server
    # lasts only if it starts so); then the server, and the services apart from the
    # caller's streams, which do not hold the lock (-o): a session left running never
    # blocks the next.
    flock -o '@textio_wine_dir@/prefix.lock' sh -c '
        [ -f "$WINEPREFIX/system.reg" ] || WINEDLLOVERRIDES="mscoree,mshtml=" "$0" wineboot.exe --init
        "$1" -k; "$1" -w && "$1" -p && "$0" cmd.exe /c exit' \
        '@TEXTIO_WINE64@' '@TEXTIO_WINESERVER64@' </dev/null >/dev/null 2>&1 ||
        { echo "no lasting wine session in $WINEPREFIX" >&2; exit 1; } ;;
end)
    '@TEXTIO_WINESERVER64@' -k </dev/null >/dev/null 2>&1
    exec '@TEXTIO_WINESERVER64@' -w ;;
*)
    echo "usage: $0 begin|end" >&2
    exit 2 ;;
esac
]=])
foreach(script run session)
  file(CHMOD ${textio_wine_dir}/${script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${textio_wine_dir}/run)
# The command that begins and ends a lasting session of the emulator (tests/CMakeLists.txt).
set(TEXTIO_EMULATOR_SESSION ${textio_wine_dir}/session)
