// Linked into each test program of a Windows build: the program's own writes to its
// standard streams are bytes, as textio's are, with no CR added before an LF.
#include <initializer_list>

#include <fcntl.h>
#include <io.h>

namespace {

const bool binary = [] {
    for (int fd : {0, 1, 2}) ::_setmode(fd, _O_BINARY);
    return true;
}();

} // namespace
