#include "Velmora/ioimage/readers/JpegDamage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::ioimage::readers {
namespace {

using Bytes = std::vector<std::uint8_t>;

double noise(int band, int x, int y) { return (band * 31 + x * 7919 + y * 104729) % 251; }

class JpegDamageTest : public fixtures::ReaderTest {
 protected:
  // A noisy colour JPEG, baseline or progressive, large enough that its image data are most of
  // the file.
  Bytes jpeg(bool progressive = false) {
    const std::string path = pathInTemp(progressive ? "progressive.jpg" : "baseline.jpg");
    fixtures::writeRaster(
        "JPEG", path, 96, 64, 3, GDT_Byte, noise,
        progressive ? std::vector<std::string>{"PROGRESSIVE=ON"} : std::vector<std::string>{});
    return testing::readBytes(path);
  }

  std::string write(const std::string& name, const Bytes& bytes) {
    const std::string path = pathInTemp(name);
    testing::writeBytes(path, bytes);
    return path;
  }
};

// Where the first scan's data start: after the start-of-scan segment.
std::size_t dataStart(const Bytes& jpeg) {
  for (std::size_t i = 0; i + 3 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i + 2 + jpeg[i + 2] * 256u + jpeg[i + 3];
  }
  return jpeg.size();
}

Bytes cut(const Bytes& bytes, std::size_t size) {
  return Bytes(bytes.begin(), bytes.begin() + size);
}

Bytes plus(Bytes bytes, const Bytes& tail) {
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

TEST_F(JpegDamageTest, namesWhatKeepsAFileFromDecodingWhole) {
  const Bytes whole = jpeg();
  const std::size_t start = dataStart(whole);
  const std::size_t middle = (start + whole.size()) / 2;
  ASSERT_LT(start + 1000, whole.size());
  Bytes segmentPastTheEnd = whole;
  segmentPastTheEnd[4] = 0xFF;  // the length of the segment after the start marker
  const Bytes noEndMarker = cut(whole, whole.size() - 2);
  const Bytes progressive = jpeg(true);
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<std::string> damage;
  };
  const Case cases[] = {
      {"whole", whole, std::nullopt},
      {"whole progressive", progressive, std::nullopt},
      {"no end marker after complete data", noEndMarker, std::nullopt},
      {"bytes after the end marker", plus(whole, Bytes(300, 0)), std::nullopt},
      {"no end marker, padding after complete data", plus(noEndMarker, Bytes(300, 0)),
       std::nullopt},
      {"cut inside the headers", cut(whole, start / 2), "it is cut off inside its headers"},
      {"a segment running past the end", segmentPastTheEnd, "it is cut off inside its headers"},
      {"cut inside the image data", cut(whole, middle), "its image data end before the image does"},
      {"progressive, cut inside the image data", cut(progressive, progressive.size() * 3 / 4),
       "its image data end before the image does"},
      // the cheap walk trusts a file that ends with its marker; the decoders fill the rest in
      {"cut inside the image data, then closed", plus(cut(whole, middle), {0xFF, 0xD9}),
       std::nullopt},
      {"no image data", plus(cut(whole, 2), {0xFF, 0xD9}), "it ends before its image data"},
      {"text", Bytes{'n', 'o', 't', 'e', 's'}, std::nullopt},
      {"empty", Bytes{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findJpegDamage(write("case.jpg", c.bytes)), c.damage);
  }
}

// The sample of this camera lacks its end marker and the data of its last blocks, which
// libjpeg fills with grey.
TEST_F(JpegDamageTest, aCameraFileWhoseLastBlocksAreMissingIsDamaged) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  EXPECT_EQ(findJpegDamage(testing::sampleFile("dji-thermal-rjpeg/images/DJI_XTS.jpg")),
            "its image data end before the image does");
}

TEST_F(JpegDamageTest, aMissingFileThrows) {
  EXPECT_THROW(findJpegDamage(pathInTemp("missing.jpg")), FileAccessError);
}

}  // namespace
}  // namespace velmora::ioimage::readers
