/*
 * Turns five band images on disk into a small camera graph and gives two independent estimates of
 * how one band maps onto another. The loader undistorts each band, detects features on its
 * gradient image, wraps camera and features in a graph node and then matches the bands pair by
 * pair. Feature indices tie these steps together: a match refers to positions in the node's
 * feature list, which follows the detector's keypoint order. One homography comes from camera
 * poses and a plane, the other from image correlation alone, and the corner distance puts their
 * disagreement in pixels.
 */
#include "Meridane/bundle/testing/MicaSenseCapture.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Meridane/cameralens/UndistortImage.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"

namespace quarn::bundle::scene {

namespace {

// Comes to 72.6; the plane's offset and the mesh's heights both use it, so the two describe the
// same ground.
constexpr double kGroundDepthM = 174.5 - 101.9;
constexpr double kMeshCellM = 10.0;
// With 10 m cells the 120 m wide square has 12 cells a side, thus 13 x 13 vertices.
constexpr double kMeshHalfWidthM = 60.0;
// The best descriptor distance must stay below this share of the second best: 39 against 50 is
// kept, 41 against 50 is dropped as ambiguous.
constexpr float kMatchRatio = 0.8f;
constexpr double kHomographyInlierPx = 3.0;
constexpr int kEccOctaves = 3;

std::vector<std::string> flightCaptureFiles() {
  std::vector<std::string> files;
  for (int band = 1; band <= 5; ++band) {
    files.push_back(QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000/IMG_0001_" +
                    std::to_string(band) + ".tif");
  }
  return files;
}

// The band as a pinhole image of its own focal length and size.
cv::Mat undistortedBand(const std::string& file, const rig::RigCamera& camera) {
  const std::unique_ptr<image::ImageBase> raw = imageio::loadImage(file);
  if (!raw) throw std::runtime_error("the band " + file + " does not load");
  std::unique_ptr<image::ImageBase> pinhole;
  undistort::Mask mask;
  // Focal length and size of the output are the lens's own and the rotation is the identity, so
  // the camera that bandCamera builds from the same two values describes this image.
  if (!undistort::undistortImageWithOutputFocalAndDimensions(
          *raw, camera.lensType, camera.lensParameters, Eigen::Matrix3d::Identity(),
          camera.lensParameters.focal, camera.dimensions, pinhole, mask, false)) {
    throw std::runtime_error("the band " + file + " does not undistort");
  }
  // The 16-bit values are copied unscaled into a matrix with its own memory, because the pinhole
  // image is destroyed on return.
  const auto& pixels = image::imageCast<unsigned short>(*pinhole).layers.at(0).data;
  cv::Mat band(static_cast<int>(pixels.rows()), static_cast<int>(pixels.cols()), CV_32F);
  for (int r = 0; r < band.rows; ++r) {
    for (int c = 0; c < band.cols; ++c) band.at<float>(r, c) = static_cast<float>(pixels(r, c));
  }
  return band;
}

// The band stretched to 8 bits around its mean, for the detector.
cv::Mat eightBit(const cv::Mat& band) {
  cv::Scalar mean;
  cv::Scalar deviation;
  cv::meanStdDev(band, mean, deviation);
  cv::Mat stretched;
  // The mean lands on 128 and one standard deviation spans 40 grey levels. With mean 1000 and
  // deviation 200 the gain is 0.2 and the offset -72, so 1000 becomes 128 and 1200 becomes 168;
  // values beyond about 3.2 deviations saturate at 0 or 255.
  band.convertTo(stretched, CV_8U, 40.0 / deviation[0], 128.0 - 40.0 * mean[0] / deviation[0]);
  return stretched;
}

}  // namespace

// The blur comes first because differentiation amplifies pixel noise. The derivatives are kept in
// floating point, as they can be negative; the magnitude then drops their sign, so an edge that
// brightens in one band and darkens in another gives the same kind of response.
cv::Mat gradientMagnitude(const cv::Mat& band) {
  cv::Mat smooth;
  cv::GaussianBlur(band, smooth, cv::Size(5, 5), 1.0);
  cv::Mat dx;
  cv::Mat dy;
  cv::Sobel(smooth, dx, CV_32F, 1, 0);
  cv::Sobel(smooth, dy, CV_32F, 0, 1);
  cv::Mat magnitude;
  cv::magnitude(dx, dy, magnitude);
  return magnitude;
}

namespace {

// Row i of the descriptors belongs to keypoint i, so neither may be sorted or filtered without the
// other.
struct Detection {
  std::vector<cv::KeyPoint> keypoints;
  cv::Mat descriptors;
};

// Ratio-test matches of two bands that one RANSAC homography keeps.
std::vector<graph::CaptureGraph::Match> matchBands(const Detection& a, const Detection& b) {
  // AKAZE's default descriptors are bit strings, which are compared by Hamming distance.
  cv::BFMatcher matcher(cv::NORM_HAMMING);
  std::vector<std::vector<cv::DMatch>> candidates;
  matcher.knnMatch(a.descriptors, b.descriptors, candidates, 2);
  std::vector<cv::DMatch> kept;
  std::vector<cv::Point2f> pointsA;
  std::vector<cv::Point2f> pointsB;
  for (const auto& pair : candidates) {
    // A query gets fewer than two candidates when the other band has fewer than two descriptors;
    // the ratio cannot be formed then, and the query is skipped.
    if (pair.size() < 2 || pair[0].distance >= kMatchRatio * pair[1].distance) continue;
    kept.push_back(pair[0]);
    pointsA.push_back(a.keypoints[static_cast<std::size_t>(pair[0].queryIdx)].pt);
    pointsB.push_back(b.keypoints[static_cast<std::size_t>(pair[0].trainIdx)].pt);
  }
  std::vector<graph::CaptureGraph::Match> matches;
  // A homography needs four point pairs; with fewer the bands simply share no matches.
  if (kept.size() < 4) return matches;
  std::vector<unsigned char> inlier;
  // Only the inlier mask is used, the homography itself is discarded. The mask has one entry per
  // kept match, in the same order.
  cv::findHomography(pointsA, pointsB, cv::RANSAC, kHomographyInlierPx, inlier);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (inlier[i]) {
      matches.emplace_back(static_cast<std::uint64_t>(kept[i].queryIdx),
                           static_cast<std::uint64_t>(kept[i].trainIdx));
    }
  }
  return matches;
}

// Features are appended in keypoint order without skipping any, which keeps the indices from
// matchBands valid. The principal point set by makeCamera belongs to the synthetic image size and
// is replaced by the centre of this band.
graph::NodePayload bandCamera(const rig::RigCamera& camera, const Detection& detection) {
  graph::NodePayload node =
      makeCamera(Eigen::Vector3d::Zero(), nadir(), static_cast<float>(camera.lensParameters.focal));
  node.principalPoint = {static_cast<float>(camera.dimensions.numCols()) / 2.0f,
                         static_cast<float>(camera.dimensions.numRows()) / 2.0f};
  for (const cv::KeyPoint& keypoint : detection.keypoints) {
    features::Feature feature;
    feature.x = keypoint.pt.x;
    feature.y = keypoint.pt.y;
    feature.angle = keypoint.angle;
    feature.response = keypoint.response;
    feature.octave = keypoint.octave;
    node.features.push_back(feature);
  }
  return node;
}

// Reads floats, so the warp must be CV_32F. A homography is defined only up to scale; dividing by
// the last entry makes two of them comparable.
Eigen::Matrix3d toEigen(const cv::Mat& warp) {
  Eigen::Matrix3d matrix;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) matrix(r, c) = static_cast<double>(warp.at<float>(r, c));
  }
  return matrix / matrix(2, 2);
}

}  // namespace

