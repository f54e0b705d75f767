/*
 * Fits, for each band, a correction factor over image coordinates that brings every image's
 * observed values towards the mean of the locations it sees. solveBalance checks the input, sets
 * up one functor per band with six coefficients per image, and tries one joint solve over all
 * images if asked to. When that solve is off or fails, each image is fitted alone on worker
 * threads, falling back from quadratic to linear to identity, and pair gains then pull overlapping
 * images together. Workers share the functors without locks because each writes its own slice. The
 * exposure helpers at the end work independently of this path.
 */
#include "Meridane/stitching/include/stitching/ColorModel.h"

#include "Meridane/stitching/include/stitching/BalanceFunctor.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <Eigen/QR>
#include <Eigen/SVD>
#include <Eigen/SparseCholesky>

#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/src/jointBalance.h"

namespace quarn::colorbalance {

namespace {

constexpr std::uint64_t kMinIterations = 100;
constexpr std::uint64_t kMaxIterations = 1500;
constexpr double kConfidence = 0.995;
constexpr int kOptimiseEveryBest = 1;

// Callers index b with row numbers taken from A, or solve the two together, so a length mismatch
// has to stop here, before a read past the end of b.
void checkTargets(const BandSystem& system) {
  if (system.b.size() != system.A.rows()) {
    throw stitching::InvalidInputError(
        "A band system needs one target per row: " + std::to_string(system.A.rows()) + " rows, " +
        std::to_string(system.b.size()) + " targets");
  }
}

// Solves the picked rows by SVD, which gives the least-squares answer for many rows and the
// minimum-norm one when the rows do not determine all N coefficients. It therefore yields a theta
// even for degenerate draws, which is why both fit methods below can return true unconditionally.
// Each entry of `picked` must be a valid index into `samples`.
template <std::size_t N, typename Index>
void fitRows(const std::vector<ColorSample<N>>& samples, const std::vector<Index>& picked,
             Eigen::Matrix<double, static_cast<int>(N), 1>& theta) {
  Eigen::MatrixXd x(static_cast<Eigen::Index>(picked.size()), static_cast<Eigen::Index>(N));
  Eigen::VectorXd y(static_cast<Eigen::Index>(picked.size()));
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const ColorSample<N>& sample = samples[static_cast<std::size_t>(picked[i])];
    x.row(static_cast<Eigen::Index>(i)) = sample.x.transpose();
    y(static_cast<Eigen::Index>(i)) = sample.y;
  }
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(x, Eigen::ComputeThinU | Eigen::ComputeThinV);
  theta = svd.solve(y);
}

}  // namespace

template <std::size_t N>
std::vector<std::uint64_t> ColorModel<N>::getInliersIndices(const std::vector<Sample>& samples,
                                                            double threshold) const {
  std::vector<std::uint64_t> indices;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The limit is inclusive. Indices are appended in ascending order and refer to positions in
    // `samples`, so they can be used as row numbers of the system the samples came from.
    if (getSampleError(samples[i]) <= threshold) indices.push_back(i);
  }
  return indices;
}

template <std::size_t N>
bool ColorModel<N>::fitMinimalSample(const std::vector<Sample>& samples,
                                     const std::vector<std::size_t>& picked) {
  fitRows(samples, picked, theta);
  return true;
}

template <std::size_t N>
bool ColorModel<N>::fitLeastSquares(const std::vector<Sample>& samples,
                                    const std::vector<std::uint64_t>& picked) {
  fitRows(samples, picked, theta);
  return true;
}

