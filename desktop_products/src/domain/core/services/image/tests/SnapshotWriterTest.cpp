/*
 * Checks that SnapshotWriter renders a GeoTiffImage into a PNG, compares the result with pictures
 * made by gdal_translate, and tests what happens to the file on failure or when renderings
 * overlap. A rendering needs a ticket from start, and render reports WRITTEN, FAILED or
 * SUPERSEDED. Rasters, peer pictures and snapshots share one temporary folder, so leftovers can
 * look for stray files beside the picture. Tests built on the orthomosaic are skipped without the
 * shared data; the float raster is generated on the spot.
 */
#include "domain/core/services/image/SnapshotWriter.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUuid>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"

namespace {

using Outcome = SnapshotWriter::Outcome;
using quarn::log::LogLevel;

// Records the failure and also returns it, so that a caller can stop before it uses a file that
// was not made.
bool run(const std::vector<std::string>& arguments) {
  const auto result = quarn::testing::runProgram(arguments);
  EXPECT_TRUE(result.succeeded()) << arguments.front() << " failed";
  return result.succeeded();
}

// Mean absolute difference of the red, green and blue levels of two pictures
// of equal size; infinite when the sizes differ.
double meanLevelDifference(const QImage& a, const QImage& b) {
  // An infinite difference fails any upper bound, and the loops below can rely on equal
  // dimensions.
  if (a.size() != b.size()) return INFINITY;
  // Both pictures are brought to four bytes a pixel in the order red, green, blue, alpha, which
  // the index 4 * col + channel relies on. Channels 0 to 2 are summed, so alpha does not count.
  const QImage left = a.convertToFormat(QImage::Format_RGBA8888);
  const QImage right = b.convertToFormat(QImage::Format_RGBA8888);
  double sum = 0.0;
  for (int row = 0; row < left.height(); ++row) {
    const uchar* l = left.constScanLine(row);
    const uchar* r = right.constScanLine(row);
    for (int col = 0; col < left.width(); ++col)
      for (int channel = 0; channel < 3; ++channel)
        sum += std::abs(int(l[4 * col + channel]) - int(r[4 * col + channel]));
  }
  // Two empty pictures give 0 / 0, a NaN, which fails an upper bound as well.
  return sum / (3.0 * left.width() * left.height());
}

// A float raster in UTM 32N: a ramp from 0 to 100 with one pixel of 1000 at
// even coordinates, which a read at half resolution passes over.
std::string rampWithSpike(const std::string& path, int size) {
  // The GTiff driver can be looked up only once GDAL's drivers are registered.
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* dataset = driver->Create(path.c_str(), size, size, 1, GDT_Float32, nullptr);
  if (!dataset) return {};
  // The upper left corner followed by pixels of 0.5 m; the height is negative because rows run
  // southwards.
  double transform[6] = {356000.0, 0.5, 0.0, 5700000.0, 0.0, -0.5};
  dataset->SetGeoTransform(transform);
  OGRSpatialReference srs;
  srs.importFromEPSG(32632);
  dataset->SetSpatialRef(&srs);
  // The ramp grows with row + col: at size 2048 it starts at 0 and ends at 100 * 4094 / 4096,
  // about 99.95. The index is computed in size_t so that large sizes do not overflow an int.
  std::vector<float> pixels(std::size_t(size) * size);
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col)
      pixels[std::size_t(row) * size + col] = 100.0f * float(row + col) / float(2 * size);
  // Needs a size above 1000, or the index would fall outside the raster.
  pixels[std::size_t(1000) * size + 1000] = 1000.0f;
  const bool written =
      dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, size, size, pixels.data(), size, size,
                                          GDT_Float32, 0, 0, nullptr) == CE_None;
  // Closing writes out what GDAL still holds in memory, so it has to come before anyone loads the
  // file.
  GDALClose(dataset);
  return written ? path : std::string();
}

class SnapshotWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
  std::string path(const char* name) const { return m_folder.filePath(name).toStdString(); }
  QString picture() const { return m_folder.filePath("project_snapshot.png"); }
  // The Brighton orthomosaic resampled to cols x rows.
  std::string orthomosaic(int cols, int rows, const char* name) {
    const std::string full = core::testing::brightonOrthomosaic(m_folder.path().toStdString());
    const std::string target = path(name);
    if (full.empty() || !run({"gdal_translate", "-q", "-outsize", std::to_string(cols),
                              std::to_string(rows), full, target}))
      return {};
    return target;
  }
  std::unique_ptr<GeoTiffImage> load(const std::string& file) {
    auto image = std::make_unique<GeoTiffImage>();
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value; the image is
    // returned even after a failed load.
    EXPECT_TRUE(image->loadImageMetadata(QString::fromStdString(file))) << file;
    return image;
  }
  // GDAL's nearest-neighbour PNG of the file, 512 pixels wide.
  QImage gdalPicture(const std::string& file, const std::vector<std::string>& options = {}) {
    // The height of 0 lets GDAL derive it from the aspect ratio.
    std::vector<std::string> arguments{"gdal_translate", "-q",       "-of", "PNG", "-r",
                                       "nearest",        "-outsize", "512", "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const std::string target = path("peer.png");
    arguments.push_back(file);
    arguments.push_back(target);
    if (!run(arguments)) return QImage();
    return QImage(QString::fromStdString(target));
  }
  // The pattern matches the picture and any other file whose name starts the same way, so a partly
  // written companion would show up.
  QStringList leftovers() const {
    return QDir(m_folder.path()).entryList({"project_snapshot*"}, QDir::Files);
  }

  SnapshotWriter m_writer;
  QTemporaryDir m_folder;
};

