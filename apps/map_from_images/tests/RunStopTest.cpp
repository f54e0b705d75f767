/*
 * Covers both orders of calls: a request made first turns beginCommit false, while one made after
 * a successful beginCommit goes unreported.
 */
#include "map_from_images/RunStop.h"

#include <gtest/gtest.h>

namespace quarn::apps {
namespace {

TEST(RunStop, aRequestCancelsUntilTheCommitBeginsAndIsIgnoredAfter) {
  RunStop early;
  EXPECT_FALSE(early.requested());
  early.request();
  EXPECT_TRUE(early.requested());
  EXPECT_FALSE(early.beginCommit());

  RunStop late;
  EXPECT_TRUE(late.beginCommit());
  late.request();
  EXPECT_FALSE(late.requested());
}

}  // namespace
}  // namespace quarn::apps
