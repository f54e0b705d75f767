/*
 * Checks ReadImageWorker on copies of sample rasters: the pixels it reads, the order in which it
 * serves queued requests, and how it reports windows or colour settings it cannot use. Requests
 * are built with a reader of the same file and handed over in one of two ways. Called in the
 * worker's own thread, a request is served before the call returns, which suits tests of a single
 * result. Queued before a separate thread starts, several requests compete, which shows which are
 * read and which are discarded. Either way each request yields one result, discarded ones
 * included.
 */
#include "domain/core/helpers/image/ReadImageWorker.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <cmath>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"

namespace {

using quarn::log::LogLevel;
using ReaderByLocation = quarn::imageio::GeoTiffReaderByLocation;
using ValidInfo = ReaderByLocation::ValidInfo;

// Limit for a worker that never answers; a normal wait ends with the last result.
constexpr int kWaitMs = 30000;

using ReadImageWorkerSamples = SampleCopies;

// Builds a request the way the worker expects it, with the window's validity already decided. The
// window is given in raster pixels, rows before columns, and a scale of 2.0 halves both sides of
// the image.
readImage::Request windowRequest(const QString& path, long top, long left, long height, long width,
                                 double scale) {
  const ReaderByLocation reader(path.toStdString(), true, 0.0);
  readImage::Request request;
  request.readInfo = reader.makeReadInfo(top, left, height, width, scale, ValidInfo::Uninit);
  // The read info is made as Uninit, which the worker discards, so the check has to run before the
  // request is sent.
  request.readInfo.validity = reader.checkValidity(request.readInfo);
  request.imageId = QUuid::createUuid();
  return request;
}

// The spy must be connected before the request is set, because the result is emitted during that
// call. If nothing was emitted, a default result is returned so that the empty spy is not indexed.
readImage::Result serve(ReadImageWorker& worker, const readImage::Request& request) {
  QSignalSpy done(&worker, &ReadImageWorker::readImageDone);
  worker.setNextReadImageRequest(request);  // same thread: served at once
  EXPECT_EQ(done.count(), 1);
  return done.isEmpty() ? readImage::Result() : done[0][0].value<readImage::Result>();
}

// Queues every request before the worker's own thread runs, so that all arrive
// before its first turn, and collects the answers on this thread (a signal
// spy is written by the emitting thread while it is waited on here).
std::vector<readImage::Result> serveInItsThread(const QString& path,
                                                const std::vector<readImage::Request>& requests) {
  // Has no parent, as moveToThread requires. It is deleted in its own thread when that thread
  // finishes, so nothing here may touch it after quit.
  auto* worker = new ReadImageWorker(path);
  QThread thread;
  worker->moveToThread(&thread);
  QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
  std::vector<readImage::Result> results;
  // Ties the lambda to this thread: the queued connection runs it in this thread's event loop
  // during the wait, so the vector needs no lock. It is declared after the vector and destroyed
  // before it, so no late delivery can reach a dead vector.
  QObject receiver;
  QObject::connect(
      worker, &ReadImageWorker::readImageDone, &receiver,
      [&results](const readImage::Result& result) { results.push_back(result); },
      Qt::QueuedConnection);
  // The calls come from this thread while the worker's thread is not yet running, so nothing is
  // served until the last request is in.
  for (const readImage::Request& request : requests) worker->setNextReadImageRequest(request);
  thread.start();
  (void)QTest::qWaitFor([&] { return results.size() >= requests.size(); }, kWaitMs);
  // A timeout is not reported here; callers see it as too few results. Waiting for the thread is
  // needed because a QThread must not be destroyed while it runs.
  thread.quit();
  thread.wait();
  return results;
}

// Bands 1 to 3 of GDAL's own nearest-neighbour reduction of the window.
std::vector<std::vector<unsigned char>> gdalTranslateWindow(const QString& path,
                                                            const QString& output, long top,
                                                            long left, long height, long width,
                                                            long outRows, long outCols) {
  // The tool wants x before y: -srcwin takes left, top, width, height and -outsize takes columns,
  // rows, the reverse of this function's parameters.
  const auto run = quarn::testing::runProgram(
      {"gdal_translate", "-q", "-r", "nearest", "-srcwin", std::to_string(left),
       std::to_string(top), std::to_string(width), std::to_string(height), "-outsize",
       std::to_string(outCols), std::to_string(outRows), path.toStdString(), output.toStdString()});
  EXPECT_TRUE(run.succeeded());
  GDALAllRegister();
  std::unique_ptr<GDALDataset> dataset(
      GDALDataset::Open(output.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  std::vector<std::vector<unsigned char>> bands;
  // An output that cannot be opened gives an empty list, which the caller's check for three bands
  // turns into a failure.
  if (!dataset) return bands;
  for (int band = 1; band <= 3; ++band) {
    // One byte per pixel, row by row without padding, so a pixel is found at row * outCols + col.
    std::vector<unsigned char> plane(std::size_t(outRows * outCols));
    EXPECT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Read, 0, 0, int(outCols), int(outRows),
                                                     plane.data(), int(outCols), int(outRows),
                                                     GDT_Byte, 0, 0, nullptr),
              CE_None);
    bands.push_back(std::move(plane));
  }
  return bands;
}

// Compares with GDAL's own tool, so the expected pixels do not depend on the code under test.
TEST_F(ReadImageWorkerSamples, windowsMatchGdalTranslate) {
  const QString path = copyOf("rasterio-testdata/tests/data/RGB.byte.tif");
  ReadImageWorker worker(path);
  const long top = 200, left = 300, height = 128, width = 192;
  for (const double scale : {1.0, 2.0, 4.0}) {
    SCOPED_TRACE(scale);
    const readImage::Request request = windowRequest(path, top, left, height, width, scale);
    ASSERT_EQ(request.readInfo.validity, ValidInfo::Valid);
    const readImage::Result result = serve(worker, request);
    ASSERT_EQ(result.error, readImage::Error::NONE);
    EXPECT_EQ(result.imageId, request.imageId);
    // At scale 4.0 the window of 128 x 192 becomes 32 rows of 48 columns.
    const long outRows = std::lround(height / scale), outCols = std::lround(width / scale);
    ASSERT_EQ(result.image.size(), QSize(int(outCols), int(outRows)));
    // The ground size of a pixel grows with the reduction: about 300.04 metres at full size and
    // 600.08 at scale 2.0, with the tolerance growing alike.
    EXPECT_NEAR(result.geoImageTransform.gsdMeters(), 300.04 * scale, 0.01 * scale);

    const auto peer = gdalTranslateWindow(path, m_folder.filePath("peer.tif"), top, left, height,
                                          width, outRows, outCols);
    ASSERT_EQ(peer.size(), 3u);
    // Only the largest difference is kept and checked once, as a check per channel could fail tens
    // of thousands of times at full size.
    int worst = 0;
    for (long row = 0; row < outRows; ++row) {
      for (long col = 0; col < outCols; ++col) {
        const QColor colour = result.image.pixelColor(int(col), int(row));
        const int ours[3] = {colour.red(), colour.green(), colour.blue()};
        for (int band = 0; band < 3; ++band)
          worst =
              std::max(worst, std::abs(ours[band] - peer[band][std::size_t(row * outCols + col)]));
      }
    }
    // Nodata pixels read as cleared alpha over the same bytes.
    EXPECT_LE(worst, scale == 1.0 ? 0 : 1);
  }
}

TEST_F(ReadImageWorkerSamples, invalidWindowsAreDiscardedWithTheirId) {
  const QString path = copyOf("rasterio-testdata/tests/data/RGB.byte.tif");
  ReadImageWorker worker(path);
  for (const ValidInfo validity : {ValidInfo::Uninit, ValidInfo::Invalid_input,
                                   ValidInfo::Out_of_Image, ValidInfo::Empty_output}) {
    SCOPED_TRACE(int(validity));
    // Only the validity is set and the window is left at its defaults, so the worker has to decide
    // from the validity before it uses the rest.
    readImage::Request request;
    request.readInfo.validity = validity;
    request.imageId = QUuid::createUuid();
    // Any number but 0, which is what a superseded request's result carries. A request discarded
    // for its window is served in its turn and keeps both its id and its sequence.
    request.sequence = 7;
    const readImage::Result result = serve(worker, request);
    EXPECT_EQ(result.error, readImage::Error::DISCARDED);
    EXPECT_EQ(result.imageId, request.imageId);
    EXPECT_EQ(result.sequence, 7u);
    EXPECT_TRUE(result.image.isNull());
  }
}

TEST_F(ReadImageWorkerSamples, newerRequestsSupersedeAllButTheKeptOnes) {
  const QString path = copyOf("rasterio-testdata/tests/data/RGB.byte.tif");
  readImage::Request kept = windowRequest(path, 0, 0, 64, 64, 1.0);
  kept.mustBeProcessed = true;
  kept.sequence = 1;
  readImage::Request dropped = windowRequest(path, 0, 0, 64, 64, 2.0);
  dropped.sequence = 2;
  readImage::Request newest = windowRequest(path, 0, 0, 64, 64, 4.0);
  newest.sequence = 3;
  // Queued in the order kept, dropped, newest and answered as newest, kept, discard. The latest
  // request goes first, and the older one survives only because it must be processed.
  const auto results = serveInItsThread(path, {kept, dropped, newest});

  ASSERT_EQ(results.size(), 3u);
  const auto result = [&](int i) { return results[std::size_t(i)]; };
  EXPECT_EQ(result(0).error, readImage::Error::NONE);
  EXPECT_EQ(result(0).imageId, newest.imageId);
  EXPECT_EQ(result(0).sequence, 3u);
  EXPECT_EQ(result(1).error, readImage::Error::NONE);
  EXPECT_EQ(result(1).imageId, kept.imageId);
  EXPECT_EQ(result(1).sequence, 1u);
  EXPECT_EQ(result(2).error, readImage::Error::DISCARDED);
  // The discard of a superseded request names neither the request nor its place in the queue, so a
  // receiver can count it but not match it.
  EXPECT_TRUE(result(2).imageId.isNull());
  EXPECT_EQ(result(2).sequence, 0u);
}

TEST_F(ReadImageWorkerSamples, threeUnkeptRequestsGiveOneResultAndTwoDiscards) {
  const QString path = copyOf("rasterio-testdata/tests/data/RGB.byte.tif");
  std::vector<readImage::Request> requests;
  // All three ask for the same window, so only the fresh id of each request tells which one was
  // read.
  for (int i = 0; i < 3; ++i) requests.push_back(windowRequest(path, 0, 0, 64, 64, 1.0));
  const auto results = serveInItsThread(path, requests);

  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].imageId, requests[2].imageId);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& result = results[std::size_t(i)];
    EXPECT_EQ(result.error, readImage::Error::DISCARDED);
    EXPECT_TRUE(result.imageId.isNull());
  }
}