// Ascending band indices without the primary: five bands with primary 2 give 0, 1, 3, 4. Both the
// bands and the primary must be set before the call.
std::vector<std::uint64_t> MicaSenseCapture::otherBands() const {
  std::vector<std::uint64_t> others;
  for (std::uint64_t band = 0; band < bands.size(); ++band) {
    if (band != primary) others.push_back(band);
  }
  return others;
}

MicaSenseCapture loadMicaSenseCapture() {
  const std::vector<std::string> files = flightCaptureFiles();
  geocamera::RigManager manager(geocamera::testing::builtInDatabase());
  const auto rigId = geocamera::testing::registerRig(manager, files);
  if (!rigId) throw std::runtime_error("the capture's lenses are not known");
  const rig::Rig& rig = manager.getRig(*rigId);
  const std::vector<rig::RigCamera>& cameras = rig.getRigCameras();

  MicaSenseCapture capture;
  capture.primary = rig.getFeatureLayerIndex();
  std::vector<Detection> detections(files.size());
  const cv::Ptr<cv::AKAZE> akaze = cv::AKAZE::create();
  // Cameras and files are paired by index, and at() throws if the rig has fewer cameras than there
  // are files.
  for (std::size_t band = 0; band < files.size(); ++band) {
    capture.bands.push_back(undistortedBand(files[band], cameras.at(band)));
    // The gradient image has the band's size, so keypoint positions are valid pixels of the
    // undistorted band.
    akaze->detectAndCompute(eightBit(gradientMagnitude(capture.bands.back())), cv::noArray(),
                            detections[band].keypoints, detections[band].descriptors);
  }

  // Held on the heap so that its address, which the layer graph refers to, stays the same when the
  // capture is moved.
  capture.graph = std::make_unique<graph::CameraGraph>();
  capture.graph->addNode(bandCamera(cameras.at(capture.primary), detections[capture.primary]));
  capture.layers = std::make_unique<graph::MultiLayerGraph>(capture.primary, *capture.graph,
                                                            capture.otherBands());
  for (const std::uint64_t band : capture.otherBands()) {
    graph::CameraGraph layer;
    layer.addNode(bandCamera(cameras.at(band), detections[band]));
    capture.layers->layerGraph(band) = layer;
  }
  graph::CaptureGraph& bands = capture.layers->captures()[0];
  for (std::uint64_t a = 0; a < files.size(); ++a) {
    // Starting at a + 1 visits each unordered pair once, ten for five bands; the first index of a
    // match belongs to the lower band.
    for (std::uint64_t b = a + 1; b < files.size(); ++b) {
      bands.setMatches(a, b, matchBands(detections[a], detections[b]));
    }
  }
  capture.plane = {0.0, 0.0, 1.0, -kGroundDepthM};
  capture.mesh = gridMesh(Eigen::Vector2d::Constant(-kMeshHalfWidthM),
                          Eigen::Vector2d::Constant(kMeshHalfWidthM), kMeshCellM,
                          [](double, double) { return -kGroundDepthM; });
  return capture;
}

