#pragma once

// Marks a loop-heavy function to be built twice on x86-64: once for every
// such processor and once for those with AVX2, which works out four doubles
// at a time instead of two; the loader picks the one the machine can run.
// Elsewhere the function is built once, as it stands.
#if defined(__x86_64__) && defined(__GNUC__) // gcc and clang alike
#define WIDE_VECTORS __attribute__((target_clones("default", "arch=x86-64-v3")))
#else
#define WIDE_VECTORS
#endif
