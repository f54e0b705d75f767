#include "Meridane/bundle/include/bundle/trackCalibration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ios>
#include <limits>
#include <numeric>
#include <utility>
#include <memory>
#include <vector>

#include <ceres/ceres.h>
#include <ceres/rotation.h>
#include <Eigen/Dense>

#include "Common/utils/Log.h"
#include "Meridane/bundle/src/TrackPixelCosts.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/meshResiduals.h"
#include "Meridane/bundle/src/shareOut.h"
#include "Meridane/bundle/src/trackResiduals.h"

namespace quarn::bundle {

namespace {

// A track needs three captures: over two, a free point takes up any lens.
constexpr std::size_t kMinTrackLength = 3;
// Robust loss and the outlier bound on the matches where the block starts, in focal lengths.
constexpr double kRobustLoss = 0.002;
constexpr double kOutlier = 0.006;
// After the first solve, the observations farther from where the block sees them than this
// many times the median distance (some two and a half times the features' spread) are dropped
// and the block solved again, this many times: the matches that hold where the block starts
// lie up to several pixels off, far beyond the features' spread of a third of a pixel, and
// those few pulled k1 by 0.005 and the map's scale by 1 %. At six times the median they still
// moved the scale by 0.1 %.
constexpr double kTrimFactor = 3.0;
constexpr int kTrimPasses = 3;
// How far the terms may go from the description: radial and decentring terms, the principal
// point in focal lengths and the focal length, which a camera database has from the makers'
// figures, a few percent off.
constexpr double kRadialSigma = 0.1;
constexpr double kDecentringSigma = 0.01;
constexpr double kCentreSigma = 0.02;
constexpr double kFocalSigma = 0.05;
constexpr int kMaxIterations = 100;
// The pose adjustment's last solve runs until a step changes the cost or the parameters by
// less; the passes before it only decide which observations to drop.
constexpr double kEndTolerance = 1e-12;
constexpr int kMaxEndIterations = 500;
// Poses the tracks place this many of their scale spreads away are taken to be off: three,
// as a measurement is held to its own uncertainty.
constexpr double kPosesOffSigmas = 3.0;
// Eigenvalues of the normal equations below this share of the largest are directions the
// problem leaves free, rounding's alone.
constexpr double kFreeDirection = 1e-12;

struct Observation {
  std::uint64_t node = 0;
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
  std::uint64_t feature = 0;  // its index among the node's features
};

struct Track {
  std::vector<Observation> observations;
  Eigen::Vector3d point = Eigen::Vector3d::Zero();
};

// Union-find over (camera, feature) keys whose root is the smallest key of its set, so that
// the tracks come out the same whatever the order of the unions.
class KeySets {
 public:
  explicit KeySets(std::size_t size) : m_parent(size) {
    std::iota(m_parent.begin(), m_parent.end(), std::size_t{0});
  }
  std::size_t find(std::size_t key) {
    while (m_parent[key] != key) {
      m_parent[key] = m_parent[m_parent[key]];
      key = m_parent[key];
    }
    return key;
  }
  void unite(std::size_t a, std::size_t b) {
    a = find(a);
    b = find(b);
    if (a == b) return;
    if (b < a) std::swap(a, b);
    m_parent[b] = a;
  }

