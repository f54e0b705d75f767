#include "Meridane/stitching/testing/MapScore.h"

#include <gdal_priv.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <Eigen/Dense>

#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/TileCorrelation.h"

namespace quarn::stitching::testing {

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// Phase correlation peaks below this are texture the tile does not share with the truth.
constexpr double kMinResponse = 0.05;
constexpr int kShiftPasses = 3;
// Height samples are taken no closer than this.
constexpr double kHeightSpacingM = 0.25;

struct Raster {
  GDALDatasetUniquePtr dataset;
  std::array<double, 6> transform{};
  int cols = 0;
  int rows = 0;

  double cell() const { return transform[1]; }
  // Projected position of raster coordinates (column, row), corner convention.
  Eigen::Vector2d at(double column, double row) const {
    return {transform[0] + column * transform[1], transform[3] + row * transform[5]};
  }
  Eigen::Vector2d pixelOf(const Eigen::Vector2d& p) const {
    return {(p.x() - transform[0]) / transform[1], (p.y() - transform[3]) / transform[5]};
  }
};

Raster openRaster(const std::string& path) {
  registerGdalDrivers();
  Raster raster;
  raster.dataset.reset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!raster.dataset) throw std::runtime_error("cannot open " + path);
  if (raster.dataset->GetGeoTransform(raster.transform.data()) != CE_None ||
      raster.transform[2] != 0.0 || raster.transform[4] != 0.0 || !(raster.transform[1] > 0.0) ||
      !(raster.transform[5] < 0.0)) {
    throw std::runtime_error("not a north-up georeferenced raster: " + path);
  }
  raster.cols = raster.dataset->GetRasterXSize();
  raster.rows = raster.dataset->GetRasterYSize();
  return raster;
}

void readWindow(GDALRasterBand& band, const cv::Rect& window, cv::Mat& into, GDALDataType type) {
  if (band.RasterIO(GF_Read, window.x, window.y, window.width, window.height, into.data,
                    window.width, window.height, type, 0, static_cast<GSpacing>(into.step),
                    nullptr) != CE_None) {
    throw std::runtime_error("cannot read a raster window");
  }
}

// Whether the raster holds one grey band, alone or with its alpha, rather than colour.
bool isGrey(const Raster& raster) { return raster.dataset->GetRasterCount() < 3; }

// The grey values of bands 1 to 3, or of the one grey band, over `window`, as doubles.
cv::Mat readGrey(const Raster& raster, const cv::Rect& window) {
  cv::Mat grey(window.height, window.width, CV_64F, cv::Scalar(0.0));
  const std::array<double, 3> weights = isGrey(raster) ? std::array<double, 3>{1.0, 0.0, 0.0}
                                                       : std::array<double, 3>{0.299, 0.587, 0.114};
  cv::Mat band(window.height, window.width, CV_8UC1);
  for (int b = 0; b < 3; ++b) {
    if (weights[b] == 0.0) continue;
    readWindow(*raster.dataset->GetRasterBand(b + 1), window, band, GDT_Byte);
    cv::Mat value;
    band.convertTo(value, CV_64F, weights[b]);
    grey += value;
  }
  return grey;
}

bool fullyCovered(const Raster& raster, const cv::Rect& window) {
  const int count = raster.dataset->GetRasterCount();
  GDALRasterBand* alpha = count >= 4   ? raster.dataset->GetRasterBand(4)
                          : count == 2 ? raster.dataset->GetRasterBand(2)
                                       : raster.dataset->GetRasterBand(1)->GetMaskBand();
  cv::Mat mask(window.height, window.width, CV_8UC1);
  readWindow(*alpha, window, mask, GDT_Byte);
  return static_cast<std::size_t>(cv::countNonZero(mask)) == mask.total();
}

// Where the truth lies under a map tile, in truth pixels (corner convention) of the tile's
// pixels (x right, y down from its corner): corner + axes * (x, y).
struct TilePlacement {
  Eigen::Vector2d corner = Eigen::Vector2d::Zero();
  Eigen::Matrix2d axes = Eigen::Matrix2d::Identity();
};

