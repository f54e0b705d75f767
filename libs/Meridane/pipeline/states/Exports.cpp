/*
 * Turns a result bundle into plain rows for export: the mesh, camera poses, lens data, matches,
 * and attributed points and lines in latitude and longitude. The three capture tables start from
 * enabledImageIds, so their captures come in the same order, and the image indices in the match
 * pairs refer to it. The two geometry functions skip that filter and also emit disabled captures.
 * Nothing is cached between calls, so tables line up only when made from an unchanged bundle.
 */
#include "Meridane/pipeline/states/Exports.h"

#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "Common/utils/StringUtils.h"

namespace quarn::pipeline {

namespace {

using coordinates::LatLng;
using geometry::Geometry;
using LatLngGroup = geometry::GeometryGroup<LatLng>;

// A capture's file names as one attribute text.
std::string joinedFilenames(const geocamera::GeolocatedCamera& camera) {
  return utils::join(camera.filenames(), "' ");
}

}  // namespace

// Null cameras are passed over as disabled ones are. With ids 3, 7 and 9 and 7 disabled the result
// is {3, 9}, so capture 9 has image index 1; enabling 7 again would move it to 2.
std::vector<std::uint64_t> enabledImageIds(const CameraMap& cameras) {
  std::vector<std::uint64_t> ids;
  ids.reserve(cameras.size());
  for (const auto& [id, camera] : cameras) {
    if (camera && camera->enabled()) ids.push_back(id);
  }
  return ids;
}

TriangleMesh getTriangleMesh(const GraphBuilderReturn& results) {
  TriangleMesh mesh;
  if (!results.projectedCoordinates) return mesh;
  mesh.wkt = results.projectedCoordinates->getWkt(false);
  mesh.vertices.reserve(results.mesh.vertices().size());
  for (const auto& vertex : results.mesh.vertices()) {
    const Eigen::Vector3d& p = vertex.payload.position;
    mesh.vertices.push_back({p.x(), p.y(), p.z()});
  }
  mesh.faces.reserve(results.mesh.faces().size());
  for (const auto& [id, face] : results.mesh.faces()) {
    // The indices are copied unchanged, which holds only because the loop above writes every
    // vertex in order and skips none.
    mesh.faces.push_back({face.vertices[0], face.vertices[1], face.vertices[2]});
  }
  return mesh;
}

AllExternals getAllExternals(const GraphBuilderReturn& results) {
  AllExternals all;
  if (!results.projectedCoordinates) return all;
  all.wkt = results.projectedCoordinates->getWkt(false);
  all.externals.reserve(results.cameras.size());
  for (const std::uint64_t id : enabledImageIds(results.cameras)) {
    const geocamera::GeolocatedCamera& camera = *results.cameras.at(id);
    ImageExternals externals;
    const Eigen::Vector3d& p = camera.adjustedLocation();
    const Eigen::Quaterniond& q = camera.adjustedOrientation();
    externals.position = {p.x(), p.y(), p.z()};
    // The scalar part goes last here, whereas Eigen's four-number constructor takes w first.
    externals.orientation = {q.x(), q.y(), q.z(), q.w()};
    externals.filename = camera.filenames().at(camera.getFeaturesImageIndex());
    for (const std::string& name : camera.filenames()) {
      // Bands are told apart by name, not by index: any other band with the same file name as the
      // feature band is dropped too.
      if (name != externals.filename) externals.otherFilenames.push_back(name);
    }
    all.externals.push_back(std::move(externals));
  }
  return all;
}

std::vector<ImageInternals> getAllInternals(const GraphBuilderReturn& results) {
  const std::vector<std::uint64_t> ids = enabledImageIds(results.cameras);
  std::vector<ImageInternals> rows;
  // Without this return, ids.front() below would read from an empty vector.
  if (ids.empty()) return rows;
  // Sized as if every rig had as many bands as the first; a mixed set only makes the vector grow.
  rows.reserve(ids.size() * results.cameras.at(ids.front())->numGeometries());
  for (const std::uint64_t id : ids) {
    const geocamera::GeolocatedCamera& camera = *results.cameras.at(id);
    const auto& geometries = camera.getGeometries();
    for (std::size_t g = 0; g < geometries.size(); ++g) {
      // Geometry g belongs to file name g. A camera with fewer names than geometries makes at()
      // throw std::out_of_range.
      rows.push_back(
          {camera.filenames().at(g), geometries[g].lensType, geometries[g].lensParameters});
    }
  }
  return rows;
}

AllMatches getAllMatches(const GraphBuilderReturn& results) {
  const std::vector<std::uint64_t> ids = enabledImageIds(results.cameras);
  const auto& nodes = results.graph.nodes();
  AllMatches all;
  all.keypoints.resize(ids.size());
  std::unordered_map<std::uint64_t, std::uint64_t> imageIndexById;
  imageIndexById.reserve(ids.size());
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (std::size_t index = 0; index < ids.size(); ++index) {
    const std::uint64_t id = ids[index];
    imageIndexById.emplace(id, index);
    const geocamera::GeolocatedCamera& camera = *results.cameras.at(id);
    const std::uint64_t band = camera.getFeaturesImageIndex();
    const auto& features = nodes.at(id).payload.features;
    std::vector<std::array<float, 2>>& keypoints = all.keypoints[index];
    keypoints.reserve(features.size());
    for (const features::Feature& feature : features) {
      // The result of distortPoint isn't checked: NaN stays when it writes nothing. The keypoint
      // is pushed even then, because the matches refer to features by position and a skipped one
      // would shift all those after it.
      Eigen::Vector2d distorted(kNaN, kNaN);
      camera.distortPoint({feature.x, feature.y}, band, distorted);
      keypoints.push_back({static_cast<float>(distorted.x()), static_cast<float>(distorted.y())});
    }
  }

  // Pairs are made for the edges between enabled captures, in edge order, and
  // filled from the mesh, where only triangulated matches are.
  const auto& edges = results.graph.edges();
  std::vector<ImagePairMatches> pairs;
  pairs.reserve(edges.size());
  std::unordered_map<std::uint64_t, std::size_t> pairByEdge;
  pairByEdge.reserve(edges.size());
  for (const auto& edge : edges) {
    const auto a = imageIndexById.find(edge.from);
    const auto b = imageIndexById.find(edge.to);
    if (a == imageIndexById.end() || b == imageIndexById.end()) continue;
    // The size before the push is the new pair's position. If edge 1 of edges 0, 1 and 2 touches a
    // disabled capture, edge 0 maps to pair 0 and edge 2 to pair 1.
    pairByEdge.emplace(edge.id, pairs.size());
    pairs.push_back({a->second, b->second, {}});
  }
  for (const auto& [faceId, face] : results.mesh.faces()) {
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      const auto pair = pairByEdge.find(measurement.edgeId);
      // Measurements of edges that got no pair are dropped here. Each remaining one adds an entry,
      // with no check for repeats.
      if (pair != pairByEdge.end()) pairs[pair->second].featurePairs.push_back(measurement.match);
    }
  }
  all.imagePairs.reserve(pairs.size());
  // Dropping empty pairs shifts positions, so pairByEdge is valid for `pairs` only, not for the
  // returned list.
  for (ImagePairMatches& pair : pairs) {
    if (!pair.featurePairs.empty()) all.imagePairs.push_back(std::move(pair));
  }
  return all;
}

