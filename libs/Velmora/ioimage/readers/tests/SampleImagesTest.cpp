// Real camera files of the shared sample data, read through the default
// reader as the radiometry and stitching code read them.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/readers/ImageReaderGDAL.h"
#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::ioimage::readers {
namespace {

using fixtures::channelBytes;
using fixtures::gdalBandBytes;

constexpr auto kInterleaved = BufferMemoryOrder::Interleaved;
constexpr auto kPlanar = BufferMemoryOrder::Planar;

struct Sample {
  const char* file;  // below the shared data folder
  std::int64_t width, height, channels;
  PixelType pixelType;
  BufferMemoryOrder decodedBy;  // Interleaved: libjpeg-turbo; Planar: GDAL
  // What readImageProperties lists, when it is not the decoded image: GDAL
  // lists the raw thermal image of FLIR files as their only subdataset, and
  // listed subdatasets are what it reports.
  std::optional<ImageProperties> listed = std::nullopt;
};

constexpr ImageProperties kFlirRaw640{PixelType::UInt16, 640, 512, 1};

// Sizes as gdalinfo reports them. The XT S file lacks the end of its scan
// data, so libjpeg-turbo declines it and GDAL decodes it, filling the
// missing blocks as libjpeg does.
const Sample kSamples[] = {
    {"brighton-beach-dji/images/DJI_0018.JPG", 4000, 2250, 3, PixelType::UInt8, kInterleaved},
    {"brighton-beach-dji/images/DJI_0035.JPG", 4000, 2250, 3, PixelType::UInt8, kInterleaved},
    {"dji-mini3pro-chessboard/DJI_0218.JPG", 4032, 3024, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/DJI_H20T.jpg", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/DJI_XT2.jpg", 640, 512, 3, PixelType::UInt8, kInterleaved,
     kFlirRaw640},
    {"dji-thermal-rjpeg/images/DJI_XTR.jpg", 640, 512, 3, PixelType::UInt8, kInterleaved,
     kFlirRaw640},
    {"dji-thermal-rjpeg/images/DJI_XTS.jpg", 640, 512, 3, PixelType::UInt8, kPlanar},
    {"dji-thermal-rjpeg/images/FLIR.jpg", 480, 640, 3, PixelType::UInt8, kInterleaved,
     ImageProperties{PixelType::UInt16, 240, 320, 1}},
    {"dji-thermal-rjpeg/images/H20N/DJI_0006_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/H20T/DJI_0001_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/H30T/DJI_0001_R.JPG", 1280, 1024, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/M2EA/DJI_0001_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/M30T/DJI_0001_R.JPG", 1280, 1024, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/M30T/DJI_0003_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/M3T/DJI_0001_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/M3TD/DJI_0001_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"dji-thermal-rjpeg/images/M4T/DJI_0001_R.JPG", 640, 512, 3, PixelType::UInt8, kInterleaved},
    {"micasense-rededge-3/0000SET/000/IMG_0000_1.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0000_2.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0000_3.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0000_4.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0000_5.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0001_1.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0001_2.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0001_3.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0001_4.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0000SET/000/IMG_0001_5.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0001SET/000/IMG_0002_4.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
    {"micasense-rededge-3/0001SET/000/IMG_0003_1.tif", 1280, 960, 1, PixelType::UInt16, kPlanar},
};

class SampleImagesTest : public fixtures::ReaderTest {};

TEST_F(SampleImagesTest, decodeToTheirSizeAndPixelType) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ImageReader reader = defaultImageReader();
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.file);
    const std::string path = testing::sampleFile(sample.file);
    const ImageProperties expected{sample.pixelType, sample.width, sample.height, sample.channels};
    const Image image = reader.read({path, 0}, DriverFeatures::None);
    EXPECT_EQ(image.metadata().properties, expected);
    EXPECT_EQ(image.buffer().layout().memoryOrder, sample.decodedBy);
    EXPECT_EQ(readImageProperties(path),
              std::vector<ImageProperties>{sample.listed.value_or(expected)});
  }
}

TEST_F(SampleImagesTest, colourCameraFrameLayout) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Image image = defaultImageReader().read(
      {testing::sampleFile("brighton-beach-dji/images/DJI_0018.JPG"), 0}, DriverFeatures::None);
  const BufferLayout& layout = image.buffer().layout();
  EXPECT_EQ(layout.rowStride, 16000);
  EXPECT_EQ(cellSize(layout), 4);
  EXPECT_EQ(image.buffer().size(), 36'000'000u);
}

// GDAL reads the JPEGs with its own libjpeg decoder, so equal bytes show that
// the channels, their order and the colour conversion are right.
TEST_F(SampleImagesTest, pixelsAgreeWithGdal) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const char* const files[] = {
      "dji-mini3pro-chessboard/DJI_0218.JPG",
      "dji-thermal-rjpeg/images/M30T/DJI_0001_R.JPG",
      "dji-thermal-rjpeg/images/FLIR.jpg",
      "micasense-rededge-3/0000SET/000/IMG_0001_4.tif",
  };
  const ImageReader reader = defaultImageReader();
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::string path = testing::sampleFile(file);
    const Image image = reader.read({path, 0}, DriverFeatures::None);
    for (int channel = 0; channel < image.metadata().properties.channels; ++channel) {
      SCOPED_TRACE(channel);
      const std::vector<std::uint8_t> ours =
          image.metadata().properties.pixelType == PixelType::UInt8
              ? channelBytes<std::uint8_t>(image, channel)
              : channelBytes<std::uint16_t>(image, channel);
      EXPECT_TRUE(ours == gdalBandBytes(path, channel + 1));
    }
  }
}

}  // namespace
}  // namespace velmora::ioimage::readers
