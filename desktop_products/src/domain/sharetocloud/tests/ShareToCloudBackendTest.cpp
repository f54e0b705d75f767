/*
 * Runs whole shares against two local peers: a cloud test server answers as the share service and
 * an S3 peer stores the uploads. A test plans the service's answers, starts a share and takes its
 * SHARE_TO_CLOUD analytics event as the end. It then compares what can be seen from outside: the
 * requests received, the stored objects, the notices and the temporary folder. Taking back a
 * failed share can go on after that event, so tests that expect a cancel wait for its request as
 * well. Plans for one path add up and are used in turn.
 */
#include "domain/sharetocloud/services/ShareToCloudBackend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gdal.h>
#include <gdal_utils.h>
#include <ogr_srs_api.h>

#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "infrastructure/AwsUploader/testing/S3TestPeer.h"

namespace {

using application::exports::ImageScale;
using cloud::testing::CloudTestServer;
using cloud::testing::CloudTestSession;
using s3::testing::S3TestPeer;
using Properties = QMultiMap<QString, QVariant>;

const QString kShareables = QStringLiteral("/api/v2/shareables/");
// The 57 here and in the cancel path is the id that `created` and `finalized` answer with; the
// three have to change together, or the planned answers are not the ones asked for.
const QString kFinalize = QStringLiteral("/api/v2/shareables/57/finalize/");
const QString kCancel = QStringLiteral("/api/v2/shareables/57/cancel/");

// Answers isAlive with a fixed value, as the cloud provider would.
class Reachability : public cloud::interfaces::CloudAPIProviderInterface {
 public:
  explicit Reachability(bool online) : m_online(online) {}
  void setOnline(bool online) { m_online = online; }
  void isAlive(QObject* context, std::function<void(bool)> callback) override {
    // Read when the question is asked, so a later `setOnline` counts from the next question on and
    // does not alter an answer under way.
    const bool online = m_online;
    // Answers through the event loop, as a network reply would, so the caller has returned before
    // its callback runs. With `context` as the receiver, the callback is dropped if that object is
    // destroyed first.
    QTimer::singleShot(0, context, [callback, online] { callback(online); });
  }

 private:
  bool m_online;
};

// The notices shown on `notices` and the analytics events handed over, from
// any thread.
class Observed {
 public:
  Observed(NotificationService& notices,
           application::mixpanel::testing::MixpanelEventRecorder& usageEvents) {
    // Connected without a receiver object, so the lambda runs on whichever thread emits. That is
    // why both lambdas take the mutex, and why the connections are kept: Qt cannot tell when
    // `this` ends.
    m_notices = QObject::connect(&notices, &NotificationService::notificationChanged,
                                 [this](const NotificationDataPtr& notice) {
                                   const std::lock_guard<std::mutex> lock(m_mutex);
                                   m_shown.append(notice);
                                 });
    m_events = QObject::connect(
        &usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
        [this](const QString& name, const Properties& properties) {
          const std::lock_guard<std::mutex> lock(m_mutex);
          // The recorder also hands over events of other names. They are left out, because the
          // tests take a rise in this list's size as the end of a share.
          if (name == QStringLiteral("SHARE_TO_CLOUD")) m_shareEvents.append(properties);
        });
  }
  ~Observed() {
    // Both lambdas hold `this`, and the notification service and the recorder may outlive this
    // object.
    QObject::disconnect(m_notices);
    QObject::disconnect(m_events);
  }
  QVector<notification::Code> codes() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    QVector<notification::Code> result;
    for (const auto& notice : m_shown) result.append(notice->code);
    return result;
  }
  // Null when nothing has been shown yet, which tests use to wait for a notice and have to rule
  // out before reading one.
  NotificationDataPtr last() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_shown.isEmpty() ? nullptr : m_shown.back();
  }
  // Forgets the notices and keeps the events, whose number the tests compare with an earlier
  // count.
  void clear() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_shown.clear();
  }
  // Returns a copy made under the lock, so a pool thread can add an event while the test reads.
  QVector<Properties> shareEvents() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_shareEvents;
  }

 private:
  mutable std::mutex m_mutex;
  QVector<NotificationDataPtr> m_shown;
  QVector<Properties> m_shareEvents;
  QMetaObject::Connection m_notices;
  QMetaObject::Connection m_events;
};

// Gives a property as text, so numbers and flags compare as "2" or "true". A property the event
// lacks gives an empty string, which fails a comparison with an expected value.
QString property(const Properties& event, application::mixpanel::MixpanelProperty name) {
  return event.value(application::mixpanel::toString(name)).toString();
}

class ShareToCloudBackendTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // GDAL opens and creates files only through registered drivers, so this comes before the first
    // sample is read.
    GDALAllRegister();
    ASSERT_GT(S3TestPeer::port(), 0) << "the S3Peer fixture is not running";
    ASSERT_TRUE(m_server.started());
    // Both the share service and S3 are trusted.
    ASSERT_TRUE(m_authorities.isValid());
    ASSERT_TRUE(QFile::copy(m_server.certificatePath(), m_authorities.filePath("cloud.pem")));
    QFile peer(m_authorities.filePath("s3.pem"));
    ASSERT_TRUE(peer.open(QIODevice::WriteOnly));
    peer.write(S3TestPeer::authorityPem());
    peer.close();
    // Made after both certificates are in the folder, as the session is handed that one folder for
    // the share service and S3 alike.
    m_session.emplace(m_server, m_authorities.path());
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), m_server.webBase());
    ASSERT_EQ(m_session->signIn(), cloud::AuthenticationStatus::SUCCESS);
    // Uploads go to the S3 peer while this object lives; the offline test swaps it for one that
    // points to an address refusing connections.
    m_endpoint.emplace(application::testing::testEditionName());
    // The project is opened last, when the services it may be shared to are in place. The data
    // folder is then made by hand, since neither `QFile::copy` nor GDAL creates a missing folder.
    m_project = &open();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  }
  void TearDown() override {
    // The backend uses the session, the project and the S3 endpoint, so it goes before them.
    // Destroying it also ends a share that a failed check left running.
    m_backend.reset();
    // Lets the withdrawal of such a share run on while the session and the endpoint still exist.
    QTest::qWait(100);
    m_endpoint.reset();
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), QVariant());
    m_session.reset();
    ProjectFixture::TearDown();
  }

  // The orthomosaic: a copy of an 8-bit RGB sample in the Data folder.
  ImageLayerItem* addOrthomosaic() {
    const QString copy = folders().dataFolder() + QStringLiteral("ortho.tif");
    EXPECT_TRUE(QFile::copy(
        QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif"), copy));
    ImageLayerItem* layer =
        addImageLayer(*m_project, copy, 1, application::ImageLayerType::ORTHOMOSAIC);
    // A name that would leave the share's folder if it named the file.
    layer->setDisplayName(QStringLiteral("../Beach/ortho"));
    return layer;
  }
  // The elevation model: the sample's first band as Float32.
  ImageLayerItem* addDsm() {
    const QString path = folders().dataFolder() + QStringLiteral("dsm.tif");
    GDALDatasetH source =
        GDALOpen(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif", GA_ReadOnly);
    EXPECT_NE(source, nullptr);
    // The arguments of gdal_translate, ended by a null: `-ot Float32 -b 1` takes band 1 alone and
    // turns its bytes into floats. The casts are there because the C interface takes `char*`.
    char* argv[] = {const_cast<char*>("-ot"), const_cast<char*>("Float32"), const_cast<char*>("-b"),
                    const_cast<char*>("1"), nullptr};
    GDALTranslateOptions* options = GDALTranslateOptionsNew(argv, nullptr);
    GDALDatasetH written = GDALTranslate(path.toUtf8().constData(), source, options, nullptr);
    EXPECT_NE(written, nullptr);
    // Closing writes out what GDAL still holds in memory. The file is complete only from here on,
    // so the layer is added afterwards.
    GDALClose(written);
    GDALTranslateOptionsFree(options);
    GDALClose(source);
    return addImageLayer(*m_project, path, 2, application::ImageLayerType::DSM);
  }
  // A marker and a polygon too big for the cloud service.
  static void addMarkers(ImageLayerItem* layer) {
    AnnotationController* controller = layer->annotationController();
    ASSERT_NE(controller, nullptr);
    // Comes first because `annotationModel()` is used below to take the items.
    controller->createAnnotationModel();
    quarn::geometry::Geometry<quarn::coordinates::LatLng> point;
    point.type = quarn::geometry::GeometryType::Point;
    // Latitude first: 41 north, 75 west. This lies in UTM zone 18 north, EPSG 32618, the code the
    // first test looks for in the markers sent.
    point.point = {41.0, -75.0};
    quarn::geometry::Geometry<quarn::coordinates::LatLng> big;
    big.type = quarn::geometry::GeometryType::Polygon;
    quarn::geometry::Polygon<quarn::coordinates::LatLng> ring;
    // With i from 0 to 1199 the angle stops one step short of a full turn. Repeating the first
    // point afterwards closes the ring, which makes 1201 points around the marker, 0.01 degrees
    // away in each direction.
    for (int i = 0; i < 1200; ++i) {
      const double angle = 2 * M_PI * i / 1200;
      ring.outer.push_back({41.0 + 0.01 * std::sin(angle), -75.0 + 0.01 * std::cos(angle)});
    }
    ring.outer.push_back(ring.outer.front());
    big.polygons.push_back(ring);
    // The point and the polygon get the same name, so they differ just in geometry when the
    // service's limit decides which one is sent.
    for (const auto& geometry : {point, big}) {
      auto* item = new AnnotationItem(nullptr, edition::noEdition(), nullptr);
      item->setGeometry(GeometryItem::create(geometry, nullptr));
      item->setDisplayName(QStringLiteral("Marker"));
      controller->annotationModel()->addAnnotation(item);
    }
  }

  // The process id and eight characters of the project id keep runs that use the same bucket
  // apart. For process 4711 the key reads share-4711-, the eight characters, then /dsm.tif. Checks
  // on stored objects rebuild the key here, so it has to be the one that `created` hands out.
  QString key(const char* kind) const {
    return QStringLiteral("share-%1-%2/%3")
        .arg(QCoreApplication::applicationPid())
        .arg(m_project->projectId().mid(1, 8))
        .arg(QString::fromLatin1(kind));
  }
  // The create answer: shareable 57 with the S3 peer's credentials.
  QByteArray created(const char* secret = S3TestPeer::kSecretAccessKey,
                     const QString& dsmKey = QString()) const {
    // The two parameters make uploads fail after a create that succeeds: another `secret` spoils
    // the signature of every upload, another `dsmKey` touches the elevation model alone. Keys are
    // given for three kinds of layer whichever are shared.
    const QJsonObject keys{{"ortho", key("ortho.tif")},
                           {"dsm", dsmKey.isEmpty() ? key("dsm.tif") : dsmKey},
                           {"ndvi", key("ndvi.tif")}};
    const QJsonObject credentials{{"aws_access_key_id", S3TestPeer::kAccessKeyId},
                                  {"aws_secret_access_key", secret},
                                  {"aws_session_token", "token"},
                                  {"aws_region", "us-east-1"},
                                  {"bucket", S3TestPeer::kBucket},
                                  {"keys", keys}};
    // Carries credentials but no links; those come with the finalize answer, so a share cannot
    // report its links before it is finalized.
    const QJsonObject answer{{"id", 57},
                             {"cloud_id", "c-57"},
                             {"status", "In progress"},
                             {"layer_ortho_post_url", "https://post.example/ortho"},
                             {"layer_dsm_post_url", "https://post.example/dsm"},
                             {"multipart_credentials", credentials}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
  }
  static QByteArray finalized() {
    return R"({"id": 57, "cloud_id": "c-57", "status": "In progress",
      "links": {"private_link": "https://cloud.example/p/57",
                "readable_link": "https://cloud.example/v/57",
                "writable_link": "https://cloud.example/e/57"}})";
  }
  // Plans one share from create to finalize, and a cancel in case it fails. As unused answers stay
  // planned, the table of failures plans its answers row by row instead.
  void planShare(const QByteArray& createAnswer, const QString& finalizeAnswer) {
    m_server.plan(kShareables, {CloudTestServer::body(createAnswer)});
    m_server.plan(kFinalize, {finalizeAnswer});
    m_server.plan(kCancel, {CloudTestServer::body(R"({"status": "Canceled"})")});
  }

  // Called once in a test: another call would replace the provider that the previous backend
  // points to, and end the backend whose reference the test holds.
  ShareToCloudBackend& backend(bool online = true) {
    m_reachability.emplace(online);
    m_backend = std::make_unique<ShareToCloudBackend>(
        m_project, &*m_reachability, &m_session->authentication(), m_progressService,
        m_noticeService, m_usageEvents, &m_busy);
    return *m_backend;
  }
  // Shares and waits for the end: the share's analytics event.
  Properties shareAndWait(ShareToCloudBackend& backend, ImageScale scale,
                          const QVector<AbstractLayerItem*>& layers, AbstractLayerItem* markers) {
    // Counted before the share starts, since a test may share more than once and the earlier
    // events stay in the list.
    const int before = m_observed.shareEvents().size();
    backend.share(scale, QStringLiteral("Beach"), layers, markers);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return. The two minutes are a limit; the wait ends with the event.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_observed.shareEvents().size() > before; }, 120000));
    QTest::qWait(300);  // a cancel's answer
    // If no share has ended at all, an empty map goes back, so the caller's checks fail instead of
    // reading the end of an empty list.
    return m_observed.shareEvents().isEmpty() ? Properties() : m_observed.shareEvents().back();
  }
  // Without a request the result is an empty object. A test that expects a field to be missing
  // therefore has to count the requests as well.
  QJsonObject lastBody(const QString& path) const {
    const auto requests = m_server.requests(path);
    if (requests.isEmpty()) return {};
    return QJsonDocument::fromJson(requests.back()["body"].toString().toUtf8()).object();
  }

  CloudTestServer m_server;
  QTemporaryDir m_authorities;
  std::optional<CloudTestSession> m_session;
  std::optional<S3TestPeer::UseEndpoint> m_endpoint;
  std::optional<Reachability> m_reachability;
  Project* m_project = nullptr;
  // Connected from the fixture's construction on, not through the backend, so the event raised
  // while a backend is being destroyed is recorded too.
  Observed m_observed{m_noticeService, m_usageEvents};
  std::unique_ptr<ShareToCloudBackend> m_backend;
};

