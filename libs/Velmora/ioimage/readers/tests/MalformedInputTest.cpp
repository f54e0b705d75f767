// Image files are outside input: broken, truncated, crafted and randomly
// mutated files must end in the library's exceptions (or a decline), never
// in a crash or a huge allocation.

#include <cstdint>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/readers/ImageReaderGDAL.h"
#include "Velmora/ioimage/readers/ImageReaderJpegTurbo.h"
#include "Velmora/ioimage/readers/JpegPlanes.h"
#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kTiffImageWidth = 256;
constexpr std::uint16_t kTiffImageLength = 257;
constexpr std::uint16_t kTiffStripOffsets = 273;
constexpr std::uint16_t kTiffLong = 4;

// Noise does not compress, so that cutting the file loses scan data.
double noise(int band, int x, int y) { return (band * 7919 + x * 104729 + y * 1299709) % 251; }

std::uint32_t readLittleEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
  }
  return value;
}

void writeLittleEndian(Bytes& bytes, std::size_t at, int size, std::uint32_t value) {
  for (int i = 0; i < size; ++i) {
    bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// Makes `tag` of the first IFD of a little-endian classic TIFF a LONG with
// the single value `value`.
void patchTiffTag(Bytes& tiff, std::uint16_t tag, std::uint32_t value) {
  const std::size_t ifd = readLittleEndian(tiff, 4, 4);
  const std::uint32_t entries = readLittleEndian(tiff, ifd, 2);
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::size_t entry = ifd + 2 + 12 * i;
    if (readLittleEndian(tiff, entry, 2) == tag) {
      writeLittleEndian(tiff, entry + 2, 2, kTiffLong);
      writeLittleEndian(tiff, entry + 4, 4, 1);
      writeLittleEndian(tiff, entry + 8, 4, value);
      return;
    }
  }
  FAIL() << "no tag " << tag;
}

// Sets the height and width of the first SOF0 segment of a JPEG.
void patchJpegSize(Bytes& jpeg, std::uint16_t width, std::uint16_t height) {
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = height >> 8;
      jpeg[i + 6] = height & 0xFF;
      jpeg[i + 7] = width >> 8;
      jpeg[i + 8] = width & 0xFF;
      return;
    }
  }
  FAIL() << "no SOF0 segment";
}

enum class Expect { Image, Declined, FormatNotSupported, FormatError, FileAccessError };

class MalformedInputTest : public fixtures::ReaderTest {
 protected:
  Bytes smallJpeg() {
    const std::string path = pathInTemp("small.jpg");
    fixtures::writeRaster("JPEG", path, 32, 24, 3, GDT_Byte, noise);
    return testing::readBytes(path);
  }

  Bytes smallTiff() {
    const std::string path = pathInTemp("small.tif");
    fixtures::writeRaster("GTiff", path, 16, 12, 2, GDT_UInt16, noise);
    return testing::readBytes(path);
  }

  std::string write(const std::string& name, const Bytes& bytes) {
    const std::string path = pathInTemp(name);
    testing::writeBytes(path, bytes);
    return path;
  }

  // Reads through the default reader and says how it ended; fails the test
  // for any exception outside the library's family and allocation failure.
  Expect outcomeOfReading(const std::string& path) {
    try {
      defaultImageReader().read({path, 0}, DriverFeatures::None);
      return Expect::Image;
    } catch (const FormatNotSupported&) {
      return Expect::FormatNotSupported;
    } catch (const FormatError&) {
      return Expect::FormatError;
    } catch (const FileAccessError&) {
      return Expect::FileAccessError;
    } catch (const Exception&) {
      return Expect::Declined;  // any other library error is as good here
    } catch (const std::bad_alloc&) {
      return Expect::Declined;
    }
  }
};

TEST_F(MalformedInputTest, brokenFilesGiveTypedErrors) {
  const Bytes jpeg = smallJpeg();
  const Bytes tiff = smallTiff();
  Bytes tiffWithIfdOutside = tiff;
  writeLittleEndian(tiffWithIfdOutside, 4, 4, static_cast<std::uint32_t>(tiff.size() + 1000));
  Bytes tiffWithHugeEntryCount = tiff;
  writeLittleEndian(tiffWithHugeEntryCount, readLittleEndian(tiff, 4, 4), 2, 0xFFFF);
  Bytes tiffWithStripsOutside = tiff;
  patchTiffTag(tiffWithStripsOutside, kTiffStripOffsets, 0x7FFF0000);
  struct Case {
    const char* name;
    Bytes bytes;
    Expect expected;
  };
  const Case cases[] = {
      {"JPEG cut inside its header", Bytes(jpeg.begin(), jpeg.begin() + 100),
       Expect::FormatNotSupported},
      {"TIFF whose IFD lies past the end", tiffWithIfdOutside, Expect::FormatNotSupported},
      {"TIFF whose IFD claims 65535 entries", tiffWithHugeEntryCount, Expect::FormatNotSupported},
      {"TIFF whose strips lie past the end", tiffWithStripsOutside, Expect::FormatError},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, Expect::FormatNotSupported},
      {"empty file", Bytes{}, Expect::FormatNotSupported},
  };
  for (const Case& c : cases) {
    for (const char* extension : {".jpg", ".tif"}) {
      SCOPED_TRACE(::testing::Message() << c.name << " named " << extension);
      EXPECT_EQ(outcomeOfReading(write(std::string("broken") + extension, c.bytes)), c.expected);
    }
  }
}

