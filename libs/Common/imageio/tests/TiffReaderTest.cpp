/*
 * Checks on small files what the TIFF and GeoTIFF readers report and refuse, and how band
 * descriptions are attached to images. Most reader tests write a raster into a temporary folder,
 * sometimes reopen it through GDAL to change its colours, no-data value or georeference, and then
 * compare a fresh reader's answers with what was written. A dataset must be closed before the
 * reader opens its path, which is why writing is done in helpers, inner scopes or temporaries.
 * Refusals are checked by the exception's text, and often by the captured log as well. The band
 * tests work on images in memory, and those that need a real camera file skip when the shared data
 * is absent.
 */
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/ioimage/testing/DisguisedFiles.h"
#include "Velmora/sys/testing/LoopbackServer.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using testing::openDataset;
using testing::RasterLayout;
using testing::writeRaster;
using velmora::sys::testing::TemporaryFolder;

// Reduces bands to their types, in order, so that one comparison covers both the number and the
// order and ignores wavelengths and exposure.
std::vector<BandType> typesOf(const std::vector<image::Band>& bands) {
  std::vector<BandType> types;
  for (const image::Band& band : bands) types.push_back(band.type);
  return types;
}

// Reopens an existing raster for update and tags its first bands. There must be no more colours
// than bands, because GetRasterBand gives null past the last one and the result is used unchecked.
// The changes reach the file when the dataset closes on return, so a reader must be made after
// this call.
void setColors(const std::string& path, const std::vector<GDALColorInterp>& colors,
               std::optional<double> noData = {}) {
  auto dataset = openDataset(path, true);
  for (std::size_t b = 0; b < colors.size(); ++b) {
    // GDAL numbers bands from 1, so colors[0] goes to band 1.
    dataset->GetRasterBand(static_cast<int>(b) + 1)->SetColorInterpretation(colors[b]);
  }
  if (noData) {
    // Setting band 1 is enough: the GTiff driver keeps one no-data value for the whole file.
    dataset->GetRasterBand(1)->SetNoDataValue(*noData);
  }
}

// Returns the message of the std::runtime_error that f throws, so that callers can compare the
// full text. The readers' error types have to derive from that class to be caught here; any other
// exception passes through and fails the test in GoogleTest.
std::string expectThrowText(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  // A non-fatal failure: the caller goes on, so a loop over several cases still reports the
  // remaining ones.
  ADD_FAILURE() << "no exception";
  return {};
}

TEST(TiffReader, reportsSizeLayoutAndType) {
  struct Case {
    GDALDataType type;
    image::StorageType storage;
    bool tiled;
  };
  // One case for each sample type expected to open, alternating strips and tiles so that both
  // layouts are covered.
  const Case cases[] = {{GDT_Byte, image::StorageType::UINT8, false},
                        {GDT_UInt16, image::StorageType::UINT16, true},
                        {GDT_Int32, image::StorageType::INT32, false},
                        {GDT_Float32, image::StorageType::FLOAT32, true}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(GDALGetDataTypeName(c.type));
    const std::string path = folder.file(std::string(GDALGetDataTypeName(c.type)) + ".tif");
    writeRaster(path, RasterLayout{40, 30, 2, c.type, c.tiled, false});
    TiffReader reader(path, true);
    EXPECT_EQ(reader.rows(), 30);
    EXPECT_EQ(reader.cols(), 40);
    EXPECT_EQ(reader.numLayers(), 2u);
    EXPECT_EQ(reader.storageType(), c.storage);
    EXPECT_EQ(reader.isBlocky(), c.tiled);
    // The first value is the block's width: a strip spans the whole raster, 40 pixels, while the
    // tiled rasters have tiles 16 wide.
    EXPECT_EQ(reader.blockSize().first, c.tiled ? 16 : 40);
    EXPECT_EQ(reader.path(), path);
    EXPECT_EQ(reader.xmlXmp(), "");
    // Ties the two mappings together: the storage type a reader reports must be one from which an
    // image of the same type can be made.
    EXPECT_EQ(makeImageOfStorageType(c.storage)->storageType(), c.storage);
  }
}

TEST(TiffReader, refusesUnsupportedTypes) {
  TemporaryFolder folder;
  // GDAL can write all of these, so the refusal comes from the reader and not from a failed open.
  // The first three differ from accepted types only in sign or width.
  for (const GDALDataType type : {GDT_Int16, GDT_Float64, GDT_UInt32, GDT_CInt16}) {
    const std::string name = GDALGetDataTypeName(type);
    SCOPED_TRACE(name);
    const std::string path = folder.file(name + ".tif");
    writeRaster(path, RasterLayout{8, 8, 1, type, false, false});
    quarn::testing::LogCapture capture;
    EXPECT_EQ(expectThrowText([&] { TiffReader(path, false); }),
              "Invalid data type [" + name + "] at " + path);
    // The refusal shows twice, as the exception and as one logged error with its own wording;
    // changing either text breaks this test.
    EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Image type not supported [" + name + "]"), 1u);
  }
}

