/*
 * Pins down the small value types of the image library: pixel types, file types, paths,
 * rectangles, transformations, metadata and exceptions. Most tests are tables of inputs and
 * expected results, with SCOPED_TRACE naming the row that failed. They work on values in memory
 * and open no image; file names are judged by their text alone.
 */
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/DriverFeatures.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageFileType.h"
#include "Velmora/ioimage/types/ImagePath.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/ioimage/types/Metadata.h"
#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/ioimage/types/Rect.h"

namespace velmora::ioimage {
namespace {

TEST(PixelType, sizesAndRanges) {
  struct Case {
    PixelType type;
    std::size_t bytes;
    float min, max;
  };
  // UInt12 samples occupy two bytes although their range ends at 4095, which is 2 to the power of
  // 12 minus 1. For Float32 the minimum is the lowest finite value, not the smallest positive one.
  const Case cases[] = {
      {PixelType::UInt8, 1, 0.0f, 255.0f},
      {PixelType::UInt12, 2, 0.0f, 4095.0f},
      {PixelType::UInt16, 2, 0.0f, 65535.0f},
      {PixelType::Float32, 4, -3.4028234663852886e38f, 3.4028234663852886e38f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(sizeInBytes(c.type), c.bytes);
    EXPECT_EQ(minMaxForPixelType(c.type), (PixelRange{c.min, c.max}));
  }
}

TEST(PixelType, valueOutsideEnumerationThrows) {
  // Float32 has the value 3, as the printed metadata further down shows, so 4 lies just past it.
  const auto bad = static_cast<PixelType>(4);
  try {
    sizeInBytes(bad);
    FAIL() << "no exception";
  } catch (const UnknownPixelType& e) {
    EXPECT_STREQ(e.what(), "Unknown PixelType");
  }
  EXPECT_THROW(minMaxForPixelType(bad), UnknownPixelType);
}

TEST(ImageFileType, formatsFromNames) {
  struct Case {
    const char* name;
    bool png, jpeg, jp2, tiff;
    std::optional<ImageFileType> format;
  };
  // Only the part after the last dot counts, in either case, so "ortho.tif.aux.xml" is no TIFF. A
  // name that is nothing but an extension, such as ".png", has no type. JPEG 2000 is recognised by
  // isJp2 yet has no ImageFileType, hence the nullopt for "image.jp2".
  const Case cases[] = {
      {"IMG_0042.JPG", false, true, false, false, ImageFileType::Jpeg},
      {"dir/photo.jpeg", false, true, false, false, ImageFileType::Jpeg},
      {"scan.TiFf", false, false, false, true, ImageFileType::Tiff},
      {"C:\\data\\ortho.tif", false, false, false, true, ImageFileType::Tiff},
      {"ortho.tif.aux.xml", false, false, false, false, std::nullopt},
      {"image.jp2", false, false, true, false, std::nullopt},
      {"map.Png", true, false, false, false, ImageFileType::Png},
      {".png", false, false, false, false, std::nullopt},
      {"image.", false, false, false, false, std::nullopt},
      {"", false, false, false, false, std::nullopt},
      {"noextension", false, false, false, false, std::nullopt},
      {"photo.jpgx", false, false, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPng(c.name), c.png);
    EXPECT_EQ(isJpeg(c.name), c.jpeg);
    EXPECT_EQ(isJp2(c.name), c.jp2);
    EXPECT_EQ(isTiff(c.name), c.tiff);
    EXPECT_EQ(formatFromFilename(c.name), c.format);
  }
}

TEST(DriverFeatures, flagsCombine) {
  const DriverFeatures both = DriverFeatures::ReadRegion | DriverFeatures::ReadGeoreference;
  // The flags are separate bits, so 1 and 2 combine to 3.
  EXPECT_EQ(static_cast<std::uint32_t>(both), 3u);
  EXPECT_TRUE(hasFeatures(both, DriverFeatures::ReadRegion));
  EXPECT_FALSE(hasFeatures(DriverFeatures{}, DriverFeatures::ReadGeoreference));
  EXPECT_EQ(DriverFeatures{}, DriverFeatures::None);
}

TEST(ImagePath, comparesCleanedPathsAndPages) {
  // Backslashes count as slashes and a leading "./" is dropped before comparing, while letter case
  // and the page number still matter.
  EXPECT_EQ((ImagePath{"a\\b/c.tif", 1}), (ImagePath{"a/b/c.tif", 1}));
  EXPECT_EQ((ImagePath{"./a/b.tif", 0}), (ImagePath{"a/b.tif", 0}));
  EXPECT_FALSE((ImagePath{"a/b.tif", 0}) == (ImagePath{"a/b.tif", 1}));
  EXPECT_FALSE((ImagePath{"a/B.tif", 0}) == (ImagePath{"a/b.tif", 0}));
}

TEST(Rect, bottomRightIsLastPixelInside) {
  EXPECT_EQ(bottomRight(Rect{10, 20, 1, 1}), (Point{10, 20}));
  // The corner is inclusive: 10 + 5 - 1 = 14 and 20 + 3 - 1 = 22.
  EXPECT_EQ(bottomRight(Rect{10, 20, 5, 3}), (Point{14, 22}));
  // A zero width puts the corner one pixel left of the rectangle, 10 + 0 - 1 = 9, so the
  // coordinates must be signed.
  EXPECT_EQ(bottomRight(Rect{10, 20, 0, 1}), (Point{9, 20}));
}

TEST(PixelRange, nanIsUnequalToEverything) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const PixelRange withNan{nan, 1.0f};
  // An object is unequal even to itself here, so a shortcut that compares addresses would break
  // the rule.
  EXPECT_FALSE(withNan == withNan);
  EXPECT_TRUE(withNan != withNan);
  // Zero and negative zero compare equal as floating-point numbers, which a bytewise comparison
  // would miss.
  EXPECT_TRUE((PixelRange{0.0f, 1.0f}) == (PixelRange{-0.0f, 1.0f}));
}

TEST(LinearTransformation, identityWithinEpsilon) {
  struct Case {
    double scale, offset;
    bool identity;
  };
  // The tolerance is tighter than 1e-15 for both scale and offset. That difference is about 4.5
  // times the double epsilon of 2.2e-16, so it already counts as a real transformation.
  const Case cases[] = {{1.0, 0.0, true},
                        {1.0, -0.0, true},
                        {1.0 + 1e-15, 0.0, false},
                        {1.0, 1e-15, false},
                        {2.0, 0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ((LinearTransformation{c.scale, c.offset}.isIdentity()), c.identity);
  }
}

TEST(Georeference, geoTiffTransformIsNorthUp) {
  const GeoTransform transform = makeGeoTiffTransform({100.0, 200.0}, 0.5);
  EXPECT_TRUE((transform * Eigen::Vector2d(0, 0)).isApprox(Eigen::Vector2d(100, 200)));
  // Rows run downwards while northing grows upwards, so y falls: 200 - 10 * 0.5 = 195, whereas x
  // rises to 100 + 10 * 0.5 = 105.
  EXPECT_TRUE((transform * Eigen::Vector2d(10, 10)).isApprox(Eigen::Vector2d(105, 195)));
}

TEST(Metadata, georeferenceIsNotCompared) {
  Metadata a{{PixelType::UInt16, 4, 3, 2}, {1, 2}, std::nullopt};
  Metadata b = a;
  // Now b has a georeference and a has none, and the two must still compare equal. The change of
  // topLeft afterwards shows that the other fields do count.
  b.georeference = Georeference{"WKT", makeGeoTiffTransform({1, 2}, 3)};
  EXPECT_EQ(a, b);
  b.topLeft.x = 5;
  EXPECT_FALSE(a == b);
  EXPECT_NE(a.properties, (ImageProperties{PixelType::UInt12, 4, 3, 2}));
}

TEST(Metadata, printsDiagnosticText) {
  Metadata metadata{{PixelType::Float32, 40, 30, 1}, {3, 4}, std::nullopt};
  std::ostringstream plain;
  plain << metadata;
  // The pixel type is printed as its number, 3 for Float32, and the optional georeference is
  // replaced by a fixed phrase.
  EXPECT_EQ(plain.str(),
            "Image properties: Pixel type: 3 width: 40 height: 30 channels: 1 top left corner of "
            "full image: 3,4 "
            "not georeferenced");

  metadata.georeference = Georeference{"LOCAL_CS", makeGeoTiffTransform({100, 200}, 10)};
  std::ostringstream withGeoreference;
  withGeoreference << metadata;
  // Eigen pads the coefficients to a common width of three characters, which explains the uneven
  // spaces. The rows hold scale 10 with origin 100, and scale -10 with origin 200.
  EXPECT_EQ(
      withGeoreference.str(),
      "Image properties: Pixel type: 3 width: 40 height: 30 channels: 1 top left corner of full "
      "image: 3,4 "
      "georeference: Coordinate system: LOCAL_CS affine transformation:  10   0 100\n  0 -10 200");
}

TEST(Exceptions, familyCarriesMessage) {
  try {
    throw InvalidExifKey(std::string("Invalid key"));
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Invalid key");
    // Catching by reference keeps the thrown object's own type, so the intermediate base class can
    // still be found.
    EXPECT_NE(dynamic_cast<const ExifError*>(&e), nullptr);
  }
  const FileAccessError error("Cannot access file \"x\"");
  // Callers that know nothing but the standard exceptions must be able to read the message too.
  const std::runtime_error& base = error;
  EXPECT_STREQ(base.what(), "Cannot access file \"x\"");
}

}  // namespace
}  // namespace velmora::ioimage
