#include "Meridane/bundle/include/bundle/trackCalibration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include <ceres/ceres.h>
#include <ceres/rotation.h>
#include <Eigen/Dense>

#include "Common/utils/Log.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/meshResiduals.h"

namespace quarn::bundle {

namespace {

// A track needs three captures: over two, a free point takes up any lens.
constexpr std::size_t kMinTrackLength = 3;
// Robust loss and the outlier bound, on the matches where the block starts and after the
// first solve, in focal lengths.
constexpr double kRobustLoss = 0.002;
constexpr double kOutlier = 0.006;
// How far the terms may go from none: radial and decentring terms, and the principal point
// in focal lengths.
constexpr double kRadialSigma = 0.1;
constexpr double kDecentringSigma = 0.01;
constexpr double kCentreSigma = 0.02;
constexpr int kMaxIterations = 100;
// A lens is solved for when, where the block starts, the tracks pin its 2 k1 + k2 within this
// many times the bound: solving seldom tightens it by more.
constexpr double kScreening = 2.0;

struct Observation {
  std::uint64_t node = 0;
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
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

bool usable(const graph::NodePayload& camera) {
  return camera.enabled && camera.focalLength > 0.0f;
}

// Whether the match of feature a of camera `from` and feature b of camera `to` holds.
using MatchCheck =
    std::function<bool(std::uint64_t from, std::uint64_t to, std::uint64_t a, std::uint64_t b)>;

// The tracks that the edges' matches between usable cameras chain where `holds`, of at least
// kMinTrackLength captures, none seen twice by one capture.
std::vector<Track> chainTracks(const graph::CameraGraph& graph, const MatchCheck& holds) {
  const auto& nodes = graph.nodes();
  std::vector<std::size_t> offset(nodes.size() + 1, 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    offset[i + 1] = offset[i] + (usable(nodes[i].payload) ? nodes[i].payload.features.size() : 0);
  }
  KeySets sets(offset.back());
  std::vector<bool> matched(offset.back(), false);
  for (const auto& edge : graph.edges()) {
    const graph::NodePayload& first = nodes[edge.from].payload;
    const graph::NodePayload& second = nodes[edge.to].payload;
    if (!usable(first) || !usable(second)) continue;
    // the edge's matches hold its inliers too; an edge that keeps only its inliers gives those
    const auto& matches =
        edge.payload.matches.empty() ? edge.payload.inlierMatches : edge.payload.matches;
    for (const auto& [a, b] : matches) {
      if (a >= first.features.size() || b >= second.features.size()) continue;
      if (!holds(edge.from, edge.to, a, b)) continue;
      const std::size_t ka = offset[edge.from] + a;
      const std::size_t kb = offset[edge.to] + b;
      matched[ka] = matched[kb] = true;
      sets.unite(ka, kb);
    }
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
      all[t].observations.push_back({node, Eigen::Vector2d(f.x, f.y)});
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

// A feature seen through a camera: its pose as a rotation (angle-axis, world frame) applied
// to the starting orientation and a centre; its lens's terms k1, k2, p1, p2 and principal
// point offset in focal lengths.
struct TrackPixelError {
  Eigen::Vector2d pixel;
  Eigen::Matrix3d cameraFromWorld;  // the starting orientation's inverse
  Eigen::Vector2d centre;
  double focal;

  template <typename T>
  bool operator()(const T* rotation, const T* position, const T* point, const T* lens,
                  T* residual) const {
    const T offset[3] = {point[0] - position[0], point[1] - position[1], point[2] - position[2]};
    const T back[3] = {-rotation[0], -rotation[1], -rotation[2]};
    T turned[3];
    ceres::AngleAxisRotatePoint(back, offset, turned);
    T c[3];
    for (int i = 0; i < 3; ++i) {
      c[i] = T(cameraFromWorld(i, 0)) * turned[0] + T(cameraFromWorld(i, 1)) * turned[1] +
             T(cameraFromWorld(i, 2)) * turned[2];
    }
    if (!(c[2] > T(0.0))) return false;
    const T x = c[0] / c[2];
    const T y = c[1] / c[2];
    const T r2 = x * x + y * y;
    const T radial = T(1.0) + lens[0] * r2 + lens[1] * r2 * r2;
    const T xd = x * radial + T(2.0) * lens[2] * x * y + lens[3] * (r2 + T(2.0) * x * x);
    const T yd = y * radial + lens[2] * (r2 + T(2.0) * y * y) + T(2.0) * lens[3] * x * y;
    residual[0] = T(focal) * (xd + lens[4]) + T(centre.x() - pixel.x());
    residual[1] = T(focal) * (yd + lens[5]) + T(centre.y() - pixel.y());
    return true;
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
    return true;
  }
};

using Lens = std::array<double, 6>;

struct Block {
  std::vector<Eigen::Vector3d> rotations;
  std::vector<Eigen::Vector3d> positions;
  std::map<std::uint64_t, Lens> lenses;
  Lens none{};  // the lens of cameras already calibrated, held constant
};

double* lensOf(Block& block, const graph::NodePayload& camera) {
  if (camera.uncalibratedLens == 0) return block.none.data();
  return block.lenses.at(camera.uncalibratedLens).data();
}

// The residuals of the tracks as the block sees them, the pull of the cameras to their
// initial positions and of the lenses to none.
void addTracks(const graph::CameraGraph& graph, double locationPriorFactor, Block& block,
               std::vector<Track>& tracks, ceres::Problem& problem) {
  const auto& nodes = graph.nodes();
  for (Track& track : tracks) {
    for (const Observation& o : track.observations) {
      const graph::NodePayload& camera = nodes[o.node].payload;
      const double focal = camera.focalLength;
      auto* cost = new ceres::AutoDiffCostFunction<TrackPixelError, 2, 3, 3, 3, 6>(
          new TrackPixelError{o.pixel, camera.orientation.conjugate().toRotationMatrix(),
                              camera.principalPoint.cast<double>(), focal});
      problem.AddResidualBlock(cost, new ceres::HuberLoss(kRobustLoss * focal),
                               block.rotations[o.node].data(), block.positions[o.node].data(),
                               track.point.data(), lensOf(block, camera));
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!problem.HasParameterBlock(block.positions[i].data())) continue;
    problem.AddResidualBlock(
        new ceres::AutoDiffCostFunction<detail::LocationPrior, 3, 3>(
            new detail::LocationPrior{nodes[i].payload.initialPosition, locationPriorFactor}),
        nullptr, block.positions[i].data());
  }
  for (auto& [id, lens] : block.lenses) {
    if (!problem.HasParameterBlock(lens.data())) continue;
    problem.AddResidualBlock(
        new ceres::AutoDiffCostFunction<TrackLensPrior, 6, 6>(new TrackLensPrior), nullptr,
        lens.data());
  }
  if (problem.HasParameterBlock(block.none.data())) {
    problem.SetParameterBlockConstant(block.none.data());
  }
}

void solve(ceres::Problem& problem, std::size_t tracks) {
  ceres::Solver::Options options;
  options.linear_solver_type = ceres::DENSE_SCHUR;
  options.num_threads = 1;
  options.max_num_iterations = kMaxIterations;
  options.logging_type = ceres::SILENT;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
  QUARN_LOG(log::LogLevel::INFO) << "Track adjustment: " << tracks << " tracks, cost "
                                 << summary.initial_cost << " -> " << summary.final_cost << " in "
                                 << summary.iterations.size() << " iterations";
}

// Whether the block sees the track's point within kOutlier focal lengths of the observation.
bool within(const graph::CameraGraph& graph, Block& block, const Track& track,
            const Observation& o) {
  const graph::NodePayload& camera = graph.nodes()[o.node].payload;
  const TrackPixelError error{o.pixel, camera.orientation.conjugate().toRotationMatrix(),
                              camera.principalPoint.cast<double>(), camera.focalLength};
  std::array<double, 2> r{};
  return error(block.rotations[o.node].data(), block.positions[o.node].data(), track.point.data(),
               lensOf(block, camera), r.data()) &&
         std::hypot(r[0], r[1]) < kOutlier * camera.focalLength;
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
  return triangulate(graph, pair) && within(graph, block, pair, pair.observations[0]) &&
         within(graph, block, pair, pair.observations[1]);
}

// Drops the observations farther than kOutlier focal lengths from where the block sees
// them, and the tracks left too short.
void dropOutliers(const graph::CameraGraph& graph, Block& block, std::vector<Track>& tracks) {
  std::vector<Track> kept;
  for (Track& track : tracks) {
    Track trimmed;
    trimmed.point = track.point;
    for (const Observation& o : track.observations) {
      if (within(graph, block, track, o)) trimmed.observations.push_back(o);
    }
    if (trimmed.observations.size() >= kMinTrackLength) kept.push_back(std::move(trimmed));
  }
  tracks = std::move(kept);
}

// The standard deviation of every lens's 2 k1 + k2 where the problem stands, from its normal
// equations with the tracks' points eliminated and the variance of its residuals; NaN for a
// lens the problem does not hold or leaves free.
std::map<std::uint64_t, double> scaleSigmas(ceres::Problem& problem, Block& block,
                                            std::vector<Track>& tracks) {
  // Columns: each camera's rotation and position, each lens, then each track's point; the
  // rows come as the residuals were added, track by track, then the priors.
  ceres::Problem::EvaluateOptions options;
  std::vector<double*>& blocks = options.parameter_blocks;
  for (std::size_t i = 0; i < block.positions.size(); ++i) {
    if (!problem.HasParameterBlock(block.positions[i].data())) continue;
    blocks.push_back(block.rotations[i].data());
    blocks.push_back(block.positions[i].data());
  }
  std::map<std::uint64_t, int> lensColumn;
  int columns = 3 * static_cast<int>(blocks.size());
  for (auto& [id, lens] : block.lenses) {
    if (!problem.HasParameterBlock(lens.data())) continue;
    blocks.push_back(lens.data());
    lensColumn[id] = columns;
    columns += 6;
  }
  const int m = columns;
  for (Track& track : tracks) blocks.push_back(track.point.data());
  double cost = 0.0;
  ceres::CRSMatrix jacobian;
  problem.Evaluate(options, &cost, nullptr, nullptr, &jacobian);

  Eigen::MatrixXd reduced = Eigen::MatrixXd::Zero(m, m);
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

  std::map<std::uint64_t, double> sigmas;
  const double freedom = static_cast<double>(jacobian.num_rows - jacobian.num_cols);
  const Eigen::LLT<Eigen::MatrixXd> normal(reduced);
  for (const auto& [id, column] : lensColumn) {
    double& sigma = sigmas[id] = std::numeric_limits<double>::quiet_NaN();
    if (normal.info() != Eigen::Success || !(freedom > 0.0)) continue;
    Eigen::VectorXd gradient = Eigen::VectorXd::Zero(m);
    gradient[column] = 2.0;
    gradient[column + 1] = 1.0;
    sigma = std::sqrt(2.0 * cost / freedom * gradient.dot(normal.solve(gradient)));
  }
  return sigmas;
}

}  // namespace

std::map<std::uint64_t, TrackLensEstimate> calibrateLensesOnTracks(graph::CameraGraph& graph,
                                                                   double locationPriorFactor,
                                                                   double maxScaleSigma) {
  std::map<std::uint64_t, TrackLensEstimate> estimates;
  Block block;
  for (const auto& node : graph.nodes()) {
    const graph::NodePayload& camera = node.payload;
    if (!usable(camera) || camera.uncalibratedLens == 0) continue;
    Lens start{};
    start[0] = camera.lensDistortion.x();
    start[1] = camera.lensDistortion.y();
    block.lenses.emplace(camera.uncalibratedLens, start);
  }
  if (block.lenses.empty()) return estimates;

  const auto& nodes = graph.nodes();
  block.rotations.assign(nodes.size(), Eigen::Vector3d::Zero());
  for (const auto& node : nodes) block.positions.push_back(node.payload.position);
  std::vector<Track> tracks = chainTracks(
      graph, [&](std::uint64_t from, std::uint64_t to, std::uint64_t a, std::uint64_t b) {
        return holdsAtStart(graph, block, from, to, a, b);
      });
  tracks.erase(std::remove_if(tracks.begin(), tracks.end(),
                              [&graph](Track& track) { return !triangulate(graph, track); }),
               tracks.end());
  std::map<std::uint64_t, double> sigmas;
  if (!tracks.empty()) {
    ceres::Problem first;
    addTracks(graph, locationPriorFactor, block, tracks, first);
    // Where the mesh adjustment left the block, the tracks already show whether they can
    // pin a lens: one they leave far looser than the bound is not solved for.
    sigmas = scaleSigmas(first, block, tracks);
    const auto promising = [&](const auto& lens) {
      return lens.second <= kScreening * maxScaleSigma;
    };
    if (std::any_of(sigmas.begin(), sigmas.end(), promising)) {
      solve(first, tracks.size());
      dropOutliers(graph, block, tracks);
      ceres::Problem second;
      addTracks(graph, locationPriorFactor, block, tracks, second);
      solve(second, tracks.size());
      sigmas = scaleSigmas(second, block, tracks);
    }
  }

  for (auto& [id, lens] : block.lenses) {
    TrackLensEstimate& estimate = estimates[id];
    estimate.radial = Eigen::Vector2d(lens[0], lens[1]);
    const auto found = sigmas.find(id);
    estimate.scaleSigma =
        found == sigmas.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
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
        << lens[4] << ", " << lens[5] << " focal lengths; 2 k1 + k2 within " << estimate.scaleSigma
        << (estimate.accepted ? ", taken" : ", not taken");
  }
  for (auto& node : graph.nodes()) {
    graph::NodePayload& camera = node.payload;
    const auto found = estimates.find(camera.uncalibratedLens);
    if (camera.uncalibratedLens == 0 || found == estimates.end() || !found->second.accepted) {
      continue;
    }
    camera.lensDistortion = found->second.radial;
  }
  return estimates;
}

}  // namespace quarn::bundle
