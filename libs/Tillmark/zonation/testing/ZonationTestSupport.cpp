/*
 * Makes the rasters that the zonation tests run on, from literal rows, from band 1 of sample files
 * or computed from a seed, and measures the polygons that come out. The cover count is a scanline
 * fill: each polygon's rings become sorted crossings per pixel row, and the pixels between pairs
 * of crossings are counted. The temporary folder works by changing TMPDIR for the whole process,
 * so nested objects must end in the reverse order of their creation.
 */
#include "Tillmark/zonation/testing/ZonationTestSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>

#include <cpl_conv.h>
#include <gdal_priv.h>

namespace quarn::zonation::testing {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

std::string sharedData(const std::string& relative) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

// Takes only edges between consecutive points, so a ring must repeat its first point at the end,
// or its closing edge is lost. crossings needs an entry for each of the rows.
void appendCrossings(const std::vector<ZonePoint>& ring, long rows,
                     std::vector<std::vector<double>>& crossings) {
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const double x0 = static_cast<double>(ring[i][0]);
    const double y0 = static_cast<double>(ring[i][1]);
    const double x1 = static_cast<double>(ring[i + 1][0]);
    const double y1 = static_cast<double>(ring[i + 1][1]);
    // A horizontal edge adds no crossing, and would divide by zero below.
    if (y0 == y1) continue;
    // Pixel centres at y = row + 0.5 between the edge's ends, upper end included.
    const double low = std::min(y0, y1);
    const double high = std::max(y0, y1);
    // An edge from y = 1 to y = 3 gives rows 1 (ceil of 0.5) to 2 (ceil of 2.5, less 1). Two edges
    // that meet at a point never both claim a row, which keeps the crossings of a closed ring even
    // in number. The max and min cut the edge to the raster.
    const long first = std::max(0L, static_cast<long>(std::ceil(low - 0.5)));
    const long last = std::min(rows - 1, static_cast<long>(std::ceil(high - 0.5)) - 1);
    for (long row = first; row <= last; ++row) {
      const double y = static_cast<double>(row) + 0.5;
      // Linear interpolation along the edge: from (0, 0) to (4, 2), row 0 is crossed at y = 0.5,
      // thus at x = 1.
      crossings[static_cast<std::size_t>(row)].push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
    }
  }
}
}  // namespace

Raster rasterFromRows(std::initializer_list<std::initializer_list<float>> rows) {
  const long rowCount = static_cast<long>(rows.size());
  // The first row sets the width, so the other rows must be just as long.
  const long colCount = rowCount > 0 ? static_cast<long>(rows.begin()->size()) : 0;
  Raster raster(rowCount, colCount);
  long r = 0;
  for (const auto& row : rows) {
    long c = 0;
    for (const float value : row) raster(r, c++) = value;
    ++r;
  }
  return raster;
}

Raster readBand(const std::string& path) {
  // Reading must leave no .aux.xml beside a shared sample.
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  // The deleter closes the dataset on the throwing paths too.
  std::unique_ptr<GDALDataset, void (*)(GDALDataset*)> dataset(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY),
      [](GDALDataset* d) { GDALClose(d); });
  if (!dataset) throw std::runtime_error("cannot open " + path);
  const int cols = dataset->GetRasterXSize();
  const int rows = dataset->GetRasterYSize();
  Raster raster(rows, cols);
  // GDAL converts the samples to float and, with spacings of 0, packs them row after row, so
  // Raster has to be stored row by row. A no-data value arrives as the plain number in the file,
  // not as NaN.
  if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, cols, rows, raster.data(), cols, rows,
                                          GDT_Float32, 0, 0, nullptr) != CE_None) {
    throw std::runtime_error("cannot read " + path);
  }
  return raster;
}

std::string dom1Path() {
  return sharedData("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
}

Raster dom1() { return readBand(dom1Path()); }

Raster micaSenseNdvi() {
  const Raster nir = readBand(sharedData("micasense-rededge-3/0000SET/000/IMG_0001_4.tif"));
  const Raster red = readBand(sharedData("micasense-rededge-3/0000SET/000/IMG_0001_3.tif"));
  const Raster sum = nir + red;
  return (sum > 0.0f).select((nir - red) / sum, kNaN);
}

Raster syntheticField(long rows, long cols, unsigned seed) {
  // The standard fixes the numbers this engine yields but not those of its distributions, hence
  // the scaling of raw draws by hand below.
  std::mt19937 random(seed);
  Raster field(rows, cols);
  struct Patch {
    double u, v, sigma, amplitude;
  };
  const Patch patches[] = {
      {0.3, 0.3, 0.10, 0.15}, {0.65, 0.6, 0.14, -0.18}, {0.45, 0.8, 0.07, 0.12}};
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      const double u = (static_cast<double>(c) + 0.5) / static_cast<double>(cols);
      const double v = (static_cast<double>(r) + 0.5) / static_cast<double>(rows);
      // Noise in [-0.02, 0.02). It is drawn before the test for NaN, so each pixel uses one draw
      // wherever the boundary runs.
      const double noise = (static_cast<double>(random()) / 4294967296.0 - 0.5) * 0.04;
      const double angle = std::atan2(v - 0.5, u - 0.5);
      // An ellipse with half-axes 0.46 and 0.42 of the field, its rim bent by a wave with six
      // periods around the centre.
      const double boundary = std::pow((u - 0.5) / 0.46, 2) + std::pow((v - 0.5) / 0.42, 2) +
                              0.08 * std::sin(6.0 * angle);
      const double pond = std::pow((u - 0.7) / 0.05, 2) + std::pow((v - 0.35) / 0.04, 2);
      if (boundary > 1.0 || pond < 1.0) {
        field(r, c) = kNaN;
        continue;
      }
      double value =
          0.55 +
          0.12 * std::sin(2 * kPi * (1.3 * u + 0.4 * v)) * std::cos(2 * kPi * (0.7 * v - 0.2 * u)) +
          0.1 * (u - 0.5) + noise;
      for (const Patch& patch : patches) {
        // Each patch adds its full amplitude at its centre and about 0.61 of it (exp(-0.5)) at a
        // distance of sigma.
        const double d2 = std::pow(u - patch.u, 2) + std::pow(v - patch.v, 2);
        value += patch.amplitude * std::exp(-d2 / (2 * patch.sigma * patch.sigma));
      }
      field(r, c) = static_cast<float>(value);
    }
  }
  return field;
}

