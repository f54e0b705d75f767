/*
 * Checks the two modes of BufferEncryptor: built with false it passes bytes through unchanged,
 * built with true it encodes to padded Base64 and decodes it back, skipping whitespace.
 */
#include "infrastructure/json_storage/BufferEncryptor.h"

#include <gtest/gtest.h>

#include "testing/QtPrinters.h"

namespace json_storage {
namespace {

TEST(BufferEncryptor, offLeavesBytesAsTheyAre) {
  const BufferEncryptor plain(false);
  // Eight characters of JSON and one 0xff byte, so text that is not valid UTF-8 must pass through
  // too.
  const QByteArray text("{\"a\": 1}\xff", 9);
  EXPECT_EQ(plain.encrypt(text), text);
  EXPECT_EQ(plain.decrypt(text), text);
}

TEST(BufferEncryptor, onIsStandardBase64BothWays) {
  const BufferEncryptor base64(true);
  const struct {
    QByteArray bytes;
    QByteArray text;
  } cases[] = {
      {QByteArray(), QByteArray()},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {QByteArray("\xfb\xff\x00\xc3", 4), "+/8Aww=="},  // not UTF-8, uses both extra letters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(base64.encrypt(c.bytes), c.text);
    EXPECT_EQ(base64.decrypt(c.text), c.bytes);
  }
}

TEST(BufferEncryptor, decodingSkipsLineBreaksAndSpaces) {
  const BufferEncryptor base64(true);
  const QByteArray bytes = QByteArray(200, '\x5a') + "tail";
  QByteArray broken = base64.encrypt(bytes);
  // The later position goes first: inserting at 20 first would shift what position 76 means.
  broken.insert(76, "\n");
  broken.insert(20, " \r\n ");
  EXPECT_EQ(base64.decrypt(broken), bytes);
}

}  // namespace
}  // namespace json_storage
