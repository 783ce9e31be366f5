#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/system/vector_instructions.h"

// Hot pixel loops, each in the widest vector form this processor runs (cmake/Layers.cmake
// compiles them for vectorisation).
namespace platform {

// Copies count 32-bit pixels from src to dst, skipping those of the sprite key colour.
void KeyedCopyRow32(std::uint32_t* dst, const std::uint32_t* src, int count);
// Same onto a 24-bit row (B, G, R bytes).
void KeyedCopyRow24(std::uint8_t* dst, const std::uint32_t* src, int count);
// Widens count 24-bit pixels (B, G, R bytes) to 32-bit ones.
void WidenRow24To32(std::uint32_t* dst, const std::uint8_t* src, int count);

// Each byte becomes max(byte - amount, floor), taken as a signed difference: one step of
// a fade to dark grey over the channel bytes of 24-bit rows.
void DarkenBytes(std::uint8_t* bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor);

// The loops above as compiled for a level of vectors: each the widest form it has at or below
// that level, so that a form can be held against the portable one.
struct PixelRowForms {
  void (*keyed_copy_32)(std::uint32_t* dst, const std::uint32_t* src, int count);
  void (*widen_24_to_32)(std::uint32_t* dst, const std::uint8_t* src, int count);
  void (*darken)(std::uint8_t* bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor);
};
PixelRowForms PixelRowFormsAt(VectorLevel level);

}  // namespace platform
