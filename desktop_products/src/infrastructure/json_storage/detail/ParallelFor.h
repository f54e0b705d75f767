#pragma once

#include <cstddef>
#include <functional>

namespace json_storage::detail {

// Calls `work(begin, end)` for consecutive ranges that together cover
// [0, count), on threads of its own and in the calling thread, and returns
// when all are done; what a range throws comes out of the call. Small counts
// run in the calling thread alone. `work` must be safe to call for different
// ranges at once.
void parallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace json_storage::detail
