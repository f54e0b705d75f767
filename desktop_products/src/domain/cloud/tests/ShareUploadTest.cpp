/*
 * Uploads generated files through ShareToCloudAPI to an S3 test peer that must already be running,
 * and looks in the peer's storage for the result. The transfer works on its own thread, so its
 * callbacks write to atomics while the test runs the event loop. Unlike the API's other calls, an
 * upload still reports its end after its context is gone, and the cancel tests depend on that.
 */
#include "domain/cloud/api/ShareToCloudAPI.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include "domain/core/edition/EditionIdentity.h"
#include "infrastructure/AwsUploader/testing/S3TestPeer.h"

namespace {

using cloud::api::ShareToCloudAPI;
using s3::testing::S3TestPeer;

// Trusts the S3 peer's authority alone.
class PeerTrust : public cloud::interfaces::AuthenticationProviderInterface {
 public:
  QSslConfiguration generateSslConfiguration() override {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // This replaces the default authorities and does not add to them, so a certificate from
    // another authority is refused.
    configuration.setCaCertificates(QSslCertificate::fromData(S3TestPeer::authorityPem()));
    return configuration;
  }
  common::helpers::CommonSettings& developmentSettings() override { return m_development; }

 private:
  common::helpers::CommonSettings m_development{
      edition::noIdentity().name};  // the platform store's, where the peer is named
};

// The callback keeps a pointer to this object, so a Finished must outlive the transfer it is given
// to.
struct Finished {
  std::atomic<int> calls{0};
  std::atomic<bool> ok{false};
  std::function<void(bool)> callback() {
    return [this](bool value) {
      // The result is stored before the count goes up, so a test that sees calls above 0 reads the
      // final value.
      ok = value;
      ++calls;
    };
  }
};

class ShareUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(S3TestPeer::port(), 0) << "the S3Peer fixture is not running";
    ASSERT_TRUE(m_folder.isValid());
    m_endpoint.emplace(edition::noIdentity().name);
  }

  // The size is part of the name, so asking twice for the same size in one test writes the same
  // file again. The QFile is closed on return, before an upload opens it.
  QString file(qint64 bytes) {
    const QString path = m_folder.filePath(QStringLiteral("layer-%1.tif").arg(bytes));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(static_cast<int>(bytes), 'q'));
    return path;
  }
  // The process id keeps test processes that run at the same time from writing to each other's
  // objects.
  QString key(const char* name) const {
    return QStringLiteral("share-%1/%2").arg(QCoreApplication::applicationPid()).arg(name);
  }
  // The upload reads this list by position, so the order is fixed: counted from 0, the object key
  // is entry 5 and the local path entry 6.
  QStringList entries(const QString& key, const QString& path) const {
    return {QString::fromLatin1(S3TestPeer::kAccessKeyId),
            QString::fromLatin1(S3TestPeer::kSecretAccessKey),
            QStringLiteral("token"),
            QStringLiteral("us-east-1"),
            QString::fromLatin1(S3TestPeer::kBucket),
            key,
            path,
            QStringLiteral("https://post.example/ignored")};
  }

  QTemporaryDir m_folder;
  std::optional<S3TestPeer::UseEndpoint> m_endpoint;
  PeerTrust m_trust;
  // Declared last and so destroyed first, while the trust object it points to still exists.
  ShareToCloudAPI m_api{&m_trust};
};

TEST_F(ShareUploadTest, UploadsEntrySixUnderEntryFiveWithoutAReferenceKept) {
  const QString path = file(1'000'000);
  const QString objectKey = key("ortho.tif");
  Finished finished;
  std::atomic<float> last{0};
  QObject context;
  // The returned handle is dropped at once, and the transfer must still run to its end.
  m_api.uploadFileToAWS(entries(objectKey, path), &context, finished.callback(),
                        [&](float fraction) {
                          last = fraction;
                          return true;
                        });
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.calls > 0; }, 60000));
  EXPECT_TRUE(finished.ok);
  EXPECT_EQ(finished.calls, 1);
  EXPECT_FLOAT_EQ(last, 1.0F);
  QFile stored(S3TestPeer::objectPath(objectKey));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll(), QByteArray(1'000'000, 'q'));
}

TEST_F(ShareUploadTest, DestroyingTheContextCancelsTheTransfer) {
  // The size leaves time to cancel: the wait below ends just after 2 percent, about 1.2 of 60
  // million bytes.
  const QString path = file(60'000'000);
  const QString objectKey = key("cancelled.tif");
  Finished finished;
  std::atomic<bool> sending{false};
  {
    QObject context;
    m_api.uploadFileToAWS(entries(objectKey, path), &context, finished.callback(),
                          [&](float fraction) {
                            if (fraction > 0.02F) sending = true;
                            return true;
                          });
    // An early finish also ends the wait, so a failed upload shows at once and not after a minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sending.load() || finished.calls > 0; }, 60000));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.calls > 0; }, 5000));
  EXPECT_FALSE(finished.ok);
  EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(objectKey)));
}

// The transfer's thread starts inside the call, so a small file could be stored before the
// context's end reaches it: a file of many parts cannot.
TEST_F(ShareUploadTest, AContextGoneAtOnceLeavesNoObject) {
  const QString objectKey = key("early.tif");
  Finished finished;
  {
    QObject context;
    m_api.uploadFileToAWS(entries(objectKey, file(60'000'000)), &context, finished.callback(),
                          [](float) { return true; });
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.calls > 0; }, 5000));
  EXPECT_FALSE(finished.ok);
  EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(objectKey)));
}

TEST_F(ShareUploadTest, TooFewEntriesFinishFalse) {
  Finished finished;
  QObject context;
  m_api.uploadFileToAWS({QStringLiteral("a"), QStringLiteral("b")}, &context, finished.callback(),
                        [](float) { return true; });
  // There is no wait here, so the callback must already have run when the call returns.
  EXPECT_EQ(finished.calls, 1);
  EXPECT_FALSE(finished.ok);
}

}  // namespace
