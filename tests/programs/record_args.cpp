// A stand-in command interpreter: writes each argument after its name as [argument]
// on one line of standard output.
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) line += '[' + std::string(argv[i]) + ']';
    line += '\n';
    return ::write(1, line.data(), line.size()) == static_cast<long>(line.size()) ? 0 : 1;
}
