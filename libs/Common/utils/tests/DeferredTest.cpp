/*
 * Checks that a Deferred runs its action when the scope ends, normally or through an exception,
 * that dismiss() prevents this, and that an exception from the action itself is logged and goes no
 * further.
 */
#include "Common/utils/Deferred.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Common/utils/testing/LogCapture.h"

namespace quarn::utils {

TEST(Deferred, runsOnScopeExitUnlessDismissed) {
  int runs = 0;
  {
    Deferred guard([&runs] { ++runs; });
  }
  EXPECT_EQ(runs, 1);
  {
    Deferred guard([&runs] { ++runs; });
    guard.dismiss();
  }
  EXPECT_EQ(runs, 1);
}

TEST(Deferred, runsWhileAnExceptionLeavesTheScope) {
  bool ran = false;
  try {
    Deferred guard([&ran] { ran = true; });
    throw std::runtime_error("leaving");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(ran);
}

TEST(Deferred, exceptionsOfTheActionAreLoggedAndSwallowed) {
  testing::LogCapture log;
  // Destructors are noexcept by default, so an exception escaping one would end the process. This
  // covers thrown values of any type, hence the int below.
  EXPECT_NO_THROW({ Deferred guard([] { throw std::runtime_error("disk gone"); }); });
  EXPECT_NO_THROW({ Deferred guard([] { throw 42; }); });
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Caught exception disk gone"), 1u);
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Caught unknown exception"), 1u);
}

}  // namespace quarn::utils
