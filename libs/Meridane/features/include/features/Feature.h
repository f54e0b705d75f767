#pragma once

#include <bitset>
#include <cstdint>

namespace quarn::features {

// Number of bits of an MLDB descriptor as the extractor computes it.
constexpr std::size_t kDescriptorBits = 384;

using Descriptor = std::bitset<kDescriptorBits>;

// One keypoint with its binary descriptor.
struct Feature {
  float x = 0.0f;         // column in pixels of the full-resolution band; pixel i spans [i, i + 1)
  float y = 0.0f;         // row, same convention
  float scale = 1.0f;     // reduction factor of the band before detection, not the keypoint size
  float angle = 0.0f;     // orientation as the detector reports it
  float response = 0.0f;  // detector strength
  std::int32_t octave = 0;
  // Bit 8 b + k is bit k of byte b of the detector's descriptor row, so Hamming distances equal
  // the detector's.
  Descriptor descriptor;
};

}  // namespace quarn::features
