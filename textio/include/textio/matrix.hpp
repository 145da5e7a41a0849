// Arrays with indices from 1, stored column by column: A(I,J) is row I, column J.
#pragma once

#include <cstddef>

namespace textio {

template <class T, int Rows, int Columns>
struct matrix {
    T element[Rows * Columns]{};

    constexpr T& operator()(int i, int j) { return element[(j - 1) * Rows + (i - 1)]; }
    constexpr const T& operator()(int i, int j) const { return element[(j - 1) * Rows + (i - 1)]; }
};

template <class T, int Size>
struct vector {
    T element[Size]{};

    constexpr T& operator()(int i) { return element[i - 1]; }
    constexpr const T& operator()(int i) const { return element[i - 1]; }
};

// A matrix of adjustable size: N rows, leading dimension N, by reference.
template <class T>
struct matrix_ref {
    T* base;
    int leading;

    template <int Rows, int Columns>
    constexpr matrix_ref(matrix<T, Rows, Columns>& m) : base(m.element), leading(Rows) {}
    constexpr matrix_ref(T* b, int n) : base(b), leading(n) {}

    constexpr T& operator()(int i, int j) const { return base[(j - 1) * leading + (i - 1)]; }
};

} // namespace textio
