#pragma once
#include <cstdint>

#include "platform/system/vector_instructions.h"

namespace platform {

// The planes of a 4:2:0 picture in limited ("TV") range, as films are coded: a luma
// plane of width x height and two chroma planes of half the width and height, rounded up.
struct Yuv420Planes {
  const std::uint8_t* y = nullptr;
  const std::uint8_t* u = nullptr;
  const std::uint8_t* v = nullptr;
  int y_pitch = 0;
  int u_pitch = 0;
  int v_pitch = 0;
  int width = 0;
  int height = 0;
};

// Converts to the screen's pixels (B, G, R and a byte of 255) with the BT.601
// coefficients, at the same size. Every picture of a film is converted: the vector forms are
// two to four times as fast as FFmpeg's converter, which stays in use for everything else
// (other formats, scaling, processors with neither). Its forms: thirty-two pixels a step with
// AVX-512 VBMI, sixteen with AVX2, and one at a time, the reference the others match exactly;
// `level` caps the form taken, so that one can be held against another.
void Yuv420ToBgrx(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch, VectorLevel level = VectorLevelHere());

// Whether Yuv420ToBgrx has a vector form here; without one FFmpeg's converter is the
// faster one.
inline bool Yuv420ToBgrxIsFast() { return VectorLevelHere() >= VectorLevel::Avx2; }

}  // namespace platform
