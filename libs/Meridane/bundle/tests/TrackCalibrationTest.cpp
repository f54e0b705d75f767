// Lens calibration on tie-point tracks, on cameras over rolling ground that see each ground
// point through a lens unlike its description (its focal length, principal point, barrel and
// decentring terms), their features matched pair by pair.

#include "Meridane/bundle/include/bundle/trackCalibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <Eigen/Dense>

#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

graph::LensCorrection trueLens() {
  graph::LensCorrection lens;
  lens.radial = {-0.012, 0.008};
  lens.decentring = {0.0005, -0.0003};
  lens.centreOffset = {0.004, -0.003};
  lens.focalChange = 0.02;
  return lens;
}

double ground(double x, double y) { return 5.0 * std::sin(x / 15.0) * std::cos(y / 20.0); }

// How the pairs' matches are drawn: as inliers, or among the matches with wrong ones beside
// them: for every ten right matches one whose second feature is any other, or for every
// twenty one whose second feature lies a few pixels off its point; or every third point seen
// by the rows beyond it where a point 6 m across lies, as a texture repeating across a join
// shows it (the pairs along each row hold, and so do the pairs across whose rays still meet,
// at another depth).
enum class Matches { INLIERS, WRONG_PARTNERS, SLIGHTLY_OFF, ACROSS_THE_JOIN };

// rows x columns cameras of a wide lens (corners a focal length off the axis) 60 m up, 20 m
// apart along the rows and rowSpacingM across (the frames 80 m deep on the ground), each within
// a degree or two of looking straight down, as a gimbal holds them, with
// their lens to calibrate; every ground point a feature of each camera that sees it, and every
// pair of those matched. (Frames all parallel would leave the focal length free: the ground's
// depth under them would take any change of it up.)
graph::CameraGraph trackedBlock(int rows, int columns, Matches kind = Matches::INLIERS,
                                double rowSpacingM = 20.0) {
  graph::CameraGraph graph;
  std::mt19937 random(7);
  std::normal_distribution<double> tilt(0.0, 0.02);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Eigen::Vector3d angles(tilt(random), tilt(random), 0.0);
      graph::NodePayload camera = scene::makeCamera(
          {20.0 * c, rowSpacingM * r, 60.0}, scene::tilted(scene::nadir(), angles), 600.0f);
      camera.uncalibratedLens = 1;
      graph.addNode(camera);
    }
  }
  const graph::LensCorrection lens = trueLens();
  std::uniform_real_distribution<double> x(-50.0, 20.0 * (columns - 1) + 50.0);
  std::uniform_real_distribution<double> y(-40.0, rowSpacingM * (rows - 1) + 40.0);
  std::normal_distribution<double> noise(0.0, 0.3);
  std::uniform_real_distribution<double> slip(3.0, 6.0);
  std::map<std::pair<std::uint64_t, std::uint64_t>, graph::EdgePayload> edges;
  for (int i = 0; i < 6000; ++i) {
    const double px = x(random);
    const double py = y(random);
    const Eigen::Vector3d point(px, py, ground(px, py));
    // the rows up to the point's see it where it is, the rows beyond where the texture repeats
    const double nearRow = std::floor(py / rowSpacingM);
    const bool repeated = kind == Matches::ACROSS_THE_JOIN && i % 3 == 0;
    const Eigen::Vector3d across(px, py + 6.0, ground(px, py + 6.0));
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;  // (camera, feature)
    for (auto& node : graph.nodes()) {
      graph::NodePayload& camera = node.payload;
      const bool farRow = std::round(camera.position.y() / rowSpacingM) > nearRow;
      const Eigen::Vector3d p =
          camera.orientation.inverse() * ((repeated && farRow ? across : point) - camera.position);
      const Eigen::Vector2d pixel = camera.focalLength * distortedPoint(lens, p.head<2>() / p.z()) +
                                    camera.principalPoint.cast<double>() +
                                    Eigen::Vector2d(noise(random), noise(random));
      if (!scene::insideImage(pixel)) continue;
      seen.emplace_back(node.id, scene::addFeature(camera, pixel));
    }
    for (std::size_t a = 0; a < seen.size(); ++a) {
      for (std::size_t b = a + 1; b < seen.size(); ++b) {
        graph::EdgePayload& edge = edges[{seen[a].first, seen[b].first}];
        (kind == Matches::INLIERS || kind == Matches::ACROSS_THE_JOIN ? edge.inlierMatches
                                                                       : edge.matches)
            .emplace_back(seen[a].second, seen[b].second);
      }
    }
  }
  for (auto& [pair, edge] : edges) {
    graph::NodePayload& second = graph.nodes()[pair.second].payload;
    const std::size_t right = edge.matches.size();
    if (kind == Matches::WRONG_PARTNERS) {
      std::uniform_int_distribution<std::uint64_t> other(0, second.features.size() - 1);
      for (std::size_t i = 0; i < right; i += 10) {
        edge.matches.emplace_back(edge.matches[i].first, other(random));
      }
    } else if (kind == Matches::SLIGHTLY_OFF) {
      std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
      for (std::size_t i = 0; i < right; i += 20) {
        const features::Feature& f = second.features[edge.matches[i].second];
        const double a = angle(random);
        const double off = slip(random);
        const Eigen::Vector2d moved(f.x + off * std::cos(a), f.y + off * std::sin(a));
        edge.matches[i].second = scene::addFeature(second, moved);
      }
    }
  }
  for (const auto& [pair, edge] : edges) graph.addEdge(pair.first, pair.second, edge);
  return graph;
}

