/*
 * Multiplies the size factors of a decoded image under a ceiling, the smaller of physical memory
 * and Eigen's index range, and allocates only when the product fits.
 */
#include "Velmora/ioimage/readers/detail/DecodedBlock.h"

#include <algorithm>
#include <limits>
#include <new>

#include "Velmora/sys/System.h"

namespace velmora::ioimage::readers::detail {
namespace {

// The query answers 1 when it cannot read the figure; no limit then.
constexpr std::uint64_t kUnknownMemorySize = 1;

std::uint64_t physicalMemoryLimit() {
  const std::uint64_t total = sys::system::readMemInfo().totalBytes;
  return total > kUnknownMemorySize ? total : std::numeric_limits<std::uint64_t>::max();
}

}  // namespace

ByteBlock allocateDecodedBlock(std::initializer_list<std::uint64_t> factors) {
  const std::uint64_t limit =
      std::min<std::uint64_t>(physicalMemoryLimit(), std::numeric_limits<Eigen::Index>::max());
  std::uint64_t bytes = 1;
  for (const std::uint64_t factor : factors) {
    // Dividing the limit keeps the test itself from overflowing: with limit 100 and bytes 30,
    // factor 4 throws because 30 exceeds 25. Zero skips the division.
    if (factor != 0 && bytes > limit / factor) {
      throw std::bad_alloc();
    }
    bytes *= factor;
  }
  return ByteBlock(static_cast<Eigen::Index>(bytes));
}

}  // namespace velmora::ioimage::readers::detail
