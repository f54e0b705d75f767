/*
 * These tests pin down how ExifView finds, reads, changes and encodes Exif and XMP values, with
 * Exiv2 itself as the judge in many of them. Views start empty or from a sample file, values go in
 * through set, remove and resetXmpFromXml, and come back through hasKey, get, getRaw,
 * getRawIfTagExists and getXmpAsXml. The contract checked throughout is that the two query
 * functions, hasKey and getRawIfTagExists, answer an absent or malformed key quietly, while get
 * and getRaw throw InvalidExifKey with an exact message. Tests that need sample files skip
 * themselves when the shared data is not there; the others build their input in memory or in a
 * temporary directory.
 */
#include "Velmora/ioimage/metadata/ExifView.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tiffio.h>
#include <exiv2/exiv2.hpp>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::ioimage::metadata {
namespace {

using testing::sampleFile;

const char* const kDjiPhantom = "brighton-beach-dji/images/DJI_0018.JPG";
const char* const kDjiMini = "dji-mini3pro-chessboard/DJI_0218.JPG";
const char* const kDjiH20T = "dji-thermal-rjpeg/images/DJI_H20T.jpg";
const char* const kDjiXT2 = "dji-thermal-rjpeg/images/DJI_XT2.jpg";
const char* const kMicaSenseNir = "micasense-rededge-3/0000SET/000/IMG_0000_4.tif";

// An empty view must tell absence in three ways: false from hasKey, no value from
// getRawIfTagExists, and an exception from get.
TEST(ExifView, emptyViewHasNoKeys) {
  const ExifView view;
  for (const char* key : {"Exif.Image.Model", "Xmp.Camera.BandName", "Xmp.dc.title"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(view.hasKey(key));
    EXPECT_FALSE(view.getRawIfTagExists(key));
    EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.get<std::string>(key); }),
              "Key " + std::string(key) + " not found in Exif.");
  }
  // With no XMP at all the result is an empty string, not an empty packet, so a caller can test
  // for XMP with empty().
  EXPECT_EQ(view.getXmpAsXml(), "");
}

// The family prefix is matched with its case and comes before any look-up: the queries report
// absence, whereas get, getRaw, remove and set all throw the same message.
TEST(ExifView, keysOfNeitherFamilyAreRefused) {
  ExifView view;
  // Lower-case prefixes, a bare "Exif" without a dot and the empty key all count as a wrong
  // family. Iptc is a family Exiv2 knows, yet the view refuses it too.
  for (const char* key :
       {"exif.Image.Model", "xmp.Camera.BandName", "Iptc.Application2.Caption", "Exif", ""}) {
    SCOPED_TRACE(key);
    const std::string expected = "Key " + std::string(key) + " not starting with Exif/Xmp tag";
    EXPECT_FALSE(view.hasKey(key));
    EXPECT_FALSE(view.getRawIfTagExists(key));
    EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.get<int>(key); }), expected);
    EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.getRaw(key); }), expected);
    EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.remove(key); }), expected);
    EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.set<std::string>(key, "x"); }),
              expected);
  }
}

// These keys pass the family check but name an unknown group, an unknown tag and an unregistered
// XMP prefix, so the error comes from Exiv2's key parser and gets a different message from a key
// that is merely absent.
TEST(ExifView, keysExiv2RejectsAreIncorrect) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView view(sampleFile(kDjiPhantom));
  for (const char* key :
       {"Exif.Nowhere.Model", "Exif.Image.NoSuchTag", "Xmp.unregisteredPrefix.Name"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(view.hasKey(key));
    EXPECT_FALSE(view.getRawIfTagExists(key));
    // Only the start is compared, since the rest of the message is Exiv2's own wording. rfind with
    // position 0 returns 0 exactly when the text begins with the prefix.
    EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] {
                view.get<std::string>(key);
              }).rfind("Incorrect Exif key: ", 0),
              0u);
  }
}