// Returns the row numbers of `system` that a RANSAC fit of an N-coefficient model keeps, or an
// empty set when there are no rows or the fit fails. The first N columns are used, so N = 3 on a
// six-column system fits just the constant, x and y terms.
template <std::size_t N>
std::set<std::uint64_t> getRobustInliers(const BandSystem& system) {
  // Comes before the other checks because the threshold below needs the mean of b, which an empty
  // vector does not have.
  if (system.A.size() == 0) return {};
  checkTargets(system);
  if (system.A.cols() < static_cast<Eigen::Index>(N)) {
    throw stitching::InvalidInputError("A band system for a model of " + std::to_string(N) +
                                       " coefficients needs as many columns, not " +
                                       std::to_string(system.A.cols()));
  }
  std::vector<ColorSample<N>> samples(static_cast<std::size_t>(system.A.rows()));
  for (Eigen::Index i = 0; i < system.A.rows(); ++i) {
    samples[static_cast<std::size_t>(i)].x =
        system.A.row(i).head(static_cast<Eigen::Index>(N)).transpose();
    samples[static_cast<std::size_t>(i)].y = system.b(i);
  }
  // The error limit follows the level of the band: targets averaging 80 give a limit of 40, and
  // targets averaging 0.2 give 0.1. The same code thus works for bands of very different value
  // ranges.
  const double threshold = 0.5 * system.b.mean();
  // A generator of its own, so that a band's inliers do not depend on the thread that finds them.
  std::mt19937 random(0);
  ColorModel<N> model;
  std::vector<std::uint64_t> inliers;
  if (!fitting::ransac(random, model, samples, threshold, inliers, kOptimiseEveryBest, false,
                       kMinIterations, kMaxIterations, kConfidence)) {
    QUARN_LOG(log::LogLevel::INFO) << "Robust estimation failed";
    return {};
  }
  return {inliers.begin(), inliers.end()};
}

// Reorders the rows of all systems of one image by the targets of the first. Every system gets the
// same permutation, so row k still means the same observation in each band, provided it did before
// the call. robustModels relies on this when it intersects row numbers across bands.
void sortSamplesByTarget(std::vector<BandSystem>& systems) {
  if (systems.empty()) {
    throw stitching::InvalidInputError("Sorting the samples of an image needs a band system");
  }
  for (const BandSystem& system : systems) {
    checkTargets(system);
    if (system.b.size() != systems.front().b.size()) {
      throw stitching::InvalidInputError(
          "The band systems of one image differ in their numbers of rows: " +
          std::to_string(systems.front().b.size()) + " and " + std::to_string(system.b.size()));
    }
  }
  // A reference into the first system, which the last loop overwrites. This works because `order`
  // is complete before that loop starts and the key is not read again.
  const Eigen::VectorXd& key = systems.front().b;
  std::vector<Eigen::Index> order(static_cast<std::size_t>(key.size()));
  std::iota(order.begin(), order.end(), Eigen::Index{0});
  std::sort(order.begin(), order.end(),
            [&key](Eigen::Index i, Eigen::Index j) { return key(i) < key(j); });
  for (BandSystem& system : systems) {
    // The explicit MatrixXd builds the permuted copy before the assignment. Without it the
    // expression would read rows of A while they are being overwritten.
    system.A = Eigen::MatrixXd(system.A(order, Eigen::all));
    system.b = Eigen::VectorXd(system.b(order));
  }
}

// Returns nothing when the columns are not independent, instead of one arbitrary solution out of
// many. Having fewer rows than columns is covered too: four observations give a rank of at most 4,
// so a six-column fit is refused while a three-column one may still succeed.
std::optional<Eigen::VectorXd> solveLeastSquares(const BandSystem& system) {
  checkTargets(system);
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(system.A);
  if (qr.rank() < system.A.cols()) return std::nullopt;
  return Eigen::VectorXd(qr.solve(system.b));
}