// The truth's grey values on the map tile's grid as `placement` lays them, the truth moved by
// `shift` (tile pixels); empty when the truth does not cover the tile moved by up to a quarter
// tile.
cv::Mat truthOnTile(const Raster& truth, const TilePlacement& placement, int tile,
                    const cv::Point2d& shift) {
  const auto at = [&placement](double x, double y) -> Eigen::Vector2d {
    return placement.corner + placement.axes * Eigen::Vector2d(x, y);
  };
  Eigen::AlignedBox2d reach;
  for (const double x : {-tile / 4.0, tile * 1.25}) {
    for (const double y : {-tile / 4.0, tile * 1.25}) reach.extend(at(x, y));
  }
  const int left = static_cast<int>(std::floor(reach.min().x())) - 2;
  const int top = static_cast<int>(std::floor(reach.min().y())) - 2;
  const int width = static_cast<int>(std::ceil(reach.max().x())) + 3 - left;
  const int height = static_cast<int>(std::ceil(reach.max().y())) + 3 - top;
  if (left < 0 || top < 0 || left + width > truth.cols || top + height > truth.rows) return {};
  cv::Mat source = readGrey(truth, cv::Rect(left, top, width, height));
  // Cells finer than the map's are blurred to its resolution before they are sampled.
  const double ratio = std::sqrt(std::abs(placement.axes.determinant()));
  if (ratio > 1.2) {
    const double sigma = 0.5 * std::sqrt(ratio * ratio - 1.0);
    cv::GaussianBlur(source, source, cv::Size(), sigma);
  }
  // OpenCV puts pixel centres at whole coordinates.
  const Eigen::Vector2d first =
      at(0.5 - shift.x, 0.5 - shift.y) - Eigen::Vector2d(left + 0.5, top + 0.5);
  const Eigen::Matrix2d& axes = placement.axes;
  const cv::Matx23d map(axes(0, 0), axes(0, 1), first.x(), axes(1, 0), axes(1, 1), first.y());
  cv::Mat sampled;
  cv::warpAffine(source, sampled, map, cv::Size(tile, tile),
                 cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
  return sampled;
}

double outsideDistance(const Eigen::AlignedBox2d& box, const Eigen::Vector2d& p) {
  return std::sqrt(box.squaredExteriorDistance(p));
}

double median(std::vector<double> values) {
  if (values.empty()) return kNan;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return kNan;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(
                                       values.size() - 1,
                                       static_cast<std::size_t>(std::ceil(q * values.size()) - 1)));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

// The band of a distance outside the flown area, or -1 beyond the last edge.
int bandOf(const std::vector<BandScore>& bands, double outside) {
  if (outside <= 0.0) return 0;
  for (std::size_t b = 1; b < bands.size(); ++b) {
    if (outside > bands[b].fromM && outside <= bands[b].toM) return static_cast<int>(b);
  }
  return -1;
}

// The truth's height at a projected point, bilinear between cell centres; NaN outside.
double truthHeight(const Raster& truth, const cv::Mat& heights, const Eigen::Vector2d& p) {
  const Eigen::Vector2d pixel = truth.pixelOf(p) - Eigen::Vector2d(0.5, 0.5);
  const int c = static_cast<int>(std::floor(pixel.x()));
  const int r = static_cast<int>(std::floor(pixel.y()));
  if (c < 0 || r < 0 || c + 1 >= heights.cols || r + 1 >= heights.rows) return kNan;
  const double u = pixel.x() - c;
  const double v = pixel.y() - r;
  const auto h = [&](int row, int col) { return double(heights.at<float>(row, col)); };
  return (h(r, c) * (1 - u) + h(r, c + 1) * u) * (1 - v) +
         (h(r + 1, c) * (1 - u) + h(r + 1, c + 1) * u) * v;
}

// The true heights, whole.
struct TrueHeights {
  Raster raster;
  cv::Mat heights;

  explicit TrueHeights(const std::string& path) : raster(openRaster(path)) {
    heights.create(raster.rows, raster.cols, CV_32FC1);
    readWindow(*raster.dataset->GetRasterBand(1), cv::Rect(0, 0, raster.cols, raster.rows), heights,
               GDT_Float32);
  }
  double at(const Eigen::Vector2d& p) const { return truthHeight(raster, heights, p); }
};

// The true ground position, in plan, that the datum puts at q.
Eigen::Vector2d truthPlacedAt(const GpsDatum& datum, const TrueHeights& truth,
                              const Eigen::Vector2d& q) {
  Eigen::Vector2d p = q;
  for (int i = 0; i < 3; ++i) {
    const Eigen::Vector3d mapped = datum.toMap(Eigen::Vector3d(p.x(), p.y(), truth.at(p)));
    p -= mapped.head<2>() - q;
  }
  return p;
}

// Where the datum puts the true ground point that the map should show at q: its projected
// position moved by the datum, and its height.
Eigen::Vector3d datumGround(const GpsDatum& datum, const TrueHeights& truth,
                            const Eigen::Vector2d& q) {
  const Eigen::Vector2d p = truthPlacedAt(datum, truth, q);
  return datum.toMap(Eigen::Vector3d(p.x(), p.y(), truth.at(p)));
}

// The truth under the map tile of `side` pixels whose corner is map pixel (left, top), as the
// datum places it: the ground under the tile's centre, and the datum's scale and turn across
// the tile.
TilePlacement placeTruth(const GpsDatum& datum, const TrueHeights& heights, const Raster& map,
                         const Raster& truth, int left, int top, int side) {
  const Eigen::Vector2d centre = map.at(left + side / 2.0, top + side / 2.0);
  const Eigen::Vector2d under = truthPlacedAt(datum, heights, centre);
  const Eigen::Matrix2d plan = datum.linear.topLeftCorner<2, 2>().inverse();
  const auto truthPixel = [&](double x, double y) {
    return truth.pixelOf(under + plan * (map.at(left + x, top + y) - centre));
  };
  TilePlacement placement;
  placement.corner = truthPixel(0.0, 0.0);
  placement.axes.col(0) = truthPixel(1.0, 0.0) - placement.corner;
  placement.axes.col(1) = truthPixel(0.0, 1.0) - placement.corner;
  return placement;
}

void scoreHeights(const MapScoreSetup& setup, const TrueHeights& truth, MapScores& scores) {
  const Raster map = openRaster(setup.elevationPath);
  GDALRasterBand& band = *map.dataset->GetRasterBand(1);
  int hasNoData = 0;
  const double noData = band.GetNoDataValue(&hasNoData);
  const int stride = std::max(1, static_cast<int>(std::lround(kHeightSpacingM / map.cell())));
  std::vector<std::vector<double>> errors(scores.bands.size());
  cv::Mat row(1, map.cols, CV_32FC1);
  for (int r = stride / 2; r < map.rows; r += stride) {
    readWindow(band, cv::Rect(0, r, map.cols, 1), row, GDT_Float32);
    for (int c = stride / 2; c < map.cols; c += stride) {
      const double value = row.at<float>(0, c);
      if (!std::isfinite(value) || (hasNoData && value == noData)) continue;
      const Eigen::Vector2d p = map.at(c + 0.5, r + 0.5);
      const int b = bandOf(scores.bands, outsideDistance(setup.flownArea, p));
      if (b < 0) continue;
      const double expected = datumGround(setup.datum, truth, p).z();
      if (std::isnan(expected)) continue;
      errors[static_cast<std::size_t>(b)].push_back(value - expected);
    }
  }
  scores.heightBiasM = median(errors.front());
  for (std::size_t b = 0; b < scores.bands.size(); ++b) {
    std::vector<double> absolute;
    for (double e : errors[b]) absolute.push_back(std::abs(e - scores.heightBiasM));
    scores.bands[b].heights = absolute.size();
    scores.bands[b].heightMedianAbsErrorM = median(absolute);
  }
}

// The true ground on the truth's grid, scored where the setup's frames see it, against the
// map's height at the place the datum puts it.
void scoreHeightsBySight(const MapScoreSetup& setup, const TrueHeights& truth, MapScores& scores) {
  const Raster map = openRaster(setup.elevationPath);
  GDALRasterBand& band = *map.dataset->GetRasterBand(1);
  int hasNoData = 0;
  const double noData = band.GetNoDataValue(&hasNoData);
  cv::Mat heights(map.rows, map.cols, CV_32FC1);
  readWindow(band, cv::Rect(0, 0, map.cols, map.rows), heights, GDT_Float32);
  const Raster& grid = truth.raster;
  const int stride = std::max(1, static_cast<int>(std::lround(kHeightSpacingM / grid.cell())));
  // by one frame, by two or more
  std::array<SightScore*, 2> sights = {&scores.seenByOne, &scores.seenByTwoOrMore};
  std::array<std::vector<double>, 2> errors;
  for (int r = stride / 2; r < grid.rows; r += stride) {
    for (int c = stride / 2; c < grid.cols; c += stride) {
      const Eigen::Vector2d plan = grid.at(c + 0.5, r + 0.5);
      const Eigen::Vector3d ground(plan.x(), plan.y(), truth.heights.at<float>(r, c));
      if (!ground.allFinite()) continue;
      const std::size_t seeing = framesSeeing(setup.frames, ground);
      if (seeing == 0) continue;
      const std::size_t sight = seeing >= 2 ? 1 : 0;
      ++sights[sight]->points;
      const Eigen::Vector3d placed = setup.datum.toMap(ground);
      const Eigen::Vector2d pixel = map.pixelOf(placed.head<2>());
      const int mc = static_cast<int>(std::floor(pixel.x()));
      const int mr = static_cast<int>(std::floor(pixel.y()));
      if (mc < 0 || mr < 0 || mc >= map.cols || mr >= map.rows) continue;
      const double value = heights.at<float>(mr, mc);
      if (!std::isfinite(value) || (hasNoData && value == noData)) continue;
      errors[sight].push_back(value - placed.z());
    }
  }
  for (std::size_t s = 0; s < sights.size(); ++s) {
    SightScore& score = *sights[s];
    score.measured = errors[s].size();
    score.biasM = median(errors[s]);
    std::vector<double> absolute;
    for (double e : errors[s]) absolute.push_back(std::abs(e - score.biasM));
    score.medianAbsErrorM = median(absolute);
  }
}

// The affine fit m = M p + t of where the map shows the truth's points p.
void fitAffine(const std::vector<TileShift>& tiles, double gsd, const Eigen::Vector2d& origin,
               MapScores& scores) {
  Eigen::MatrixXd design(2 * tiles.size(), 6);
  Eigen::VectorXd observed(2 * tiles.size());
  design.setZero();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Eigen::Vector2d p = tiles[i].centre - origin;
    const Eigen::Vector2d m = p + tiles[i].shiftPx * gsd;
    design.row(2 * i) << p.x(), p.y(), 1.0, 0.0, 0.0, 0.0;
    design.row(2 * i + 1) << 0.0, 0.0, 0.0, p.x(), p.y(), 1.0;
    observed(2 * i) = m.x();
    observed(2 * i + 1) = m.y();
  }
  const Eigen::VectorXd x = design.colPivHouseholderQr().solve(observed);
  Eigen::Matrix2d linear;
  linear << x(0), x(1), x(3), x(4);
  scores.scaleErrorX = linear(0, 0) - 1.0;
  scores.scaleErrorY = linear(1, 1) - 1.0;
  scores.scaleError = std::sqrt(std::abs(linear.determinant())) - 1.0;
  scores.rotationDeg =
      std::atan2(linear(1, 0) - linear(0, 1), linear(0, 0) + linear(1, 1)) * 180.0 / M_PI;
}