// Four ways a read can fail must all end in a FileAccessError whose message quotes the path
// unchanged.
TEST(ExifView, failedReadsNameThePathAsGiven) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  sys::file::UniqueTemporaryDir dir;
  const std::string notAnImage = dir.path().toStdString() + "/notes.jpg";
  testing::writeBytes(notAnImage, {'h', 'e', 'l', 'l', 'o', '\n'});
  const std::vector<std::uint8_t> jpeg = testing::readBytes(sampleFile(kDjiMini));
  const std::string truncatedJpeg = dir.path().toStdString() + "/truncated.jpg";
  // Keeping the first 5000 bytes leaves a file that starts as a JPEG but ends too early. The
  // sample must be longer than that for the iterator range to be valid.
  testing::writeBytes(truncatedJpeg, {jpeg.begin(), jpeg.begin() + 5000});
  const std::string brokenIfd = dir.path().toStdString() + "/broken.tif";
  // A little-endian TIFF header, "II" and 42, whose directory offset reads 0x0000ffff = 65535, far
  // beyond the end of this 8-byte file.
  testing::writeBytes(brokenIfd, {'I', 'I', 42, 0, 0xff, 0xff, 0, 0});
  // The doubled slash shows whether the path is quoted as given: a normalised path would have a
  // single slash and fail the comparison below.
  const std::string missing = dir.path().toStdString() + "//missing.jpg";

  for (const std::string& path : {notAnImage, truncatedJpeg, brokenIfd, missing}) {
    SCOPED_TRACE(path);
    const std::string message =
        quarn::testing::messageOf<FileAccessError>([&] { ExifView view(path); });
    EXPECT_EQ(message.rfind("Reading Exif from file \"" + path + "\" failed: ", 0), 0u) << message;
  }
}

// Values as `exiv2 -pa` / `exiv2 -pv` print them for the sample files.
TEST(ExifView, samplesGiveTheValuesExiv2Prints) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct TextCase {
    const char* file;
    const char* key;
    const char* expected;
  };
  // Text is returned as stored, so the plus sign and trailing zeros of "+45.00" survive, and an
  // Exif date is not reformatted.
  const TextCase texts[] = {
      {kDjiPhantom, "Exif.Image.Make", "DJI"},
      {kDjiPhantom, "Exif.Image.Model", "FC300S"},
      {kDjiPhantom, "Exif.Image.DateTime", "2016:06:23 16:31:59"},
      {kDjiPhantom, "Xmp.drone-dji.GimbalYawDegree", "+45.00"},
      {kDjiMini, "Exif.Image.Model", "FC3582"},
      {kDjiMini, "Exif.Photo.BodySerialNumber", "53HFK9F0M60FYZ"},
      {kDjiH20T, "Exif.Image.Model", "ZH20T"},
      {kDjiH20T, "Xmp.drone-dji.RelativeAltitude", "+16.508"},
      {kDjiXT2, "Exif.Image.Model", "FLIR"},
      {kMicaSenseNir, "Exif.Image.Make", "MicaSense"},
      {kMicaSenseNir, "Exif.Image.Software", "v2.1.2-34-g05e37eb-local"},
      {kMicaSenseNir, "Xmp.Camera.BandName", "NIR"},
      {kMicaSenseNir, "Xmp.MicaSense.CaptureId", "5v25BtsZg3BQBhVH7Iaz"},
      {kMicaSenseNir, "Xmp.Camera.PrincipalPoint", "2.43293,1.82685"},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    EXPECT_EQ(ExifView(sampleFile(c.file)).get<std::string>(c.key), c.expected);
  }

  // A tag may hold several numbers, so each expectation is a vector; a plain value is a vector of
  // one.
  struct NumberCase {
    const char* file;
    const char* key;
    std::vector<double> expected;
  };
  // Exif rationals are expected as quotients, for example 2702/1000000 = 0.002702 seconds, and a
  // latitude as its three separate parts, 46 degrees, 50 minutes and 33.3855 seconds. XMP numbers
  // are parsed from text.
  const NumberCase numbers[] = {
      {kDjiPhantom, "Exif.Photo.ExposureTime", {2702.0 / 1000000.0}},
      {kDjiPhantom, "Exif.Photo.FocalLength", {3.61}},
      {kDjiPhantom, "Exif.GPSInfo.GPSLatitude", {46.0, 50.0, 33.3855}},
      {kDjiPhantom, "Xmp.drone-dji.AbsoluteAltitude", {198.31}},
      {kDjiPhantom, "Xmp.drone-dji.FlightYawDegree", {46.0}},
      {kDjiMini, "Exif.Photo.ExposureTime", {0.05}},
      {kDjiMini, "Exif.Photo.FocalLength", {6.72}},
      {kDjiMini, "Exif.GPSInfo.GPSLatitude", {0.0, 0.0, 0.0}},
      {kDjiMini, "Xmp.drone-dji.GimbalYawDegree", {-68.1}},
      {kDjiXT2, "Exif.Photo.FocalLength", {19.0}},
      {kDjiXT2, "Xmp.drone-dji.AbsoluteAltitude", {39.156853}},
      {kMicaSenseNir, "Exif.Photo.FocalLength", {5.5}},
      {kMicaSenseNir, "Exif.Photo.ExposureTime", {0.0018}},
      {kMicaSenseNir, "Xmp.Camera.CentralWavelength", {840.0}},
  };
  for (const NumberCase& c : numbers) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    const ExifView view(sampleFile(c.file));
    const std::vector<double> values = view.get<std::vector<double>>(c.key);
    // ASSERT rather than EXPECT, because the loop below indexes both vectors with the size of the
    // first.
    ASSERT_EQ(values.size(), c.expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The tolerance is relative for values above 1 and absolute below: 198.31 may differ by
      // about 2e-7, while 0.05 may differ by 1e-9.
      EXPECT_NEAR(values[i], c.expected[i], 1e-9 * std::max(1.0, std::abs(c.expected[i])));
    }
    // Reading a multi-part Exif value as a single number gives its first part, so the latitude 46,
    // 50, 33.3855 reads as 46.
    EXPECT_NEAR(view.get<double>(c.key), c.expected.front(),
                1e-9 * std::max(1.0, std::abs(c.expected.front())));
  }

  // Items of XMP arrays go through Exiv2's single-precision conversion.
  const ExifView nir(sampleFile(kMicaSenseNir));
  // The expected literals carry an f suffix so that they are rounded to float and then widened,
  // which is what lets the vectors be compared exactly. Plain double literals would differ in the
  // later digits.
  EXPECT_EQ(nir.get<std::vector<double>>("Xmp.Camera.VignettingCenter"),
            (std::vector<double>{660.04395243754379f, 476.11935494225645f}));
  // Unlike a multi-part Exif value, an XMP array of two items has no single-number reading and
  // raises the format error.
  EXPECT_THROW(nir.get<double>("Xmp.Camera.VignettingCenter"), InvalidExifKeyFormat);

  struct IntCase {
    const char* file;
    const char* key;
    std::vector<int> expected;
  };
  // The integers come from both families: Exif numbers, the XMP text "3" for the camera index, and
  // an XMP array whose four items must keep their order, including the repeated 5034.
  const IntCase ints[] = {
      {kDjiPhantom, "Exif.Image.Orientation", {1}},
      {kDjiPhantom, "Exif.Photo.ISOSpeedRatings", {100}},
      {kDjiPhantom, "Exif.Photo.PixelXDimension", {4000}},
      {kDjiMini, "Exif.Photo.PixelXDimension", {4032}},
      {kDjiH20T, "Exif.Photo.PixelXDimension", {640}},
      {kMicaSenseNir, "Exif.Image.BitsPerSample", {16}},
      {kMicaSenseNir, "Exif.Image.ImageWidth", {1280}},
      {kMicaSenseNir, "Xmp.Camera.RigCameraIndex", {3}},
      {kMicaSenseNir, "Xmp.MicaSense.DarkRowValue", {5034, 5028, 5013, 5034}},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    EXPECT_EQ(ExifView(sampleFile(c.file)).get<std::vector<int>>(c.key), c.expected);
  }
}

