// A share through the local cloud service in a build made for it: the
// service hands out S3 credentials of the share's own, its layers land in the
// peer byte for byte, and the finalized shareable is in the history.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/api/ShareToCloudAPI.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/cloud/testing/LocalCloudService.h"

namespace {

using cloud::ShareToCloudStatus;
using cloud::api::ShareToCloudAPI;
using cloud::entities::ShareableProjectData;
using cloud::services::AuthenticationService;
using cloud::testing::LocalCloudService;

constexpr int kWaitMs = 30000;

// Outcome of one share call. An empty status means that the callback has not come, which no
// ShareToCloudStatus value could express.
struct Answer {
  std::optional<ShareToCloudStatus> status;
  ShareableProjectData record;
};

// Blocks on a share call until its callback has set the status or kWaitMs is over. The caller
// passes a function that starts the request with the context and callback given to it, so creating
// and finalizing share one wait. The context is destroyed before the answer that the callback
// refers to.
template <typename Call>
Answer waitFor(Call call) {
  Answer answer;
  QObject context;
  call(&context, [&](ShareToCloudStatus status, ShareableProjectData record) {
    answer.status = status;
    answer.record = record;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.status.has_value(); }, kWaitMs));
  return answer;
}

TEST(LocalCloudShare, aSharedLayerLandsInThePeerByteForByteAndIsInTheHistory) {
  if (!LocalCloudService::builtFor()) GTEST_SKIP() << "a default build trusts no local authority";
  if (Product::instance() == nullptr) application::testing::installTestEdition();
  LocalCloudService service;
  ASSERT_TRUE(service.started());
  // This service and its own peer, not the ones the build names.
  service.use(application::testing::testEditionName());
  {
    common::helpers::CommonSettings development{
        application::testing::testEditionName()};  // the platform store's, which use() fills
    // The compiled-in authorities alone.
    AuthenticationService authentication{QString(), development};
    QSignalSpy signedIn(&authentication, &AuthenticationService::authenticationFinished);
    authentication.logIn(LocalCloudService::kAccount, service.password());
    ASSERT_TRUE(signedIn.wait(kWaitMs));
    ASSERT_EQ(signedIn.at(0).at(0).value<cloud::AuthenticationStatus>(),
              cloud::AuthenticationStatus::SUCCESS);

    ShareToCloudAPI api(&authentication);
    ShareableProjectData project;
    project.name = QStringLiteral("Brighton");
    project.desktopId = QStringLiteral("brighton-1");
    project.coordinateSystem = QStringLiteral("EPSG:32630");
    const Answer created = waitFor([&](QObject* context, auto callback) {
      api.createProject(project, QStringLiteral("VelmoraQuillon"), context, callback);
    });
    // The good outcome of creating a project is IN_PROGRESS, as its layers are still to be
    // uploaded; SUCCESS is what finalizeProject reports below.
    ASSERT_EQ(created.status, ShareToCloudStatus::IN_PROGRESS);
    const auto& credentials = created.record.multipartCredentials;
    // Without a key the uploads below would have no object to write to, so the test stops here,
    // where the cause is plain.
    ASSERT_FALSE(credentials.orthoKey.isEmpty());

    // One PUT and a multipart upload, each of its share's own key, through the
    // peer's gate.
    struct Layer {
      const char* file;
      QString key;
      int bytes;
    };
    // The two sizes decide which way a file is uploaded: the smaller goes in one PUT, the larger
    // in parts. Changing them can leave one way untested.
    const Layer layers[] = {{"ortho.tif", credentials.orthoKey, 3'000'000},
                            {"dsm.tif", credentials.dsmKey, 12'000'000}};
    QTemporaryDir folder;
    for (const Layer& layer : layers) {
      SCOPED_TRACE(layer.file);
      const QString path = folder.filePath(QString::fromLatin1(layer.file));
      QByteArray bytes(layer.bytes, Qt::Uninitialized);
      // Fills the buffer in units of four bytes, so a size must be a multiple of 4 or its last
      // bytes stay uninitialized: 3,000,000 bytes are 750,000 units. The fixed seed repeats the
      // same content in every run, and its irregular bytes make lost or swapped parts show in the
      // comparison.
      QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
      // Closing writes out what QFile still buffers, so the upload finds the complete file when it
      // opens the path.
      file.close();
      std::atomic<int> finished{0};
      std::atomic<bool> stored{false};
      QObject context;
      api.uploadFileToAWS(
          {credentials.accessKeyId, credentials.secretAccessKey, credentials.sessionToken,
           credentials.region, credentials.bucket, layer.key, path, QString()},
          &context,
          [&](bool ok) {
            // The result is stored before finished is raised, since the wait below looks at
            // finished alone. In the other order it could end before the result is there.
            stored = ok;
            ++finished;
          },
          [](float) { return true; });
      // Longer than kWaitMs, as this wait covers the transfer of a whole file.
      ASSERT_TRUE(QTest::qWaitFor([&] { return finished > 0; }, 120000));
      EXPECT_TRUE(stored);
      EXPECT_EQ(service.object(credentials.bucket, layer.key), bytes);
    }

    // The copy keeps the id given at creation, by which the entry is recognized in the history,
    // and adds the layer's uuid and name to be stored with it.
    ShareableProjectData uploaded = created.record;
    uploaded.orthoLayerUuid = QStringLiteral("6f1c0a52-0d3e-4a57-9a51-3c1f3d7e2b10");
    uploaded.orthoLayerName = QStringLiteral("Orthomosaic");
    const Answer done = waitFor([&](QObject* context, auto callback) {
      api.finalizeProject(uploaded, context, callback);
    });
    EXPECT_EQ(done.status, ShareToCloudStatus::SUCCESS);

    std::optional<ShareToCloudStatus> listed;
    QVector<ShareableProjectData> history;
    QObject listing;
    // Hands over a list and not a single record, so waitFor does not fit and the wait is written
    // out here.
    api.retrieveSharedProjects(project.desktopId, &listing,
                               [&](ShareToCloudStatus status,
                                   const QVector<ShareableProjectData>& records) {
                                 listed = status;
                                 history = records;
                               });
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed.has_value(); }, kWaitMs));
    EXPECT_EQ(listed, ShareToCloudStatus::SUCCESS);
    // The service was started for this test and the list is asked for by this project's desktopId,
    // so one entry is expected. As an ASSERT it also guards the accesses to history[0].
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].id, created.record.id);
    EXPECT_EQ(history[0].orthoLayerName, QStringLiteral("Orthomosaic"));
    EXPECT_TRUE(history[0].uploadTime.isValid());
  }
  // Takes back what use() set and removes the stored token after the objects above are gone, so
  // that later tests do not inherit this service's addresses or its sign-in.
  LocalCloudService::clearUse(application::testing::testEditionName());
  cloud::common::CloudSettings(application::testing::testEditionName()).clearOAuth2Token();
}

}  // namespace
