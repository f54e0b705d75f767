#include "Meridane/matching/detail/HammingSearch.h"

#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define QUARN_HAMMING_X86 1
#endif

namespace quarn::matching::detail {
namespace {

inline std::uint32_t hammingDistance(const DescriptorWords& a, const DescriptorWords& b) {
  return static_cast<std::uint32_t>(
      __builtin_popcountll(a[0] ^ b[0]) + __builtin_popcountll(a[1] ^ b[1]) +
      __builtin_popcountll(a[2] ^ b[2]) + __builtin_popcountll(a[3] ^ b[3]) +
      __builtin_popcountll(a[4] ^ b[4]) + __builtin_popcountll(a[5] ^ b[5]));
}

inline void consider(std::uint32_t distance, std::size_t index, NearestTwo& result) {
  if (distance < result.secondDistance) {
    if (distance <= result.bestDistance) {
      result.secondDistance = result.bestDistance;
      result.secondIndex = result.bestIndex;
      result.bestDistance = distance;
      result.bestIndex = static_cast<std::uint32_t>(index);
    } else {
      result.secondDistance = distance;
      result.secondIndex = static_cast<std::uint32_t>(index);
    }
  }
}

#if QUARN_HAMMING_X86
// Eight train descriptors per step, their words stored column by column. Candidates that beat
// the current second distance are rare after the first few, so they are replayed one by one in
// train order, which keeps the tie rules of the scalar search.
__attribute__((target("popcnt,avx512f,avx512vpopcntdq"))) void findNearestTwoAvx512(
    const DescriptorWords* queries, std::size_t numQueries, const DescriptorWords* train,
    std::size_t numTrain, NearestTwo* nearest) {
  constexpr std::size_t kWords = std::tuple_size_v<DescriptorWords>;
  constexpr std::size_t kLanes = 8;
  std::vector<std::uint64_t> columns(kWords * numTrain);
  for (std::size_t j = 0; j < numTrain; ++j) {
    for (std::size_t w = 0; w < kWords; ++w) columns[w * numTrain + j] = train[j][w];
  }
  const std::size_t blocked = numTrain - numTrain % kLanes;

  for (std::size_t i = 0; i < numQueries; ++i) {
    __m512i query[kWords];
    for (std::size_t w = 0; w < kWords; ++w) {
      query[w] = _mm512_set1_epi64(static_cast<long long>(queries[i][w]));
    }
    NearestTwo result;
    for (std::size_t j = 0; j < blocked; j += kLanes) {
      __m512i distances = _mm512_setzero_si512();
      for (std::size_t w = 0; w < kWords; ++w) {
        const __m512i words = _mm512_loadu_si512(columns.data() + w * numTrain + j);
        distances =
            _mm512_add_epi64(distances, _mm512_popcnt_epi64(_mm512_xor_si512(query[w], words)));
      }
      const __mmask8 closer = _mm512_cmplt_epu64_mask(
          distances, _mm512_set1_epi64(static_cast<long long>(result.secondDistance)));
      if (closer != 0) {
        alignas(64) std::uint64_t lanes[kLanes];
        _mm512_store_si512(lanes, distances);
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
          if ((closer >> lane) & 1u) {
            consider(static_cast<std::uint32_t>(lanes[lane]), j + lane, result);
          }
        }
      }
    }
    for (std::size_t j = blocked; j < numTrain; ++j) {
      consider(hammingDistance(queries[i], train[j]), j, result);
    }
    nearest[i] = result;
  }
}
#endif

}  // namespace

// Debian's x86-64 baseline has no POPCNT instruction, so the scalar search is also cloned for
// processors with it and the loader picks the clone at start-up.
#if QUARN_HAMMING_X86 && !defined(__POPCNT__)
__attribute__((target_clones("popcnt", "default")))
#endif
void findNearestTwoScalar(const DescriptorWords* queries, std::size_t numQueries,
                          const DescriptorWords* train, std::size_t numTrain,
                          NearestTwo* nearest) {
  for (std::size_t i = 0; i < numQueries; ++i) {
    NearestTwo result;
    for (std::size_t j = 0; j < numTrain; ++j) {
      consider(hammingDistance(queries[i], train[j]), j, result);
    }
    nearest[i] = result;
  }
}

void findNearestTwo(const DescriptorWords* queries, std::size_t numQueries,
                    const DescriptorWords* train, std::size_t numTrain, NearestTwo* nearest) {
#if QUARN_HAMMING_X86
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq")) {
    findNearestTwoAvx512(queries, numQueries, train, numTrain, nearest);
    return;
  }
#endif
  findNearestTwoScalar(queries, numQueries, train, numTrain, nearest);
}

}  // namespace quarn::matching::detail
