/*
 * Checks decodeJpegToPlanes, which writes a JPEG's channels into memory that the caller supplies
 * through a callback. Its samples are compared with those of ImageReaderJpegTurbo and of the djpeg
 * program. Further tests cover files it declines by returning false, damaged image data under both
 * policies, and errors that have to reach the caller. The Planes helper provides the memory and
 * records what the decoder asked for.
 */
#include "Velmora/ioimage/readers/JpegPlanes.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/readers/ImageReaderJpegTurbo.h"
#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::ioimage::readers {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Planes owned by the test, with what the decoder asked for.
struct Planes {
  // Holds the properties of the latest request only; each call overwrites them.
  ImageProperties asked;
  std::vector<Bytes> planes;
  // Not reset between decodes, so a count is meaningful only for a Planes object that is fresh for
  // the decode being checked.
  int calls = 0;

  // The returned callback captures this, so the Planes object must stay alive and in place until
  // the decode is over.
  JpegPlaneAllocator allocator() {
    return [this](const ImageProperties& properties) {
      ++calls;
      asked = properties;
      // All planes are created before any pointer is taken. Each one holds width times height
      // bytes without row padding, and assign drops the planes of an earlier decode.
      planes.assign(static_cast<std::size_t>(properties.channels),
                    Bytes(static_cast<std::size_t>(properties.width * properties.height)));
      std::vector<unsigned char*> pointers;
      for (Bytes& plane : planes) pointers.push_back(plane.data());
      return pointers;
    };
  }
};

// Varies mostly smoothly within a band and shifts by 70 between bands, so swapped channels would
// show. For band 1, x 10, y 6 it gives 70 + 50 + 18 + 10 = 148.
double pattern(int band, int x, int y) { return (band * 70 + 5 * x + 3 * y + x * y / 6) % 256; }

class JpegPlanesTest : public fixtures::ReaderTest {};

TEST_F(JpegPlanesTest, decodesThePixelsOfTheReaderDriverIntoPlanes) {
  // Odd sizes, so that chroma upsampling meets partial blocks at the borders.
  constexpr int kWidth = 45;
  constexpr int kHeight = 31;
  for (const int bands : {3, 1}) {
    SCOPED_TRACE(bands);
    const std::string path = pathInTemp("pattern" + std::to_string(bands) + ".jpg");
    fixtures::writeRaster("JPEG", path, kWidth, kHeight, bands, GDT_Byte, pattern);
    Planes planes;
    ASSERT_TRUE(decodeJpegToPlanes(path, planes.allocator()));
    EXPECT_EQ(planes.calls, 1);
    EXPECT_EQ(planes.asked, (ImageProperties{PixelType::UInt8, kWidth, kHeight, bands}));
    const std::optional<Image> reference =
        ImageReaderJpegTurbo().read({path, 0}, DriverFeatures::None);
    ASSERT_TRUE(reference);
    for (int channel = 0; channel < bands; ++channel) {
      SCOPED_TRACE(channel);
      // The comparison is exact, with no tolerance, so both ways of decoding have to agree on
      // every sample.
      EXPECT_EQ(planes.planes[static_cast<std::size_t>(channel)],
                fixtures::channelBytes<std::uint8_t>(*reference, channel));
    }
  }
}

// djpeg's binary PPM output, with its header taken off.
Bytes djpegSamples(const std::string& path) {
  // Runs through the shell and therefore needs djpeg on the search path. Failure to start the
  // pipe, like a nonzero exit status below, gives an empty result, which the caller reports as a
  // size difference.
  std::FILE* pipe = popen(("djpeg -ppm '" + path + "'").c_str(), "r");
  if (!pipe) return {};
  Bytes output;
  unsigned char chunk[1 << 16];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    output.insert(output.end(), chunk, chunk + n);
  }
  if (pclose(pipe) != 0) return {};
  // "P6\n<width> <height>\n255\n"
  std::size_t newlines = 0;
  // Stops after the third newline, because sample bytes may themselves equal '\n'. For "P6\n5
  // 4\n255\n" start ends at 11; output with fewer than three newlines leaves no samples.
  std::size_t start = 0;
  while (start < output.size() && newlines < 3) newlines += output[start++] == '\n';
  return Bytes(output.begin() + static_cast<std::ptrdiff_t>(start), output.end());
}

TEST_F(JpegPlanesTest, surveyFramesEqualDjpegOutput) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string folder = testing::sampleFile("brighton-beach-dji/images");
  std::vector<std::string> frames;
  for (const sys::file::Path& frame : sys::file::find(sys::file::Path(folder), ".JPG", false)) {
    frames.push_back(frame.toStdString());
  }
  // Without this count, an empty folder would leave nothing to compare and the test would pass.
  ASSERT_EQ(frames.size(), 18u);
  std::vector<std::future<std::string>> checks;
  for (const std::string& frame : frames) {
    // Frames are checked concurrently, each task with its own Planes and its own copy of the path.
    // A task returns its complaint as text, empty on success, and the test thread does the
    // asserting.
    checks.push_back(std::async(std::launch::async, [frame] {
      Planes planes;
      if (!decodeJpegToPlanes(frame, planes.allocator())) return frame + ": not decoded";
      const Bytes expected = djpegSamples(frame);
      // Three samples per pixel are expected. Matching sizes also keep the index i / 3 below
      // within the plane.
      if (expected.size() != 3 * planes.planes[0].size()) return frame + ": djpeg size differs";
      for (std::size_t i = 0; i < expected.size(); ++i) {
        // djpeg interleaves the channels while the planes keep them apart: sample 7 is channel 1
        // of pixel 2.
        if (planes.planes[i % 3][i / 3] != expected[i]) {
          std::ostringstream message;
          message << frame << ": sample " << i << " differs";
          return message.str();
        }
      }
      return std::string();
    }));
  }
  // get() waits for the task and rethrows an exception that escaped from it.
  for (auto& check : checks) EXPECT_EQ(check.get(), "");
}