 private:
  std::vector<std::size_t> m_parent;
};

// Candidates and tracks handed out at a time.
constexpr std::size_t kItemsPerShare = 2048;

bool usable(const graph::NodePayload& camera) {
  return camera.enabled && camera.focalLength > 0.0f;
}

// Whether the match of feature a of camera `from` and feature b of camera `to` holds.
using MatchCheck =
    std::function<bool(std::uint64_t from, std::uint64_t to, std::uint64_t a, std::uint64_t b)>;

// The tracks that the edges' matches between usable cameras chain where `holds` (asked on up to
// `numThreads` threads at once), of at least kMinTrackLength captures, none seen twice by one
// capture.
std::vector<Track> chainTracks(const graph::CameraGraph& graph, const MatchCheck& holds,
                               std::uint64_t numThreads) {
  const auto& nodes = graph.nodes();
  std::vector<std::size_t> offset(nodes.size() + 1, 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    offset[i + 1] = offset[i] + (usable(nodes[i].payload) ? nodes[i].payload.features.size() : 0);
  }
  struct Match {
    std::uint64_t from, to, a, b;
  };
  std::vector<Match> candidates;
  for (const auto& edge : graph.edges()) {
    const graph::NodePayload& first = nodes[edge.from].payload;
    const graph::NodePayload& second = nodes[edge.to].payload;
    if (!usable(first) || !usable(second)) continue;
    // the edge's matches hold its inliers too; an edge that keeps only its inliers gives those
    const auto& matches =
        edge.payload.matches.empty() ? edge.payload.inlierMatches : edge.payload.matches;
    for (const auto& [a, b] : matches) {
      if (a < first.features.size() && b < second.features.size()) {
        candidates.push_back({edge.from, edge.to, a, b});
      }
    }
  }
  std::vector<char> held(candidates.size(), 0);
  forEachItem(candidates.size(), kItemsPerShare, numThreads, [&](std::size_t i) {
    const Match& m = candidates[i];
    held[i] = holds(m.from, m.to, m.a, m.b);
  });
  KeySets sets(offset.back());
  std::vector<bool> matched(offset.back(), false);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!held[i]) continue;
    const std::size_t ka = offset[candidates[i].from] + candidates[i].a;
    const std::size_t kb = offset[candidates[i].to] + candidates[i].b;
    matched[ka] = matched[kb] = true;
    sets.unite(ka, kb);
  }
  std::vector<std::int64_t> trackOf(offset.back(), -1);
  std::vector<Track> all;
  std::vector<bool> repeated;
  for (std::size_t node = 0; node < nodes.size(); ++node) {
    for (std::size_t key = offset[node]; key < offset[node + 1]; ++key) {
      if (!matched[key]) continue;
      const std::size_t root = sets.find(key);
      if (trackOf[root] < 0) {
        trackOf[root] = static_cast<std::int64_t>(all.size());
        all.emplace_back();
        repeated.push_back(false);
      }
      const auto t = static_cast<std::size_t>(trackOf[root]);
      const features::Feature& f = nodes[node].payload.features[key - offset[node]];
      if (!all[t].observations.empty() && all[t].observations.back().node == node) {
        repeated[t] = true;
      }
      all[t].observations.push_back({node, Eigen::Vector2d(f.x, f.y), key - offset[node]});
    }
  }
  std::vector<Track> tracks;
  for (std::size_t t = 0; t < all.size(); ++t) {
    if (!repeated[t] && all[t].observations.size() >= kMinTrackLength) {
      tracks.push_back(std::move(all[t]));
    }
  }
  return tracks;
}

// The point nearest every ray of the track in the least-squares sense, through the lens
// terms found so far; false when the rays are close to parallel.
bool triangulate(const graph::CameraGraph& graph, Track& track) {
  Eigen::Matrix3d a = Eigen::Matrix3d::Zero();
  Eigen::Vector3d b = Eigen::Vector3d::Zero();
  for (const Observation& o : track.observations) {
    const graph::NodePayload& camera = graph.nodes()[o.node].payload;
    const Eigen::Vector3d ray =
        camera.orientation *
        pixelRay(camera, static_cast<float>(o.pixel.x()), static_cast<float>(o.pixel.y()));
    const Eigen::Matrix3d across = Eigen::Matrix3d::Identity() - ray * ray.transpose();
    a += across;
    b += across * camera.position;
  }
  const Eigen::Vector3d spread = Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(a).eigenvalues();
  if (!(spread.x() > 1e-6 * spread.z())) return false;
  track.point = a.ldlt().solve(b);
  return track.point.allFinite();
}

// The pull of a pose's centre towards the camera's initial position.
struct PosePositionPrior {
  detail::LocationPrior prior;

  template <typename T>
  bool operator()(const T* pose, T* residual) const {
    return prior(pose + 3, residual);
  }
};

struct TrackLensPrior {
  template <typename T>
  bool operator()(const T* lens, T* residual) const {
    residual[0] = lens[0] / T(kRadialSigma);
    residual[1] = lens[1] / T(kRadialSigma);
    residual[2] = lens[2] / T(kDecentringSigma);
    residual[3] = lens[3] / T(kDecentringSigma);
    residual[4] = lens[4] / T(kCentreSigma);
    residual[5] = lens[5] / T(kCentreSigma);
    residual[6] = lens[6] / T(kFocalSigma);
    return true;
  }
};

// k1, k2, p1, p2, the principal point offset and the focal length change, as TrackPixelError
// takes them.
using Lens = std::array<double, detail::kTrackLensTerms>;

Lens termsOf(const graph::LensCorrection& correction) {
  return {correction.radial.x(),       correction.radial.y(),       correction.decentring.x(),
          correction.decentring.y(),   correction.centreOffset.x(), correction.centreOffset.y(),
          correction.focalChange};
}

graph::LensCorrection correctionOf(const Lens& lens) {
  graph::LensCorrection correction;
  correction.radial = {lens[0], lens[1]};
  correction.decentring = {lens[2], lens[3]};
  correction.centreOffset = {lens[4], lens[5]};
  correction.focalChange = lens[6];
  return correction;
}

// Whether the block's solves calibrate its lenses or hold them; holding them, they adjust the
// poses alone, to the end.
enum class Lenses { SOLVED, HELD };

struct Block {
  std::vector<detail::TrackPose> poses;  // per node
  std::map<std::uint64_t, Lens> lenses;
  Lens none{};  // the lens of cameras already calibrated, held constant
};

