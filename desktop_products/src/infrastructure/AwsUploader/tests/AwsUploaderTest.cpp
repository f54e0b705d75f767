/*
 * Runs uploads and removals against a local S3 peer over TLS and checks them from three sides:
 * what the callbacks and the handle report, which object files the peer holds, and what the
 * uploader and the peer log. Each test points the edition's settings at the peer, or at a proxy
 * that cuts connections, before it makes an uploader, and then blocks on an Outcome until the
 * uploader's thread has called finished. What the callbacks write to is declared before the
 * uploader, so that it is destroyed after it. The peer's log is searched by key, so each upload
 * needs a key of its own.
 */
#include "infrastructure/AwsUploader/AwsUploader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/edition/EditionIdentity.h"
#include "infrastructure/AwsUploader/testing/S3TestPeer.h"

namespace {

using quarn::log::LogLevel;
using s3::testing::CuttingProxy;
using s3::testing::S3TestPeer;
using namespace std::chrono_literals;

// 5 MiB (5 * 1024 * 1024), the size from which an upload is expected to go in parts. The sizes and
// part counts below are derived from it, so it must agree with the uploader's own part size.
constexpr qint64 kPart = 5'242'880;

// What one upload reported, filled from the uploader's thread.
class Outcome {
 public:
  // The callback holds a bare pointer to this Outcome, which must therefore outlive the transfer.
  // The mutex member rules out copies and moves, so the pointer cannot go stale in that way.
  std::function<bool(float)> progress() {
    return [this](float fraction) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_progress.push_back(fraction);
      return false;  // not read: the transfer goes on
    };
  }
  std::function<void(bool)> finished() {
    return [this](bool ok) {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Counted rather than flagged, so that a second call of finished shows up in the tests that
      // expect exactly one.
      ++m_finishedCalls;
      m_ok = ok;
      // Notified with the lock still held: a waiter needs the mutex to return, so it cannot go on
      // to destroy the condition variable while notify_all is running.
      m_condition.notify_all();
    };
  }
  // Returns false when the limit passes first. The predicate covers a finish that came before the
  // wait began, as well as spurious wakeups.
  bool wait(std::chrono::milliseconds limit = 180s) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_condition.wait_for(lock, limit, [this] { return m_finishedCalls > 0; });
  }
  // Also false while the upload is still running, so it tells a result only after wait() has
  // returned true.
  bool ok() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ok;
  }
  int finishedCalls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishedCalls;
  }
  std::vector<float> progressValues() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_progress;
  }

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_condition;
  std::vector<float> m_progress;
  int m_finishedCalls = 0;
  bool m_ok = false;
};

// SHA-256 in hex, read through the device so that a 200 MB file is not held in memory. A file that
// cannot be opened gives an empty array, while an empty file gives 64 digits; a missing object
// thus never equals a stored one of size 0.
QByteArray fileHash(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return hash.result().toHex();
}

class AwsUploaderTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The port reads as 0 when the peer's
  // folder is not set in the environment or its port file cannot be read.
  void SetUp() override {
    ASSERT_GT(S3TestPeer::port(), 0) << "the S3Peer fixture is not running";
    ASSERT_TRUE(m_folder.isValid());
  }

  // A key of its own for each upload of each test program run.
  QString freshKey(const QString& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The second upload in a test named CancelX, run as process 4711, gets
    // "uploader-4711/CancelX-2/name". Slashes in the test's name are replaced so that it stays one
    // level of the key.
    return QStringLiteral("uploader-%1/%2-%3/%4")
        .arg(QCoreApplication::applicationPid())
        .arg(QString::fromLatin1(info->name()).replace(QLatin1Char('/'), QLatin1Char('_')))
        .arg(++m_keys)
        .arg(name);
  }

  // The size seeds the generator, so equal sizes give equal bytes at the same path. Pseudo-random
  // content makes a swapped or repeated part change the file's hash. Returns an empty path if the
  // file cannot be created.
  QString makeFile(qint64 bytes) {
    const QString path = m_folder.filePath(QStringLiteral("file-%1.bin").arg(bytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    std::mt19937_64 random(static_cast<std::uint64_t>(bytes));
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 left = bytes; left > 0;) {
      auto* words = reinterpret_cast<std::uint64_t*>(chunk.data());
      for (int i = 0; i < chunk.size() / 8; ++i) words[i] = random();
      // The last piece may be shorter than the chunk: 12,000,000 bytes are written as 11 chunks of
      // 1,048,576 and a rest of 465,664. Size 0 skips the loop and leaves an empty file.
      const qint64 n = std::min<qint64>(left, chunk.size());
      file.write(chunk.constData(), n);
      left -= n;
    }
    return path;
  }

  // The defaults are what the peer accepts; tests swap in a wrong secret or no authority to be
  // refused. The edition name must be the one given to UseEndpoint, since the endpoint travels
  // through that edition's settings.
  static std::unique_ptr<AwsUploader> makeUploader(
      const QString& secret = QString::fromLatin1(S3TestPeer::kSecretAccessKey),
      const QByteArray& authorities = S3TestPeer::authorityPem()) {
    return std::make_unique<AwsUploader>(
        AwsUploader::Settings{QString::fromLatin1(S3TestPeer::kAccessKeyId), secret,
                              QStringLiteral("session-token-7f3a"), QStringLiteral("us-east-1")},
        ::common::helpers::CommonSettings(edition::noIdentity().name), authorities);
  }

  // Looks at the peer's own file on disk, so the answer does not depend on what the uploader
  // reported.
  static bool stored(const QString& key) { return QFile::exists(S3TestPeer::objectPath(key)); }

  QTemporaryDir m_folder;
  int m_keys = 0;
};

TEST_F(AwsUploaderTest, StoresFilesOfEverySizeWholeOrInParts) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  // Both sides of the part limit are covered: the first three sizes go as one PUT, then come 1, 2,
  // 3 and 39 parts.
  const qint64 sizes[] = {0, 1, kPart - 1, kPart, kPart + 1, 12'000'000, 200'000'000};
  for (const qint64 size : sizes) {
    SCOPED_TRACE(size);
    const QString path = makeFile(size);
    const QString key = freshKey(QStringLiteral("layer.tif"));
    Outcome outcome;
    auto uploader = makeUploader();
    const auto handle = uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path,
                                         outcome.progress(), outcome.finished());
    ASSERT_TRUE(handle);
    ASSERT_TRUE(outcome.wait());
    // Destroyed before the checks, so that a further finished call made while it shuts down would
    // be counted too. The handle is held here and can still be asked for its status.
    uploader.reset();
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.finishedCalls(), 1);
    EXPECT_EQ(handle->status(), s3::TransferStatus::COMPLETED);
    EXPECT_EQ(fileHash(S3TestPeer::objectPath(key)), fileHash(path));

    const std::vector<float> progress = outcome.progressValues();
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0F);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    const QJsonObject metadata = QJsonDocument::fromJson(S3TestPeer::metadata(key)).object();
    EXPECT_EQ(metadata.value(QStringLiteral("content-type")).toString(),
              QStringLiteral("text/plain"));

    // Rounds up: for 12,000,000 bytes two full parts cover 10,485,760 and a third takes the
    // remaining 1,514,240.
    const int parts = size < kPart ? 0 : static_cast<int>((size + kPart - 1) / kPart);
    EXPECT_EQ(S3TestPeer::countLogLines(key, {"?uploads= 200 "}), parts > 0 ? 1 : 0);
    // The leading ampersand picks the requests where uploadId follows another query parameter, as
    // it does after a part's number. The completing request has it first, after the question mark,
    // and is not counted.
    EXPECT_EQ(S3TestPeer::countLogLines(key, {"&uploadId=", " 200 "}), parts);
  }
}

