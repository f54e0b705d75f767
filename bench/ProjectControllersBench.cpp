// The project view's controllers on the main thread, and the share page's
// upload beside curl:
//
// - BM_mainThreadCostOf200Layers: on a project of 200 raster layers (199
//   elevation models, the orthomosaic last, so that every walk over the
//   layers goes to the end) watched by both sidebar controllers and the layer
//   export controller, the main thread's time of a project state change, a
//   layer selection (each with the events it posts), the export controller's
//   analyzeLayers and its size estimate. Counters: the slowest and the median
//   of each in ms, over 400 repetitions (the target is under 2 ms), and the
//   same state changes and selections of the project without the controllers
//   (project_*), to tell the controllers' share from the project's own.
// - BM_shareUploadBesideCurl: a surface model of about 500 MB shared through
//   the share page (conversion, multipart upload to s3rver over TLS, the
//   cloud test server's answers) beside `curl --aws-sigv4` sending the bytes
//   the share stored as a multipart upload of 5 MiB parts, 10 in flight, as
//   the uploader sends them, to the same peer in the same run. Counters:
//   ours_s, peer_s (create, parts and completion; the split into parts is
//   made before the clock starts), ratio = ours / peer (the target is at most
//   1.3), stored_mb.
//
// The peers run from the build folder's s3rver (project.sh installs it) and
// the cloud test server; every file lives in a folder of the run.

#include <benchmark/benchmark.h>

#include <gdal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "Common/utils/testing/RunProgram.h"
#include "QuietLog.h"
#include "StorageApplication.h"
#include "TiledRaster.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"
#include "infrastructure/AwsUploader/testing/S3TestPeer.h"
#include "presentation/VelmoraQuillon/controllers/ExportLayersController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ShareToCloudController.h"

namespace {

using application::ImageLayerType;
using application::ProjectState;
using quarn::testing::runProgram;
using s3::testing::S3TestPeer;

const quarn::bench::QuietLog kQuietLog;
const quarn::bench::BenchFolder kFolder("projectcontrollers_bench");

constexpr int kLayers = 200;
constexpr int kRepetitions = 400;
constexpr const char* kSample = QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/RGB.byte.tif";

std::string benchFile(const std::string& name) { return kFolder.path + "/" + name; }

// The application, the storage and GDAL, set up on first use.
QString dataFolder() {
  static const QString folder = [] {
    GDALAllRegister();
    return quarn::bench::prepareStorageApplication(QString::fromStdString(benchFile("storage")));
  }();
  return folder;
}

// The sample's first band as a Float32 surface model, tiled, with overviews
// so that the size estimates need not wait.
bool makeSurfaceModel(const QString& path) {
  return runProgram({"gdal_translate", "-q", "-ot", "Float32", "-b", "1", "-co", "TILED=YES",
                     "--config", "GDAL_PAM_ENABLED", "NO", kSample, path.toStdString()})
             .succeeded() &&
         runProgram({"gdaladdo", "-q", "-r", "average", path.toStdString(), "2", "4", "8"})
             .succeeded();
}

bool makeOrthomosaic(const QString& path) {
  return runProgram({"gdal_translate", "-q", "-co", "TILED=YES", "--config", "GDAL_PAM_ENABLED",
                     "NO", kSample, path.toStdString()})
             .succeeded() &&
         runProgram({"gdaladdo", "-q", "-r", "average", path.toStdString(), "2", "4"}).succeeded();
}

// A project of the bench's own with its services.
struct BenchProject {
  BenchProject() {
    ProjectDependencies dependencies;
    dependencies.overlayController = &overlay;
    dependencies.mapService = &map;
    dependencies.settings = &quarn::bench::benchSettings();
    dependencies.storage = &core::DataStorageManager::instance();
    dependencies.layers = &layerLoaders;
    dependencies.progress = &progress;
    dependencies.notices = &notices;
    dependencies.usageEvents = &usageEvents;
    dependencies.busyStateController = &busy;
    project.reset(ProjectFactory::generate(QUuid::createUuid(), "Bench", dependencies));
  }
  // A layer over `file` of the Data folder; false when it cannot be loaded.
  bool addLayer(const QString& file, const QString& name, ImageLayerType type) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setFileName(file);
    record.setType(application::LayerType::IMAGE);
    auto* layer =
        new ImageLayerItem(record, type, project->imageManager(), project->capabilities(), nullptr);
    if (!project->imageManager()->addGeoTiffImage(layer->id(), dataFolder() + file) ||
        !layer->populateImageLayerItem(*layer->getGeoTiffImage(), {})) {
      delete layer;
      return false;
    }
    project->insertLayerIntoModel(layer);
    layers.push_back(layer->id());
    return true;
  }

