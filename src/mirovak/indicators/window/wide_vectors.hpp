#pragma once
// Marks a loop-heavy function to be compiled several times, for the wider
// vector units of newer x86-64 processors and for the baseline, the best copy
// picked when the program loads. Only for functions whose arithmetic is
// additions, subtractions, multiplications, divisions and square roots without
// contraction (the build forbids it): those round the same in every vector
// width, so each copy gives the same bits and the output stays the same on
// every machine.

#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MIROVAK_WIDE_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define MIROVAK_WIDE_VECTORS
#endif
