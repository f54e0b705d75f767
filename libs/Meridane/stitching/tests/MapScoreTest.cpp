// The scores of a map against its truth, on copies of a true orthomosaic and true heights whose
// georeference or values are changed by known amounts.

#include "Meridane/stitching/testing/MapScore.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

namespace testing = quarn::stitching::testing;

// A copy of `source` whose geotransform is edit(transform) and whose band values all move by
// `offset`.
template <class Edit>
std::string editedCopy(const std::string& source, const std::string& target, const Edit& edit,
                       double offset = 0.0) {
  testing::registerGdalDrivers();
  GDALDatasetUniquePtr from(GDALDataset::Open(source.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDatasetUniquePtr copy(
      driver->CreateCopy(target.c_str(), from.get(), FALSE, nullptr, nullptr, nullptr));
  std::array<double, 6> transform{};
  copy->GetGeoTransform(transform.data());
  edit(transform);
  copy->SetGeoTransform(transform.data());
  if (offset != 0.0) {
    GDALRasterBand* band = copy->GetRasterBand(1);
    std::vector<float> values(static_cast<std::size_t>(copy->GetRasterXSize()) *
                              copy->GetRasterYSize());
    EXPECT_EQ(
        band->RasterIO(GF_Read, 0, 0, copy->GetRasterXSize(), copy->GetRasterYSize(), values.data(),
                       copy->GetRasterXSize(), copy->GetRasterYSize(), GDT_Float32, 0, 0, nullptr),
        CE_None);
    for (float& value : values) value += static_cast<float>(offset);
    EXPECT_EQ(band->RasterIO(GF_Write, 0, 0, copy->GetRasterXSize(), copy->GetRasterYSize(),
                             values.data(), copy->GetRasterXSize(), copy->GetRasterYSize(),
                             GDT_Float32, 0, 0, nullptr),
              CE_None);
  }
  return target;
}

// A copy of the heights at `source` raised by raise(easting) at each cell's centre.
template <class Raise>
std::string raisedCopy(const std::string& source, const std::string& target, const Raise& raise) {
  editedCopy(source, target, [](std::array<double, 6>&) {});
  GDALDatasetUniquePtr copy(GDALDataset::Open(target.c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE));
  const int cols = copy->GetRasterXSize();
  const int rows = copy->GetRasterYSize();
  std::array<double, 6> transform{};
  copy->GetGeoTransform(transform.data());
  GDALRasterBand* band = copy->GetRasterBand(1);
  std::vector<float> values(static_cast<std::size_t>(cols) * rows);
  EXPECT_EQ(band->RasterIO(GF_Read, 0, 0, cols, rows, values.data(), cols, rows, GDT_Float32, 0, 0,
                           nullptr),
            CE_None);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double easting = transform[0] + (double(i % cols) + 0.5) * transform[1];
    values[i] += static_cast<float>(raise(easting));
  }
  EXPECT_EQ(band->RasterIO(GF_Write, 0, 0, cols, rows, values.data(), cols, rows, GDT_Float32, 0, 0,
                           nullptr),
            CE_None);
  return target;
}

// The box a raster covers, in its projected units.
Eigen::AlignedBox2d rasterBox(const std::string& path) {
  const testing::MosaicGrid grid = testing::readMosaicGrid(path);
  const Eigen::Vector3d corner = grid.pixelsToUnits * Eigen::Vector3d(0.0, 0.0, 1.0);
  const Eigen::Vector3d opposite =
      grid.pixelsToUnits * Eigen::Vector3d(double(grid.cols), double(grid.rows), 1.0);
  Eigen::AlignedBox2d box(corner.head<2>());
  box.extend(opposite.head<2>());
  return box;
}

class MapScoreTest : public ::testing::Test {
 protected:
  // One frame of the survey at a tenth of its size: its truth rasters are 100 x 80 m.
  static void SetUpTestSuite() {
    s_folder = std::make_unique<velmora::sys::file::UniqueTemporaryDir>();
    testing::ReliefSurveySetup setup;
    setup.folder = s_folder->path().toStdString();
    setup.frameScale = 0.1;
    setup.lines = 1;
    setup.imagesPerLine = 1;
    s_survey = std::make_unique<testing::ReliefSurvey>(testing::makeReliefSurvey(setup));
  }
  static void TearDownTestSuite() {
    s_survey.reset();
    s_folder.reset();
  }

  // The map of `orthomosaic` and `elevation` against the survey's truth with the whole truth but
  // 15 m at its edges as the flown area, in tiles of 64 pixels.
  static testing::MapScoreSetup setupOf(const std::string& orthomosaic,
                                        const std::string& elevation) {
    testing::MapScoreSetup setup;
    setup.orthomosaicPath = orthomosaic;
    setup.elevationPath = elevation;
    setup.truthOrthomosaicPath = s_survey->orthomosaicPath;
    setup.truthElevationPath = s_survey->elevationPath;
    const Eigen::AlignedBox2d box = rasterBox(s_survey->orthomosaicPath);
    setup.flownArea = Eigen::AlignedBox2d(box.min() + Eigen::Vector2d::Constant(15.0),
                                          box.max() - Eigen::Vector2d::Constant(15.0));
    setup.tilePx = 64;
    return setup;
  }

  // That map scored with the truth placed by `datum`.
  static testing::MapScores score(const std::string& orthomosaic, const std::string& elevation,
                                  const testing::GpsDatum& datum = {},
                                  const std::vector<testing::TrueFrame>& frames = {}) {
    testing::MapScoreSetup setup = setupOf(orthomosaic, elevation);
    setup.datum = datum;
    setup.frames = frames;
    return testing::scoreMap(setup);
  }

  std::string path(const std::string& name) const {
    return s_folder->path().toStdString() + "/" + name;
  }

  static std::unique_ptr<velmora::sys::file::UniqueTemporaryDir> s_folder;
  static std::unique_ptr<testing::ReliefSurvey> s_survey;
};

std::unique_ptr<velmora::sys::file::UniqueTemporaryDir> MapScoreTest::s_folder;
std::unique_ptr<testing::ReliefSurvey> MapScoreTest::s_survey;

TEST_F(MapScoreTest, theTruthScoresPerfectly) {
  const testing::MapScores scores = score(s_survey->orthomosaicPath, s_survey->elevationPath);
  EXPECT_GT(scores.flown().tiles, 10u);
  EXPECT_NEAR(scores.offsetPx.norm(), 0.0, 0.05);
  EXPECT_LT(scores.flown().rmsPx, 0.05);
  EXPECT_NEAR(scores.scaleError, 0.0, 1e-4);
  EXPECT_NEAR(scores.rotationDeg, 0.0, 1e-3);
  EXPECT_NEAR(scores.heightBiasM, 0.0, 1e-3);
  EXPECT_NEAR(scores.flown().heightMedianAbsErrorM, 0.0, 1e-3);
}

TEST_F(MapScoreTest, aMovedMapShowsOneOffsetAndRaisedHeightsOneBias) {
  const double gsd = s_survey->gsdM;
  // the content 3 pixels east and 2 pixels south of where the truth has it
  const std::string moved =
      editedCopy(s_survey->orthomosaicPath, path("moved.tif"), [gsd](std::array<double, 6>& t) {
        t[0] += 3.0 * gsd;
        t[3] -= 2.0 * gsd;
      });
  const std::string raised = editedCopy(
      s_survey->elevationPath, path("raised.tif"), [](std::array<double, 6>&) {}, 0.75);
  const testing::MapScores scores = score(moved, raised);
  EXPECT_NEAR(scores.offsetPx.x(), 3.0, 0.05);
  EXPECT_NEAR(scores.offsetPx.y(), -2.0, 0.05);
  EXPECT_LT(scores.flown().rmsPx, 0.05);
  EXPECT_NEAR(scores.heightBiasM, 0.75, 1e-3);
  EXPECT_NEAR(scores.flown().heightMedianAbsErrorM, 0.0, 1e-3);
}

TEST_F(MapScoreTest, aMapScaledAboutTheCentreShowsItsScaleAndItsSpread) {
  // one percent larger about the middle of the flown area
  const Eigen::Vector2d centre = rasterBox(s_survey->orthomosaicPath).center();
  const std::string scaled = editedCopy(s_survey->orthomosaicPath, path("scaled.tif"),
                                        [&centre](std::array<double, 6>& t) {
                                          t[0] = centre.x() + (t[0] - centre.x()) * 1.01;
                                          t[3] = centre.y() + (t[3] - centre.y()) * 1.01;
                                          t[1] *= 1.01;
                                          t[5] *= 1.01;
                                        });
  const testing::MapScores scores = score(scaled, "");
  EXPECT_NEAR(scores.scaleErrorX, 0.01, 5e-4);
  EXPECT_NEAR(scores.scaleErrorY, 0.01, 5e-4);
  EXPECT_NEAR(scores.rotationDeg, 0.0, 0.03);
  // the shifts grow to a percent of the distance from the centre
  EXPECT_GT(scores.flown().maxPx, 0.01 * 20.0 / scores.gsdM);
}

// A map as large as a GPS layout 15 % too wide places it (on this survey's coarse cells, the far
// tiles move by more than a quarter tile): the truth is scored where that datum puts it, so
// those tiles count as the near ones.
TEST_F(MapScoreTest, aMapWhereItsDatumPutsTheTruthScoresAsTheTruthItself) {
  constexpr double kScale = 1.15;
  const Eigen::Vector2d centre = rasterBox(s_survey->orthomosaicPath).center();
  const std::string scaled =
      editedCopy(s_survey->orthomosaicPath, path("wide.tif"), [&centre](std::array<double, 6>& t) {
        t[0] = centre.x() + (t[0] - centre.x()) * kScale;
        t[3] = centre.y() + (t[3] - centre.y()) * kScale;
        t[1] *= kScale;
        t[5] *= kScale;
      });
  testing::GpsDatum datum;
  datum.origin = Eigen::Vector3d(centre.x(), centre.y(), 0.0);
  datum.linear *= kScale;
  const testing::MapScores scores = score(scaled, "", datum);
  double farthestM = 0.0;
  for (const testing::TileShift& tile : scores.tiles) {
    if (tile.outsideM <= 0.0) farthestM = std::max(farthestM, (tile.centre - centre).norm());
  }
  ASSERT_GT((kScale - 1.0) * farthestM / scores.gsdM, 64.0 / 4.0);
  EXPECT_EQ(scores.tiles.size(), scores.tilesTried);
  EXPECT_NEAR(scores.scaleError, 0.0, 5e-4);
  EXPECT_NEAR(scores.rotationDeg, 0.0, 0.03);
  EXPECT_NEAR(scores.offsetPx.norm(), 0.0, 0.1);
  EXPECT_LT(scores.flown().rmsPx, 0.1);
}

// The survey's frame beside one of its images' middle half, 400 x 300 pixels of which only
// columns 100 to 300 are kept: on the level of the mean ground the two see 20 m either side of
// the frame's centre, the frame alone 20 to 40 m out, and the relief of ±10 m, 60 m below the
// camera, moves those edges by up to 3.4 m. Heights raised by 0.25 m within 26 m of the centre
// and by 1 m beyond score by what sees them.
TEST_F(MapScoreTest, heightsAreScoredApartWhereTwoFramesAndWhereOneSeesTheGround) {
  ASSERT_EQ(s_survey->frames.size(), 1u);
  const testing::TrueFrame& whole = s_survey->frames.front();
  testing::TrueFrame middle = whole;
  middle.cols = whole.cols / 2;
  middle.principalPx.x() -= whole.cols / 4.0;
  const double centre = whole.centre.x();
  const std::string raised = raisedCopy(
      s_survey->elevationPath, path("raised-middle.tif"),
      [centre](double easting) { return std::abs(easting - centre) < 26.0 ? 0.25 : 1.0; });
  const testing::MapScores scores = score(s_survey->orthomosaicPath, raised, {}, {whole, middle});
  const testing::SightScore& two = scores.seenByTwoOrMore;
  const testing::SightScore& one = scores.seenByOne;
  EXPECT_GT(two.points, 1000u);
  EXPECT_GT(one.points, two.points / 2);
  EXPECT_EQ(two.measured, two.points);
  EXPECT_EQ(one.measured, one.points);
  EXPECT_NEAR(two.biasM, 0.25, 1e-4);
  EXPECT_NEAR(two.medianAbsErrorM, 0.0, 1e-4);
  EXPECT_NEAR(one.biasM, 1.0, 1e-4);
  EXPECT_NEAR(one.medianAbsErrorM, 0.0, 1e-4);
  // the truth's cells that no frame sees count for neither
  const testing::MapScores alone = score(s_survey->orthomosaicPath, raised, {}, {middle});
  EXPECT_EQ(alone.seenByOne.points, two.points);
  EXPECT_EQ(alone.seenByTwoOrMore.points, 0u);
}

// A truth whose west half is a random texture repeating every 8 columns, and a map of it 4 pixels
// east: there the texture lies as well 4 pixels east as 4 west, and those tiles are left out as
// ambiguous; the east half's tiles are kept and read the shift.
TEST_F(MapScoreTest, tilesWithTwoEqualCorrelationPeaksAreLeftOutAsAmbiguous) {
  constexpr int kPeriod = 8;
  const std::string repeating = path("repeating.tif");
  editedCopy(s_survey->orthomosaicPath, repeating, [](std::array<double, 6>&) {});
  {
    GDALDatasetUniquePtr truth(
        GDALDataset::Open(repeating.c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE));
    const int cols = truth->GetRasterXSize();
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(0, 255);
    std::vector<unsigned char> row(static_cast<std::size_t>(cols / 2));
    for (int b = 1; b <= 3; ++b) {
      for (int r = 0; r < truth->GetRasterYSize(); ++r) {
        for (int c = 0; c < kPeriod; ++c) row[static_cast<std::size_t>(c)] = value(random);
        for (int c = kPeriod; c < cols / 2; ++c)
          row[static_cast<std::size_t>(c)] = row[c % kPeriod];
        ASSERT_EQ(truth->GetRasterBand(b)->RasterIO(GF_Write, 0, r, cols / 2, 1, row.data(),
                                                    cols / 2, 1, GDT_Byte, 0, 0, nullptr),
                  CE_None);
      }
    }
  }
  const double gsd = s_survey->gsdM;
  const std::string moved = editedCopy(repeating, path("repeating-moved.tif"),
                                       [gsd](std::array<double, 6>& t) { t[0] += 4.0 * gsd; });
  testing::MapScoreSetup setup = setupOf(moved, "");
  setup.truthOrthomosaicPath = repeating;
  const testing::MapScores everyTile = testing::scoreMap(setup);
  setup.minPeakRatio = 1.5;
  const testing::MapScores scores = testing::scoreMap(setup);
  // tiles of 64 pixels wholly within the repeating half, and wholly beyond it
  const double middle = rasterBox(repeating).center().x();
  const auto wholly = [&](const testing::TileShift& tile, double side) {
    return side * (tile.centre.x() - middle) >= 32.0 * gsd;
  };
  std::size_t west = 0;
  std::size_t westReadWest = 0;  // of them, those that took the peak 4 pixels west
  for (const testing::TileShift& tile : everyTile.tiles) {
    if (!wholly(tile, -1.0)) continue;
    ++west;
    westReadWest += tile.shiftPx.x() < 0.0 ? 1 : 0;
  }
  ASSERT_GT(west, 5u);
  EXPECT_GT(westReadWest, 0u);
  EXPECT_EQ(everyTile.tilesAmbiguous, 0u);
  EXPECT_GE(scores.tilesAmbiguous, west);
  EXPECT_EQ(scores.tiles.size() + scores.tilesAmbiguous, everyTile.tiles.size());
  std::size_t east = 0;
  for (const testing::TileShift& tile : scores.tiles) {
    EXPECT_FALSE(wholly(tile, -1.0));
    if (!wholly(tile, 1.0)) continue;
    ++east;
    EXPECT_NEAR(tile.shiftPx.x(), 4.0, 0.05);
    EXPECT_NEAR(tile.shiftPx.y(), 0.0, 0.05);
  }
  EXPECT_GT(east, 5u);
}

// A thermal map: one grey band and its alpha. The grey band is scored as the truth's grey, and
// only where the alpha covers the tile.
TEST_F(MapScoreTest, aGreyMapWithAlphaIsScoredWhereItsAlphaCoversIt) {
  testing::registerGdalDrivers();
  GDALDatasetUniquePtr truth(
      GDALDataset::Open(s_survey->orthomosaicPath.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  const int cols = truth->GetRasterXSize();
  const int rows = truth->GetRasterYSize();
  std::vector<unsigned char> rgb(static_cast<std::size_t>(cols) * rows * 3);
  ASSERT_EQ(truth->RasterIO(GF_Read, 0, 0, cols, rows, rgb.data(), cols, rows, GDT_Byte, 3, nullptr,
                            3, 3 * cols, 1, nullptr),
            CE_None);
  std::vector<unsigned char> grey(static_cast<std::size_t>(cols) * rows);
  std::vector<unsigned char> alpha(grey.size());
  for (std::size_t i = 0; i < grey.size(); ++i) {
    grey[i] = static_cast<unsigned char>(
        std::lround(0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2]));
    alpha[i] = static_cast<int>(i % cols) < cols / 2 ? 0 : 255;  // the west half uncovered
  }
  const std::string map = path("grey.tif");
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  {
    GDALDatasetUniquePtr copy(driver->Create(map.c_str(), cols, rows, 2, GDT_Byte, nullptr));
    std::array<double, 6> transform{};
    truth->GetGeoTransform(transform.data());
    copy->SetGeoTransform(transform.data());
    copy->SetProjection(truth->GetProjectionRef());
    copy->GetRasterBand(2)->SetColorInterpretation(GCI_AlphaBand);
    ASSERT_EQ(copy->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, cols, rows, grey.data(), cols, rows,
                                               GDT_Byte, 0, 0, nullptr),
              CE_None);
    ASSERT_EQ(copy->GetRasterBand(2)->RasterIO(GF_Write, 0, 0, cols, rows, alpha.data(), cols, rows,
                                               GDT_Byte, 0, 0, nullptr),
              CE_None);
  }
  const testing::MapScores whole = score(s_survey->orthomosaicPath, "");
  const testing::MapScores scores = score(map, "");
  EXPECT_GT(scores.flown().tiles, 5u);
  EXPECT_LE(scores.flown().tiles, whole.flown().tiles / 2 + 1);
  for (const testing::TileShift& tile : scores.tiles) {
    EXPECT_GT(tile.centre.x(), rasterBox(map).center().x());
  }
  EXPECT_LT(scores.flown().rmsPx, 0.05);
  EXPECT_NEAR(scores.offsetPx.norm(), 0.0, 0.05);
  EXPECT_NEAR(scores.scaleError, 0.0, 5e-4);
}

}  // namespace