double* lensOf(Block& block, const graph::NodePayload& camera) {
  if (camera.uncalibratedLens == 0) return block.none.data();
  return block.lenses.at(camera.uncalibratedLens).data();
}

detail::TrackPixelError pixelError(const graph::NodePayload& camera, const Observation& o) {
  return {o.pixel, camera.orientation.conjugate().toRotationMatrix(),
          camera.principalPoint.cast<double>(), camera.focalLength};
}

// The residuals of the tracks as the block sees them, their costs worked out by `costs`, the
// pull of the cameras to their initial positions and of the lenses to their descriptions.
void addTracks(const graph::CameraGraph& graph, double locationPriorFactor, Block& block,
               Lenses lenses, std::vector<Track>& tracks, detail::TrackPixelCosts& costs,
               ceres::Problem& problem) {
  const auto& nodes = graph.nodes();
  // one loss per camera, which the problem owns once: a loss per observation scattered over
  // the heap costs the solver a cache miss per residual
  std::vector<ceres::LossFunction*> losses(nodes.size(), nullptr);
  for (Track& track : tracks) {
    for (const Observation& o : track.observations) {
      const graph::NodePayload& camera = nodes[o.node].payload;
      double* pose = block.poses[o.node].data();
      double* lens = lensOf(block, camera);
      const bool lensFree = lenses == Lenses::SOLVED && lens != block.none.data();
      ceres::LossFunction*& loss = losses[o.node];
      if (loss == nullptr) loss = new ceres::HuberLoss(kRobustLoss * camera.focalLength);
      problem.AddResidualBlock(
          costs.add(pixelError(camera, o), pose, track.point.data(), lens, lensFree), loss, pose,
          track.point.data(), lens);
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!problem.HasParameterBlock(block.poses[i].data())) continue;
    problem.AddResidualBlock(
        new ceres::AutoDiffCostFunction<PosePositionPrior, 3, 6>(new PosePositionPrior{
            {nodes[i].payload.initialPosition, locationPriorFactor}}),
        nullptr, block.poses[i].data());
  }
  for (auto& [id, lens] : block.lenses) {
    if (!problem.HasParameterBlock(lens.data())) continue;
    problem.AddResidualBlock(
        new ceres::AutoDiffCostFunction<TrackLensPrior, 7, 7>(new TrackLensPrior), nullptr,
        lens.data());
  }
  if (problem.HasParameterBlock(block.none.data())) {
    problem.SetParameterBlockConstant(block.none.data());
  }
}

// Solves the problem from a trust region of `radius` (none: Ceres' default) and returns the one
// the solve ended with.
double solve(ceres::Problem& problem, std::size_t tracks, bool toTheEnd,
             std::optional<double> radius) {
  ceres::Solver::Options options;
  if (radius) options.initial_trust_region_radius = *radius;
  options.linear_solver_type = ceres::DENSE_SCHUR;
  // The solver's threads sum the cost, the gradient and the reduced matrix in the order they
  // finish, so the lens's last bits, and the map's with them, would follow the thread count:
  // the observations' costs are worked out on the run's threads ahead of it (TrackPixelCosts).
  options.num_threads = 1;
  options.max_num_iterations = kMaxIterations;
  options.logging_type = ceres::SILENT;
  if (toTheEnd) {
    // A bend of the whole block costs the tracks little, and at the default tolerances the
    // solve stopped with most of a bend of 0.5 % left. Solving every pass so took the survey
    // of 56 frames 44 s instead of 26.
    options.function_tolerance = kEndTolerance;
    options.parameter_tolerance = kEndTolerance;
    options.gradient_tolerance = 0.0;
    options.max_num_iterations = kMaxEndIterations;
  }
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
  QUARN_LOG(log::LogLevel::INFO) << "Track adjustment: " << tracks << " tracks, cost "
                                 << summary.initial_cost << " -> " << summary.final_cost << " in "
                                 << summary.iterations.size() << " iterations";
  return summary.iterations.empty() ? options.initial_trust_region_radius
                                    : summary.iterations.back().trust_region_radius;
}

// How far, in pixels, the block sees the track's point from the observation; infinite where
// the point lies behind the camera.
double offBy(const graph::CameraGraph& graph, Block& block, const Track& track,
             const Observation& o) {
  const graph::NodePayload& camera = graph.nodes()[o.node].payload;
  std::array<double, 2> r{};
  if (!pixelError(camera, o)(block.poses[o.node].data(), track.point.data(),
                             lensOf(block, camera), r.data())) {
    return std::numeric_limits<double>::infinity();
  }
  return std::hypot(r[0], r[1]);
}