TEST_F(ShareToCloudBackendTest, SharesHalfSizeLayersAndMarkersUnderTheAnswersKeys) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  addMarkers(ortho);
  planShare(created(), CloudTestServer::body(finalized()));
  ShareToCloudBackend& share = backend();
  QSignalSpy shared(&share, &ShareToCloudBackend::shared);
  quarn::testing::LogCapture log(quarn::log::LogLevel::NOTICE);
  const Properties event = shareAndWait(share, ImageScale::SCALE_50, {ortho, dsm}, ortho);

  ASSERT_EQ(shared.count(), 1);
  EXPECT_EQ(shared.at(0).at(0).toString(), QStringLiteral("https://cloud.example/p/57"));
  // The answer's `readable_link` comes out as the public link and its `writable_link` as the
  // editable one.
  EXPECT_EQ(shared.at(0).at(1).toString(), QStringLiteral("https://cloud.example/v/57"));
  EXPECT_EQ(shared.at(0).at(2).toString(), QStringLiteral("https://cloud.example/e/57"));
  EXPECT_TRUE(m_observed.codes().isEmpty());
  // The path can still be read after the share; the folder it names has been removed.
  EXPECT_FALSE(QDir(share.shareFolder()).exists());
  EXPECT_TRUE(m_server.requests(kCancel).isEmpty());

  // Half-size files, RGBA for the orthomosaic and Float32 for the DSM.
  for (const auto& [kind, bands, type] :
       {std::tuple{"ortho.tif", 4, GDT_Byte}, std::tuple{"dsm.tif", 1, GDT_Float32}}) {
    // The S3 peer keeps an object as a file, so GDAL can open what was stored rather than what was
    // meant to be sent.
    const QString object = S3TestPeer::objectPath(key(kind));
    GDALDatasetH dataset = GDALOpen(object.toUtf8().constData(), GA_ReadOnly);
    ASSERT_NE(dataset, nullptr) << kind;
    // The sample is 791 by 718 pixels. Half of that in whole numbers is 395 by 359, the odd half
    // pixel of the width dropped.
    EXPECT_EQ(GDALGetRasterXSize(dataset), 791 / 2) << kind;
    EXPECT_EQ(GDALGetRasterYSize(dataset), 718 / 2) << kind;
    EXPECT_EQ(GDALGetRasterCount(dataset), bands) << kind;
    EXPECT_EQ(GDALGetRasterDataType(GDALGetRasterBand(dataset, 1)), type) << kind;
    GDALClose(dataset);
  }

  const QJsonObject body = lastBody(kFinalize);
  // Layers are named in the body by their id without braces, so the braces are left off before the
  // search.
  const QString id = ortho->id().toString(QUuid::WithoutBraces);
  EXPECT_TRUE(QJsonDocument(body).toJson().contains(id.toUtf8()));
  EXPECT_TRUE(
      QJsonDocument(body).toJson().contains(dsm->id().toString(QUuid::WithoutBraces).toUtf8()));
  const QJsonObject annotations = body["annotations"].toObject();
  EXPECT_EQ(annotations["features"].toArray().size(), 1);  // the big polygon left out
  const QByteArray text = QJsonDocument(annotations).toJson(QJsonDocument::Compact);
  // The text names EPSG 32618, the UTM zone of the marker at 75 west. On failure the first 600
  // characters are printed to show what was named instead.
  EXPECT_TRUE(text.contains("32618")) << text.left(600).toStdString();

  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), "SUCCESS");
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::PROJECT_ID),
            m_project->projectId());
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::CLOUD_PROJECT_ID), "c-57");
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::IMAGE_SCALE), "2");
  EXPECT_EQ(
      property(event, application::mixpanel::MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT),
      "false");
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                      "Uploading layers to Brenmark successfully finished."),
            1U);
}

