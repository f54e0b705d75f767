/*
 * Tests the functions that load and save whole TIFF images and tell BigTIFF files from classic
 * ones. Images make a round trip through files in a temporary folder, plain and georeferenced, and
 * are compared after loading. Failures are expected as an empty result or false together with a
 * logged error, so callers must check what they get back.
 */
#include "Common/imageio/include/imageio/TiffFiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using log::LogLevel;
using testing::RasterLayout;
using testing::writeRaster;
using testing::writeTextFile;
using velmora::sys::testing::TemporaryFolder;

bool fileExists(const std::string& path) {
  return velmora::sys::file::exists(velmora::sys::file::Path(path));
}

// The byte after "II" or "MM" tells the kind: 42 (2A) is classic, 43 (2B) is BigTIFF. The fourth
// case also expects true for 43 in big-endian order after "II". A JPEG start, a header cut to
// three bytes and a missing file all give false.
TEST(TiffFiles, bigTiffIsToldByItsHeader) {
  struct Case {
    std::string bytes;
    bool bigTiff;
  };
  // The length is passed because these literals contain a zero byte, at which a plain C string
  // would end.
  const Case cases[] = {{std::string("II\x2A\0", 4), false}, {std::string("II\x2B\0", 4), true},
                        {std::string("MM\0\x2B", 4), true},  {std::string("II\0\x2B", 4), true},
                        {"\xFF\xD8\xFF\xE0JFIF", false},     {"II\x2B", false}};
  TemporaryFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = folder.file("header" + std::to_string(n++));
    writeTextFile(path, c.bytes);
    EXPECT_EQ(isBigTIFF(path), c.bigTiff) << n;
  }
  EXPECT_FALSE(isBigTIFF(folder.file("missing.tif")));
}

// An image read from a written raster is saved as classic TIFF and as BigTIFF, then with its
// georeference, and loaded again.
TEST(TiffFiles, savedImagesLoadBack) {
  TemporaryFolder folder;
  const std::string source = folder.file("source.tif");
  writeRaster(source, RasterLayout{40, 30, 2, GDT_UInt16, false, true});
  const auto geo = loadImageGeoTiff(source, false);
  ASSERT_TRUE(geo);
  for (bool bigTiff : {false, true}) {
    const std::string plain = folder.file(bigTiff ? "big.tif" : "plain.tif");
    ASSERT_TRUE(saveImageTiff(geo->getImage(), plain, bigTiff));
    EXPECT_EQ(isBigTIFF(plain), bigTiff);
    const auto loaded = loadImageTiff(plain, false);
    ASSERT_TRUE(loaded);
    // The second layer is compared, so layers that were swapped or written twice would be noticed.
    EXPECT_TRUE((image::imageCast<unsigned short>(*loaded).layers[1].data ==
                 image::imageCast<unsigned short>(geo->getImage()).layers[1].data)
                    .all());
  }
  const std::string georeferenced = folder.file("geo.tif");
  ASSERT_TRUE(saveImageGeoTiff(*geo, georeferenced, false, TiffCompression::DEFLATE));
  const auto again = loadImageGeoTiff(georeferenced, false);
  ASSERT_TRUE(again);
  // The transform is compared approximately, since its matrix is built anew from what the file
  // stores.
  EXPECT_TRUE(again->getGeoImageTransform().getPxToUnitsMatrix().isApprox(
      geo->getGeoImageTransform().getPxToUnitsMatrix()));
}

TEST(TiffFiles, failuresAreLoggedNotThrown) {
  TemporaryFolder folder;
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  // Each of the two loaders logs the same line once, hence the count of 2 below.
  EXPECT_FALSE(loadImageTiff(folder.file("missing.tif"), false));
  EXPECT_FALSE(loadImageGeoTiff(folder.file("missing.tif"), false));
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot open image at " + folder.file("missing.tif")),
            2u);

  const std::string empty = folder.file("empty.tif");
  // A default GeolocatedImage carries no image to save. The refusal comes before the file is
  // created, so no empty file is left.
  EXPECT_FALSE(
      saveImageGeoTiff(geoimage::GeolocatedImage(), empty, false, TiffCompression::DEFAULT));
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot save empty image"), 1u);
  EXPECT_FALSE(fileExists(empty));

  // An image without layers is refused in the same way by the plain writer.
  image::Image<unsigned char> none;
  EXPECT_FALSE(saveImageTiff(none, folder.file("none.tif"), false));
  EXPECT_FALSE(fileExists(folder.file("none.tif")));
}

}  // namespace
}  // namespace quarn::imageio
