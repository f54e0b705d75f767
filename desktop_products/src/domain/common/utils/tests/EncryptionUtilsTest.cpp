// The envelope checked against OpenSSL, which shares no code with the cipher
// library used here, and the checks of decryption.

#include "domain/common/utils/EncryptionUtils.h"

#include <gtest/gtest.h>

#include <botan/hash.h>
#include <botan/hex.h>

#include <random>

#include "Common/utils/testing/LogCapture.h"
#include "domain/common/utils/detail/Base64.h"
#include "domain/common/utils/tests/ProtectorTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using protector::testing::ProtectorTest;
using protector::testing::runShell;
using quarn::log::LogLevel;

// The start shared by the ERROR lines of failed decryptions; the reason follows it.
const std::string kPrefix =
    "ERROR: Failed to process corrupted data: original data need to be regenerated, ";

// Upper-case hex, 128 digits for the 64 bytes of SHA-3(512), the form in which the digest opens an
// envelope.
std::string digestHex(const std::string& data) {
  auto hash = Botan::HashFunction::create_or_throw("SHA-3(512)");
  hash->update(data);
  return Botan::hex_encode(hash->final(), true);
}

class EncryptionUtilsTest : public ProtectorTest {
 protected:
  // An envelope whose digest is made anew over the given IV text and
  // ciphertext with this installation's constant: what only someone holding
  // the constant could forge.
  std::string forged(const std::string& ivText, const std::string& ciphertext) {
    const std::vector<std::uint8_t> iv = Botan::hex_decode(ivText);
    // The second line of the key file is the constant, the first the cipher key.
    const std::string constant = keyFileLines()[1].toStdString();
    // The digest covers the raw IV bytes, while the envelope carries the IV as hex text; the
    // ciphertext goes into both unchanged.
    return digestHex(std::string(iv.begin(), iv.end()) + ciphertext + constant) + ivText +
           ciphertext;
  }
};

// Takes the envelope apart by its fixed offsets: digest text at 0 to 127, IV text at 128 to 159,
// ciphertext from 160. OpenSSL gets the key and the constant straight from the key file, so the
// test also pins which line serves which purpose.
TEST_F(EncryptionUtilsTest, openSslDeciphersTheCiphertextAndAgreesOnTheDigest) {
  // The length is given because a plain C string would end at the zero byte. 48 bytes are three
  // full blocks, to which the padding adds a fourth: 160 bytes of header and 64 of ciphertext.
  const std::string value("token \0 with a zero byte and more than one block", 48);
  const std::string envelope = EncryptionUtils::encrypt(value);
  ASSERT_EQ(envelope.size(), 160u + 64u);
  const QList<QByteArray> lines = keyFileLines();
  ASSERT_EQ(lines.size(), 2);
  const QByteArray ivText = QByteArray::fromStdString(envelope.substr(128, 32));
  const QByteArray ciphertext = QByteArray::fromStdString(envelope.substr(160));

  const QByteArray clear =
      runShell("openssl enc -d -aes-256-cbc -K " + QString(lines[0]) + " -iv " + QString(ivText),
               ciphertext);
  EXPECT_EQ(clear, QByteArray::fromStdString(value));

  // The constant enters the digest as its 64 hex digits, not as the bytes they stand for.
  const QByteArray digest = runShell("openssl dgst -sha3-512 -binary",
                                     QByteArray::fromHex(ivText) + ciphertext + lines[1]);
  EXPECT_EQ(digest.toHex().toUpper().toStdString(), envelope.substr(0, 128));
}

TEST_F(EncryptionUtilsTest, envelopeSizesGrowByWholeBlocks) {
  struct Case {
    int valueBytes;
    int envelopeBytes;
  };
  // Padding adds 1 to 16 bytes, so 15 bytes still fit one block (160 + 16 = 176), while 16 bytes
  // need a second (160 + 32 = 192) and 33 bytes a third (160 + 48 = 208).
  for (const Case& c : {Case{1, 176}, Case{15, 176}, Case{16, 192}, Case{33, 208}}) {
    SCOPED_TRACE(c.valueBytes);
    const QByteArray value(c.valueBytes, 'v');
    const QByteArray stored = EncryptionUtils::encryptToBase64(value);
    EXPECT_EQ(QByteArray::fromBase64(stored).size(), c.envelopeBytes);
    EXPECT_EQ(stored, QByteArray::fromBase64(stored).toBase64());  // standard, one line
    EXPECT_EQ(EncryptionUtils::decryptFromBase64(stored), value);
  }
}

