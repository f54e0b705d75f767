// The reader against GDAL's own reads over the kinds of TIFF that other programs write: strips
// and tiles, the compressions GDAL decodes, bit depths from 1 to 24, BigTIFF, overviews, and
// mask bands (1-bit internal, 8-bit external, with JPEG compression).
#include <cpl_conv.h>
#include <gdal_priv.h>
#include <gdal_utils.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using testing::GdalDatasetPtr;
using testing::openDataset;
using velmora::sys::testing::TemporaryFolder;

// Neither size is a multiple of 16, so files with 16-pixel tiles end in partial tiles: 37 columns
// are 2 tiles and 5 columns, 29 rows are 1 tile and 13 rows. A 1-bit row of 37 pixels likewise
// ends inside its fifth byte.
constexpr int kCols = 37;
constexpr int kRows = 29;

// GDAL's read of a band's window into doubles: the reference.
std::vector<double> gdalRead(GDALRasterBand& band, int left, int top, int width, int height,
                             int outCols, int outRows) {
  // The buffer has the size of the output, not of the window; where the two differ, GDAL
  // resamples. A failed read is reported with EXPECT because ASSERT needs a function that returns
  // void.
  std::vector<double> values(static_cast<std::size_t>(outCols) * outRows);
  EXPECT_EQ(band.RasterIO(GF_Read, left, top, width, height, values.data(), outCols, outRows,
                          GDT_Float64, 0, 0, nullptr),
            CE_None);
  return values;
}

// Converts one layer, counted from 0, to doubles whatever its pixel type. The values keep the
// layer's storage order, and comparing them by index with gdalRead's buffer relies on that order
// being row by row too.
std::vector<double> layerValues(const image::ImageBase& image, std::size_t layer) {
  return image::visitImage(image, std::vector<double>(), [layer](const auto& typed) {
    const auto& data = typed.layers[layer].data;
    return std::vector<double>(data.data(), data.data() + data.size());
  });
}

// NaN equals NaN here, as a masked float pixel must.
void expectSameValues(const std::vector<double>& actual, const std::vector<double>& expected) {
  // The sizes are asserted first, since the loop uses one index for both vectors.
  ASSERT_EQ(actual.size(), expected.size());
  std::size_t differences = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const bool same =
        actual[i] == expected[i] || (std::isnan(actual[i]) && std::isnan(expected[i]));
    // The counter moves on at each mismatch, but just the first three are described: 5 wrong
    // pixels give three messages and then a total of 5 from the check below.
    if (!same && ++differences <= 3) {
      ADD_FAILURE() << "pixel " << i << ": " << actual[i] << " instead of " << expected[i];
    }
  }
  EXPECT_EQ(differences, 0u);
}

// The tables below fill this by position, so the order of the fields matters, and an entry that
// stops before nbits gets 0. The option pairs hold bare pointers, which suits string literals but
// not temporary strings.
struct Layout {
  std::string name;
  GDALDataType type;
  int bands;
  std::vector<std::pair<const char*, const char*>> options;
  int nbits = 0;  // 0: the type's own depth
};

// Pixel (r, c) of band b: a pattern that every depth can hold, with some spread for the lossy
// and predictive codecs.
double patternValue(const Layout& layout, int r, int c, int b) {
  // Multiples of 0.25 of this size stay exact even in a 16-bit float. With up to 2 bands they run
  // from (0 - 72 + 1) * 0.25 = -17.75 to (28 - 0 + 2) * 0.25 = 7.5.
  if (layout.type == GDT_Float32) return (r - 2 * c + b) * 0.25;
  const int bits = layout.nbits != 0 ? layout.nbits : 8 * GDALGetDataTypeSizeBytes(layout.type);
  // The number of distinct values at this depth. From 31 bits on it is capped, as the shift would
  // overflow where long has 32 bits. For 4 bits the range is 16, so pixel (2, 3) of band 1 is (14
  // + 9 + 11) % 16 = 2.
  const long range = bits >= 31 ? 0x7fffffffL : (1L << bits);
  return static_cast<double>((r * 7L + c * 3L + b * 11L) % range);
}