// Whether the point of a match's two rays lies within the outlier bound of both features, the
// block as it starts. Every match is checked so, not only the homography's inliers: those leave
// out the matches that the relief and the lens carry farthest from one plane, and the tracks
// left lean the lens towards none.
bool holdsAtStart(const graph::CameraGraph& graph, Block& block, std::uint64_t from,
                  std::uint64_t to, std::uint64_t a, std::uint64_t b) {
  Track pair;
  for (const auto& [node, feature] : {std::pair{from, a}, std::pair{to, b}}) {
    const features::Feature& f = graph.nodes()[node].payload.features[feature];
    pair.observations.push_back({node, Eigen::Vector2d(f.x, f.y)});
  }
  if (!triangulate(graph, pair)) return false;
  return std::all_of(pair.observations.begin(), pair.observations.end(), [&](const auto& o) {
    return offBy(graph, block, pair, o) < kOutlier * graph.nodes()[o.node].payload.focalLength;
  });
}

// The pixel distances at which the block sees the tracks' observations, track by track.
std::vector<std::vector<double>> offsets(const graph::CameraGraph& graph, Block& block,
                                         const std::vector<Track>& tracks,
                                         std::uint64_t numThreads) {
  std::vector<std::vector<double>> distances(tracks.size());
  forEachItem(tracks.size(), kItemsPerShare, numThreads, [&](std::size_t t) {
    for (const Observation& o : tracks[t].observations) {
      distances[t].push_back(offBy(graph, block, tracks[t], o));
    }
  });
  return distances;
}

double median(const std::vector<std::vector<double>>& distances) {
  std::vector<double> all;
  for (const auto& track : distances) all.insert(all.end(), track.begin(), track.end());
  if (all.empty()) return 0.0;
  const auto middle = all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2);
  std::nth_element(all.begin(), middle, all.end());
  return *middle;
}

// How far off an observation may lie: the outlier bound that each match was held to, or
// kTrimFactor times the median distance of them all.
enum class Bound { MATCHES, MEDIAN };

// Drops the observations that the block sees at the bound or farther off, and the tracks left
// too short.
void dropOutliers(const graph::CameraGraph& graph, Block& block, std::vector<Track>& tracks,
                  std::uint64_t numThreads, Bound bound) {
  const std::vector<std::vector<double>> distances = offsets(graph, block, tracks, numThreads);
  const double medianBoundPx = kTrimFactor * median(distances);
  std::vector<Track> kept;
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    Track trimmed;
    trimmed.point = tracks[t].point;
    for (std::size_t k = 0; k < tracks[t].observations.size(); ++k) {
      const Observation& o = tracks[t].observations[k];
      const double boundPx = bound == Bound::MEDIAN
                                 ? medianBoundPx
                                 : kOutlier * graph.nodes()[o.node].payload.focalLength;
      if (distances[t][k] < boundPx) trimmed.observations.push_back(o);
    }
    if (trimmed.observations.size() >= kMinTrackLength) kept.push_back(std::move(trimmed));
  }
  tracks = std::move(kept);
}

// The normal equations of the problem where it stands over the columns of the cameras'
// rotations and positions (in camera order) and the lenses, the tracks' points eliminated;
// with the variance of its residuals.
struct ReducedNormals {
  Eigen::MatrixXd matrix;
  double variance = std::numeric_limits<double>::quiet_NaN();
};

