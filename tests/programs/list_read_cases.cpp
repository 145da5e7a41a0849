// List-directed READ statements for the end-to-end tests: the case named by CASE runs.
#include <complex>
#include <cstdlib>
#include <cstring>

#include "textio/textio.hpp"

using textio::CON;
using textio::READ;
using textio::WRITE;

namespace {

const char* which = "";

bool is(const char* name) { return std::strcmp(which, name) == 0; }

float R, MANY[600000];
std::int32_t I, J, K, M;
char C[4];
textio::logical4 L;
std::complex<float> X;

void PROGRAM() {
    if (is("file")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        READ(30).item(R).item(I).item(J).item(C).item(L).item(X).end();
        READ(30).item(K).item(M).end();
        WRITE(CON).item(R).item(I).item(J).item(std::string_view(C, sizeof C)).item(L).item(X).end();
        WRITE(CON).item(K).item(M).end();
    }
    if (is("first")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        READ(30).item(R).end();
        WRITE(CON).item(R).end();
    }
    if (is("many")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        auto r = READ(30);
        for (float& v : MANY) r.item(v);
        r.end();
    }
    if (is("console")) {
        WRITE(CON).item("N?").end();
        READ(CON).item(I).end();
        WRITE(CON).item(I + 4).end();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (const char* c = std::getenv("CASE")) which = c;
    return textio::run(PROGRAM, argc, argv);
}