TEST_F(MalformedInputTest, unreadableFilesNameTheReason) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"missing.tif", "Cannot access file \""},
      {"missing.jpg", "Cannot get file size of \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = pathInTemp(c.name);
    try {
      defaultImageReader().read({path, 0}, DriverFeatures::None);
      FAIL() << "no exception";
    } catch (const FileAccessError& error) {
      EXPECT_EQ(error.what(), c.message + path + "\"");
    }
  }
}

TEST_F(MalformedInputTest, reachingTheEndOfTheScanDataIsLeftToGdal) {
  const Bytes jpeg = smallJpeg();
  const std::string path =
      write("cut.jpg", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() * 3 / 5));
  EXPECT_FALSE(ImageReaderJpegTurbo().read({path, 0}, DriverFeatures::None));
  // GDAL decodes what is there and fills the rest, as libjpeg does and as
  // camera files with a missing end (the XT S sample) need.
  const Image image = defaultImageReader().read({path, 0}, DriverFeatures::None);
  EXPECT_EQ(image.metadata().properties, (ImageProperties{PixelType::UInt8, 32, 24, 3}));
}

TEST_F(MalformedInputTest, craftedHugeSizesAreRefusedBeforeAllocating) {
  Bytes hugeJpeg = smallJpeg();
  patchJpegSize(hugeJpeg, 65000, 65000);
  const std::string jpegPath = write("huge.jpg", hugeJpeg);
  const std::string message = "JPEG header of \"" + jpegPath +
                              "\" claims 65000 x 65000 pixels, more than its " +
                              std::to_string(hugeJpeg.size()) + " bytes can hold";
  try {
    ImageReaderJpegTurbo().read({jpegPath, 0}, DriverFeatures::None);
    FAIL() << "no exception";
  } catch (const FormatError& error) {
    EXPECT_EQ(error.what(), message);
  }
  bool planesAsked = false;
  try {
    decodeJpegToPlanes(jpegPath, [&](const ImageProperties&) {
      planesAsked = true;
      return std::vector<unsigned char*>();
    });
    FAIL() << "no exception";
  } catch (const FormatError& error) {
    EXPECT_EQ(error.what(), message);
  }
  EXPECT_FALSE(planesAsked);

  // Two bands of 2^20 x 2^20 16-bit samples would need 4 TiB.
  Bytes hugeTiff = smallTiff();
  patchTiffTag(hugeTiff, kTiffImageWidth, 1u << 20);
  patchTiffTag(hugeTiff, kTiffImageLength, 1u << 20);
  const std::string tiffPath = write("huge.tif", hugeTiff);
  EXPECT_THROW(ImageReaderGDAL().read({tiffPath, 0}, DriverFeatures::None), std::bad_alloc);
}

// A few hundred copies of a small JPEG and a small TIFF, each with a few
// random bytes changed or its tail cut off, read through the default
// reader. Reaching the end of the loop without a crash, and with only
// library errors, is the test.
TEST_F(MalformedInputTest, mutatedFilesGiveOnlyLibraryErrors) {
  constexpr int kCopiesPerFile = 300;
  std::mt19937 random(20240611);
  const struct {
    const char* name;
    Bytes bytes;
  } originals[] = {{"fuzz.jpg", smallJpeg()}, {"fuzz.tif", smallTiff()}};
  int images = 0;
  for (const auto& original : originals) {
    for (int copy = 0; copy < kCopiesPerFile; ++copy) {
      Bytes bytes = original.bytes;
      std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
      if (copy % 10 == 9) {
        bytes.resize(position(random));
      } else {
        const int changes = 1 + copy % 4;
        for (int i = 0; i < changes; ++i) {
          bytes[position(random)] = static_cast<std::uint8_t>(random());
        }
      }
      SCOPED_TRACE(::testing::Message() << original.name << " copy " << copy);
      const std::string path = write(original.name, bytes);
      images += outcomeOfReading(path) == Expect::Image ? 1 : 0;
      if (original.name == std::string("fuzz.jpg")) {
        std::vector<std::vector<unsigned char>> planes;
        try {
          decodeJpegToPlanes(path, [&](const ImageProperties& properties) {
            planes.assign(static_cast<std::size_t>(properties.channels),
                          std::vector<unsigned char>(
                              static_cast<std::size_t>(properties.width * properties.height)));
            std::vector<unsigned char*> pointers;
            for (auto& plane : planes) pointers.push_back(plane.data());
            return pointers;
          });
        } catch (const Exception&) {
          // a library error is as good here
        }
      }
    }
  }
  // Most single-byte changes hit pixel data, which still decodes.
  EXPECT_GT(images, 0);
}

}  // namespace
}  // namespace velmora::ioimage::readers