ReducedNormals reducedNormals(ceres::Problem& problem, Block& block, std::vector<Track>& tracks) {
  // The rows come as the residuals were added, track by track, then the priors.
  ceres::Problem::EvaluateOptions options;
  std::vector<double*>& blocks = options.parameter_blocks;
  for (detail::TrackPose& pose : block.poses) {
    if (problem.HasParameterBlock(pose.data())) blocks.push_back(pose.data());
  }
  int columns = static_cast<int>(detail::TrackPose::RowsAtCompileTime * blocks.size());
  for (auto& [id, lens] : block.lenses) {
    if (!problem.HasParameterBlock(lens.data())) continue;
    blocks.push_back(lens.data());
    columns += static_cast<int>(lens.size());
  }
  const int m = columns;
  for (Track& track : tracks) blocks.push_back(track.point.data());
  double cost = 0.0;
  ceres::CRSMatrix jacobian;
  problem.Evaluate(options, &cost, nullptr, nullptr, &jacobian);

  ReducedNormals normals{Eigen::MatrixXd::Zero(m, m)};
  Eigen::MatrixXd& reduced = normals.matrix;
  Eigen::MatrixXd across = Eigen::MatrixXd::Zero(m, 3);  // the current point's coupling
  std::vector<int> touched;
  std::vector<bool> isTouched(static_cast<std::size_t>(m), false);
  Eigen::Matrix3d own = Eigen::Matrix3d::Zero();
  int point = -1;
  const auto eliminate = [&] {
    if (point >= 0) {
      const Eigen::Matrix3d inverse = own.inverse();
      for (const int i : touched) {
        for (const int j : touched) {
          reduced(i, j) -= across.row(i) * inverse * across.row(j).transpose();
        }
      }
    }
    for (const int i : touched) {
      across.row(i).setZero();
      isTouched[static_cast<std::size_t>(i)] = false;
    }
    touched.clear();
    own.setZero();
  };
  std::vector<std::pair<int, double>> cameraPart;
  Eigen::Vector3d pointPart;
  for (int r = 0; r < jacobian.num_rows; ++r) {
    cameraPart.clear();
    pointPart.setZero();
    int rowPoint = -1;
    for (int k = jacobian.rows[static_cast<std::size_t>(r)];
         k < jacobian.rows[static_cast<std::size_t>(r) + 1]; ++k) {
      const int c = jacobian.cols[static_cast<std::size_t>(k)];
      const double v = jacobian.values[static_cast<std::size_t>(k)];
      if (c < m) {
        cameraPart.emplace_back(c, v);
      } else {
        rowPoint = (c - m) / 3;
        pointPart[(c - m) % 3] = v;
      }
    }
    if (rowPoint != point) {
      eliminate();
      point = rowPoint;
    }
    for (const auto& [i, a] : cameraPart) {
      for (const auto& [j, b] : cameraPart) reduced(i, j) += a * b;
    }
    if (rowPoint < 0) continue;
    own += pointPart * pointPart.transpose();
    for (const auto& [i, a] : cameraPart) {
      if (!isTouched[static_cast<std::size_t>(i)]) {
        isTouched[static_cast<std::size_t>(i)] = true;
        touched.push_back(i);
      }
      across.row(i) += a * pointPart.transpose();
    }
  }
  eliminate();
  const double freedom = static_cast<double>(jacobian.num_rows - jacobian.num_cols);
  if (freedom > 0.0) normals.variance = 2.0 * cost / freedom;
  return normals;
}

// g' N^-1 g over the directions that the normals `n` pin: those they leave free (cameras on one
// line may all turn about it) hold none of a bend, yet inverted through rounding they swamped
// it, and the lens's verdict then hung on the last bits of the Jacobian.
double varianceAlong(const Eigen::MatrixXd& n, const Eigen::VectorXd& g) {
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(n);
  if (eigen.info() != Eigen::Success) return std::numeric_limits<double>::quiet_NaN();
  const Eigen::VectorXd& values = eigen.eigenvalues();
  const Eigen::VectorXd along = eigen.eigenvectors().transpose() * g;
  const double pinned = kFreeDirection * values.maxCoeff();
  double variance = 0.0;
  for (Eigen::Index i = 0; i < values.size(); ++i) {
    if (values[i] > pinned) variance += along[i] * along[i] / values[i];
  }
  return variance;
}

// The standard deviations of the map's scale where the problem stands: the block's own (its
// lenses held) and what the lenses add to it.
struct ScaleSigmas {
  double block = std::numeric_limits<double>::quiet_NaN();
  double lensAdds = std::numeric_limits<double>::quiet_NaN();
};

// Over nadir frames a radial term trades against a bend of the whole block: each camera tilted
// towards the block's middle by an angle that grows with its distance from it, which the GPS
// cannot see and which moves the ground under every camera by that angle times its height, as
// a change of scale would. So the spread of that bend (the tilts' slope over the distances
// times the cameras' mean height over the tracks' points) with the lens held, which strips
// joined by a narrow overlap leave large whatever the lens, and what freeing the lens adds to
// it; from the normal equations with the points eliminated; NaN where they do not hold it.
// With the lenses held, their columns are empty and nothing is added.
ScaleSigmas mapScaleSigmas(const graph::CameraGraph& graph, ceres::Problem& problem, Block& block,
                           std::vector<Track>& tracks, Lenses lenses) {
  const ReducedNormals normals = reducedNormals(problem, block, tracks);
  std::vector<std::size_t> cameras;
  Eigen::Vector2d middle = Eigen::Vector2d::Zero();
  for (std::size_t i = 0; i < block.poses.size(); ++i) {
    if (!problem.HasParameterBlock(block.poses[i].data())) continue;
    cameras.push_back(i);
    middle += block.poses[i].segment<2>(3);
  }
  double height = 0.0;
  std::size_t observations = 0;
  for (const Track& track : tracks) {
    for (const Observation& o : track.observations) {
      height += block.poses[o.node][5] - track.point.z();
      ++observations;
    }
  }
  if (cameras.empty() || observations == 0) return {};
  middle /= static_cast<double>(cameras.size());
  height /= static_cast<double>(observations);
  double spread = 0.0;
  for (const std::size_t i : cameras) {
    spread += (block.poses[i].segment<2>(3) - middle).squaredNorm();
  }

  // The slope's gradient over each camera's rotation (world frame): a small turn w moves its
  // view axis a by w x a.
  Eigen::VectorXd gradient = Eigen::VectorXd::Zero(normals.matrix.rows());
  for (std::size_t k = 0; k < cameras.size(); ++k) {
    const std::size_t i = cameras[k];
    const Eigen::Vector3d start = graph.nodes()[i].payload.orientation * Eigen::Vector3d::UnitZ();
    Eigen::Vector3d axis;
    ceres::AngleAxisRotatePoint(block.poses[i].data(), start.data(), axis.data());
    const Eigen::Vector2d weight = height * (block.poses[i].segment<2>(3) - middle) / spread;
    gradient.segment<3>(6 * static_cast<Eigen::Index>(k))
        << -weight.y() * axis.z(), weight.x() * axis.z(), weight.y() * axis.x() - weight.x() * axis.y();
  }
  // The bend's variance with the lens free less that with the lens held: what the lens adds.
  const Eigen::Index cameraColumns = 6 * static_cast<Eigen::Index>(cameras.size());
  if (!(spread > 0.0)) return {};
  const double held = varianceAlong(normals.matrix.topLeftCorner(cameraColumns, cameraColumns),
                                    gradient.head(cameraColumns));
  const double blockSigma = std::sqrt(normals.variance * std::max(held, 0.0));
  if (lenses == Lenses::HELD) return {blockSigma, 0.0};
  const double added = varianceAlong(normals.matrix, gradient) - held;
  return {blockSigma, std::sqrt(normals.variance * std::max(added, 0.0))};
}

