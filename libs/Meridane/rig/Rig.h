#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Common/image/Dimensions.h"
#include "Common/image/ImageBase.h"
#include "Meridane/cameralens/CameraParameters.h"

namespace quarn::rig {

/// Band identity inside a rig: type, central wavelength and bandwidth; names and exposure
/// factors differ between captures of the same band and are not compared.
bool sameBand(const image::Band& a, const image::Band& b);
/// Same length and pairwise the same band.
bool sameBands(const std::vector<image::Band>& a, const std::vector<image::Band>& b);

/// One camera of a rig: its lens, raw image size (rows, cols) and bands in layer order.
struct RigCamera {
  cameralens::CameraType lensType = cameralens::CameraType::PERSPECTIVE;
  cameralens::CameraParameters<double> lensParameters;
  image::Dimensions dimensions;
  std::vector<image::Band> bands;
};

/// Cameras that expose together on one body, and the common output frame (focal length and
/// size) into which all their images are undistorted and rotated so that they stack into one
/// multi-band image. Cameras are added while the rig is being built; the first successful
/// `align` fixes the output frame. A value type without a lock: its owner serialises access.
class Rig {
 public:
  struct OutputParameters {
    double focal = 0.0;            // pixels
    image::Dimensions dimensions;  // rows, cols
  };
  /// Output pixels that every camera covers, in the output's (rows, cols).
  using Mask = Eigen::Array<bool, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

  /// Appends a camera and its bands. False, with the rig unchanged, when the rig is aligned or
  /// the bands are not `validBands`.
  bool addCamera(cameralens::CameraType lensType,
                 const cameralens::CameraParameters<double>& lensParameters,
                 const image::Dimensions& dimensions, std::vector<image::Band> bands);
  /// True when no two of the bands are the same band and none is a band of the rig already.
  bool validBands(const std::vector<image::Band>& bands) const;
  bool hasBand(const image::Band& band) const;
  std::size_t getNumBands() const { return m_bands.size(); }
  /// All cameras' bands in camera order: the layer order of the fused image.
  const std::vector<image::Band>& getBands() const { return m_bands; }
  const std::vector<RigCamera>& getRigCameras() const { return m_rigCameras; }
  bool isAligned() const { return m_aligned; }

  void setInitialRigRelativeRotations(std::vector<Eigen::Matrix3d> rotations);
  std::vector<Eigen::Matrix3d> getInitialRigRelativeRotations() const;
  std::vector<Eigen::Matrix3d> getRigRelativeRotations() const;
  std::vector<Eigen::Vector3d> getRigRelativesTranslations() const;
  std::vector<Eigen::Matrix3d> getRigRelativeHomographies() const;
  void setRollingShutterSupport(bool support) { m_rollingShutterSupport = support; }

  void setProcessingMode(std::string mode) { m_processingMode = std::move(mode); }
  const std::string& getProcessingMode() const { return m_processingMode; }

  /// Stores one rotation and translation per camera and derives the homographies. The first
  /// success computes the output frame and marks the rig aligned; later calls keep the focal
  /// length and recompute the dimensions. False, with nothing changed, on count mismatches;
  /// false, with the rig left unaligned, when the output frame degenerates.
  bool align(const std::vector<Eigen::Matrix3d>& rotations,
             const std::vector<Eigen::Vector3d>& translations);
  /// Replaces every camera's lens parameters (in camera order), then aligns. False, with
  /// nothing changed, when there is not one parameter set per camera.
  bool align(const std::vector<Eigen::Matrix3d>& rotations,
             const std::vector<Eigen::Vector3d>& translations,
             const std::vector<cameralens::CameraParameters<double>>& lensParameters);
  /// The output frame for the current homographies, without storing it. False for a rig
  /// without cameras or when the common extent degenerates.
  bool getOutputParameters(OutputParameters& out) const;
  /// Output dimensions for the stored focal length and the current homographies.
  void updateDimensions();
  /// False while either output dimension is 0.
  bool getRigOutputSize(long& rows, long& cols, double& focal) const;
  image::Dimensions getImageExtent() const { return m_outputParameters.dimensions; }
  /// Base dimensions and area of the output: the feature camera's, shrunk by every camera with
  /// more than 80 % of its rows. Zero for a rig without cameras.
  std::pair<image::Dimensions, double> outputBaseDimensionsAndArea(double margin) const;
  /// Component-wise minimum, from (1, 1), of every camera's minimum extent.
  Eigen::Vector2d commonExtent(double margin) const;

  /// Throws std::runtime_error on an aligned rig or an index that is not a camera index.
  void setFeatureLayerIndex(std::size_t index);
  std::size_t getFeatureLayerIndex() const;
  /// First camera with a band of the best type in the priority Panchromatic, NIR, Red edge,
  /// Green, Red, Blue, Gray, Thermal IR; 0 when no camera has one.
  std::size_t getDefaultFeatureLayerIndex() const;

  /// Same cameras, initial rotations and rolling-shutter flag; alignment results, feature
  /// layer choice and processing mode are not compared.
  bool rigCamerasEqual(const Rig& other) const;
  /// A copy without the processing mode.
  Rig clone() const;

  /// One image per camera, in camera order, with the camera's bands and size.
  bool matchesRigCameras(const std::vector<std::unique_ptr<image::ImageBase>>& images) const;
  /// Undistorts every camera image into the output frame and stacks the layers in band order.
  /// False while the rig is not aligned, when the images do not match the cameras or differ in
  /// pixel type (outputs untouched), or when an undistortion fails (`fused` then incomplete).
  bool fuseRigImages(const std::vector<std::unique_ptr<image::ImageBase>>& images,
                     std::unique_ptr<image::ImageBase>& fused, double& focal, Mask& mask) const;
  /// The fused image at `width` columns (never enlarged in focal length), straight from the
  /// full-size camera images. Refuses as `fuseRigImages` does.
  bool fuseRigThumbnail(const std::vector<std::unique_ptr<image::ImageBase>>& images, long width,
                        std::unique_ptr<image::ImageBase>& thumbnail) const;

 private:
  Eigen::Vector2d minExtent(std::size_t camera, double margin) const;
  bool canFuse(const std::vector<std::unique_ptr<image::ImageBase>>& images) const;

  std::vector<Eigen::Matrix3d> m_initialRigRelativeRotations;
  std::vector<Eigen::Matrix3d> m_rigRelativeRotations;
  std::vector<Eigen::Vector3d> m_rigRelativeTranslations;
  std::vector<RigCamera> m_rigCameras;
  std::vector<Eigen::Matrix3d> m_rigRelativeHomographies;
  std::vector<image::Band> m_bands;
  OutputParameters m_outputParameters;
  bool m_aligned = false;
  std::optional<std::size_t> m_featureLayerIndex;
  bool m_rollingShutterSupport = false;
  std::string m_processingMode;
};

}  // namespace quarn::rig
