#include "application/desktop_common/entities/System.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

namespace {

TEST(System, valuesAndSelectorsAreTheLowerCaseKeys) {
  struct Case {
    platform::System system;
    int value;
    const char* selector;
  };
  const Case cases[] = {{platform::System::WINDOWS, 0, "windows"},
                        {platform::System::LINUX, 1, "linux"},
                        {platform::System::OSX, 2, "osx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    EXPECT_EQ(static_cast<int>(c.system), c.value);
    EXPECT_EQ(platform::fileSelector(c.system), c.selector);
  }
  EXPECT_STREQ(QMetaEnum::fromType<platform::System>().valueToKey(1), "LINUX");
}

TEST(System, thisBuildIsForLinux) {
  EXPECT_EQ(platform::currentSystem(), platform::System::LINUX);
}

}  // namespace