// Decoding a packet into an empty view and encoding it again must give the same values and, byte
// for byte, the same packet.
TEST(ExifView, xmpPacketRoundTrips) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (const char* file : {kDjiPhantom, kDjiXT2, kMicaSenseNir}) {
    SCOPED_TRACE(file);
    const ExifView original(sampleFile(file));
    const std::string packet = original.getXmpAsXml();
    EXPECT_NE(packet.find("<?xpacket begin="), std::string::npos);

    // The copy starts without a file, so whatever XMP it answers with can only have come from the
    // packet.
    ExifView copy;
    copy.resetXmpFromXml(packet);
    // The keys belong to different makers and no sample is expected to hold all of them, so the
    // copy is first compared on which keys exist and then on their values.
    for (const char* key : {"Xmp.drone-dji.GimbalYawDegree", "Xmp.drone-dji.AbsoluteAltitude",
                            "Xmp.Camera.BandName", "Xmp.MicaSense.CaptureId"}) {
      SCOPED_TRACE(key);
      // If the copy lacked a key that the original holds, the get below would throw, so a mismatch
      // stops the test here.
      ASSERT_EQ(copy.hasKey(key), original.hasKey(key));
      if (original.hasKey(key)) {
        EXPECT_EQ(copy.get<std::string>(key), original.get<std::string>(key));
      }
    }
    EXPECT_EQ(copy.getXmpAsXml(), packet);
  }
}