  OverlayController overlay;
  MapService map{quarn::bench::benchSettings()};
  BusyStateController busy{0, nullptr};
  LayerService layerLoaders;
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  std::unique_ptr<Project> project;
  std::vector<QUuid> layers;
};

// The main thread's time of `work` and of the events it posted, in ms.
double mainThreadMs(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  QCoreApplication::sendPostedEvents();
  return double(timer.nsecsElapsed()) / 1e6;
}

struct Spread {
  std::vector<double> ms;
  void add(double value) { ms.push_back(value); }
  double slowest() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
  double median() {
    if (ms.empty()) return 0.0;
    std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
  }
};

// The state changes and selections of one repetition, timed one by one.
void changeStatesAndSelections(BenchProject& bench, int repetition, Spread& states,
                               Spread& selections) {
  Project& project = *bench.project;
  for (const ProjectState state : {ProjectState::EXPORT, ProjectState::DEFAULT,
                                   ProjectState::ANNOTATE, ProjectState::DEFAULT}) {
    states.add(mainThreadMs([&] { project.setProjectState(state); }));
  }
  const QUuid next = bench.layers[std::size_t(repetition) % bench.layers.size()];
  selections.add(mainThreadMs([&] { project.setSelectedLayer(next); }));
}

bool makeLayerFiles() {
  static const bool made =
      makeSurfaceModel(dataFolder() + "dsm.tif") && makeOrthomosaic(dataFolder() + "ortho.tif");
  return made;
}

bool fillProject(BenchProject& bench) {
  for (int i = 0; i + 1 < kLayers; ++i) {
    if (!bench.addLayer("dsm.tif", QStringLiteral("Surface %1").arg(i + 1), ImageLayerType::DSM))
      return false;
  }
  return bench.addLayer("ortho.tif", QStringLiteral("Ortho"), ImageLayerType::ORTHOMOSAIC);
}

void BM_mainThreadCostOf200Layers(benchmark::State& state) {
  if (!makeLayerFiles()) {
    state.SkipWithError("the layer files cannot be made");
    return;
  }
  for (auto _ : state) {
    // The project alone, then watched by the controllers.
    Spread projectStates, projectSelections;
    {
      BenchProject bench;
      if (!fillProject(bench)) {
        state.SkipWithError("a layer cannot be loaded");
        return;
      }
      for (int i = 0; i < kRepetitions; ++i)
        changeStatesAndSelections(bench, i, projectStates, projectSelections);
    }

    BenchProject bench;
    if (!fillProject(bench)) {
      state.SkipWithError("a layer cannot be loaded");
      return;
    }
    quillon::controllers::ProjectLeftSidebarController left;
    quillon::controllers::ProjectRightSidebarController right;
    quillon::controllers::ExportLayersController exportLayers;
    left.setProject(bench.project.get());
    right.setProject(bench.project.get());
    exportLayers.setProject(bench.project.get());
    exportLayers.setElevationLayerSelected(true);
    exportLayers.setVisualLayerSelected(true);
    // The first estimate waits for the layers' compression ratios.
    QElapsedTimer waited;
    waited.start();
    while (exportLayers.estimatedFileSize() <= 1048576 && waited.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    Spread states, selections, analyses, estimates;
    for (int i = 0; i < kRepetitions; ++i) {
      changeStatesAndSelections(bench, i, states, selections);
      analyses.add(mainThreadMs([&] { exportLayers.analyzeLayers(); }));
      estimates.add(mainThreadMs([&] { exportLayers.estimateFileSize(); }));
    }
    if (exportLayers.estimatedFileSize() <= 1048576) {
      state.SkipWithError("the size estimate never came");
      return;
    }
    state.counters["state_max_ms"] = states.slowest();
    state.counters["state_p50_ms"] = states.median();
    state.counters["selection_max_ms"] = selections.slowest();
    state.counters["selection_p50_ms"] = selections.median();
    state.counters["analyze_max_ms"] = analyses.slowest();
    state.counters["analyze_p50_ms"] = analyses.median();
    state.counters["estimate_max_ms"] = estimates.slowest();
    state.counters["estimate_p50_ms"] = estimates.median();
    state.counters["project_state_max_ms"] = projectStates.slowest();
    state.counters["project_state_p50_ms"] = projectStates.median();
    state.counters["project_selection_max_ms"] = projectSelections.slowest();
    state.counters["project_selection_p50_ms"] = projectSelections.median();
  }
}
BENCHMARK(BM_mainThreadCostOf200Layers)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Answers isAlive with "online", as the cloud provider would.
class Online : public cloud::interfaces::CloudAPIProviderInterface {
 public:
  void isAlive(QObject* context, std::function<void(bool)> callback) override {
    QTimer::singleShot(0, context, [callback] { callback(true); });
  }
};

// s3rver over TLS in a folder of the run, found by S3TestPeer as in the
// tests' fixture.
struct S3Peer {
  S3Peer() : run(QString::fromStdString(benchFile("s3peer"))) {
    ready = QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral(QUARN_S3_PEER_SCRIPT), QStringLiteral("start"), run,
                               QStringLiteral(QUARN_S3RVER_MODULES)}) == 0;
    qputenv("QUARN_S3_PEER_DIR", run.toLocal8Bit());
    ready = ready && S3TestPeer::port() > 0;
  }
  ~S3Peer() {
    QProcess::execute(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(QUARN_S3_PEER_SCRIPT), QStringLiteral("stop"), run});
  }
  QString run;
  bool ready = false;
};

