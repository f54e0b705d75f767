/*
 * Fixes the number, size and name of each storage type.
 */
#include "Common/image/StorageType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using quarn::image::StorageType;
using quarn::image::storageTypeToString;

TEST(StorageType, valuesAreStable) {
  // The numbers and the four-byte size must stay as they are, since code that holds a type as a
  // plain integer would otherwise read another one.
  EXPECT_EQ(static_cast<std::int32_t>(StorageType::UINT8), 0);
  EXPECT_EQ(static_cast<std::int32_t>(StorageType::UINT16), 1);
  EXPECT_EQ(static_cast<std::int32_t>(StorageType::FLOAT32), 2);
  EXPECT_EQ(static_cast<std::int32_t>(StorageType::INT32), 3);
  EXPECT_EQ(sizeof(StorageType), 4u);
}

TEST(StorageType, toString) {
  struct Case {
    std::int32_t value;
    std::string expected;
  };
  // Values past either end, such as 4 and -1, give "unknown".
  const Case cases[] = {{0, "uint8"},   {1, "uint16"},  {2, "float32"}, {3, "int32"},
                        {4, "unknown"}, {7, "unknown"}, {-1, "unknown"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(storageTypeToString(static_cast<StorageType>(c.value)), c.expected);
  }
}

}  // namespace
