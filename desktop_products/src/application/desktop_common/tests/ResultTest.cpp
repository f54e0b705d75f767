/*
 * Checks both ways of building a ResultWrapper: from a text, which makes it FAILED and keeps the
 * text as its message, and from a code, which leaves the message empty.
 */
#include "application/desktop_common/Result.h"

#include <gtest/gtest.h>

namespace application {
namespace {

TEST(ResultWrapper, aFailureTextIsFailed) {
  const ResultWrapper failure(QString("disk full"));
  EXPECT_TRUE(failure == Result::FAILED);
  EXPECT_TRUE(failure != Result::SUCCESS);
  EXPECT_EQ(failure.message, "disk full");
}

TEST(ResultWrapper, aCodeComparesByCodeAndHasNoMessage) {
  const ResultWrapper cancelled(Result::CANCELLED);
  EXPECT_TRUE(cancelled == Result::CANCELLED);
  EXPECT_FALSE(cancelled == Result::FAILED);
  EXPECT_TRUE(cancelled.message.isEmpty());
}

}  // namespace
}  // namespace application
