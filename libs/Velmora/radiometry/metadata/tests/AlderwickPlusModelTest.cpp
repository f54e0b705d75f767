/*
 * Tests readAlderwickPlusModel against small parameter files built in a temporary folder. A
 * FileLayout describes the file, planesOf turns it into pixel planes, and writeFile stores these
 * with GDAL and then adds the serial number through ExifView. The default layout is valid; the
 * format-error cases each change a part of it. The success test calls planesOf again, so its
 * expected values come from the same planes that were written.
 */
#include "Velmora/radiometry/metadata/AlderwickPlusModel.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace velmora::radiometry::optical {
namespace {

using Plane = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// The default planes are 130 x 49: one header row, then two 64 x 48 blocks side by side.
constexpr int kBlockWidth = 64;
constexpr int kBlockHeight = 48;
constexpr int kWidth = 2 * kBlockWidth + 2;  // the marker column lies beyond both blocks
constexpr int kHeight = kBlockHeight + 1;
const std::string kSerial = "AP-0042";

// Distinct values per plane and position, so that a block read from the wrong place shows.
Plane ramp(int plane, int rows, int cols) {
  // Plane 1, row 2, column 3 gives 102003. Values stay distinct below 1000 columns and 100 rows,
  // and those used here are whole numbers small enough for float to hold exactly.
  Plane values(rows, cols);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) values(r, c) = static_cast<float>(plane * 100000 + r * 1000 + c);
  }
  return values;
}

// The defaults make a valid header: width 0.64 and height 0.48 stand for the 64 x 48 blocks, as
// the sizes expected by the success test show.
struct Header {
  float offset = 0.012f, rate = 0.5f, factor = 0.25f;
  float width = 0.64f, height = 0.48f, marker = 1.42f;
};

Plane parameterPlane(int plane, const Header& header, int rows, int cols) {
  Plane values = ramp(plane, rows, cols);
  // Row 0 is cleared first so that no ramp value is left among the header fields. The marker is
  // written last because with three columns it has to replace the factor.
  values.row(0).setZero();
  // A plane narrower than the header holds as many of its values as fit, and the marker last.
  const float fields[] = {header.offset, header.rate, header.factor, header.width, header.height};
  for (int c = 0; c < std::min(cols, static_cast<int>(std::size(fields))); ++c) {
    values(0, c) = fields[c];
  }
  values(0, cols - 1) = header.marker;
  return values;
}

struct FileLayout {
  int planeCount = 8;
  int rows = kHeight;
  int cols = kWidth;
  std::array<Header, 4> headers{};
  std::optional<std::string> serial = kSerial;
};

std::vector<Plane> planesOf(const FileLayout& layout) {
  std::vector<Plane> planes;
  for (int p = 0; p < layout.planeCount; ++p) {
    // Odd planes carry the headers: planes 1, 3, 5 and 7 use headers 0 to 3. The second condition
    // keeps the index inside the array for larger plane counts.
    const bool odd = p % 2 == 1 && p / 2 < 4;
    planes.push_back(odd ? parameterPlane(p, layout.headers[p / 2], layout.rows, layout.cols)
                         : ramp(p, layout.rows, layout.cols));
  }
  return planes;
}

std::string writeFile(const std::string& folder, const FileLayout& layout) {
  const std::string path = folder + "/alderwick_therm.dat";
  {
    // The inner scope destroys the dataset, which closes and flushes the file, before ExifView
    // opens the same path.
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), layout.cols, layout.rows,
                                                layout.planeCount, GDT_Float32, nullptr));
    EXPECT_TRUE(dataset);
    const std::vector<Plane> planes = planesOf(layout);
    for (int p = 0; p < layout.planeCount; ++p) {
      Plane values = planes[p];
      // GDAL counts bands from 1. The zero spacings mean tightly packed rows, which is why Plane
      // must be row-major.
      EXPECT_EQ(dataset->GetRasterBand(p + 1)->RasterIO(GF_Write, 0, 0, layout.cols, layout.rows,
                                                        values.data(), layout.cols, layout.rows,
                                                        GDT_Float32, 0, 0),
                CE_None);
    }
  }
  if (layout.serial) {
    velmora::ioimage::metadata::ExifView exif(path);
    exif.set<std::string>("Exif.Photo.BodySerialNumber", *layout.serial);
    exif.write(path);
  }
  return path;
}

class AlderwickPlusModelTest : public ::testing::Test {
 protected:
  std::string write(const FileLayout& layout) {
    return writeFile(m_folder.path().toStdString(), layout);
  }

  void expectFormatError(const FileLayout& layout) {
    const std::string path = write(layout);
    try {
      readAlderwickPlusModel(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), "Incorrect format of parameter file " + path);
    }
  }

  velmora::sys::file::UniqueTemporaryDir m_folder;
};