void writeLayout(const std::string& path, const Layout& layout) {
  char** options = nullptr;
  // CSLSetNameValue may move the list, so its result has to replace the pointer each time.
  for (const auto& [key, value] : layout.options) options = CSLSetNameValue(options, key, value);
  if (layout.nbits != 0) {
    options = CSLSetNameValue(options, "NBITS", std::to_string(layout.nbits).c_str());
  }
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GdalDatasetPtr dataset(
      driver->Create(path.c_str(), kCols, kRows, layout.bands, layout.type, options));
  // Freed before the assertion, which returns from the function when Create has failed.
  CSLDestroy(options);
  ASSERT_TRUE(dataset);
  std::vector<double> pixels(static_cast<std::size_t>(kCols) * kRows);
  for (int b = 1; b <= layout.bands; ++b) {
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) pixels[r * kCols + c] = patternValue(layout, r, c, b);
    }
    // GDAL converts the doubles to the band's type. The dataset goes out of scope on return,
    // before the caller opens the path again.
    ASSERT_EQ(dataset->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, kCols, kRows, pixels.data(),
                                                  kCols, kRows, GDT_Float64, 0, 0, nullptr),
              CE_None);
  }
}

// Both sides decode the same file, so the written pattern is never the reference. That lets a
// lossy codec such as JPEG take part with exact comparison.
TEST(RasterVariety, everyLayoutReadsAsGdalReadsIt) {
  const Layout layouts[] = {
      {"strips", GDT_Byte, 2, {}},
      {"tiles-lzw",
       GDT_Byte,
       2,
       {{"TILED", "YES"}, {"BLOCKXSIZE", "16"}, {"BLOCKYSIZE", "16"}, {"COMPRESS", "LZW"}}},
      {"packbits", GDT_Byte, 1, {{"COMPRESS", "PACKBITS"}}},
      {"deflate-band-interleaved",
       GDT_UInt16,
       3,
       {{"COMPRESS", "DEFLATE"},
        {"PREDICTOR", "2"},
        {"INTERLEAVE", "BAND"},
        {"TILED", "YES"},
        {"BLOCKXSIZE", "16"},
        {"BLOCKYSIZE", "16"}}},
      {"zstd", GDT_UInt16, 2, {{"COMPRESS", "ZSTD"}}},
      {"lzma-tiles", GDT_Int32, 1, {{"COMPRESS", "LZMA"}, {"TILED", "YES"}}},
      {"jpeg-ycbcr", GDT_Byte, 3, {{"COMPRESS", "JPEG"}, {"PHOTOMETRIC", "YCBCR"}}},
      {"webp", GDT_Byte, 3, {{"COMPRESS", "WEBP"}, {"WEBP_LOSSLESS", "YES"}}},
      {"lerc", GDT_Float32, 2, {{"COMPRESS", "LERC"}, {"MAX_Z_ERROR", "0"}}},
      {"float-predictor", GDT_Float32, 1, {{"COMPRESS", "DEFLATE"}, {"PREDICTOR", "3"}}},
      {"ccitt-1bit", GDT_Byte, 1, {{"COMPRESS", "CCITTFAX4"}}, 1},
      {"nbits-4", GDT_Byte, 2, {}, 4},
      {"nbits-7-tiles",
       GDT_Byte,
       1,
       {{"TILED", "YES"}, {"BLOCKXSIZE", "16"}, {"BLOCKYSIZE", "16"}},
       7},
      {"nbits-12", GDT_UInt16, 1, {{"COMPRESS", "DEFLATE"}}, 12},
      {"float-16bit", GDT_Float32, 1, {}, 16},
      {"float-24bit", GDT_Float32, 2, {{"TILED", "YES"}}, 24},
      {"bigtiff",
       GDT_UInt16,
       2,
       {{"BIGTIFF", "YES"},
        {"TILED", "YES"},
        {"BLOCKXSIZE", "16"},
        {"BLOCKYSIZE", "16"},
        {"COMPRESS", "DEFLATE"}}},
  };
  TemporaryFolder folder;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const std::string path = folder.file(layout.name + ".tif");
    writeLayout(path, layout);
    {
      // The scaled reads below come from these overviews, in GDAL's read as in ours.
      const int factors[] = {2, 4};
      // The overviews have to be on disk before either reader opens the file. The temporary
      // dataset is closed once the assertion has been evaluated, which completes them.
      ASSERT_EQ(openDataset(path, true)
                    ->BuildOverviews("NEAREST", 2, factors, 0, nullptr, nullptr, nullptr),
                CE_None);
    }
    GdalDatasetPtr gdal = openDataset(path);

    const TiffReader reader(path, false);
    const auto full = reader.readFull();
    // The reader takes top, left, rows, columns and scale, while gdalRead takes left before top
    // and width before height. This window covers rows 3 to 22 and columns 5 to 30, crosses the
    // tile edges at 16, and comes out as 10 rows by 13 columns.
    const auto reduced = reader.read(3, 5, 20, 26, 2.0);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(reduced, nullptr);
    ASSERT_EQ(full->numLayers(), static_cast<std::size_t>(layout.bands));
    // GDAL counts bands from 1 and the image counts layers from 0, hence the b - 1 below.
    for (int b = 1; b <= layout.bands; ++b) {
      SCOPED_TRACE(b);
      GDALRasterBand& band = *gdal->GetRasterBand(b);
      expectSameValues(layerValues(*full, b - 1), gdalRead(band, 0, 0, kCols, kRows, kCols, kRows));
      expectSameValues(layerValues(*reduced, b - 1), gdalRead(band, 5, 3, 26, 20, 13, 10));
    }
  }
}