// The one lens a block's tracks found, checked against the lens its frames were made with:
// its focal length and radial terms, and where its rays lie over the frame. A principal point
// and decentring terms that move every ray alike trade against the cameras' turns, and what is
// left of a focal length's error against the ground's depth, so the rays are compared once a
// shift and a scale are taken out of their differences.
TrackLensEstimate expectTheBlocksLens(const std::map<std::uint64_t, TrackLensEstimate>& found) {
  EXPECT_EQ(found.size(), 1u);
  if (found.empty()) return {};
  const TrackLensEstimate& estimate = found.begin()->second;
  const graph::LensCorrection truth = trueLens();
  EXPECT_GT(estimate.tracks, 1000u);
  EXPECT_NEAR(estimate.lens.focalChange, truth.focalChange, 3e-3);
  EXPECT_NEAR(estimate.lens.radial.x(), truth.radial.x(), 1e-3);
  EXPECT_NEAR(estimate.lens.radial.y(), truth.radial.y(), 2e-3);
  std::vector<Eigen::Vector2d> points, differences;
  for (double u = -0.8; u <= 0.8; u += 0.2) {
    for (double v = -0.6; v <= 0.6; v += 0.2) {
      const Eigen::Vector2d m(u, v);
      points.push_back(m);
      differences.push_back(correctedPoint(estimate.lens, m) - correctedPoint(truth, m));
    }
  }
  // differences ~ shift + scale m
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(2 * points.size(), 3);
  Eigen::VectorXd b(2 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    a.row(2 * i) << 1.0, 0.0, points[i].x();
    a.row(2 * i + 1) << 0.0, 1.0, points[i].y();
    b.segment<2>(2 * static_cast<Eigen::Index>(i)) = differences[i];
  }
  const Eigen::VectorXd left = b - a * a.colPivHouseholderQr().solve(b);
  EXPECT_LT(600.0 * left.cwiseAbs().maxCoeff(), 0.5) << "pixels";
  EXPECT_TRUE(estimate.accepted);
  return estimate;
}

// Matches the homography left out chain tracks too, the wrong ones kept out of them, and
// matches a few pixels off do not pull the lens.
TEST(TrackCalibration, theMatchesBeyondTheInliersRecoverTheLens) {
  for (const Matches kind : {Matches::WRONG_PARTNERS, Matches::SLIGHTLY_OFF}) {
    SCOPED_TRACE(static_cast<int>(kind));
    graph::CameraGraph graph = trackedBlock(4, 5, kind);
    expectTheBlocksLens(calibrateLensesOnTracks(graph, 0.1, 0.002, 1));
  }
}