TEST_F(ReadImageWorkerSamples, colourSettingsColourOnlySingleFloatBands) {
  using application::ColorMapEqualizationMode;
  using application::ColorMapOutOfBoundsMode;
  using application::ColorMode;
  application::ColorMapSettings glow;
  glow.colorMode = ColorMode::GLOW;
  glow.equalizationMode = ColorMapEqualizationMode::DISABLED;
  glow.outOfBoundsMode = ColorMapOutOfBoundsMode::SOLID;
  // The bounds of the colour range, fixed here so that the colouring does not depend on the
  // raster's own values.
  glow.minMaxValue = {100.0, 150.0};

  const QString dsm = copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  ReadImageWorker dsmWorker(dsm);
  readImage::Request request = windowRequest(dsm, 0, 0, 100, 100, 1.0);
  request.colorMapSettings = glow;
  const readImage::Result coloured = serve(dsmWorker, request);
  ASSERT_EQ(coloured.error, readImage::Error::NONE);
  // The colours are delivered as four 8-bit channels, although the raster holds a single float
  // band.
  EXPECT_EQ(coloured.image.format(), QImage::Format_RGBA8888);

  // The same settings on an 8-bit colour raster fail the request instead of
  // bringing the worker down.
  const QString rgb = copyOf("rasterio-testdata/tests/data/RGB.byte.tif");
  ReadImageWorker rgbWorker(rgb);
  readImage::Request wrongType = windowRequest(rgb, 0, 0, 64, 64, 1.0);
  wrongType.colorMapSettings = glow;
  // Started after the successful read, so the one ERROR line counted belongs to the failing
  // request.
  quarn::testing::LogCapture log(LogLevel::ERROR);
  const readImage::Result failed = serve(rgbWorker, wrongType);
  EXPECT_EQ(failed.error, readImage::Error::FAILED);
  EXPECT_EQ(failed.imageId, wrongType.imageId);
  EXPECT_TRUE(failed.image.isNull());
  EXPECT_EQ(log.count(LogLevel::ERROR), 1u);

  // A NaN colour range makes the colouring throw: reported, not escaped.
  readImage::Request nanRange = request;
  nanRange.colorMapSettings.minMaxValue = {};
  // The line from the colour raster is still in the capture and would make the count below 2.
  log.clear();
  // Uses the worker that coloured the first window, so the exception has to be caught in a worker
  // that was already reading.
  EXPECT_EQ(serve(dsmWorker, nanRange).error, readImage::Error::FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR), 1u);
}