// The cloud test server's answers for one share of the surface model to
// `key`.
bool planShare(cloud::testing::CloudTestServer& server, const QString& key) {
  using cloud::testing::CloudTestServer;
  const QJsonObject credentials{{"aws_access_key_id", S3TestPeer::kAccessKeyId},
                                {"aws_secret_access_key", S3TestPeer::kSecretAccessKey},
                                {"aws_session_token", "token"},
                                {"aws_region", "us-east-1"},
                                {"bucket", S3TestPeer::kBucket},
                                {"keys", QJsonObject{{"dsm", key}}}};
  const QJsonObject created{{"id", 57},
                            {"cloud_id", "c-57"},
                            {"status", "In progress"},
                            {"layer_dsm_post_url", "https://post.example/dsm"},
                            {"multipart_credentials", credentials}};
  const QByteArray answer = QJsonDocument(created).toJson(QJsonDocument::Compact);
  return server.plan("/api/v2/shareables/", {CloudTestServer::body(answer)}) &&
         server.plan("/api/v2/shareables/57/finalize/",
                     {CloudTestServer::body(R"({"id": 57, "cloud_id": "c-57", "status": "Done",
      "links": {"private_link": "https://cloud.example/p/57",
                "readable_link": "https://cloud.example/v/57",
                "writable_link": "https://cloud.example/e/57"}})")});
}

// Seconds of curl's multipart upload of the parts in `parts` (made by
// split, in name order) to `key`: create, the parts 10 at a time, complete.
// Negative when a request failed.
double curlMultipart(const QString& parts, const QString& key) {
  static const char* const kScript = R"(set -e
cd "$PARTS"
s3() {
  curl -sS --fail --cacert "$CA" --aws-sigv4 aws:amz:us-east-1:s3 -u S3RVER:S3RVER \
    -H 'x-amz-content-sha256: UNSIGNED-PAYLOAD' "$@"
}
export -f s3
# "uploads=": s3rver signs the empty value with its "=", curl without.
created=$(s3 -X POST "$URL?uploads=")
id=$(printf '%s' "$created" | sed -n 's:.*<UploadId>\(.*\)</UploadId>.*:\1:p')
test -n "$id"
export ID=$(python3 -c \
  'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$id")
ls part.* | sort | awk '{print NR, $0}' |
  xargs -P 10 -n 2 bash -c \
    's3 -o /dev/null -D "$1.headers" -T "$1" "$URL?partNumber=$0&uploadId=$ID"'
{
  echo '<CompleteMultipartUpload>'
  n=0
  for part in $(ls part.* | grep -v headers | sort); do
    n=$((n + 1))
    etag=$(tr -d '\r' < "$part.headers" | sed -n 's/^[Ee][Tt][Aa][Gg]: //p')
    echo "<Part><PartNumber>$n</PartNumber><ETag>$etag</ETag></Part>"
  done
  echo '</CompleteMultipartUpload>'
} > complete.xml
s3 -o /dev/null -X POST -H 'Content-Type: application/xml' --data-binary @complete.xml \
  "$URL?uploadId=$ID"
)";
  QProcess shell;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PARTS"), parts);
  environment.insert(QStringLiteral("CA"), S3TestPeer::folder() + QStringLiteral("/cert.pem"));
  environment.insert(QStringLiteral("URL"),
                     S3TestPeer::endpoint() + "/" + S3TestPeer::kBucket + "/" + key);
  shell.setProcessEnvironment(environment);
  shell.setProcessChannelMode(QProcess::ForwardedChannels);
  QElapsedTimer timer;
  timer.start();
  shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QString::fromUtf8(kScript)});
  const bool ended = shell.waitForFinished(600000);
  const double seconds = double(timer.nsecsElapsed()) / 1e9;
  return ended && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0 ? seconds
                                                                                      : -1.0;
}

void removeObject(const QString& key) {
  for (const char* suffix : {"._S3rver_object", "._S3rver_object.md5", "._S3rver_metadata.json"})
    QFile::remove(S3TestPeer::folder() + "/data/" + S3TestPeer::kBucket + "/" + key + suffix);
}