TEST(TrackCalibration, theTracksRecoverTheLensAndItsCamerasTakeItWithTheirPosesKept) {
  graph::CameraGraph graph = trackedBlock(4, 5);
  const graph::CameraGraph before = graph;
  const TrackLensEstimate lens = expectTheBlocksLens(calibrateLensesOnTracks(graph, 0.1, 0.002, 1));
  EXPECT_LT(lens.scaleSigma, 0.002);
  for (std::size_t i = 0; i < graph.nodes().size(); ++i) {
    const graph::NodePayload& camera = graph.nodes()[i].payload;
    EXPECT_EQ(camera.lensCorrection.radial, lens.lens.radial);
    EXPECT_EQ(camera.lensCorrection.decentring, lens.lens.decentring);
    EXPECT_EQ(camera.lensCorrection.centreOffset, lens.lens.centreOffset);
    EXPECT_EQ(camera.lensCorrection.focalChange, lens.lens.focalChange);
    EXPECT_EQ(camera.uncalibratedLens, 1u);
    EXPECT_EQ(camera.position, before.nodes()[i].payload.position);
    EXPECT_TRUE(camera.orientation.isApprox(before.nodes()[i].payload.orientation, 0.0));
  }
}

// A lens the tracks do not pin within the bound goes back to its description, whatever terms
// it had: over a single line of cameras, and over a pair, whose matches chain no track of
// three.
TEST(TrackCalibration, aLensTheTracksDoNotPinGoesBackToItsDescription) {
  const struct {
    int columns;
    double maxScaleSigma;
  } cases[] = {{4, 0.002}, {2, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    graph::CameraGraph graph = trackedBlock(1, c.columns);
    for (auto& node : graph.nodes()) {
      node.payload.lensCorrection.radial = Eigen::Vector2d(-0.009, 0.005);
    }
    const auto estimates = calibrateLensesOnTracks(graph, 0.1, c.maxScaleSigma, 1);
    ASSERT_EQ(estimates.size(), 1u);
    EXPECT_FALSE(estimates.at(1).accepted);
    if (c.columns == 2) {
      EXPECT_EQ(estimates.at(1).tracks, 0u);
    }
    for (const auto& node : graph.nodes()) {
      EXPECT_TRUE(node.payload.lensCorrection.isNone());
    }
  }
}

// The checks of the matches, the points and the trimming run on the threads given, and the
// solves sum in one order whatever their number: every bit of the estimates is the same.
TEST(TrackCalibration, anyNumberOfThreadsGivesTheSameBits) {
  const graph::CameraGraph block = trackedBlock(4, 5, Matches::SLIGHTLY_OFF);
  graph::CameraGraph alone = block;
  const auto once = calibrateLensesOnTracks(alone, 0.1, 0.002, 1);
  for (const std::uint64_t threads : {2u, 8u}) {
    SCOPED_TRACE(threads);
    graph::CameraGraph shared = block;
    const auto again = calibrateLensesOnTracks(shared, 0.1, 0.002, threads);
    ASSERT_EQ(again.size(), once.size());
    for (const auto& [id, estimate] : once) {
      const TrackLensEstimate& other = again.at(id);
      EXPECT_EQ(other.tracks, estimate.tracks);
      EXPECT_EQ(other.lens.radial, estimate.lens.radial);
      EXPECT_EQ(other.lens.decentring, estimate.lens.decentring);
      EXPECT_EQ(other.lens.centreOffset, estimate.lens.centreOffset);
      EXPECT_EQ(other.lens.focalChange, estimate.lens.focalChange);
      EXPECT_EQ(other.scaleSigma, estimate.scaleSigma);
    }
  }
}

// Cameras on one line may all turn about it unseen. That freedom holds nothing of the bend the
// lens trades against, so the scale's spread is the block's own, wherever the block lies,
// rather than the rounding's through that freedom.
TEST(TrackCalibration, aLineOfCamerasGivesTheScaleSpreadOfItsShapeWhereverItLies) {
  const graph::CameraGraph line = trackedBlock(1, 4);
  graph::CameraGraph here = line;
  const double spread = calibrateLensesOnTracks(here, 0.1, 1.0, 1).at(1).scaleSigma;
  for (const Eigen::Vector3d& shift : {Eigen::Vector3d(1000.0, -500.0, 0.0),
                                       Eigen::Vector3d(-3.0, 7.0, 250.0)}) {
    SCOPED_TRACE(shift.transpose());
    graph::CameraGraph moved = line;
    for (auto& node : moved.nodes()) {
      node.payload.position += shift;
      node.payload.initialPosition += shift;
    }
    const double there = calibrateLensesOnTracks(moved, 0.1, 1.0, 1).at(1).scaleSigma;
    EXPECT_NEAR(there, spread, 1e-3 * spread);
  }
}


// Where a camera's axis meets the level 60 m below it.
Eigen::Vector2d groundUnderAxis(const graph::NodePayload& camera) {
  const Eigen::Vector3d axis = camera.orientation * Eigen::Vector3d::UnitZ();
  return camera.position.head<2>() + 60.0 * axis.head<2>() / -axis.z();
}

// The block with every camera turned towards its middle by an angle that grows with its
// distance from it, so that the ground under them comes out `share` small while the GPS sees
// nothing.
graph::CameraGraph bentTowardsTheMiddle(const graph::CameraGraph& block, double share) {
  Eigen::Vector2d middle = Eigen::Vector2d::Zero();
  for (const auto& node : block.nodes()) middle += node.payload.position.head<2>();
  middle /= static_cast<double>(block.nodes().size());
  const double radiansPerM = share / 60.0;
  graph::CameraGraph bent = block;
  for (auto& node : bent.nodes()) {
    graph::NodePayload& camera = node.payload;
    const Eigen::Vector2d out = camera.position.head<2>() - middle;
    // a turn w moves a downward axis by (-w.y, w.x)
    const Eigen::Vector3d turn(-radiansPerM * out.y(), radiansPerM * out.x(), 0.0);
    camera.orientation = Eigen::AngleAxisd(turn.norm(), turn.normalized()) * camera.orientation;
  }
  return bent;
}

// How far, at most, the ground under the cameras' axes lies from where it lies under the truth's.
double groundOffM(const graph::CameraGraph& block, const graph::CameraGraph& truth) {
  double worst = 0.0;
  for (std::size_t i = 0; i < block.nodes().size(); ++i) {
    const Eigen::Vector2d off =
        groundUnderAxis(block.nodes()[i].payload) - groundUnderAxis(truth.nodes()[i].payload);
    worst = std::max(worst, off.norm());
  }
  return worst;
}

// A bend of the block that puts the ground under its cameras 0.5 % small: the tracks' free
// points take it out, through the lens the cameras now see, on any number of threads alike.
TEST(TrackPoseAdjustment, theTracksTakeOutABendOfTheBlock) {
  graph::CameraGraph truth = trackedBlock(4, 5);
  for (auto& node : truth.nodes()) node.payload.lensCorrection = trueLens();
  const graph::CameraGraph bent = bentTowardsTheMiddle(truth, 0.005);
  ASSERT_GT(groundOffM(bent, truth), 0.15);

  graph::CameraGraph adjusted = bent;
  EXPECT_EQ(adjustPosesOnTracks(adjusted, 0.1, 0.002, std::numeric_limits<double>::infinity(), 1),
            adjusted.nodes().size());
  for (std::size_t i = 0; i < adjusted.nodes().size(); ++i) {
    SCOPED_TRACE(i);
    const graph::NodePayload& camera = adjusted.nodes()[i].payload;
    EXPECT_LT((groundUnderAxis(camera) - groundUnderAxis(truth.nodes()[i].payload)).norm(), 0.02);
    EXPECT_LT((camera.position - truth.nodes()[i].payload.position).norm(), 0.02);
    EXPECT_EQ(camera.lensCorrection.radial, trueLens().radial);
  }
  graph::CameraGraph threaded = bent;
  adjustPosesOnTracks(threaded, 0.1, 0.002, std::numeric_limits<double>::infinity(), 8);
  for (std::size_t i = 0; i < adjusted.nodes().size(); ++i) {
    EXPECT_EQ(threaded.nodes()[i].payload.position, adjusted.nodes()[i].payload.position);
    EXPECT_TRUE(threaded.nodes()[i].payload.orientation.isApprox(
        adjusted.nodes()[i].payload.orientation, 0.0));
  }
}

// With a bound on how far the poses may move the map's scale, the cameras take the tracks'
// poses only where those stay within it: a bend of 0.1 % is taken out, while one of 0.5 %, and
// the bend that free points make to fit a lens seen as described (no distortion where the
// frames' has k1 -0.012, and a focal length 2 % short), stay as they are.
TEST(TrackPoseAdjustment, posesMovingTheMapsScaleBeyondTheBoundAreLeft) {
  const struct {
    const char* what;
    bool lensKnown;
    double bend;
    bool taken;
  } cases[] = {{"a bend of 0.1 %", true, 0.001, true},
               {"a bend of 0.5 %", true, 0.005, false},
               {"the lens as described", false, 0.0, false}};
  graph::CameraGraph truth = trackedBlock(4, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& node : truth.nodes()) {
      node.payload.lensCorrection = c.lensKnown ? trueLens() : graph::LensCorrection();
    }
    const graph::CameraGraph start = bentTowardsTheMiddle(truth, c.bend);
    graph::CameraGraph free = start;
    ASSERT_EQ(adjustPosesOnTracks(free, 0.1, 0.002, std::numeric_limits<double>::infinity(), 1),
              free.nodes().size());
    ASSERT_GT(groundOffM(free, start), 0.03) << "the tracks' poses move the ground";

    graph::CameraGraph bounded = start;
    const std::uint64_t moved = adjustPosesOnTracks(bounded, 0.1, 0.002, 0.002, 1);
    if (c.taken) {
      EXPECT_EQ(moved, bounded.nodes().size());
      EXPECT_LT(groundOffM(bounded, truth), 0.02);
    } else {
      EXPECT_EQ(moved, 0u);
      EXPECT_EQ(groundOffM(bounded, start), 0.0);
    }
  }
}

