/*
 * Checks how computeParameters turns a camera graph and a ground mesh into the two prior factors
 * of the mesh adjustment. The call leaves its measurements on the mesh faces, and the first test
 * then rebuilds a pixel scale and a height scale from those same faces, so the call has to come
 * first. The factors must equal fixed ratios of these scales. The second test feeds inputs from
 * which no usable ratio follows and expects the given factors back.
 */
#include "Meridane/bundle/src/meshRefinement/refinementWeights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

double rolling(double x, double y) { return 3.0 * std::sin(x / 15.0) + 2.0 * std::cos(y / 11.0); }

class RefinementWeightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::SceneOptions options;
    options.pointsPerEdge = 120;
    options.pixelNoise = 0.5;
    m_graph = scene::cameraGrid(2, 3, 20.0, 80.0, rolling, options);
  }

  // The grid is the same for each terrain, 10 by 8 cells of 10 m, so the cases differ only in the
  // heights of the vertices.
  surface::GroundMesh mesh(const scene::Terrain& terrain) const {
    return scene::gridMesh({-30.0, -30.0}, {70.0, 50.0}, 10.0, terrain);
  }

  // The two factors serve as markers: a result that still holds 0.7 and 0.3 was not reweighted.
  // The 17 iterations show that an unrelated option passes through.
  static OptimizeOnMeshParameters given() {
    OptimizeOnMeshParameters options;
    options.horizontalPriorFactor = 0.7;
    options.locationPriorFactor = 0.3;
    options.maxIterations = 17;
    return options;
  }

  graph::CameraGraph m_graph;
  const surface::Plane m_plane{0.0, 0.0, 1.0, 0.0};
};

// P and H recomputed from the measurements computeParameters leaves on the
// mesh, with the transfers of the plane test itself.
struct Scales {
  double pixel;
  double height;
  std::size_t transfers;
};

// Reads the measurements stored on the faces, so it is meaningful only after computeParameters has
// filled them.
Scales independentScales(const graph::CameraGraph& graph, const surface::GroundMesh& mesh) {
  std::vector<Eigen::Vector4d> errors;
  std::vector<Eigen::Vector3d> differences;
  for (const auto& [id, face] : mesh.faces()) {
    const auto corners = surface::getFaceVertices(mesh, id);
    // Differences are taken around the triangle and sum to zero: corner heights 1, 3, 6 give -2,
    // -3, 5. Each face adds one entry, with or without measurements.
    differences.emplace_back(corners[0].z() - corners[1].z(), corners[1].z() - corners[2].z(),
                             corners[2].z() - corners[0].z());
    const surface::Plane plane = facePlane(mesh, id);
    const Eigen::Vector3d n = plane.normal();
    for (const auto& m : face.payload.measurements) {
      const auto& edge = graph.edges()[m.edgeId];
      const auto& a = graph.nodes()[edge.from].payload;
      const auto& b = graph.nodes()[edge.to].payload;
      const Eigen::Vector3d ra = featureRay(a, m.match.first);
      const Eigen::Vector3d rb = featureRay(b, m.match.second);
      const double fa = a.focalLength;
      const double fb = b.focalLength;
      Eigen::Vector4d e;
      // A transfer that reports failure is left out of the mean, the variance and the count.
      if (computePlaneTransferPixelError(a.orientation.coeffs().data(), a.position.data(),
                                         b.orientation.coeffs().data(), b.position.data(), n.data(),
                                         plane.d, ra.data(), rb.data(), e.data(), fa, fb)) {
        errors.push_back(e);
      }
    }
  }
  const auto columns = [](const auto& rows) {
    using Row = typename std::decay_t<decltype(rows)>::value_type;
    Eigen::Matrix<double, Row::RowsAtCompileTime, Eigen::Dynamic> matrix(Row::RowsAtCompileTime,
                                                                         rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) matrix.col(i) = rows[i];
    return matrix;
  };
  const Eigen::Matrix<double, 4, Eigen::Dynamic> e = columns(errors);
  const Eigen::Matrix<double, 3, Eigen::Dynamic> h = columns(differences);
  const Eigen::Vector4d meanE = e.rowwise().mean();
  const Eigen::Vector3d meanH = h.rowwise().mean();
  // The squared norm runs over all four components, so this is one total variance. It divides by n
  // - 1, while the height variance below divides by n.
  const double varianceE =
      (e.colwise() - meanE).squaredNorm() / static_cast<double>(errors.size() - 1);
  const double varianceH =
      (h.colwise() - meanH).squaredNorm() / static_cast<double>(differences.size());
  // Height columns (1, -1, 0) and (3, -3, 0) have the mean (2, -2, 0) of norm 2.83 and variance 4
  // / 2 = 2, so the scale is 2.83 + 1.41 = 4.24.
  return {meanE.norm() + std::sqrt(varianceE), meanH.norm() + std::sqrt(varianceH), errors.size()};
}

TEST_F(RefinementWeightsTest, weightsFromTheTransfersAndHeightDifferences) {
  surface::GroundMesh ground = mesh(rolling);
  // A measurement that the call replaces.
  ground.faces().begin()->second.payload.measurements.resize(3);
  const OptimizeOnMeshParameters result =
      computeParameters(m_graph, ground, m_plane, MatchesFilterParameters(), given());
  const Scales scales = independentScales(m_graph, ground);
  // Keeps the comparison below from passing on a handful of transfers.
  ASSERT_GT(scales.transfers, 500u);
  EXPECT_GT(scales.pixel, 0.1);
  EXPECT_GT(scales.height, 1.0);
  EXPECT_NEAR(result.locationPriorFactor, 0.2 * scales.pixel, 1e-12);
  // With a pixel scale of 2 and a height scale of 4, the location factor is 0.4 and this one 0.1.
  EXPECT_NEAR(result.horizontalPriorFactor, 0.2 * scales.pixel / scales.height, 1e-12);
  EXPECT_EQ(result.maxIterations, 17);
  EXPECT_EQ(result.type, given().type);
}

// Level faces, nearly level faces and faces without transfers would give an
// infinite, a huge or a meaningless weight: the given ones stay.
TEST_F(RefinementWeightsTest, givenWeightsStayWithoutHeightsOrTransfers) {
  struct Case {
    std::string name;
    scene::Terrain terrain;
    bool withEdges;
  };
  const std::vector<Case> cases = {
      {"level", [](double, double) { return 1.0; }, true},
      {"nearly level", [](double x, double) { return 1.0 + 1e-6 * x; }, true},
      {"no transfers", rolling, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    surface::GroundMesh ground = mesh(c.terrain);
    graph::CameraGraph graph = m_graph;
    // A single camera has no partner to match with, while the rolling mesh keeps its height
    // differences, so only the transfers are lacking.
    if (!c.withEdges) graph = scene::cameraGrid(1, 1, 20.0, 80.0, rolling, {});
    const OptimizeOnMeshParameters result =
        computeParameters(graph, ground, m_plane, MatchesFilterParameters(), given());
    EXPECT_EQ(result.horizontalPriorFactor, given().horizontalPriorFactor);
    // The location factor stays as well on level ground, although its own formula does not divide
    // by the height scale.
    EXPECT_EQ(result.locationPriorFactor, given().locationPriorFactor);
  }
}

}  // namespace
}  // namespace quarn::bundle