// The true and GPS positions as the columns of two matrices; three pairs at least.
std::pair<Eigen::Matrix3Xd, Eigen::Matrix3Xd> positionPairs(
    const std::vector<Eigen::Vector3d>& truePositions,
    const std::vector<Eigen::Vector3d>& gpsPositions) {
  if (truePositions.size() < 3 || truePositions.size() != gpsPositions.size()) {
    throw std::invalid_argument("a GPS datum needs three or more pairs of positions");
  }
  const auto n = static_cast<Eigen::Index>(truePositions.size());
  Eigen::Matrix3Xd from(3, n);
  Eigen::Matrix3Xd to(3, n);
  for (Eigen::Index i = 0; i < n; ++i) {
    from.col(i) = truePositions[static_cast<std::size_t>(i)];
    to.col(i) = gpsPositions[static_cast<std::size_t>(i)];
  }
  return {from, to};
}

}  // namespace

double GpsDatum::rotationDeg() const {
  return std::atan2(linear(1, 0) - linear(0, 1), linear(0, 0) + linear(1, 1)) * 180.0 / M_PI;
}

GpsDatum gpsDatum(const std::vector<Eigen::Vector3d>& truePositions,
                  const std::vector<Eigen::Vector3d>& gpsPositions) {
  const auto [from, to] = positionPairs(truePositions, gpsPositions);
  GpsDatum datum;
  datum.origin = from.rowwise().mean();
  const Eigen::Matrix4d similarity = Eigen::umeyama(from, to, true);
  datum.linear = similarity.topLeftCorner<3, 3>();
  datum.translation =
      similarity.topRightCorner<3, 1>() + datum.linear * datum.origin - datum.origin;
  return datum;
}