Eigen::Matrix3d planeHomography(const graph::NodePayload& band, const graph::NodePayload& reference,
                                const surface::Plane& plane) {
  const auto intrinsics = [](const graph::NodePayload& camera) {
    Eigen::Matrix3d k = Eigen::Matrix3d::Identity();
    k(0, 0) = k(1, 1) = camera.focalLength;
    k(0, 2) = camera.principalPoint.x();
    k(1, 2) = camera.principalPoint.y();
    return k;
  };
  // A world point X on the plane seen by the band at x: X = c_b + s R_b K_b^-1 x
  // with n . X = d; the reference sees it at K_r R_r^T (X - c_r). With
  // v = R_b K_b^-1 x, s = (d - n . c_b) / (n . v), so
  // X - c_r = (c_b - c_r) + v (d - n . c_b) / (n . v), and scaled by n . v
  // the map is linear in v.
  const Eigen::Vector3d n = plane.normal();
  const Eigen::Matrix3d rb = band.orientation.toRotationMatrix();
  const Eigen::Matrix3d rr = reference.orientation.toRotationMatrix();
  // This is the map of v from the derivation, scaled by n . v. With both cameras at the origin it
  // shrinks to d times the identity, so the depth cancels and only rotations and intrinsics
  // remain. A sideways baseline of 0.1 m over ground 72.6 m below shifts the image by 2 px at a
  // focal length of 1452 px.
  const Eigen::Matrix3d lift = (band.position - reference.position) * n.transpose() +
                               (plane.d - n.dot(band.position)) * Eigen::Matrix3d::Identity();
  const Eigen::Matrix3d h =
      intrinsics(reference) * rr.transpose() * lift * rb * intrinsics(band).inverse();
  // Also removes the sign that a negative plane offset brings in.
  return h / h(2, 2);
}

