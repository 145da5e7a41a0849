/* inversa's console output without the program: its 337 write calls (a line end and a
 * 58-byte row, about the sizes of its records and pause texts), from
 * an otherwise empty static C program. What the start-up of inversa cannot go below
 * while every record takes its two writes. */
#include <unistd.h>

int main(void) {
    static const char row[58] = " 3.0   1.0000    .0000   2.0000   1.0000    .0000   2.000";
    for (int i = 0; i < 168; ++i) {
        if (write(1, "\r\n", 2) != 2 || write(1, row, sizeof row) != (long)sizeof row) return 1;
    }
    return write(1, "\r\n", 2) == 2 ? 0 : 1;
}