// A 11,264² Float32 surface model (about 500 MB) of noisy heights, which no
// compression makes much smaller, with overviews.
bool makeBigSurfaceModel(const QString& path) {
  constexpr int kSide = 11264;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> noise(-2.0F, 2.0F);
  return quarn::bench::writeTiledRaster(path.toStdString(), {kSide, 1, GDT_Float32, 32618, 0.05},
                                        [&](unsigned char* data, int top, int rows, int side) {
                                          auto* heights = reinterpret_cast<float*>(data);
                                          for (int r = 0; r < rows; ++r) {
                                            const float slope = 40.0F + 0.001F * float(top + r);
                                            for (int c = 0; c < side; ++c)
                                              heights[std::size_t(r) * side + c] =
                                                  slope + noise(random);
                                          }
                                        }) &&
         runProgram({"gdaladdo", "-q", "-r", "average", path.toStdString(), "2", "4", "8", "16"})
             .succeeded();
}

void BM_shareUploadBesideCurl(benchmark::State& state) {
  const QString surface = dataFolder() + "big-dsm.tif";
  if (!QFile::exists(surface) && !makeBigSurfaceModel(surface)) {
    state.SkipWithError("the surface model cannot be made");
    return;
  }
  S3Peer peer;
  cloud::testing::CloudTestServer server;
  QTemporaryDir authorities(QString::fromStdString(benchFile("authorities-XXXXXX")));
  if (!peer.ready || !server.started() || !authorities.isValid() ||
      !QFile::copy(server.certificatePath(), authorities.filePath("cloud.pem"))) {
    state.SkipWithError("the peers did not start (run ./project.sh build)");
    return;
  }
  QFile s3Authority(authorities.filePath("s3.pem"));
  if (!s3Authority.open(QIODevice::WriteOnly) ||
      s3Authority.write(S3TestPeer::authorityPem()) <= 0) {
    state.SkipWithError("the peer's authority cannot be written");
    return;
  }
  s3Authority.close();
  cloud::testing::CloudTestSession session(server, authorities.path());
  cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                      QStringLiteral("ShareBase"), server.webBase());
  if (session.signIn() != cloud::AuthenticationStatus::SUCCESS) {
    state.SkipWithError("no sign-in at the cloud test server");
    return;
  }
  const S3TestPeer::UseEndpoint endpoint{application::testing::testEditionName()};
  Online online;

  for (auto _ : state) {
    BenchProject bench;
    if (!bench.addLayer("big-dsm.tif", QStringLiteral("Surface"), ImageLayerType::DSM)) {
      state.SkipWithError("the surface model cannot be loaded");
      return;
    }
    quillon::controllers::ShareToCloudController share;
    share.setProject(bench.project.get());
    share.setApiProvider(&online);
    share.setAuthProvider(&session.authentication());
    share.setElevationLayerSelected(true);
    share.setProjectName(QStringLiteral("Bench"));
    QElapsedTimer waited;
    waited.start();
    while (!share.isOnline() && waited.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString key = QStringLiteral("bench-%1/dsm.tif").arg(QCoreApplication::applicationPid());
    if (!planShare(server, key)) {
      state.SkipWithError("the cloud test server took no plan");
      return;
    }
    bool finished = false;
    QObject::connect(&share, &quillon::controllers::ShareToCloudController::uploadFinished,
                     [&finished] { finished = true; });
    QElapsedTimer ours;
    ours.start();
    share.doUpload();
    while (!finished && ours.elapsed() < 600000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double oursS = double(ours.nsecsElapsed()) / 1e9;
    const QString stored = S3TestPeer::objectPath(key);
    if (!finished || !QFile::exists(stored)) {
      state.SkipWithError("the share did not finish");
      return;
    }

    // The same bytes in the uploader's parts, split before the clock starts.
    const QString parts = QString::fromStdString(benchFile("parts"));
    QDir(parts).removeRecursively();
    QDir().mkpath(parts);
    if (!runProgram({"split", "-b", "5M", "-a", "4", "-d", stored.toStdString(),
                     (parts + "/part.").toStdString()})
             .succeeded()) {
      state.SkipWithError("the stored object cannot be split");
      return;
    }
    const qint64 storedBytes = QFileInfo(stored).size();
    removeObject(key);
    const double peerS = curlMultipart(parts, key);
    const bool peerStoredAll = QFileInfo(stored).size() == storedBytes;
    removeObject(key);
    QDir(parts).removeRecursively();
    if (peerS < 0 || !peerStoredAll) {
      state.SkipWithError("curl's multipart upload failed");
      return;
    }
    state.counters["ours_s"] = oursS;
    state.counters["peer_s"] = peerS;
    state.counters["ratio"] = oursS / peerS;
    state.counters["stored_mb"] = double(storedBytes) / 1e6;
  }
  cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                      QStringLiteral("ShareBase"), QVariant());
}
BENCHMARK(BM_shareUploadBesideCurl)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
