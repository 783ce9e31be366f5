// Asks the processor once which vector instructions it has (and the system, whether it saves
// their registers: the compiler's built-ins check both).
#include "platform/system/vector_instructions.h"

namespace platform {
namespace {

// Tests run from the widest level down and the first match returns, so a new level's test belongs
// above all narrower ones.
VectorLevel AskTheProcessor() {
#ifdef KORVELNA_X86_VECTORS
  // Needed before the checks below in case a static initialiser asks before the run-time library
  // has examined the processor.
  __builtin_cpu_init();
#ifdef KORVELNA_AVX512_FORMS
  // Functions built for x86-64-v4 may use any of these five sets, so lacking one drops the level
  // to AVX2 or lower.
  const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                      __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
                      __builtin_cpu_supports("avx512vl");
  if (avx512 && __builtin_cpu_supports("avx512vbmi")) return VectorLevel::Avx512Vbmi;
  if (avx512) return VectorLevel::Avx512;
#endif
  if (__builtin_cpu_supports("avx2")) return VectorLevel::Avx2;
  if (__builtin_cpu_supports("ssse3")) return VectorLevel::Ssse3;
#endif
  return VectorLevel::Portable;
}

}  // namespace

VectorLevel VectorLevelHere() {
  static const VectorLevel level = AskTheProcessor();
  return level;
}

const char* VectorLevelName(VectorLevel level) {
  switch (level) {
    case VectorLevel::Portable:
      return "portable";
    case VectorLevel::Ssse3:
      return "SSSE3";
    case VectorLevel::Avx2:
      return "AVX2";
    case VectorLevel::Avx512:
      return "AVX-512";
    case VectorLevel::Avx512Vbmi:
      return "AVX-512 VBMI";
  }
  // Reached only by a value outside the enumerators; without a default case the compiler can warn
  // of a level left out.
  return "unknown";
}

}  // namespace platform