// A pixel is valid where the mask is at least half of full scale.
std::vector<double> expectedAlpha(GDALRasterBand& mask, int left, int top, int width, int height,
                                  int outCols, int outRows, double opaque) {
  // The threshold is applied after GDAL's resampling, so a reduced read is judged on the mask
  // values it would deliver. A mask value of 127 gives 0 and 128 gives `opaque`.
  std::vector<double> alpha = gdalRead(mask, left, top, width, height, outCols, outRows);
  for (double& value : alpha) value = value >= 128 ? opaque : 0.0;
  return alpha;
}

void writeMask(GDALDataset& dataset) {
  std::vector<unsigned char> mask(static_cast<std::size_t>(kCols) * kRows);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      // The values fall on both sides of 128 and wrap: in row 0, column 14 holds 126, column 15
      // holds 135 and column 29 holds 261 - 256 = 5. A 1-bit mask cannot keep them, so the tests
      // read the mask back instead of repeating this formula.
      mask[r * kCols + c] = static_cast<unsigned char>((r * 5 + c * 9) % 256);
    }
  }
  // A mask made per dataset is shared by the bands, so writing it through band 1 is enough.
  ASSERT_EQ(dataset.CreateMaskBand(GMF_PER_DATASET), CE_None);
  ASSERT_EQ(dataset.GetRasterBand(1)->GetMaskBand()->RasterIO(
                GF_Write, 0, 0, kCols, kRows, mask.data(), kCols, kRows, GDT_Byte, 0, 0, nullptr),
            CE_None);
}