TEST(TiffReader, refusesMissingAndTruncatedFiles) {
  TemporaryFolder folder;
  const std::string missing = folder.file("missing.tif");
  quarn::testing::LogCapture capture;
  EXPECT_EQ(expectThrowText([&] { TiffReader(missing, false); }),
            "Cannot open image at " + missing + testing::missingFileReason(missing));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "GDAL failure 4: " + missing), 1u);

  const std::string good = folder.file("good.tif");
  writeRaster(good, RasterLayout{64, 64, 1, GDT_Byte, false, false});
  const std::string truncated = folder.file("truncated.tif");
  const std::string bytes = testing::readTextFile(good);
  // A classic TIFF header takes 8 bytes. Size 0 is an empty file, 7 cuts the header short, and 12
  // keeps the header but leaves 4 bytes, too few for a directory with even one 12-byte entry.
  for (const std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{12}}) {
    SCOPED_TRACE(size);
    testing::writeTextFile(truncated, bytes.substr(0, size));
    // The file exists and can be read, so its broken content counts as a format error, unlike the
    // refused access that FileAccessError stands for.
    EXPECT_THROW(TiffReader(truncated, false), FormatError);
  }
}

// Unlike a missing file (above), a file GDAL cannot read gets GDAL's reason for that.
TEST(TiffReader, foreignFileGivesGdalsReason) {
  TemporaryFolder folder;
  const std::string notes = folder.file("notes.tif");
  testing::writeTextFile(notes, "notes, not a raster");
  quarn::testing::LogCapture capture;
  EXPECT_EQ(expectThrowText([&] { TiffReader(notes, false); }),
            "Cannot open image at " + notes + ": `" + notes +
                "' not recognized as a supported file format.");
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "GDAL failure 4: `" + notes + "' not recognized"),
            1u);
}

// Contrasts the two open modes. The default, RASTER_FILE, accepts a GeoTIFF in GDAL's memory file
// system; USER_GEOTIFF refuses it, along with other virtual paths, and takes the plain file on
// disk. The disguised VRT is refused in both.
TEST(TiffReader, userGeoTiffModeOpensNothingButGeoTiffFiles) {
  TemporaryFolder folder;
  const std::string real = folder.file("real.tif");
  writeRaster(real, RasterLayout{16, 12, 1, GDT_Byte, false, true});
  // A VRT under a GeoTIFF's name makes GDAL read whatever file or URL it names.
  const std::string disguised = folder.file("input.tif");
  ASSERT_TRUE(makeVrtImageFile(disguised, {real}));
  EXPECT_THAT(expectThrowText([&] { TiffReader(disguised, false); }),
              ::testing::StartsWith("Cannot open image at " + disguised));
  // A real GeoTIFF behind a virtual file system: the memory files open in the other mode.
  const std::string inMemory = "/vsimem/user_mode_test.tif";
  {
    // The inner scope closes source and copy, so the memory file is complete before a reader opens
    // it.
    testing::GdalDatasetPtr source = openDataset(real);
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    testing::GdalDatasetPtr(
        driver->CreateCopy(inMemory.c_str(), source.get(), FALSE, nullptr, nullptr, nullptr));
  }
  EXPECT_EQ(TiffReader(inMemory, false).rows(), 12);

  const TiffReader user(real, false, OpenMode::USER_GEOTIFF);
  EXPECT_EQ(user.rows(), 12);
  EXPECT_EQ(user.openMode(), OpenMode::USER_GEOTIFF);
  EXPECT_EQ(TiffReader(real, false).openMode(), OpenMode::RASTER_FILE);
  // The refused paths cover a wrong content under a good name, a memory file that does exist, the
  // same prefix in capitals, a network path and a path into an archive. The message starts with
  // the path as it was given.
  for (const std::string& path :
       {disguised, inMemory, std::string("/VSIMEM/user_mode_test.tif"),
        std::string("/vsicurl/http://127.0.0.1:9/input.tif"), "/vsizip/" + real + ".zip/a.tif"}) {
    SCOPED_TRACE(path);
    EXPECT_THAT(expectThrowText([&] { TiffReader(path, false, OpenMode::USER_GEOTIFF); }),
                ::testing::StartsWith("Cannot open image at " + path));
    // GeoTiffReader takes the mode too and has to refuse the same paths with the same opening
    // words.
    EXPECT_THAT(expectThrowText([&] { GeoTiffReader(path, false, true, OpenMode::USER_GEOTIFF); }),
                ::testing::StartsWith("Cannot open image at " + path));
  }
  // Files under /vsimem/ live as long as the process, not the folder, so without this the raster
  // would still be there for later tests.
  VSIUnlink(inMemory.c_str());
}

