/*
 * Runs the GDAL driver on files that the tests write themselves, and compares decoded samples with
 * the formula that produced them. The tests keep two outcomes of a failed read apart: an empty
 * result when the driver declines a file, and an exception for a missing file or page, a bad
 * region, an unsupported sample type or damaged data. Error texts are mostly pinned word for word.
 * readImageProperties is checked beside the driver and throws where the driver merely declines.
 */
#include "Velmora/ioimage/readers/ImageReaderGDAL.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <cpl_string.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"
#include "Velmora/ioimage/testing/DisguisedFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/testing/LoopbackServer.h"

namespace velmora::ioimage::readers {
namespace {

using fixtures::sampleAt;

// Width and height differ, so that swapped axes show up in sizes and samples.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Bands count from 1 as in GDAL, while image channels count from 0, hence the `channel + 1` in the
// callers. Band 1 at x 57, y 99 gives 50 + 57 + 297 = 404, which wraps to 148 and so fits a byte.
double rgbSample(int band, int x, int y) { return (band * 50 + x + 3 * y) % 256; }

// Binary mode keeps line ends as given. The temporary stream is closed at the end of the
// statement, so the file is complete when the function returns.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Runs `call` and compares the whole text of the exception. An exception of an unrelated type is
// not caught here and fails the test by itself; a call that throws nothing is reported together
// with the message that was expected.
template <typename Exception>
void expectThrowWithMessage(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const Exception& error) {
    EXPECT_EQ(error.what(), message);
  }
}

// GoogleTest builds a new fixture for each test, so the driver is new each time too. The helpers
// write their file when called and return its path.
class ImageReaderGDALTest : public fixtures::ReaderTest {
 protected:
  std::string rgbTiff() {
    const std::string path = pathInTemp("rgb.tif");
    fixtures::writeRaster("GTiff", path, kWidth, kHeight, 3, GDT_Byte, rgbSample);
    return path;
  }

  // Three pages of different sizes: 4 x 3, 5 x 2 and 6 x 1, page k filled with k + 1.
  std::string threePageTiff() {
    const std::string path = pathInTemp("pages.tif");
    const int sizes[][2] = {{4, 3}, {5, 2}, {6, 1}};
    // Page 0 creates the file. For the later ones APPEND_SUBDATASET makes GDAL add a page instead
    // of starting the file over, so the loop order settles the page numbers.
    for (int page = 0; page < 3; ++page) {
      fixtures::writeRaster(
          "GTiff", path, sizes[page][0], sizes[page][1], 1, GDT_Byte,
          [page](int, int, int) { return page + 1; },
          page == 0 ? std::vector<std::string>{}
                    : std::vector<std::string>{"APPEND_SUBDATASET=YES"});
    }
    return path;
  }

  // Being const, it also holds score and read to being const calls.
  const ImageReaderGDAL m_driver;
};

TEST_F(ImageReaderGDALTest, scoresFiftyForEverything) {
  // The test writes neither file: the score stays the same across name, page and flags, so it
  // serves as the fixed mark that a more specialised driver has to beat.
  for (const DriverFeatures features :
       {DriverFeatures::None, DriverFeatures::ReadRegion, DriverFeatures::ReadGeoreference}) {
    EXPECT_EQ(m_driver.score({"a.tif", 0}, features), 50);
    EXPECT_EQ(m_driver.score({"b.jpg", 3}, features), 50);
  }
}

TEST_F(ImageReaderGDALTest, readsEveryBandIntoItsOwnPlane) {
  const std::optional<Image> image = m_driver.read({rgbTiff(), 0}, DriverFeatures::None);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->metadata().properties, (ImageProperties{PixelType::UInt8, kWidth, kHeight, 3}));
  EXPECT_EQ(image->metadata().topLeft, (Point{0, 0}));
  EXPECT_FALSE(image->metadata().georeference);
  EXPECT_EQ(image->buffer().layout(),
            makeBufferLayout(kHeight, kWidth, 3, BufferMemoryOrder::Planar, 1, 1, {0, 1, 2}));
  for (int channel = 0; channel < 3; ++channel) {
    // The first pixel, the end of the first row and a pixel in the last row: a wrong row or plane
    // offset would show in the latter two.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{57, 99}}) {
      SCOPED_TRACE(::testing::Message() << channel << " " << x << " " << y);
      // sampleAt takes the row before the column, while rgbSample takes x before y.
      EXPECT_EQ(sampleAt<std::uint8_t>(*image, channel, y, x), rgbSample(channel + 1, x, y));
    }
  }
}

