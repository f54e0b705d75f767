#include "domain/core/services/trim/TrimmedLayerFile.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/project/LayerService.h"

namespace trimmedLayerFile {
namespace {

using quarn::coordinates::LatLng;
using LatLngGroup = quarn::geometry::GeometryGroup<LatLng>;
using Ring = std::vector<std::pair<double, double>>;  // (row, column) in source pixels

struct GdalDatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, GdalDatasetCloser>;

Dataset open(const QString& path) {
  return Dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
}

// A georeferenced test raster in a temporary folder and boundaries drawn in its pixels.
struct Fixture {
  explicit Fixture(const quarn::imageio::testing::RasterLayout& layout) {
    GDALAllRegister();
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    quarn::imageio::testing::writeRaster(source.toStdString(), layout);
  }
  // Outer ring then holes, each closed here.
  LatLngGroup boundary(const std::vector<Ring>& rings) const {
    const quarn::imageio::GeoTiffReader reader(source.toStdString(), false, true);
    const auto transform = reader.getGeoImageTransform();
    quarn::geometry::Geometry<LatLng> polygon;
    polygon.type = quarn::geometry::GeometryType::Polygon;
    quarn::geometry::Polygon<LatLng> part;
    for (std::size_t i = 0; i < rings.size(); ++i) {
      std::vector<LatLng> points;
      for (const auto& [row, col] : rings[i]) points.push_back(transform.pixelToLatLng(row, col));
      points.push_back(points.front());
      if (i == 0) {
        part.outer = points;
      } else {
        part.inners.push_back(points);
      }
    }
    polygon.polygons.push_back(part);
    LatLngGroup group;
    group.geometries.push_back(polygon);
    return group;
  }
  // The same boundary as GeoJSON in longitude, latitude order.
  QString writeGeoJson(const LatLngGroup& group) const {
    QString rings;
    const auto& part = group.geometries.front().polygons.front();
    auto ringText = [](const std::vector<LatLng>& ring) {
      QStringList points;
      for (const LatLng& p : ring) {
        points << QString("[%1,%2]").arg(p.lng, 0, 'g', 17).arg(p.lat, 0, 'g', 17);
      }
      return "[" + points.join(',') + "]";
    };
    QStringList all{ringText(part.outer)};
    for (const auto& inner : part.inners) all << ringText(inner);
    const QString path = dir.filePath("boundary.geojson");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                       R"("properties":{},"geometry":{"type":"Polygon","coordinates":[%1]}}]})")
                   .arg(all.join(','))
                   .toUtf8());
    return path;
  }
  QTemporaryDir dir;
  QString source = dir.filePath("source.tif");
  QString target = dir.filePath("trimmed.tif");
};

const Ring kOuter{{8, 6}, {8, 50}, {40, 58}, {44, 10}};
const Ring kHole{{18, 20}, {18, 30}, {28, 30}, {28, 20}};

TEST(TrimmedLayerFile, namesTheLayerAfterTheBoundaryAndKeepsItUnique) {
  EXPECT_EQ(trimmedLayerName({"Ortho"}, "Ortho", "Field A"), "Ortho - Field A");
  const QSet<QString> taken{"Ortho", "Ortho - Field A"};
  const QString second = trimmedLayerName(taken, "Ortho", "Field A");
  EXPECT_EQ(second, helpers::uniqueDisplayName(taken, "Ortho - Field A", true));
  EXPECT_FALSE(taken.contains(second));
  EXPECT_TRUE(second.startsWith("Ortho - Field A"));
}

struct PeerCase {
  const char* name;
  int bands;
  GDALDataType type;
  QStringList peerOptions;  // how gdalwarp marks the outside as we do
};

class TrimmedAgainstGdalwarp : public ::testing::TestWithParam<PeerCase> {};