// A file named like a raster that holds a VRT makes GDAL read what the VRT names: a local file
// as pixels, or a URL. Neither mode nor the loading functions open it, and nothing goes to the
// network.
TEST(TiffReader, aVrtUnderARasterNameIsRefusedAndFetchesNothing) {
  velmora::sys::testing::LoopbackServer server;
  // Without a listening server the count of connections at the end would be zero whatever the
  // reader did, so the test skips instead of passing for nothing.
  if (!server.started()) GTEST_SKIP() << "cannot listen on the loopback interface";
  TemporaryFolder folder;
  const std::string notes = folder.file("notes.txt");
  // 64 bytes are exactly 8 x 8 one-byte pixels, the size the VRT declares, so a refusal cannot be
  // put down to a source file that is too short.
  testing::writeTextFile(notes, std::string(64, 'x'));
  const std::string reading = folder.file("reading.tif");
  testing::writeTextFile(reading, velmora::ioimage::testing::rasterVrtReading(notes, 8, 8));
  const std::string fetching = folder.file("fetching.tif");
  testing::writeTextFile(fetching,
                         velmora::ioimage::testing::rasterVrtFetching(server.url("remote.tif")));
  for (const std::string& path : {reading, fetching}) {
    SCOPED_TRACE(path);
    for (const OpenMode mode : {OpenMode::RASTER_FILE, OpenMode::USER_GEOTIFF}) {
      // The expected text is that of a failed open, so the throw has to come from the constructor;
      // readFull is there to make a reader that did open go on to fetch its pixels.
      EXPECT_THAT(expectThrowText([&] { TiffReader(path, false, mode).readFull(); }),
                  ::testing::StartsWith("Cannot open image at " + path));
    }
    quarn::testing::LogCapture capture;
    // The two loading functions report the same refusal differently: loadImage gives null, while
    // loadImageToBuffer throws.
    EXPECT_EQ(loadImage(path), nullptr);
    unsigned char buffer[64];
    EXPECT_THROW(loadImageToBuffer(path, image::StorageType::UINT8, 0, 0, sizeof(buffer), buffer),
                 FileAccessError);
  }
  // Checked once after both files, both modes and the loading functions, so a single fetch on any
  // of those paths fails the test.
  EXPECT_EQ(server.connections(), 0);
}

