#pragma once

#include <cstdint>
#include <functional>

namespace velmora::sys {

// Pairs the set-up and clean-up of a library's process-wide state: the
// initialisation function runs when the user count rises from 0 to 1, the
// clean-up function when it falls from 1 to 0. Either function may be empty.
// The destructor does not call the clean-up function.
//
// Not thread-safe: init() and finalize() of one instance must be called from
// one thread at a time.
class GlobalStateLifetimeManager {
 public:
  GlobalStateLifetimeManager(std::function<void()> initFunction,
                             std::function<void()> finalizeFunction);

  // One more user; the first runs the initialisation function.
  void init();
  // One user less; reaching 0 runs the clean-up function. A call without a
  // matching init() does nothing, so that it cannot make the next init()
  // skip the initialisation.
  void finalize();

 private:
  std::int32_t m_count = 0;
  std::function<void()> m_initFunction;
  std::function<void()> m_finalizeFunction;
};

}  // namespace velmora::sys
