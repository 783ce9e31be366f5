#pragma once
#include <cstdint>

namespace mkdemo {

// A small generator of our own: the standard library's distributions differ between
// implementations, and the content must come out byte for byte the same everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // In [lo, hi], both included.
  int Int(int lo, int hi) { return lo + int(Next() % std::uint64_t(hi - lo + 1)); }
  bool Chance(double p) { return Unit() < p; }
  // A new, independent generator (for one part of a picture, say).
  Rng Fork(std::uint64_t salt) { return Rng(Next() ^ (salt * 0xD1B54A32D192ED03ull)); }

 private:
  std::uint64_t state_;
};

// A stable seed for a named piece of content, so each piece is the same whatever else changes.
constexpr std::uint64_t SeedOf(const char* name, std::uint64_t index = 0) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char* p = name; *p; ++p) h = (h ^ std::uint8_t(*p)) * 1099511628211ull;
  return h ^ (index * 0x9E3779B97F4A7C15ull);
}

// The same, folded to 32 bits for the noise functions.
constexpr std::uint32_t Seed32(const char* name, std::uint64_t index = 0) {
  std::uint64_t h = SeedOf(name, index);
  return std::uint32_t(h ^ (h >> 32));
}

}  // namespace mkdemo
