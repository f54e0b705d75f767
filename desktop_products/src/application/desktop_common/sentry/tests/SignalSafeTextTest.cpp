/*
 * Checks the signal-safe formatting against Qt's dates and against literal texts, at the limits of
 * the integer types and of the buffer.
 */
#include "application/desktop_common/sentry/detail/SignalSafeText.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdint>
#include <limits>
#include <string>

namespace vlm::sentry::detail {
namespace {

TEST(SignalSafeText, utcTimesAgreeWithQt) {
  // Covers both sides of the epoch, 29 February and 1 March 2000, 29 February 2024, the years 1900
  // and 2100, which have no leap day, the last second of 9999, and the step past 2^31 - 1.
  const std::int64_t cases[] = {
      0,           1,          -1,           86399,       86400,          951782400,  951868800,
      1712322429,  4102444800, 253402300799, -2208988800, -86400 * 366LL, 1709164800, 2147483647LL,
      2147483648LL};
  for (const std::int64_t seconds : cases) {
    SCOPED_TRACE(seconds);
    FixedText<64> text;
    text.appendUtc(seconds);
    EXPECT_EQ(std::string(text.data()),
              QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate).toStdString());
  }
}

TEST(SignalSafeText, numbers) {
  FixedText<128> text;
  // The minimum of two digits pads 7 to 07.
  text.appendDecimal(0).append(" ").appendDecimal(7, 2).append(" ").appendDecimal(
      std::numeric_limits<std::uint64_t>::max());
  text.append(" ").appendSigned(-42).append(" ").appendSigned(
      std::numeric_limits<std::int64_t>::min());
  text.append(" ").appendHex(0).append(" ").appendHex(0xdeadbeef);
  EXPECT_STREQ(text.data(), "0 07 18446744073709551615 -42 -9223372036854775808 0x0 0xdeadbeef");
}

TEST(SignalSafeText, whatExceedsTheCapacityIsDropped) {
  FixedText<8> text;
  text.append("0123456789");
  // Eight bytes hold seven characters and the terminator.
  EXPECT_STREQ(text.data(), "0123456");
  EXPECT_EQ(text.size(), 7u);
}

}  // namespace
}  // namespace vlm::sentry::detail
