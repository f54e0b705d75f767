/*
 * Damages small JPEG and TIFF files at random and checks that reading them through ExifView fails,
 * if it fails, with the library's own Exception. A test builds an image with known tags, confirms
 * that an expected XMP key is there, and passes it to feedMutations. That function repeatedly
 * writes a mutated copy over one scratch file and lets readEverything query it. The generator is
 * seeded with a constant per test, so the sequence of raw random numbers is repeatable.
 */
#include "Velmora/ioimage/metadata/ExifView.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <exiv2/exiv2.hpp>

#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::ioimage::metadata {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kMutationsPerFile = 300;

const char* const kKeys[] = {"Exif.Image.Make",         "Exif.Image.Model",
                             "Exif.Photo.ExposureTime", "Exif.GPSInfo.GPSLatitude",
                             "Exif.Image.Orientation",  "Xmp.drone-dji.GimbalYawDegree",
                             "Xmp.Camera.BandName",     "Xmp.Camera.VignettingCenter"};

// Damaged files make Exiv2 complain on standard error; the test only cares
// about what reaches the caller.
class QuietExiv2 {
 public:
  // The Exiv2 log level is global to the process, so the old one is kept and put back, even when a
  // failed assertion returns early.
  QuietExiv2() : m_level(Exiv2::LogMsg::level()) { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); }
  ~QuietExiv2() { Exiv2::LogMsg::setLevel(m_level); }

 private:
  Exiv2::LogMsg::Level m_level;
};

// Needs at least 17 bytes: the last case subtracts 16, and position() wraps around if it is given
// 0.
Bytes mutate(const Bytes& original, std::mt19937& random) {
  Bytes bytes = original;
  auto position = [&](std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  switch (random() % 4) {
    case 0:
      for (unsigned flips = 1 + random() % 8; flips > 0; --flips) {
        // The XOR operand lies in 1 to 255, never 0, so a step cannot leave its byte unchanged.
        bytes[position(bytes.size())] ^= static_cast<std::uint8_t>(1 + random() % 255);
      }
      break;
    case 1:
      // The new length is 0 to size - 1: at least one byte goes, and an empty file is possible.
      bytes.resize(position(bytes.size()));
      break;
    case 2: {
      const std::size_t at = position(bytes.size() - 4);
      const std::uint8_t fill = random() % 2 ? 0xff : 0x00;
      std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + 4), fill);
      break;
    }
    default: {
      const std::size_t from = position(bytes.size() - 16);
      // Copied out first, because a vector must not be given a range of its own elements to
      // insert.
      const Bytes chunk(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                        bytes.begin() + static_cast<std::ptrdiff_t>(from + 16));
      bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position(bytes.size())),
                   chunk.begin(), chunk.end());
      break;
    }
  }
  return bytes;
}

void readEverything(const std::string& path) {
  const ExifView view(path);
  // A get() that throws must not keep the remaining keys from being read, hence a try block per
  // call. Exceptions from the constructor, hasKey or getRawIfTagExists end the whole read instead.
  for (const char* key : kKeys) {
    view.hasKey(key);
    view.getRawIfTagExists(key);
    try {
      view.get<std::string>(key);
    } catch (const Exception&) {
    }
    try {
      view.get<std::vector<double>>(key);
    } catch (const Exception&) {
    }
  }
  try {
    view.getXmpAsXml();
  } catch (const FormatError&) {
  }
}

void feedMutations(const std::string& original, const std::string& scratch, unsigned seed) {
  const QuietExiv2 quiet;
  const Bytes bytes = testing::readBytes(original);
  // Keeps the subtractions in mutate() from wrapping around.
  ASSERT_GT(bytes.size(), 64u);
  std::mt19937 random(seed);
  int opened = 0;
  for (int i = 0; i < kMutationsPerFile; ++i) {
    testing::writeBytes(scratch, mutate(bytes, random));
    try {
      readEverything(scratch);
      ++opened;
    } catch (const Exception&) {
      // The library's own failures are the expected outcome for damaged files.
    } catch (const std::exception& e) {
      ADD_FAILURE() << "mutation " << i << " of " << original << ": " << e.what();
    }
  }
  // Without this, a view that rejected every file would pass.
  EXPECT_GT(opened, 0);  // most single mutations leave the metadata readable
}

class ExifViewFuzz : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const {
    return m_dir.path().toStdString() + "/" + name;
  }

  sys::file::UniqueTemporaryDir m_dir;
};

TEST_F(ExifViewFuzz, mutatedJpegsGiveOnlyLibraryErrors) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string jpeg = path("drone.jpg");
  testing::writeJpeg(jpeg, 32, 24);
  ExifView(testing::sampleFile("dji-mini3pro-chessboard/DJI_0218.JPG")).write(jpeg);
  ASSERT_TRUE(ExifView(jpeg).hasKey("Xmp.drone-dji.GimbalYawDegree"));
  feedMutations(jpeg, path("mutated.jpg"), 17);
}

TEST_F(ExifViewFuzz, mutatedTiffsGiveOnlyLibraryErrors) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string tiff = path("bands.tif");
  testing::writeMultipageTiff(tiff, {"MicaSense", "MicaSense"});
  ExifView view(tiff);
  view.resetXmpFromXml(
      ExifView(testing::sampleFile("micasense-rededge-3/0000SET/000/IMG_0000_4.tif"))
          .getXmpAsXml());
  view.set<std::vector<Rational>>("Exif.Photo.ExposureTime", {{18, 10000}});
  // Degrees, minutes and seconds: 3394560/100000 is 33.9456 seconds.
  view.set<std::vector<Rational>>("Exif.GPSInfo.GPSLatitude",
                                  {{36, 1}, {34, 1}, {3394560, 100000}});
  view.write(tiff);
  ASSERT_TRUE(ExifView(tiff).hasKey("Xmp.Camera.BandName"));
  feedMutations(tiff, path("mutated.tif"), 23);
}

}  // namespace
}  // namespace velmora::ioimage::metadata