// GDAL opens the overview file beside a raster, or the one its ".aux.xml" names, with any
// driver: one that is no TIFF refuses the raster, named in the message.
TEST(TiffReader, overviewFilesThatAreNoTiffsRefuseTheirRaster) {
  TemporaryFolder folder;
  const std::string notes = folder.file("notes.txt");
  testing::writeTextFile(notes, std::string(64, 'x'));
  const std::string vrt = velmora::ioimage::testing::rasterVrtReading(notes, 8, 8);
  const std::string beside = folder.file("beside.tif");
  writeRaster(beside, RasterLayout{16, 16});
  // GDAL looks for overviews under the raster's full name plus ".ovr", so this file is found
  // without the raster mentioning it.
  testing::writeTextFile(beside + ".ovr", vrt);
  const std::string named = folder.file("named.tif");
  writeRaster(named, RasterLayout{16, 16});
  testing::writeTextFile(folder.file("overviews.vrt"), vrt);
  // GDAL reads ":::BASE:::" as the raster's own folder, so the name leads to the overviews.vrt
  // written above. This reaches an overview file whose name does not follow from the raster's.
  testing::writeTextFile(named + ".aux.xml",
                         "<PAMDataset><Metadata domain=\"OVERVIEWS\"><MDI key=\"OVERVIEW_FILE\">"
                         ":::BASE:::overviews.vrt</MDI></Metadata></PAMDataset>");
  const struct {
    std::string path;
    std::string overviews;
  } cases[] = {{beside, beside + ".ovr"}, {named, folder.file("overviews.vrt")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    for (const OpenMode mode : {OpenMode::RASTER_FILE, OpenMode::USER_GEOTIFF}) {
      EXPECT_EQ(expectThrowText([&] { TiffReader(c.path, false, mode); }),
                "Cannot open image at " + c.path + ": " + c.path + " has the overview file " +
                    c.overviews + ", which is not a TIFF on this machine");
    }
  }
  // Overviews that GDAL built stay the raster's.
  const std::string built = folder.file("built.tif");
  writeRaster(built, RasterLayout{64, 64});
  {
    const int levels[] = {2};
    // Opened without update access, so GDAL puts the overviews in a separate ".ovr" file; opened
    // for update, it would store them inside the raster and the check for the file below would
    // fail.
    testing::GdalDatasetPtr dataset = openDataset(built);
    ASSERT_EQ(dataset->BuildOverviews("NEAREST", 1, levels, 0, nullptr, nullptr, nullptr), CE_None);
  }
  ASSERT_TRUE(std::filesystem::exists(built + ".ovr"));
  EXPECT_TRUE(TiffReader(built, false, OpenMode::USER_GEOTIFF).hasOverviews());
}

// While a build holds its lock, the ".ovr" beside the raster is a file still being written: the
// raster opens without it, whatever it holds so far.
TEST(TiffReader, anOverviewFileBeingBuiltIsNotShown) {
  TemporaryFolder folder;
  const std::string started = folder.file("started.tif");
  writeRaster(started, RasterLayout{16, 16});
  // An empty overview file stands for a build that has just begun; the second raster gets a
  // complete one. Together they show that the lock decides, and not what the overview file holds.
  testing::writeTextFile(started + ".ovr", "");
  const std::string written = folder.file("written.tif");
  writeRaster(written, RasterLayout{64, 64});
  {
    const int levels[] = {2};
    testing::GdalDatasetPtr dataset = openDataset(written);
    ASSERT_EQ(dataset->BuildOverviews("NEAREST", 1, levels, 0, nullptr, nullptr, nullptr), CE_None);
  }
  for (const std::string& path : {started, written}) {
    SCOPED_TRACE(path);
    // The lock is written only after the overviews have been built and their dataset closed, so it
    // does not get in the way of GDAL's own work here.
    testing::writeTextFile(path + ".ovr.lock", "1");
    for (const OpenMode mode : {OpenMode::RASTER_FILE, OpenMode::USER_GEOTIFF}) {
      const TiffReader reader(path, false, mode);
      EXPECT_EQ(reader.getOverviewPyramidDimensions(), OverviewPyramidDimensions(1));
    }
  }
}

TEST(TiffReader, bandsFollowColourInterpretation) {
  struct Case {
    int bands;
    std::vector<GDALColorInterp> colors;
    std::vector<BandType> expected;
  };
  // Red, green, blue, grey and alpha have a band type of their own. An undefined colour and cyan
  // both become UNKNOWN, and the band still counts.
  const Case cases[] = {
      {3,
       {GCI_RedBand, GCI_GreenBand, GCI_BlueBand},
       {BandType::RED, BandType::GREEN, BandType::BLUE}},
      {1, {GCI_GrayIndex}, {BandType::GRAY}},
      {2, {GCI_Undefined, GCI_CyanBand}, {BandType::UNKNOWN, BandType::UNKNOWN}},
      {4,
       {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand},
       {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bands);
    const std::string path = folder.file("bands" + std::to_string(c.bands) + ".tif");
    writeRaster(path, RasterLayout{8, 8, c.bands, GDT_Byte, false, false});
    setColors(path, c.colors);
    TiffReader reader(path, false);
    EXPECT_EQ(typesOf(reader.bands()), c.expected);
    // No raster here has a no-data value, so no alpha layer is added and both lists agree; the
    // next test covers where they differ.
    EXPECT_EQ(typesOf(reader.bandsOriginal()), c.expected);
  }
}

TEST(TiffReader, noDataInRangeAddsAlphaLayer) {
  struct Case {
    GDALDataType type;
    int bands;
    std::optional<double> noData;
    bool alpha;
  };
  // A no-data value adds an alpha layer when the integer type can hold it: 0 fits a byte but 300
  // and -1 do not, 65535 is the largest UInt16, and -5 fits Int32. The Float32 case adds none
  // although a float can hold -10000.
  const Case cases[] = {
      {GDT_Byte, 3, 0.0, true},          {GDT_Byte, 3, 300.0, false},    {GDT_Byte, 3, -1.0, false},
      {GDT_UInt16, 1, -1.0, false},      {GDT_UInt16, 1, 65535.0, true}, {GDT_Int32, 1, -5.0, true},
      {GDT_Float32, 1, -10000.0, false}, {GDT_Byte, 4, 0.0, false},  // already has an alpha band
      {GDT_Byte, 3, {}, false},
  };
  TemporaryFolder folder;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index);
    const std::string path = folder.file("nodata" + std::to_string(index++) + ".tif");
    writeRaster(path, RasterLayout{8, 8, c.bands, c.type, false, false});
    std::vector<GDALColorInterp> colors{GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand};
    // Cuts the list to the raster's band count: one band is tagged red alone, three get the
    // colours, and only four bands include alpha.
    colors.resize(c.bands);
    setColors(path, colors, c.noData);
    TiffReader reader(path, false);
    // Three bands with a usable no-data value give 4 layers. bands() follows that count, while
    // bandsOriginal() keeps the 3 that the file stores.
    EXPECT_EQ(reader.numLayers(), static_cast<std::uint64_t>(c.bands + (c.alpha ? 1 : 0)));
    EXPECT_EQ(reader.bands().size(), reader.numLayers());
    EXPECT_EQ(reader.bandsOriginal().size(), static_cast<std::size_t>(c.bands));
    EXPECT_EQ(image::containsBand(reader.bands(), BandType::ALPHA), c.alpha || c.bands == 4);
  }
}