// Declining means returning false without an exception. The call count of 0 shows that the
// decision falls before any memory is requested.
TEST_F(JpegPlanesTest, filesLeftToOtherDriversAreDeclinedBeforeAllocating) {
  const std::string cmyk = pathInTemp("cmyk.jpg");
  fixtures::writeRaster("JPEG", cmyk, 16, 8, 4, GDT_Byte, pattern);
  const std::string notJpeg = pathInTemp("notes.jpg");
  testing::writeBytes(notJpeg, {'n', 'o', ' ', 'j', 'p', 'e', 'g'});
  const std::string empty = pathInTemp("empty.jpg");
  testing::writeBytes(empty, {});
  for (const std::string& path : {cmyk, notJpeg, empty}) {
    SCOPED_TRACE(path);
    Planes planes;
    EXPECT_FALSE(decodeJpegToPlanes(path, planes.allocator()));
    EXPECT_EQ(planes.calls, 0);
  }
}

// Noise, so that the image data are most of the file and a cut lands inside them.
double noise(int band, int x, int y) { return (band * 31 + x * 7919 + y * 104729) % 251; }

// A picture libjpeg completes with grey or garbage is decoded so, or refused on request, naming
// the file and libjpeg's warning; one that lacks only its end marker is whole.
TEST_F(JpegPlanesTest, damagedImageDataAreFilledInOrAFormatErrorWithLibjpegsWords) {
  const std::string source = pathInTemp("noise.jpg");
  fixtures::writeRaster("JPEG", source, 96, 64, 3, GDT_Byte, noise);
  const Bytes whole = testing::readBytes(source);
  Bytes zeroed = whole;
  // Keeps the file's length but overwrites its second half, so the data break off although bytes
  // still follow.
  std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2), zeroed.end(), 0);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* damage;  // empty: decodes
  };
  // The two bytes dropped in the second case are the end marker; all image data remain, so even
  // REFUSE has to accept it.
  const Case cases[] = {
      {"whole", whole, ""},
      {"no end marker", Bytes(whole.begin(), whole.end() - 2), ""},
      {"cut halfway",
       Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
       "Corrupt JPEG data: premature end of data segment"},
      {"zeros after halfway", zeroed, "Corrupt JPEG data: premature end of data segment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = pathInTemp("case.jpg");
    testing::writeBytes(path, c.bytes);
    Planes planes;
    // FILL has to succeed for the damaged cases too; only REFUSE tells them from the whole ones.
    EXPECT_TRUE(decodeJpegToPlanes(path, planes.allocator(), DamagedJpegData::FILL));
    if (std::string(c.damage).empty()) {
      EXPECT_TRUE(decodeJpegToPlanes(path, planes.allocator(), DamagedJpegData::REFUSE));
      continue;
    }
    try {
      decodeJpegToPlanes(path, planes.allocator(), DamagedJpegData::REFUSE);
      // Unlike FAIL, this doesn't return, so the remaining cases still run.
      ADD_FAILURE() << "no exception";
    } catch (const FormatError& error) {
      EXPECT_EQ(error.what(),
                "The image data of \"" + path + "\" are damaged: " + std::string(c.damage));
    }
  }
}

// A file that can't be opened raises an error, in contrast to an empty or non-JPEG file, which is
// declined with false.
TEST_F(JpegPlanesTest, missingFileAndWrongPlanesThrow) {
  Planes planes;
  EXPECT_THROW(decodeJpegToPlanes(pathInTemp("missing.jpg"), planes.allocator()), FileAccessError);

  const std::string path = pathInTemp("colour.jpg");
  fixtures::writeRaster("JPEG", path, 16, 8, 3, GDT_Byte, pattern);
  // One plane of 16 x 8 bytes is offered for a three-channel picture, so the number of pointers
  // doesn't match the channels.
  std::vector<unsigned char> plane(16 * 8);
  EXPECT_THROW(
      decodeJpegToPlanes(
          path, [&](const ImageProperties&) { return std::vector<unsigned char*>{plane.data()}; }),
      InvalidArguments);
  // The allocator's own failure reaches the caller unchanged.
  EXPECT_THROW(decodeJpegToPlanes(path,
                                  [](const ImageProperties&) -> std::vector<unsigned char*> {
                                    throw std::bad_alloc();
                                  }),
               std::bad_alloc);
}

}  // namespace
}  // namespace velmora::ioimage::readers