// Files made the way orthomosaics of other programs come: RGB with a mask band instead of an
// alpha band. The mask used to be ignored, so masked-out pixels read as valid.
TEST(RasterVariety, aMaskBandBecomesTheAlphaLayer) {
  struct Case {
    std::string name;
    GDALDataType type;
    const char* internalMask;  // GDAL_TIFF_INTERNAL_MASK: YES is 1-bit inside, NO 8-bit beside
    bool jpeg;                 // gdal_translate -b 1 -b 2 -b 3 -mask 4 -co COMPRESS=JPEG
  };
  const Case cases[] = {{"internal-1bit", GDT_Byte, "YES", false},
                        {"external-8bit", GDT_Byte, "NO", false},
                        {"uint16-internal", GDT_UInt16, "YES", false},
                        {"jpeg-with-mask", GDT_Byte, "YES", true}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name + ".tif");
    // GDAL looks at this option when the mask is created, so it is set before either branch runs
    // and cleared after both. It is local to the thread, which is also the one that writes.
    CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", c.internalMask);
    if (c.jpeg) {
      const std::string rgba = folder.file(c.name + "-rgba.tif");
      writeLayout(rgba, {"rgba", GDT_Byte, 4, {}});
      {
        GdalDatasetPtr source = openDataset(rgba, true);
        std::vector<double> alpha(static_cast<std::size_t>(kCols) * kRows);
        // Each third pixel is transparent. As 37 % 3 = 1, the pattern shifts from row to row:
        // column 0 is transparent in row 0, column 2 in row 1.
        for (int i = 0; i < kCols * kRows; ++i) alpha[i] = (i % 3 == 0) ? 0.0 : 255.0;
        ASSERT_EQ(source->GetRasterBand(4)->RasterIO(GF_Write, 0, 0, kCols, kRows, alpha.data(),
                                                     kCols, kRows, GDT_Float64, 0, 0, nullptr),
                  CE_None);
      }
      const char* arguments[] = {
          "-b", "1", "-b", "2", "-b", "3", "-mask", "4", "-co", "COMPRESS=JPEG", nullptr};
      GDALTranslateOptions* options =
          GDALTranslateOptionsNew(const_cast<char**>(arguments), nullptr);
      GdalDatasetPtr source = openDataset(rgba);
      int failed = 0;
      // Closing the result writes the file out before it is opened for reading. The options are
      // freed before `failed` is asserted, so that a failure does not leak them.
      GDALClose(GDALTranslate(path.c_str(), GDALDataset::ToHandle(source.get()), options, &failed));
      GDALTranslateOptionsFree(options);
      ASSERT_EQ(failed, 0);
    } else {
      writeLayout(path, {"rgb", c.type, 3, {}});
      writeMask(*openDataset(path, true));
    }
    CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", nullptr);

    GdalDatasetPtr gdal = openDataset(path);
    // A check of the test file itself: GDAL has to see a shared mask, or the comparisons below
    // would say nothing about masks.
    ASSERT_EQ(gdal->GetRasterBand(1)->GetMaskFlags(), GMF_PER_DATASET);
    GDALRasterBand& mask = *gdal->GetRasterBand(1)->GetMaskBand();
    // Valid pixels get the highest value of the layer's own type, not the mask's 255.
    const double opaque = c.type == GDT_Byte ? 255.0 : 65535.0;

    const TiffReader reader(path, false);
    // The mask counts as a fourth layer, while bandsOriginal still describes the three bands
    // stored in the file.
    EXPECT_EQ(reader.numLayers(), 4u);
    EXPECT_EQ(reader.bands().back().type, BandType::ALPHA);
    EXPECT_EQ(reader.bandsOriginal().size(), 3u);
    const auto full = reader.readFull();
    // Rows 2 to 25 and columns 4 to 33, halved to 12 by 15. No overviews were built here, so the
    // mask is reduced from full resolution.
    const auto reduced = reader.read(2, 4, 24, 30, 2.0);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(reduced, nullptr);
    ASSERT_EQ(full->numLayers(), 4u);
    EXPECT_EQ(full->bands(), reader.bands());
    for (int b = 1; b <= 3; ++b) {
      expectSameValues(layerValues(*full, b - 1),
                       gdalRead(*gdal->GetRasterBand(b), 0, 0, kCols, kRows, kCols, kRows));
    }
    expectSameValues(layerValues(*full, 3),
                     expectedAlpha(mask, 0, 0, kCols, kRows, kCols, kRows, opaque));
    expectSameValues(layerValues(*reduced, 3), expectedAlpha(mask, 4, 2, 30, 24, 15, 12, opaque));
  }
}

// A float raster has a value for missing pixels, so the mask adds no alpha layer: the count stays
// at 2 and masked pixels turn to NaN in both layers.
TEST(RasterVariety, aMaskBandOnAFloatRasterGivesNan) {
  TemporaryFolder folder;
  const std::string path = folder.file("float-mask.tif");
  const Layout layout{"float", GDT_Float32, 2, {}};
  writeLayout(path, layout);
  writeMask(*openDataset(path, true));

  GdalDatasetPtr gdal = openDataset(path);
  const std::vector<double> mask =
      gdalRead(*gdal->GetRasterBand(1)->GetMaskBand(), 0, 0, kCols, kRows, kCols, kRows);
  const TiffReader reader(path, false);
  EXPECT_EQ(reader.numLayers(), 2u);
  const auto full = reader.readFull();
  ASSERT_NE(full, nullptr);
  ASSERT_EQ(full->numLayers(), 2u);
  for (int b = 1; b <= 2; ++b) {
    std::vector<double> expected =
        gdalRead(*gdal->GetRasterBand(b), 0, 0, kCols, kRows, kCols, kRows);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // The same limit of 128 as for alpha. The mask was read at full size, so one index serves
      // the mask and the band.
      if (mask[i] < 128) expected[i] = std::nan("");
    }
    expectSameValues(layerValues(*full, b - 1), expected);
  }
}

}  // namespace
}  // namespace quarn::imageio
