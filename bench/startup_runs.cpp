// Runs a program again and again as the start-up script needs it: in the working
// directory, standard input from a file, standard output and error to the null device.
// Prints the median wall time of one run in microseconds and the largest peak resident
// set size in KiB (the figure /usr/bin/time -v shows), from the kernel's accounting.
//
//     startup_runs RUNS INPUT PROGRAM
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

extern char** environ;

namespace {

double now_us() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_runs RUNS INPUT PROGRAM\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times;
    long peak_kib = 0;
    for (int i = 0; i < runs + runs / 10; ++i) {   // the first tenth warms the caches
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, argv[2], O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        char* child_argv[] = {argv[3], nullptr};
        const double start = now_us();
        pid_t pid;
        if (posix_spawn(&pid, argv[3], &files, nullptr, child_argv, environ) != 0) {
            std::perror(argv[3]);
            return 1;
        }
        int status;
        rusage usage;
        wait4(pid, &status, 0, &usage);
        const double elapsed = now_us() - start;
        posix_spawn_file_actions_destroy(&files);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s: exit status %d\n", argv[3], status);
            return 1;
        }
        if (i >= runs / 10) times.push_back(elapsed);
        peak_kib = std::max(peak_kib, usage.ru_maxrss);
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    std::printf("%.1f %ld\n", times[times.size() / 2], peak_kib);
    return 0;
}