namespace {

constexpr std::size_t kQuadraticParameters = 6;

// LINEAR uses the first three columns of a band system (constant, x, y), QUADRATIC all six.
enum class ModelKind { LINEAR, QUADRATIC };

// The largest absolute value a coefficient may have before the fit counts as failed; the quadratic
// limit is also handed to the joint solve.
double boundOf(ModelKind kind) { return kind == ModelKind::QUADRATIC ? 10.0 : 5.0; }

// Coefficients that make the factor 1 at every position, in the column order of bandSystems. The
// static is initialised once even when several workers arrive here together.
const Eigen::VectorXd& identityModel() {
  static const Eigen::VectorXd identity =
      (Eigen::VectorXd(6) << 1.0, 0.0, 0.0, 0.0, 0.0, 0.0).finished();
  return identity;
}

// The camera ids index every per-image table: they must be 0 .. count - 1, and so must the
// images the observations name.
void checkImageIds(const AbsoluteCorrectionData& data, const stitching::CameraMap& cameras) {
  std::uint64_t expected = 0;
  for (const auto& entry : cameras) {
    // The map is walked in ascending order, so the first gap shows up as a mismatch: ids 0, 1, 3
    // stop at 3, where 2 was expected.
    if (entry.first != expected) {
      throw stitching::InvalidInputError("Colour balancing needs the camera ids 0 to " +
                                         std::to_string(cameras.size() - 1) +
                                         " without gaps; camera id " + std::to_string(entry.first) +
                                         " is not " + std::to_string(expected));
    }
    ++expected;
  }
  for (const auto& [location, sample] : data.samples) {
    for (const ObservationPoint& point : sample.points) {
      // Negative ids pass this check. bandSystems and pairGains turn an id into an unsigned index
      // only after usableIn has accepted the point, so that test has to reject them.
      if (point.imageId >= 0 && std::uint64_t(point.imageId) >= cameras.size()) {
        throw stitching::InvalidInputError("A colour-balance observation names image " +
                                           std::to_string(point.imageId) + " of only " +
                                           std::to_string(cameras.size()) + " cameras");
      }
    }
  }
}

// One system per image for band `band`: a row per usable observation, the model applied to
// the observed value against the mean of its location.
std::vector<BandSystem> bandSystems(const AbsoluteCorrectionData& data, std::uint64_t band,
                                    std::size_t imageCount,
                                    const std::vector<double>& exposureFactors) {
  // A first pass counts the rows so that each matrix is allocated once at its final size. Both
  // passes must apply the same weightedIn and usableIn tests, or the second would write past the
  // last row or leave zero rows behind.
  std::vector<Eigen::Index> rows(imageCount, 0);
  for (const auto& [location, sample] : data.samples) {
    if (!weightedIn(sample, band)) continue;
    for (const ObservationPoint& point : sample.points) {
      if (usableIn(point, band)) ++rows[std::size_t(point.imageId)];
    }
  }
  std::vector<BandSystem> systems(imageCount);
  for (std::size_t i = 0; i < imageCount; ++i) {
    // An image without usable observations keeps an empty system; solveImage recognises it by the
    // size of b.
    if (rows[i] == 0) continue;
    systems[i].A = Eigen::MatrixXd::Zero(rows[i], 6);
    systems[i].b = Eigen::VectorXd::Zero(rows[i]);
  }
  std::vector<Eigen::Index> filled(imageCount, 0);
  for (const auto& [location, sample] : data.samples) {
    if (!weightedIn(sample, band)) continue;
    for (const ObservationPoint& point : sample.points) {
      if (!usableIn(point, band)) continue;
      const auto image = std::size_t(point.imageId);
      const double s = double(point.values[band]) * exposureFactors[image];
      const double x = point.imageCoordinates.x();
      const double y = point.imageCoordinates.y();
      const Eigen::Index row = filled[image]++;
      // This column order is a contract with identityModel and BalanceFunctor::apply: constant, x,
      // y, x squared, y squared, xy, each times the observed value. For s = 100, x = 0.5, y = 0.2
      // the row is 100, 50, 20, 25, 4, 10.
      systems[image].A.row(row) << s, s * x, s * y, s * x * x, s * y * y, s * x * y;
      systems[image].b(row) = sample.mean[band];
    }
  }
  return systems;
}

// Fits every band with the same kind of model. One unsolvable band makes the whole result empty,
// so an image does not end up quadratic in one band and linear in another.
std::vector<Eigen::VectorXd> solveAllBands(const std::vector<BandSystem>& systems, ModelKind kind) {
  std::vector<Eigen::VectorXd> models;
  for (const BandSystem& system : systems) {
    std::optional<Eigen::VectorXd> model =
        kind == ModelKind::QUADRATIC
            ? solveLeastSquares(system)
            : solveLeastSquares(BandSystem{system.A.leftCols(3), system.b});
    if (!model) return {};
    models.push_back(std::move(*model));
  }
  return models;
}

bool areModelsWithinBounds(const std::vector<Eigen::VectorXd>& models, ModelKind kind) {
  // An empty list is how solveAllBands and robustModels report failure, so callers can pass their
  // result straight in without a separate test.
  if (models.empty()) return false;
  for (const Eigen::VectorXd& model : models) {
    if (model.size() == 0) return false;
    for (const double c : model) {
      if (!std::isnan(c) && std::abs(c) > boundOf(kind)) return false;
    }
  }
  return true;
}

// The models of the observations that a robust fit keeps in every band, when enough are kept;
// `systems` keeps only those rows then.
std::vector<Eigen::VectorXd> robustModels(std::vector<BandSystem>& systems, std::size_t image,
                                          std::size_t parameters) {
  if (parameters != 3 && parameters != 6) {
    throw std::runtime_error("Robust solver for " + std::to_string(parameters) +
                             " variables not supported");
  }
  const Eigen::Index minimumRows = Eigen::Index(parameters);
  // The floor on the inlier count is twice the number of coefficients, which keeps a small image
  // from being fitted to barely enough rows.
  const double floorCount = parameters == 6 ? 12.0 : 6.0;
  // Throws if the bands have different numbers of rows, since row numbers could not be compared
  // between them.
  sortSamplesByTarget(systems);
  const Eigen::Index total = systems.front().b.size();
  if (!(total > minimumRows - 1)) {
    QUARN_LOG(log::LogLevel::INFO) << "Too few measurements for image " << image;
    return {};
  }
  const auto inliersOf = [parameters](const BandSystem& system) {
    return parameters == 6 ? getRobustInliers<6>(system) : getRobustInliers<3>(system);
  };
  std::set<std::uint64_t> common = inliersOf(systems.front());
  // An observation is kept when it is an inlier in every band. Once the intersection is empty,
  // further bands cannot add to it and their costly fits are skipped.
  for (std::size_t b = 1; b < systems.size() && !common.empty(); ++b) {
    const std::set<std::uint64_t> band = inliersOf(systems[b]);
    std::set<std::uint64_t> both;
    std::set_intersection(common.begin(), common.end(), band.begin(), band.end(),
                          std::inserter(both, both.begin()));
    common.swap(both);
  }
  // With 100 rows the limit is 60, so at least 61 must survive. With 15 rows, 60 % would be 9, the
  // floor of 12 takes over and 13 are needed.
  const auto minCount = static_cast<std::uint64_t>(std::max(0.6 * double(total), floorCount));
  QUARN_LOG(log::LogLevel::DEBUG) << "Number of min sample count " << minCount;
  QUARN_LOG(log::LogLevel::DEBUG) << "Out of totalSamplesCount " << total;
  QUARN_LOG(log::LogLevel::DEBUG) << "Total inliers " << common.size();
  if (!(common.size() > minCount)) {
    QUARN_LOG(log::LogLevel::INFO) << "Skipping robust solver for image " << image;
    return {};
  }
  const std::vector<Eigen::Index> kept(common.begin(), common.end());
  for (BandSystem& system : systems) {
    const Eigen::Index before = system.b.size();
    // From here on the caller's systems are cut to the common inliers, and stay cut even if the
    // solve below fails. An early return above leaves all rows in place, merely sorted.
    system.A = Eigen::MatrixXd(system.A(kept, Eigen::seqN(0, Eigen::Index(parameters))));
    system.b = Eigen::VectorXd(system.b(kept));
    QUARN_LOG(log::LogLevel::DEBUG) << "Sample inliers: " << system.b.size() << " from " << before;
  }
  std::vector<Eigen::VectorXd> models;
  for (const BandSystem& system : systems) {
    std::optional<Eigen::VectorXd> model = solveLeastSquares(system);
    if (!model) return {};
    models.push_back(std::move(*model));
  }
  return models;
}

// Writes one model per band into the image's block of six. A linear model fills the first three
// places and relies on the other three still being zero from solveBalance, so that apply can
// evaluate every block as quadratic.
void storeModels(std::vector<BalanceFunctor>& functors, std::size_t image,
                 const std::vector<Eigen::VectorXd>& models) {
  for (std::size_t b = 0; b < functors.size(); ++b) {
    functors[b].coefficients.segment(Eigen::Index(image * kQuadraticParameters), models[b].size()) =
        models[b];
  }
}

void storeIdentity(std::vector<BalanceFunctor>& functors, std::size_t image) {
  for (BalanceFunctor& functor : functors) {
    functor.coefficients.segment(Eigen::Index(image * kQuadraticParameters), 6) = identityModel();
  }
}

// Tries ever simpler models for one image until one is within bounds: robust quadratic, plain
// quadratic, linear, identity. All bands take the same step of that ladder. It writes this image's
// blocks alone, which lets workers handle different images at once.
void solveImage(std::size_t image, const std::vector<std::vector<BandSystem>>& allSystems,
                const ColorBalanceParameters& params, std::vector<BalanceFunctor>& functors) {
  std::vector<BandSystem> systems;
  // These are copies, because robustModels sorts and cuts its systems while `allSystems` is shared
  // by all workers.
  for (const std::vector<BandSystem>& band : allSystems) systems.push_back(band[image]);
  for (const BandSystem& system : systems) {
    // One band without measurements is enough to give the image the identity in all bands, so that
    // the remaining bands are not corrected alone.
    if (system.b.size() == 0) {
      QUARN_LOG(log::LogLevel::DEBUG) << "No color balance measurements for image " << image;
      storeIdentity(functors, image);
      return;
    }
  }
  if (params.robust) {
    const std::vector<Eigen::VectorXd> robust = robustModels(systems, image, kQuadraticParameters);
    if (areModelsWithinBounds(robust, ModelKind::QUADRATIC)) {
      storeModels(functors, image, robust);
      return;
    }
  }
  // If the robust fit got as far as selecting inliers but its models were rejected, this solve and
  // the linear one use just those inliers; otherwise they use all rows.
  std::vector<Eigen::VectorXd> models = solveAllBands(systems, ModelKind::QUADRATIC);
  if (areModelsWithinBounds(models, ModelKind::QUADRATIC)) {
    storeModels(functors, image, models);
    return;
  }
  QUARN_LOG(log::LogLevel::INFO) << "Quadratic model failed for image " << image
                                 << ", solving for linear model";
  models = solveAllBands(systems, ModelKind::LINEAR);
  if (areModelsWithinBounds(models, ModelKind::LINEAR)) {
    storeModels(functors, image, models);
    return;
  }
  storeIdentity(functors, image);
  QUARN_LOG(log::LogLevel::INFO) << "Color balance failed for image " << image;
}

// Runs `worker` on `workers` threads, or on the calling one for one.
void runWorkers(std::uint64_t workers, const std::function<void()>& worker) {
  if (workers == 1) {
    worker();
    return;
  }
  std::vector<std::thread> threads;
  threads.reserve(workers);
  // Each thread gets its own copy of `worker`, so results and the index source must be captured by
  // reference, while the current index stays local to the call. The joins below mean that results
  // may be read as soon as runWorkers returns.
  for (std::uint64_t i = 0; i < workers; ++i) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
}

// FAILED sends solveBalance on to the per-image fits; CANCELLED makes it return an empty list.
enum class JointOutcome { SOLVED, FAILED, CANCELLED };

// Every band's models in one solve over all images, a band per worker.
JointOutcome solveJointly(const AbsoluteCorrectionData& data, std::size_t imageCount,
                          const std::vector<double>& exposureFactors,
                          const ColorBalanceParameters& params, std::uint64_t workers,
                          const std::function<bool(float)>& report,
                          std::vector<BalanceFunctor>& functors) {
  std::vector<std::optional<Eigen::VectorXd>> models(functors.size());
  utils::DynamicIndices<std::uint64_t> bands(report, functors.size());
  runWorkers(std::min<std::uint64_t>(workers, functors.size()), [&] {
    std::uint64_t band = 0;
    while (bands.next(band)) {
      models[band] = solveBandJointly(data, band, imageCount, exposureFactors, params.robust,
                                      boundOf(ModelKind::QUADRATIC));
    }
  });
  // Tested before the models, because a cancelled run leaves bands unsolved and would otherwise
  // look like a failure and start the per-image fits.
  if (bands.isCanceled()) return JointOutcome::CANCELLED;
  // All bands are checked before any is moved into its functor. A failure therefore leaves the
  // coefficients at zero, as storeModels needs them for linear models.
  for (const std::optional<Eigen::VectorXd>& model : models) {
    if (!model) return JointOutcome::FAILED;
  }
  for (std::size_t b = 0; b < functors.size(); ++b)
    functors[b].coefficients = std::move(*models[b]);
  return JointOutcome::SOLVED;
}

// Locations two images must share for their ratio to count in pairGains.
constexpr std::size_t kMinSharedLocations = 20;
// Balanced values further apart than this (about 16 %) show different ground (canopy in one
// image where the other shows the road) rather than a step a gain undoes.
constexpr double kMaxPairLogRatio = 0.15;
// The least robust deviation of a pair's log ratios that the outlier test assumes (about 2 %).
constexpr double kMinDeviation = 0.02;

// The median of `values` (reordered); `values` must not be empty.
double medianOf(std::vector<double>& values) {
  // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The mean of the values within three robust deviations of their median and their count
// (`values` is sorted). A mean, not the median, so that slightly other samples of the same
// ground (another pixel type's) move the result only slightly.
std::pair<double, std::size_t> meanWithoutOutliers(std::vector<double>& values) {
  // sorted, so that the sum does not depend on the order the locations were visited in
  std::sort(values.begin(), values.end());
  const double middle = values[values.size() / 2];
  std::vector<double> distances(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) distances[k] = std::abs(values[k] - middle);
  // The factor 1.4826 turns a median distance into a standard deviation for normally distributed
  // values. For -0.01, 0, 0.01, 0.02, 0.14 the median is 0.01 and the median distance 0.01;
  // scaled, that is below 0.02, so the limit is 0.06. The value 0.14 is dropped and the result is
  // 0.005 from 4 values.
  const double limit = 3.0 * std::max(1.4826 * medianOf(distances), kMinDeviation);
  double sum = 0.0;
  std::size_t kept = 0;
  for (const double value : values) {
    if (std::abs(value - middle) > limit) continue;
    sum += value;
    ++kept;
  }
  // `kept` is at least 1, since the median itself is at distance 0.
  return {sum / double(kept), kept};
}

// One gain per image in band `band` that brings the balanced images together where they meet.
// A fit of each image on its own pulls it only towards means that hold its own value, so part
// of its difference to every neighbour stays. For every pair of images seeing common locations,
// the mean log ratio of their corrected values there, without the ratios too large for a gain
// and the outliers; then the log gains whose differences match those means in least squares,
// each pair weighted by its locations kept, with a weak pull towards 1 that fixes the common
// level and keeps an image that meets no other as it is.
std::vector<double> pairGains(const AbsoluteCorrectionData& data, std::uint64_t band,
                              std::size_t imageCount, const BalanceFunctor& functor) {
  std::map<std::pair<std::size_t, std::size_t>, std::vector<double>> ratios;
  std::vector<std::pair<std::size_t, double>> seen;  // image, log of its corrected value
  for (const auto& [location, sample] : data.samples) {
    if (!weightedIn(sample, band)) continue;
    seen.clear();
    for (const ObservationPoint& point : sample.points) {
      if (!usableIn(point, band)) continue;
      const auto image = std::size_t(point.imageId);
      const double value = functor.apply(image, point.values[band], point.imageCoordinates.x(),
                                         point.imageCoordinates.y());
      // A corrected value of zero or less has no logarithm and takes no part in the comparison.
      if (value > 0.0) seen.emplace_back(image, std::log(value));
    }
    // Ordering by image makes the smaller image number come first in each pair, so all ratios of
    // two images land under one key with the same sign.
    std::sort(seen.begin(), seen.end());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      for (std::size_t j = i + 1; j < seen.size(); ++j) {
        const double ratio = seen[i].second - seen[j].second;
        // Values 200 and 180 give 0.105 and count; 200 and 170 give 0.163 and are left out.
        if (std::abs(ratio) <= kMaxPairLogRatio) {
          ratios[{seen[i].first, seen[j].first}].push_back(ratio);
        }
      }
    }
  }
  const auto n = Eigen::Index(imageCount);
  std::vector<Eigen::Triplet<double>> entries;
  Eigen::VectorXd right = Eigen::VectorXd::Zero(n);
  double total = 0.0;
  for (auto& [pair, logs] : ratios) {
    if (logs.size() < kMinSharedLocations) continue;
    // log gain i - log gain j = -step, weighted by the locations kept
    const auto [step, kept] = meanWithoutOutliers(logs);
    const double weight = double(kept);
    const auto i = Eigen::Index(pair.first);
    const auto j = Eigen::Index(pair.second);
    // Triplets at the same position are summed, so each pair simply adds its part of the normal
    // equations. If images 0 and 1 share 100 kept locations with a step of 0.04, the matrix is
    // 100, -100, -100, 100 and the right side -4, 4. The log gains come out near -0.02 and 0.02,
    // which are gains of about 0.98 and 1.02.
    entries.emplace_back(i, i, weight);
    entries.emplace_back(j, j, weight);
    entries.emplace_back(i, j, -weight);
    entries.emplace_back(j, i, -weight);
    right(i) -= weight * step;
    right(j) += weight * step;
    total += weight;
  }
  std::vector<double> gains(imageCount, 1.0);
  // No pair shares enough locations, so there is nothing to even out and the matrix would be all
  // zero.
  if (total == 0.0) return gains;
  // Adding a constant to all log gains changes none of their differences, so without this diagonal
  // term the matrix would be singular. It is scaled by the mean weight per image to stay equally
  // weak for small and large data sets.
  for (Eigen::Index k = 0; k < n; ++k) entries.emplace_back(k, k, 1e-3 * total / double(n));
  Eigen::SparseMatrix<double> normal(n, n);
  normal.setFromTriplets(entries.begin(), entries.end());
  const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(normal);
  if (solver.info() != Eigen::Success) return gains;
  const Eigen::VectorXd logGains = solver.solve(right);
  for (std::size_t k = 0; k < imageCount; ++k) gains[k] = std::exp(logGains(Eigen::Index(k)));
  return gains;
}

// Each image's models fitted on their own to the means of its locations, then scaled by the
// image's pair gain; false when cancelled.
bool solveEachImage(const AbsoluteCorrectionData& data, std::size_t imageCount,
                    const std::vector<double>& exposureFactors,
                    const ColorBalanceParameters& params, std::uint64_t workers,
                    const std::function<bool(float)>& report,
                    std::vector<BalanceFunctor>& functors) {
  std::vector<std::vector<BandSystem>> systems;
  for (std::uint64_t b = 0; b < functors.size(); ++b) {
    systems.push_back(bandSystems(data, b, imageCount, exposureFactors));
  }
  utils::DynamicIndices<std::uint64_t> images(report, imageCount);
  runWorkers(workers, [&] {
    std::uint64_t image = 0;
    while (images.next(image)) solveImage(image, systems, params, functors);
  });
  // Leaves before the gains are computed, since some images would still have zero coefficients.
  if (images.isCanceled()) return false;
  // a band per worker; the images' fits above reported the stage's progress
  std::vector<std::vector<double>> gains(functors.size());
  utils::DynamicIndices<std::uint64_t> bands([](float) { return true; }, functors.size());
  runWorkers(std::min<std::uint64_t>(workers, functors.size()), [&] {
    std::uint64_t band = 0;
    while (bands.next(band)) gains[band] = pairGains(data, band, imageCount, functors[band]);
  });
  // One gain for all bands of an image, the geometric mean of theirs, so that the gains change
  // no image's tint.
  for (std::size_t k = 0; k < imageCount; ++k) {
    // Averaging logarithms gives the geometric mean: band gains of 1.10, 1.00 and 1.00 become one
    // gain of about 1.032.
    double logSum = 0.0;
    for (const std::vector<double>& band : gains) logSum += std::log(band[k]);
    const double gain = std::exp(logSum / double(gains.size()));
    for (BalanceFunctor& functor : functors) {
      // The correction factor is linear in the coefficients, so scaling the whole block scales the
      // corrected value by the same gain at every position.
      functor.coefficients.segment(Eigen::Index(k * kQuadraticParameters),
                                   Eigen::Index(kQuadraticParameters)) *= gain;
    }
  }
  return true;
}

}  // namespace

