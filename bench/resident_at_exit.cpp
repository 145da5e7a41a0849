// Runs a program once, as the start-up script runs it (in its working directory,
// standard input from a file, standard output and error to the null device), stops it
// at its exit while its memory is still mapped, and prints the resident set size in KiB:
// the larger of the pages its page tables map then (an exact count) and the kernel's
// high-water mark. The peak figure of wait4() is not used: it comes from per-CPU
// counters that may lag the true count by more than a hundred KiB.
//
//     resident_at_exit DIRECTORY INPUT PROGRAM
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The KiB of the first line of /proc/PID/FILE that starts with `key`, or -1.
long kib_of(pid_t pid, const char* file, const char* key) {
    const std::string path = "/proc/" + std::to_string(pid) + "/" + file;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return -1;
    char line[256];
    long kib = -1;
    while (kib < 0 && std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, key, std::strlen(key)) == 0) kib = std::atol(line + std::strlen(key));
    std::fclose(f);
    return kib;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: resident_at_exit DIRECTORY INPUT PROGRAM\n");
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int input = open(argv[2], O_RDONLY), null = open("/dev/null", O_WRONLY);
        if (chdir(argv[1]) != 0 || input < 0 || null < 0) _exit(127);
        dup2(input, 0);
        dup2(null, 1);
        dup2(null, 2);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execl(argv[3], argv[3], static_cast<char*>(nullptr));
        _exit(127);
    }
    int status;
    waitpid(pid, &status, 0); // stopped at its exec
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    long kib = -1;
    int signal = 0; // passed on to the program
    for (;;) {
        ptrace(PTRACE_CONT, pid, nullptr, signal);
        if (waitpid(pid, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
        signal = 0;
        if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
            const long mapped = kib_of(pid, "smaps_rollup", "Rss:"), high = kib_of(pid, "status", "VmHWM:");
            kib = mapped > high ? mapped : high;
        } else {
            signal = WSTOPSIG(status);
        }
    }
    if (kib < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no exit with status 0 measured\n", argv[3]);
        return 1;
    }
    std::printf("%ld\n", kib);
    return 0;
}
