// convertToQImage on real rasters of every storage type, against GDAL's own 8-bit stretch
// (gdal_translate -ot Byte -scale minimum maximum 0 255) of the same file and range.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/RunProgram.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::qthelpers {
namespace {

using image::Image;
using image::RgbConversionType;
using image::StorageType;
using quarn::testing::runProgram;

// Gives each test its own temporary folder, deleted with the fixture, and the GDAL programs that
// supply the reference values. The tests copy a sample, ask for its range, let GDAL stretch it and
// compare the result with convertToQImage.
class SampleConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    // A failed ASSERT in SetUp keeps the test body from running, so the helpers below can rely on
    // a usable folder.
    ASSERT_TRUE(m_folder.isValid());
  }

  // A copy in the test's folder: GDAL may write side files beside what it reads.
  std::string copyOf(const char* sample) {
    const QString source = QDir(QUARN_SHARED_DATA_DIR).filePath(sample);
    // Only the file name is kept, so two samples of the same name from different directories would
    // collide: QFile::copy does not overwrite and returns false.
    const QString target = m_folder.filePath(QFileInfo(source).fileName());
    // EXPECT instead of ASSERT, because GoogleTest's ASSERT macros return without a value and
    // cannot be used in a function that returns one.
    EXPECT_TRUE(QFile::copy(source, target)) << sample;
    return target.toStdString();
  }
  std::string inFolder(const char* name) const { return m_folder.filePath(name).toStdString(); }

  // Band 1 as GDAL reports it: exact minimum and maximum of the valid samples, no-data value.
  struct BandInfo {
    double minimum = 0.0, maximum = 0.0;
    std::optional<double> noData;
  };
  static BandInfo bandInfo(const std::string& path) {
    const auto info = runProgram({"gdalinfo", "-json", "-mm", path}, true);
    EXPECT_TRUE(info.succeeded()) << path;
    const QJsonObject band = QJsonDocument::fromJson(QByteArray::fromStdString(info.output))
                                 .object()["bands"]
                                 .toArray()[0]
                                 .toObject();
    // A missing key reads as 0.0. If both limits were missing, the range would be 0 to 0, which
    // the check of minimum against maximum in the band test stops.
    BandInfo result{band["computedMin"].toDouble(), band["computedMax"].toDouble(), {}};
    // The key is looked up first because an absent value would also read as 0.0, and genuine zero
    // samples would then count as no-data.
    if (band.contains("noDataValue")) result.noData = band["noDataValue"].toDouble();
    return result;
  }

  // GDAL's stretch of the file onto bytes, read back.
  std::unique_ptr<image::ImageBase> gdalStretch(const std::string& path, double minimum,
                                                double maximum) {
    const std::string peer = inFolder("peer.tif");
    // All cases share one output name. Removing the earlier file keeps a failed run from passing
    // off the previous case's raster as this one's result.
    QFile::remove(QString::fromStdString(peer));
    // "-a_nodata none" keeps the source's no-data value off the byte output, where it would have
    // no meaning after the stretch. std::to_string writes six decimals, so GDAL gets the range to
    // that precision.
    const auto run =
        runProgram({"gdal_translate", "-q", "-a_nodata", "none", "-ot", "Byte", "-scale",
                    std::to_string(minimum), std::to_string(maximum), "0", "255", path, peer});
    EXPECT_TRUE(run.succeeded());
    return imageio::loadImage(peer);
  }

  QTemporaryDir m_folder;
};

// The count belongs to the result: with nothing compared, largest and mean are both 0 and look
// like a perfect match, so callers check it as well.
struct Difference {
  int largest = 0;
  double mean = 0.0;
  long compared = 0;
};

// Channel `channel` of the QImage against layer `layer` of the peer, over the pixels that
// `valid` keeps (all when it is empty) and that the QImage shows.
Difference compare(const QImage& ours, int channel, const Image<unsigned char>& peer,
                   std::size_t layer, const std::vector<bool>& valid = {}) {
  Difference result;
  double sum = 0.0;
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      // The mask is indexed row by row and needs one entry for each pixel of the QImage.
      if (!valid.empty() && !valid[std::size_t(y) * ours.width() + x]) continue;
      const QRgb pixel = ours.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      // A grey image returns the same value for red, green and blue, so each channel can be held
      // against the single layer of a one-band peer.
      const int value = channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
      // QImage takes column then row, the layers take row then column. The peer must be at least
      // as large as the QImage.
      const int difference = std::abs(value - int(peer.layers[layer].data(y, x)));
      result.largest = std::max(result.largest, difference);
      sum += difference;
      ++result.compared;
    }
  }
  result.mean = result.compared > 0 ? sum / double(result.compared) : 0.0;
  return result;
}

