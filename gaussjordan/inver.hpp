// INVER: Gauss-Jordan inversion of a square matrix of any order, in place.
#pragma once

#include "textio/textio.hpp"

// Reduces A to the identity by row operations and applies each of them to INV too, so
// that INV leaves as the inverse of A times INV on entry. A zero pivot is replaced by
// the first row below it with a non-zero entry in its column; when there is none the
// run stops with "MATRIZ NO REGULAR". Prints the work after the forward phase, after
// the backward phase and at the end.
void INVER(textio::matrix_ref<textio::REAL> A, textio::matrix_ref<textio::REAL> INV, const int& N);
