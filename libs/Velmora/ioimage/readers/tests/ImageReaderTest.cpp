/*
 * Drives ImageReader with fake drivers whose scores and results are fixed per test, so that the
 * choice of driver can be checked without decoding any file. The tests build a reader through
 * readerWith, read from it, and then look at the marker in the returned sample and at the shared
 * Calls log. The fakes hold that log by reference, so it has to be declared before the reader and
 * outlive it.
 */
#include "Velmora/ioimage/readers/ImageReader.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {
namespace {

// What a fake driver was asked.
struct Calls {
  // Names in the order in which the drivers were asked to read. Scoring alone leaves no entry
  // here, which is how a test sees that a driver was scored but passed over.
  std::vector<std::string> reads;
  // One entry per score() call over all drivers, so comparing the whole vector also fixes how
  // often scoring happened.
  std::vector<DriverFeatures> scoredWith;
  std::vector<DriverFeatures> readWith;
};

// Empty makes a read return nullopt, Throw makes it raise FormatError; neither has an effect on
// score().
enum class Outcome { Image, Empty, Throw };

// Reads give a 1 x 1 image whose single sample is the driver's marker.
class FakeDriver : public detail::IImageReaderDriver {
 public:
  FakeDriver(std::string name, std::int32_t score, Outcome outcome, unsigned char marker,
             Calls& calls)
      : m_name(std::move(name)),
        m_score(score),
        m_outcome(outcome),
        m_marker(marker),
        m_calls(calls) {}

  // Recording from a const method works because m_calls is a reference: the log is changed, not
  // the driver.
  std::int32_t score(const ImagePath&, DriverFeatures features) const override {
    m_calls.scoredWith.push_back(features);
    return m_score;
  }
  std::optional<Image> read(const ImagePath&, DriverFeatures features) const override {
    return answer(features);
  }
  std::optional<Image> read(const ImagePath&, const Rect&, DriverFeatures features) const override {
    return answer(features);
  }

 private:
  // Both read overloads end here, so the log doesn't tell a region read from a whole one except
  // through the features. The entries are written before the outcome is acted on; otherwise a
  // driver that throws or returns nothing would be missing from the log.
  std::optional<Image> answer(DriverFeatures features) const {
    m_calls.reads.push_back(m_name);
    m_calls.readWith.push_back(features);
    if (m_outcome == Outcome::Throw) {
      throw FormatError(m_name + " failed");
    }
    if (m_outcome == Outcome::Empty) {
      return std::nullopt;
    }
    // Layout and metadata both have to describe one row, one column and one channel, since Image
    // refuses a pair that disagrees.
    detail::Buffer buffer(makeBufferLayout(1, 1, 1, BufferMemoryOrder::Planar, 1, 1, {0}));
    buffer.data()[0] = m_marker;
    return Image(Metadata{{PixelType::UInt8, 1, 1, 1}, Point{0, 0}, std::nullopt},
                 std::move(buffer));
  }

