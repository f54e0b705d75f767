#pragma once

// Radiometric correction of the source images of one composition: the sensor descriptions and
// poses of the images, one sky model per correction type, the thermal calibration tables and
// the sensitivities that reflectance targets give, prepared once; then the correction of
// captures and single images from any number of threads.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/ImageBase.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/metadata/AlderwickPlusModel.h"
#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/CoordinateSystem.h"
#include "Velmora/radiometry/optical/ISkyModel.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/Types.h"

namespace quarn::stitching {

struct RadiometricCorrectionSettings {
  bool enabled = false;
  WeatherCondition weatherCondition = WeatherCondition::UNKNOWN;
};

// Where the composition saves the corrected source images; an empty path saves none. Read from
// the section "radiometry", keys "corrected_path" and "corrected_max_value".
struct RadiometryDebugParameters {
  std::string correctedPath;
  // Above 0: an 8-bit grey copy of the first layer is saved too, 0 to this value on 0 to 255.
  float correctedMaxValue = 0.0f;
};

struct RadiometryReport {
  bool radiometricCorrectionApplied = false;  // some image was corrected
  bool reflectanceTargetsUsed = false;
  // The correction type's name of every rig camera, None included.
  std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash>
      correctionTypes;
  std::uint64_t numberOfCorrectedImages = 0;
  std::uint64_t numberOfDiscardedImages = 0;  // captures discarded, each once
  std::unordered_map<std::string, std::string> additionalInformation;
};

using LinearTransformations =
    std::unordered_map<geocamera::RigCameraId, velmora::ioimage::LinearTransformation,
                       geocamera::RigCameraIdHash>;

// The images of one capture, one list of float layers per image file in file order.
using CaptureBandImages = std::vector<velmora::radiometry::optical::BandImages>;

class RadiometryWrapper {
 public:
  // Prepares the correction of the cameras' images. Images whose description lacks what their
  // correction type needs, and captures the sky model refuses, are discarded: their cameras are
  // disabled (and stay so even when construction fails later). Throws std::runtime_error when
  // nothing is to be corrected, when a rig camera has no correction type or no normalisation,
  // for two targets on one rig camera and for a target whose evaluation fails or gives a
  // sensitivity that is not a positive number; the errors of the thermal tables and of the sky
  // models pass.
  RadiometryWrapper(const CameraMap& cameras, const LinearTransformations& linearTransformations,
                    const RadiometricCorrectionSettings& settings, const RadiometryInfo& info,
                    const coordinates::ProjectedCoordinates& projection);

  RadiometryWrapper(const RadiometryWrapper&) = delete;
  RadiometryWrapper& operator=(const RadiometryWrapper&) = delete;

  RadiometryReport getRadiometryReport() const;

  // The thermal calibration of an Alderwick+ image, or null.
  const velmora::radiometry::optical::AlderwickPlusCameraModel* getAlderwickPlusModelParameters(
      const velmora::radiometry::optical::SensorInfo& sensorInfo) const;

  // Corrects image i of the capture as the image of rig camera (rigId, i) at paths[i]; stops at
  // the first failure, earlier images staying corrected.
  void correctCapture(std::uint64_t rigId, const std::vector<std::string>& paths,
                      CaptureBandImages& images) const;

  // Normalises and corrects the layers of one image in place. Leaves them alone for a rig
  // camera of type None. Throws std::out_of_range for a rig camera the wrapper does not know,
  // std::runtime_error "Radiometric correction failed" for an image without description or pose;
  // the errors of the correction pass.
  void correctImage(const geocamera::RigCameraId& id, const std::string& path,
                    velmora::radiometry::optical::BandImages& layers) const;

 private:
  using CorrectionType = velmora::radiometry::optical::CorrectionType;
  using SensorInfo = velmora::radiometry::optical::SensorInfo;
  using PhotogrammetryInfo = velmora::radiometry::PhotogrammetryInfo;
  struct TypeImages;
  using ImagesByType = std::unordered_map<CorrectionType, TypeImages>;
  using TargetSensorInfos =
      std::unordered_map<geocamera::RigCameraId, SensorInfo, geocamera::RigCameraIdHash>;

  std::vector<CorrectionType> getCorrectionTypesToUse(const CameraMap& cameras,
                                                      const RadiometryInfo& info);
  void checkThermFilesInfo(const std::unordered_map<std::string, std::string>& thermFiles);
  void createSkyModelForCorrectionTypes(WeatherCondition weather, const ImagesByType& images,
                                        const CameraMap& cameras,
                                        const coordinates::ProjectedCoordinates& projection);
  void computeReflectanceTargetResults(WeatherCondition weather,
                                       const std::vector<ReflectanceTargetInfo>& targets,
                                       const TargetSensorInfos& sensorInfos,
                                       const coordinates::ProjectedCoordinates& projection);
  // Disables the capture and counts it once, however many of its images are refused.
  void discard(unsigned long key, geocamera::GeolocatedCamera& camera);

  std::unordered_map<std::string, SensorInfo> m_sensorInfos;
  std::unordered_map<std::string, PhotogrammetryInfo> m_photogrammetryInfos;
  std::unordered_map<CorrectionType, std::unique_ptr<velmora::radiometry::optical::ISkyModel>>
      m_skyModels;
  velmora::radiometry::optical::AlderwickPlusModelMap m_alderwickPlusModels;
  CorrectionTypes m_correctionTypes;
  std::unordered_map<geocamera::RigCameraId, std::vector<double>, geocamera::RigCameraIdHash>
      m_reflectanceTargetResults;
  LinearTransformations m_linearTransformations;
  mutable std::atomic<std::uint64_t> m_numberOfCorrectedImages{0};
  std::unordered_set<unsigned long> m_discardedCaptures;
};

// The layers of each image as float matrices, values unchanged; an empty list for an image of
// an unknown pixel type. Throws std::bad_cast for an image that is not the type it reports.
CaptureBandImages toFMatrices(const std::vector<std::unique_ptr<image::ImageBase>>& images);

// One float image per list, of the size of its first matrix, one layer of band type Unknown per
// matrix; an empty list gives an empty image.
std::vector<std::unique_ptr<image::ImageBase>> fromFMatrices(const CaptureBandImages& images);

}  // namespace quarn::stitching
