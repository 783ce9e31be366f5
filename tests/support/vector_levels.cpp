/*
 * Lists the vector levels up to the one this processor reports, relying on enumerators that
 * compare from narrowest to widest.
 */
#include "support/vector_levels.h"

namespace testsupport {

std::vector<platform::VectorLevel> VectorLevelsBeyondPortable() {
  using platform::VectorLevel;
  std::vector<VectorLevel> levels;
  for (VectorLevel level : {VectorLevel::Ssse3, VectorLevel::Avx2, VectorLevel::Avx512, VectorLevel::Avx512Vbmi})
    if (level <= platform::VectorLevelHere()) levels.push_back(level);
  return levels;
}

}  // namespace testsupport