// Band 1 of a one-band file as a one-layer image of its own storage type, with the pixels that
// are neither no-data nor NaN.
template <typename T>
std::unique_ptr<image::ImageBase> readBand(const std::string& path, StorageType type,
                                           std::optional<double> noData, std::vector<bool>& valid,
                                           long rows, long cols) {
  auto result = std::make_unique<Image<T>>();
  result->allocate(1, rows, cols, true);
  auto& plane = result->layers[0].data;
  // T fixes the buffer's length in bytes and type tells the loader what to write there, so both
  // must name the same sample type.
  imageio::loadImageToBuffer(path, type, 0, 0, std::size_t(rows * cols) * sizeof(T), plane.data());
  valid.assign(std::size_t(rows * cols), true);
  for (long i = 0; i < rows * cols; ++i) {
    const double value = double(plane.data()[i]);
    // Both sides are narrowed to float before comparing: a no-data value of 0.1 read as a double
    // differs from the float sample 0.1 widened to double. NaN needs its own test because it
    // equals nothing, not even itself.
    valid[std::size_t(i)] = !std::isnan(value) && !(noData && float(value) == float(*noData));
  }
  return result;
}

TEST_F(SampleConversion, singleBandsOfEveryTypeMatchGdalsStretch) {
  // A 16-bit elevation raster made by GDAL from the float DSM: no 16-bit sample ships.
  const std::string dsm = copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  const BandInfo dsmInfo = bandInfo(dsm);
  const std::string dsm16 = inFolder("dsm16.tif");
  ASSERT_TRUE(runProgram({"gdal_translate", "-q", "-ot", "UInt16", "-scale",
                          std::to_string(dsmInfo.minimum), std::to_string(dsmInfo.maximum), "0",
                          "60000", dsm, dsm16})
                  .succeeded());
  struct Case {
    const char* name;
    std::string path;
    StorageType type;
    QImage::Format format;
    int largest;  // the float stretch truncates where GDAL rounds
  };
  // Integer bands must come out grey and equal to GDAL's bytes, float bands as RGBA within one
  // step. The classes 0 to 2 test the rounding: class 1 lands on 127.5, which has to become 128,
  // while truncation would give 127.
  const Case cases[] = {
      {"8-bit grey", copyOf("rasterio-testdata/tests/data/rotated.tif"), StorageType::UINT8,
       QImage::Format_Grayscale8, 0},
      {"8-bit classes 0 to 2", copyOf("geotiff-test-data/files/GeogToWGS84GeoKey5.tif"),
       StorageType::UINT8, QImage::Format_Grayscale8, 0},
      {"8-bit classes 0 to 12", copyOf("geotiff-test-data/files/utm.tif"), StorageType::UINT8,
       QImage::Format_Grayscale8, 0},
      {"16-bit elevation", dsm16, StorageType::UINT16, QImage::Format_Grayscale8, 0},
      {"float elevation", dsm, StorageType::FLOAT32, QImage::Format_RGBA8888, 1},
      {"float sea ice", copyOf("geotiff-test-data/files/nt_20201024_f18_nrt_s.tif"),
       StorageType::FLOAT32, QImage::Format_RGBA8888, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BandInfo info = bandInfo(c.path);
    // A band with a single value has no range to stretch over, and a comparison would prove
    // nothing.
    ASSERT_LT(info.minimum, info.maximum);
    const auto peer = gdalStretch(c.path, info.minimum, info.maximum);
    ASSERT_TRUE(peer);
    // A reference into the peer, which therefore has to stay alive until the comparisons are done.
    const auto& bytes = image::imageCast<unsigned char>(*peer);
    std::vector<bool> valid;
    std::unique_ptr<image::ImageBase> source;
    // The branch picks the template type that belongs to c.type. The peer supplies rows and
    // columns, as GDAL's stretch keeps the raster's size.
    if (c.type == StorageType::UINT8)
      source =
          readBand<unsigned char>(c.path, c.type, info.noData, valid, bytes.rows(), bytes.cols());
    else if (c.type == StorageType::UINT16)
      source =
          readBand<unsigned short>(c.path, c.type, info.noData, valid, bytes.rows(), bytes.cols());
    else
      source = readBand<float>(c.path, c.type, info.noData, valid, bytes.rows(), bytes.cols());

    const QImage ours = convertToQImage(*source, float(info.minimum), float(info.maximum), false,
                                        RgbConversionType::RGB);
    ASSERT_EQ(ours.format(), c.format);
    ASSERT_EQ(ours.size(), QSize(int(source->cols()), int(source->rows())));
    const long validCount = long(std::count(valid.begin(), valid.end(), true));
    // At least a tenth of the pixels must hold data, or the match would rest on too few of them.
    ASSERT_GT(validCount, source->rows() * source->cols() / 10);
    for (int channel = 0; channel < 3; ++channel) {
      const Difference difference = compare(ours, channel, bytes, 0, valid);
      // compare skips transparent pixels, so equal counts prove that every valid pixel is visible
      // in the QImage.
      EXPECT_EQ(difference.compared, validCount);
      EXPECT_LE(difference.largest, c.largest) << channel;
      // Where differences are at most 1, the mean is the share of pixels that differ, so fewer
      // than half may be off by one.
      EXPECT_LT(difference.mean, 0.5) << channel;
    }
  }
}

TEST_F(SampleConversion, colourBytesAndPackedPixelsMatchGdal) {
  const std::string path = copyOf("rasterio-testdata/tests/data/RGB.byte.tif");
  const auto source = imageio::loadImage(path);
  ASSERT_TRUE(source);
  ASSERT_EQ(source->storageType(), StorageType::UINT8);
  ASSERT_EQ(source->numLayers(), 4u);           // red, green, blue and the no-data mask as alpha
  const auto peer = gdalStretch(path, 0, 255);  // bytes stay as they are
  ASSERT_TRUE(peer);
  const auto& bytes = image::imageCast<unsigned char>(*peer);

  // The range of 0 to 0 must not matter for colour bytes: they are expected to arrive unchanged.
  const QImage colour = convertToQImage(*source, 0, 0, false, RgbConversionType::RGB);
  ASSERT_EQ(colour.format(), QImage::Format_RGBA8888);
  for (int channel = 0; channel < 3; ++channel) {
    SCOPED_TRACE(channel);
    const Difference difference = compare(colour, channel, bytes, std::size_t(channel));
    EXPECT_GT(difference.compared, source->rows() * source->cols() / 2);
    EXPECT_EQ(difference.largest, 0);
  }

  // The same pixels packed four bytes to a 32-bit sample, red first in memory.
  const auto& layers = image::imageCast<unsigned char>(*source).layers;
  Image<int> packed;
  packed.allocate(1, source->rows(), source->cols(), true);
  for (long row = 0; row < source->rows(); ++row) {
    for (long col = 0; col < source->cols(); ++col) {
      const unsigned char pixel[4] = {layers[0].data(row, col), layers[1].data(row, col),
                                      layers[2].data(row, col), layers[3].data(row, col)};
      // Copying the bytes fixes their order in memory on any machine, while building the int with
      // shifts would put red at the end that the processor's byte order dictates.
      std::memcpy(&packed.layers[0].data(row, col), pixel, 4);
    }
  }
  const QImage unpacked = convertToQImage(packed, 0, 0, true, RgbConversionType::RGB);
  ASSERT_EQ(unpacked.format(), QImage::Format_RGBA8888);
  for (int channel = 0; channel < 3; ++channel) {
    SCOPED_TRACE(channel);
    const Difference difference = compare(unpacked, channel, bytes, std::size_t(channel));
    // The same number of visible pixels as in the layered image shows that the alpha byte survived
    // the packing. Without this check, lost pixels would simply be skipped.
    EXPECT_EQ(difference.compared, compare(colour, channel, bytes, std::size_t(channel)).compared);
    EXPECT_EQ(difference.largest, 0);
  }
}

}  // namespace
}  // namespace quarn::qthelpers
