/*
 * Builds captures, graph nodes, edges and a ground mesh in memory, with no pixels behind them.
 * fillSyntheticSurvey drives the rest: projection and rig come first, then nodes through
 * addCapture, edges through addEdge, and last the faces, whose measurements refer back to the edge
 * ids. The node id ties a payload in the graph to its camera in the cameras map.
 */
#include "Meridane/pipeline/testing/SyntheticCaptures.h"

#include <cmath>

namespace quarn::pipeline::testing {

namespace {

geocamera::RigGeometry frameGeometry() {
  geocamera::RigGeometry geometry;
  geometry.lensType = cameralens::CameraType::PERSPECTIVE;
  geometry.lensParameters.focal = kFocalPx;
  geometry.lensParameters.principalPoint = {0.5 * kFrameCols, 0.5 * kFrameRows};
  geometry.dimensions = image::Dimensions(kFrameRows, kFrameCols);
  return geometry;
}

}  // namespace

// The half turn about x takes (x, y, z) to (x, -y, -z): the view points down, image columns still
// run along +x, and the image top faces +y.
Eigen::Quaterniond nadirOrientation() {
  return Eigen::Quaterniond(Eigen::AngleAxisd(EIGEN_PI, Eigen::Vector3d::UnitX()));
}

std::unique_ptr<geocamera::GeolocatedCamera> makeCapture(const CaptureSetup& setup) {
  std::vector<geocamera::RigGeometry> geometries(setup.filenames.size(), frameGeometry());
  auto camera = std::make_unique<geocamera::GeolocatedCamera>(
      std::vector<std::unique_ptr<image::ImageBase>>{}, std::move(geometries), kFocalPx, kFrameRows,
      kFrameCols, GpsCoordinates{}, setup.orientation, setup.filenames, std::vector<image::Band>{},
      image::StorageType::UINT8, setup.rigId, "uuid", setup.featuresImageIndex, 0, "");
  // The constructor was given a default GpsCoordinates, so the setup's location and enabled flag
  // enter through this call.
  camera->setAdjustedValues(setup.enabled, setup.location, setup.orientation);
  return camera;
}

std::vector<rig::RigCamera> rigCameras(std::size_t numCameras, long rows, long cols) {
  rig::RigCamera camera = frameGeometry();
  camera.dimensions = image::Dimensions(rows, cols);
  std::vector<rig::RigCamera> cameras;
  for (std::size_t i = 0; i < numCameras; ++i) {
    image::Band band;
    band.type = image::BandType::CUSTOM;
    // Centres 50 apart with a bandwidth of 10 keep the bands from overlapping: camera 0 gets 400,
    // camera 2 gets 500.
    band.centralWavelength = 400 + 50 * static_cast<int>(i);
    band.bandwidth = 10;
    camera.bands = {band};
    cameras.push_back(camera);
  }
  return cameras;
}

void addCapture(GraphBuilderReturn& results, const Eigen::Vector3d& location,
                std::size_t numFeatures, const std::string& filename) {
  graph::NodePayload node;
  node.position = location;
  node.initialPosition = location;
  node.orientation = nadirOrientation();
  node.focalLength = static_cast<float>(kFocalPx);
  node.principalPoint = {0.5f * kFrameCols, 0.5f * kFrameRows};
  node.enabled = true;
  node.features.resize(numFeatures);
  for (std::size_t i = 0; i < numFeatures; ++i) {
    // Dividing by numFeatures + 1 keeps the points off the frame's border: 3 features give t =
    // 0.25, 0.5 and 0.75, the first at (200, 150).
    const float t = static_cast<float>(i + 1) / static_cast<float>(numFeatures + 1);
    node.features[i].x = t * kFrameCols;
    node.features[i].y = t * kFrameRows;
  }
  // The id exists only once the node is in the graph, so the default file name and the camera's
  // key have to wait for it.
  const std::uint64_t id = results.graph.addNode(node);
  CaptureSetup setup;
  setup.filenames = {filename.empty() ? "IMG_" + std::to_string(id) + ".JPG" : filename};
  setup.location = location;
  results.cameras.emplace(id, makeCapture(setup));
}

std::uint64_t addEdge(GraphBuilderReturn& results, std::uint64_t from, std::uint64_t to,
                      std::size_t numMatches) {
  graph::EdgePayload edge;
  for (std::size_t i = 0; i < numMatches; ++i) {
    // Indices run up to numMatches - 1, so both nodes need at least that many features.
    edge.matches.emplace_back(i, i);
    edge.inlierMatches.emplace_back(i, i);
  }
  return results.graph.addEdge(from, to, edge);
}

void fillSyntheticSurvey(GraphBuilderReturn& results, std::size_t numCaptures,
                         std::size_t numFeatures, std::size_t measurementsPerEdge) {
  results.projectedCoordinates.emplace("EPSG:32615");
  results.graphCentre = {576715.0, 5188163.0, 0.0};
  if (!results.rigManager) {
    results.rigManager = std::make_unique<geocamera::RigManager>(cameradb::CameraXmlStrings{});
  }
  results.rigManager->addRig(rigCameras(1), {Eigen::Matrix3d::Identity()}, false);

  // Rounding up leaves the last row short where the count is no square: 10 captures give side 4
  // and rows of 4, 4 and 2.
  const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(numCaptures)));
  for (std::size_t i = 0; i < numCaptures; ++i) {
    addCapture(results, {10.0 * (i % side), 10.0 * (i / side), 100.0}, numFeatures);
  }
  std::vector<std::vector<std::uint64_t>> edgesOfNode(numCaptures);
  for (std::size_t i = 0; i < numCaptures; ++i) {
    for (const std::size_t j : {i + 1, i + side}) {
      // Drops neighbours past the last capture and right neighbours that would wrap into the next
      // row: with side 4, node 3 is not joined to node 4.
      if (j >= numCaptures || (j == i + 1 && j % side == 0)) continue;
      // Indices serve as node ids here, which needs a graph that was empty on entry. The edge is
      // listed only under its first node, so one face holds its measurements.
      edgesOfNode[i].push_back(addEdge(results, i, j, measurementsPerEdge));
    }
  }
  // One face per capture, beneath it.
  for (std::size_t i = 0; i < numCaptures; ++i) {
    const Eigen::Vector3d& p = results.graph.nodes()[i].payload.position;
    // The corners run counter-clockwise seen from above.
    const std::uint64_t a = results.mesh.addVertex({{p.x() - 5.0, p.y() - 5.0, 0.0}, 0});
    const std::uint64_t b = results.mesh.addVertex({{p.x() + 5.0, p.y() - 5.0, 0.0}, 0});
    const std::uint64_t c = results.mesh.addVertex({{p.x(), p.y() + 5.0, 0.0}, 0});
    surface::FacePayload face;
    face.enabled = true;
    for (const std::uint64_t edge : edgesOfNode[i]) {
      for (std::size_t m = 0; m < measurementsPerEdge; ++m) {
        face.measurements.push_back({edge, {m, m}, {p.x(), p.y(), 0.0}});
      }
    }
    results.mesh.addFace(a, b, c, face);
  }
}

}  // namespace quarn::pipeline::testing
