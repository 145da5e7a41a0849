// Runs programs again and again as the start-up script needs them: each in its own
// working directory, standard input from a file, standard output and error to the null
// device, and the programs in turn, one run of each a round, so that a change in the
// machine's load touches them all alike. Prints, for each program, the median wall
// time of a run in microseconds.
//
//     startup_runs ROUNDS INPUT DIRECTORY PROGRAM [DIRECTORY PROGRAM]...
#include <fcntl.h>
#include <spawn.h>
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

struct program {
    const char* directory;
    const char* path;
    std::vector<double> times;
};

// One run; false when it could not start or did not end with status 0.
bool run(program& p, const char* input, bool counted) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, p.directory);
    posix_spawn_file_actions_addopen(&files, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(p.path), nullptr};
    const double start = now_us();
    pid_t pid;
    const bool started = posix_spawn(&pid, p.path, &files, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    if (!started) {
        std::perror(p.path);
        return false;
    }
    int status;
    waitpid(pid, &status, 0);
    const double elapsed = now_us() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: exit status %d\n", p.path, status);
        return false;
    }
    if (counted) p.times.push_back(elapsed);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc % 2 != 1) {
        std::fprintf(stderr, "usage: startup_runs ROUNDS INPUT DIRECTORY PROGRAM [DIRECTORY PROGRAM]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<program> programs;
    for (int i = 3; i < argc; i += 2) programs.push_back({argv[i], argv[i + 1], {}});
    for (int round = 0; round < rounds + rounds / 10; ++round) // the first tenth warms the caches
        for (program& p : programs)
            if (!run(p, argv[2], round >= rounds / 10)) return 1;
    for (program& p : programs) {
        std::nth_element(p.times.begin(), p.times.begin() + static_cast<long>(p.times.size() / 2), p.times.end());
        std::printf("%.1f\n", p.times[p.times.size() / 2]);
    }
    return 0;
}
