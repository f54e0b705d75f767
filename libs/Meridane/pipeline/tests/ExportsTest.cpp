/*
 * Exercises the functions that turn a finished GraphBuilderReturn into data for use elsewhere: the
 * triangle mesh, the cameras' externals and internals, the matches, the bundle report points and
 * the drawn graph. The fixture fills the results by hand, without running a builder, so the
 * expected indices can be worked out from SetUp. Tests then disable or replace captures, or drop
 * the coordinate system, before they export. Two kinds of numbering meet here: some exports leave
 * disabled captures out and so shift their indices, while the bundle report keeps a place for
 * them.
 */
#include "Meridane/pipeline/states/Exports.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Meridane/pipeline/testing/SyntheticCaptures.h"

namespace quarn::pipeline {
namespace {

using geometry::AttributeType;
using geometry::GeometryType;
using testing::addCapture;
using testing::addEdge;

// Four captures 10 m apart with edges 0-1, 1-2, 2-3 and 0-2, a mesh of two
// faces holding measurements of edges 0-1 (face 2 and face 1) and 1-2.
class ExportsTest : public ::testing::Test {
 protected:
  // The ids the tests rely on follow from the order of these calls: captures 0 to 3 stand at x =
  // 0, 10, 20 and 30, and edges 0 to 3 are numbered as they are added. Reordering the addEdge
  // calls would change which captures a measurement below belongs to.
  void SetUp() override {
    results.rigManager = std::make_unique<geocamera::RigManager>(cameradb::CameraXmlStrings{});
    results.rigManager->addRig(testing::rigCameras(1), {Eigen::Matrix3d::Identity()}, false);
    results.projectedCoordinates.emplace("EPSG:32615");
    results.graphCentre = {576715.0, 5188163.0, 0.0};
    for (int i = 0; i < 4; ++i) addCapture(results, {10.0 * i, 0.0, 100.0}, 3);
    addEdge(results, 0, 1, 3);
    addEdge(results, 1, 2, 3);
    addEdge(results, 2, 3, 3);
    addEdge(results, 0, 2, 3);
    const std::uint64_t a = results.mesh.addVertex({{0.0, 0.0, 0.0}, 0});
    const std::uint64_t b = results.mesh.addVertex({{10.0, 0.0, 0.0}, 0});
    const std::uint64_t c = results.mesh.addVertex({{0.0, 10.0, 0.0}, 0});
    const std::uint64_t d = results.mesh.addVertex({{10.0, 10.0, 0.0}, 0});
    surface::FacePayload first;
    // A measurement names an edge and then one feature in either capture of it. So {0, {2, 1}}
    // ties feature 2 of capture 0 to feature 1 of capture 1, and {1, {0, 0}} the two features 0 of
    // captures 1 and 2.
    first.measurements = {{0, {2, 1}, {}}, {1, {0, 0}, {}}};
    surface::FacePayload second;
    second.measurements = {{0, {0, 2}, {}}};
    results.mesh.addFace(a, b, c, first);
    results.mesh.addFace(b, d, c, second);
  }

  // Dereferences the entry directly, so the id must exist and must not hold a null camera.
  geocamera::GeolocatedCamera& camera(std::uint64_t id) { return *results.cameras.at(id); }

  GraphBuilderReturn results;
};

TEST_F(ExportsTest, enabledCapturesAreTheEnabledCamerasInIdOrder) {
  camera(1).setDisabled();
  // An entry without a camera has to be passed over just like a disabled one, so neither 1 nor 7
  // appears in the result.
  results.cameras[7] = nullptr;
  EXPECT_EQ(enabledImageIds(results.cameras), (std::vector<std::uint64_t>{0, 2, 3}));
}

TEST_F(ExportsTest, triangleMeshListsVerticesAndFacesWithTheSystem) {
  const TriangleMesh mesh = getTriangleMesh(results);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.vertices[1], (std::array<double, 3>{10.0, 0.0, 0.0}));
  ASSERT_EQ(mesh.faces.size(), 2u);
  EXPECT_EQ(mesh.faces[0], results.mesh.faces().at(1).vertices);
  EXPECT_NE(mesh.wkt.find("UTM zone 15N"), std::string::npos);
  // The coordinate system text has to stay on a single line.
  EXPECT_EQ(mesh.wkt.find('\n'), std::string::npos);