TEST_F(ShareToCloudBackendTest, AShareWithoutMarkersAfterOneWithSendsNone) {
  ImageLayerItem* ortho = addOrthomosaic();
  addMarkers(ortho);
  // One backend does both shares, since the point is that the markers copied for the first are
  // gone in the second.
  ShareToCloudBackend& share = backend();
  planShare(created(), CloudTestServer::body(finalized()));
  shareAndWait(share, ImageScale::SCALE_25, {ortho}, ortho);
  EXPECT_FALSE(lastBody(kFinalize)["annotations"].toObject().isEmpty());
  planShare(created(), CloudTestServer::body(finalized()));
  const Properties event = shareAndWait(share, ImageScale::SCALE_25, {ortho}, nullptr);
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), "SUCCESS");
  // With two finalize requests counted, the last body read below is the second share's and not the
  // first one's again.
  EXPECT_EQ(m_server.requests(kFinalize).size(), 2);
  EXPECT_FALSE(lastBody(kFinalize).contains("annotations"));
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::PROJECT_ID),
            m_project->projectId());
}

// Each failure: its notice and status, the shareable cancelled once it
// exists, and neither a temporary file nor an object left.
TEST_F(ShareToCloudBackendTest, FailuresCancelTheShareableAndLeaveNothing) {
  // One failure per row. An empty `createAnswer` stands for the normal answer of `created`.
  // `cancelled` and `finalizes` tell which requests the share must send, so a row fixes how far
  // the share gets as well as how it ends.
  struct Case {
    const char* name;
    QString createAnswer;
    QString finalizeAnswer;
    bool missingFile;
    notification::Code notice;
    const char* status;
    bool cancelled;
    bool finalizes;
  };
  const QString ok = CloudTestServer::body(finalized());
  // The first three rows end at the create answer, so there is nothing to cancel; an answer with
  // an id but without credentials counts among them. The other three have shareable 57 and must
  // cancel it, and of these just the failing finalize gets as far as a finalize request.
  const Case cases[] = {
      {"create fails", QStringLiteral("500"), ok, false,
       notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED, "FAILED", false, false},
      {"allowance", CloudTestServer::body(R"({"status": "400: Cloud allowance usage exceeded"})"),
       ok, false, notification::Code::SHARE_TO_CLOUD_ALLOWANCE_EXCEEDED, "ALLOWANCE_EXCEEDED",
       false, false},
      {"malformed create answer", CloudTestServer::body(R"({"id": 57, "status": "In progress"})"),
       ok, false, notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED, "FAILED", false, false},
      {"finalize fails",
       {},
       QStringLiteral("500"),
       false,
       notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED,
       "FAILED",
       true,
       true},
      {"missing layer file",
       {},
       ok,
       true,
       notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED,
       "FAILED",
       true,
       false},
      {"wrong secret",
       {},
       ok,
       false,
       notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED,
       "FAILED",
       true,
       false},
  };
  ImageLayerItem* dsm = addDsm();
  const QString dsmFile = folders().dataFolder() + dsm->fileName();
  const QString hidden = dsmFile + QStringLiteral(".away");
  // The same backend runs through the rows, so anything a failed share left in it would show in
  // the next row.
  ShareToCloudBackend& share = backend();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool wrongSecret = std::string(c.name) == "wrong secret";
    // The answer with the wrong secret is well formed, so the create step accepts it and the
    // failure comes first at S3, which checks the request's signature.
    const QByteArray answer = wrongSecret ? created("not-the-secret") : created();
    m_server.plan(kShareables,
                  {c.createAnswer.isEmpty() ? CloudTestServer::body(answer) : c.createAnswer});
    // Plans add up: only what the row uses.
    if (c.finalizes) m_server.plan(kFinalize, {c.finalizeAnswer});
    if (c.cancelled) m_server.plan(kCancel, {CloudTestServer::body(R"({"status": "Canceled"})")});
    if (c.missingFile) {
      // Moved away before the share and back right after its event, so the rows that follow find
      // the layer's file again.
      ASSERT_TRUE(QFile::rename(dsmFile, hidden));
    }
    // The server keeps the requests of earlier rows, so a row is judged by how far the counts rise
    // during its own share.
    const int cancels = m_server.requests(kCancel).size();
    const int finalizes = m_server.requests(kFinalize).size();
    const Properties event = shareAndWait(share, ImageScale::SCALE_50, {dsm}, nullptr);
    if (c.missingFile) {
      ASSERT_TRUE(QFile::rename(hidden, dsmFile));
    }
    // The layer is taken back from the bucket before the cancel.
    if (c.cancelled) {
      // The event can come before the withdrawal is done. As the deletion goes before the cancel,
      // the bucket can be checked once the cancel has arrived.
      EXPECT_TRUE(
          QTest::qWaitFor([&] { return m_server.requests(kCancel).size() > cancels; }, 20000));
    }

    ASSERT_NE(m_observed.last(), nullptr);
    EXPECT_EQ(m_observed.last()->code, c.notice);
    EXPECT_EQ(m_observed.last()->type, notification::Type::ERROR);
    if (c.notice == notification::Code::SHARE_TO_CLOUD_ALLOWANCE_EXCEEDED) {
      EXPECT_TRUE(m_observed.last()->message.contains(
          "The maximum number of projects uploaded to Brenmark has been reached."));
    }
    EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), c.status);
    EXPECT_EQ(m_server.requests(kCancel).size() - cancels, c.cancelled ? 1 : 0);
    EXPECT_EQ(m_server.requests(kFinalize).size() - finalizes, c.finalizes ? 1 : 0);
    EXPECT_FALSE(QDir(share.shareFolder()).exists());
    EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(key("dsm.tif"))));
    // Clears the object if the check above failed, so one bad row does not make the next ones fail
    // too.
    QFile::remove(S3TestPeer::objectPath(key("dsm.tif")));
  }
}

