// Whole runs of the worker over the Brighton Beach survey with the pipeline of
// this build on 8 threads: a standard run checked against gdalinfo and exiv2,
// a photo-streaming run in three batches, and cancels during graph building
// and stitching. Outputs go to a temporary folder of each test's own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/import/ProcessImagesWorker.h"
#include "domain/import/tests/WorkerTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using import::testing::ProgressRecorder;
using import::testing::ScriptedPipeline;
using import::testing::wholeBar;
using import::testing::workerLines;
using quarn::log::LogLevel;
using Item = ProcessImagesWorker::WorkerItem;

const QString kImages = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images");
constexpr int kRunWithinMs = 600000;
// A bound against a hang only: how soon a cancel takes effect depends on the
// machine's load, and is recorded as a property of the test.
constexpr int kCancelEndsWithinMs = 60000;
constexpr double kEarthRadiusM = 6371000.0;

struct Position {
  double lat = 0.0;
  double lng = 0.0;
};

double distanceM(const Position& a, const Position& b) {
  const double toRad = M_PI / 180.0;
  const double dLat = (b.lat - a.lat) * toRad;
  const double dLng = (b.lng - a.lng) * toRad * std::cos(a.lat * toRad);
  return kEarthRadiusM * std::hypot(dLat, dLng);
}

// "46/1 50/1 333855/10000" as degrees.
double degreesOf(const std::string& rationals) {
  std::istringstream in(rationals);
  double degrees = 0.0;
  double unit = 1.0;
  std::string part;
  while (in >> part) {
    const auto slash = part.find('/');
    const double value = std::stod(part.substr(0, slash)) / std::stod(part.substr(slash + 1));
    degrees += value / unit;
    unit *= 60.0;
  }
  return degrees;
}

// The image's GPS position as exiv2 reads it: reference and value, for
// latitude then longitude.
Position exifPosition(const QString& path) {
  const quarn::testing::ProgramResult result = quarn::testing::runProgram(
      {"exiv2", "-Pv", "-g", "GPSLatitude", "-g", "GPSLongitude", path.toStdString()}, true);
  EXPECT_TRUE(result.succeeded()) << path.toStdString();
  std::istringstream lines(result.output);
  std::vector<std::string> values;
  for (std::string line; std::getline(lines, line);) values.push_back(line);
  EXPECT_EQ(values.size(), 4u) << result.output;
  if (values.size() != 4u) return {};
  Position position{degreesOf(values[1]), degreesOf(values[3])};
  if (values[0] == "S") position.lat = -position.lat;
  if (values[2] == "W") position.lng = -position.lng;
  return position;
}

nlohmann::json gdalInfo(const QString& path) {
  const quarn::testing::ProgramResult result =
      quarn::testing::runProgram({"gdalinfo", "-json", path.toStdString()}, true);
  EXPECT_TRUE(result.succeeded()) << path.toStdString();
  return result.succeeded() ? nlohmann::json::parse(result.output) : nlohmann::json();
}

// The longitude and latitude ranges of gdalinfo's WGS 84 extent.
struct Extent {
  double minLng = 1e9, maxLng = -1e9, minLat = 1e9, maxLat = -1e9;
  bool contains(const QGeoCoordinate& c) const {
    return c.longitude() >= minLng && c.longitude() <= maxLng && c.latitude() >= minLat &&
           c.latitude() <= maxLat;
  }
};

Extent wgs84Extent(const nlohmann::json& info) {
  Extent extent;
  for (const auto& corner : info.at("wgs84Extent").at("coordinates").at(0)) {
    extent.minLng = std::min(extent.minLng, corner.at(0).get<double>());
    extent.maxLng = std::max(extent.maxLng, corner.at(0).get<double>());
    extent.minLat = std::min(extent.minLat, corner.at(1).get<double>());
    extent.maxLat = std::max(extent.maxLat, corner.at(1).get<double>());
  }
  return extent;
}

// What a run told: its previews, footprints, report and end, in order.
struct RunRecord {
  std::vector<Item> previews;
  std::vector<Item> tiles;
  std::vector<Item> footprints;
  int offMainThread = 0;  // previews and footprints emitted on another thread
  std::vector<std::string> order;
  std::vector<application::Result> results;
  quarn::pipeline::ProcessReport report;
};