// The block's tracks, solved with its poses (and lenses): chained from the matches that hold
// where the block starts, then the observations far off dropped between solves (holding the
// lenses, the last solve runs to the end). The problem is the last solve's.
struct SolvedBlock {
  std::vector<Track> tracks;
  std::unique_ptr<detail::TrackPixelCosts> costs;  // the problem's, so declared before it
  std::unique_ptr<ceres::Problem> problem;
};

void addStartingPoses(const graph::CameraGraph& graph, Block& block) {
  for (const auto& node : graph.nodes()) {
    block.poses.push_back(
        (detail::TrackPose() << Eigen::Vector3d::Zero(), node.payload.position).finished());
  }
}

// The tracks of the matches that hold where the block starts.
std::vector<Track> tracksHoldingAtStart(const graph::CameraGraph& graph, Block& block,
                                        std::uint64_t numThreads) {
  return chainTracks(
      graph, [&](std::uint64_t from, std::uint64_t to, std::uint64_t a, std::uint64_t b) {
        return holdsAtStart(graph, block, from, to, a, b);
      },
      numThreads);
}

// The tracks chained earlier, their features where they lie now, the cameras no longer usable
// left out.
std::vector<Track> tracksOf(const graph::CameraGraph& graph, const TrackFeatures& chained) {
  std::vector<Track> tracks;
  for (const auto& features : chained) {
    Track track;
    for (const auto& [node, index] : features) {
      const graph::NodePayload& camera = graph.nodes().at(node).payload;
      if (!usable(camera)) continue;
      const features::Feature& f = camera.features.at(index);
      track.observations.push_back({node, Eigen::Vector2d(f.x, f.y), index});
    }
    if (track.observations.size() >= kMinTrackLength) tracks.push_back(std::move(track));
  }
  return tracks;
}

SolvedBlock solveOnTracks(const graph::CameraGraph& graph, double locationPriorFactor,
                          Block& block, Lenses lenses, std::uint64_t numThreads,
                          const std::optional<TrackFeatures>& chained = std::nullopt) {
  addStartingPoses(graph, block);
  SolvedBlock solved;
  std::vector<Track>& tracks = solved.tracks;
  tracks = chained ? tracksOf(graph, *chained) : tracksHoldingAtStart(graph, block, numThreads);
  std::vector<char> placed(tracks.size(), 0);
  forEachItem(tracks.size(), kItemsPerShare, numThreads,
              [&](std::size_t t) { placed[t] = triangulate(graph, tracks[t]); });
  std::vector<Track> triangulated;
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    if (placed[t]) triangulated.push_back(std::move(tracks[t]));
  }
  tracks = std::move(triangulated);
  std::optional<double> radius;
  const auto solveAll = [&](bool last) {
    solved.problem.reset();
    solved.costs = std::make_unique<detail::TrackPixelCosts>(numThreads);
    ceres::Problem::Options options;
    options.evaluation_callback = solved.costs.get();
    solved.problem = std::make_unique<ceres::Problem>(options);
    addTracks(graph, locationPriorFactor, block, lenses, tracks, *solved.costs, *solved.problem);
    if (lenses == Lenses::HELD) {
      for (auto& [id, lens] : block.lenses) {
        if (solved.problem->HasParameterBlock(lens.data())) {
          solved.problem->SetParameterBlockConstant(lens.data());
        }
      }
    }
    const double ended =
        solve(*solved.problem, tracks.size(), last && lenses == Lenses::HELD, radius);
    // A pose pass after trimming starts where the last one ended; from the default region it
    // spent its first iterations widening it again (the 56-frame survey's: 18/3/3/14 against
    // 18/2/2/3). The lens passes keep the default: carried over, the lens ended elsewhere along
    // its trade with the block's shape, and at 40 % side overlap with pincushion distortion and
    // GPS of 3 m the map moved from 1.79 to 2.02 GSD.
    if (lenses == Lenses::HELD) radius = ended;
  };
  // Each match was checked on its own, and a track that chains a mismatch (a texture that
  // repeats across a join) can put its point hundreds of pixels from some of its observations:
  // those go before the first solve. Left in, they bent that solve where the block is held
  // least, at the joins of strips that share little ground, and the trimming after it then
  // dropped the joins' observations (at 10 % side overlap 264 of the 407 tracks across the
  // strips), leaving the strips free to turn about their lines; one seen behind its camera
  // made the whole solve fail.
  dropOutliers(graph, block, tracks, numThreads, Bound::MATCHES);
  if (tracks.empty()) return solved;
  solveAll(false);
  for (int pass = 0; pass < kTrimPasses && !tracks.empty(); ++pass) {
    dropOutliers(graph, block, tracks, numThreads, Bound::MEDIAN);
    solveAll(pass + 1 == kTrimPasses);
  }
  return solved;
}

