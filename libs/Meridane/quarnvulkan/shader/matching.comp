#version 450
// Brute-force matching of 384-bit binary feature descriptors by Hamming distance with a
// ratio test: record i holds (i, best match, best distance / 384), or (best, second best,
// -1) when the best is not clearly better than the second best.

layout(local_size_x = 32, local_size_y = 1, local_size_z = 1) in;

const uint WORDS = 12u;

layout(std430, set = 0, binding = 0) readonly buffer Descriptors1 { uint descriptors1[]; };
layout(std430, set = 0, binding = 1) readonly buffer Descriptors2 { uint descriptors2[]; };

struct Match {
  int id1;
  int id2;
  float distance;
};

layout(std430, set = 0, binding = 2) writeonly buffer Matches { Match matches[]; };

layout(push_constant) uniform Sizes {
  uint descriptorSize1;
  uint descriptorSize2;
  float distRatio;
} sizes;

void main() {
  uint i = gl_GlobalInvocationID.x;
  if (i >= sizes.descriptorSize1) return;
  int best = -1;
  int second = -1;
  uint bestDistance = 0xffffffffu;
  uint secondDistance = 0xffffffffu;
  for (uint j = 0u; j < sizes.descriptorSize2; ++j) {
    uint d = 0u;
    for (uint w = 0u; w < WORDS; ++w) {
      d += uint(bitCount(descriptors1[WORDS * i + w] ^ descriptors2[WORDS * j + w]));
    }
    if (d < secondDistance) {
      second = int(j);
      secondDistance = d;
      if (secondDistance <= bestDistance) {
        int t = best;
        best = second;
        second = t;
        uint td = bestDistance;
        bestDistance = secondDistance;
        secondDistance = td;
      }
    }
  }
  if (best >= 0 && second >= 0 && float(bestDistance) <= float(secondDistance) * sizes.distRatio) {
    matches[i] = Match(int(i), best, float(bestDistance) / 384.0);
  } else {
    matches[i] = Match(best, second, -1.0);
  }
}
