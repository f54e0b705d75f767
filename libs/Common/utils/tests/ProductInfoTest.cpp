#include "Common/utils/ProductInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace quarn::product_info;

// One test, so that the initial values are seen before any set call whatever
// order the test runner picks.
TEST(ProductInfo, defaultsThenSetValues) {
  EXPECT_EQ(getApplicationName(), "VelmoraOstrel");
  EXPECT_EQ(getFormattedVersionString(), "00.00.00+0 (0000000)");

  setApplicationName("VelmoraQuillon");
  setFormattedVersionString("01.02.03+4 (abcdef0)");
  EXPECT_EQ(getApplicationName(), "VelmoraQuillon");
  EXPECT_EQ(getFormattedVersionString(), "01.02.03+4 (abcdef0)");

  setApplicationName("");
  EXPECT_EQ(getApplicationName(), "");
  EXPECT_EQ(getFormattedVersionString(), "01.02.03+4 (abcdef0)");

  setApplicationName("VelmoraOstrel");
  setFormattedVersionString("00.00.00+0 (0000000)");
}

}  // namespace
