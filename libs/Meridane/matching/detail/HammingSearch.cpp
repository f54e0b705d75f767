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
// Word w of train descriptor j at w * numTrain + j, so that one vector load takes the same word
// of consecutive descriptors.
std::vector<std::uint64_t> wordColumns(const DescriptorWords* train, std::size_t numTrain) {
  constexpr std::size_t kWords = std::tuple_size_v<DescriptorWords>;
  std::vector<std::uint64_t> columns(kWords * numTrain);
  for (std::size_t j = 0; j < numTrain; ++j) {
    for (std::size_t w = 0; w < kWords; ++w) columns[w * numTrain + j] = train[j][w];
  }
  return columns;
}

// The candidates of one step whose bit is set in `closer`, considered one by one in train order
// (distances[lane] belongs to train descriptor first + lane).
void replay(const std::uint64_t* distances, unsigned closer, std::size_t lanes, std::size_t first,
            NearestTwo& result) {
  for (std::size_t lane = 0; lane < lanes; ++lane) {
    if ((closer >> lane) & 1u) {
      consider(static_cast<std::uint32_t>(distances[lane]), first + lane, result);
    }
  }
}

// Eight train descriptors per step, their words stored column by column. Candidates that beat
// the current second distance are rare after the first few, so they are replayed one by one in
// train order, which keeps the tie rules of the scalar search.
__attribute__((target("popcnt,avx512f,avx512vpopcntdq"))) void findNearestTwoAvx512(
    const DescriptorWords* queries, std::size_t numQueries, const DescriptorWords* train,
    std::size_t numTrain, NearestTwo* nearest) {
  constexpr std::size_t kWords = std::tuple_size_v<DescriptorWords>;
  constexpr std::size_t kLanes = 8;
  const std::vector<std::uint64_t> columns = wordColumns(train, numTrain);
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
        replay(lanes, closer, kLanes, j, result);
      }
    }
    for (std::size_t j = blocked; j < numTrain; ++j) {
      consider(hammingDistance(queries[i], train[j]), j, result);
    }
    nearest[i] = result;
  }
}

// The population count of every byte, through a table of the counts of the 16 nibbles.
__attribute__((target("avx2"))) inline __m256i byteCountsAvx2(__m256i bits) {
  const __m256i lowNibbles = _mm256_set1_epi8(0x0f);
  const __m256i nibbleCounts = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i low = _mm256_and_si256(bits, lowNibbles);
  const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bits, 4), lowNibbles);
  return _mm256_add_epi8(_mm256_shuffle_epi8(nibbleCounts, low),
                         _mm256_shuffle_epi8(nibbleCounts, high));
}

// Processors with AVX2 but without AVX-512 have no vector population count; the bytes are
// counted through a nibble table instead. Four train descriptors per vector, two vectors per
// step; the byte counts of the six words (at most 48 per byte) are summed per descriptor by
// one sum of absolute differences against zero. Candidates are replayed as above.
__attribute__((target("popcnt,avx2"))) void nearestTwoAvx2(const DescriptorWords* queries,
                                                           std::size_t numQueries,
                                                           const DescriptorWords* train,
                                                           std::size_t numTrain,
                                                           NearestTwo* nearest) {
  constexpr std::size_t kWords = std::tuple_size_v<DescriptorWords>;
  constexpr std::size_t kLanes = 4;
  constexpr std::size_t kStep = 2 * kLanes;
  const std::vector<std::uint64_t> columns = wordColumns(train, numTrain);
  const std::size_t blocked = numTrain - numTrain % kStep;
  for (std::size_t i = 0; i < numQueries; ++i) {
    __m256i query[kWords];
    for (std::size_t w = 0; w < kWords; ++w) {
      query[w] = _mm256_set1_epi64x(static_cast<long long>(queries[i][w]));
    }
    NearestTwo result;
    for (std::size_t j = 0; j < blocked; j += kStep) {
      __m256i countsA = _mm256_setzero_si256();
      __m256i countsB = _mm256_setzero_si256();
      for (std::size_t w = 0; w < kWords; ++w) {
        const std::uint64_t* column = columns.data() + w * numTrain + j;
        const __m256i wordsA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column));
        const __m256i wordsB =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column + kLanes));
        countsA = _mm256_add_epi8(countsA, byteCountsAvx2(_mm256_xor_si256(query[w], wordsA)));
        countsB = _mm256_add_epi8(countsB, byteCountsAvx2(_mm256_xor_si256(query[w], wordsB)));
      }
      const __m256i distancesA = _mm256_sad_epu8(countsA, _mm256_setzero_si256());
      const __m256i distancesB = _mm256_sad_epu8(countsB, _mm256_setzero_si256());
      const __m256i second = _mm256_set1_epi64x(static_cast<long long>(result.secondDistance));
      const int closer =
          _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(second, distancesA))) |
          (_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(second, distancesB)))
           << kLanes);
      if (closer != 0) {
        alignas(32) std::uint64_t lanes[kStep];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), distancesA);
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes + kLanes), distancesB);
        replay(lanes, static_cast<unsigned>(closer), kStep, j, result);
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
  if (!findNearestTwoAvx2(queries, numQueries, train, numTrain, nearest)) {
    findNearestTwoScalar(queries, numQueries, train, numTrain, nearest);
  }
}

bool findNearestTwoAvx2(const DescriptorWords* queries, std::size_t numQueries,
                        const DescriptorWords* train, std::size_t numTrain, NearestTwo* nearest) {
#if QUARN_HAMMING_X86
  if (__builtin_cpu_supports("avx2")) {
    nearestTwoAvx2(queries, numQueries, train, numTrain, nearest);
    return true;
  }
#else
  (void)queries;
  (void)numQueries;
  (void)train;
  (void)numTrain;
  (void)nearest;
#endif
  return false;
}

}  // namespace quarn::matching::detail