// Two rows whose frames share 2 m of their 80 m depth may turn about their lines almost unseen
// by the tracks (the map's scale within 0.33 % there, 0.17 % at 4 m): every camera keeps its
// pose.
TEST(TrackPoseAdjustment, rowsJoinedByANarrowOverlapKeepTheirPoses) {
  graph::CameraGraph graph = trackedBlock(2, 5, Matches::INLIERS, 78.0);
  for (auto& node : graph.nodes()) {
    node.payload.lensCorrection = trueLens();
    node.payload.position.z() += 0.5;  // a start the tracks would move
  }
  const graph::CameraGraph before = graph;
  EXPECT_EQ(adjustPosesOnTracks(graph, 0.1, 0.002, std::numeric_limits<double>::infinity(), 1), 0u);
  for (std::size_t i = 0; i < graph.nodes().size(); ++i) {
    EXPECT_EQ(graph.nodes()[i].payload.position, before.nodes()[i].payload.position);
    EXPECT_TRUE(graph.nodes()[i].payload.orientation.isApprox(
        before.nodes()[i].payload.orientation, 0.0));
  }
}

// Those rows, started bent by 2 % as an adjustment over the ground's faces can leave them: the
// bend lies many times the tracks' spread away, so through lenses all known the cameras take the
// tracks' poses, their ground where it lies; where a lens is seen as described the tracks may
// bend the block to fit it, and with a bound on the move (however wide) the poses stay.
TEST(TrackPoseAdjustment, rowsJoinedByANarrowOverlapTakeTheTracksPosesWhereTheirsLieFarOff) {
  graph::CameraGraph truth = trackedBlock(2, 5, Matches::INLIERS, 78.0);
  for (auto& node : truth.nodes()) node.payload.lensCorrection = trueLens();
  const graph::CameraGraph bent = bentTowardsTheMiddle(truth, 0.02);
  const double bentOffM = groundOffM(bent, truth);
  ASSERT_GT(bentOffM, 0.6);
  const struct {
    double maxScaleMove;
    bool taken;
  } cases[] = {{std::numeric_limits<double>::infinity(), true}, {1.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxScaleMove);
    graph::CameraGraph adjusted = bent;
    const std::uint64_t moved = adjustPosesOnTracks(adjusted, 0.1, 0.002, c.maxScaleMove, 1);
    if (c.taken) {
      EXPECT_EQ(moved, adjusted.nodes().size());
      EXPECT_LT(groundOffM(adjusted, truth), 0.2 * bentOffM);
    } else {
      EXPECT_EQ(moved, 0u);
      EXPECT_EQ(groundOffM(adjusted, bent), 0.0);
    }
  }
}

