#pragma once

// The x86 vector instructions, for the loops that pick their widest form when the program
// runs. KORVELNA_X86_VECTORS: the intrinsics are here (x86-64, GCC or Clang).
// KORVELNA_AVX512_FORMS: the AVX-512 forms are built too; -DKORVELNA_AVX512=OFF leaves them out,
// so that the next widest forms can be measured on a processor that has it.
#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12 takes the headers' deliberately undefined registers for uninitialised ones.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#define KORVELNA_X86_VECTORS 1
#ifndef KORVELNA_NO_AVX512
#define KORVELNA_AVX512_FORMS 1
#endif
#endif
