#pragma once

// The vector instructions that hot loops may use, and the one place that asks the processor
// which it has. Each loop is written once, portably, and compiled again inside functions marked
// for a wider level; the widest level this processor runs is chosen once, when first asked.
//
// KORVELNA_X86_VECTORS: the x86 intrinsics are here (x86-64, GCC or Clang); elsewhere only the
// portable forms are built and the compiler vectorises them for the baseline of the target.
// KORVELNA_AVX512_FORMS: the AVX-512 forms are built too; -DKORVELNA_AVX512=OFF leaves them out,
// so that the next widest forms can be measured on a processor that has AVX-512.
#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12 takes the headers' deliberately undefined registers for uninitialised ones.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
#define KORVELNA_X86_VECTORS 1
#ifndef KORVELNA_NO_AVX512
#define KORVELNA_AVX512_FORMS 1
#endif
// A function compiled for a level: a loop inlined into it is vectorised for that level.
#define KORVELNA_FOR_SSSE3 __attribute__((target("ssse3")))
#define KORVELNA_FOR_AVX2 __attribute__((target("avx2")))
#define KORVELNA_FOR_AVX512 __attribute__((target("arch=x86-64-v4")))
#define KORVELNA_FOR_AVX512_VBMI __attribute__((target("arch=x86-64-v4,avx512vbmi")))
#endif

// A loop body that each level's function takes in whole, so that it is compiled for that level.
#if defined(__GNUC__)
#define KORVELNA_LOOP_BODY inline __attribute__((always_inline))
#else
#define KORVELNA_LOOP_BODY inline
#endif

namespace platform {

// How wide the vectors are that a loop's form uses; each level has every instruction of the
// levels below it, as every processor that has the wider ones does.
enum class VectorLevel {
  Portable,    // what the compiler makes of the plain loop for the target's baseline
  Ssse3,       // byte shuffles in 128 bits
  Avx2,        // 256 bits
  Avx512,      // 512 bits: AVX-512 F, BW, CD, DQ and VL (x86-64-v4)
  Avx512Vbmi,  // and byte permutations across all 64 bytes
};

// The widest level this processor runs and this build has forms for; asked of the processor
// once.
VectorLevel VectorLevelHere();

// The name of a level, for reports and test messages.
const char* VectorLevelName(VectorLevel level);

}  // namespace platform
