/*
 * Checks the libjpeg-turbo driver byte for byte against GDAL's decoding of the same files, and
 * pins what it leaves to others. Colour files become interleaved four-byte cells and grey ones a
 * single plane; for CMYK, regions, later pages, georeferences and files that are no JPEG the
 * driver returns an empty result. Tests through defaultImageReader show how the scores and those
 * empty results lead on to GDAL, with the memory order telling which of the two decoded.
 */
#include "Velmora/ioimage/readers/ImageReaderJpegTurbo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {
namespace {

using fixtures::channelBytes;
using fixtures::gdalBandBytes;
using fixtures::sampleAt;

// Small enough to compare whole channels, and unequal so that swapped axes are noticed.
constexpr int kWidth = 48;
constexpr int kHeight = 40;

// Smooth but not flat, so that the decoders have real work to agree on.
double pattern(int band, int x, int y) { return (band * 60 + 4 * x + 2 * y + x * y / 8) % 256; }

class ImageReaderJpegTurboTest : public fixtures::ReaderTest {
 protected:
  // The band count picks the kind of JPEG: 1 is grey, 3 is colour and 4 is CMYK. JPEG is lossy, so
  // decoded samples need not equal `pattern`; the tests compare with GDAL's decoding of the file
  // instead.
  std::string jpeg(const std::string& name, int bands) {
    const std::string path = pathInTemp(name);
    fixtures::writeRaster("JPEG", path, kWidth, kHeight, bands, GDT_Byte, pattern);
    return path;
  }

  const ImageReaderJpegTurbo m_driver;
};

TEST_F(ImageReaderJpegTurboTest, scoresJpegNamesOnPageZeroWithoutFlags) {
  struct Case {
    ImagePath path;
    DriverFeatures features;
    std::int32_t score;
  };
  // The scores are relative to the 50 that the GDAL driver gives: 99 puts this driver first, 1
  // puts it behind, and 0 goes with a flag or a later page, which it does not handle. Upper-case
  // and .jpeg extensions count as JPEG names.
  const Case cases[] = {
      {{"IMG_0001.JPG", 0}, DriverFeatures::None, 99},
      {{"dir/photo.jpeg", 0}, DriverFeatures::None, 99},
      {{"scan.png", 0}, DriverFeatures::None, 1},
      {{"noextension", 0}, DriverFeatures::None, 1},
      {{"IMG_0001.JPG", 0}, DriverFeatures::ReadGeoreference, 0},
      {{"IMG_0001.JPG", 0}, DriverFeatures::ReadRegion, 0},
      {{"scan.png", 0}, DriverFeatures::ReadGeoreference, 0},
      {{"IMG_0001.JPG", 2}, DriverFeatures::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.path.path << " page " << c.path.page << " features "
                                      << static_cast<int>(c.features));
    EXPECT_EQ(m_driver.score(c.path, c.features), c.score);
  }
}

TEST_F(ImageReaderJpegTurboTest, colourJpegDecodesToBgraCells) {
  const std::string path = jpeg("colour.jpg", 3);
  const std::optional<Image> image = m_driver.read({path, 0}, DriverFeatures::None);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->metadata(), (Metadata{{PixelType::UInt8, kWidth, kHeight, 3}, {0, 0}, {}}));
  EXPECT_FALSE(image->metadata().georeference);
  const BufferLayout& layout = image->buffer().layout();
  // The order {2, 1, 0} says where channels lie in a cell: red at byte 2, green at 1, blue at 0. A
  // band stride of 4 with 3 channels leaves one byte per cell that belongs to no channel.
  EXPECT_EQ(layout,
            makeBufferLayout(kHeight, kWidth, 3, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0}));
  EXPECT_EQ(layout.rowStride, 4 * kWidth);
  EXPECT_EQ(image->buffer().size(), 4u * kWidth * kHeight);
  for (int channel = 0; channel < 3; ++channel) {
    SCOPED_TRACE(channel);
    // Exact equality, without tolerance: an image must not depend on which of the two drivers
    // decoded it.
    EXPECT_EQ(channelBytes<std::uint8_t>(*image, channel), gdalBandBytes(path, channel + 1));
  }
  // The fourth byte of every cell is an opaque alpha, which the RGBA
  // conversion copies along.
  for (long i = 3; i < static_cast<long>(image->buffer().size()); i += 4) {
    ASSERT_EQ(image->buffer().data()[i], 255) << i;
  }
}

TEST_F(ImageReaderJpegTurboTest, greyJpegDecodesToOnePlane) {
  const std::string path = jpeg("grey.jpg", 1);
  const std::optional<Image> image = m_driver.read({path, 0}, DriverFeatures::None);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->metadata().properties, (ImageProperties{PixelType::UInt8, kWidth, kHeight, 1}));
  // One channel needs no filler byte, so here the stride is the plain width of 48.
  EXPECT_EQ(image->buffer().layout(),
            makeBufferLayout(kHeight, kWidth, 1, BufferMemoryOrder::Planar, 1, 1, {0}));
  EXPECT_EQ(channelBytes<std::uint8_t>(*image, 0), gdalBandBytes(path, 1));
}