GpsDatum levelGpsDatum(const std::vector<Eigen::Vector3d>& truePositions,
                       const std::vector<Eigen::Vector3d>& gpsPositions) {
  const auto [from, to] = positionPairs(truePositions, gpsPositions);
  const Eigen::Index n = from.cols();
  GpsDatum datum;
  datum.origin = from.rowwise().mean();
  const Eigen::Vector3d target = to.rowwise().mean();
  const Eigen::Matrix3Xd a = from.colwise() - datum.origin;
  const Eigen::Matrix3Xd b = to.colwise() - target;
  // The least squares similarity of the layouts in plan: b = s R a, with the turn and the
  // scale from the sums of the dot and cross products.
  double dot = 0.0;
  double cross = 0.0;
  double norm = 0.0;
  for (Eigen::Index i = 0; i < n; ++i) {
    dot += a(0, i) * b(0, i) + a(1, i) * b(1, i);
    cross += a(0, i) * b(1, i) - a(1, i) * b(0, i);
    norm += a.col(i).head<2>().squaredNorm();
  }
  if (!(norm > 0.0)) throw std::invalid_argument("a GPS datum needs positions apart in plan");
  const double scale = std::hypot(dot, cross) / norm;
  const double turn = std::atan2(cross, dot);
  datum.linear = Eigen::Matrix3d::Identity() * scale;
  datum.linear.topLeftCorner<2, 2>() = scale * Eigen::Rotation2Dd(turn).toRotationMatrix();
  datum.translation = target - datum.origin;
  return datum;
}