// Our raster and gdalwarp's cover the same extent within a pixel, with the same bands and type,
// and every pixel that both keep holds the same value.
TEST_P(TrimmedAgainstGdalwarp, matchesTheCutlineCrop) {
  const PeerCase& param = GetParam();
  Fixture fixture({64, 48, param.bands, param.type, true, true});
  const LatLngGroup boundary = fixture.boundary({kOuter, kHole});
  ASSERT_TRUE(writeTrimmedRaster(fixture.source, boundary, fixture.target, {}));
  EXPECT_FALSE(QFileInfo::exists(temporaryPathFor(fixture.target)));

  const QString peerPath = fixture.dir.filePath("peer.tif");
  QProcess peer;
  peer.start("gdalwarp", QStringList{"-q", "-cutline", fixture.writeGeoJson(boundary),
                                     "-crop_to_cutline"}
                             << param.peerOptions << fixture.source << peerPath);
  ASSERT_TRUE(peer.waitForFinished(60000));
  ASSERT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();

  const Dataset ours = open(fixture.target);
  const Dataset theirs = open(peerPath);
  ASSERT_TRUE(ours && theirs);
  ASSERT_EQ(ours->GetRasterCount(), theirs->GetRasterCount());
  for (int b = 1; b <= ours->GetRasterCount(); ++b) {
    EXPECT_EQ(ours->GetRasterBand(b)->GetRasterDataType(),
              theirs->GetRasterBand(b)->GetRasterDataType());
  }
  double a[6], p[6];
  ours->GetGeoTransform(a);
  theirs->GetGeoTransform(p);
  const double px = std::abs(a[1]);
  EXPECT_NEAR(a[0], p[0], px);
  EXPECT_NEAR(a[3], p[3], px);
  EXPECT_NEAR(a[0] + a[1] * ours->GetRasterXSize(), p[0] + p[1] * theirs->GetRasterXSize(), px);
  EXPECT_NEAR(a[3] + a[5] * ours->GetRasterYSize(), p[3] + p[5] * theirs->GetRasterYSize(), px);

  auto readBand = [](GDALDataset& dataset, int band) {
    std::vector<double> values(static_cast<std::size_t>(dataset.GetRasterXSize()) *
                               dataset.GetRasterYSize());
    EXPECT_EQ(dataset.GetRasterBand(band)->RasterIO(
                  GF_Read, 0, 0, dataset.GetRasterXSize(), dataset.GetRasterYSize(),
                  values.data(), dataset.GetRasterXSize(), dataset.GetRasterYSize(), GDT_Float64,
                  0, 0),
              CE_None);
    return values;
  };
  const int bands = ours->GetRasterCount();
  // Kept: opaque in the last (alpha) band, or for one float band neither NaN nor the band's
  // no-data value.
  auto noData = [](GDALDataset& dataset) {
    int has = 0;
    const double value = dataset.GetRasterBand(1)->GetNoDataValue(&has);
    return has ? value : std::nan("");
  };
  const double ourNoData = noData(*ours);
  const double peerNoData = noData(*theirs);
  auto kept = [&](const std::vector<std::vector<double>>& data, double none, std::size_t i) {
    if (bands > 1) return data[bands - 1][i] > 0;
    return !std::isnan(data[0][i]) && data[0][i] != none;
  };
  std::vector<std::vector<double>> mine, peers;
  for (int b = 1; b <= bands; ++b) {
    mine.push_back(readBand(*ours, b));
    peers.push_back(readBand(*theirs, b));
  }
  long both = 0, keptByPeer = 0, differing = 0;
  const int pw = theirs->GetRasterXSize();
  for (int r = 0; r < theirs->GetRasterYSize(); ++r) {
    for (int c = 0; c < pw; ++c) {
      const std::size_t j = static_cast<std::size_t>(r) * pw + c;
      if (!kept(peers, peerNoData, j)) continue;
      ++keptByPeer;
      // The same place in our raster, both grids being the source's.
      const long ourCol = std::lround((p[0] + (c + 0.5) * p[1] - a[0]) / a[1] - 0.5);
      const long ourRow = std::lround((p[3] + (r + 0.5) * p[5] - a[3]) / a[5] - 0.5);
      if (ourCol < 0 || ourRow < 0 || ourCol >= ours->GetRasterXSize() ||
          ourRow >= ours->GetRasterYSize()) {
        continue;
      }
      const std::size_t i = static_cast<std::size_t>(ourRow) * ours->GetRasterXSize() + ourCol;
      if (!kept(mine, ourNoData, i)) continue;
      ++both;
      for (int b = 0; b < (bands == 1 ? 1 : bands - 1); ++b) {
        if (mine[b][i] != peers[b][j]) ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
  // The hole is cut out of ours as well: a source pixel inside it, and one inside the ring.
  double source[6];
  open(fixture.source)->GetGeoTransform(source);
  auto ourIndex = [&](int row, int col) {
    const long r = std::lround((source[3] + (row + 0.5) * source[5] - a[3]) / a[5] - 0.5);
    const long c = std::lround((source[0] + (col + 0.5) * source[1] - a[0]) / a[1] - 0.5);
    return static_cast<std::size_t>(r) * ours->GetRasterXSize() + c;
  };
  EXPECT_FALSE(kept(mine, ourNoData, ourIndex(23, 25)));
  EXPECT_TRUE(kept(mine, ourNoData, ourIndex(14, 30)));
  // The masks differ at most along the boundary's edges.
  EXPECT_GT(keptByPeer, 500);
  EXPECT_GT(both, keptByPeer * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Rasters, TrimmedAgainstGdalwarp,
    ::testing::Values(PeerCase{"rgb", 3, GDT_Byte, {"-dstalpha"}},
                      PeerCase{"elevation", 1, GDT_Float32, {"-dstnodata", "nan"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  bool boundaryOutside;
  bool cancel;
  bool targetIsFolder;
};

class TrimmedRasterFailure : public ::testing::TestWithParam<FailureCase> {};

// A failed trim leaves neither the target nor the temporary raster, and nothing it did not
// make is touched.
TEST_P(TrimmedRasterFailure, leavesNoPartialFile) {
  const FailureCase& param = GetParam();
  Fixture fixture({64, 48, 3, GDT_Byte, true, true});
  const LatLngGroup boundary = param.boundaryOutside
                                   ? fixture.boundary({{{100, 100}, {100, 120}, {120, 120}}})
                                   : fixture.boundary({kOuter});
  if (param.targetIsFolder) {
    ASSERT_TRUE(QDir().mkpath(fixture.target));
  }
  const auto progress = [&](float) { return !param.cancel; };
  EXPECT_FALSE(writeTrimmedRaster(fixture.source, boundary, fixture.target, progress));
  EXPECT_FALSE(QFileInfo::exists(temporaryPathFor(fixture.target)));
  EXPECT_EQ(QFileInfo(fixture.target).isDir(), param.targetIsFolder);
  EXPECT_EQ(QFileInfo::exists(fixture.target), param.targetIsFolder);
  EXPECT_TRUE(QFileInfo(fixture.source).isFile());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimmedRasterFailure,
                         ::testing::Values(FailureCase{"boundaryOutside", true, false, false},
                                           FailureCase{"cancelled", false, true, false},
                                           FailureCase{"targetIsFolder", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrimmedLayerFile, discardingALayerDeletesItsRasterSideFilesAndTemporary) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  const auto item = LayerService::instance()->createEmptyOrthomosaicLayer("Ortho - Field A",
                                                                          nullptr, {});
  const QString keep = folder + "other.tif";
  QStringList made{folder + item->fileName(), temporaryPathFor(folder + item->fileName()), keep};
  for (const QString& side : fileService::relatedFileNames(item->fileName())) made << folder + side;
  for (const QString& path : made) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  discardTrimmedLayerFiles(item.get(), folder, nullptr);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"other.tif"});
}

TEST(TrimmedLayerFile, lowSpaceNoticeShowsTheFreeSpace) {
  const qint64 free = 3LL << 30;
  lowDiskSpaceChecker::setFreeSpaceSource([free](const QString&) { return free; });
  const auto check = lowDiskSpaceChecker::hasSufficientDiskSpaceForTrimming(1 << 20);
  lowDiskSpaceChecker::setFreeSpaceSource({});
  ASSERT_FALSE(check.sufficient);
  EXPECT_EQ(lowSpaceNoticeSize(check), helpers::formatDataSize(free, 1));
  EXPECT_NE(lowSpaceNoticeSize(check), helpers::formatDataSize(check.neededBytes, 1));
}

}  // namespace
}  // namespace trimmedLayerFile