TEST_F(ImageReaderGDALTest, pixelTypesFollowTheBands) {
  struct Case {
    const char* name;
    GDALDataType type;
    std::vector<std::string> options;
    PixelType expected;
    double value;
  };
  // The values use the range of their type: 40000 is too large for signed 16 bits, 4000 needs 12
  // bits (at most 4095), 1000 needs 10 (at most 1023), and -2.5 has both a sign and a fraction. Of
  // the two NBITS cases only 12 has a pixel type of its own; 10 bits stay UInt16.
  const Case cases[] = {
      {"Byte", GDT_Byte, {}, PixelType::UInt8, 200},
      {"UInt16", GDT_UInt16, {}, PixelType::UInt16, 40000},
      {"UInt16 with 12 bits", GDT_UInt16, {"NBITS=12"}, PixelType::UInt12, 4000},
      {"UInt16 with 10 bits", GDT_UInt16, {"NBITS=10"}, PixelType::UInt16, 1000},
      {"Float32", GDT_Float32, {}, PixelType::Float32, -2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name goes into the file name, so that no case overwrites the file of another.
    const std::string path = pathInTemp(std::string(c.name) + ".tif");
    // Only band 1 carries the value and band 2 is zero, so mixed-up bands would be noticed.
    fixtures::writeRaster(
        "GTiff", path, 3, 2, 2, c.type,
        [&](int band, int, int) { return band == 1 ? c.value : 0.0; }, c.options);
    const std::optional<Image> image = m_driver.read({path, 0}, DriverFeatures::None);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->metadata().properties, (ImageProperties{c.expected, 3, 2, 2}));
    EXPECT_EQ(image->buffer().layout().pixelSize, static_cast<long>(sizeInBytes(c.expected)));
    // The sample must be read through the type it is stored as. UInt12 shares the 16-bit branch
    // because its samples occupy two bytes. Row 1, column 2 is the last pixel of the 3 x 2 image.
    switch (c.expected) {
      case PixelType::UInt8:
        EXPECT_EQ(sampleAt<std::uint8_t>(*image, 0, 1, 2), c.value);
        break;
      case PixelType::UInt12:
      case PixelType::UInt16:
        EXPECT_EQ(sampleAt<std::uint16_t>(*image, 0, 1, 2), c.value);
        break;
      case PixelType::Float32:
        EXPECT_EQ(sampleAt<float>(*image, 0, 1, 2), c.value);
        break;
    }
    // The separate query has to agree with what the read reported, with one entry for the file's
    // single page.
    EXPECT_EQ(readImageProperties(path),
              std::vector<ImageProperties>{image->metadata().properties});
  }
}

TEST_F(ImageReaderGDALTest, sampleTypeOutsidePixelTypeIsNotSupported) {
  const std::string path = pathInTemp("int16.tif");
  // GDAL can store signed 16-bit samples, but PixelType has no counterpart. The file is a valid
  // image, so this is an error and not a file to decline.
  fixtures::writeRaster("GTiff", path, 3, 2, 1, GDT_Int16, [](int, int, int) { return -7; });
  expectThrowWithMessage<FormatNotSupported>(
      [&] {
        m_driver.read({path, 0}, DriverFeatures::None);
      },
      "Unsupported GDAL dataset type");
  EXPECT_THROW(readImageProperties(path), FormatNotSupported);
}

TEST_F(ImageReaderGDALTest, georeferenceOnlyWhenAskedFor) {
  const std::string path = rgbTiff();
  {
    // The handle lives only in this block, so that it is gone before the driver opens the file:
    // GDAL may hold changes back until a dataset is closed.
    gdal::DatasetHandle dataset = gdal::open(path, gdal::FileOpenType::Update);
    ASSERT_TRUE(dataset);
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    dataset->SetSpatialRef(&utm);
    double geoTransform[6] = {500000.0, 0.5, 0.0, 5200000.0, 0.0, -0.5};
    dataset->SetGeoTransform(geoTransform);
  }
  // The file now has a georeference, yet without the flag the image must not carry one.
  const std::optional<Image> plain = m_driver.read({path, 0}, DriverFeatures::None);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->metadata().georeference);

  const std::optional<Image> placed = m_driver.read({path, 0}, DriverFeatures::ReadGeoreference);
  ASSERT_TRUE(placed);
  ASSERT_TRUE(placed->metadata().georeference);
  // Only the EPSG code is looked for, so the test does not depend on how the rest of the WKT is
  // worded.
  EXPECT_NE(placed->metadata().georeference->wkt.find("32632"), std::string::npos);
  const GeoTransform& transform = placed->metadata().georeference->transform;
  // Column 10 and row 20 map to 500000 + 10 * 0.5 = 500005 and 5200000 - 20 * 0.5 = 5199990. These
  // numbers are exact in double, so comparing for equality works.
  EXPECT_EQ(transform * Eigen::Vector2d(10.0, 20.0), Eigen::Vector2d(500005.0, 5199990.0));

  // A file without a coordinate system has no georeference to give.
  const std::optional<Image> unplaced =
      m_driver.read({threePageTiff(), 0}, DriverFeatures::ReadGeoreference);
  ASSERT_TRUE(unplaced);
  EXPECT_FALSE(unplaced->metadata().georeference);
}