// An empty value is stored as empty and read back without any log line. For other values the
// envelopes must differ even when the values are equal, so stored texts cannot be compared to find
// out whether two values are the same.
TEST_F(EncryptionUtilsTest, emptyPassesThroughSilentlyAndEqualValuesGetDifferentEnvelopes) {
  quarn::testing::LogCapture log(LogLevel::VERBOSE);
  EXPECT_TRUE(EncryptionUtils::encryptToBase64(QByteArray()).isEmpty());
  EXPECT_TRUE(EncryptionUtils::decryptFromBase64(QByteArray()).isEmpty());
  EXPECT_TRUE(EncryptionUtils::decrypt(std::string()).empty());
  EXPECT_TRUE(log.lines().empty());

  // Zero bytes at the start and the end show that no step treats the value as a C string.
  const QByteArray value("\0\0refresh\0", 10);
  const QByteArray first = EncryptionUtils::encryptToBase64(value);
  const QByteArray second = EncryptionUtils::encryptToBase64(value);
  EXPECT_NE(first, second);
  EXPECT_EQ(EncryptionUtils::decryptFromBase64(first), value);
  EXPECT_EQ(EncryptionUtils::decryptFromBase64(second), value);
}

// Each case breaks one property of a valid envelope and expects the log line of the check that
// catches it. The lines also fix the order of the checks: an IV that is not hex is reported as
// such although its digest would fail too, and the cipher's own errors appear only for envelopes
// with a matching digest.
TEST_F(EncryptionUtilsTest, damagedEnvelopesReadAsEmptyWithTheirLine) {
  const std::string secret = "bearer-token-secret-value";
  const std::string good = EncryptionUtils::encrypt(secret);
  const std::string ivText = good.substr(128, 32);
  const std::string ciphertext = good.substr(160);
  auto withByte = [&](std::size_t at, char byte) {
    std::string changed = good;
    changed[at] = byte;
    return changed;
  };
  // Only letters change; the decimal digits in the range stay as they are.
  auto lowered = [&](std::size_t from, std::size_t count) {
    std::string changed = good;
    for (std::size_t i = from; i < from + count; ++i) changed[i] = std::tolower(changed[i]);
    return changed;
  };
  // Differs from the present digit whatever that is, so the IV is certain to change.
  const char otherDigit = ivText[5] == '7' ? '8' : '7';
  // The second block deciphered after the first as its IV ends in the padding byte, 7 for 25
  // bytes of secret; that byte of the IV turned by 7 makes it 0, which no padding has.
  ASSERT_EQ(secret.size(), 25u);
  // 25 bytes are one block of 16 and 9 more, which leaves 7 bytes of padding in the second block;
  // 7 ^ 7 is 0.
  std::string zeroPaddingIv = ciphertext.substr(0, 16);
  zeroPaddingIv[15] = static_cast<char>(zeroPaddingIv[15] ^ 7);
  const std::string zeroPaddingIvText = Botan::hex_encode(
      reinterpret_cast<const std::uint8_t*>(zeroPaddingIv.data()), zeroPaddingIv.size(), true);

  struct Case {
    const char* what;
    std::string envelope;
    std::string line;  // empty: the envelope stays valid
  };
  // The digest is compared as text, so its lower-case form fails; the IV is decoded to bytes
  // before it is used, so its lower-case form stays valid. The last two cases need a forged
  // digest, or they would end at the integrity check and not reach the cipher.
  const Case cases[] = {
      {"header only", good.substr(0, 160), kPrefix + "size mismatch.\n"},
      {"shorter than a header", good.substr(0, 12), kPrefix + "size mismatch.\n"},
      {"digest byte", withByte(3, good[3] == 'A' ? 'B' : 'A'), kPrefix + "integrity mismatch.\n"},
      {"ciphertext byte", withByte(170, static_cast<char>(good[170] ^ 1)),
       kPrefix + "integrity mismatch.\n"},
      {"IV digit", withByte(128 + 5, otherDigit), kPrefix + "integrity mismatch.\n"},
      {"IV not hex", withByte(128 + 5, 'G'), kPrefix + "hex_decode: invalid hex character 'G'\n"},
      {"digest in lower case", lowered(0, 128), kPrefix + "integrity mismatch.\n"},
      {"IV in lower case", lowered(128, 32), ""},
      {"not whole blocks", forged(ivText, ciphertext.substr(0, 15)),
       kPrefix + "AES-256/CBC/PKCS7: Ciphertext not a multiple of block size\n"},
      {"bad padding", forged(zeroPaddingIvText, ciphertext.substr(16, 16)),
       kPrefix + "Invalid CBC padding\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quarn::testing::LogCapture log;
    const std::string value = EncryptionUtils::decrypt(c.envelope);
    if (c.line.empty()) {
      EXPECT_EQ(value, secret);
      EXPECT_TRUE(log.lines().empty());
    } else {
      EXPECT_TRUE(value.empty());
      // Compared as a whole list, so a second ERROR line would fail the case as well.
      EXPECT_EQ(log.texts(LogLevel::ERROR), std::vector<std::string>{c.line});
    }
  }
}

TEST_F(EncryptionUtilsTest, storedTextThatIsNoBase64NeverThrowsAndNoSecretIsLogged) {
  const QByteArray secret = "refresh-token-of-the-user";
  const QByteArray stored = EncryptionUtils::encryptToBase64(secret);
  // The cipher key, the constant and the clear value: none of them may turn up in a log line.
  const QList<QByteArray> secrets = keyFileLines() << secret;
  // Captures from the lowest level used here, so that the search below covers more than the
  // errors.
  quarn::testing::LogCapture log(LogLevel::VERBOSE);
  // The stored text is 256 characters for 192 bytes. Half of it is 96 bytes, less than a header;
  // "AAAA" adds three zero bytes to the ciphertext; leaving out four characters moves every field
  // by three bytes. The repeated "QUFB" decodes to 225 times "A", long enough for a header and
  // valid as hex.
  const QByteArray texts[] = {"not base64 at all, with blanks !", stored.left(stored.size() / 2),
                              stored + "AAAA", QByteArray("QUFB").repeated(75), stored.mid(4)};
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_NO_THROW(EXPECT_TRUE(EncryptionUtils::decryptFromBase64(text).isEmpty()));
  }
  EXPECT_EQ(log.count(LogLevel::ERROR), std::size(texts));
  for (const auto& line : log.lines()) {
    for (const QByteArray& hidden : secrets) {
      EXPECT_EQ(line.text.find(hidden.toStdString()), std::string::npos) << line.text;
    }
  }
}

}  // namespace

