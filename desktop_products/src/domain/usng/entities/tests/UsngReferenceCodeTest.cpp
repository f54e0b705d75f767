/*
 * Checks joining and splitting of grid references, including incomplete ones.
 */
#include "domain/usng/entities/UsngReferenceCode.h"

#include <gtest/gtest.h>

namespace {

using usng::UsngReferenceCode;

TEST(UsngReferenceCode, textFormJoinsThePartsThatArePresent) {
  struct Case {
    UsngReferenceCode code;
    const char* expected;
  };
  // Without square letters the digits are still joined, but "18S 2 0" would not split back the
  // same way: "2" would land in squareId.
  const Case cases[] = {
      {{"18S", "UJ", "23487", "06483"}, "18S UJ 23487 06483"},
      {{"18S", "UJ", "", ""}, "18S UJ"},
      {{"18S", "", "", ""}, "18S"},
      {{"18S", "UJ", "234", ""}, "18S UJ"},  // digits only in pairs
      {{"18S", "", "2", "0"}, "18S 2 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.code.toString().toStdString(), c.expected);
  }
}

TEST(UsngReferenceCode, splitAtBlanksAndJoinedAgainGivesTheText) {
  // These texts use single blanks, the form that joining produces; extra blanks would not survive.
  for (const char* text : {"18S UJ 23487 06483", "18S UJ", "18S", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(UsngReferenceCode::fromText(text).toString().toStdString(), text);
  }
  const UsngReferenceCode code = UsngReferenceCode::fromText("04Q FJ 12345 67890");
  // The parts stay text, so the leading zero is kept.
  EXPECT_EQ(code.gridZone, "04Q");
  EXPECT_EQ(code.squareId, "FJ");
  EXPECT_EQ(code.easting, "12345");
  EXPECT_EQ(code.northing, "67890");
}

}  // namespace