TEST_F(ImageReaderGDALTest, regionsMustLieInsideTheImage) {
  struct Case {
    const char* name;
    Rect region;
    const char* error;  // nullptr: accepted
  };
  // The size is judged before the position: 201 columns from x 50 are both too wide and outside,
  // and the message names the size. A region of allowed size fails on its far edge, as with 1 +
  // 200 = 201 columns against 200, or 1 + 100 = 101 rows against 100. Zero and negative extents
  // both count as empty.
  const Case cases[] = {
      {"the whole image", {0, 0, kWidth, kHeight}, nullptr},
      {"the last pixel", {kWidth - 1, kHeight - 1, 1, 1}, nullptr},
      {"the whole size one column right",
       {1, 0, kWidth, kHeight},
       "ImageReaderGDAL: Reading region corners are outside the image"},
      {"one row too low",
       {0, 1, 5, kHeight},
       "ImageReaderGDAL: Reading region corners are outside the image"},
      {"negative corner",
       {-1, 0, 5, 5},
       "ImageReaderGDAL: Reading region corners are outside the image"},
      {"corner near the 32-bit limit",
       {2147483000, 0, 5, 5},
       "ImageReaderGDAL: Reading region corners are outside the image"},
      {"one column wider than the image",
       {0, 0, kWidth + 1, kHeight},
       "ImageReaderGDAL: Reading region is larger than the image size"},
      {"wider and outside",
       {50, 0, kWidth + 1, 10},
       "ImageReaderGDAL: Reading region is larger than the image size"},
      {"taller than the image",
       {0, 0, 10, kHeight + 1},
       "ImageReaderGDAL: Reading region is larger than the image size"},
      {"no columns", {0, 0, 0, 10}, "ImageReaderGDAL: Reading region is empty"},
      {"negative height", {0, 0, 10, -3}, "ImageReaderGDAL: Reading region is empty"},
  };
  const std::string path = rgbTiff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error == nullptr) {
      // Acceptance is all that matters here; the contents of a region are checked in the next
      // test.
      EXPECT_TRUE(m_driver.read({path, 0}, c.region, DriverFeatures::ReadRegion));
    } else {
      expectThrowWithMessage<InvalidArguments>(
          [&] {
            m_driver.read({path, 0}, c.region, DriverFeatures::ReadRegion);
          },
          c.error);
    }
  }
}

TEST_F(ImageReaderGDALTest, regionReadHoldsTheRectangle) {
  // The rectangle is x, y, width, height: 100 columns from 10 and 50 rows from 20.
  const std::optional<Image> region =
      m_driver.read({rgbTiff(), 0}, Rect{10, 20, 100, 50}, DriverFeatures::ReadRegion);
  ASSERT_TRUE(region);
  EXPECT_EQ(region->metadata().properties, (ImageProperties{PixelType::UInt8, 100, 50, 3}));
  EXPECT_EQ(region->metadata().topLeft, (Point{10, 20}));
  // The stride is that of the region's 100 columns and not of the image's 200, so the buffer holds
  // nothing from outside the rectangle.
  EXPECT_EQ(region->buffer().layout().rowStride, 100);
  for (int channel = 0; channel < 3; ++channel) {
    // Positions count from the region's corner. Its last pixel (99, 49) is (109, 69) in the image,
    // where band 1 holds 50 + 109 + 207 = 366, wrapped to 110.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{99, 49}, std::pair{31, 7}}) {
      SCOPED_TRACE(::testing::Message() << channel << " " << x << " " << y);
      EXPECT_EQ(sampleAt<std::uint8_t>(*region, channel, y, x),
                rgbSample(channel + 1, x + 10, y + 20));
    }
  }
}

