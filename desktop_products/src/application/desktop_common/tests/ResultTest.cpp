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

TEST(GenericResult, carriesValueThenCode) {
  const GenericResult<int> result{42, Result::INCOMPLETE};
  EXPECT_EQ(result.value, 42);
  EXPECT_EQ(result.result, Result::INCOMPLETE);
  EXPECT_EQ((GenericResult<int>{}.result), Result::SUCCESS);
}

}  // namespace
}  // namespace application