class ProcessImagesWorkerBrighton : public ::testing::Test {
 protected:
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  static QStringList imagePaths() {
    QStringList paths;
    for (const QString& name : QDir(kImages).entryList({"*.JPG"}, QDir::Files, QDir::Name)) {
      paths.append(kImages + "/" + name);
    }
    return paths;
  }

  // The worker with a pipeline of this build on 8 threads, holding the survey
  // as a scan hands it over unless `scanned` is false, its run settings in
  // the test's folder and its signals recorded.
  void prepare(ProcessImagesWorker& worker, bool scanned = true) {
    quarn::config::Config config;
    // The composition hands its growing preview of the mosaic to the tiles
    // callback only with debug_tiles set.
    ASSERT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[blender]\ndebug_tiles = 1\n"));
    auto pipeline = std::make_unique<ScriptedPipeline>(destroyed, quarn::pipeline::Settings(),
                                                       config, std::string());
    if (scanned) {
      std::vector<std::string> paths;
      for (const QString& image : imagePaths()) paths.push_back(image.toStdString());
      pipeline->addImagePaths(paths, [](float) { return true; });
    }
    worker.setPipeline(std::move(pipeline));
    worker.setSettings(settings());
    // Direct connections, so that the thread that emits is the one recorded.
    QObject::connect(
        &worker, &ProcessImagesWorker::imageProcessed, &context,
        [this](const Item& item, const QImage& image) {
          EXPECT_FALSE(image.isNull());
          if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++record.offMainThread;
          (item.visible ? record.tiles : record.previews).push_back(item);
        },
        Qt::DirectConnection);
    QObject::connect(
        &worker, &ProcessImagesWorker::updateItemGeometry, &context,
        [this](const Item& item) {
          if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++record.offMainThread;
          record.footprints.push_back(item);
        },
        Qt::DirectConnection);
    QObject::connect(&worker, &ProcessImagesWorker::processReportAvailable, &context,
                     [this](const quarn::pipeline::ProcessReport& report) {
                       record.order.push_back("report");
                       record.report = report;
                     });
    QObject::connect(&worker, &ProcessImagesWorker::processingImagesFinished, &context,
                     [this](application::Result result) {
                       record.order.push_back("finished");
                       record.results.push_back(result);
                     });
  }

  ProcessImagesWorker::Settings settings() const {
    ProcessImagesWorker::Settings made;
    made.orthoImagePath = folder.filePath("ortho.tif");
    made.elevationImagePath = folder.filePath("dsm.tif");
    made.tilesFolderPath = folder.filePath("tiles");
    made.orthoMaxSizeMPixels = 50.0;
    return made;
  }

  bool waitUntil(const std::function<bool()>& condition, int withinMs = kRunWithinMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < withinMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
  }

  bool finished() const { return !record.results.empty(); }