// Exiv2 registers every custom namespace with the XMP toolkit again before each encode,
// removing it first, so a packet decoded on another thread meanwhile lost the makers' keys.
TEST(ExifView, xmpReadOnSomeThreadsWhileOthersWriteKeepsTheMakersKeys) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string path = sampleFile(kDjiPhantom);
  const std::string packet = ExifView(path).getXmpAsXml();
  // Three threads make two decoding checks per round and two threads encode once per round, which
  // gives 3 * 300 * 2 = 1800 checks of decoding against 2 * 300 = 600 encodings.
  constexpr int kRounds = 300;
  // Failures are counted in an atomic because all five threads add to it; the one assertion is
  // made on the main thread after the join.
  std::atomic<int> lost{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    // Capturing by reference holds only because every thread is joined before path, packet and
    // lost go out of scope.
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        ExifView copy;
        // Each round decodes by both routes, from the packet here and from the file two lines
        // further down, since either could lose the namespace.
        copy.resetXmpFromXml(packet);
        if (!copy.hasKey("Xmp.drone-dji.GimbalYawDegree")) ++lost;
        if (!ExifView(path).hasKey("Xmp.drone-dji.GimbalYawDegree")) ++lost;
      }
    });
  }
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([&] {
      // Every thread works on views of its own, so no ExifView is shared and what the threads
      // compete for is the XMP toolkit's global state.
      const ExifView view(path);
      for (int i = 0; i < kRounds; ++i) {
        // An encoding that runs while others decode must still match the packet made before any
        // thread started.
        if (view.getXmpAsXml() != packet) ++lost;
      }
    });
  }
  // All threads must have finished before lost is read, or late failures would go uncounted.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(lost, 0);
}

// A failed resetXmpFromXml must change nothing: the new set has to be decoded completely before it
// takes the place of the old one.
TEST(ExifView, undecodableXmpKeepsThePreviousSet) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ExifView view(sampleFile(kDjiPhantom));
  const std::string before = view.getXmpAsXml();
  // One text is not XML at all and the other is XMP that breaks off inside a tag. Both run against
  // the same view, so the second also checks that the first failure left it usable.
  for (const std::string text :
       {"not xmp at all", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(quarn::testing::messageOf<FormatError>([&] { view.resetXmpFromXml(text); }),
              "Decoing Xmp from string failed: " + text);
    // Comparing the whole encoded packet catches a partial change that a look-up of single keys
    // could miss.
    EXPECT_EQ(view.getXmpAsXml(), before);
  }
}

TEST(ExifView, rawBytesAreLittleEndian) {
  ExifView view;
  // 0x0102 has two different bytes, so the order shows: the low byte 0x02 must come first.
  view.set<unsigned short>("Exif.Image.Orientation", 0x0102);
  EXPECT_EQ(view.getRaw("Exif.Image.Orientation"), (std::vector<unsigned char>{0x02, 0x01}));
  view.set<std::string>("Xmp.Camera.BandName", "Red");
  // XMP text comes back as its characters alone, three bytes for "Red", with no terminating zero.
  EXPECT_EQ(view.getRaw("Xmp.Camera.BandName"), (std::vector<unsigned char>{'R', 'e', 'd'}));
  // getRaw throws for an absent key, where getRawIfTagExists would return no value.
  EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.getRaw("Exif.Image.Make"); }),
            "Key Exif.Image.Make not found in Exif.");
}

