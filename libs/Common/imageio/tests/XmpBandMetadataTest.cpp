/*
 * Checks how band names, wavelengths, widths and acquisition data are turned into XMP, first as a
 * packet in memory, then embedded in a JPEG by saveBandMetadata and in a TIFF by
 * overwriteXmpInTiff. Packets are parsed back through ExifView and reduced by bandProperties to a
 * map from key to texts, so one comparison covers both what is present and what is absent. File
 * tests also read through loadMetadata, TiffReader or GDAL. The write paths treat older metadata
 * differently: some merge with it and others replace it. Failure tests check that the packet or
 * file keeps its content.
 */
#include "Common/imageio/src/metadataIo/XmpBandMetadata.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <map>
#include <string>
#include <vector>

#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/src/geotiffReaderIo/TiffXmp.h"
#include "Common/imageio/src/metadataIo/ImageFileMetadata.h"
#include "Common/imageio/testing/GdalInfo.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using log::LogLevel;
using testing::RasterLayout;
using velmora::ioimage::metadata::ExifView;
using velmora::sys::testing::TemporaryFolder;
using Texts = std::vector<std::string>;

// Only these keys are compared, so a band property missing from this list would go unnoticed by
// the map comparisons below.
const char* const kBandKeys[] = {
    "Xmp.Camera.BandName",
    "Xmp.Camera.CentralWavelength",
    "Xmp.Camera.WavelengthFWHM",
    "Xmp.velmora.RadiometricCorrection",
    "Xmp.Camera.AcquisitionDuration",
    "Xmp.velmora.AcquisitionDateTimeUTC",
    "Xmp.velmora.AcquisitionDateTimeUnknownZone",
};

// The band properties present in a view, each as its list of texts.
std::map<std::string, Texts> bandProperties(const ExifView& view) {
  std::map<std::string, Texts> properties;
  for (const char* key : kBandKeys) {
    // Absent keys stay out of the map instead of becoming empty lists, which lets an expected map
    // also prove that nothing else from the list was written.
    if (view.hasKey(key)) properties[key] = view.get<Texts>(key);
  }
  return properties;
}

std::map<std::string, Texts> bandPropertiesOfPacket(const std::string& packet) {
  ExifView view;
  view.resetXmpFromXml(packet);
  return bandProperties(view);
}

// XMP writes a simple property as an attribute and an array as an element holding rdf:Seq.
bool isWrittenAsArray(const std::string& packet, const std::string& property) {
  // The attribute form never contains this opening tag, so a simple property is not found here and
  // the result is false.
  const auto start = packet.find("<" + property + ">");
  return start != std::string::npos && packet.find("<rdf:Seq>", start) != std::string::npos;
}

// The three lists run in parallel, one entry per band. An empty list means the property has no
// source.
image::Metadata bandMetadata(const Texts& names, const std::vector<int>& wavelengths,
                             const std::vector<int>& widths) {
  image::Metadata metadata;
  metadata.bandNames = names;
  metadata.centralWavelengths = wavelengths;
  metadata.wavelengthFwhms = widths;
  return metadata;
}

std::string writeJpeg(const TemporaryFolder& folder, const std::string& name) {
  const std::string path = folder.file(name);
  // An EXPECT, since ASSERT macros cannot be used in a function that returns a value.
  EXPECT_TRUE(cv::imwrite(path, cv::Mat(6, 8, CV_8UC3, cv::Scalar(10, 20, 30))));
  return path;
}

std::string writeGeoTiff(const TemporaryFolder& folder, const std::string& name, int bands) {
  const std::string path = folder.file(name);
  RasterLayout layout;
  layout.bands = bands;
  layout.georeferenced = true;
  testing::writeRaster(path, layout);
  return path;
}

