#include "UiToolkit/qthelpers/TextHelpers.h"

#include <gtest/gtest.h>

namespace quarn::qthelpers {
namespace {

TEST(TextHelpers, lineBreaksBecomeSpaces) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"one line", "one line"}, {"a\nb", "a b"}, {"a\r\nb", "a  b"}, {"a\rb\n", "a b "}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(convertToSingleLine(c.text).toStdString(), c.expected);
  }
}

}  // namespace
}  // namespace quarn::qthelpers
