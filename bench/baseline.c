/* A program's run reduced to its system calls: the calls listed in CALLS (a file of one
 * macro a line, written by bench/startup.sh from a trace of the program) made in their
 * order and nothing else, from an otherwise empty static C program. What a program's
 * run cannot go below while it makes those calls. */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

static char buffer[65536]; /* the bytes of every read and write: only their count matters */

static void caught(int signal, siginfo_t* info, void* context) {
    (void)signal, (void)info, (void)context;
}

static void on(int signal, int ignored) {
    struct sigaction action = {0};
    if (ignored) {
        action.sa_handler = SIG_IGN;
    } else {
        action.sa_sigaction = caught;
        action.sa_flags = SA_SIGINFO;
    }
    sigaction(signal, &action, 0);
}

#define GETFD(fd) fcntl(fd, F_GETFD);
#define IGNORE(signal) on(signal, 1);
#define CATCH(signal) on(signal, 0);
#define TCGETATTR(fd) { struct termios t; tcgetattr(fd, &t); }
#define GETCWD() getcwd(buffer, 4096);
#define STAT(path) { struct stat s; stat(path, &s); }
#define FSTAT(fd) { struct stat s; fstat(fd, &s); }
#define OPEN(path, flags, mode) open(path, flags, mode);
#define READ(fd, size) if (read(fd, buffer, size) < 0) return 1;
#define WRITE(fd, size) if (write(fd, buffer, size) != size) return 1;
#define CLOSE(fd) close(fd);
#define EXIT(status) _exit(status);

int main(void) {
#include CALLS
}