// A file that cannot be opened must still lead to a finished call, with false, and to one logged
// error.
TEST_F(AwsUploaderTest, MissingFileFinishesFalse) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  quarn::testing::LogCapture log;
  const QString key = freshKey(QStringLiteral("missing.tif"));
  Outcome outcome;
  auto uploader = makeUploader();
  uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key,
                   m_folder.filePath(QStringLiteral("nothing.tif")), outcome.progress(),
                   outcome.finished());
  ASSERT_TRUE(outcome.wait());
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(log.count(LogLevel::ERROR, "AWSUploader: error while transfering. cannot open"), 1U);
  EXPECT_FALSE(stored(key));
}

// Objects are taken back through the same signed client; a key never
// stored or refused by the address rules changes nothing, and a wrong
// secret removes nothing.
TEST_F(AwsUploaderTest, RemoveDeletesStoredObjectsWithValidCredentialsOnly) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  struct Case {
    const char* secret;
    bool removed;
  };
  // The secret applies to the removal alone; the objects are stored with the valid one in both
  // cases, so there is something to delete.
  const Case cases[] = {{S3TestPeer::kSecretAccessKey, true}, {"wrong-secret-91c2", false}};
  const QString path = makeFile(1000);
  const QString bucket = QString::fromLatin1(S3TestPeer::kBucket);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secret);
    const QStringList keys{freshKey(QStringLiteral("ortho.tif")),
                           freshKey(QStringLiteral("dsm.tif"))};
    for (const QString& key : keys) {
      Outcome upload;
      auto uploader = makeUploader();
      uploader->upload(bucket, key, path, upload.progress(), upload.finished());
      ASSERT_TRUE(upload.wait());
      ASSERT_TRUE(stored(key));
    }
    // Opened after the uploads, so it holds the removal's lines only, down to VERBOSE, for the
    // search for secrets below.
    quarn::testing::LogCapture log(LogLevel::VERBOSE);
    Outcome removal;
    auto uploader = makeUploader(QString::fromLatin1(c.secret));
    // With the valid secret the result must be true in spite of the two extra keys, one never
    // stored and one with a ".." segment.
    uploader->remove(bucket, keys + QStringList{freshKey(QStringLiteral("never.tif")), "a/../b"},
                     removal.finished());
    ASSERT_TRUE(removal.wait());
    EXPECT_EQ(removal.ok(), c.removed);
    EXPECT_EQ(removal.finishedCalls(), 1);
    for (const QString& key : keys) EXPECT_EQ(stored(key), !c.removed) << key.toStdString();
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.text.find("wrong-secret-91c2"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("session-token-7f3a"), std::string::npos) << line.text;
    }
  }
}

TEST_F(AwsUploaderTest, UntrustedPeerIsRefusedWithoutRetry) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  quarn::testing::LogCapture log;
  const QString path = makeFile(1000);
  const QString key = freshKey(QStringLiteral("untrusted.tif"));
  Outcome outcome;
  // With no authorities given, the peer's certificate cannot be verified. That must end the
  // transfer at once, unlike a lost connection, which is retried.
  auto uploader = makeUploader(QString::fromLatin1(S3TestPeer::kSecretAccessKey), QByteArray());
  uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path, outcome.progress(),
                   outcome.finished());
  ASSERT_TRUE(outcome.wait());
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(log.count(LogLevel::WARNING, "retrying"), 0U);
  EXPECT_FALSE(stored(key));
}