// The orthomosaic is stored, the elevation model's upload is refused: the
// share fails and takes the orthomosaic back before it cancels.
TEST_F(ShareToCloudBackendTest, ASecondLayerFailingLeavesNothingInTheBucket) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  // The secret is the right one and just the elevation model's key is unusable, so one upload
  // succeeds and the other fails within the same share.
  planShare(created(S3TestPeer::kSecretAccessKey, QStringLiteral("../dsm.tif")),
            CloudTestServer::body(finalized()));
  ShareToCloudBackend& share = backend();
  const Properties event = shareAndWait(share, ImageScale::SCALE_50, {ortho, dsm}, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests(kCancel).isEmpty(); }, 20000));

  const QString orthoKey = key("ortho.tif");
  // Stored with one PUT, then deleted (S3 answers a DELETE with 204).
  EXPECT_EQ(S3TestPeer::countLogLines(orthoKey, {" 200 "}), 1);
  // The two counts belong with the missing file checked next: the file would also be missing if
  // the orthomosaic had never been sent.
  EXPECT_EQ(S3TestPeer::countLogLines(orthoKey, {" 204 "}), 1);
  EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(orthoKey)));
  EXPECT_TRUE(m_server.requests(kFinalize).isEmpty());
  ASSERT_NE(m_observed.last(), nullptr);
  EXPECT_EQ(m_observed.last()->code, notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED);
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), "FAILED");
}