EccWarp eccHomography(const cv::Mat& band, const cv::Mat& reference) {
  std::vector<cv::Mat> bandLevels{gradientMagnitude(band)};
  std::vector<cv::Mat> referenceLevels{gradientMagnitude(reference)};
  for (int octave = 1; octave < kEccOctaves; ++octave) {
    cv::Mat smaller;
    cv::pyrDown(bandLevels.back(), smaller);
    bandLevels.push_back(smaller);
    cv::pyrDown(referenceLevels.back(), smaller);
    referenceLevels.push_back(smaller);
  }
  cv::Mat warp = cv::Mat::eye(3, 3, CV_32F);
  const cv::Mat half = (cv::Mat_<float>(3, 3) << 0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 1);
  const cv::Mat twice = (cv::Mat_<float>(3, 3) << 2, 0, 0, 0, 2, 0, 0, 0, 1);
  for (int octave = kEccOctaves - 1; octave >= 0; --octave) {
    const auto level = static_cast<std::size_t>(octave);
    // The warp is both starting guess and result, and maps template pixels to input pixels. OpenCV
    // throws when the correlation breaks down, for instance on images that do not overlap.
    cv::findTransformECC(
        bandLevels[level], referenceLevels[level], warp, cv::MOTION_HOMOGRAPHY,
        cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 100, 1e-6), cv::noArray(),
        5);
    // Rewrites the warp for pixel coordinates twice as large: a shift of 1.5 px becomes 3 px, the
    // 2 x 2 part stays and the perspective terms halve.
    if (octave > 0) warp = twice * warp * half;
  }
  cv::Mat warped;
  // The warp already leads from output to source pixels; without the inverse flag OpenCV would
  // invert it first.
  cv::warpPerspective(referenceLevels[0], warped, warp, band.size(),
                      cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
  cv::Mat correlation;
  // Both images have the same size, so the result is a single value. Means are subtracted and the
  // norm divided out, hence gain and offset between the bands do not lower it.
  cv::matchTemplate(warped, bandLevels[0], correlation, cv::TM_CCOEFF_NORMED);
  return {toEigen(warp), static_cast<double>(correlation.at<float>(0, 0))};
}

// Each mapped corner is divided by its third coordinate, so the scale of either matrix is
// irrelevant. The identity against a shift by (3, 4) gives 5 at each corner and a mean of 5.
double meanCornerDistancePx(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b,
                            const cv::Size& size) {
  const double w = size.width;
  const double h = size.height;
  const std::array<Eigen::Vector3d, 4> corners{Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(w, 0, 1),
                                               Eigen::Vector3d(w, h, 1), Eigen::Vector3d(0, h, 1)};
  double sum = 0.0;
  for (const Eigen::Vector3d& corner : corners) {
    sum += ((a * corner).hnormalized() - (b * corner).hnormalized()).norm();
  }
  return sum / static_cast<double>(corners.size());
}

}  // namespace quarn::bundle::scene