TEST_F(AwsUploaderTest, ConnectionCutOnceResendsOnlyThatPart) {
  const qint64 size = 12'000'000;
  const qint64 cut = 3'000'000;
  // Made before the endpoint, which needs its port, and so destroyed last, after the uploader has
  // gone.
  CuttingProxy proxy(cut, CuttingProxy::Mode::ONCE);
  ASSERT_GT(proxy.port(), 0);
  S3TestPeer::UseEndpoint endpoint(edition::noIdentity().name, S3TestPeer::endpoint(proxy.port()));
  quarn::testing::LogCapture log;
  const QString path = makeFile(size);
  const QString key = freshKey(QStringLiteral("cut-once.tif"));
  Outcome outcome;
  auto uploader = makeUploader();
  uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path, outcome.progress(),
                   outcome.finished());
  ASSERT_TRUE(outcome.wait());
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(fileHash(S3TestPeer::objectPath(key)), fileHash(path));
  const auto [forwarded, cuts] = proxy.count();
  EXPECT_EQ(cuts, 1);
  // The file once, the cut part's first try again, and TLS and HTTP framing.
  EXPECT_GT(forwarded, size + cut - kPart / 2);
  // Together the bounds allow 12,378,560 to 15,400,000 forwarded bytes for the 12,000,000 byte
  // file.
  EXPECT_LT(forwarded, size + cut + 400'000);
  EXPECT_EQ(log.count(LogLevel::WARNING, "AWSUploader: retrying"), 1U);
  // Three parts, each answered with 200 once: the cut attempt got no such answer, and the parts
  // that had arrived were not sent again.
  EXPECT_EQ(S3TestPeer::countLogLines(key, {"&uploadId=", " 200 "}), 3);
}

TEST_F(AwsUploaderTest, ConnectionCutEveryTimeFailsAndAborts) {
  CuttingProxy proxy(100'000, CuttingProxy::Mode::ALWAYS);
  ASSERT_GT(proxy.port(), 0);
  S3TestPeer::UseEndpoint endpoint(edition::noIdentity().name, S3TestPeer::endpoint(proxy.port()));
  quarn::testing::LogCapture log;
  // A file of exactly kPart is already a multipart upload, so there is one to abort when its only
  // part fails.
  const QString path = makeFile(kPart);  // one part: its retries alone
  const QString key = freshKey(QStringLiteral("cut-always.tif"));
  Outcome outcome;
  auto uploader = makeUploader();
  const auto handle = uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path,
                                       outcome.progress(), outcome.finished());
  ASSERT_TRUE(outcome.wait());
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.finishedCalls(), 1);
  EXPECT_EQ(handle->status(), s3::TransferStatus::FAILED);
  // One first try and three retries make four attempts, and only the retries are announced.
  EXPECT_EQ(log.count(LogLevel::WARNING, "AWSUploader: retrying"), 3U);
  EXPECT_EQ(log.count(LogLevel::ERROR, "AWSUploader: error while transfering. PUT failed"), 1U);
  // The peer refuses aborts (405): the refusal is a warning.
  EXPECT_EQ(S3TestPeer::countLogLines(key, {" 405 "}), 1);
  EXPECT_EQ(log.count(LogLevel::WARNING, "could not be aborted"), 1U);
  EXPECT_FALSE(stored(key));
}

TEST_F(AwsUploaderTest, WrongSecretIsRefusedOnceAndNoSecretIsLogged) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  quarn::testing::LogCapture log(LogLevel::VERBOSE);
  const QString path = makeFile(1000);
  const QString key = freshKey(QStringLiteral("forbidden.tif"));
  Outcome outcome;
  auto uploader = makeUploader(QStringLiteral("wrong-secret-91c2"));
  uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path, outcome.progress(),
                   outcome.finished());
  ASSERT_TRUE(outcome.wait());
  EXPECT_FALSE(outcome.ok());
  // A single 403 in the peer's log shows that the refused PUT was not repeated.
  EXPECT_EQ(S3TestPeer::countLogLines(key, {" 403 "}), 1);
  EXPECT_EQ(log.count(LogLevel::ERROR, "HTTP 403 SignatureDoesNotMatch"), 1U);
  EXPECT_EQ(log.count(LogLevel::WARNING, "retrying"), 0U);
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("wrong-secret-91c2"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("session-token-7f3a"), std::string::npos) << line.text;
  }
  EXPECT_FALSE(stored(key));
}

