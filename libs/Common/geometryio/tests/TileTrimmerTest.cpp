/*
 * Trims rasters to a polygon boundary and checks the written GeoTIFF pixel by pixel. Each test
 * writes a source raster to a temporary folder and draws the boundary as pixel corners, which the
 * raster's own transform turns into latitude/longitude. Successful trims are then compared with a
 * mask computed here straight from those corners, so the expected result does not depend on the
 * library's rasterisation. Refused and cancelled runs must return false and leave no output file.
 * The last test feeds single tiles to the trimmer without writing a file.
 */
#include "Common/geometryio/TileTrimmer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geometry/PixelGeometryGroup.h"
#include "Common/geometry/Rasterization.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::geometryio {
namespace {

using coordinates::LatLng;
using imageio::GeoTiffReader;
using imageio::testing::openDataset;
using imageio::testing::RasterLayout;
using imageio::testing::writeRaster;
using log::LogLevel;
using velmora::sys::testing::TemporaryFolder;

using Corners = std::vector<std::pair<double, double>>;  // (row, column) pixel corners

// Builds a polygon without holes from corners given in order and closes the ring by repeating the
// first one. There must be at least one corner, since the first is read back.
geometry::Geometry<LatLng> polygonAt(const geoimage::GeoImageTransform& transform,
                                     const Corners& corners) {
  geometry::Geometry<LatLng> polygon;
  polygon.type = geometry::GeometryType::Polygon;
  geometry::Polygon<LatLng> ring;
  for (const auto& [row, col] : corners) ring.outer.push_back(transform.pixelToLatLng(row, col));
  ring.outer.push_back(ring.outer.front());
  polygon.polygons.push_back(ring);
  return polygon;
}

bool fileExists(const std::string& path) {
  return velmora::sys::file::exists(velmora::sys::file::Path(path));
}

// Members are initialised in the order they are declared, so `folder` has to stay above `path` and
// `output`, whose names are made from it.
struct Source {
  explicit Source(const RasterLayout& layout, std::vector<GDALColorInterp> colors = {})
      : path(folder.file("source.tif")) {
    writeRaster(path, layout);
    auto dataset = openDataset(path, true);
    for (std::size_t b = 0; b < colors.size(); ++b) {
      // GDAL counts bands from 1, so colors[0] goes to band 1. Bands beyond the end of `colors`
      // keep what writeRaster gave them.
      dataset->GetRasterBand(static_cast<int>(b) + 1)->SetColorInterpretation(colors[b]);
    }
  }
  // Turns each part into a geometry of its own, using the transform read back from the written
  // file, so that corners and raster share one georeference.
  geometry::GeometryGroup<LatLng> boundary(const std::vector<Corners>& parts) const {
    const GeoTiffReader reader(path, false, true);
    const geoimage::GeoImageTransform transform = reader.getGeoImageTransform();
    geometry::GeometryGroup<LatLng> group;
    for (const Corners& corners : parts) group.geometries.push_back(polygonAt(transform, corners));
    return group;
  }
  TemporaryFolder folder;
  std::string path;
  std::string output = folder.file("trimmed.tif");
};

// Whether the centre of each source pixel lies inside one of the parts, each part's corners
// taken as drawn, tested pixel by pixel by counting the edges a ray to the right crosses.
image::Mask centresInside(const std::vector<Corners>& parts, long rows, long cols) {
  image::Mask mask = image::Mask::Constant(rows, cols, false);
  for (const Corners& part : parts) {
    for (long r = 0; r < rows; ++r) {
      for (long c = 0; c < cols; ++c) {
        // The centre of pixel (r, c) lies half a pixel from its corner, in the same corner
        // coordinates as the parts.
        const double y = r + 0.5, x = c + 0.5;
        bool inside = false;
        for (std::size_t i = 0; i < part.size(); ++i) {
          const auto& [y1, x1] = part[i];
          const auto& [y2, x2] = part[(i + 1) % part.size()];
          // An edge counts when just one of its ends is at or above the centre's row. That skips
          // horizontal edges, so y2 - y1 is not zero in the division, and counts a shared corner
          // once. For columns 5 to 9, a centre at x = 5.5 crosses the edge at 9 but not the one at
          // 5, one crossing, so it is inside; x = 9.5 crosses neither.
          if ((y1 <= y) != (y2 <= y) && x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
        }
        // Parts are joined by OR, so a pixel covered by two overlapping parts stays inside.
        mask(r, c) = mask(r, c) || inside;
      }
    }
  }
  return mask;
}

// The kept pixels and values of the trimmed file against the source and the pixels whose centre
// the parts cover, cut to the window.
void expectTrimmed(const Source& source, const std::vector<Corners>& parts, long top, long left,
                   long rows, long cols) {
  const GeoTiffReader input(source.path, false, true);
  const GeoTiffReader result(source.output, false, true);
  // The sizes are asserted first because the loops below index both images by `rows` and `cols`.
  ASSERT_EQ(result.rows(), rows);
  ASSERT_EQ(result.cols(), cols);
  // The output's georeference must be the source's moved by the window's upper left corner, at
  // unchanged scale.
  EXPECT_TRUE(result.getGeoImageTransformUnits().getPxToUnitsMatrix().isApprox(
      geoimage::transformPxToUnitsMatrix(input.getGeoImageTransformUnits().getPxToUnitsMatrix(),
                                         top, left, 1.0)));
  // The mask is computed over the whole source and then cut, because the corners are in source
  // pixels. The window must therefore lie within the raster.
  const image::Mask mask =
      centresInside(parts, input.rows(), input.cols()).block(top, left, rows, cols);
  const auto trimmed = result.readFull();
  const auto original = input.read(top, left, rows, cols, 1.0);
  ASSERT_TRUE(trimmed && original);
  // Mismatching pixels: validity against the mask, values against the source where kept.
  const long mismatches = image::visitImage(trimmed->getImage(), -1L, [&](const auto& out) {
    using T = typename std::decay_t<decltype(out)>::pixel_t;
    const auto& in = image::imageCast<T>(original->getImage());
    // Equal layer counts mean the source brought its own alpha; otherwise the output has gained
    // one as its last layer.
    const bool sourceAlpha = in.layers.size() == out.layers.size();
    long count = 0;
    for (long r = 0; r < rows; ++r) {
      for (long c = 0; c < cols; ++c) {
        bool valid = true;
        // Float images mark a removed pixel by NaN in the first layer, while the other pixel types
        // do it through the last layer, the alpha.
        if constexpr (std::is_same_v<T, float>) {
          valid = !std::isnan(out.layers[0].data(r, c));
        } else {
          // Kept pixels keep the source's alpha (opaque without one); others get 0.
          const T opaque =
              sourceAlpha ? in.layers.back().data(r, c) : image::PixelTraits<T>::kOpaqueAlpha;
          // Alpha is judged by the next line, so `valid` is set to the mask here and the check
          // after the branch adds nothing for these types.
          valid = mask(r, c);
          count += out.layers.back().data(r, c) == (mask(r, c) ? opaque : T(0)) ? 0 : 1;
        }
        count += valid == mask(r, c) ? 0 : 1;
        // Values count only where the mask keeps the pixel; what lies beneath a removed one does
        // not matter.
        count += mask(r, c) && out.layers[0].data(r, c) != in.layers[0].data(r, c) ? 1 : 0;
      }
    }
    return count;
  });
  EXPECT_EQ(mismatches, 0);
}

// Rows 10 to 19 and columns 5 to 8 have their centres inside, hence the window of 10 by 4. Three
// colour bands gain an alpha, which makes four layers.
TEST(TileTrimmer, keepsTheBoundaryWindowWithAlpha) {
  Source source(RasterLayout{150, 100, 3, GDT_Byte, true, true},
                {GCI_RedBand, GCI_GreenBand, GCI_BlueBand});
  const std::vector<Corners> parts{{{10, 5}, {10, 9}, {20, 9}, {20, 5}}};
  EXPECT_TRUE(trimGeoTiff(source.output, source.path, source.boundary(parts), {}));
  const GeoTiffReader result(source.output, false, true);
  EXPECT_EQ(result.numLayers(), 4u);
  EXPECT_EQ(result.bands().back().type, image::BandType::ALPHA);
  expectTrimmed(source, parts, 10, 5, 10, 4);
}

// The float raster stays at one layer, since NaN does the masking, and the raster with its own
// alpha stays at four instead of gaining a fifth.
TEST(TileTrimmer, masksManyTilesLikeTheRasterisedMask) {
  struct Case {
    RasterLayout layout;
    std::vector<GDALColorInterp> colors;
    unsigned layers;
  };
  const Case cases[] = {
      {{1200, 1100, 1, GDT_Float32, false, true}, {}, 1},
      {{1200, 1100, 4, GDT_Byte, true, true},
       {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    Source source(c.layout, c.colors);
    // A triangle reaching past the right edge, so the window is cut to the raster.
    const std::vector<Corners> parts{{{30.3, 40.2}, {1050.7, 1300.0}, {900.1, 15.5}}};
    const auto boundary = source.boundary(parts);
    std::vector<float> reports;
    // Returning true lets the run go on to its end.
    EXPECT_TRUE(trimGeoTiff(source.output, source.path, boundary, [&](float f) {
      reports.push_back(f);
      return true;
    }));
    EXPECT_EQ(GeoTiffReader(source.output, false, true).numLayers(), c.layers);
    EXPECT_FALSE(reports.empty());
    const GeoTiffReader input(source.path, false, true);
    const auto bounds = geometry::getPixelBounds(
        geometry::convertGeometryGroup(boundary, input.getGeoImageTransform()));
    const long top = bounds.min()[0];
    const long left = bounds.min()[1];
    // The layout gives the width first: 1200 columns and 1100 rows. The corner at column 1300 is
    // cut to 1200, while the lowest corner, row 1050.7, still fits, so the rows come from the
    // polygon's bounds.
    expectTrimmed(source, parts, top, left, bounds.max()[0] - top, 1200 - left);
  }
}

// The window runs from 2 to 298 both ways, 296 pixels, and the gap between the two squares must
// come out masked.
TEST(TileTrimmer, distantPartsSpanOneWindow) {
  Source source(RasterLayout{300, 300, 1, GDT_UInt16, true, true});
  const std::vector<Corners> parts{{{2, 2}, {2, 20}, {20, 20}, {20, 2}},
                                   {{280, 280}, {280, 298}, {298, 298}, {298, 280}}};
  EXPECT_TRUE(trimGeoTiff(source.output, source.path, source.boundary(parts), {}));
  expectTrimmed(source, parts, 2, 2, 296, 296);
}

TEST(TileTrimmer, refusedBoundariesWriteNothing) {
  Source source(RasterLayout{64, 64, 1, GDT_Byte, false, true});
  geometry::GeometryGroup<LatLng> line = source.boundary({{{1, 1}, {1, 9}, {9, 9}}});
  // The corners lie well inside the raster, so the type alone is the reason for the refusal.
  line.geometries[0].type = geometry::GeometryType::LineString;
  struct Case {
    geometry::GeometryGroup<LatLng> boundary;
    std::string warning;
  };
  const Case cases[] = {{line, "Geometry group must contain only polygons or multipolygons!"},
                        {source.boundary({{{100, 100}, {100, 120}, {120, 120}}}),
                         "Image not trimmed because there is no intersection!"},
                        {{}, "Image not trimmed because there is no intersection!"}};
  for (const Case& c : cases) {
    // A new capture for each case keeps the warnings of earlier cases out of the count.
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    EXPECT_FALSE(trimGeoTiff(source.output, source.path, c.boundary, {}));
    EXPECT_EQ(capture.count(LogLevel::WARNING, c.warning), 1u);
    EXPECT_FALSE(fileExists(source.output));
  }
}

TEST(TileTrimmer, cancelledOrFailedRunsLeaveNoFile) {
  Source source(RasterLayout{1100, 1100, 1, GDT_Byte, false, true});
  const auto boundary = source.boundary({{{0, 0}, {0, 1100}, {1100, 1100}, {1100, 0}}});
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  int calls = 0;
  EXPECT_FALSE(trimGeoTiff(source.output, source.path, boundary, [&](float) {
    ++calls;
    return false;
  }));
  // The first false must end the run, with no further progress report.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(capture.count(LogLevel::INFO, "Trimming not finished"), 1u);
  EXPECT_FALSE(fileExists(source.output));
}

TEST(TileTrimmer, processTileSkipsTilesWithoutOverlap) {
  Source source(RasterLayout{64, 64, 1, GDT_Byte, false, true});
  const auto boundary = source.boundary({{{0, 0}, {0, 8}, {8, 8}, {8, 0}}});
  const GeoTiffReader reader(source.path, false, true);
  // The window spans the whole raster, so outputSize is 64 by 64 although the boundary covers just
  // an 8 by 8 corner.
  TileTrimmer trimmer(boundary, Eigen::AlignedBox<long, 2>(Eigen::Matrix<long, 2, 1>(0, 0),
                                                           Eigen::Matrix<long, 2, 1>(64, 64)));
  EXPECT_EQ(trimmer.outputSize(), image::Dimensions(64, 64));
  // Neither an entry without an image nor a tile starting at (32, 32), clear of the boundary,
  // yields a result or sets overlapFound.
  EXPECT_FALSE(trimmer.processTile(imageio::InfoAndImage{}));
  EXPECT_FALSE(trimmer.processTile(imageio::InfoAndImage({}, reader.read(32, 32, 16, 16, 1.0))));
  EXPECT_FALSE(trimmer.overlapFound());
  const auto masked =
      trimmer.processTile(imageio::InfoAndImage({}, reader.read(0, 0, 16, 16, 1.0)));
  ASSERT_TRUE(masked);
  EXPECT_TRUE(trimmer.overlapFound());
  // The overlapping tile comes back at its full size: it is masked, not cut to the boundary.
  EXPECT_EQ(masked->getImage().dimensions(), image::Dimensions(16, 16));
}

}  // namespace
}  // namespace quarn::geometryio