double BalanceFunctor::apply(std::size_t imageId, double value, double x, double y) const {
  double corrected = value * exposureFactors[imageId];
  const std::int32_t block = modelIndex[imageId];
  // A negative block number marks an image without a model, which gets the exposure factor alone.
  if (block < 0) return corrected;
  const double* c = coefficients.data() + std::size_t(block) * parameterCount;
  // With an exposure factor of 1, c[0] = 1.1, c[1] = 0.1 and the rest zero, a value of 100 at x =
  // 0.5 becomes 100 * 1.15 = 115.
  double factor = c[0] + c[1] * x + c[2] * y;
  if (parameterCount == 6) factor += c[3] * x * x + c[4] * y * y + c[5] * x * y;
  return corrected * factor;
}

// Returns one functor per band, or an empty list when `progress` cancelled the work. Unusable
// input and disabled balancing are reported by exceptions instead.
std::vector<BalanceFunctor> solveBalance(const AbsoluteCorrectionData& data,
                                         const stitching::CameraMap& cameras,
                                         std::uint64_t bandCount,
                                         const ColorBalanceParameters& params,
                                         std::uint64_t threadCount,
                                         const std::function<bool(float)>& progress) {
  if (!params.enable) throw std::logic_error("Color balancing not enabled");
  const utils::StopwatchLogger stopwatch("Color Balance Solving");
  std::vector<BalanceFunctor> functors(bandCount);
  QUARN_LOG(log::LogLevel::INFO) << "Points used to calibrate absolute color correction: "
                                 << data.samples.size();
  if (data.samples.size() < cameras.size()) {
    throw std::runtime_error(
        "Skipping color correction step since there are not enough grid points");
  }
  checkImageIds(data, cameras);
  const std::size_t imageCount = cameras.size();
  // All factors are 1, so the fits and the returned functors leave exposure out of the correction.
  const std::vector<double> exposureFactors(cameras.empty() ? 0 : cameras.rbegin()->first + 1, 1.0);
  QUARN_LOG(log::LogLevel::DEBUG) << "Exposure correction setting ignored";
  for (BalanceFunctor& functor : functors) {
    functor.coefficients = Eigen::VectorXd::Zero(Eigen::Index(imageCount * 6));
    functor.parameterCount = kQuadraticParameters;
    functor.modelIndex.resize(imageCount);
    // Block k belongs to image k. storeModels, storeIdentity and the gain scaling compute their
    // offsets from the image number and depend on this mapping.
    std::iota(functor.modelIndex.begin(), functor.modelIndex.end(), 0);
    functor.exposureFactors = exposureFactors;
  }
  const std::function<bool(float)> report =
      progress ? progress : std::function<bool(float)>([](float) { return true; });
  // No worker would solve nothing and hand back identity functors as a success.
  const std::uint64_t workers = std::max<std::uint64_t>(1, threadCount);
  if (params.globalSolve) {
    switch (solveJointly(data, imageCount, exposureFactors, params, workers, report, functors)) {
      case JointOutcome::SOLVED:
        return functors;
      case JointOutcome::CANCELLED:
        return {};
      case JointOutcome::FAILED:
        QUARN_LOG(log::LogLevel::INFO) << "Solving each image's colour model on its own";
        break;
    }
  }
  if (!solveEachImage(data, imageCount, exposureFactors, params, workers, report, functors))
    return {};
  return functors;
}