// How far the solved poses move the map's scale from the cameras' present poses: the scale of
// the least-squares similarity between the points where their view axes meet the tracks' mean
// level, after against before, less one. It follows both the centres' spacing and a bend of the
// block, which moves the ground under every camera as a change of scale would.
double mapScaleMove(const graph::CameraGraph& graph, const ceres::Problem& problem,
                    const Block& block, const std::vector<Track>& tracks) {
  double level = 0.0;
  for (const Track& track : tracks) level += track.point.z();
  level /= static_cast<double>(tracks.size());
  std::vector<Eigen::Vector2d> before;
  std::vector<Eigen::Vector2d> after;
  const auto onLevel = [level](const Eigen::Vector3d& centre, const Eigen::Vector3d& axis) {
    return Eigen::Vector2d((centre + axis * (level - centre.z()) / axis.z()).head<2>());
  };
  for (std::size_t i = 0; i < block.poses.size(); ++i) {
    const detail::TrackPose& pose = block.poses[i];
    if (!problem.HasParameterBlock(pose.data())) continue;
    const graph::NodePayload& camera = graph.nodes()[i].payload;
    const Eigen::Vector3d axis = camera.orientation * Eigen::Vector3d::UnitZ();
    Eigen::Vector3d turned;
    ceres::AngleAxisRotatePoint(pose.data(), axis.data(), turned.data());
    if (!(std::abs(axis.z()) > 0.0 && std::abs(turned.z()) > 0.0)) continue;
    before.push_back(onLevel(camera.position, axis));
    after.push_back(onLevel(pose.tail<3>(), turned));
  }
  if (before.size() < 2) return std::numeric_limits<double>::quiet_NaN();
  Eigen::Vector2d middleBefore = Eigen::Vector2d::Zero();
  Eigen::Vector2d middleAfter = Eigen::Vector2d::Zero();
  for (std::size_t k = 0; k < before.size(); ++k) {
    middleBefore += before[k];
    middleAfter += after[k];
  }
  middleBefore /= static_cast<double>(before.size());
  middleAfter /= static_cast<double>(after.size());
  // as complex numbers, the similarity's scale times its turn is sum(b' conj(a')) / sum(|a'|^2)
  double real = 0.0;
  double imaginary = 0.0;
  double spread = 0.0;
  for (std::size_t k = 0; k < before.size(); ++k) {
    const Eigen::Vector2d a = before[k] - middleBefore;
    const Eigen::Vector2d b = after[k] - middleAfter;
    real += b.x() * a.x() + b.y() * a.y();
    imaginary += b.y() * a.x() - b.x() * a.y();
    spread += a.squaredNorm();
  }
  if (!(spread > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  return std::hypot(real, imaginary) / spread - 1.0;
}

Block startingBlock(const graph::CameraGraph& graph) {
  Block block;
  for (const auto& node : graph.nodes()) {
    const graph::NodePayload& camera = node.payload;
    if (!usable(camera) || camera.uncalibratedLens == 0) continue;
    block.lenses.emplace(camera.uncalibratedLens, termsOf(camera.lensCorrection));
  }
  return block;
}

}  // namespace

TrackFeatures chainTrackFeatures(const graph::CameraGraph& graph, std::uint64_t numThreads) {
  Block block = startingBlock(graph);
  addStartingPoses(graph, block);
  TrackFeatures chained;
  for (const Track& track : tracksHoldingAtStart(graph, block, numThreads)) {
    auto& features = chained.emplace_back();
    for (const Observation& o : track.observations) features.emplace_back(o.node, o.feature);
  }
  return chained;
}

std::map<std::uint64_t, TrackLensEstimate> calibrateLensesOnTracks(graph::CameraGraph& graph,
                                                                   double locationPriorFactor,
                                                                   double maxScaleSigma,
                                                                   std::uint64_t numThreads) {
  std::map<std::uint64_t, TrackLensEstimate> estimates;
  Block block = startingBlock(graph);
  if (block.lenses.empty()) return estimates;

  const auto& nodes = graph.nodes();
  SolvedBlock solved =
      solveOnTracks(graph, locationPriorFactor, block, Lenses::SOLVED, numThreads);
  std::vector<Track>& tracks = solved.tracks;
  double scaleSigma = std::numeric_limits<double>::quiet_NaN();
  if (!tracks.empty()) {
    scaleSigma = mapScaleSigmas(graph, *solved.problem, block, tracks, Lenses::SOLVED).lensAdds;
  }

  for (auto& [id, lens] : block.lenses) {
    TrackLensEstimate& estimate = estimates[id];
    estimate.lens = correctionOf(lens);
    estimate.scaleSigma = scaleSigma;
    for (const Track& track : tracks) {
      const auto seen = [&](const Observation& o) {
        return nodes[o.node].payload.uncalibratedLens == id;
      };
      if (std::any_of(track.observations.begin(), track.observations.end(), seen)) {
        ++estimate.tracks;
      }
    }
    estimate.accepted = estimate.scaleSigma <= maxScaleSigma;
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Lens " << id << " on " << estimate.tracks << " tracks: k1 " << lens[0] << ", k2 "
        << lens[1] << ", p1 " << lens[2] << ", p2 " << lens[3] << ", principal point offset "
        << lens[4] << ", " << lens[5] << " focal lengths, focal length " << std::showpos
        << 100.0 * lens[6] << std::noshowpos << " %; the map's scale within "
        << 100.0 * estimate.scaleSigma << " %"
        << (estimate.accepted ? ", taken" : ", not taken: the lens stays as described");
  }
  for (auto& node : graph.nodes()) {
    graph::NodePayload& camera = node.payload;
    const auto found = estimates.find(camera.uncalibratedLens);
    if (camera.uncalibratedLens == 0 || found == estimates.end()) continue;
    camera.lensCorrection = found->second.accepted ? found->second.lens : graph::LensCorrection();
  }
  return estimates;
}

std::uint64_t adjustPosesOnTracks(graph::CameraGraph& graph, double locationPriorFactor,
                                  double maxScaleSigma, double maxScaleMove,
                                  std::uint64_t numThreads,
                                  const std::optional<TrackFeatures>& chained) {
  Block block = startingBlock(graph);
  SolvedBlock solved =
      solveOnTracks(graph, locationPriorFactor, block, Lenses::HELD, numThreads, chained);
  if (solved.tracks.empty()) return 0;
  const double scaleSigma =
      mapScaleSigmas(graph, *solved.problem, block, solved.tracks, Lenses::HELD).block;
  const double scaleMove = mapScaleMove(graph, *solved.problem, block, solved.tracks);
  // Through lenses all known the tracks' poses are the images' own verdict, so where they pin
  // the scale loosely they still overrule poses they place many spreads away: over three strips
  // at 100 m joined by 10 % of their width, the faces' adjustment bent the block by 1.9 % (the
  // map 3.6 % large) where the tracks' spread was 0.34 %.
  const bool anyMove = std::isinf(maxScaleMove);
  const bool presentPosesOff = anyMove && std::abs(scaleMove) > kPosesOffSigmas * scaleSigma;
  const bool taken = (scaleSigma <= maxScaleSigma || presentPosesOff) &&
                     (anyMove || std::abs(scaleMove) <= maxScaleMove);
  QUARN_LOG(log::LogLevel::NOTICE)
      << "Poses on " << solved.tracks.size() << " tracks: the map's scale within "
      << 100.0 * scaleSigma << " %, moved by " << 100.0 * scaleMove << " %"
      << (taken ? ", taken" : ", not taken");
  if (!taken) return 0;
  std::uint64_t moved = 0;
  for (std::size_t i = 0; i < graph.nodes().size(); ++i) {
    const detail::TrackPose& pose = block.poses[i];
    if (!solved.problem->HasParameterBlock(pose.data())) continue;
    graph::NodePayload& camera = graph.nodes()[i].payload;
    const Eigen::Vector3d turn = pose.head<3>();
    const double angle = turn.norm();
    if (angle > 0.0) {
      camera.orientation =
          (Eigen::AngleAxisd(angle, turn / angle) * camera.orientation).normalized();
    }
    camera.position = pose.tail<3>();
    ++moved;
  }
  return moved;
}

}  // namespace quarn::bundle