TEST_F(AlderwickPlusModelTest, readsEveryBandOfTheCamera) {
  FileLayout layout;
  const std::string path = write(layout);
  const AlderwickPlusModelMap models = readAlderwickPlusModel(path);
  const std::vector<Plane> planes = planesOf(layout);

  ASSERT_EQ(models.size(), 4u);
  const std::array<std::string, 4> names = {"Green", "Red", "Red edge", "NIR"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    SCOPED_TRACE(names[k]);
    const auto it = models.find({kSerial, names[k]});
    ASSERT_NE(it, models.end());
    const AlderwickPlusCameraModel& model = it->second;
    const Plane& odd = planes[2 * k + 1];
    // The float is widened before the multiplication: 0.012f is not exactly 0.012, so a literal
    // 12.0 would miss the tolerance.
    EXPECT_DOUBLE_EQ(model.darkCurrent.offset, static_cast<double>(0.012f) * 1000.0);
    EXPECT_DOUBLE_EQ(model.darkCurrent.temperatureCoefficient, 0.5);
    EXPECT_DOUBLE_EQ(model.cmos.sensitivity, 0.25 * 100000.0);
    EXPECT_EQ(model.darkCurrent.darkMap, planes[2 * k]);
    // The sizes are asserted first because Eigen requires equal dimensions for the comparison
    // below.
    ASSERT_EQ(model.cmos.deltaExposure.rows(), kBlockHeight);
    ASSERT_EQ(model.cmos.deltaExposure.cols(), kBlockWidth);
    EXPECT_EQ(model.cmos.deltaExposure,
              Plane(odd.block(1, 0, kBlockHeight, kBlockWidth) * 0.0001f));
    // The second block covers columns 64 to 127, short of the marker in column 129.
    EXPECT_EQ(model.vignetting, Plane(odd.block(1, kBlockWidth, kBlockHeight, kBlockWidth)));
  }
}

TEST_F(AlderwickPlusModelTest, hashJoinsSerialAndBand) {
  EXPECT_EQ(AlderwickPlusModelKeyHash()({"S1", "Red edge"}),
            std::hash<std::string>()("S1_Red edge"));
}

struct BrokenFile {
  std::string name;
  FileLayout layout;
};

FileLayout withHeader(std::size_t band, Header header) {
  FileLayout layout;
  layout.headers[band] = header;
  return layout;
}

FileLayout withPlanes(int count) {
  FileLayout layout;
  layout.planeCount = count;
  return layout;
}

FileLayout withoutSerial() {
  FileLayout layout;
  layout.serial.reset();
  return layout;
}

class BrokenAlderwickPlusFile : public AlderwickPlusModelTest,
                                public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenAlderwickPlusFile, failsWithTheFormatError) { expectFormatError(GetParam().layout); }

// The sizes fail by their scaled values: 0.66 means 66 columns, and two blocks need 132 of 130;
// 0.49 means 49 rows, and with the header row 50 of 49 are needed. 3e7 would mean 3e9, beyond a
// 32-bit int. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenAlderwickPlusFile,
    ::testing::Values(
        BrokenFile{"sevenPlanes", withPlanes(7)}, BrokenFile{"ninePlanes", withPlanes(9)},
        BrokenFile{"noSerialNumber", withoutSerial()},
        BrokenFile{"lastBandWithoutMarker",
                   withHeader(3, Header{.012f, .5f, .25f, .64f, .48f, 1.41f})},
        BrokenFile{"blocksWiderThanThePlane",
                   withHeader(1, Header{.012f, .5f, .25f, .66f, .48f, 1.42f})},
        BrokenFile{"blocksTallerThanThePlane",
                   withHeader(0, Header{.012f, .5f, .25f, .64f, .49f, 1.42f})},
        BrokenFile{"hugeBlocks", withHeader(2, Header{.012f, .5f, .25f, 3e7f, 3e7f, 1.42f})},
        BrokenFile{"negativeBlocks", withHeader(2, Header{.012f, .5f, .25f, -.64f, .48f, 1.42f})}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

TEST_F(AlderwickPlusModelTest, planesNarrowerThanTheHeaderFailWithTheFormatError) {
  FileLayout layout;
  // Three columns hold only offset, rate and the marker, so the block width and height are not in
  // the file.
  layout.cols = 3;
  layout.rows = 2;
  expectFormatError(layout);
}

TEST_F(AlderwickPlusModelTest, missingFileFailsWithTheReadError) {
  const std::string path = m_folder.path().toStdString() + "/absent.dat";
  try {
    readAlderwickPlusModel(path);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    const std::string text = error.what();
    EXPECT_EQ(text.rfind("Unable to read parameter file: ", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("Unable to read parameter file: ").size());
    EXPECT_NE(text.find(path), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace velmora::radiometry::optical