// Needs no raster, as the check is a static function of the settings alone.
TEST(ReadImageWorker, colourSettingsNeedAllThreeModes) {
  using application::ColorMapEqualizationMode;
  using application::ColorMapOutOfBoundsMode;
  using application::ColorMode;
  struct Case {
    ColorMode mode;
    ColorMapEqualizationMode equalization;
    ColorMapOutOfBoundsMode outOfBounds;
    bool expected;
  };
  // The first row is accepted; the next three each make one mode INVALID, so that a check which
  // ignored any of them would be found out. The last row builds the mode from a raw number, which
  // must be refused too.
  const Case cases[] = {
      {ColorMode::GRAYSCALE, ColorMapEqualizationMode::DISABLED, ColorMapOutOfBoundsMode::SOLID,
       true},
      {ColorMode::GRAYSCALE, ColorMapEqualizationMode::INVALID, ColorMapOutOfBoundsMode::SOLID,
       false},
      {ColorMode::INVALID, ColorMapEqualizationMode::ENABLED, ColorMapOutOfBoundsMode::SOLID,
       false},
      {ColorMode::RAINBOW, ColorMapEqualizationMode::ENABLED, ColorMapOutOfBoundsMode::INVALID,
       false},
      {ColorMode(7), ColorMapEqualizationMode::ENABLED, ColorMapOutOfBoundsMode::TRANSPARENT,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    application::ColorMapSettings settings;
    settings.colorMode = c.mode;
    settings.equalizationMode = c.equalization;
    settings.outOfBoundsMode = c.outOfBounds;
    EXPECT_EQ(ReadImageWorker::validateColorMapSettings(settings), c.expected);
  }
  // Default settings do not pass either, yet windowsMatchGdalTranslate reads with them and gets
  // NONE. Settings left unset therefore mean a plain image, not a failed request.
  EXPECT_FALSE(ReadImageWorker::validateColorMapSettings(application::ColorMapSettings()));
}

}  // namespace
