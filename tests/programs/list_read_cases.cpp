// List-directed READ statements for the end-to-end tests: the case named by CASE runs.
#include <complex>
#include <cstdlib>
#include <cstring>

#include "case_name.hpp"
#include "textio/textio.hpp"

using textio::CON;
using textio::READ;
using textio::WRITE;

namespace {

using test_case::is;

// MANY takes 2.4 million bytes, which static storage holds without straining the stack.
float R, MANY[600000];
std::int32_t I, J, K, M;
// All four characters are data with no terminator, hence the explicit length where C is written
// back.
char C[4];
textio::logical4 L;
std::complex<float> X;

void PROGRAM() {
    if (is("file")) {
        textio::OPEN(30, {.FILE = "in.txt", .STATUS = "OLD"});
        READ(30).item(R).item(I).item(J).item(C).item(L).item(X).end();
        // A new READ starts at the next record, so anything left over on the previous one is not
        // seen here.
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
        // All 600000 values belong to one statement, which continues across records until its
        // items are filled.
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
    test_case::take_name();
    return textio::run(PROGRAM, argc, argv);
}