TEST_F(ShareToCloudBackendTest, AnUnwritableMarkersFileCancelsWithoutFinalizing) {
  ImageLayerItem* dsm = addDsm();
  addMarkers(dsm);
  planShare(created(), CloudTestServer::body(finalized()));
  ShareToCloudBackend& share = backend();
  const int events = m_observed.shareEvents().size();
  // Started directly instead of through `shareAndWait`, because the folder that blocks the file
  // has to be made after `share` has chosen its temporary folder and before the event loop goes
  // on. A folder under the file's name stops the write even for a user whom file permissions would
  // not stop, but it must be spelled as the backend spells it.
  share.share(ImageScale::SCALE_50, QStringLiteral("Beach"), {dsm}, dsm);
  // A folder where the markers file goes: written long before the markers
  // task runs, after the create answer and the upload.
  ASSERT_TRUE(QDir().mkpath(share.shareFolder() + QStringLiteral("goemtries.geojson")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_observed.shareEvents().size() > events; }, 60000));
  EXPECT_EQ(property(m_observed.shareEvents().back(),
                     application::mixpanel::MixpanelProperty::UPLOAD_STATUS),
            "FAILED");
  ASSERT_NE(m_observed.last(), nullptr);
  EXPECT_EQ(m_observed.last()->code, notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_server.requests(kCancel).size() == 1; }, 20000));
  EXPECT_TRUE(m_server.requests(kFinalize).isEmpty());
  // The removal takes the folder's contents with it, including the blocking folder the test put
  // there.
  EXPECT_FALSE(QDir(share.shareFolder()).exists());
}

// Low storage: the question's answer decides, and an answer that comes after
// the share ended touches nothing.
TEST_F(ShareToCloudBackendTest, LowStorageAsksAndTheAnswerDecides) {
  // Its file is grown below to 1 << 42 bytes, which is 4 TiB; the shift is made in 64 bits, as an
  // int could not hold the result. The added bytes lie behind the image's own data, so the file
  // can still be read and the YES row can finish.
  ImageLayerItem* dsm = addDsm();
  // Its size on disk stays small; the estimate reads the size it claims.
  ASSERT_TRUE(QFile(folders().dataFolder() + dsm->fileName()).resize(qint64(1) << 42));
  ShareToCloudBackend& share = backend();
  struct Case {
    notification::Option answer;
    const char* status;
    int creates;
  };
  // Storage is examined before the shareable is created, so a refusal sends no create request. It
  // ends as FAILED; CANCELED is kept for a cancel from the progress bar, tested further down.
  for (const Case& c :
       {Case{notification::CANCEL, "FAILED", 0}, Case{notification::YES, "SUCCESS", 1}}) {
    SCOPED_TRACE(c.status);
    if (c.creates > 0) planShare(created(), CloudTestServer::body(finalized()));
    const int creates = m_server.requests(kShareables).size();
    const int events = m_observed.shareEvents().size();
    share.share(ImageScale::SCALE_50, QStringLiteral("Beach"), {dsm}, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_observed.last() != nullptr; }, 20000));
    const NotificationDataPtr question = m_observed.last();
    EXPECT_EQ(question->code, notification::Code::SHARE_TO_CLOUD_LOW_DISK_SPACE_DETECTED);
    // A %1 still in the text would mean that the message was shown without its value filled in.
    EXPECT_FALSE(question->message.contains("%1"));
    // Calls the callback of the chosen option, as pressing its button would.
    question->callbacks.at(c.answer)();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_observed.shareEvents().size() > events; }, 60000));
    const Properties event = m_observed.shareEvents().back();
    EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), c.status);
    EXPECT_EQ(property(event,
                       application::mixpanel::MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT),
              "true");
    EXPECT_EQ(m_server.requests(kShareables).size() - creates, c.creates);
    EXPECT_FALSE(QDir(share.shareFolder()).exists());
    question->callbacks.at(notification::YES)();  // late: nothing happens
    // Delivers whatever the late answer may have queued, so that an effect would show before the
    // next row takes its counts.
    QCoreApplication::processEvents();
    // The wait for a question looks for a non-null last notice, so this one has to go or the next
    // wait would end at once with the old question.
    m_observed.clear();
  }

  // Cancelled while the question waits: its answer comes too late.
  const int events = m_observed.shareEvents().size();
  share.share(ImageScale::SCALE_50, QStringLiteral("Beach"), {dsm}, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_observed.last() != nullptr; }, 20000));
  const NotificationDataPtr question = m_observed.last();
  // Raises the progress bar's signal, which is how the backend learns that the user has cancelled.
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_observed.shareEvents().size() > events; }, 20000));
  EXPECT_EQ(property(m_observed.shareEvents().back(),
                     application::mixpanel::MixpanelProperty::UPLOAD_STATUS),
            "CANCELED");
  // The test still holds the notice, so its callback can be called after the share has ended. The
  // count below stays at one event for this share, which shows that the answer did not revive it.
  question->callbacks.at(notification::YES)();
  QTest::qWait(200);
  EXPECT_EQ(m_observed.shareEvents().size(), events + 1);
}

