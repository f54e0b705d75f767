#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geometry/GeometryGroup.h"
#include "Meridane/cameralens/CameraParameters.h"
#include "Meridane/pipeline/calibration/BundleTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"

// Tables and geometries made from a result bundle. Each is one pass over the
// bundle with its outputs reserved up front. They read the bundle without a
// lock: no state may run meanwhile.
//
// The enabled captures are the cameras of the camera map that exist and are
// enabled, in ascending id; a capture's position in that list is its image
// index.
namespace quarn::pipeline {

struct TriangleMesh {
  std::vector<std::array<double, 3>> vertices;      // in the mesh's vertex order
  std::vector<std::array<std::uint64_t, 3>> faces;  // vertex indices, ascending face id
  std::string wkt;                                  // the projected system, one line
};

struct ImageExternals {
  std::array<double, 3> position{};         // adjusted location
  std::array<double, 4> orientation{};      // adjusted orientation, x, y, z, w
  std::string filename;                     // of the band camera used for features
  std::vector<std::string> otherFilenames;  // rig order, without `filename`
};

struct AllExternals {
  std::vector<ImageExternals> externals;  // one per enabled capture
  std::string wkt;
};

struct ImageInternals {
  std::string filename;
  cameralens::CameraType cameraType = cameralens::CameraType::PERSPECTIVE;
  cameralens::CameraParameters<double> parameters;
};

struct ImagePairMatches {
  std::uint64_t imageA = 0;  // image indices of the edge's first and second capture
  std::uint64_t imageB = 0;
  // (index into imageA's keypoints, index into imageB's keypoints)
  std::vector<std::pair<std::uint64_t, std::uint64_t>> featurePairs;
};

struct AllMatches {
  // Per enabled capture, per feature of its graph node: the keypoint in
  // distorted pixels of the feature band camera; NaN, NaN when it cannot be
  // mapped.
  std::vector<std::vector<std::array<float, 2>>> keypoints;
  // In graph edge order; only pairs with matches triangulated on the mesh.
  std::vector<ImagePairMatches> imagePairs;
};

std::vector<std::uint64_t> enabledImageIds(const CameraMap& cameras);

// The ground mesh as it stands; empty, with an empty wkt, without a projected
// coordinate system.
TriangleMesh getTriangleMesh(const GraphBuilderReturn& results);

// The adjusted poses of the enabled captures; empty without a projected
// coordinate system. Throws std::out_of_range when a capture's feature band
// index is not below its number of file names.
AllExternals getAllExternals(const GraphBuilderReturn& results);

// One row per band camera of every enabled capture.
std::vector<ImageInternals> getAllInternals(const GraphBuilderReturn& results);

AllMatches getAllMatches(const GraphBuilderReturn& results);

// A point per capture at its adjusted location with its calibration record;
// empty while the report is. Throws std::logic_error when the report is filled
// but there is no projected coordinate system.
geometry::GeometryGroup<coordinates::LatLng> getBundleReportGeometry(
    const GraphBuilderReturn& results, const BundleReport& report);

// Appends a point per node (at its position plus `centre`) and a line per
// edge to `out`; what `out` held stays.
void graphToGeometry(const graph::CameraGraph& graph, const Eigen::Vector3d& centre,
                     const coordinates::ProjectedCoordinates& coordinates,
                     geometry::GeometryGroup<coordinates::LatLng>& out);

}  // namespace quarn::pipeline