geometry::GeometryGroup<LatLng> getBundleReportGeometry(const GraphBuilderReturn& results,
                                                        const BundleReport& report) {
  LatLngGroup group;
  group.geometries.reserve(results.cameras.size());
  // Tested before the coordinate system, so a bundle with neither gives an empty group instead of
  // throwing.
  if (report.cameras.empty()) return group;
  if (!results.projectedCoordinates) {
    throw std::logic_error("A bundle report exists without a projected coordinate system");
  }
  for (const auto& [id, camera] : results.cameras) {
    if (!camera) continue;
    // Every non-null camera, disabled or not, needs a record in a filled report; at() throws
    // std::out_of_range otherwise.
    const CameraReport& record = report.cameras.at(id);
    const Eigen::Vector3d& location = camera->adjustedLocation();
    Geometry<LatLng>& point = group.geometries[group.addPoint(
        results.projectedCoordinates->metersToLatLng(location.head<2>()))];
    // Whether a value is a text or a number is part of the file format.
    point.setAttribute("id", std::to_string(id));
    point.setAttribute("enabled", camera->enabled() ? 1.0 : 0.0);
    point.setAttribute("filenames", joinedFilenames(*camera));
    point.setAttribute("meanError", record.meanError);
    point.setAttribute("meanReprojError", record.meanReprojError);
    point.setAttribute("inliersCount", std::to_string(record.inliersCount));
    point.setAttribute("viableEdgesCount", std::to_string(record.viableEdgesCount));
    point.setAttribute("angleWithNadirDegrees", record.angleWithNadirDegrees);
  }
  return group;
}

void graphToGeometry(const graph::CameraGraph& graph, const Eigen::Vector3d& centre,
                     const coordinates::ProjectedCoordinates& coordinates,
                     geometry::GeometryGroup<LatLng>& out) {
  const auto& nodes = graph.nodes();
  out.geometries.reserve(out.geometries.size() + nodes.size() + graph.edges().size());
  std::vector<LatLng> positions;
  positions.reserve(nodes.size());
  for (const auto& node : nodes) {
    // Node positions are relative to `centre`: x = 10 with a centre x of 500000 is converted as
    // 500010. Height is ignored.
    positions.push_back(
        coordinates.metersToLatLng(node.payload.position.head<2>() + centre.head<2>()));
    Geometry<LatLng>& point = out.geometries[out.addPoint(positions.back())];
    point.setAttribute("id", static_cast<double>(node.id));
    point.setAttribute("featuresCount", static_cast<double>(node.payload.features.size()));
  }
  for (const auto& edge : graph.edges()) {
    // Edge ends are looked up by place in `positions`, so a node's id must equal its place in the
    // node list.
    Geometry<LatLng>& line =
        out.geometries[out.addLine({positions.at(edge.from), positions.at(edge.to)})];
    line.setAttribute("id", static_cast<double>(edge.id));
    // Counts the edge's inlier matches, not the measurements held by mesh faces that getAllMatches
    // reads.
    line.setAttribute("measurementsCount", static_cast<double>(edge.payload.inlierMatches.size()));
    line.setAttribute("matchesCount", static_cast<double>(edge.payload.matches.size()));
  }
}

}  // namespace quarn::pipeline