TEST(TiffReader, memoryEstimate) {
  TemporaryFolder folder;
  struct Case {
    GDALDataType type;
    std::uint64_t kBytes;
  };
  // The figures are units of 1024 bytes, rounded down. For 1,000,000 pixels, UInt16 at 2 bytes
  // gives 2,000,000 / 1024 = 1953.1, so 1953; the Float32 figure equals 8 bytes a pixel, 8,000,000
  // / 1024 = 7812.5, so 7812.
  for (const Case& c : {Case{GDT_Float32, 7812}, Case{GDT_UInt16, 1953}}) {
    const std::string path = folder.file("big.tif");
    {
      GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
      // The unnamed pointer closes the new dataset at the end of this statement, which puts the
      // file on disk before the reader opens it. Both cases reuse the path, and the second
      // replaces the first file.
      testing::GdalDatasetPtr(driver->Create(path.c_str(), 1000, 1000, 1, c.type, nullptr));
    }
    EXPECT_EQ(TiffReader(path, false).kBytesInMemory(), c.kBytes);
  }
}

TEST(GeoTiffReader, readsProjectedGeoreference) {
  TemporaryFolder folder;
  const std::string path = folder.file("geo.tif");
  writeRaster(path, RasterLayout{40, 30, 1, GDT_Float32, false, true});
  quarn::testing::LogCapture capture;
  GeoTiffReader reader(path, true, true);
  const auto& transform = reader.getGeoImageTransformUnits();
  Eigen::Matrix3d expected;
  // Maps (column, row, 1) to projected units: pixel (0, 0) lies at (500000, 5200000), and the far
  // corner (40, 30) at 500000 + 20 and 5200000 - 15. Rows run south, hence the negative step.
  expected << 0.5, 0.0, 500000.0, 0.0, -0.5, 5200000.0, 0.0, 0.0, 1.0;
  EXPECT_EQ(transform.getPxToUnitsMatrix(), expected);
  EXPECT_EQ(transform.rows(), 30);
  EXPECT_EQ(transform.cols(), 40);
  EXPECT_NE(transform.getWkt().find("UTM zone 32N"), std::string::npos);
  EXPECT_EQ(capture.count(log::LogLevel::NOTICE, "Loading GeoTIFF: " + path), 1u);
  EXPECT_EQ(capture.count(log::LogLevel::NOTICE, "40x30 stripy"), 1u);
  // The log lists the matrix column by column, so the origin comes last and not at the end of each
  // row.
  EXPECT_EQ(capture.count(log::LogLevel::NOTICE,
                          "Input transformation Matrix: 0.5 0 0 0 -0.5 0 "
                          "500000 5200000 1"),
            1u);
  EXPECT_NEAR(reader.getGeoImageTransform().gsdMeters(), 0.5, 1e-3);
}

