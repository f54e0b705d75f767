/*
 * Checks how GeoTiffImage fills its metadata by loading copies of sample rasters and comparing the
 * getters with what gdalinfo reports for the same file, so the expected values come from a second
 * reader and not from constants. The later tests cover the states around a load: a first load that
 * fails, a reload that fails after a good one, and an image that never loaded. They pin down which
 * fields fall back to defaults and which survive, since a failed reload clears the bands but keeps
 * the path and the earlier reader. The last two tests need no file.
 */
#include "domain/core/entities/image/GeoTiffImage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"

namespace {

using quarn::image::StorageType;
using quarn::log::LogLevel;
using ValidInfo = quarn::imageio::GeoTiffReaderByLocation::ValidInfo;

using GeoTiffImageSamples = SampleCopies;

// The -stats option puts "minimum" and "maximum" into the band objects; without those keys the
// range checks would compare against 0. If the output isn't JSON, the result is an empty object,
// and lookups in it give zeros and empty arrays instead of a crash.
QJsonObject gdalInfo(const QString& path) {
  const auto run =
      quarn::testing::runProgram({"gdalinfo", "-json", "-stats", path.toStdString()}, true);
  EXPECT_TRUE(run.succeeded()) << path.toStdString();
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.output)).object();
}

// Fits only an image whose first load failed. After a good load followed by a failed one,
// isInitialized() stays true, so the last check here would not hold.
void expectDefaultMetadata(const GeoTiffImage& image) {
  EXPECT_EQ(image.storageType(), StorageType::FLOAT32);
  EXPECT_EQ(image.numberOfBands(), 0);
  EXPECT_TRUE(image.bands().empty());
  EXPECT_TRUE(image.availableIndices().empty());
  EXPECT_EQ(image.minValue(), 0.0f);
  EXPECT_EQ(image.maxValue(), 0.0f);
  EXPECT_EQ(image.cols(), 0);
  EXPECT_FALSE(image.isInitialized());
}

// Loads each sample first and runs gdalinfo on the same path afterwards, then compares size, pixel
// size, overviews, corners and value range.
TEST_F(GeoTiffImageSamples, metadataMatchesGdalinfo) {
  struct Case {
    const char* sample;
    StorageType storageType;
    // Colour bands only; an alpha band in the file must not be counted here.
    int bandsWithoutAlpha;
    bool orthomosaic;
  };
  const Case cases[] = {
      {"geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif", StorageType::FLOAT32, 1, false},
      {"rasterio-testdata/tests/data/cogeo.tif", StorageType::UINT8, 3, true},
      {"rasterio-testdata/tests/data/RGB.byte.tif", StorageType::UINT8, 3, true},
      {"rasterio-testdata/tests/data/float_raster_with_nodata.tif", StorageType::FLOAT32, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    const QString path = copyOf(c.sample);
    GeoTiffImage image;
    // The spy has to exist before the load, because it records only signals sent after its
    // creation.
    QSignalSpy overviews(&image, &GeoTiffImage::hasOverviewsChanged);
    ASSERT_TRUE(image.loadImageMetadata(path));
    const QJsonObject info = gdalInfo(path);
    const QJsonArray size = info["size"].toArray();
    // GDAL's order: index 1 is the pixel width and index 5 the pixel height. The height is
    // negative for a north-up raster, hence the absolute values below; sides of 0.5 and -0.5 give
    // a mean of 0.5.
    const QJsonArray geoTransform = info["geoTransform"].toArray();
    const QJsonArray bands = info["bands"].toArray();

    EXPECT_TRUE(image.isInitialized());
    EXPECT_EQ(image.sourcePath(), path);
    EXPECT_EQ(image.fileSizeBytes(), QFileInfo(path).size());
    EXPECT_EQ(image.cols(), size[0].toInt());
    EXPECT_EQ(image.rows(), size[1].toInt());
    EXPECT_EQ(image.storageType(), c.storageType);
    EXPECT_EQ(image.numberOfBands(), c.bandsWithoutAlpha);
    EXPECT_EQ(image.isOrthomosaic(), c.orthomosaic);
    // Metres per pixel: the mean of the two pixel sides.
    EXPECT_NEAR(image.gsd(),
                (std::abs(geoTransform[1].toDouble()) + std::abs(geoTransform[5].toDouble())) / 2,
                1e-6);
    // Band 1 stands for the whole file here; the other bands' overview lists aren't read.
    EXPECT_EQ(image.hasOverviews(), !bands[0].toObject()["overviews"].toArray().isEmpty());
    // One signal per load, also for a sample without overviews, where the value stays false.
    EXPECT_EQ(overviews.count(), 1);

    // The box runs from the top-left corner to the outer corner of pixel (rows, cols).
    const auto box = image.boundingBoxMeters();
    const QJsonObject corners = info["cornerCoordinates"].toObject();
    const QJsonArray upperLeft = corners["upperLeft"].toArray();
    const QJsonArray lowerRight = corners["lowerRight"].toArray();
    // The minimum and maximum make the check independent of which corner the box stores first.
    // Northing falls from the top row to the bottom one, so the upper left corner has the largest
    // y and the lower right the smallest.
    const double xs[] = {box.first.x(), box.second.x()};
    const double ys[] = {box.first.y(), box.second.y()};
    EXPECT_NEAR(std::min(xs[0], xs[1]), upperLeft[0].toDouble(), 1e-3);
    EXPECT_NEAR(std::max(xs[0], xs[1]), lowerRight[0].toDouble(), 1e-3);
    EXPECT_NEAR(std::max(ys[0], ys[1]), upperLeft[1].toDouble(), 1e-3);
    EXPECT_NEAR(std::min(ys[0], ys[1]), lowerRight[1].toDouble(), 1e-3);

    if (!c.orthomosaic) {
      // Single float bands take their range from the precise histogram, a full scan.
      const QJsonObject band = bands[0].toObject();
      EXPECT_NEAR(image.minValue(), band["minimum"].toDouble(), 1e-4);
      EXPECT_NEAR(image.maxValue(), band["maximum"].toDouble(), 1e-4);
      EXPECT_FALSE(image.histogram().buckets.empty());
    } else if (c.orthomosaic) {
      // The colour samples get the full 8-bit range whatever their pixels hold, and no histogram
      // is built for them.
      EXPECT_EQ(image.minValue(), 0.0f);
      EXPECT_EQ(image.maxValue(), 255.0f);
      EXPECT_TRUE(image.histogram().buckets.empty());
    }
  }
}

// Three different failures must end in the same state: a file that is no raster, a raster without
// a coordinate system, and a path where nothing exists.
TEST_F(GeoTiffImageSamples, unreadableFilesLeaveTheDefaultMetadata) {
  const QString text = m_folder.filePath("notes.tif");
  {
    // The inner scope closes the file, which flushes the text to disk before the load opens it.
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a raster\n");
  }
  // rotated.tif has a geotransform but no coordinate system.
  const QString paths[] = {text, copyOf("rasterio-testdata/tests/data/rotated.tif"),
                           m_folder.filePath("missing.tif")};
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    // A new capture for each path keeps the count at one; a shared one would add up the errors of
    // earlier paths.
    quarn::testing::LogCapture log(LogLevel::ERROR);
    GeoTiffImage image;
    EXPECT_FALSE(image.loadImageMetadata(path));
    // GDAL's own reason may come beside it.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to create GeoTiffReaderByLocation for image"), 1u);
    expectDefaultMetadata(image);
    EXPECT_TRUE(image.sourcePath().isEmpty());
  }
}