namespace protector::detail {
namespace {

// Any text, also one with characters outside the alphabet, padding in the
// middle or bytes above 127, decodes to what Qt's lenient decoder gives.
TEST(LenientBase64, agreesWithQtsDecoderOnAnyText) {
  const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Includes "-" and "_", which belong to the URL variant of the alphabet and must be skipped
  // here.
  const QByteArray others = QByteArray("=-_ \n\t*.\0\x80\xff,", 13);
  // A fixed seed, so that a failing round comes back in the next run.
  std::mt19937 random(37);
  for (int round = 0; round < 2000; ++round) {
    QByteArray text;
    // Lengths from 0 to 63 include the empty text and those that end within a group of four.
    const int length = static_cast<int>(random() % 64);
    for (int i = 0; i < length; ++i) {
      const bool other = random() % 8 == 0;
      const QByteArray& from = other ? others : alphabet;
      text += from[static_cast<int>(random() % from.size())];
    }
    // In hex, since the text may hold zero and control bytes.
    SCOPED_TRACE(text.toHex().toStdString());
    const QByteArray qt = QByteArray::fromBase64(text);
    EXPECT_EQ(lenientBase64Decode(text), std::string(qt.constData(), qt.size()));
  }
  const QByteArray canonical = QByteArray("any bytes \0\xff", 12).toBase64();
  EXPECT_EQ(lenientBase64Decode(canonical), std::string("any bytes \0\xff", 12));
}

}  // namespace
}  // namespace protector::detail
