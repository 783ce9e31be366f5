#pragma once
// The levels of vector forms that this processor runs beyond the portable one, for tests that
// hold each form against the portable form.
#include <vector>

#include "platform/system/vector_instructions.h"

namespace testsupport {

// Narrowest first; empty where only the portable forms run (another processor family, or an
// x86 processor without SSSE3), in which case the test skips and says so.
std::vector<platform::VectorLevel> VectorLevelsBeyondPortable();

// What a test says when it skips for want of a vector form.
inline constexpr const char* kNoVectorFormHere =
    "only the portable forms run on this processor: no vector form to hold against them";

}  // namespace testsupport
