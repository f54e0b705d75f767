#pragma once

// The flight capture IMG_0001_1..5 of the shared MicaSense RedEdge sample as
// a one-capture, five-layer graph for the layer alignment: every band
// undistorted with the lens of its own XMP into a pinhole image of its focal
// length, principal point at the centre; AKAZE features per band; the matches
// of every two bands that a RANSAC homography keeps. The capture's camera
// looks straight down from the origin onto level ground 72.6 m below (the
// flight capture's altitude less the ground capture's). Every band starts
// with the capture's pose. The image library must be set up.

#include <cstdint>
#include <memory>
#include <vector>

#include <Eigen/Core>
#include <opencv2/core.hpp>

#include "Meridane/graph/MultiLayerGraph.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle::scene {

struct MicaSenseCapture {
  std::vector<cv::Mat> bands;  // the undistorted bands in file order, CV_32F
  std::uint64_t primary = 0;   // the rig's feature band, the layer of `graph`
  std::unique_ptr<graph::CameraGraph> graph;
  std::unique_ptr<graph::MultiLayerGraph> layers;
  surface::Plane plane;
  surface::GroundMesh mesh;  // the plane, 10 m cells over the footprint

  std::vector<std::uint64_t> otherBands() const;
};

// Throws std::runtime_error when a band does not load or has no lens.
MicaSenseCapture loadMicaSenseCapture();

// Carries pixels of the `band` camera to pixels of the `reference` camera
// through the plane.
Eigen::Matrix3d planeHomography(const graph::NodePayload& band, const graph::NodePayload& reference,
                                const surface::Plane& plane);

// cv::findTransformECC (MOTION_HOMOGRAPHY) of the gradient magnitude of
// `band` as the template against that of `reference`, coarse to fine from
// the identity over three octaves: the warp W with reference(W x) ~ band(x),
// and the correlation of the band's gradients with the reference's brought
// onto them by cv::warpPerspective.
struct EccWarp {
  Eigen::Matrix3d homography;
  double correlation;
};
EccWarp eccHomography(const cv::Mat& band, const cv::Mat& reference);

// The magnitude of the band's smoothed gradient: bands of different
// wavelengths share their edges, though not their contrast.
cv::Mat gradientMagnitude(const cv::Mat& band);

// The mean distance of the two mappings of the image's corners, pixels.
double meanCornerDistancePx(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b,
                            const cv::Size& size);

}  // namespace quarn::bundle::scene
