#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Common/utils/Progress.h"

namespace quarn::bundle {

// Runs `build(k)` for k in [0, count) on up to `numThreads` threads (no more than the process's
// processors or than `count`), asking `progress` with the share done before each item; a false
// answer throws utils::CanceledException. An empty progress asks nothing. A worker's exception is
// rethrown here once all workers have ended. With fewer than two threads the items run in order
// on the calling thread.
void shareOut(std::size_t count, std::uint64_t numThreads, const utils::Progress& progress,
              const std::function<void(std::size_t)>& build);

// Runs `each(i)` for i in [0, count) as shareOut does, `itemsPerShare` items at a time, for items
// too small to be handed out one by one. Each item should write only its own result, so that the
// results are the same on any number of threads.
void forEachItem(std::size_t count, std::size_t itemsPerShare, std::uint64_t numThreads,
                 const std::function<void(std::size_t)>& each);

}  // namespace quarn::bundle