  std::string m_name;
  std::int32_t m_score;
  Outcome m_outcome;
  unsigned char m_marker;
  Calls& m_calls;
};

struct DriverSetup {
  const char* name;
  std::int32_t score;
  Outcome outcome;
};

ImageReader readerWith(const std::vector<DriverSetup>& drivers, Calls& calls) {
  ImageReader reader;
  // Markers follow the position in the list, not the score: in {a: 10, b: 60} driver b writes 2,
  // so the sample alone tells whose image came back.
  unsigned char marker = 1;
  for (const DriverSetup& driver : drivers) {
    reader.add(
        std::make_unique<FakeDriver>(driver.name, driver.score, driver.outcome, marker++, calls));
  }
  return reader;
}

// The fakes ignore the path, so no such file has to exist.
const ImagePath kPath{"/data/IMG_0001.JPG", 0};

// For {a: 99 Empty, b: 50 Image}, a is asked first and gives nothing, then b answers, so the log
// is {a, b} and the marker 2.
TEST(ImageReader, triesWillingDriversFromTheBestScoreDown) {
  struct Case {
    const char* name;
    std::vector<DriverSetup> drivers;
    std::vector<std::string> expectedReads;
    int expectedMarker;  // 1-based position in add order of the driver whose image is returned
  };
  const Case cases[] = {
      {"equal scores keep the order of add",
       {{"a", 50, Outcome::Image}, {"b", 50, Outcome::Image}},
       {"a"},
       1},
      {"higher score first", {{"a", 10, Outcome::Image}, {"b", 60, Outcome::Image}}, {"b"}, 2},
      {"an empty result passes on to the next",
       {{"a", 99, Outcome::Empty}, {"b", 50, Outcome::Image}},
       {"a", "b"},
       2},
      {"drivers scoring 0 or less are never asked",
       {{"a", 0, Outcome::Image}, {"b", -5, Outcome::Image}, {"c", 1, Outcome::Image}},
       {"c"},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    const ImageReader reader = readerWith(c.drivers, calls);
    const Image image = reader.read(kPath, DriverFeatures::None);
    EXPECT_EQ(calls.reads, c.expectedReads);
    EXPECT_EQ(image.buffer().data()[0], c.expectedMarker);
  }
}

TEST(ImageReader, noImageRaisesFormatNotSupported) {
  struct Case {
    const char* name;
    std::vector<DriverSetup> drivers;
  };
  const Case cases[] = {
      {"no drivers", {}},
      {"nobody willing", {{"a", 0, Outcome::Image}}},
      {"every candidate empty", {{"a", 10, Outcome::Empty}, {"b", 20, Outcome::Empty}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    const ImageReader reader = readerWith(c.drivers, calls);
    // The whole read and the region read are separate overloads, and both have to end in the same
    // error.
    for (const bool region : {false, true}) {
      try {
        if (region) {
          reader.read(kPath, Rect{0, 0, 1, 1}, DriverFeatures::None);
        } else {
          reader.read(kPath, DriverFeatures::None);
        }
        // FAIL records the failure and returns from the test, so the remaining cases don't run
        // after it.
        FAIL() << "no exception";
      } catch (const FormatNotSupported& error) {
        EXPECT_STREQ(error.what(), "ImageReader: Could not find suitable reader");
      }
    }
  }
}

// An exception isn't treated like an empty result: "fine" is willing with 50, yet it must not be
// asked once "broken" has thrown.
TEST(ImageReader, driverExceptionEndsTheRead) {
  Calls calls;
  const ImageReader reader =
      readerWith({{"broken", 90, Outcome::Throw}, {"fine", 50, Outcome::Image}}, calls);
  EXPECT_THROW(reader.read(kPath, DriverFeatures::None), FormatError);
  EXPECT_EQ(calls.reads, std::vector<std::string>{"broken"});
}

TEST(ImageReader, regionReadAddsTheRegionFlag) {
  struct Case {
    DriverFeatures requested;
    // What the driver has to receive in both score() and read(), so that it is scored for the same
    // work it is then given.
    DriverFeatures seen;
  };
  const Case cases[] = {
      {DriverFeatures::None, DriverFeatures::ReadRegion},
      {DriverFeatures::ReadGeoreference,
       DriverFeatures::ReadRegion | DriverFeatures::ReadGeoreference},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.requested));
    Calls calls;
    const ImageReader reader = readerWith({{"a", 50, Outcome::Image}}, calls);
    reader.read(kPath, Rect{0, 0, 1, 1}, c.requested);
    // Comparing with a one-element vector demands exactly one scoring and one read.
    EXPECT_EQ(calls.scoredWith, std::vector<DriverFeatures>{c.seen});
    EXPECT_EQ(calls.readWith, std::vector<DriverFeatures>{c.seen});
  }
}

TEST(ImageReader, wholeReadPassesTheFeaturesUnchanged) {
  Calls calls;
  const ImageReader reader = readerWith({{"a", 50, Outcome::Image}}, calls);
  reader.read(kPath, DriverFeatures::ReadGeoreference);
  EXPECT_EQ(calls.scoredWith, std::vector<DriverFeatures>{DriverFeatures::ReadGeoreference});
  EXPECT_EQ(calls.readWith, std::vector<DriverFeatures>{DriverFeatures::ReadGeoreference});
}

TEST(ImageReader, movedReaderKeepsItsDrivers) {
  Calls calls;
  ImageReader reader = readerWith({{"a", 50, Outcome::Image}}, calls);
  ImageReader moved(std::move(reader));
  EXPECT_NO_THROW(moved.read(kPath, DriverFeatures::None));
  // Assigns back into the moved-from reader, so that move construction and move assignment are
  // both followed by a read. Two log entries show that the driver came along each time.
  reader = std::move(moved);
  EXPECT_NO_THROW(reader.read(kPath, DriverFeatures::None));
  EXPECT_EQ(calls.reads.size(), 2u);
}

// The refusal comes from add itself, before any read could meet the null.
TEST(ImageReader, nullDriverIsRefused) {
  ImageReader reader;
  EXPECT_THROW(reader.add(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace velmora::ioimage::readers