TEST(GeoTiffReader, geographicRasterIsConvertedToUtm) {
  TemporaryFolder folder;
  const std::string path = folder.file("wgs84.tif");
  writeRaster(path, RasterLayout{100, 50, 1, GDT_Byte, false, false});
  {
    auto dataset = openDataset(path, true);
    // GDAL's order: x origin, pixel width, rotation, y origin, rotation, pixel height. Here x is
    // longitude and y latitude, the reverse of the LatLng arguments below.
    double g[6] = {8.5, 0.0001, 0.0, 47.4, 0.0, -0.0001};
    dataset->SetGeoTransform(g);
    dataset->SetProjection("EPSG:4326");
  }
  GeoTiffReader converted(path, false, true);
  const coordinates::ProjectedCoordinates utm(coordinates::LatLng{47.4, 8.5},
                                              coordinates::TransverseMercatorType::UTM);
  EXPECT_EQ(converted.getGeoImageTransformUnits().getWkt(), utm.getWkt(false));
  const Eigen::Matrix3d m = converted.getGeoImageTransformUnits().getPxToUnitsMatrix();
  const Eigen::Vector2d origin = utm.latLngToUnits({47.4, 8.5});
  // The raster is 100 pixels wide at 0.0001 degrees, so its right edge lies at longitude 8.5 +
  // 0.01 = 8.51.
  const Eigen::Vector2d topRight = utm.latLngToUnits({47.4, 8.51});
  EXPECT_LT((m.col(2).head<2>() - origin).norm(), 1e-6);
  // Comparing the origin alone would miss a wrong pixel size or rotation; carrying pixel (100, 0)
  // through the matrix checks the first column too.
  EXPECT_LT(((m * Eigen::Vector3d(100, 0, 1)).head<2>() - topRight).norm(), 1e-6);

  // With the last argument false nothing is converted: the WKT stays geographic and the x origin
  // is still the longitude.
  GeoTiffReader kept(path, false, false);
  EXPECT_NE(kept.getGeoImageTransformUnits().getWkt().find("WGS 84"), std::string::npos);
  EXPECT_EQ(kept.getGeoImageTransformUnits().getPxToUnitsMatrix()(0, 2), 8.5);
}

TEST(GeoTiffReader, missingGeoreference) {
  TemporaryFolder folder;
  const std::string plain = folder.file("plain.tif");
  writeRaster(plain, RasterLayout{8, 8, 1, GDT_Byte, false, false});
  EXPECT_EQ(expectThrowText([&] { GeoTiffReader(plain, false, true); }),
            "Couldn't read geographic transformation from " + plain);
  // The missing georeference matters only to GeoTiffReader; the same file opens as a plain raster.
  EXPECT_NO_THROW(TiffReader(plain, false));

  const std::string noWkt = folder.file("nowkt.tif");
  writeRaster(noWkt, RasterLayout{8, 8, 1, GDT_Byte, false, false});
  {
    double g[6] = {10.0, 1.0, 0.0, 20.0, 0.0, -1.0};
    // Sets the transformation but no projection, so the reader gets past the first check and fails
    // at the second. The temporary dataset closes with the statement and so saves the change.
    openDataset(noWkt, true)->SetGeoTransform(g);
  }
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  EXPECT_EQ(expectThrowText([&] { GeoTiffReader(noWkt, false, true); }),
            "Couldn't read geographic projection from " + noWkt);
  EXPECT_EQ(GeoTiffReader(noWkt, false, false).getGeoImageTransformUnits().getWkt(), "");
  // Two lines, one from each reader: the one that throws logs the missing WKT before it does so.
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Reading GeoTIFF " + noWkt + " without any WKT"),
            2u);
}

// Layer i is filled with the value i, so after a call that drops layers the pixels tell which ones
// are left.
image::Image<unsigned char> threeLayerImage() {
  image::Image<unsigned char> img;
  img.allocate(3, 2, 2, true, 0);
  for (std::size_t i = 0; i < 3; ++i) img.layers[i].data.setConstant(static_cast<unsigned char>(i));
  return img;
}

TEST(SetBands, describesLayers) {
  auto band = [](BandType type, double exposure = 0.0) {
    image::Band b;
    b.type = type;
    b.exposureFactor = exposure;
    return b;
  };
  {
    auto img = threeLayerImage();
    // One band for three layers describes them all: each gets the exposure factor, but the type
    // becomes UNKNOWN, as three layers cannot all be the NIR band.
    EXPECT_TRUE(setBands(img, std::vector<image::Band>{band(BandType::NIR, 2.5)}));
    for (const auto& layer : img.layers) {
      EXPECT_EQ(layer.band.exposureFactor, 2.5);
      EXPECT_EQ(layer.band.type, BandType::UNKNOWN);
    }
  }
  {
    auto img = threeLayerImage();
    // Four bands for three layers cannot be matched, so the call fails and leaves the image as it
    // was.
    EXPECT_FALSE(setBands(img, std::vector<image::Band>(4, band(BandType::RED))));
    EXPECT_EQ(img.numLayers(), 3u);
    EXPECT_EQ(img.layers[0].band.type, BandType::UNKNOWN);
  }
  {
    auto img = threeLayerImage();
    // False does not mean unchanged here: the layer described as GARBAGE is removed. The value 2
    // in the second remaining layer shows that GREEN stayed with its own pixels, the former third
    // layer.
    EXPECT_FALSE(
        setBands(img, {band(BandType::RED), band(BandType::GARBAGE), band(BandType::GREEN)}));
    ASSERT_EQ(img.numLayers(), 2u);
    EXPECT_EQ(img.layers[1].band.type, BandType::GREEN);
    EXPECT_EQ(img.layers[1].data(0, 0), 2);
  }
  {
    auto img = threeLayerImage();
    EXPECT_TRUE(setBands(img, {band(BandType::RED), band(BandType::GREEN), band(BandType::BLUE)}));
    EXPECT_EQ(img.layers[2].band.type, BandType::BLUE);
  }
}

