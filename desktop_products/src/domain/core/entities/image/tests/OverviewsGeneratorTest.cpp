/*
 * Drives the overview build of a GeoTiffImage through operateOnOverviews and checks when and with
 * what result the callbacks are answered. A call on an image without overviews goes through a
 * free-space check, perhaps a question to the user, and then a build that runs while the event
 * loop turns; later calls join what is already under way and share its result. The fixture
 * supplies the progress bar, the notices and a fake free-space figure, so the tests decide whether
 * the question appears. Results arrive later, so tests wait on the recorded calls, except where an
 * answer must come before the call returns. Real files are built, and gdalinfo and gdaladdo serve
 * as the outside reference.
 */
#include "domain/core/entities/image/OverviewsGenerator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressService.h"

namespace {

using application::Result;
using quarn::log::LogLevel;

constexpr char kDsm[] = "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
// An upper bound for a hanging build; the waits end as soon as their condition holds.
constexpr int kWaitMs = 60000;

// A side x side 8-bit RGBA raster of noise (so that the build has work to
// do) in UTM 15N.
QString writeRgba(const QString& path, int side) {
  // Drivers must be registered before the lookup by name, which otherwise finds none.
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  // CSLSetNameValue may move the list, so its result is assigned back each time. The list stays
  // the caller's and is freed once Create has read it.
  char** options = CSLSetNameValue(nullptr, "TILED", "YES");
  options = CSLSetNameValue(options, "ALPHA", "YES");
  std::unique_ptr<GDALDataset> dataset(
      driver->Create(path.toUtf8().constData(), side, side, 4, GDT_Byte, options));
  CSLDestroy(options);
  // GDAL's order: left x, pixel width, rotation, top y, rotation, pixel height. With 5 cm pixels a
  // side of 4000 covers 200 m.
  const double geoTransform[] = {500000.0, 0.05, 0.0, 4500000.0, 0.0, -0.05};
  dataset->SetGeoTransform(const_cast<double*>(geoTransform));
  OGRSpatialReference utm;
  utm.importFromEPSG(32615);
  dataset->SetSpatialRef(&utm);
  std::vector<unsigned char> row(std::size_t(side) * 4);
  // A fixed start state gives the same noise on each run. The unsigned arithmetic wraps by
  // definition, and the top byte of the state becomes the sample.
  unsigned state = 12345;
  for (int y = 0; y < side; ++y) {
    for (unsigned char& value : row) {
      state = state * 1664525u + 1013904223u;
      value = static_cast<unsigned char>(state >> 24);
    }
    // Byte 3 of each 4-byte pixel is alpha; this replaces the noise there, so that all pixels are
    // opaque.
    for (int x = 0; x < side; ++x) row[std::size_t(x) * 4 + 3] = 255;
    // The row is pixel-interleaved: 4 bytes from one pixel to the next, 4 * side from line to line
    // and 1 from band to band.
    EXPECT_EQ(dataset->RasterIO(GF_Write, 0, y, side, 1, row.data(), side, 1, GDT_Byte, 4, nullptr,
                                4, 4 * side, 1, nullptr),
              CE_None);
  }
  // The dataset closes as the function returns, which writes out what GDAL still holds, so callers
  // can open the path at once.
  return path;
}

using Levels = std::vector<std::pair<int, int>>;

// The overview sizes of band 1, as gdalinfo lists them.
Levels overviewLevels(const QString& path) {
  // gdalinfo also lists overviews kept in an .ovr file beside the raster. A raster without any
  // gives an empty list.
  const auto run = quarn::testing::runProgram({"gdalinfo", "-json", path.toStdString()}, true);
  EXPECT_TRUE(run.succeeded());
  const QJsonObject info = QJsonDocument::fromJson(QByteArray::fromStdString(run.output)).object();
  Levels sizes;
  for (const QJsonValue& level : info["bands"].toArray()[0].toObject()["overviews"].toArray()) {
    const QJsonArray size = level.toObject()["size"].toArray();
    sizes.emplace_back(size[0].toInt(), size[1].toInt());
  }
  return sizes;
}

// gdaladdo's average pyramid of the same decimation factors.
void gdaladdo(const QString& path, const GeoTiffImage& image) {
  std::vector<std::string> arguments = {"gdaladdo", "-q", "-r", "average", path.toStdString()};
  for (int factor : quarn::imageio::overviewDecimationFactors(image.cols(), image.rows()))
    arguments.push_back(std::to_string(factor));
  // A fatal assertion in a helper leaves only the helper; the calling test goes on.
  ASSERT_TRUE(quarn::testing::runProgram(arguments).succeeded());
}

// The fixture replaces the source of the free-space figure, which is shared state outside the
// fixture, and puts it back in TearDown. The default figure is 2^50 bytes, large enough that the
// question about low space stays away unless a test lowers it.
class OverviewsGeneratorTest : public SampleCopies {
 protected:
  void SetUp() override {
    SampleCopies::SetUp();
    m_progress.initialize(&m_bar);
    setFreeSpace(qint64(1) << 50);
  }
  // The installed source captures this fixture, so it must be gone before the fixture is
  // destroyed.
  void TearDown() override { lowDiskSpaceChecker::setFreeSpaceSource({}); }