// A one-image TIFF whose IFD holds the Make tag twice ("First", then
// "Second"): libtiff writes Make and Model, and Model's tag number is then
// changed into Make's.
std::string writeTiffWithDuplicateMake(const sys::file::Path& dir) {
  // The finished file stays in the caller's directory, which must outlive each later read of the
  // returned path.
  const std::string path = dir.toStdString() + "/duplicate.tif";
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  const std::uint8_t pixel = 0;
  // The smallest image that will do: one 8-bit grey pixel. Only the directory entries matter to
  // the tests.
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 1);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tiff, TIFFTAG_MAKE, "First");
  TIFFSetField(tiff, TIFFTAG_MODEL, "Second");
  TIFFWriteScanline(tiff, const_cast<std::uint8_t*>(&pixel), 0, 0);
  // Closing writes the directory to disk, so the bytes can be patched only after this call.
  TIFFClose(tiff);

  std::vector<std::uint8_t> bytes = testing::readBytes(path);
  std::uint32_t ifd = 0;
  // Bytes 4 to 7 of a TIFF header hold the offset of the first directory. memcpy reads them in the
  // machine's byte order, which matches because libtiff writes new files in that order by default,
  // and it needs no alignment.
  std::memcpy(&ifd, &bytes[4], 4);
  std::uint16_t entries = 0;
  std::memcpy(&entries, &bytes[ifd], 2);
  for (std::uint16_t i = 0; i < entries; ++i) {
    // A directory is a 2-byte count followed by 12-byte entries, so the entry with index 3 starts
    // at ifd + 2 + 36. An entry begins with its tag number.
    std::uint8_t* tag = &bytes[ifd + 2 + 12 * i];
    // Model is tag 0x0110, stored low byte first as 10 01. Changing the low byte to 0f makes it
    // 0x010f, which is Make. The entry still points at "Second", and it stays behind the real Make
    // because entries are sorted by tag number.
    if (tag[0] == 0x10 && tag[1] == 0x01) {
      tag[0] = 0x0f;
    }
  }
  testing::writeBytes(path, bytes);
  return path;
}

// With two data under one key, each remove takes away one, so the second value comes to light
// before the key disappears.
TEST(ExifView, removeErasesOnlyTheFirstDatum) {
  sys::file::UniqueTemporaryDir dir;
  ExifView view(writeTiffWithDuplicateMake(dir.path()));
  ASSERT_EQ(view.get<std::string>("Exif.Image.Make"), "First");
  view.remove("Exif.Image.Make");
  EXPECT_EQ(view.get<std::string>("Exif.Image.Make"), "Second");
  view.remove("Exif.Image.Make");
  EXPECT_FALSE(view.hasKey("Exif.Image.Make"));
  // Removing an absent key of a valid family does nothing, in both families. Only a key of neither
  // family makes remove throw.
  EXPECT_NO_THROW(view.remove("Exif.Image.Make"));
  EXPECT_NO_THROW(view.remove("Xmp.Camera.BandName"));
}

// Exiv2's own answer for a key: the first datum's value bytes, or empty when there is none,
// or the error Exiv2 raises for a key it rejects.
struct Exiv2Answer {
  // No value means that there is no such datum or that the key was rejected; an empty vector means
  // a datum whose value has no bytes.
  std::optional<std::vector<unsigned char>> bytes;
  // Stays empty unless Exiv2 rejected the key, which is how the caller tells a bad key from an
  // absent one.
  std::string error;
};

// Data and Key must be of the same family, ExifData with ExifKey or XmpData with XmpKey. Data
// could be deduced from the argument, but Key cannot, so callers name both.
template <typename Data, typename Key>
Exiv2Answer exiv2Answer(const Data& data, const std::string& key) {
  Exiv2Answer answer;
  try {
    // The key is built inside the try block because its constructor is what throws for a spelling
    // that Exiv2 rejects.
    const auto it = data.findKey(Key(key));
    if (it != data.end()) {
      answer.bytes.emplace(static_cast<std::size_t>(it->size()));
      // An empty vector's data() may be null, so an empty value is recorded without being copied.
      if (!answer.bytes->empty()) {
        // Little-endian is the order getRaw promises, so the bytes can be compared directly.
        it->value().copy(answer.bytes->data(), Exiv2::littleEndian);
      }
    }
  } catch (const Exiv2::AnyError& error) {
    answer.error = error.what();
  }
  return answer;
}

// Compares the view with Exiv2's answer for each key. The view and the two data sets must describe
// the same metadata, or the differences would say nothing about how keys are handled.
void expectJudgedAsByExiv2(const ExifView& view, const Exiv2::ExifData& exifData,
                           const Exiv2::XmpData& xmpData, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    // Whatever does not start with "Exif." is looked up as XMP, so the list may hold keys of these
    // two families only.
    const Exiv2Answer expected = key.rfind("Exif.", 0) == 0
                                     ? exiv2Answer<Exiv2::ExifData, Exiv2::ExifKey>(exifData, key)
                                     : exiv2Answer<Exiv2::XmpData, Exiv2::XmpKey>(xmpData, key);
    EXPECT_EQ(view.hasKey(key), expected.bytes.has_value());
    EXPECT_EQ(view.getRawIfTagExists(key), expected.bytes);
    if (!expected.bytes) {
      // An accepted but absent key and a rejected one have different messages; Exiv2's error text
      // decides which is expected.
      const std::string message = expected.error.empty() ? "Key " + key + " not found in Exif."
                                                         : "Incorrect Exif key: " + expected.error;
      // the exception's text ends at a zero character of the key
      EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.getRaw(key); }),
                message.c_str());
    }
  }
}

