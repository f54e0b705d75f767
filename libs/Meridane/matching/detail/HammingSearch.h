#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace quarn::matching::detail {

// A 384-bit descriptor as six words, bit i of the descriptor in bit i % 64 of word i / 64.
using DescriptorWords = std::array<std::uint64_t, 6>;

constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();
// One above the largest possible distance, so the first candidate always takes a place.
constexpr std::uint32_t kNoDistance = 385;

struct NearestTwo {
  std::uint32_t bestDistance = kNoDistance;
  std::uint32_t secondDistance = kNoDistance;
  std::uint32_t bestIndex = kNoIndex;
  std::uint32_t secondIndex = kNoIndex;
};

// For each query, the two nearest train descriptors in Hamming distance, train descriptors taken
// in order: a candidate at the best distance takes the best place, one at the second distance
// changes nothing. Picks the fastest variant that the processor runs; all give equal results.
void findNearestTwo(const DescriptorWords* queries, std::size_t numQueries,
                    const DescriptorWords* train, std::size_t numTrain, NearestTwo* nearest);

// The variant for processors without vector population counts (one scalar count per word).
void findNearestTwoScalar(const DescriptorWords* queries, std::size_t numQueries,
                          const DescriptorWords* train, std::size_t numTrain, NearestTwo* nearest);

// The variant that findNearestTwo picks on processors with AVX2 but without AVX-512, callable on
// any processor with AVX2 so that it can be checked and measured there too. False, with nothing
// written, when the build or the processor has no AVX2.
bool findNearestTwoAvx2(const DescriptorWords* queries, std::size_t numQueries,
                        const DescriptorWords* train, std::size_t numTrain, NearestTwo* nearest);

}  // namespace quarn::matching::detail