  void setFreeSpace(qint64 bytes) {
    lowDiskSpaceChecker::setFreeSpaceSource([this, bytes](const QString&) {
      // Counting here shows how many checks a group of operations really caused.
      ++m_diskChecks;
      return bytes;
    });
  }
  std::unique_ptr<GeoTiffImage> load(const QString& path) {
    auto image = std::make_unique<GeoTiffImage>();
    EXPECT_TRUE(image->loadImageMetadata(path));
    return image;
  }
  // The whole of the test's own bar.
  helpers::progress::Config onBar() {
    helpers::progress::Config config;
    config.bar = &m_progress;
    return config;
  }
  // Records the results a callback receives.
  std::function<void(Result)> recordInto(std::vector<std::pair<int, Result>>& calls, int tag) {
    // Holds a reference to the vector, so the vector must live until the last answer has come. The
    // tag tells which operation was answered, and the order of entries is the order of answers.
    return [&calls, tag](Result result) { calls.emplace_back(tag, result); };
  }

  // The declaration order matters: the bar is built with a reference to the notices, so they must
  // come first and be destroyed last.
  NotificationService m_notices;
  ProgressBackend m_bar{m_notices};
  ProgressService m_progress;
  int m_diskChecks = 0;
};

// Two calls made before the event loop runs must lead to one check and one build, with the answers
// in the order of the calls. It runs on a one-band float raster and on an RGBA one.
TEST_F(OverviewsGeneratorTest, operationsShareOneCheckAndOneBuildLikeGdaladdo) {
  const QString rgba = writeRgba(m_folder.filePath("rgba.tif"), 4000);
  for (const QString& path : {copyOf(kDsm), rgba}) {
    SCOPED_TRACE(path.toStdString());
    m_diskChecks = 0;
    const QString peer = path + ".peer.tif";
    // The peer is copied while the raster has no overviews yet, so both pyramids start from the
    // same bytes.
    ASSERT_TRUE(QFile::copy(path, peer));
    auto image = load(path);
    gdaladdo(peer, *image);
    ASSERT_FALSE(image->hasOverviews());
    quarn::testing::LogCapture log(LogLevel::DEBUG);
    std::vector<std::pair<int, Result>> calls;
    image->operateOnOverviews(onBar(), recordInto(calls, 1), &m_notices);
    image->operateOnOverviews(onBar(), recordInto(calls, 2), &m_notices);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, kWaitMs));
    EXPECT_EQ(calls,
              (std::vector<std::pair<int, Result>>{{1, Result::SUCCESS}, {2, Result::SUCCESS}}));
    EXPECT_EQ(m_diskChecks, 1);
    EXPECT_EQ(log.count(LogLevel::DEBUG, "OverviewsGenerator: Creating overviews ..."), 1u);
    EXPECT_EQ(log.count(LogLevel::NOTICE, "(ms), result : SUCCESS"), 1u);
    EXPECT_TRUE(image->hasOverviews());
    EXPECT_EQ(image->lastOverviewsGenerationResult(), Result::SUCCESS);
    // Compares the level sizes, not the pixels. The next check is needed because two empty lists
    // would also be equal.
    EXPECT_EQ(overviewLevels(path), overviewLevels(peer));
    EXPECT_FALSE(overviewLevels(path).empty());