TEST_F(ImageReaderGDALTest, missingFileIsAnAccessError) {
  const std::string missing = pathInTemp("missing.tif");
  // The driver puts the path in double quotation marks, while readImageProperties has its own
  // wording with single ones.
  const std::string message = "Cannot access file \"" + missing + "\"";
  expectThrowWithMessage<FileAccessError>(
      [&] {
        m_driver.read({missing, 0}, DriverFeatures::None);
      },
      message);
  expectThrowWithMessage<FileAccessError>(
      [&] {
        m_driver.read({missing, 0}, Rect{0, 0, 1, 1}, DriverFeatures::ReadRegion);
      },
      message);
  // The same exception type as from the driver, so callers can handle a missing file in one place
  // whichever function they used.
  expectThrowWithMessage<FileAccessError>([&] { readImageProperties(missing); },
                                          "Unable to open image '" + missing + "'");
}

TEST_F(ImageReaderGDALTest, damagedBlockIsAFormatErrorWithGdalsReason) {
  const std::string path = pathInTemp("damaged.tif");
  // Tiles of 32 split the 64 x 64 image into 2 x 2 separately compressed blocks, so one can be
  // damaged while the others stay intact.
  fixtures::writeRaster("GTiff", path, 64, 64, 1, GDT_Byte, rgbSample,
                        {"TILED=YES", "BLOCKXSIZE=32", "BLOCKYSIZE=32", "COMPRESS=DEFLATE"});
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  {
    // Another short-lived handle: the dataset is needed only to look up where the block lies, and
    // is released before the bytes are overwritten.
    const gdal::DatasetHandle dataset = gdal::open(path, gdal::FileOpenType::ReadOnly);
    ASSERT_TRUE(dataset);
    GDALRasterBand* band = dataset->GetRasterBand(1);
    // The numbers in the item names are the block's x and y, so this is the upper right tile, the
    // same one that the error text below gives as X offset 1, Y offset 0.
    offset = std::stoull(band->GetMetadataItem("BLOCK_OFFSET_1_0", "TIFF"));
    size = std::stoull(band->GetMetadataItem("BLOCK_SIZE_1_0", "TIFF"));
  }
  {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    // The garbage is exactly as long as the block, so the file keeps its length and its other
    // structures. It still opens as a TIFF, and the failure comes only when pixels are read.
    const std::string garbage(size, '\xA5');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  try {
    m_driver.read({path, 0}, DriverFeatures::None);
    ADD_FAILURE() << "no exception";
  } catch (const FormatError& error) {
    const std::string message = error.what();
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(message.rfind("Error reading image contents: ", 0), 0u) << message;
    EXPECT_NE(message.find("IReadBlock failed at X offset 1, Y offset 0"), std::string::npos)
        << message;
  }
  // The decoder's own complaint is looked for among the collected GDAL messages, not in the
  // exception, whose text names the failed block.
  const std::vector<std::string> messages = gdalMessages();
  EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                         [](const std::string& m) { return m.find("Decoding error") != m.npos; }),
            messages.end());
}

TEST_F(ImageReaderGDALTest, readableFileThatIsNoImageIsDeclined) {
  // The name promises a TIFF, but the contents decide.
  const std::string path = pathInTemp("notes.tif");
  writeText(path, "these are not pixels\n");
  // The driver gives an empty result, so that a caller can try another one; readImageProperties
  // has no such way out and throws.
  EXPECT_FALSE(m_driver.read({path, 0}, DriverFeatures::None));
  EXPECT_FALSE(m_driver.read({path, 0}, Rect{0, 0, 1, 1}, DriverFeatures::ReadRegion));
  EXPECT_THROW(readImageProperties(path), FileAccessError);
}