// A GPS layout 2 % large, turned by 1 degree about the vertical and tilted by 2 degrees: the
// full datum carries the tilt, the level one only the scale and the turn.
TEST(GpsDatum, theLevelDatumKeepsTheScaleAndTurnOfTheLayoutAndNotItsTilt) {
  namespace reference = quarn::stitching::testing;
  const double degree = M_PI / 180.0;
  const Eigen::Matrix3d layout = 1.02 * (Eigen::AngleAxisd(1.0 * degree, Eigen::Vector3d::UnitZ()) *
                                         Eigen::AngleAxisd(2.0 * degree, Eigen::Vector3d::UnitX()))
                                            .toRotationMatrix();
  const Eigen::Vector3d shift(3.0, -2.0, 1.5);
  std::vector<Eigen::Vector3d> truth;
  std::vector<Eigen::Vector3d> gps;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      truth.emplace_back(10.0 * column, 8.0 * row, 260.0 + 0.3 * ((row + column) % 2));
      gps.push_back(layout * truth.back() + shift);
    }
  }
  const reference::GpsDatum full = reference::gpsDatum(truth, gps);
  EXPECT_NEAR(full.scaleError(), 0.02, 1e-9);
  EXPECT_NEAR(full.rotationDeg(), 1.0, 0.01);
  EXPECT_NEAR(std::acos((full.linear * Eigen::Vector3d::UnitZ()).normalized().z()) / degree, 2.0,
              1e-6);

  const reference::GpsDatum level = reference::levelGpsDatum(truth, gps);
  EXPECT_NEAR(level.scaleError(), 0.02, 1e-3);  // the plan of the tilted layout is a little small
  EXPECT_NEAR(level.rotationDeg(), 1.0, 0.01);
  EXPECT_EQ((level.linear * Eigen::Vector3d::UnitZ()).normalized(), Eigen::Vector3d::UnitZ());
  // The centre of the layout goes where the GPS puts it.
  Eigen::Vector3d centre = Eigen::Vector3d::Zero();
  for (const Eigen::Vector3d& p : truth) centre += p / static_cast<double>(truth.size());
  Eigen::Vector3d gpsCentre = Eigen::Vector3d::Zero();
  for (const Eigen::Vector3d& p : gps) gpsCentre += p / static_cast<double>(gps.size());
  EXPECT_LT((level.toMap(centre) - gpsCentre).norm(), 1e-9);
  EXPECT_THROW(reference::levelGpsDatum(truth, {}), std::invalid_argument);
}