  ProgressService bar;  // the runs' own, which no other test sees
  QTemporaryDir folder;
  QObject context;
  RunRecord record;
  std::shared_ptr<std::atomic<bool>> destroyed = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(ProcessImagesWorkerBrighton, aStandardRunMapsTheSurveyWithPreviewsAndProgress) {
  ProgressRecorder progress(&bar);
  ProcessImagesWorker worker;
  prepare(worker);
  const QStringList images = imagePaths();
  ASSERT_EQ(images.size(), 18);
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  worker.start(wholeBar(bar));
  ASSERT_TRUE(waitUntil([&] { return finished(); }));
  QCoreApplication::processEvents();

  // The run, START to END.
  EXPECT_EQ(record.results, std::vector<application::Result>{application::Result::SUCCESS});
  EXPECT_EQ(record.order, (std::vector<std::string>{"report", "finished"}));
  EXPECT_EQ(workerLines(log, LogLevel::DEBUG, "Pipeline state changed to "),
            (std::vector<std::string>{
                "Pipeline state changed to SETUP", "Pipeline state changed to BUILD_GRAPH",
                "Pipeline state changed to WAIT_FOR_IMAGES",
                "Pipeline state changed to BUNDLE_ADJUSTMENT", "Pipeline state changed to STITCH",
                "Pipeline state changed to END"}));
  // The ended run's pipeline is freed on a pool thread, soon after the end.
  EXPECT_TRUE(waitUntil([&] { return destroyed->load(); }));
  EXPECT_EQ(record.report.bundleReport.cameras.size(), 18u);

  // The rasters, as gdalinfo reads them.
  ASSERT_EQ(worker.orthoImagePath(), settings().orthoImagePath);
  ASSERT_EQ(worker.elevationModelImagePath(), settings().elevationImagePath);
  const nlohmann::json ortho = gdalInfo(worker.orthoImagePath());
  const nlohmann::json dsm = gdalInfo(worker.elevationModelImagePath());
  ASSERT_EQ(ortho.at("bands").size(), 4u);
  for (const auto& band : ortho.at("bands")) EXPECT_EQ(band.at("type"), "Byte");
  EXPECT_EQ(ortho.at("bands").at(3).at("colorInterpretation"), "Alpha");
  // The first overview level, half the size, beside the orthomosaic.
  const nlohmann::json overview = gdalInfo(worker.orthoImagePath() + ".ovr1");
  ASSERT_TRUE(overview.contains("size"));
  EXPECT_EQ(overview.at("size").at(0), ortho.at("size").at(0).get<int>() / 2);
  EXPECT_EQ(overview.at("size").at(1), ortho.at("size").at(1).get<int>() / 2);
  EXPECT_EQ(overview.at("bands").size(), 4u);
  ASSERT_EQ(dsm.at("bands").size(), 1u);
  EXPECT_EQ(dsm.at("bands").at(0).at("type"), "Float32");
  for (const nlohmann::json* info : {&ortho, &dsm}) {
    const std::string wkt = info->at("coordinateSystem").at("wkt");
    EXPECT_NE(wkt.find("ID[\"EPSG\",32615]]"), std::string::npos);
  }

  // Previews at the EXIF positions, footprints near them, tiles on the map.
  // The pipeline names a capture of one file by its path, written twice.
  std::map<std::string, Position> exif;
  for (const QString& image : images) {
    exif[image.toStdString() + image.toStdString()] = exifPosition(image);
  }
  EXPECT_EQ(record.offMainThread, 0);
  ASSERT_EQ(record.previews.size(), 18u);
  for (const Item& preview : record.previews) {
    SCOPED_TRACE(preview.imageId);
    ASSERT_EQ(exif.count(preview.imageId), 1u);
    EXPECT_FALSE(preview.visible);
    EXPECT_TRUE(preview.transform.isIdentity());
    EXPECT_NEAR(preview.coordinate.latitude(), exif[preview.imageId].lat, 1e-7);
    EXPECT_NEAR(preview.coordinate.longitude(), exif[preview.imageId].lng, 1e-7);
  }
  std::map<std::string, Item> lastFootprint;
  for (const Item& footprint : record.footprints) lastFootprint[footprint.imageId] = footprint;
  EXPECT_EQ(lastFootprint.size(), 18u);
  for (const auto& [id, footprint] : lastFootprint) {
    SCOPED_TRACE(id);
    ASSERT_EQ(exif.count(id), 1u);
    EXPECT_FALSE(footprint.transform.isIdentity());
    const Position centre{footprint.coordinate.latitude(), footprint.coordinate.longitude()};
    EXPECT_LT(distanceM(centre, exif[id]), 15.0);
  }
  const Extent extent = wgs84Extent(ortho);
  EXPECT_FALSE(record.tiles.empty());
  for (const Item& tile : record.tiles) {
    SCOPED_TRACE(tile.imageId);
    EXPECT_TRUE(tile.visible);
    EXPECT_TRUE(extent.contains(tile.coordinate));
  }

  // The bar: the state starts at their weights, never above 1, and the
  // state table's messages in order.
  ASSERT_FALSE(progress.steps.empty());
  EXPECT_EQ(progress.starts, 1);
  EXPECT_EQ(progress.completions, 1);
  std::vector<QString> messages;
  float lastOf[3] = {-1.0F, -1.0F, -1.0F};
  float firstOf[3] = {-1.0F, -1.0F, -1.0F};
  const QString texts[3] = {"Importing images…", "Bundle adjustment…", "Stitching images…"};
  for (const ProgressRecorder::Step& step : progress.steps) {
    EXPECT_LE(step.value, 1.0F + 1e-5F);
    if (messages.empty() || messages.back() != step.message) messages.push_back(step.message);
    for (int i = 0; i < 3; ++i) {
      if (step.message != texts[i]) continue;
      if (firstOf[i] < 0.0F) firstOf[i] = step.value;
      lastOf[i] = step.value;
    }
  }
  EXPECT_EQ(messages, (std::vector<QString>{texts[0], texts[1], texts[2]}));
  EXPECT_NEAR(lastOf[0], 0.45F, 1e-3F);
  EXPECT_GE(firstOf[1], 0.45F - 1e-3F);
  EXPECT_NEAR(lastOf[1], 0.6F, 1e-3F);
  EXPECT_GE(firstOf[2], 0.6F - 1e-3F);
  EXPECT_NEAR(progress.value, 1.0F, 1e-3F);
}

TEST_F(ProcessImagesWorkerBrighton, threeStreamedBatchesMapEveryImage) {
  ProcessImagesWorker worker;
  prepare(worker, false);
  worker.setWaitForImages(true);
  worker.start(wholeBar(bar));
  const QStringList images = imagePaths();
  for (int batch = 0; batch < 3; ++batch) {
    QList<QUrl> urls;
    for (int i = batch * 6; i < batch * 6 + 6; ++i) urls.append(QUrl::fromLocalFile(images[i]));
    worker.processPhotoStreamingImages(urls);
    const std::size_t previews = static_cast<std::size_t>(batch + 1) * 6;
    EXPECT_TRUE(waitUntil([&] { return record.previews.size() >= previews || finished(); }));
  }
  worker.setWaitForImages(false);
  ASSERT_TRUE(waitUntil([&] { return finished(); }));

  EXPECT_EQ(record.results, std::vector<application::Result>{application::Result::SUCCESS});
  EXPECT_EQ(record.report.bundleReport.cameras.size(), 18u);
  EXPECT_TRUE(QFileInfo::exists(settings().orthoImagePath));
}

TEST_F(ProcessImagesWorkerBrighton, aCancelInGraphBuildingOrStitchingEndsTheRunCancelled) {
  const char* const stages[] = {"BUILD_GRAPH", "STITCH"};
  for (const char* stage : stages) {
    SCOPED_TRACE(stage);
    record = RunRecord();
    *destroyed = false;
    ProgressRecorder progress(&bar);
    ProcessImagesWorker worker;
    prepare(worker);
    worker.start(wholeBar(bar));
    const bool stitching = std::string(stage) == "STITCH";
    // A preview comes from graph building; the bar names stitching.
    ASSERT_TRUE(waitUntil([&] {
      return finished() ||
             (stitching ? progress.message == "Stitching images…" : !record.previews.empty());
    }));
    ASSERT_FALSE(finished());
    QElapsedTimer cancelled;
    cancelled.start();
    emit bar.progressCancelled();
    ASSERT_TRUE(waitUntil([&] { return finished(); }, kCancelEndsWithinMs));
    RecordProperty(std::string("cancelMs_") + stage, static_cast<int>(cancelled.elapsed()));
    QCoreApplication::processEvents();
    EXPECT_EQ(record.results, std::vector<application::Result>{application::Result::CANCELLED});
    EXPECT_EQ(record.order, std::vector<std::string>{"finished"});
    EXPECT_TRUE(waitUntil([&] { return destroyed->load(); }));
    EXPECT_FALSE(QFileInfo::exists(settings().orthoImagePath));
    EXPECT_FALSE(QFileInfo::exists(settings().elevationImagePath));
    EXPECT_EQ(progress.stops, 0);  // the bar's cancel cleared it; nothing stops it again
  }
}

}  // namespace
