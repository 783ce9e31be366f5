#pragma once
#include <cstdint>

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

// The forms of the conversion: each runs on a processor that has its instructions.
enum class Yuv420Form {
  Avx512,    // thirty-two pixels a step (AVX-512 BW and VBMI)
  Avx2,      // sixteen pixels a step
  Portable,  // one pixel at a time: the reference the others match exactly
};

// The fastest form on this processor, as this build was made (KORVELNA_AVX512 off leaves the
// widest out, so that the next one can be measured on a machine that has both).
Yuv420Form FastestYuv420Form();
bool Yuv420FormRunsHere(Yuv420Form form);

// Converts to the screen's pixels (B, G, R and a byte of 255) with the BT.601
// coefficients, at the same size. Every picture of a film is converted: the vector forms are
// two to four times as fast as FFmpeg's converter, which stays in use for everything else
// (other formats, scaling, processors with neither).
void Yuv420ToBgrx(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch, Yuv420Form form = FastestYuv420Form());

// Whether Yuv420ToBgrx has a vector form here; without one FFmpeg's converter is the
// faster one.
inline bool Yuv420ToBgrxIsFast() { return FastestYuv420Form() != Yuv420Form::Portable; }

}  // namespace platform
