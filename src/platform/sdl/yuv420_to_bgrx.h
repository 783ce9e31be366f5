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

// Converts to the screen's pixels (B, G, R and a byte of 255) with the BT.601
// coefficients, at the same size. Every picture of a film is converted, so this runs with
// AVX-512 (BW and VBMI) where the processor has it: two to three times as fast as
// FFmpeg's converter, which stays in use for everything else (other formats, scaling,
// other processors).
void Yuv420ToBgrx(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch);

// Whether Yuv420ToBgrx has its fast form on this processor; without it FFmpeg's
// converter is the faster one.
bool Yuv420ToBgrxIsFast();

// The same conversion one pixel at a time: the reference the fast form matches exactly.
void Yuv420ToBgrxPortable(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch);

}  // namespace platform