// The state after a failed reload is mixed on purpose of the check: the band count is back at 0,
// while the path, the initialized flag and the reader still belong to the first file. Code that
// asks isInitialized() therefore can't tell that the latest load failed.
TEST_F(GeoTiffImageSamples, aFailedReloadResetsTheMetadataAndKeepsThePath) {
  const QString dsm = copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  GeoTiffImage image;
  ASSERT_TRUE(image.loadImageMetadata(dsm));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(image.loadImageMetadata(m_folder.filePath("missing.tif")));
  EXPECT_EQ(image.sourcePath(), dsm);
  EXPECT_EQ(image.numberOfBands(), 0);
  EXPECT_TRUE(image.isInitialized());
  // The earlier reader still answers.
  EXPECT_EQ(image.createReadInfoFromMaxMPx(1.0).validity, ValidInfo::Valid);
}

TEST(GeoTiffImage, aNeverLoadedImageGivesInvalidReadWindows) {
  GeoTiffImage image;
  // The corners are ordinary positions, north-west first and south-east second, so the invalid
  // result comes from the image having no reader.
  EXPECT_EQ(image.createReadInfoFromZoom({51.43, 6.93}, {51.42, 6.94}, 17.0).validity,
            ValidInfo::Invalid_input);
  EXPECT_EQ(image.createReadInfoFromMaxMPx(1.0).validity, ValidInfo::Invalid_input);
}

// Both conditions count: one UINT8 band is an orthomosaic, and so are three FLOAT32 bands. The
// last case, FLOAT32 with 0 bands, matches the default metadata, so an image without a loaded
// raster also counts as one.
TEST(GeoTiffImage, orthomosaicIsAnythingButOneFloatBand) {
  struct Case {
    StorageType type;
    int bands;
    bool expected;
  };
  const Case cases[] = {{StorageType::FLOAT32, 1, false},
                        {StorageType::UINT8, 1, true},
                        {StorageType::FLOAT32, 3, true},
                        {StorageType::UINT16, 4, true},
                        {StorageType::FLOAT32, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bands);
    EXPECT_EQ(GeoTiffImage::isOrthomosaic(c.type, c.bands), c.expected);
  }
}

// The second call passes the value already set and must still signal, which listeners can use as
// notice that the overviews were looked at again. spy[1][0] is the argument of that second signal.
TEST(GeoTiffImage, setHasOverviewsAlwaysSignals) {
  GeoTiffImage image;
  QSignalSpy spy(&image, &GeoTiffImage::hasOverviewsChanged);
  image.setHasOverviews(true);
  image.setHasOverviews(true);
  ASSERT_EQ(spy.count(), 2);
  EXPECT_TRUE(spy[1][0].toBool());
  EXPECT_TRUE(image.hasOverviews());
}

}  // namespace