// Three rows whose frames share 8 m of their 80 m depth, among tracks that chain a row's
// features with those of a texture repeating in the next: those tracks' far observations go
// before they bend the first solve, so the joins keep their tracks and the poses, pinning the
// scale, are taken with every camera's ground where it lies. (Left in, they took the tracks
// of the joins with them, and the scale read 1 % loose.)
TEST(TrackPoseAdjustment, rowsJoinedByANarrowOverlapKeepTheJoinsAmongMismatchesAcrossIt) {
  const graph::CameraGraph truth = trackedBlock(3, 5, Matches::ACROSS_THE_JOIN, 72.0);
  graph::CameraGraph adjusted = truth;
  for (auto& node : adjusted.nodes()) {
    node.payload.lensCorrection = trueLens();
    node.payload.position.z() += 0.5;  // a start the tracks would move
  }
  EXPECT_EQ(adjustPosesOnTracks(adjusted, 0.1, 0.002, std::numeric_limits<double>::infinity(), 1),
            adjusted.nodes().size());
  double worst = 0.0;
  for (std::size_t i = 0; i < adjusted.nodes().size(); ++i) {
    worst = std::max(worst, (groundUnderAxis(adjusted.nodes()[i].payload) -
                             groundUnderAxis(truth.nodes()[i].payload)).norm());
  }
  EXPECT_LT(worst, 0.1);
}