long doubleSignedArea(const std::vector<ZonePoint>& ring) {
  long sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const ZonePoint& a = ring[i];
    // The modulo closes the ring; one that already repeats its first point just adds a zero term.
    // The square (0,0), (2,0), (2,2), (0,2) sums to 8, twice its area, and the reverse order gives
    // -8.
    const ZonePoint& b = ring[(i + 1) % ring.size()];
    sum += a[0] * b[1] - b[0] * a[1];
  }
  return sum;
}

double polygonArea(const ZonePolygon& polygon) {
  // Absolute values make the result independent of the direction in which the rings run.
  double area = std::abs(static_cast<double>(doubleSignedArea(polygon.outer))) / 2.0;
  for (const auto& ring : polygon.inners) {
    area -= std::abs(static_cast<double>(doubleSignedArea(ring))) / 2.0;
  }
  return area;
}

Eigen::ArrayXXi coverCount(const std::vector<ZonePolygon>& polygons, long rows, long cols) {
  Eigen::ArrayXXi count = Eigen::ArrayXXi::Zero(rows, cols);
  std::vector<std::vector<double>> crossings(static_cast<std::size_t>(rows));
  for (const ZonePolygon& polygon : polygons) {
    // Crossings must not mix between polygons: even-odd applies within one polygon, while two
    // overlapping polygons have to count 2.
    for (auto& row : crossings) row.clear();
    appendCrossings(polygon.outer, rows, crossings);
    for (const auto& ring : polygon.inners) appendCrossings(ring, rows, crossings);
    for (long row = 0; row < rows; ++row) {
      std::vector<double>& xs = crossings[static_cast<std::size_t>(row)];
      std::sort(xs.begin(), xs.end());
      // An outer ring from x = 0 to 10 with a hole from 3 to 5 gives 0, 3, 5, 10: columns 0 to 2
      // and 5 to 9 are filled.
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        // Pixel centres x = column + 0.5 in [xs[i], xs[i + 1]).
        const long first = std::max(0L, static_cast<long>(std::ceil(xs[i] - 0.5)));
        const long end = std::min(cols, static_cast<long>(std::ceil(xs[i + 1] - 0.5)));
        for (long col = first; col < end; ++col) ++count(row, col);
      }
    }
  }
  return count;
}

std::vector<ZonePolygon> polygonsOf(const ZoneGroup& group) {
  std::vector<ZonePolygon> polygons;
  for (const auto& geometry : group.geometries) {
    polygons.insert(polygons.end(), geometry.polygons.begin(), geometry.polygons.end());
  }
  return polygons;
}

ScopedTemporaryFolder::ScopedTemporaryFolder() {
  const char* saved = getenv("TMPDIR");
  m_hadTmpDir = saved != nullptr;
  // Copied, because the setenv below may invalidate the text that getenv returned.
  if (saved) m_savedTmpDir = saved;
  std::string pattern = (std::filesystem::temp_directory_path() / "zonation-test.XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern then holds the real path. On failure
  // TMPDIR is still untouched, which matters because the destructor does not run after a throwing
  // constructor.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  m_path = pattern;
  setenv("TMPDIR", m_path.c_str(), 1);
}

ScopedTemporaryFolder::~ScopedTemporaryFolder() {
  if (m_hadTmpDir) {
    setenv("TMPDIR", m_savedTmpDir.c_str(), 1);
  } else {
    // A variable that was not set must not come back as an empty one.
    unsetenv("TMPDIR");
  }
  // With an error code remove_all does not throw on a file system error, as a destructor must not;
  // a folder that cannot be removed stays behind silently.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScopedTemporaryFolder::entriesStartingWith(
    const std::string& prefix) const {
  std::vector<std::string> names;
  // Looks at the top level only, in an unspecified order, so callers should not rely on the order
  // of the names.
  for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace quarn::zonation::testing