    // With overviews, the answer comes before the call returns.
    calls.clear();
    // No waiting here: the callback has to run inside the call.
    image->operateOnOverviews(onBar(), recordInto(calls, 3), &m_notices);
    EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{3, Result::SUCCESS}}));
  }
}

// While the question is open no callback may run; the chosen answer then settles both operations
// alike, as CANCELLED without a build or as SUCCESS after one.
TEST_F(OverviewsGeneratorTest, lowSpaceAsksAndTheAnswerDecides) {
  struct Case {
    notification::Option answer;
    Result expected;
  };
  const Case cases[] = {{notification::CANCEL, Result::CANCELLED},
                        {notification::YES, Result::SUCCESS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    auto image = load(copyOf(kDsm));
    // 1000 bytes are too few for the pyramid, so the check turns into a question.
    setFreeSpace(1000);
    QSignalSpy notices(&m_notices, &NotificationService::notificationChanged);
    std::vector<std::pair<int, Result>> calls;
    image->operateOnOverviews(onBar(), recordInto(calls, 1), &m_notices);
    image->operateOnOverviews(onBar(), recordInto(calls, 2), &m_notices);
    ASSERT_EQ(notices.count(), 1);  // the second only joined the open question
    const auto question = notices[0][0].value<NotificationDataPtr>();
    EXPECT_EQ(question->code, notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION);
    EXPECT_EQ(question->type, notification::Type::WARNING);
    EXPECT_TRUE(question->message.contains(helpers::formatDataSize(1000, 1)))
        << question->message.toStdString();
    // A "%1" left in the text would mean that a value was never filled in.
    EXPECT_FALSE(question->message.contains("%1"));
    EXPECT_TRUE(calls.empty());

    // Stands in for the user pressing the button of that answer.
    question->callbacks.at(c.answer)();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, kWaitMs));
    EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{1, c.expected}, {2, c.expected}}));
    EXPECT_EQ(image->lastOverviewsGenerationResult(), c.expected);
    EXPECT_EQ(image->hasOverviews(), c.expected == Result::SUCCESS);
    // The next case copies the sample afresh.
    QFile::remove(image->sourcePath() + ".ovr");
    QFile::remove(image->sourcePath());
  }
}

// The first operation waits on its question. The second passes no notification service and finds
// the overviews flag set, so it is answered within the call, and that must not release the first
// one.
TEST_F(OverviewsGeneratorTest, anOperationWithoutWarningOnOverviewsAnswersOnlyItself) {
  auto image = load(copyOf(kDsm));
  setFreeSpace(1000);
  QSignalSpy notices(&m_notices, &NotificationService::notificationChanged);
  std::vector<std::pair<int, Result>> calls;
  image->operateOnOverviews(onBar(), recordInto(calls, 1), &m_notices);
  image->setHasOverviews(true);
  image->operateOnOverviews(onBar(), recordInto(calls, 2), nullptr);
  EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{2, Result::SUCCESS}}));
}

// The question outlives the image, as the shared pointer keeps it and its callbacks. Choosing an
// answer afterwards must neither touch the destroyed image nor run the operation's callback. This
// differs from destroying an image during a build, where the waiting operation is told CANCELLED.
TEST_F(OverviewsGeneratorTest, answersAfterTheImageIsGoneReachNothing) {
  auto image = load(copyOf(kDsm));
  setFreeSpace(1000);
  QSignalSpy notices(&m_notices, &NotificationService::notificationChanged);
  int called = 0;
  image->operateOnOverviews(
      onBar(), [&called](Result) { ++called; }, &m_notices);
  ASSERT_EQ(notices.count(), 1);
  const auto question = notices[0][0].value<NotificationDataPtr>();
  image.reset();
  question->callbacks.at(notification::YES)();
  question->callbacks.at(notification::CANCEL)();
  // Delivers calls that an answer may have queued, so that a late one would still be counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(called, 0);
}

