# A trace of one run (strace -s 0) as the calls of bench/baseline.c, one macro a line.
# The C library's own start-up is left out: every static program makes it alike. A call
# the baseline cannot make stops the script.
function args(line) { sub(/^[a-z_0-9]+\(/, "", line); sub(/\) += .*$/, "", line); return line }
{ sub(/^[0-9]+ +/, "") } # the process number of strace -f
/^\+\+\+|^---/ { next }
{ name = $0; sub(/\(.*/, "", name); a = args($0); split(a, f, ", ") }
name ~ /^(execve|brk|arch_prctl|set_tid_address|set_robust_list|rseq|prlimit64|readlink|getrandom|mprotect)$/ { next }
name == "fcntl" && f[2] == "F_GETFD" { print "GETFD(" f[1] ")"; next }
name == "rt_sigaction" { print (a ~ /sa_handler=SIG_IGN/ ? "IGNORE(" : "CATCH(") f[1] ")"; next }
name == "ioctl" && f[2] == "TCGETS" { print "TCGETATTR(" f[1] ")"; next }
name == "getcwd" { print "GETCWD()"; next }
name == "newfstatat" && f[1] == "AT_FDCWD" && f[length(f)] == "0" { print "STAT(" f[2] ")"; next }
name == "newfstatat" && f[2] == "\"\"" && f[length(f)] == "AT_EMPTY_PATH" { print "FSTAT(" f[1] ")"; next }
name == "openat" && f[1] == "AT_FDCWD" { print "OPEN(" f[2] ", " f[3] ", " (4 in f ? f[4] : 0) ")"; next }
name == "read" || name == "write" { print toupper(name) "(" f[1] ", " f[3] ")"; next }
name == "close" { print "CLOSE(" f[1] ")"; next }
name == "exit_group" { print "EXIT(" f[1] ")"; next }
{ print "no baseline call for: " $0 > "/dev/stderr"; failed = 1; exit 1 }
END { if (failed) exit 1 }