TEST_F(ShareToCloudBackendTest, ACancelDuringCreateEndsCancelledAfterIt) {
  ImageLayerItem* dsm = addDsm();
  m_server.plan(kShareables, {QStringLiteral("delay:1500:200")});
  m_server.plan(kCancel, {CloudTestServer::body(R"({"status": "Canceled"})")});
  ShareToCloudBackend& share = backend();
  // The cancel comes after 500 ms and the create answer after 1500, so the request is under way
  // when the user cancels.
  QTimer::singleShot(500, [this] { emit m_progressService.progressCancelled(); });
  // The delayed answer carries no shareable: the cancel has nothing to cancel.
  const Properties event = shareAndWait(share, ImageScale::SCALE_50, {dsm}, nullptr);
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), "CANCELED");
  // A cancel the user asked for is no failure, so no notice appears.
  EXPECT_TRUE(m_observed.codes().isEmpty());
  EXPECT_TRUE(m_server.requests(kFinalize).isEmpty());
  EXPECT_FALSE(QDir(share.shareFolder()).exists());
}

// The orthomosaic is stored by then; it is taken back as well.
TEST_F(ShareToCloudBackendTest, ACancelDuringTheUploadAbortsItAndCancelsTheShareable) {
  // An elevation model of 144 MB of noise, which no compression shrinks:
  // sent in parts.
  const QString path = folders().dataFolder() + QStringLiteral("large-dsm.tif");
  GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), 6000,
                                    6000, 1, GDT_Float32, nullptr);
  ASSERT_NE(dataset, nullptr);
  // The top left corner lies at easting 500000 and northing 4500000. Pixels are 0.05 m wide, and
  // the negative step makes rows run southwards, so 6000 of them span 300 m each way.
  double transform[6] = {500000.0, 0.05, 0.0, 4500000.0, 0.0, -0.05};
  GDALSetGeoTransform(dataset, transform);
  OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
  OSRImportFromEPSG(utm, 32618);
  // The dataset keeps a copy of its own, so the reference can be destroyed right after.
  GDALSetSpatialRef(dataset, utm);
  OSRDestroySpatialReference(utm);
  // The fixed seed gives the same noise on each run.
  std::mt19937 noise(7);
  std::uniform_real_distribution<float> height(0.0F, 100.0F);
  std::vector<float> rows(6000 * 500);
  // Written in 12 strips of 500 rows: 6000 * 500 floats take 12 MB, so the whole raster need not
  // be in memory.
  for (int top = 0; top < 6000; top += 500) {
    for (float& value : rows) value = height(noise);
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, top, 6000, 500, rows.data(),
                           6000, 500, GDT_Float32, 0, 0),
              CE_None);
  }
  GDALClose(dataset);
  ImageLayerItem* dsm = addImageLayer(*m_project, path, 3, application::ImageLayerType::DSM);
  ImageLayerItem* ortho = addOrthomosaic();
  planShare(created(), CloudTestServer::body(finalized()));
  ShareToCloudBackend& share = backend();
  const int events = m_observed.shareEvents().size();
  share.share(ImageScale::SCALE_100, QStringLiteral("Beach"), {ortho, dsm}, nullptr);
  const QString objectKey = key("dsm.tif");
  const QString orthoKey = key("ortho.tif");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Waits for the state the test is about. A part's request carries its number first and
        // then `&uploadId=`, so a 200 on such a line means that a part has been stored. With the
        // orthomosaic's file there too, the cancel meets one finished object and one upload still
        // open.
        return S3TestPeer::countLogLines(objectKey, {"&uploadId=", " 200 "}) > 0 &&
               QFile::exists(S3TestPeer::objectPath(orthoKey));
      },
      60000));
  emit m_progressService.progressCancelled();
  // Five seconds, against the 60 allowed for getting this far: the cancel has to break off the
  // running upload, not wait for the rest of the file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_observed.shareEvents().size() > events; }, 5000));
  EXPECT_EQ(property(m_observed.shareEvents().back(),
                     application::mixpanel::MixpanelProperty::UPLOAD_STATUS),
            "CANCELED");
  EXPECT_TRUE(m_observed.codes().isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests(kCancel).isEmpty(); }, 20000));
  EXPECT_TRUE(m_server.requests(kFinalize).isEmpty());
  EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(objectKey)));
  EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(orthoKey)));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // An abort has the upload's id as its first query parameter, hence the question mark here
        // where a part has an ampersand. The peer answers it with 405, but the logged line is
        // enough to show that the abort was sent, and sent once.
        return S3TestPeer::countLogLines(objectKey, {"?uploadId=", " 405 "}) == 1;
      },
      5000));
  EXPECT_FALSE(QDir(share.shareFolder()).exists());
}