TEST(XmpBandMetadata, packetHoldsTheGivenPropertiesOnly) {
  image::Metadata corrected = bandMetadata({"Red"}, {}, {});
  corrected.extraMetadata.radiometricCorrection = {"Reflectance"};
  image::Metadata twoCorrections = corrected;
  twoCorrections.extraMetadata.radiometricCorrection = {"DarkCurrent", "Vignetting"};
  image::Metadata utc;
  // 1577934245 seconds after the epoch is 2020-01-02 03:04:05 UTC, the text expected in the case
  // below.
  utc.extraMetadata.acquisitionDateTimeUtc = 1577934245;
  utc.extraMetadata.acquisitionDuration = 0.5f;
  image::Metadata unknownZone;
  // A time without a known zone is kept as text, because it cannot be turned into seconds since
  // the epoch.
  unknownZone.extraMetadata.acquisitionDateTimeUnknownZone = "2020:01:02 03:04:05";
  unknownZone.extraMetadata.acquisitionDuration = 2.25f;
  image::Metadata noTime;
  // A duration with neither kind of time beside it is expected to be dropped, leaving an empty
  // map.
  noTime.extraMetadata.acquisitionDuration = 3.0f;

  struct Case {
    const char* name;
    image::Metadata metadata;
    std::map<std::string, Texts> expected;
  };
  // Texts are compared, so number formats matter: wavelengths are plain integers, while durations
  // have six decimals, 0.5 becoming "0.500000".
  const Case cases[] = {
      {"three bands without widths",
       bandMetadata({"Blue", "Green", "Red"}, {475, 560, 668}, {}),
       {{"Xmp.Camera.BandName", {"Blue", "Green", "Red"}},
        {"Xmp.Camera.CentralWavelength", {"475", "560", "668"}}}},
      {"widths",
       bandMetadata({"NIR"}, {840}, {40}),
       {{"Xmp.Camera.BandName", {"NIR"}},
        {"Xmp.Camera.CentralWavelength", {"840"}},
        {"Xmp.Camera.WavelengthFWHM", {"40"}}}},
      {"one correction",
       corrected,
       {{"Xmp.Camera.BandName", {"Red"}}, {"Xmp.velmora.RadiometricCorrection", {"Reflectance"}}}},
      {"two corrections",
       twoCorrections,
       {{"Xmp.Camera.BandName", {"Red"}},
        {"Xmp.velmora.RadiometricCorrection", {"DarkCurrent", "Vignetting"}}}},
      {"utc time",
       utc,
       {{"Xmp.Camera.AcquisitionDuration", {"0.500000"}},
        {"Xmp.velmora.AcquisitionDateTimeUTC", {"2020:01:02 03:04:05"}}}},
      {"time of unknown zone",
       unknownZone,
       {{"Xmp.Camera.AcquisitionDuration", {"2.250000"}},
        {"Xmp.velmora.AcquisitionDateTimeUnknownZone", {"2020:01:02 03:04:05"}}}},
      {"no time, so no duration", noTime, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from an empty string means there is no base packet, so every property found comes
    // from the metadata of this case.
    std::string packet;
    ASSERT_TRUE(writeXmlXmpBandMetadata(c.metadata, packet));
    EXPECT_EQ(bandPropertiesOfPacket(packet), c.expected) << packet;
  }
}

TEST(XmpBandMetadata, listsAreArraysAndASingleCorrectionIsText) {
  image::Metadata metadata = bandMetadata({"Red", "NIR"}, {668, 840}, {10, 40});
  // A lone correction is written as simple text while the other lists are arrays whatever their
  // length; the list in the file therefore changes form between one and two corrections.
  metadata.extraMetadata.radiometricCorrection = {"Reflectance"};
  std::string single;
  ASSERT_TRUE(writeXmlXmpBandMetadata(metadata, single));
  EXPECT_TRUE(isWrittenAsArray(single, "Camera:BandName")) << single;
  EXPECT_TRUE(isWrittenAsArray(single, "Camera:CentralWavelength")) << single;
  EXPECT_TRUE(isWrittenAsArray(single, "Camera:WavelengthFWHM")) << single;
  EXPECT_FALSE(isWrittenAsArray(single, "velmora:RadiometricCorrection")) << single;

  metadata.extraMetadata.radiometricCorrection = {"DarkCurrent", "Reflectance"};
  // A fresh string keeps the first packet from serving as base for the second.
  std::string two;
  ASSERT_TRUE(writeXmlXmpBandMetadata(metadata, two));
  EXPECT_TRUE(isWrittenAsArray(two, "velmora:RadiometricCorrection")) << two;
  EXPECT_NE(two.find("<?xpacket"), std::string::npos) << "a full packet with its wrapper";
}

TEST(XmpBandMetadata, basePacketKeepsPropertiesThatHaveNoSource) {
  std::string base;
  ASSERT_TRUE(writeXmlXmpBandMetadata(bandMetadata({"A", "B"}, {450, 550}, {20, 30}), base));
  std::string packet = base;
  // The packet argument is both input and output. Names are given, so C and D replace A and B;
  // wavelengths and widths are empty, so those of the base survive.
  ASSERT_TRUE(writeXmlXmpBandMetadata(bandMetadata({"C", "D"}, {}, {}), packet));
  const std::map<std::string, Texts> expected = {{"Xmp.Camera.BandName", {"C", "D"}},
                                                 {"Xmp.Camera.CentralWavelength", {"450", "550"}},
                                                 {"Xmp.Camera.WavelengthFWHM", {"20", "30"}}};
  EXPECT_EQ(bandPropertiesOfPacket(packet), expected);
}

TEST(XmpBandMetadata, invalidBasePacketIsLeftUnchanged) {
  quarn::testing::LogCapture capture;
  // An unparsable base must make the call return false with the string untouched, so a caller
  // still holds what it passed in, and exactly one error is logged.
  std::string packet = "<x:xmpmeta this is not xmp";
  EXPECT_FALSE(writeXmlXmpBandMetadata(bandMetadata({"Red"}, {}, {}), packet));
  EXPECT_EQ(packet, "<x:xmpmeta this is not xmp");
  EXPECT_EQ(capture.count(LogLevel::ERROR), 1u);
  EXPECT_EQ(capture.count(LogLevel::ERROR, "["), 1u);
}

TEST(SaveBandMetadata, writesIntoTheFileAndKeepsItsOtherMetadata) {
  TemporaryFolder folder;
  const std::string path = writeJpeg(folder, "band.jpg");
  {
    // The block ends the view's life before saveBandMetadata opens the same file. The camera make
    // stands for metadata that has nothing to do with bands and must survive.
    ExifView view(path);
    view.set<std::string>("Exif.Image.Make", "Maker");
    view.write(path);
  }
  image::Metadata metadata = bandMetadata({"Red", "Green", "Blue"}, {650, 560, 450}, {16, 20, 32});
  metadata.extraMetadata.radiometricCorrection = {"Reflectance"};
  ASSERT_TRUE(saveBandMetadata(path, metadata));

  image::Metadata loaded;
  // Reading the file again, not the object in memory, shows that the values really reached the
  // disk.
  ASSERT_TRUE(loadMetadata(path, loaded, true));
  EXPECT_EQ(loaded.make, "Maker");
  EXPECT_EQ(loaded.bandNames, metadata.bandNames);
  EXPECT_EQ(loaded.centralWavelengths, metadata.centralWavelengths);
  EXPECT_EQ(loaded.wavelengthFwhms, metadata.wavelengthFwhms);
  EXPECT_EQ(loaded.extraMetadata.radiometricCorrection, Texts{"Reflectance"});
  EXPECT_FALSE(cv::imread(path).empty()) << "the pixels still decode";
}

TEST(SaveBandMetadata, unreadableFileIsAnErrorNotAnException) {
  TemporaryFolder folder;
  const std::string notAnImage = folder.file("text.jpg");
  testing::writeTextFile(notAnImage, "plain text");
  // One path does not exist and the other exists but holds no image. Both must give false and a
  // logged error, without an exception.
  for (const std::string& path : {folder.file("missing.jpg"), notAnImage}) {
    SCOPED_TRACE(path);
    quarn::testing::LogCapture capture;
    EXPECT_FALSE(saveBandMetadata(path, bandMetadata({"Red"}, {}, {})));
    EXPECT_EQ(capture.count(LogLevel::ERROR, "["), 1u);
  }
  // The failed save must not have touched the text file.
  EXPECT_EQ(testing::readTextFile(notAnImage), "plain text");
}

TEST(OverwriteXmpInTiff, replacesThePacketWholeAndKeepsTheRaster) {
  TemporaryFolder folder;
  const std::string path = writeGeoTiff(folder, "bands.tif", 3);
  // Raster facts and checksums are taken before the first overwrite, so a change made by either of
  // the two writes shows up.
  const testing::GdalRasterFacts before = testing::gdalRasterFacts(path);
  const std::vector<int> checksums = testing::gdalChecksums(path);
  ASSERT_TRUE(
      overwriteXmpInTiff(path, bandMetadata({"Old1", "Old2", "Old3"}, {1, 2, 3}, {4, 5, 6})));
  // The second write has no wavelengths or widths, and the old ones must be gone afterwards. This
  // overload replaces the packet, unlike writeXmlXmpBandMetadata given a base packet.
  ASSERT_TRUE(overwriteXmpInTiff(path, bandMetadata({"Blue", "Green", "Red"}, {}, {})));

  EXPECT_EQ(testing::gdalRasterFacts(path), before);
  EXPECT_EQ(testing::gdalChecksums(path), checksums);
  // GDAL reads the packet as a second opinion, independent of TiffReader.
  const std::string packet = testing::gdalXmp(path);
  const std::map<std::string, Texts> expected = {{"Xmp.Camera.BandName", {"Blue", "Green", "Red"}}};
  EXPECT_EQ(bandPropertiesOfPacket(packet), expected) << packet;
  EXPECT_EQ(TiffReader(path, false).metadata().bandNames, (Texts{"Blue", "Green", "Red"}));
}

TEST(OverwriteXmpInTiff, bandListKeepsTheAcquisitionOfTheFile) {
  TemporaryFolder folder;
  const std::string path = writeGeoTiff(folder, "bands.tif", 2);
  // Puts into the file both values that the band list will replace and acquisition values that it
  // cannot supply.
  image::Metadata original = bandMetadata({"Red", "NIR"}, {668, 840}, {10, 40});
  original.extraMetadata.acquisitionDateTimeUtc = 1577934245;
  original.extraMetadata.acquisitionDuration = 0.5f;
  original.extraMetadata.radiometricCorrection = {"Reflectance"};
  ASSERT_TRUE(overwriteXmpInTiff(path, original));

  image::Band green;
  green.type = BandType::GREEN_NARROW;
  green.name = "Green";
  green.centralWavelength = 560;
  green.bandwidth = 27;
  image::Band nir;
  nir.type = BandType::NIR;
  nir.name = "NIR";
  nir.centralWavelength = 842;
  nir.bandwidth = 57;
  // The overload taking bands merges: names, wavelengths and widths come from the list, bandwidth
  // landing in wavelengthFwhms, while time, duration and correction stay as the file had them.
  ASSERT_TRUE(overwriteXmpInTiff(path, std::vector<image::Band>{green, nir}));

  const image::Metadata loaded = TiffReader(path, false).metadata();
  EXPECT_EQ(loaded.bandNames, (Texts{"Green", "NIR"}));
  EXPECT_EQ(loaded.centralWavelengths, (std::vector<int>{560, 842}));
  EXPECT_EQ(loaded.wavelengthFwhms, (std::vector<int>{27, 57}));
  EXPECT_EQ(loaded.extraMetadata.acquisitionDateTimeUtc, 1577934245);
  EXPECT_FLOAT_EQ(loaded.extraMetadata.acquisitionDuration, 0.5f);
  EXPECT_EQ(loaded.extraMetadata.radiometricCorrection, Texts{"Reflectance"});
}

TEST(OverwriteXmpInTiff, wrongBandCountLeavesTheFileUnchanged) {
  TemporaryFolder folder;
  const std::string path = writeGeoTiff(folder, "three.tif", 3);
  const std::string bytes = testing::readTextFile(path);
  quarn::testing::LogCapture capture;
  // Four bands against three in the file. The count is checked before anything is written, so the
  // file stays the same byte for byte.
  EXPECT_FALSE(overwriteXmpInTiff(path, std::vector<image::Band>(4)));
  EXPECT_EQ(capture.count(LogLevel::WARNING, "Wrong number of bands to modify"), 1u);
  EXPECT_EQ(testing::readTextFile(path), bytes);
}

TEST(OverwriteXmpInTiff, filesThatAreNoWritableTiffAreRefused) {
  TemporaryFolder folder;
  const std::string png = folder.file("image.png");
  ASSERT_TRUE(cv::imwrite(png, cv::Mat(4, 4, CV_8UC1, cv::Scalar(7))));
  const std::string pngBytes = testing::readTextFile(png);
  // The PNG is a valid image, so the refusal depends on the format and not on whether the file
  // exists or can be read.
  for (const std::string& path : {folder.file("missing.tif"), png}) {
    SCOPED_TRACE(path);
    quarn::testing::LogCapture capture;
    EXPECT_FALSE(overwriteXmpInTiff(path, std::string("<x:xmpmeta/>")));
    EXPECT_EQ(capture.count(LogLevel::WARNING, "Couldn't open file " + path), 1u);
  }
  EXPECT_EQ(testing::readTextFile(png), pngBytes);
  const quarn::testing::LogCapture capture;
  // The overload taking a band list throws for a missing file, whereas the one taking a packet
  // returns false, so callers have to handle the two differently.
  EXPECT_THROW(overwriteXmpInTiff(folder.file("missing.tif"), std::vector<image::Band>(1)),
               std::runtime_error);
}

}  // namespace
}  // namespace quarn::imageio
