/*
 * Follows the key file through its life, mostly by way of encryption and decryption. A typical
 * test stores a value, which creates the file, then copies, removes or spoils that file and
 * decrypts again. The value that comes back and the logged lines tell whether the secrets were
 * read again, refused or replaced. The order matters: a value must be stored before the file is
 * touched, or there is nothing to lose.
 */
#include "domain/common/utils/ProtectorKeys.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/utils/testing/LogCapture.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/common/utils/tests/ProtectorTestSupport.h"
#include "testing/QtPrinters.h"

namespace protector {
namespace {

using quarn::log::LogLevel;
using testing::ProtectorTest;

// lstat looks at the path itself, so a link would show its own mode and not that of its target.
// The mask drops the file type and keeps the permission bits.
mode_t modeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0);
  return status.st_mode & 07777;
}

QByteArray contentOf(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mode is set by chmod after writing, because the mode of a newly created file depends on the
// umask. The ASSERT macros return from this function only, not from the calling test.
void writeFile(const std::string& path, const QByteArray& content, mode_t mode) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
  file.close();
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

class ProtectorKeysTest : public ProtectorTest {};

TEST_F(ProtectorKeysTest, firstUseMakesAnOwnerOnlyKeyFileOfRandomSecrets) {
  EXPECT_FALSE(std::filesystem::exists(keyFile()));
  EncryptionUtils::encrypt("value");
  EXPECT_EQ(modeOf(keyFile()), 0600u);
  const QList<QByteArray> lines = keyFileLines();
  const QRegularExpression hex("^[0-9A-F]{64}$");
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(hex.match(QString(lines[0])).hasMatch());
  EXPECT_TRUE(hex.match(QString(lines[1])).hasMatch());
  EXPECT_NE(lines[0], lines[1]);
  // Two lines of 64 digits, each with its newline: 2 * 65 = 130.
  EXPECT_EQ(contentOf(keyFile()).size(), 130);

  // A second draw must differ, or the key would be the same for every installation.
  const Secrets other = makeSecrets();
  EXPECT_NE(QByteArray::fromHex(lines[0]),
            QByteArray(reinterpret_cast<const char*>(other.key.data()), 32));
}

// The new file is another one on disk but holds the same lines, so reading it again must give the
// same secrets and log nothing.
TEST_F(ProtectorKeysTest, aKeyFileMadeAgainWithTheSameSecretsStillReads) {
  const QByteArray stored = EncryptionUtils::encryptToBase64("token");
  const QByteArray content = contentOf(keyFile());
  std::filesystem::remove(keyFile());
  writeFile(keyFile(), content, 0600);
  quarn::testing::LogCapture log;
  EXPECT_EQ(EncryptionUtils::decryptFromBase64(stored), "token");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProtectorKeysTest, withoutTheKeyFileValuesReadAsEmptyAndANewKeyIsMade) {
  const QByteArray stored = EncryptionUtils::encryptToBase64("token");
  const QByteArray before = contentOf(keyFile());
  std::filesystem::remove(keyFile());
  quarn::testing::LogCapture log;
  EXPECT_TRUE(EncryptionUtils::decryptFromBase64(stored).isEmpty());
  // Decryption itself makes the new key and then checks the old envelope against the new constant,
  // hence an integrity mismatch and not a missing key.
  EXPECT_EQ(log.count(LogLevel::ERROR, "integrity mismatch."), 1u);
  EXPECT_EQ(modeOf(keyFile()), 0600u);
  EXPECT_NE(contentOf(keyFile()), before);
  EXPECT_EQ(EncryptionUtils::decryptFromBase64(EncryptionUtils::encryptToBase64("next")), "next");
}

// Each case starts from a good file, spoils it in one way and expects the reason named in the log,
// an empty value and a new owner-only file.
TEST_F(ProtectorKeysTest, keyFilesThatCannotBeTrustedAreReplaced) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path, const QByteArray& validContent)> spoil;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"open to others",
       [](const std::string& path, const QByteArray&) { ::chmod(path.c_str(), 0644); },
       "is open to other users"},
      {"a link to a key",
       [](const std::string& path, const QByteArray& content) {
         // The target is a valid key file with the right mode, so the link alone is the reason for
         // refusal.
         const std::string target = path + ".elsewhere";
         writeFile(target, content, 0600);
         std::filesystem::remove(path);
         std::filesystem::create_symlink(target, path);
       },
       "is a link"},
      {"no key inside",
       [](const std::string& path, const QByteArray& content) {
         // Still two lines of 64 hex digits, but in lower case, which the file format does not
         // allow.
         writeFile(path, content.toLower(), 0600);
       },
       "does not hold a key"},
  };
  // Only root can give a file to another user, so other users run the test without this case.
  if (::geteuid() == 0) {
    cases.push_back({"another user's",
                     [](const std::string& path, const QByteArray&) {
                       ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                     },
                     "is not owned by this user"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored anew in each round, because the round before ended with a different key.
    const QByteArray stored = EncryptionUtils::encryptToBase64("token");
    const QByteArray content = contentOf(keyFile());
    c.spoil(keyFile(), content);
    {
      quarn::testing::LogCapture log;
      EXPECT_TRUE(EncryptionUtils::decryptFromBase64(stored).isEmpty());
      const std::vector<std::string> errors = log.texts(LogLevel::ERROR);
      ASSERT_FALSE(errors.empty());
      // Only the first line is compared, since failing to decrypt the old value logs an error of
      // its own.
      EXPECT_EQ(errors.front(),
                "ERROR: Settings protector: the key file " + keyFile() + " " + c.reason +
                    " and is not used; a new key is made.\n");
    }
    // The link must be gone; writing through it would have left it in place and changed the
    // target.
    EXPECT_FALSE(std::filesystem::is_symlink(keyFile()));
    EXPECT_EQ(modeOf(keyFile()), 0600u);
    EXPECT_NE(contentOf(keyFile()), content);
    // Without regard to case, or the old secrets written back in upper case would pass as new
    // after the lower-case round.
    EXPECT_NE(contentOf(keyFile()).toLower(), content.toLower());
  }
}

// If two threads had each made a key, values stored under the one that did not last would fail to
// decrypt after the join.
TEST_F(ProtectorKeysTest, threadsUsingItFirstAtOnceShareOneKey) {
  // Sized before the threads start, so each can write its own element without a lock.
  std::vector<QByteArray> stored(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    threads.emplace_back([&stored, i] {
      stored[i] = EncryptionUtils::encryptToBase64(QByteArray::number(int(i)));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(EncryptionUtils::decryptFromBase64(stored[i]), QByteArray::number(int(i)));
  }
}

}  // namespace
}  // namespace protector