TEST_F(OverviewsGeneratorTest, aCancelHalfWayLeavesNoOverviewFile) {
  // Large enough that the cancel arrives long before the build could end.
  const QString path = writeRgba(m_folder.filePath("rgba.tif"), 6000);
  auto image = load(path);
  // Answer the user's cancel once the bar is a quarter full.
  QObject::connect(&m_bar, &ProgressBackend::valueChanged, &m_bar, [this] {
    // The condition stays true for later values, so the cancel may be sent more than once; the
    // operation must still be answered once.
    if (m_bar.value() >= 0.25F) m_bar.cancelProgress();
  });
  std::vector<std::pair<int, Result>> calls;
  image->operateOnOverviews(onBar(), recordInto(calls, 1), &m_notices);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.empty(); }, kWaitMs));
  EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{1, Result::CANCELLED}}));
  EXPECT_EQ(image->lastOverviewsGenerationResult(), Result::CANCELLED);
  EXPECT_FALSE(image->hasOverviews());
  // The build writes beside the raster, so a partial .ovr file would be the trace of a cancel that
  // didn't tidy up. The gdalinfo check after it covers the raster itself too.
  EXPECT_FALSE(QFile::exists(path + ".ovr"));
  EXPECT_TRUE(overviewLevels(path).empty());
}

// A build that is a step of a bar someone else shows adds its share to it
// and takes that bar's cancel, and leaves the bar to its owner.
TEST_F(OverviewsGeneratorTest, aBuildThatIsAStepOfAnotherBarAddsItsShareAndTakesItsCancel) {
  const jobs::JobOptions owner{QStringLiteral("Processing"), true, notification::Code::NONE,
                               &m_progress};
  // The owner opens the bar with its own message, and the checks below expect both to outlast the
  // first build.
  jobs::BarFeedback processing(owner);
  helpers::progress::Config step = onBar();
  step.mode = helpers::progress::Config::Mode::PARTIAL;
  // Each build fills half of the bar: the first takes it from 0 to 0.5, the second would take it
  // from 0.5 to 1.
  step.progressFraction = 0.5F;
  std::vector<std::pair<int, Result>> calls;
  auto small = load(writeRgba(m_folder.filePath("small.tif"), 2000));
  small->operateOnOverviews(step, recordInto(calls, 1), &m_notices);
  // Waits for the answer and for the bar, as the last progress value need not arrive together with
  // the callback. The tolerance covers float rounding of the added shares.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !calls.empty() && std::abs(m_bar.value() - 0.5F) < 1e-5F; }, kWaitMs));
  EXPECT_EQ(calls.back(), std::make_pair(1, Result::SUCCESS));
  EXPECT_TRUE(m_bar.isVisible());
  EXPECT_EQ(m_bar.message(), "Processing");

  auto large = load(writeRgba(m_folder.filePath("large.tif"), 6000));
  QObject::connect(&m_bar, &ProgressBackend::valueChanged, &m_bar, [this] {
    // The bar already stands at 0.5, so 0.55 is reached when the second build is a tenth done:
    // 0.05 of its 0.5 share.
    if (m_bar.value() >= 0.55F) m_bar.askCancelProgress();  // cancels without a question
  });
  large->operateOnOverviews(step, recordInto(calls, 2), &m_notices);
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, kWaitMs));
  EXPECT_EQ(calls.back(), std::make_pair(2, Result::CANCELLED));
  // The cancel belongs to the whole job, so the owner has to see it as well as the build.
  EXPECT_TRUE(processing.feedback().isCancelled());
  EXPECT_FALSE(large->hasOverviews());
}

// The blocking call must answer the waiting operation and remove the output before it returns, so
// the checks after it run without turning the event loop. The cancel must also end with that
// build, or the second operation would come back CANCELLED.
TEST_F(OverviewsGeneratorTest, aBlockingCancelStopsOnlyTheRunningBuild) {
  const QString path = writeRgba(m_folder.filePath("rgba.tif"), 4000);
  auto image = load(path);
  std::vector<std::pair<int, Result>> calls;
  image->operateOnOverviews(onBar(), recordInto(calls, 1), &m_notices);
  image->blockingCancelOverviewsGeneration();
  EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{1, Result::CANCELLED}}));
  EXPECT_FALSE(QFile::exists(path + ".ovr"));
  // The stored result may settle only after the callback, once events are handled, hence the wait.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return image->lastOverviewsGenerationResult() == Result::CANCELLED; }, kWaitMs));
  // A later build runs to its end.
  image->operateOnOverviews(onBar(), recordInto(calls, 2), &m_notices);
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, kWaitMs));
  EXPECT_EQ(calls.back(), std::make_pair(2, Result::SUCCESS));
  EXPECT_TRUE(image->hasOverviews());
}

