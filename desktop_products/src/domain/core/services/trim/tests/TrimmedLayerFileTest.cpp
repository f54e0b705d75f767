#include "domain/core/services/trim/TrimmedLayerFile.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <iostream>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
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
  Fixture() {
    GDALAllRegister();
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  }
  explicit Fixture(const quarn::imageio::testing::RasterLayout& layout) : Fixture() {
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

// The boundary as fractions (row, column) of the raster's size: a slanted outer ring with a
// square hole.
const Ring kOuter{
    {8 / 48., 6 / 64.}, {8 / 48., 50 / 64.}, {40 / 48., 58 / 64.}, {44 / 48., 10 / 64.}};
const Ring kHole{
    {18 / 48., 20 / 64.}, {18 / 48., 30 / 64.}, {28 / 48., 30 / 64.}, {28 / 48., 20 / 64.}};

// The ring in pixels of a raster of that size, moved off the pixel grid by a little, so that no
// pixel centre lies exactly on an edge, where rounding alone would decide.
Ring scaled(const Ring& ring, double rows, double cols) {
  Ring pixels;
  for (const auto& [row, col] : ring) pixels.push_back({row * rows + 0.0137, col * cols + 0.0219});
  return pixels;
}

TEST(TrimmedLayerFile, namesTheLayerAfterTheBoundaryAndKeepsItUnique) {
  EXPECT_EQ(trimmedLayerName({"Ortho"}, "Ortho", "Field A"), "Ortho - Field A");
  const QSet<QString> taken{"Ortho", "Ortho - Field A"};
  const QString second = trimmedLayerName(taken, "Ortho", "Field A");
  EXPECT_EQ(second, helpers::uniqueDisplayName(taken, "Ortho - Field A", true));
  EXPECT_FALSE(taken.contains(second));
  EXPECT_TRUE(second.startsWith("Ortho - Field A"));
}

enum class Source { RGB, ELEVATION, BRIGHTON_SAMPLE, AERIAL_SAMPLE, DSM_SAMPLE, NDVI_SAMPLE };

struct PeerCase {
  const char* name;
  Source source;
  QStringList peerOptions;  // how gdalwarp marks the outside as we do
  bool statistics;          // compare GDAL's band statistics of both results
};

// Writes the case's source raster at `path`; false when its sample is not here.
bool writeSource(Source source, const QString& path) {
  using quarn::imageio::testing::writeRaster;
  const QString samples = QUARN_SHARED_DATA_DIR;
  if (source != Source::RGB && source != Source::ELEVATION && !QFileInfo::exists(samples)) {
    return false;
  }
  // The layer rasters of the samples are made in the folder of `path`, then renamed.
  const std::string folder = QFileInfo(path).path().toStdString();
  auto take = [&](const std::string& made) {
    return !made.empty() && QFile::rename(QString::fromStdString(made), path);
  };
  switch (source) {
    case Source::RGB:
      writeRaster(path.toStdString(), {64, 48, 3, GDT_Byte, true, true});
      return true;
    case Source::ELEVATION:
      writeRaster(path.toStdString(), {64, 48, 1, GDT_Float32, true, true});
      return true;
    case Source::BRIGHTON_SAMPLE:
      return take(core::testing::brightonOrthomosaic(folder));
    case Source::AERIAL_SAMPLE:  // a 0.6 m aerial photo, JPEG-compressed with a mask
      // A copy: nothing is ever written beside the samples.
      return QFile::copy(samples + "/rasterio-testdata/tests/data/cogeo.tif", path) &&
             QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    case Source::DSM_SAMPLE:
      return take(core::testing::dsmCopy(folder));
    case Source::NDVI_SAMPLE:
      return take(core::testing::ndviLayer(folder));
  }
  return false;
}

// gdalinfo's statistics of each band: minimum, maximum, mean and standard deviation.
std::vector<std::array<double, 4>> gdalStatistics(const QString& path) {
  QProcess info;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("GDAL_PAM_ENABLED", "NO");
  info.setProcessEnvironment(environment);
  info.start("gdalinfo", {"-stats", "-json", path});
  std::vector<std::array<double, 4>> bands;
  if (!info.waitForFinished(60000) || info.exitCode() != 0) {
    ADD_FAILURE() << "gdalinfo failed on " << path.toStdString();
    return bands;
  }
  const QJsonArray all = QJsonDocument::fromJson(info.readAllStandardOutput())["bands"].toArray();
  for (const QJsonValue& band : all) {
    bands.push_back({band["minimum"].toDouble(std::nan("")), band["maximum"].toDouble(std::nan("")),
                     band["mean"].toDouble(std::nan("")), band["stdDev"].toDouble(std::nan(""))});
  }
  return bands;
}

class TrimmedAgainstGdalwarp : public ::testing::TestWithParam<PeerCase> {};

// Our raster and gdalwarp's cover the same extent within a pixel, with the same bands and type,
// and every pixel that both keep holds the same value; for one band the statistics agree.
TEST_P(TrimmedAgainstGdalwarp, matchesTheCutlineCrop) {
  const PeerCase& param = GetParam();
  Fixture fixture;
  if (!writeSource(param.source, fixture.source)) GTEST_SKIP() << "no shared data here";
  const Dataset source = open(fixture.source);
  ASSERT_TRUE(source);
  const double rows = source->GetRasterYSize();
  const double cols = source->GetRasterXSize();
  const LatLngGroup boundary =
      fixture.boundary({scaled(kOuter, rows, cols), scaled(kHole, rows, cols)});
  ASSERT_TRUE(writeTrimmedRaster(fixture.source, boundary, fixture.target, {}));
  EXPECT_FALSE(QFileInfo::exists(temporaryPathFor(fixture.target)));

  const QString peerPath = fixture.dir.filePath("peer.tif");
  const QString cutline = fixture.writeGeoJson(boundary);
  auto gdalwarp = [&](const QStringList& options) {
    QFile::remove(peerPath);
    QProcess peer;
    peer.start("gdalwarp", QStringList{"-q", "-cutline", cutline, "-crop_to_cutline"}
                               << param.peerOptions << options << fixture.source << peerPath);
    EXPECT_TRUE(peer.waitForFinished(120000));
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    return peer.exitCode() == 0;
  };
  double s[6];
  source->GetGeoTransform(s);
  if (std::abs(s[1]) == std::abs(s[5])) {
    ASSERT_TRUE(gdalwarp({}));  // gdalwarp keeps the source's grid
  } else {
    // For pixels that are not square gdalwarp picks square ones, and at the source's size it
    // starts the grid at the cutline: its extent then goes to the enclosing source pixels.
    const QStringList size{"-tr", QString::number(s[1], 'g', 17),
                           QString::number(std::abs(s[5]), 'g', 17)};
    ASSERT_TRUE(gdalwarp(size));
    double c[6];
    const Dataset cut = open(peerPath);
    ASSERT_TRUE(cut);
    cut->GetGeoTransform(c);
    const double left = std::floor((c[0] - s[0]) / s[1] + 1e-6);
    const double top = std::floor((c[3] - s[3]) / s[5] + 1e-6);
    const double right = std::ceil((c[0] + c[1] * cut->GetRasterXSize() - s[0]) / s[1] - 1e-6);
    const double bottom = std::ceil((c[3] + c[5] * cut->GetRasterYSize() - s[3]) / s[5] - 1e-6);
    auto number = [](double value) { return QString::number(value, 'f', 9); };
    ASSERT_TRUE(gdalwarp(QStringList(size)
                         << "-te" << number(s[0] + left * s[1]) << number(s[3] + bottom * s[5])
                         << number(s[0] + right * s[1]) << number(s[3] + top * s[5])));
  }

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
  // Within a pixel, and a hair more for the rounding of the coordinates.
  const double px = std::abs(a[1]) * (1 + 1e-9);
  const double py = std::abs(a[5]) * (1 + 1e-9);
  EXPECT_NEAR(a[0], p[0], px);
  EXPECT_NEAR(a[3], p[3], py);
  EXPECT_NEAR(a[0] + a[1] * ours->GetRasterXSize(), p[0] + p[1] * theirs->GetRasterXSize(), px);
  EXPECT_NEAR(a[3] + a[5] * ours->GetRasterYSize(), p[3] + p[5] * theirs->GetRasterYSize(), py);

  auto readBand = [](GDALDataset& dataset, int band) {
    std::vector<double> values(static_cast<std::size_t>(dataset.GetRasterXSize()) *
                               dataset.GetRasterYSize());
    EXPECT_EQ(dataset.GetRasterBand(band)->RasterIO(
                  GF_Read, 0, 0, dataset.GetRasterXSize(), dataset.GetRasterYSize(), values.data(),
                  dataset.GetRasterXSize(), dataset.GetRasterYSize(), GDT_Float64, 0, 0),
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
  // Both grids are the source's: a pixel of one maps onto the pixel of the other at the same
  // place, which may lie outside that raster.
  const int ow = ours->GetRasterXSize();
  const int pw = theirs->GetRasterXSize();
  auto across = [](const double* from, const double* to, int r, int c) {
    return std::pair<long, long>(
        std::lround((from[3] + (r + 0.5) * from[5] - to[3]) / to[5] - 0.5),
        std::lround((from[0] + (c + 0.5) * from[1] - to[0]) / to[1] - 0.5));
  };
  long keptByPeer = 0, keptByUs = 0, differing = 0;
  long peerOnly = 0;  // kept by gdalwarp, not by us
  long ourOnly = 0;   // kept by us, not by gdalwarp although inside its extent
  for (int r = 0; r < theirs->GetRasterYSize(); ++r) {
    for (int c = 0; c < pw; ++c) {
      const std::size_t j = static_cast<std::size_t>(r) * pw + c;
      if (!kept(peers, peerNoData, j)) continue;
      ++keptByPeer;
      const auto [ourRow, ourCol] = across(p, a, r, c);
      const std::size_t i = static_cast<std::size_t>(ourRow) * ow + ourCol;
      if (ourCol < 0 || ourRow < 0 || ourCol >= ow || ourRow >= ours->GetRasterYSize() ||
          !kept(mine, ourNoData, i)) {
        ++peerOnly;
        continue;
      }
      for (int b = 0; b < (bands == 1 ? 1 : bands - 1); ++b) {
        if (mine[b][i] != peers[b][j]) ++differing;
      }
    }
  }
  for (int r = 0; r < ours->GetRasterYSize(); ++r) {
    for (int c = 0; c < ow; ++c) {
      if (!kept(mine, ourNoData, static_cast<std::size_t>(r) * ow + c)) continue;
      ++keptByUs;
      const auto [peerRow, peerCol] = across(a, p, r, c);
      if (peerCol >= 0 && peerRow >= 0 && peerCol < pw && peerRow < theirs->GetRasterYSize() &&
          !kept(peers, peerNoData, static_cast<std::size_t>(peerRow) * pw + peerCol)) {
        ++ourOnly;
      }
    }
  }
  // The same pixels are kept wherever both rasters reach, but for the odd pixel whose centre
  // lies within hundredths of a pixel of an edge, where gdalwarp's path from the cutline's
  // longitudes and latitudes to pixels parts from ours (seen on the non-square pixels of the
  // Brighton layer). gdalwarp's extent may also leave out a row or column at the edge whose
  // pixel centres the boundary covers; we keep those.
  EXPECT_LE(peerOnly + ourOnly, keptByPeer / 100000) << peerOnly << " and " << ourOnly;
  EXPECT_GT(keptByPeer, 500);
  std::cout << param.name << ": kept by gdalwarp " << keptByPeer << ", by us " << keptByUs << "\n";
  EXPECT_EQ(differing, 0);
  // The hole is cut out of ours as well: a source pixel inside it, and one inside the ring.
  double sourceTransform[6];
  source->GetGeoTransform(sourceTransform);
  auto ourIndex = [&](double rowFraction, double colFraction) {
    const double row = std::floor(rowFraction * rows) + 0.5;
    const double col = std::floor(colFraction * cols) + 0.5;
    const long r = std::lround((sourceTransform[3] + row * sourceTransform[5] - a[3]) / a[5] - 0.5);
    const long c = std::lround((sourceTransform[0] + col * sourceTransform[1] - a[0]) / a[1] - 0.5);
    return static_cast<std::size_t>(r) * ours->GetRasterXSize() + c;
  };
  EXPECT_FALSE(kept(mine, ourNoData, ourIndex(23 / 48., 25 / 64.)));
  EXPECT_TRUE(kept(mine, ourNoData, ourIndex(14 / 48., 30 / 64.)));

  if (!param.statistics) return;
  const auto ourStatistics = gdalStatistics(fixture.target);
  const auto peerStatistics = gdalStatistics(peerPath);
  ASSERT_EQ(ourStatistics.size(), peerStatistics.size());
  for (std::size_t b = 0; b < ourStatistics.size(); ++b) {
    for (std::size_t k = 0; k < 4; ++k) {
      const double theirsValue = peerStatistics[b][k];
      EXPECT_NEAR(ourStatistics[b][k], theirsValue, 1e-6 * std::max(1.0, std::abs(theirsValue)))
          << "band " << b + 1 << ", statistic " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rasters, TrimmedAgainstGdalwarp,
    ::testing::Values(
        PeerCase{"rgb", Source::RGB, {"-dstalpha"}, false},
        // gdalwarp leaves out the top row of this small raster: statistics would differ.
        PeerCase{"elevation", Source::ELEVATION, {"-dstnodata", "nan"}, false},
        PeerCase{"brightonSample", Source::BRIGHTON_SAMPLE, {"-dstalpha"}, false},
        PeerCase{"aerialSample", Source::AERIAL_SAMPLE, {"-dstalpha"}, false},
        PeerCase{"dsmSample", Source::DSM_SAMPLE, {"-dstnodata", "nan"}, true},
        PeerCase{"ndviSample", Source::NDVI_SAMPLE, {"-dstnodata", "nan"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Failure { BOUNDARY_OUTSIDE, LINE_BOUNDARY, CANCELLED, TARGET_IS_FOLDER, SOURCE_GONE };

struct FailureCase {
  const char* name;
  Failure failure;
};

class TrimmedRasterFailure : public ::testing::TestWithParam<FailureCase> {};

// A failed trim leaves neither the target nor the temporary raster, and nothing it did not
// make is touched.
TEST_P(TrimmedRasterFailure, leavesNoPartialFile) {
  const Failure failure = GetParam().failure;
  Fixture fixture({64, 48, 3, GDT_Byte, true, true});
  LatLngGroup boundary = failure == Failure::BOUNDARY_OUTSIDE
                             ? fixture.boundary({{{100, 100}, {100, 120}, {120, 120}}})
                             : fixture.boundary({scaled(kOuter, 48, 64)});
  if (failure == Failure::LINE_BOUNDARY) {
    boundary.geometries[0].type = quarn::geometry::GeometryType::LineString;
  }
  if (failure == Failure::TARGET_IS_FOLDER) {
    ASSERT_TRUE(QDir().mkpath(fixture.target));
  }
  if (failure == Failure::SOURCE_GONE) {
    ASSERT_TRUE(QFile::remove(fixture.source));
  }
  const auto progress = [&](float) { return failure != Failure::CANCELLED; };
  EXPECT_FALSE(writeTrimmedRaster(fixture.source, boundary, fixture.target, progress));
  EXPECT_FALSE(QFileInfo::exists(temporaryPathFor(fixture.target)));
  const bool folder = failure == Failure::TARGET_IS_FOLDER;
  EXPECT_EQ(QFileInfo(fixture.target).isDir(), folder);
  EXPECT_EQ(QFileInfo::exists(fixture.target), folder);
  EXPECT_EQ(QFileInfo(fixture.source).isFile(), failure != Failure::SOURCE_GONE);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimmedRasterFailure,
                         ::testing::Values(FailureCase{"boundaryOutside",
                                                       Failure::BOUNDARY_OUTSIDE},
                                           FailureCase{"lineBoundary", Failure::LINE_BOUNDARY},
                                           FailureCase{"cancelled", Failure::CANCELLED},
                                           FailureCase{"targetIsFolder", Failure::TARGET_IS_FOLDER},
                                           FailureCase{"sourceGone", Failure::SOURCE_GONE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrimmedLayerFile, discardingALayerDeletesItsRasterSideFilesAndTemporary) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  const auto item = LayerService::createEmptyOrthomosaicLayer(edition::noEdition(),
                                                              "Ortho - Field A", nullptr, {});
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
  const qint64 free = 32LL << 20;  // below the reserve alone
  lowDiskSpaceChecker::setFreeSpaceSource([free](const QString&) { return free; });
  const auto check = lowDiskSpaceChecker::hasSufficientDiskSpaceForTrimming("/", 1 << 20);
  lowDiskSpaceChecker::setFreeSpaceSource({});
  ASSERT_FALSE(check.sufficient);
  EXPECT_EQ(lowSpaceNoticeSize(check), helpers::formatDataSize(free, 1));
  EXPECT_NE(lowSpaceNoticeSize(check), helpers::formatDataSize(check.neededBytes, 1));
}

}  // namespace
}  // namespace trimmedLayerFile
