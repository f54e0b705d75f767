#include "Common/utils/DynamicIndices.h"

namespace quarn {
namespace utils {

template class DynamicIndices<std::uint64_t>;
template class DynamicIndices<std::int64_t>;

}  // namespace utils
}  // namespace quarn