TEST(ExifView, keySpellingsAreJudgedAsByExiv2) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string file = sampleFile(kMicaSenseNir);
  auto image = Exiv2::ImageFactory::open(file);
  image->readMetadata();
  // The list varies hexadecimal tag numbers, letter case, and missing, empty and surplus parts.
  // The explicit lengths keep the embedded zero: 15 characters of "Exif.Image.Make", the zero and
  // the x make 17, and the XMP key likewise makes 19 + 2 = 21. No outcome is written down, because
  // Exiv2 supplies each one.
  expectJudgedAsByExiv2(ExifView(file), image->exifData(), image->xmpData(),
                        {"Exif.Image.Make",
                         "Exif.Image.0x010f",
                         "Exif.Image.0x010F",
                         "Exif.Image.0X010f",
                         "Exif.Image.0x9999",
                         "Exif.Photo.0x829a",
                         "Exif.Image.make",
                         "Exif.Image",
                         "Exif.Image.",
                         "Exif..Make",
                         "Exif.Image.Make.Extra",
                         "Exif.Nowhere.Make",
                         "Exif.Image.NoSuchTag",
                         "Exif.Thumbnail.Make",
                         "Exif.GPSInfo.GPSStatus",
                         "Exif.Iop.InteroperabilityIndex",
                         "Exif.Photo.ISOSpeed",
                         std::string("Exif.Image.Make\0x", 17),
                         "Xmp.Camera.BandName",
                         "Xmp.Camera.BandName.x",
                         "Xmp.Camera",
                         "Xmp.Camera.",
                         "Xmp..BandName",
                         "Xmp.nowhere.BandName",
                         "Xmp.Camera.bandname",
                         std::string("Xmp.Camera.BandName\0x", 21)});

  // Exiv2 spells a maker-note tag that shares its number with an earlier one by the earlier
  // name.
  ExifView view;
  view.set<int>("Exif.Canon.LightingOpt", 1);
  Exiv2::ExifData exifData;
  // The cast picks Exiv2's 32-bit signed type, since the raw bytes are compared and a different
  // width would fail even for an equal number.
  exifData["Exif.Canon.LightingOpt"] = static_cast<std::int32_t>(1);
  expectJudgedAsByExiv2(view, exifData, Exiv2::XmpData(),
                        {"Exif.Canon.LightingOpt", "Exif.Canon.LensInfo", "Exif.Canon.0x4018"});
}

// A key of a standard directory that the view does not hold is answered as absent without
// asking Exiv2, which is right only while Exiv2 gives each of their tag names back unchanged.
TEST(ExifView, exiv2KeepsTheTagNamesOfTheStandardDirectories) {
  for (const char* group : {"Image", "Photo", "GPSInfo", "Iop", "Thumbnail"}) {
    SCOPED_TRACE(group);
    std::size_t names = 0;
    // Exiv2 ends a tag list with an entry numbered 0xffff, which is not itself a tag to check.
    for (const Exiv2::TagInfo* tag = Exiv2::ExifTags::tagList(group); tag->tag_ != 0xffff;
         ++tag, ++names) {
      const std::string key = std::string("Exif.") + group + "." + tag->name_;
      EXPECT_EQ(Exiv2::ExifKey(key).key(), key);
    }
    // Guards against a list that is empty from the start, with which the loop would check nothing
    // and still pass.
    EXPECT_GT(names, 0u);
  }
}

TEST(ExifView, everyDatumIsFoundByItsKey) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (const char* file : {kDjiPhantom, kDjiMini, kDjiH20T, kDjiXT2, kMicaSenseNir}) {
    SCOPED_TRACE(file);
    const ExifView view(sampleFile(file));
    auto image = Exiv2::ImageFactory::open(sampleFile(file));
    image->readMetadata();
    for (const Exiv2::Exifdatum& datum : image->exifData()) {
      SCOPED_TRACE(datum.key());
      EXPECT_EQ(Exiv2::ExifKey(datum.key()).key(), datum.key());
      // Two look-ups in the view are compared with each other, not with this datum's bytes: when a
      // key occurs twice, the view answers with the first datum for both.
      EXPECT_EQ(view.getRaw(datum.key()),
                *view.getRawIfTagExists(Exiv2::ExifKey(datum.key()).key()));
      EXPECT_TRUE(view.hasKey(datum.key()));
    }
    for (const Exiv2::Xmpdatum& datum : image->xmpData()) {
      SCOPED_TRACE(datum.key());
      EXPECT_EQ(Exiv2::XmpKey(datum.key()).key(), datum.key());
      EXPECT_TRUE(view.hasKey(datum.key()));
    }
  }
}