TEST(SetBands, fileChannelsCarryADescriptionOnePerChannelOrAsTheLumaOfThreeComponents) {
  struct Case {
    std::size_t described, channels;
    bool eightBit;
    BandReading expected;
  };
  // Equal counts, or no description at all, read per channel at either depth. One band for three
  // channels is luma only with 8-bit samples; the same counts with wider samples are a mismatch,
  // as are the other unequal counts.
  const Case cases[] = {
      {0, 3, true, BandReading::PER_CHANNEL},  {3, 3, true, BandReading::PER_CHANNEL},
      {1, 1, false, BandReading::PER_CHANNEL}, {5, 5, false, BandReading::PER_CHANNEL},
      {1, 3, true, BandReading::LUMA},         {1, 3, false, BandReading::MISMATCH},
      {1, 4, true, BandReading::MISMATCH},     {2, 3, true, BandReading::MISMATCH},
      {3, 1, true, BandReading::MISMATCH}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.described) + " bands, " + std::to_string(c.channels) +
                 " channels, 8-bit " + std::to_string(c.eightBit));
    EXPECT_EQ(bandReading(c.described, c.channels, c.eightBit), c.expected);
  }
}

// A thermal core's grey or palette rendering becomes the one band the camera is described with;
// other images keep their layers.
TEST(SetBands, aOneBandCameraReadsItsThreeComponentsAsTheirLuma) {
  image::Metadata thermal;
  thermal.bandNames = {"LWIR"};
  thermal.centralWavelengths = {11000};
  thermal.wavelengthFwhms = {6000};
  // Equal components, then palette colours: the grey conversion's weights 11, 16, 5 over 32.
  const unsigned char pixels[4][3] = {{100, 100, 100}, {255, 0, 0}, {0, 255, 0}, {200, 120, 40}};
  // Worked with whole numbers, rounding down: 255 * 11 / 32 = 87.7 gives 87, 255 * 16 / 32 = 127.5
  // gives 127, and (2200 + 1920 + 200) / 32 = 135. Rounding to nearest would give 88 and 128.
  const unsigned char luma[4] = {100, 87, 127, 135};
  image::Image<unsigned char> rendering;
  rendering.allocate(3, 2, 2, true, 0);
  const BandType colours[] = {BandType::RED, BandType::GREEN, BandType::BLUE};
  for (std::size_t k = 0; k < 3; ++k) {
    rendering.layers[k].band.type = colours[k];
    // Lays the four pixels out row by row in the 2 x 2 image: pixel 3 goes to row 1, column 1.
    for (int i = 0; i < 4; ++i) rendering.layers[k].data(i / 2, i % 2) = pixels[i][k];
  }
  EXPECT_TRUE(setDescribedBands(rendering, thermal));
  // The three colour layers are replaced by one, which takes its type and wavelength from the
  // metadata and not from the colours set above.
  ASSERT_EQ(rendering.numLayers(), 1u);
  EXPECT_EQ(rendering.layers[0].band.type, BandType::THERMAL_IR);
  EXPECT_EQ(rendering.layers[0].band.centralWavelength, 11000);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rendering.layers[0].data(i / 2, i % 2), luma[i]);
  }

  // Three described bands, or samples wider than 8 bits, keep every layer.
  image::Metadata colour;
  colour.bandNames = {"Red", "Green", "Blue"};
  auto threeBands = threeLayerImage();
  EXPECT_TRUE(setDescribedBands(threeBands, colour));
  ASSERT_EQ(threeBands.numLayers(), 3u);
  EXPECT_EQ(threeBands.layers[2].band.type, BandType::BLUE);
  image::Image<unsigned short> wide;
  wide.allocate(3, 2, 2, true, 7);
  // bandReading calls one band for three wide channels a mismatch, yet this call returns true and
  // simply keeps the layers, so true does not tell a caller that the image now has one band.
  EXPECT_TRUE(setDescribedBands(wide, thermal));
  EXPECT_EQ(wide.numLayers(), 3u);
}