// Over a 4 x 5 layout whose GPS is exact but for one corner tagged 2 m further out, only that
// corner's absence moves the scale much, and it makes the layout smaller; with exact GPS no
// absence moves it at all.
TEST(GpsDatum, leavingOutTheCameraWhoseTagStretchesTheLayoutShrinksItsScale) {
  namespace reference = quarn::stitching::testing;
  std::vector<Eigen::Vector3d> truth;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      truth.emplace_back(10.0 * column, 8.0 * row, 260.0 + 0.3 * ((row + column) % 2));
    }
  }
  for (const bool level : {false, true}) {
    for (double move : reference::scaleMovesLeavingEachOut(truth, truth, level)) {
      EXPECT_NEAR(move, 0.0, 1e-12);
    }
    std::vector<Eigen::Vector3d> gps = truth;
    gps.back() += Eigen::Vector3d(2.0, 2.0, 0.0) / std::sqrt(2.0);  // the far corner, outward
    const std::vector<double> moves = reference::scaleMovesLeavingEachOut(truth, gps, level);
    ASSERT_EQ(moves.size(), truth.size());
    EXPECT_LT(moves.back(), -0.003);
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
      EXPECT_LT(std::abs(moves[i]), std::abs(moves.back()) / 4) << "camera " << i;
    }
  }
  EXPECT_THROW(reference::scaleMovesLeavingEachOut(truth, {truth.begin(), truth.begin() + 3}, false),
               std::invalid_argument);
}