TEST(ExifView, textsReadAsExiv2FormatsThem) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (const char* file : {kDjiPhantom, kDjiMini, kDjiH20T, kDjiXT2, kMicaSenseNir}) {
    SCOPED_TRACE(file);
    const ExifView view(sampleFile(file));
    auto image = Exiv2::ImageFactory::open(sampleFile(file));
    image->readMetadata();
    // The view answers with the first datum of a key, so later ones with the same key must not be
    // compared. One set serves both families because their keys differ in the prefix.
    std::set<std::string> seen;
    // The parameter is the common base class, which lets one check serve Exif and XMP data alike.
    const auto check = [&](const Exiv2::Metadatum& datum) {
      const Exiv2::TypeId type = datum.typeId();
      const bool isText = type == Exiv2::asciiString || type == Exiv2::string ||
                          type == Exiv2::comment || type == Exiv2::xmpText;
      // The type is tested first, so a datum that is not text never marks its key as seen.
      if (isText && seen.insert(datum.key()).second) {
        SCOPED_TRACE(datum.key());
        EXPECT_EQ(view.get<std::string>(datum.key()), datum.toString());
      }
    };
    std::for_each(image->exifData().begin(), image->exifData().end(), check);
    std::for_each(image->xmpData().begin(), image->xmpData().end(), check);
  }

  ExifView view;
  // The length 5 keeps the zero and the "cd" after it; without it the string would end at "ab".
  const std::string withZero("ab\0cd", 5);
  for (const std::string& text : {std::string("plain"), std::string(), withZero}) {
    SCOPED_TRACE(text);
    view.set<std::string>("Exif.Image.Make", text);
    // The expected text is what Exiv2's own value types make of the same input, so their treatment
    // of an embedded zero is followed without being spelled out here.
    Exiv2::AsciiValue ascii;
    ascii.read(text);
    EXPECT_EQ(view.get<std::string>("Exif.Image.Make"), ascii.toString());
    view.set<std::string>("Xmp.Camera.BandName", text);
    EXPECT_EQ(view.get<std::string>("Xmp.Camera.BandName"), Exiv2::XmpTextValue(text).toString());
  }
}

