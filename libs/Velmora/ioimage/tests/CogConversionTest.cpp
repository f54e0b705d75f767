/*
 * Runs convertGeoTiffIntoCog on a small georeferenced GeoTIFF and inspects the outcome with GDAL
 * or from the raw file header. SetUp builds the input anew for each test in its own temporary
 * folder, by filling a MEM dataset and copying it with the GTiff driver. The tests cover a full
 * copy with progress reports, the choice between classic TIFF and BigTIFF, and the exceptions for
 * a cancelled copy and a missing input.
 */
#include "Velmora/ioimage/writers/CogConversion.h"

#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace velmora::ioimage::writers {
namespace {

class CogConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    m_input = m_dir.path().toStdString() + "/ortho.tif";
    const gdal::DatasetHandle memory(
        gdal::driverNamed("MEM")->Create("", 64, 48, 1, GDT_Byte, nullptr));
    memory->GetRasterBand(1)->Fill(42);
    // The same transform is expected back from the converted file, so the two calls must keep the
    // same origin and pixel size of 0.1.
    gdal::setGeoTransform(*memory, makeGeoTiffTransform({500000.0, 4000000.0}, 0.1));
    const gdal::DatasetHandle tiff(gdal::driverNamed("GTiff")->CreateCopy(
        m_input.c_str(), memory.get(), FALSE, nullptr, nullptr, nullptr));
    ASSERT_TRUE(tiff);
  }

  std::string output(const std::string& name) const {
    return m_dir.path().toStdString() + "/" + name;
  }

  // The TIFF version word: 42 for classic TIFF, 43 for BigTIFF.
  static int tiffVersion(const std::string& path) { return testing::readBytes(path).at(2); }

  sys::file::UniqueTemporaryDir m_dir;
  std::string m_input;
};

TEST_F(CogConversion, copiesWithProgress) {
  std::vector<float> reported;
  const std::string out = output("cog.tif");
  convertGeoTiffIntoCog(m_input, out, {{"COMPRESS", "LZW"}}, [&](float done) {
    reported.push_back(done);
    // Returning true lets the copy go on; cancelledCopyFails returns false instead.
    return true;
  });
  ASSERT_FALSE(reported.empty());
  for (float done : reported) {
    EXPECT_GE(done, 0.0f);
    EXPECT_LE(done, 1.0f);
  }
  // Progress has to end at 1, not merely come close to it or stop at an earlier step.
  EXPECT_FLOAT_EQ(reported.back(), 1.0f);

  const gdal::DatasetHandle cog = gdal::open(out, gdal::FileOpenType::ReadOnly);
  ASSERT_TRUE(cog);
  EXPECT_EQ(gdal::imageDimensions(*cog), std::make_pair(64, 48));
  EXPECT_STREQ(cog->GetMetadataItem("LAYOUT", "IMAGE_STRUCTURE"), "COG");
  EXPECT_STREQ(cog->GetMetadataItem("COMPRESSION", "IMAGE_STRUCTURE"), "LZW");
  EXPECT_TRUE(
      gdal::getGeoTransform(*cog).isApprox(makeGeoTiffTransform({500000.0, 4000000.0}, 0.1)));
}

TEST_F(CogConversion, bigTiffDefaultsToIfSafer) {
  // The 64 x 48 byte image holds 3072 bytes of pixels, far from the 4 GB limit of classic TIFF, so
  // the default stays classic. The empty last argument also shows that a progress function is
  // optional.
  convertGeoTiffIntoCog(m_input, output("small.tif"), {}, {});
  EXPECT_EQ(tiffVersion(output("small.tif")), 42);
  // An option given by the caller wins over the default, whatever the size of the image.
  convertGeoTiffIntoCog(m_input, output("big.tif"), {{"BIGTIFF", "YES"}}, {});
  EXPECT_EQ(tiffVersion(output("big.tif")), 43);
}

TEST_F(CogConversion, cancelledCopyFails) {
  const std::string out = output("cancelled.tif");
  try {
    // Refuses at the first report; the error then names the output file, whereas a missing input
    // is reported under the input's name.
    convertGeoTiffIntoCog(m_input, out, {}, [](float) { return false; });
    FAIL() << "no exception";
  } catch (const FileAccessError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to create image " + out);
  }
}

TEST_F(CogConversion, missingInputFails) {
  const std::string missing = output("missing.tif");
  try {
    convertGeoTiffIntoCog(missing, output("never.tif"), {}, {});
    FAIL() << "no exception";
  } catch (const FileAccessError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot access file \"" + missing + "\"");
  }
  // The failure on the input must not leave an output file behind.
  EXPECT_FALSE(sys::file::exists(sys::file::Path(output("never.tif"))));
}

}  // namespace
}  // namespace velmora::ioimage::writers