TEST_F(SnapshotWriterTest, orthomosaicMatchesGdalNearestNeighbour) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    int cols, rows, expectedWidth, expectedHeight;
  };
  // The width becomes 512 and the height follows: 512 * 200 / 300 is 341.3, hence 341, and 512 *
  // 100 / 400 is 128.
  const Case cases[] = {{300, 200, 512, 341}, {400, 100, 512, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    const std::string file = orthomosaic(c.cols, c.rows, "ortho.tif");
    ASSERT_FALSE(file.empty());
    const auto image = load(file);
    EXPECT_EQ(m_writer.render(*image, QUuid::createUuid(), picture(), m_writer.start()),
              Outcome::WRITTEN);
    const QImage written(picture());
    EXPECT_EQ(written.size(), QSize(c.expectedWidth, c.expectedHeight));
    // Allows a mean deviation of 3 of the 255 levels, so the pictures need not match pixel for
    // pixel.
    EXPECT_LE(meanLevelDifference(written, gdalPicture(file)), 3.0);
    EXPECT_EQ(leftovers(), QStringList{"project_snapshot.png"});
  }
}

// A DSM is shown over the layer's value range, as on the map: the spike that
// the reduced read misses still sets the brightest level.
TEST_F(SnapshotWriterTest, singleFloatBandUsesTheLayersValueRange) {
  const std::string file = rampWithSpike(path("dsm.tif"), 2048);
  ASSERT_FALSE(file.empty());
  const auto image = load(file);
  ASSERT_FALSE(image->isOrthomosaic());
  // Makes sure that the layer's range includes the spike; without it the comparison below would
  // prove nothing.
  ASSERT_FLOAT_EQ(image->maxValue(), 1000.0f);
  EXPECT_EQ(m_writer.render(*image, QUuid::createUuid(), picture(), m_writer.start()),
            Outcome::WRITTEN);
  const QImage written(picture());
  EXPECT_EQ(written.size(), QSize(512, 512));
  // The peer maps the layer's full range to 0 to 255. Over 0 to 1000 the ramp's mean of 50 lands
  // near level 13; stretched over the ramp alone it would be near 127, far beyond the tolerance.
  const QImage peer = gdalPicture(file, {"-ot", "Byte", "-scale", std::to_string(image->minValue()),
                                         std::to_string(image->maxValue()), "0", "255"});
  EXPECT_LE(meanLevelDifference(written, peer), 3.0);
}

TEST_F(SnapshotWriterTest, failedRenderingKeepsTheOldPicture) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string file = orthomosaic(300, 200, "ortho.tif");
  ASSERT_FALSE(file.empty());
  const auto image = load(file);
  ASSERT_EQ(m_writer.render(*image, QUuid::createUuid(), picture(), m_writer.start()),
            Outcome::WRITTEN);
  QFile old(picture());
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray before = old.readAll();
  old.close();

  QFile raster(QString::fromStdString(file));
  // The raster is overwritten after its metadata was loaded, so the image still describes a valid
  // raster and the failure arises in render itself.
  ASSERT_TRUE(raster.open(QIODevice::WriteOnly | QIODevice::Truncate));
  raster.write("not a raster any more");
  raster.close();
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(m_writer.render(*image, QUuid::createUuid(), picture(), m_writer.start()),
            Outcome::FAILED);
  EXPECT_GE(log.count(LogLevel::ERROR), 1);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), before);
  // The failed attempt must not leave a partial file beside the old picture.
  EXPECT_EQ(leftovers(), QStringList{"project_snapshot.png"});
}

TEST_F(SnapshotWriterTest, onlyTheNewestRenderingWrites) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const auto wide = load(orthomosaic(400, 100, "wide.tif"));
  const auto plain = load(orthomosaic(300, 200, "plain.tif"));

  // The older rendering finishes last and must not overwrite the newer one.
  const SnapshotWriter::Ticket older = m_writer.start();
  const SnapshotWriter::Ticket newer = m_writer.start();
  EXPECT_EQ(m_writer.render(*plain, QUuid::createUuid(), picture(), newer), Outcome::WRITTEN);
  EXPECT_EQ(m_writer.render(*wide, QUuid::createUuid(), picture(), older), Outcome::SUPERSEDED);
  // The height tells the two apart: 341 comes from plain, while wide would have given 128.
  EXPECT_EQ(QImage(picture()).size(), QSize(512, 341));

  // Removing the picture supersedes a rendering that is still running.
  const SnapshotWriter::Ticket running = m_writer.start();
  // The ticket was taken before the removal, so the rendering that holds it must not bring the
  // picture back.
  EXPECT_TRUE(m_writer.remove(picture()));
  EXPECT_EQ(m_writer.render(*plain, QUuid::createUuid(), picture(), running), Outcome::SUPERSEDED);
  EXPECT_FALSE(QFile::exists(picture()));
  EXPECT_TRUE(leftovers().isEmpty());
  EXPECT_TRUE(m_writer.remove(picture()));  // nothing there is no error
}

}  // namespace