// Each kind of change, made after a look-up, must be seen by the next look-ups.
TEST(ExifView, lookUpsFollowEveryChange) {
  sys::file::UniqueTemporaryDir dir;
  const std::string duplicateMake = writeTiffWithDuplicateMake(dir.path());
  using Texts = std::vector<std::string>;
  struct Case {
    const char* change;
    // Each case builds a fresh view, so no change carries over into the next case.
    std::function<ExifView()> start;
    std::function<void(ExifView&)> apply;
    // The state after the change: the texts of a key, one for each element, or no value when the
    // key must be absent.
    std::vector<std::pair<std::string, std::optional<Texts>>> expected;
  };
  // Starts with one Exif text and one XMP array, so a case can also check that a change in one
  // family leaves the other alone.
  const auto bands = [] {
    ExifView view;
    view.set<std::string>("Exif.Image.Make", "Maker");
    view.set<std::vector<std::string>>("Xmp.Camera.BandName", {"Blue", "Green"});
    return view;
  };
  const auto fromFile = [&duplicateMake] { return ExifView(duplicateMake); };
  const Case cases[] = {
      {"new EXIF text",
       [] { return ExifView(); },
       [](ExifView& view) { view.set<std::string>("Exif.Image.Make", "A"); },
       {{"Exif.Image.Make", Texts{"A"}}}},
      {"changed EXIF text",
       bands,
       [](ExifView& view) { view.set<std::string>("Exif.Image.Make", "B"); },
       {{"Exif.Image.Make", Texts{"B"}}, {"Xmp.Camera.BandName", Texts{"Blue", "Green"}}}},
      {"numbers and rationals",
       bands,
       [](ExifView& view) {
         view.set<int>("Exif.Image.ImageWidth", 7);
         view.set<unsigned short>("Exif.Image.Orientation", 3);
         // Read as text, a rational keeps its numerator and denominator: 1/500 gives "1/500", not
         // 0.002, and the two-part latitude gives one text for each part.
         view.set<Rational>("Exif.Photo.ExposureTime", {1, 500});
         view.set<std::vector<Rational>>("Exif.GPSInfo.GPSLatitude", {{46, 1}, {30, 1}});
         view.set<int>("Xmp.Camera.RigCameraIndex", 2);
       },
       {{"Exif.Image.ImageWidth", Texts{"7"}},
        {"Exif.Image.Orientation", Texts{"3"}},
        {"Exif.Photo.ExposureTime", Texts{"1/500"}},
        {"Exif.GPSInfo.GPSLatitude", Texts{"46/1", "30/1"}},
        {"Xmp.Camera.RigCameraIndex", Texts{"2"}}}},
      {"many new XMP keys",
       bands,
       [](ExifView& view) {
         // The XMP set grows from one key to 65. The first and last additions and the key that was
         // there before must all still be found.
         for (int i = 0; i < 64; ++i) {
           view.set<std::string>("Xmp.Camera.Item" + std::to_string(i), std::to_string(i));
         }
       },
       {{"Xmp.Camera.BandName", Texts{"Blue", "Green"}},
        {"Xmp.Camera.Item0", Texts{"0"}},
        {"Xmp.Camera.Item63", Texts{"63"}}}},
      {"new XMP array",
       bands,
       [](ExifView& view) {
         view.set<std::vector<std::string>>("Xmp.Camera.Albedo", {"1", "2"});
       },
       {{"Xmp.Camera.Albedo", Texts{"1", "2"}}, {"Xmp.Camera.BandName", Texts{"Blue", "Green"}}}},
      {"removed first of two",
       fromFile,
       [](ExifView& view) { view.remove("Exif.Image.Make"); },
       {{"Exif.Image.Make", Texts{"Second"}}}},
      {"removed XMP key",
       bands,
       [](ExifView& view) { view.remove("Xmp.Camera.BandName"); },
       {{"Xmp.Camera.BandName", std::nullopt}, {"Exif.Image.Make", Texts{"Maker"}}}},
      {"XMP from a packet",
       bands,
       [](ExifView& view) {
         // The packet replaces the XMP set instead of being merged into it: BandName is gone
         // afterwards, while the Exif Make stays, since a packet carries XMP only.
         ExifView other;
         other.set<std::string>("Xmp.Camera.ModelType", "perspective");
         view.resetXmpFromXml(other.getXmpAsXml());
       },
       {{"Xmp.Camera.BandName", std::nullopt},
        {"Xmp.Camera.ModelType", Texts{"perspective"}},
        {"Exif.Image.Make", Texts{"Maker"}}}},
      {"moved view",
       bands,
       [](ExifView& view) {
         // The state goes out to another view and back, so the original is assigned to after it
         // has been moved from and must answer as before.
         ExifView moved(std::move(view));
         view = std::move(moved);
       },
       {{"Xmp.Camera.BandName", Texts{"Blue", "Green"}}, {"Exif.Image.Make", Texts{"Maker"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ExifView view = c.start();
    // These look-ups have their results ignored on purpose. They make the view answer each key
    // before the change, so that anything it remembers from them would show up as a stale answer
    // below.
    for (const auto& [key, texts] : c.expected) {
      view.hasKey(key);
    }
    c.apply(view);
    for (const auto& [key, texts] : c.expected) {
      SCOPED_TRACE(key);
      // A wrong presence ends the test here, since the reads below depend on it.
      ASSERT_EQ(view.hasKey(key), texts.has_value());
      if (texts) {
        EXPECT_EQ(view.get<std::vector<std::string>>(key), *texts);
      } else {
        EXPECT_EQ(quarn::testing::messageOf<InvalidExifKey>([&] { view.getRaw(key); }),
                  "Key " + key + " not found in Exif.");
      }
    }
  }
}

// Covers move construction and then move assignment onto an empty view; after each move only the
// receiving view is read.
TEST(ExifView, movedViewTakesTheState) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ExifView source(sampleFile(kDjiPhantom));
  ExifView target(std::move(source));
  EXPECT_EQ(target.get<std::string>("Exif.Image.Model"), "FC300S");
  ExifView assigned;
  assigned = std::move(target);
  EXPECT_EQ(assigned.get<std::string>("Exif.Image.Model"), "FC300S");
}

}  // namespace
}  // namespace velmora::ioimage::metadata