// Only GeoTIFF, PNG and JPEG files are read: the driver declines the others like any file it
// cannot read, whatever their names, and nothing goes to the network. A VRT could mix the pixel
// types of its bands or read a local file as pixels or fetch a URL, and a GeoPackage could hold
// tables without bands.
TEST_F(ImageReaderGDALTest, otherFormatsAreDeclinedAndFetchNothing) {
  // The server has to listen before the files are written, because one of them holds its address.
  // Without it the count of connections would prove nothing, so the test is skipped.
  sys::testing::LoopbackServer server;
  if (!server.started()) GTEST_SKIP() << "cannot listen on the loopback interface";
  const std::string notes = pathInTemp("notes.txt");
  // 64 bytes are just enough for 8 x 8 one-byte pixels, so the VRT that reads this file as pixels
  // fails for no lack of data.
  writeText(notes, std::string(64, 'x'));
  const std::string mixed = pathInTemp("mixed.vrt");
  writeText(mixed, R"(<VRTDataset rasterXSize="4" rasterYSize="3">
  <VRTRasterBand dataType="UInt16" band="1"/><VRTRasterBand dataType="Byte" band="2"/>
</VRTDataset>)");
  // This VRT and the next bear the names of accepted formats, so a driver that went by the
  // extension would let them through.
  const std::string reading = pathInTemp("reading.tif");
  writeText(reading, testing::rasterVrtReading(notes, 8, 8));
  const std::string fetching = pathInTemp("fetching.jpg");
  writeText(fetching, testing::rasterVrtFetching(server.url("remote.tif")));
  const std::string tables = pathInTemp("tables.gpkg");
  // An image in memory is the source for both tables of the GeoPackage, since CreateCopy needs an
  // existing dataset.
  const gdal::DatasetHandle memory(
      gdal::driverNamed("MEM")->Create("", 4, 3, 1, GDT_Byte, nullptr));
  double geoTransform[6] = {0.0, 1.0, 0.0, 3.0, 0.0, -1.0};
  memory->SetGeoTransform(geoTransform);
  OGRSpatialReference wgs84;
  wgs84.importFromEPSG(4326);
  memory->SetSpatialRef(&wgs84);
  // The first copy creates the file and the second is appended to it, which leaves one GeoPackage
  // with two raster tables.
  for (const char* table : {"a", "b"}) {
    CPLStringList options;
    options.SetNameValue("RASTER_TABLE", table);
    if (std::string(table) == "b") {
      options.SetNameValue("APPEND_SUBDATASET", "YES");
    }
    // The handle is a temporary that ends with this statement, so the first table's dataset is
    // released before the second copy opens the file again.
    ASSERT_TRUE(gdal::DatasetHandle(gdal::driverNamed("GPKG")->CreateCopy(
        tables.c_str(), memory.get(), FALSE, options.List(), nullptr, nullptr)));
  }
  for (const std::string& path : {mixed, reading, fetching, tables}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(m_driver.read({path, 0}, DriverFeatures::None));
    EXPECT_THROW(readImageProperties(path), FileAccessError);
  }
  // Checked after the loop, so it covers both the driver's reads and the property queries of all
  // four files.
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(ImageReaderGDALTest, pagesSelectTheSubdatasets) {
  const std::string path = threePageTiff();
  struct Case {
    std::uint32_t page;
    int width, height;
  };
  // The sizes differ from page to page and page k is filled with k + 1, so a wrong page would show
  // in both the properties and the sample.
  const Case cases[] = {{0, 4, 3}, {1, 5, 2}, {2, 6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const std::optional<Image> image = m_driver.read({path, c.page}, DriverFeatures::None);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->metadata().properties,
              (ImageProperties{PixelType::UInt8, c.width, c.height, 1}));
    EXPECT_EQ(sampleAt<std::uint8_t>(*image, 0, 0, 0), c.page + 1);
  }
  // Pages count from 0, so 3 is the first one past the end. The file itself is readable, hence an
  // error and not an empty result.
  expectThrowWithMessage<FileAccessError>(
      [&] {
        m_driver.read({path, 3}, DriverFeatures::None);
      },
      "Image \"" + path + "\" does not have a page 3");
  // The list follows the order of the pages, so its index is the page number to read.
  EXPECT_EQ(readImageProperties(path), (std::vector<ImageProperties>{{PixelType::UInt8, 4, 3, 1},
                                                                     {PixelType::UInt8, 5, 2, 1},
                                                                     {PixelType::UInt8, 6, 1, 1}}));
}

TEST_F(ImageReaderGDALTest, singlePageFileHasOnlyPageZero) {
  const std::string path = rgbTiff();
  expectThrowWithMessage<FileAccessError>(
      [&] {
        m_driver.read({path, 1}, DriverFeatures::None);
      },
      "Image \"" + path + "\" does not have a page 1");
  // A file without subdatasets still counts as one page.
  EXPECT_EQ(readImageProperties(path).size(), 1u);
}

}  // namespace
}  // namespace velmora::ioimage::readers
