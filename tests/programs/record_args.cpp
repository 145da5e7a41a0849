// A stand-in command interpreter: writes each argument after its name as [argument]
// on one line of standard output. On Windows a program gets one command line, and an
// interpreter takes what follows its option as the command, as it stands: there the
// line is shown as [option][command].
#include <string>

#include <unistd.h>
#if defined(_WIN32)
#include <windows.h>
#endif

int main(int argc, char** argv) {
    std::string line;
#if defined(_WIN32)
    (void)argc, (void)argv;
    std::string command = GetCommandLineA();
    // The program's own name, quoted or not, and the blank after it.
    std::size_t at = command[0] == '"' ? command.find('"', 1) + 1 : command.find(' ');
    at = at == 0 || at >= command.size() ? command.size() : at + 1;
    const std::size_t option_end = std::min(command.find(' ', at), command.size());
    line = '[' + command.substr(at, option_end - at) + ']';
    if (option_end < command.size()) line += '[' + command.substr(option_end + 1) + ']';
#else
    for (int i = 1; i < argc; ++i) line += '[' + std::string(argv[i]) + ']';
#endif
    line += '\n';
    return ::write(1, line.data(), line.size()) == static_cast<long>(line.size()) ? 0 : 1;
}