TEST_F(ImageReaderJpegTurboTest, cmykJpegIsLeftToGdal) {
  const std::string path = jpeg("cmyk.jpg", 4);
  EXPECT_FALSE(m_driver.read({path, 0}, DriverFeatures::None));
  // The default reader carries on after the driver has declined; the planar result shows that GDAL
  // did the decoding.
  const Image image = defaultImageReader().read({path, 0}, DriverFeatures::None);
  EXPECT_EQ(image.buffer().layout().memoryOrder, BufferMemoryOrder::Planar);
}

TEST_F(ImageReaderJpegTurboTest, leavesFlagsPagesAndRegionsToOthers) {
  const std::string path = jpeg("colour.jpg", 3);
  EXPECT_FALSE(m_driver.read({path, 0}, DriverFeatures::ReadGeoreference));
  EXPECT_FALSE(m_driver.read({path, 1}, DriverFeatures::None));
  EXPECT_FALSE(m_driver.read({path, 0}, Rect{0, 0, 4, 4}, DriverFeatures::ReadRegion));
  // The file does not exist, yet the result is empty and no FileAccessError: a region is declined
  // before the file is looked at.
  EXPECT_FALSE(
      m_driver.read({pathInTemp("missing.jpg"), 0}, Rect{0, 0, 4, 4}, DriverFeatures::None));
}

TEST_F(ImageReaderJpegTurboTest, missingFileCannotBeSized) {
  const std::string missing = pathInTemp("a.jpg");
  const std::string message = "Cannot get file size of \"" + missing + "\"";
  // Both ways must end in this driver's own message. A missing file is an error and not a refusal,
  // so the default reader stops there instead of asking the next driver.
  for (const bool throughDefaultReader : {false, true}) {
    SCOPED_TRACE(throughDefaultReader);
    try {
      if (throughDefaultReader) {
        defaultImageReader().read({missing, 0}, DriverFeatures::None);
      } else {
        m_driver.read({missing, 0}, DriverFeatures::None);
      }
      FAIL() << "no exception";
    } catch (const FileAccessError& error) {
      EXPECT_EQ(error.what(), message);  // GDAL was not tried
    }
  }
}

TEST_F(ImageReaderJpegTurboTest, fileThatIsNoJpegIsDeclined) {
  const std::string path = pathInTemp("notes.jpg");
  // The name earns the high score, but the contents are not JPEG, so the driver has to step aside.
  // An empty file is treated the same way and is not an error.
  testing::writeBytes(path, {'n', 'o', ' ', 'j', 'p', 'e', 'g'});
  EXPECT_FALSE(m_driver.read({path, 0}, DriverFeatures::None));
  const std::string empty = pathInTemp("empty.jpg");
  testing::writeBytes(empty, {});
  EXPECT_FALSE(m_driver.read({empty, 0}, DriverFeatures::None));
}

TEST_F(ImageReaderJpegTurboTest, defaultReaderTriesJpegFirstOnlyForJpegNames) {
  const std::string jpegPath = jpeg("colour.jpg", 3);
  // The same bytes under a name without a JPEG extension, so that only the score can change which
  // driver comes first.
  const std::string jpegWithOtherName =
      testing::copyInto(jpegPath, sys::file::dirname(sys::file::Path(jpegPath)), "colour.dat");
  struct Case {
    const char* name;
    ImagePath path;
    DriverFeatures features;
    BufferMemoryOrder decodedBy;  // Interleaved: libjpeg-turbo, Planar: GDAL
  };
  const Case cases[] = {
      {"JPEG name", {jpegPath, 0}, DriverFeatures::None, BufferMemoryOrder::Interleaved},
      {"other name", {jpegWithOtherName, 0}, DriverFeatures::None, BufferMemoryOrder::Planar},
      {"georeference asked for",
       {jpegPath, 0},
       DriverFeatures::ReadGeoreference,
       BufferMemoryOrder::Planar},
  };
  // Each call makes a new reader of its own.
  const ImageReader first = defaultImageReader();
  // Two readers are compared on each case, to show that a result does not depend on the instance.
  const ImageReader second = defaultImageReader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Image a = first.read(c.path, c.features);
    const Image b = second.read(c.path, c.features);
    EXPECT_EQ(a.buffer().layout().memoryOrder, c.decodedBy);
    EXPECT_EQ(a, b);
    for (int channel = 0; channel < 3; ++channel) {
      // The expected bytes come from the original file in each case, which also fits the renamed
      // one because it is a copy.
      EXPECT_EQ(channelBytes<std::uint8_t>(a, channel), gdalBandBytes(jpegPath, channel + 1));
    }
  }
  const Image region = first.read({jpegPath, 0}, Rect{8, 4, 16, 8}, DriverFeatures::None);
  EXPECT_EQ(region.metadata().topLeft, (Point{8, 4}));
  // Channel 1 is GDAL's band 2. The region's first pixel is column 8 of row 4, so its place in the
  // whole band is 4 * 48 + 8 = 200.
  EXPECT_EQ(sampleAt<std::uint8_t>(region, 1, 0, 0), gdalBandBytes(jpegPath, 2)[4 * kWidth + 8]);
}

}  // namespace
}  // namespace velmora::ioimage::readers
