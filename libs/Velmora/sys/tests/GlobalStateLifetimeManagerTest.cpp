/*
 * Checks how a counted init/finalize pair drives two callbacks. Each test makes its calls in a
 * fixed order and, where callbacks are given, reads from a Counters object in the test body how
 * often they ran. The init callback runs when the count leaves zero and the finalize callback when
 * it returns there, so the order of calls is what is being tested.
 */
#include "Velmora/sys/GlobalStateLifetimeManager.h"

#include <gtest/gtest.h>

namespace velmora::sys {
namespace {

struct Counters {
  int inits = 0;
  int finalizes = 0;
};

// The callbacks keep a reference to counters, so a test must declare its Counters before the
// manager.
GlobalStateLifetimeManager makeManager(Counters& counters) {
  return GlobalStateLifetimeManager([&counters] { ++counters.inits; },
                                    [&counters] { ++counters.finalizes; });
}

TEST(GlobalStateLifetimeManager, firstUserInitialisesAndLastCleansUp) {
  Counters counters;
  GlobalStateLifetimeManager manager = makeManager(counters);
  manager.init();
  EXPECT_EQ(counters.inits, 1);
  manager.init();
  EXPECT_EQ(counters.inits, 1);
  manager.finalize();
  EXPECT_EQ(counters.finalizes, 0);
  manager.finalize();
  EXPECT_EQ(counters.finalizes, 1);
  manager.init();
  EXPECT_EQ(counters.inits, 2);
  manager.finalize();
  EXPECT_EQ(counters.finalizes, 2);
}

TEST(GlobalStateLifetimeManager, unmatchedFinalizeIsIgnored) {
  Counters counters;
  GlobalStateLifetimeManager manager = makeManager(counters);
  manager.finalize();
  EXPECT_EQ(counters.finalizes, 0);
  manager.init();
  EXPECT_EQ(counters.inits, 1);
  manager.finalize();
  // The count is already zero here. If it sank below zero, the next init would only bring it back
  // up and inits would stay at 1.
  manager.finalize();
  EXPECT_EQ(counters.finalizes, 1);
  manager.init();
  EXPECT_EQ(counters.inits, 2);
  manager.finalize();
  EXPECT_EQ(counters.finalizes, 2);
}

TEST(GlobalStateLifetimeManager, emptyFunctionsOnlyCount) {
  GlobalStateLifetimeManager manager(nullptr, nullptr);
  manager.init();
  manager.finalize();
  manager.finalize();
  manager.init();
  SUCCEED();

  Counters counters;
  GlobalStateLifetimeManager onlyFinalize(nullptr, [&counters] { ++counters.finalizes; });
  onlyFinalize.init();
  onlyFinalize.init();
  onlyFinalize.finalize();
  onlyFinalize.finalize();
  EXPECT_EQ(counters.finalizes, 1);
}

TEST(GlobalStateLifetimeManager, destructionDoesNotCleanUp) {
  Counters counters;
  {
    GlobalStateLifetimeManager manager = makeManager(counters);
    manager.init();
  }
  EXPECT_EQ(counters.inits, 1);
  EXPECT_EQ(counters.finalizes, 0);
}

}  // namespace
}  // namespace velmora::sys