TEST_F(AwsUploaderTest, CancelEndsWithinASecondAndAborts) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  // Large enough to be still running when cancelled: the 5% awaited below is 10,000,000 bytes,
  // about two parts of 39.
  const QString path = makeFile(200'000'000);
  const QString key = freshKey(QStringLiteral("cancelled.tif"));
  Outcome outcome;
  std::mutex mutex;
  std::condition_variable started;
  bool sending = false;
  auto uploader = makeUploader();
  const auto handle = uploader->upload(
      QString::fromLatin1(S3TestPeer::kBucket), key, path,
      [&](float fraction) {
        std::lock_guard<std::mutex> lock(mutex);
        sending = fraction > 0.05F;
        started.notify_all();
        return true;
      },
      outcome.finished());
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Waits until data is really flowing, so that the cancel hits a multipart upload in progress
    // and not its start.
    ASSERT_TRUE(started.wait_for(lock, 60s, [&] { return sending; }));
  }
  const auto cancelledAt = std::chrono::steady_clock::now();
  handle->cancel();
  ASSERT_TRUE(outcome.wait());
  // The second covers everything up to the finished call, the abort included: the next checks
  // expect the abort's 405 in the peer's log without any further wait.
  EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, 1s);
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(handle->status(), s3::TransferStatus::CANCELED);
  EXPECT_EQ(S3TestPeer::countLogLines(key, {" 405 "}), 1);
  EXPECT_FALSE(stored(key));
}

// A cancel that may come before the transfer has begun must still end in a finished call with
// false, here within five seconds.
TEST_F(AwsUploaderTest, CancelRightAfterStartSendsNothing) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  const QString path = makeFile(1000);
  const QString key = freshKey(QStringLiteral("early.tif"));
  Outcome outcome;
  auto uploader = makeUploader();
  uploader
      ->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path, outcome.progress(),
               outcome.finished())
      ->cancel();
  ASSERT_TRUE(outcome.wait(5s));
  EXPECT_FALSE(outcome.ok());
  EXPECT_FALSE(stored(key));
}

TEST_F(AwsUploaderTest, DestroyingOneUploaderLeavesTheOtherRunning) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  // Six parts, so that the first transfer is still under way when its uploader is destroyed.
  const QString path = makeFile(30'000'000);
  const QString keptKey = freshKey(QStringLiteral("kept.tif"));
  const QString droppedKey = freshKey(QStringLiteral("dropped.tif"));
  Outcome kept;
  Outcome dropped;
  auto first = makeUploader();
  auto second = makeUploader();
  first->upload(QString::fromLatin1(S3TestPeer::kBucket), droppedKey, path, dropped.progress(),
                dropped.finished());
  second->upload(QString::fromLatin1(S3TestPeer::kBucket), keptKey, path, kept.progress(),
                 kept.finished());
  first.reset();
  // Checked without a wait: the destructor may return only after the running transfer has ended
  // and finished has been called.
  EXPECT_EQ(dropped.finishedCalls(), 1);
  EXPECT_FALSE(dropped.ok());
  ASSERT_TRUE(kept.wait());
  EXPECT_TRUE(kept.ok());
  EXPECT_EQ(fileHash(S3TestPeer::objectPath(keptKey)), fileHash(path));
  EXPECT_FALSE(stored(droppedKey));
}

TEST_F(AwsUploaderTest, FinishedMayReleaseTheUploader) {
  S3TestPeer::UseEndpoint endpoint{edition::noIdentity().name};
  const QString path = makeFile(1000);
  const QString key = freshKey(QStringLiteral("released.tif"));
  Outcome outcome;
  auto uploader = std::shared_ptr<AwsUploader>(makeUploader());
  auto finished = outcome.finished();
  uploader->upload(QString::fromLatin1(S3TestPeer::kBucket), key, path, outcome.progress(),
                   [uploader, finished](bool ok) mutable {
                     uploader.reset();  // the last share, as the share client holds it
                     finished(ok);
                   });
  // Drops the test's share while the upload runs, leaving the callback's to be the last. The
  // uploader is then destroyed from within its own finished call, on its own thread, where it
  // cannot wait for that thread to end.
  uploader.reset();
  ASSERT_TRUE(outcome.wait());
  EXPECT_TRUE(outcome.ok());
  EXPECT_TRUE(stored(key));
}

}  // namespace