std::map<std::uint64_t, double> getExposureFactors(const stitching::CameraMap& cameras,
                                                   unsigned long band) {
  std::map<std::uint64_t, double> factors;
  for (const auto& [id, camera] : cameras) {
    // Disabled cameras get no entry, so they influence neither the reference nor the corrections
    // of the others.
    if (camera->enabled()) factors[id] = camera->bands().at(band).exposureFactor;
  }
  return factors;
}

double getReferenceExposureFactor(const std::map<std::uint64_t, double>& factors) {
  if (factors.empty()) {
    throw stitching::InvalidInputError("A reference exposure needs at least one exposure factor");
  }
  std::vector<double> values;
  for (const auto& entry : factors) values.push_back(entry.second);
  // Picks the median, the upper one for an even count, so a few extreme exposures do not shift the
  // reference. It reorders `values`, which is a local copy.
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

std::vector<double> getExposureCorrections(const std::map<std::uint64_t, double>& factors,
                                           double reference) {
  if (factors.empty()) {
    throw stitching::InvalidInputError("Exposure corrections need at least one exposure factor");
  }
  // The result is indexed by camera id and reaches up to the highest id in `factors`. Ids missing
  // below that keep 1, while ids above it have no entry.
  std::vector<double> corrections(factors.rbegin()->first + 1, 1.0);
  for (const auto& [id, factor] : factors) {
    if (factor == 0.0) {
      QUARN_LOG(log::LogLevel::INFO) << "One image does not have exif data to compute exposure. "
                                        "Exposure corrections not applied.";
      // Corrections already written for lower ids are reset as well, so a band is corrected for
      // all of its images or for none.
      std::fill(corrections.begin(), corrections.end(), 1.0);
      return corrections;
    }
    // With a reference of 4, a factor of 1 gives 2 and a factor of 16 gives 0.5.
    corrections[id] = std::sqrt(reference / factor);
  }
  return corrections;
}

std::vector<std::vector<double>> getExposureCorrectionsForAllBands(
    const stitching::CameraMap& cameras, unsigned long bandCount,
    std::vector<std::vector<double>>& corrections) {
  corrections.resize(bandCount);
  for (unsigned long b = 0; b < bandCount; ++b) {
    const std::map<std::uint64_t, double> factors = getExposureFactors(cameras, b);
    // Each band has its own reference, and a zero factor in one band leaves the corrections of the
    // others in force. If every camera is disabled, the reference lookup throws.
    corrections[b] = getExposureCorrections(factors, getReferenceExposureFactor(factors));
  }
  return corrections;
}

// The template bodies live in this source file, so other sources can link against just the sizes
// instantiated here; a model with another number of coefficients needs its own lines.
template class ColorModel<3>;
template class ColorModel<6>;
template std::set<std::uint64_t> getRobustInliers<3>(const BandSystem&);
template std::set<std::uint64_t> getRobustInliers<6>(const BandSystem&);

}  // namespace quarn::colorbalance