// Tracks chained before a bend of 3 % (as the adjustment over the faces leaves strips joined by
// a narrow overlap) take it out: the features they name are read where they lie when solved,
// after the lens's terms have moved them, and a camera disabled since keeps its pose.
TEST(TrackPoseAdjustment, tracksChainedBeforeABendTakeItOut) {
  graph::CameraGraph truth = trackedBlock(4, 5);
  for (auto& node : truth.nodes()) node.payload.lensCorrection = trueLens();
  const TrackFeatures chained = chainTrackFeatures(truth, 1);
  const graph::CameraGraph bent = bentTowardsTheMiddle(truth, 0.03);
  ASSERT_GT(groundOffM(bent, truth), 0.9);
  const double infinite = std::numeric_limits<double>::infinity();

  const struct {
    const char* what;
    bool lensApplied;
    std::uint64_t disabled;  // the node disabled after chaining, or none past the last
  } cases[] = {{"every camera as chained", false, 99},
               {"the lens applied to the features since", true, 99},
               {"a camera disabled since", false, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    graph::CameraGraph adjusted = bent;
    if (c.lensApplied) applyLensDistortions(adjusted);
    const bool disabling = c.disabled < adjusted.nodes().size();
    if (disabling) adjusted.nodes()[c.disabled].payload.enabled = false;
    EXPECT_EQ(adjustPosesOnTracks(adjusted, 0.1, 0.002, infinite, 1, chained),
              adjusted.nodes().size() - (disabling ? 1 : 0));
    for (std::size_t i = 0; i < adjusted.nodes().size(); ++i) {
      SCOPED_TRACE(i);
      const graph::NodePayload& camera = adjusted.nodes()[i].payload;
      const graph::NodePayload& expected = (i == c.disabled ? bent : truth).nodes()[i].payload;
      EXPECT_LT((groundUnderAxis(camera) - groundUnderAxis(expected)).norm(), 0.02);
      EXPECT_LT((camera.position - expected.position).norm(), 0.02);
    }
  }
}

}  // namespace
}  // namespace quarn::bundle