// Passing no notification service doesn't start a build of its own: the second call comes while
// the first build is under way, and a single "Creating overviews" line proves they share it.
TEST_F(OverviewsGeneratorTest, anOperationWithoutWarningJoinsTheRunningBuild) {
  auto image = load(writeRgba(m_folder.filePath("rgba.tif"), 2000));
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  std::vector<std::pair<int, Result>> calls;
  image->operateOnOverviews(onBar(), recordInto(calls, 1), &m_notices);
  image->operateOnOverviews(onBar(), recordInto(calls, 2), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, kWaitMs));
  EXPECT_EQ(calls,
            (std::vector<std::pair<int, Result>>{{1, Result::SUCCESS}, {2, Result::SUCCESS}}));
  EXPECT_EQ(log.count(LogLevel::DEBUG, "OverviewsGenerator: Creating overviews ..."), 1u);
}

TEST_F(OverviewsGeneratorTest, destroyingTheImageCancelsAndAnswersTheWaiting) {
  const QString path = writeRgba(m_folder.filePath("rgba.tif"), 4000);
  auto image = load(path);
  std::vector<std::pair<int, Result>> calls;
  image->operateOnOverviews(onBar(), recordInto(calls, 1), nullptr);
  // Destroying the image stops the build and waits for it. The callback has run by the time
  // reset() returns, so the results are checked at once, with no event loop in between.
  image.reset();
  EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{1, Result::CANCELLED}}));
  EXPECT_FALSE(QFile::exists(path + ".ovr"));
}

// A map image read keeps the image alive through its waiting operation
// alone: the image, its generator and the build's watcher end when that
// operation lets go, inside the generator's own answer.
TEST_F(OverviewsGeneratorTest, theLastOperationMayHoldTheLastReferenceToTheImage) {
  std::shared_ptr<GeoTiffImage> image = load(writeRgba(m_folder.filePath("rgba.tif"), 2000));
  // A QPointer becomes null when its object is destroyed and doesn't keep it alive, so it shows
  // the end of the image without delaying it.
  const QPointer<GeoTiffImage> alive(image.get());
  std::vector<std::pair<int, Result>> calls;
  // The lambda's copy of the shared pointer becomes the only owner after the reset below.
  // Releasing the callback then destroys the image while its generator is still answering, so the
  // generator must not use its own members after that point.
  image->operateOnOverviews(
      onBar(), [record = recordInto(calls, 1), holder = image](Result result) { record(result); },
      nullptr);
  image.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, kWaitMs));
  EXPECT_EQ(calls, (std::vector<std::pair<int, Result>>{{1, Result::SUCCESS}}));
  // Gives events aimed at the destroyed objects time to come up; touching freed memory would show
  // here.
  QTest::qWait(50);  // the events posted around the build's end are delivered
}

// Needs no fixture, since it uses neither a bar nor notices. The failure still arrives through the
// callback, like any other result.
TEST(OverviewsGenerator, aFileThatCannotBeOpenedFails) {
  GeoTiffImage image;  // never loaded: no path
  quarn::testing::LogCapture log(LogLevel::ERROR);
  std::vector<Result> results;
  image.operateOnOverviews(
      {}, [&results](Result result) { results.push_back(result); }, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kWaitMs));
  EXPECT_EQ(results, std::vector<Result>{Result::FAILED});
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "OverviewsGenerator: Failed to create GeoTiffReader while "
                      "trying to create overviews for image"),
            1u);
  EXPECT_EQ(image.lastOverviewsGenerationResult(), Result::FAILED);
  // The last result stays until it is cleared, and INCOMPLETE is the value that stands for no
  // finished build.
  image.clearLastOverviewsGenerationResult();
  EXPECT_EQ(image.lastOverviewsGenerationResult(), Result::INCOMPLETE);
}

}  // namespace