TEST_F(ShareToCloudBackendTest, ClosingTheProjectMidShareCancelsTheShareable) {
  ImageLayerItem* dsm = addDsm();
  m_server.plan(kShareables, {CloudTestServer::body(created())});
  // The delay keeps the finalize request open for three seconds, long enough to destroy the
  // backend while its answer is awaited.
  m_server.plan(kFinalize, {QStringLiteral("delay:3000:200")});
  m_server.plan(kCancel, {CloudTestServer::body(R"({"status": "Canceled"})")});
  ShareToCloudBackend& share = backend();
  share.share(ImageScale::SCALE_50, QStringLiteral("Beach"), {dsm}, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests(kFinalize).isEmpty(); }, 60000));
  // Read now, since the path cannot be asked for once the backend is gone.
  const QString folder = share.shareFolder();
  m_backend.reset();
  // The cancel arrives although the backend no longer exists, so the withdrawal must hold what it
  // needs by itself. It comes after the deletion, which is why the object can be checked next.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests(kCancel).isEmpty(); }, 20000));
  EXPECT_FALSE(QFile::exists(S3TestPeer::objectPath(key("dsm.tif"))));
  // Destroying the backend ends the share once, and as FAILED, since the user cancelled nothing.
  ASSERT_EQ(m_observed.shareEvents().size(), 1);
  EXPECT_EQ(property(m_observed.shareEvents().back(),
                     application::mixpanel::MixpanelProperty::UPLOAD_STATUS),
            "FAILED");
  EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(ShareToCloudBackendTest, OfflineTheShareFailsAndTheUnsentCancelIsLogged) {
  ImageLayerItem* dsm = addDsm();
  ShareToCloudBackend& share = backend(false);
  QSignalSpy changed(&share, &ShareToCloudBackend::isOnlineChanged);
  QTest::qWait(50);
  EXPECT_FALSE(share.isOnline());
  // The backend starts out as offline, so a first answer that says the same is no change and
  // raises no signal.
  EXPECT_EQ(changed.count(), 0);
  // The share service hands out a shareable, then S3 and the service are
  // gone.
  m_server.plan(kShareables, {CloudTestServer::body(created())});
  m_server.plan(kCancel, {QStringLiteral("drop")});
  m_endpoint.reset();
  // From here uploads meet an address that refuses connections, while the share service still
  // answers the create request.
  m_endpoint.emplace(application::testing::testEditionName(), CloudTestServer::refusedBase());
  quarn::testing::LogCapture log(quarn::log::LogLevel::NOTICE);
  // Being offline does not keep `share` from starting. The create answer arrives, the upload
  // fails, and the cancel's connection is dropped, which leaves the warning looked for at the end.
  const Properties event = shareAndWait(share, ImageScale::SCALE_50, {dsm}, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests(kCancel).isEmpty(); }, 20000));
  QTest::qWait(500);
  EXPECT_EQ(m_observed.last()->code, notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED);
  EXPECT_EQ(property(event, application::mixpanel::MixpanelProperty::UPLOAD_STATUS), "FAILED");
  EXPECT_FALSE(QDir(share.shareFolder()).exists());
  // Each share asks again.
  m_reachability->setOnline(true);
  // A failing create is enough here, since whether the service is online is asked in any case and
  // does not depend on how the share ends.
  m_server.plan(kShareables, {QStringLiteral("500")});
  shareAndWait(share, ImageScale::SCALE_50, {dsm}, nullptr);
  EXPECT_TRUE(share.isOnline());
  // The second share turns offline into online, the one change in this test.
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // One warning for two failed shares: the second got no shareable, so it had nothing to
        // cancel.
        return log.count(quarn::log::LogLevel::WARNING,
                         "Share To Brenmark: the share project could not be canceled") == 1U;
      },
      20000));
}

}  // namespace