std::vector<double> scaleMovesLeavingEachOut(const std::vector<Eigen::Vector3d>& truePositions,
                                             const std::vector<Eigen::Vector3d>& gpsPositions,
                                             bool level) {
  if (truePositions.size() != gpsPositions.size() || truePositions.size() < 4) {
    throw std::invalid_argument("leaving one camera out needs four or more pairs");
  }
  const auto datumOf = level ? levelGpsDatum : gpsDatum;
  const double all = 1.0 + datumOf(truePositions, gpsPositions).scaleError();
  std::vector<double> moves;
  for (std::size_t out = 0; out < truePositions.size(); ++out) {
    std::vector<Eigen::Vector3d> truth = truePositions;
    std::vector<Eigen::Vector3d> gps = gpsPositions;
    truth.erase(truth.begin() + static_cast<std::ptrdiff_t>(out));
    gps.erase(gps.begin() + static_cast<std::ptrdiff_t>(out));
    moves.push_back((1.0 + datumOf(truth, gps).scaleError()) / all - 1.0);
  }
  return moves;
}

MapScores scoreMap(const MapScoreSetup& setup) {
  MapScores scores;
  scores.bands.push_back({});
  double from = 0.0;
  for (double edge : setup.bandEdgesM) {
    BandScore band;
    band.fromM = from;
    band.toM = edge;
    scores.bands.push_back(band);
    from = edge;
  }

  const Raster map = openRaster(setup.orthomosaicPath);
  const Raster truth = openRaster(setup.truthOrthomosaicPath);
  const TrueHeights trueHeights(setup.truthElevationPath);
  scores.gsdM = map.cell();
  const int tile = static_cast<int>(setup.tilePx);
  cv::Mat window;
  cv::createHanningWindow(window, cv::Size(tile, tile), CV_64F);
  for (int top = 0; top + tile <= map.rows; top += tile) {
    for (int left = 0; left + tile <= map.cols; left += tile) {
      const cv::Rect area(left, top, tile, tile);
      if (!fullyCovered(map, area)) continue;
      // The truth is laid on the tile where the datum puts it, so that a GPS layout a few
      // percent large, which moves the far tiles by more than the search reaches, leaves none
      // of them out.
      const TilePlacement placement =
          placeTruth(setup.datum, trueHeights, map, truth, left, top, tile);
      if (!placement.corner.allFinite()) continue;
      if (truthOnTile(truth, placement, tile, {}).empty()) continue;
      ++scores.tilesTried;
      const cv::Mat ours = readGrey(map, area);
      cv::Point2d shift(0.0, 0.0);
      TileCorrelation last;
      double peakRatio = 0.0;
      bool found = true;
      // Phase correlation underestimates a shift by a share of its fraction: the truth is moved
      // by the shift found so far and the rest measured again. Whether the shift is ambiguous is
      // read on the first pass: once the truth is moved onto one of two peaks, the window favours
      // that one.
      for (int pass = 0; pass < kShiftPasses && found; ++pass) {
        const cv::Mat reference = truthOnTile(truth, placement, tile, shift);
        found = !reference.empty();
        if (found) {
          last = correlateTile(reference, ours, window);
          shift += last.shift;
          if (pass == 0) peakRatio = last.peakRatio;
        }
        found = found && std::hypot(shift.x, shift.y) <= tile / 4.0;
      }
      if (!found || last.response < kMinResponse) continue;
      if (peakRatio < setup.minPeakRatio) {
        ++scores.tilesAmbiguous;
        continue;
      }
      TileShift measured;
      measured.centre = map.at(left + tile / 2.0, top + tile / 2.0);
      measured.shiftPx = Eigen::Vector2d(shift.x, -shift.y);
      measured.outsideM = outsideDistance(setup.flownArea, measured.centre);
      scores.tiles.push_back(measured);
    }
  }

  std::vector<TileShift> inside;
  for (const TileShift& t : scores.tiles) {
    if (t.outsideM <= 0.0) inside.push_back(t);
  }
  if (inside.size() < 3) throw std::runtime_error("fewer than 3 tiles measured in the flown area");
  for (const TileShift& t : inside) scores.offsetPx += t.shiftPx;
  scores.offsetPx /= static_cast<double>(inside.size());
  fitAffine(inside, scores.gsdM, setup.flownArea.center(), scores);

  std::vector<std::vector<double>> residuals(scores.bands.size());
  for (const TileShift& t : scores.tiles) {
    const int b = bandOf(scores.bands, t.outsideM);
    if (b >= 0)
      residuals[static_cast<std::size_t>(b)].push_back((t.shiftPx - scores.offsetPx).norm());
  }
  for (std::size_t b = 0; b < scores.bands.size(); ++b) {
    BandScore& band = scores.bands[b];
    band.tiles = residuals[b].size();
    if (residuals[b].empty()) continue;
    double squares = 0.0;
    for (double r : residuals[b]) squares += r * r;
    band.rmsPx = std::sqrt(squares / residuals[b].size());
    band.p90Px = quantile(residuals[b], 0.9);
    band.maxPx = *std::max_element(residuals[b].begin(), residuals[b].end());
  }
  if (!setup.elevationPath.empty()) scoreHeights(setup, trueHeights, scores);
  if (!setup.elevationPath.empty() && !setup.frames.empty()) {
    scoreHeightsBySight(setup, trueHeights, scores);
  }
  return scores;
}

}  // namespace quarn::stitching::testing