// Building the path opens nothing. The tests that use it must first skip when the shared data is
// absent.
const std::string kMicaSenseBlue =
    std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3/0000SET/000/IMG_0000_1.tif";

image::Band spectralBand(BandType type, int wavelength, int width) {
  image::Band band;
  band.type = type;
  band.centralWavelength = wavelength;
  band.bandwidth = width;
  return band;
}

TEST(TiffReader, xmpBandMetadataOverridesColourInterpretation) {
  TemporaryFolder folder;
  const std::string path = folder.file("ms.tif");
  // Neither type can be expressed as a GDAL colour interpretation, so getting them back shows that
  // they were read from the metadata the writer stored.
  const std::vector<image::Band> written = {spectralBand(BandType::RED_EDGE, 717, 10),
                                            spectralBand(BandType::NIR, 840, 40)};
  TiffWriterOptions options;
  options.acquisitionDateTimeUtc = 1577934245;
  options.acquisitionDuration = 0.5f;
  options.radiometricCorrection = {"vignetting"};
  {
    const geoimage::GeoImageTransformUnits transform(
        coordinates::ProjectedCoordinates(coordinates::LatLng{47.0, 8.0},
                                          coordinates::TransverseMercatorType::UTM)
            .getWkt(false),
        (Eigen::Matrix3d() << 0.1, 0.0, 400000.0, 0.0, -0.1, 5200000.0, 0.0, 0.0, 1.0).finished(),
        8, 8);
    // The scope ends the writer before the reader opens the same path. No pixels are written,
    // since the test looks at metadata only.
    GeoTiffWriter writer(path, transform, written, image::StorageType::UINT16, options);
  }
  GeoTiffReader reader(path, false, true);
  const std::vector<image::Band> bands = reader.bands();
  ASSERT_EQ(bands.size(), 2u);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bands[i].type, written[i].type);
    EXPECT_EQ(bands[i].centralWavelength, written[i].centralWavelength);
    EXPECT_EQ(bands[i].bandwidth, written[i].bandwidth);
  }
  const image::ExtraMetadata extra = reader.extraMetadata();
  EXPECT_EQ(extra.acquisitionDateTimeUtc, 1577934245);
  EXPECT_FLOAT_EQ(extra.acquisitionDuration, 0.5f);
  EXPECT_EQ(extra.radiometricCorrection, options.radiometricCorrection);
  // The size comes from the file's own tags.
  EXPECT_EQ(reader.metadata().width, 8);
  EXPECT_EQ(reader.metadata().height, 8);
}

TEST(TiffReader, cameraBandTiffBringsItsExifAndXmp) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const TiffReader reader(kMicaSenseBlue, false);
  const image::Metadata metadata = reader.metadata();
  EXPECT_EQ(metadata.make, "MicaSense");
  EXPECT_EQ(metadata.model, "RedEdge");
  EXPECT_EQ(metadata.width, 1280);
  EXPECT_EQ(metadata.height, 960);
  EXPECT_EQ(metadata.captureUuid, "5v25BtsZg3BQBhVH7Iaz");
  EXPECT_EQ(metadata.bandNames, std::vector<std::string>{"Blue"});
  const std::vector<image::Band> bands = reader.bands();
  ASSERT_EQ(bands.size(), 1u);
  // A 20 nm wide blue band is a narrow one.
  EXPECT_EQ(bands[0].type, BandType::BLUE_NARROW);
  EXPECT_EQ(bands[0].centralWavelength, 475);
  EXPECT_EQ(bands[0].bandwidth, 20);
  EXPECT_EQ(reader.storageType(), image::StorageType::UINT16);
}

TEST(SetBands, fromTheMetadataOfAFile) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  image::Image<unsigned short> img;
  img.allocate(1, 2, 2, true, 0);
  // Given a path, setBands takes the description from that file and not its pixels: the 2 x 2
  // image need not match the file's 1280 x 960.
  EXPECT_TRUE(setBands(img, kMicaSenseBlue));
  EXPECT_EQ(img.layers[0].band.type, BandType::BLUE_NARROW);
  EXPECT_EQ(img.layers[0].band.centralWavelength, 475);

  TemporaryFolder folder;
  const std::string missing = folder.file("missing.tif");
  quarn::testing::LogCapture capture;
  image::Image<unsigned short> untouched;
  untouched.allocate(1, 2, 2, true, 0);
  // A file that cannot be loaded gives false and one logged error instead of an exception, and the
  // layer keeps its default band.
  EXPECT_FALSE(setBands(untouched, missing));
  EXPECT_EQ(untouched.layers[0].band, image::Band());
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Could not load image or metadata at " + missing),
            1u);
}

}  // namespace
}  // namespace quarn::imageio