  // Without a coordinate system the export comes back wholly empty, although the mesh still has
  // its vertices and faces.
  results.projectedCoordinates.reset();
  const TriangleMesh none = getTriangleMesh(results);
  EXPECT_TRUE(none.vertices.empty());
  EXPECT_TRUE(none.faces.empty());
  EXPECT_TRUE(none.wkt.empty());
}

TEST_F(ExportsTest, externalsLeaveOutDisabledCapturesAndTheFeatureFile) {
  testing::CaptureSetup setup;
  setup.filenames = {"A_1.TIF", "A_2.TIF", "A_1.TIF", "A_3.TIF"};
  // Index 2 picks the third name, "A_1.TIF", which also stands first in the list. Both copies are
  // left out of the other names, so the comparison is by name and not by position, and A_2 and A_3
  // remain.
  setup.featuresImageIndex = 2;
  setup.location = {1.0, 2.0, 3.0};
  results.cameras[0] = testing::makeCapture(setup);
  camera(1).setDisabled();

  const AllExternals all = getAllExternals(results);
  // Four captures less the disabled one. From here on a position in the list is no longer a
  // capture id: entry 1 is capture 2, hence IMG_2.JPG below.
  ASSERT_EQ(all.externals.size(), 3u);
  EXPECT_EQ(all.externals[0].filename, "A_1.TIF");
  EXPECT_EQ(all.externals[0].otherFilenames, (std::vector<std::string>{"A_2.TIF", "A_3.TIF"}));
  EXPECT_EQ(all.externals[0].position, (std::array<double, 3>{1.0, 2.0, 3.0}));
  const Eigen::Quaterniond nadir = testing::nadirOrientation();
  // The quaternion is exported as x, y, z, w, with the scalar part last.
  EXPECT_EQ(all.externals[0].orientation,
            (std::array<double, 4>{nadir.x(), nadir.y(), nadir.z(), nadir.w()}));
  EXPECT_EQ(all.externals[1].filename, "IMG_2.JPG");
  EXPECT_TRUE(all.externals[1].otherFilenames.empty());
  EXPECT_FALSE(all.wkt.empty());

  // There are four file names, so index 4 is one past the end and must raise an error instead of
  // reading beyond the list.
  setup.featuresImageIndex = 4;
  results.cameras[0] = testing::makeCapture(setup);
  EXPECT_THROW(getAllExternals(results), std::out_of_range);
}

TEST_F(ExportsTest, internalsHaveOneRowPerBandCameraOfEachEnabledCapture) {
  testing::CaptureSetup setup;
  setup.filenames = {"B_1.TIF", "B_2.TIF"};
  results.cameras[2] = testing::makeCapture(setup);
  camera(0).setDisabled();
  const std::vector<ImageInternals> rows = getAllInternals(results);
  // Capture 0 is disabled, captures 1 and 3 give one row each and capture 2 gives one for either
  // of its bands: 1 + 2 + 1 = 4.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].filename, "IMG_1.JPG");
  EXPECT_EQ(rows[1].filename, "B_1.TIF");
  EXPECT_EQ(rows[2].filename, "B_2.TIF");
  EXPECT_EQ(rows[2].cameraType, cameralens::CameraType::PERSPECTIVE);
  EXPECT_EQ(rows[2].parameters.focal, testing::kFocalPx);

  for (auto& [id, capture] : results.cameras) capture->setDisabled();
  EXPECT_TRUE(getAllInternals(results).empty());
}

TEST_F(ExportsTest, matchesComeFromTheMeshInFaceOrderForEnabledPairs) {
  const AllMatches all = getAllMatches(results);
  ASSERT_EQ(all.keypoints.size(), 4u);
  ASSERT_EQ(all.keypoints[0].size(), 3u);
  // Features sit on the frame diagonal; the frame's own lens maps them onto themselves.
  EXPECT_NEAR(all.keypoints[0][0][0], 0.25f * testing::kFrameCols, 1e-3);
  EXPECT_NEAR(all.keypoints[0][0][1], 0.25f * testing::kFrameRows, 1e-3);

  ASSERT_EQ(all.imagePairs.size(), 2u);  // edges 2-3 and 0-2 gave no measurement
  EXPECT_EQ(all.imagePairs[0].imageA, 0u);
  EXPECT_EQ(all.imagePairs[0].imageB, 1u);
  using Pairs = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
  // The pair {2, 1} comes from the first face and {0, 2} from the second, so the measurements of
  // one edge are gathered across faces in face order.
  EXPECT_EQ(all.imagePairs[0].featurePairs, (Pairs{{2, 1}, {0, 2}}));
  EXPECT_EQ(all.imagePairs[1].imageA, 1u);
  EXPECT_EQ(all.imagePairs[1].featurePairs, (Pairs{{0, 0}}));
}

TEST_F(ExportsTest, aDisabledCaptureMovesTheImageIndicesDown) {
  camera(1).setDisabled();
  surface::FacePayload extra;
  // Edge 3 is put before edge 2 on purpose: the result must be ordered by edge and not by the
  // place of a measurement within its face.
  extra.measurements = {{3, {1, 1}, {}}, {2, {2, 2}, {}}};
  const std::uint64_t e = results.mesh.addVertex({{20.0, 0.0, 0.0}, 0});
  results.mesh.addFace(1, e, 3, extra);

  const AllMatches all = getAllMatches(results);
  EXPECT_EQ(all.keypoints.size(), 3u);
  ASSERT_EQ(all.imagePairs.size(), 2u);  // 0-1 and 1-2 touch the disabled capture
  // Edge order: edge 2 (captures 2-3, now images 1-2) before edge 3 (0-2, images 0-1).
  EXPECT_EQ(all.imagePairs[0].imageA, 1u);
  EXPECT_EQ(all.imagePairs[0].imageB, 2u);
  EXPECT_EQ(all.imagePairs[1].imageA, 0u);
  EXPECT_EQ(all.imagePairs[1].imageB, 1u);
}

TEST_F(ExportsTest, aFeatureBandBeyondTheRigGivesNaNKeypoints) {
  testing::CaptureSetup setup;
  setup.filenames = {"C_1.TIF"};
  // The capture has a single band, so band 3 has no camera to map keypoints with. The list keeps
  // its three entries, filled with NaN, so feature indices in the matches still fit.
  setup.featuresImageIndex = 3;
  results.cameras[0] = testing::makeCapture(setup);
  const AllMatches all = getAllMatches(results);
  ASSERT_EQ(all.keypoints[0].size(), 3u);
  EXPECT_TRUE(std::isnan(all.keypoints[0][1][0]));
  EXPECT_TRUE(std::isnan(all.keypoints[0][1][1]));
}

TEST_F(ExportsTest, bundleReportGeometryWaitsForTheReportAndTypesItsAttributes) {
  // A report without cameras means that there is nothing to show yet, and gives an empty group
  // instead of an error.
  EXPECT_TRUE(getBundleReportGeometry(results, {}).geometries.empty());

  testing::CaptureSetup setup;
  setup.filenames = {"A.TIF", "B.TIF"};
  results.cameras[3] = testing::makeCapture(setup);
  camera(2).setDisabled();
  BundleReport report;
  // The report is indexed by capture id, so it needs an entry for each of the four captures, the
  // disabled one included.
  report.cameras.resize(4);
  report.cameras[3] = {true, 42, 3, 0.5, 0.75, 4.5};

  const auto group = getBundleReportGeometry(results, report);
  // Disabled captures stay in this export and are told apart by their "enabled" attribute, which
  // is 0 for capture 2 below.
  ASSERT_EQ(group.geometries.size(), 4u);
  const auto& point = group.geometries[3];
  EXPECT_EQ(point.type, GeometryType::Point);
  struct Expected {
    const char* name;
    AttributeType type;
  };
  for (const Expected& e :
       {Expected{"id", AttributeType::String}, Expected{"enabled", AttributeType::Double},
        Expected{"filenames", AttributeType::String}, Expected{"meanError", AttributeType::Double},
        Expected{"meanReprojError", AttributeType::Double},
        Expected{"inliersCount", AttributeType::String},
        Expected{"viableEdgesCount", AttributeType::String},
        Expected{"angleWithNadirDegrees", AttributeType::Double}}) {
    SCOPED_TRACE(e.name);
    ASSERT_EQ(point.attributes.count(e.name), 1u);
    EXPECT_EQ(point.attributes.at(e.name).type, e.type);
  }
  EXPECT_EQ(point.attributes.at("id").stringValue, "3");
  // Several file names are joined by an apostrophe and a space.
  EXPECT_EQ(point.attributes.at("filenames").stringValue, "A.TIF' B.TIF");
  EXPECT_EQ(point.attributes.at("inliersCount").stringValue, "42");
  EXPECT_EQ(point.attributes.at("meanReprojError").doubleValue, 0.75);
  EXPECT_EQ(group.geometries[2].attributes.at("enabled").doubleValue, 0.0);
  EXPECT_EQ(group.geometries[1].attributes.at("filenames").stringValue, "IMG_1.JPG");

  // Once there is a report to place, a missing coordinate system is an error here, whereas
  // getTriangleMesh answers it with an empty mesh.
  results.projectedCoordinates.reset();
  EXPECT_THROW(getBundleReportGeometry(results, report), std::logic_error);
}

TEST_F(ExportsTest, graphGeometryAppendsNodesThenEdgesAroundTheCentre) {
  geometry::GeometryGroup<coordinates::LatLng> group;
  // One geometry is there beforehand, to show that the function appends. Node i therefore lands at
  // index 1 + i and edge i at 1 + 4 + i, so index 2 is node 1 and index 8 is edge 3.
  group.geometries.emplace_back();
  graphToGeometry(results.graph, results.graphCentre, *results.projectedCoordinates, group);
  ASSERT_EQ(group.geometries.size(), 1u + 4u + 4u);
  const auto& node = group.geometries[2];
  EXPECT_EQ(node.type, GeometryType::Point);
  // Node positions are relative to the graph centre: node 1 lies 10 m east of it, and 576715 + 10
  // = 576725.
  const coordinates::LatLng expected =
      results.projectedCoordinates->metersToLatLng(Eigen::Vector2d(576725.0, 5188163.0));
  EXPECT_NEAR(node.point.lat, expected.lat, 1e-12);
  EXPECT_NEAR(node.point.lng, expected.lng, 1e-12);
  EXPECT_NEAR(node.point.lat, 46.836, 0.01);  // the brighton site
  EXPECT_EQ(node.attributes.at("id").doubleValue, 1.0);
  EXPECT_EQ(node.attributes.at("featuresCount").doubleValue, 3.0);
  const auto& edge = group.geometries[8];
  EXPECT_EQ(edge.type, GeometryType::LineString);
  ASSERT_EQ(edge.polygons.at(0).outer.size(), 2u);
  // Edge 3 joins captures 0 and 2, whose points stand at indices 1 and 3 of the group. The
  // comparison is exact, so the line has to end on the very points drawn for the nodes.
  EXPECT_EQ(edge.polygons[0].outer[0], group.geometries[1].point);
  EXPECT_EQ(edge.polygons[0].outer[1], group.geometries[3].point);
  EXPECT_EQ(edge.attributes.at("id").doubleValue, 3.0);
  EXPECT_EQ(edge.attributes.at("matchesCount").doubleValue, 3.0);
}

}  // namespace
}  // namespace quarn::pipeline
