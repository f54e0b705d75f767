#pragma once

// Value noise of the synthetic grounds: a seeded lattice of numbers in [0, 1) smoothly
// interpolated, the same on every platform.

#include <cmath>
#include <cstdint>

namespace quarn::stitching::testing {

inline std::uint64_t mixBits(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A number in [0, 1) for lattice point (i, j) of layer `salt`.
inline double lattice(std::int64_t i, std::int64_t j, std::uint64_t salt) {
  const std::uint64_t h = mixBits(mixBits(static_cast<std::uint64_t>(i) * 0x632be59bd9b4e019ull ^
                                          static_cast<std::uint64_t>(j)) ^
                                  salt);
  return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

// Value noise in [0, 1) on a lattice of one unit.
inline double valueNoise(double x, double y, std::uint64_t salt) {
  const auto fade = [](double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); };
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto i = static_cast<std::int64_t>(fx);
  const auto j = static_cast<std::int64_t>(fy);
  const double u = fade(x - fx);
  const double v = fade(y - fy);
  const double a = lattice(i, j, salt);
  const double b = lattice(i + 1, j, salt);
  const double c = lattice(i, j + 1, salt);
  const double d = lattice(i + 1, j + 1, salt);
  return (a + (b - a) * u) * (1.0 - v) + (c + (d - c) * u) * v;
}

}  // namespace quarn::stitching::testing
