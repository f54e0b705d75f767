/*
 * Sets up radiometric correction for a stitching run and then applies it to the images. The
 * constructor does the preparation in a fixed order: it settles a correction type per rig camera,
 * collects metadata per image path, builds a sky model per type and turns reflectance target
 * images into sensitivities. correctCapture() and correctImage() later look these tables up by
 * path, rig camera and type, and change the pixels in place. A capture whose sensor information is
 * incomplete for its type is disabled and recorded, while a missing correction type or linear
 * transformation throws. Two free functions convert between typed images and the float matrices
 * that the correction works on.
 */
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "Common/image/Image.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/Inputs.h"
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"
#include "Velmora/radiometry/optical/SensorConsistency.h"
#include "Velmora/radiometry/optical/SkyModels.h"

namespace quarn::stitching {

namespace optical = velmora::radiometry::optical;

// The images of one correction type that feed its sky model; entry k of every list is the same
// image.
struct RadiometryWrapper::TypeImages {
  std::vector<SensorInfo> sensorInfos;
  std::vector<PhotogrammetryInfo> photogrammetryInfos;
  // Sky model warnings name an image only by its position in these lists; this list turns the
  // position back into the capture to disable.
  std::vector<unsigned long> cameraKeys;

  void reserve(std::size_t size) {
    sensorInfos.reserve(size);
    photogrammetryInfos.reserve(size);
    cameraKeys.reserve(size);
  }
};

namespace {

// Images of this type are left out of the set-up, and correctImage() returns before touching them.
constexpr optical::CorrectionType kNone = optical::CorrectionType::None;
// Used whenever the clear sky model does not apply, which includes sunny weather with a type that
// has no angle correction.
constexpr double kOvercastDirectSunlightFraction = 0.1;

// A new correction type counts as not angle corrected until it is added here, and until then it
// gets the fixed sunlight fraction even in sunny weather.
bool isAngleCorrected(optical::CorrectionType type) {
  return type == optical::CorrectionType::SkySensorWithAnglePoseFromCamera ||
         type == optical::CorrectionType::SkySensorWithAnglePoseFromIMU ||
         type == optical::CorrectionType::SkySensorWithProvidedIlluminationModel;
}

// Asked for the flight images and for the reflectance targets alike, so that a panel and the
// images it calibrates get their sunlight fraction in the same way. SUNNY with
// SkySensorWithAnglePoseFromIMU gives true, OVERCAST with the same type gives false.
bool usesClearSkyModel(WeatherCondition weather, optical::CorrectionType type) {
  return weather == WeatherCondition::SUNNY && isAngleCorrected(type);
}

std::string rigCameraText(const geocamera::RigCameraId& id) {
  return "Rig ID (" + std::to_string(id.rigId) + ") and Camera Index (" +
         std::to_string(id.cameraIndex) + ")";
}

// "[ a b c ]"
template <typename List>
std::string listText(const List& values) {
  std::ostringstream text;
  text << "[ ";
  for (const auto& value : values) text << value << ' ';
  text << ']';
  return text.str();
}

// The points (1, 2) and (3, 4) give "[ (1, 2) (3, 4) ]", and no points give "[ ]".
std::string pointsText(const std::vector<Eigen::Vector2i>& points) {
  std::ostringstream text;
  text << "[ ";
  for (const Eigen::Vector2i& point : points) text << '(' << point.x() << ", " << point.y() << ") ";
  text << ']';
  return text.str();
}

// Null when the variant holds another camera model. The pointer refers into sensorInfo, so it must
// not outlive that object.
const optical::AlderwickCameraModel* alderwickModel(const optical::SensorInfo& sensorInfo) {
  return std::get_if<optical::AlderwickCameraModel>(&sensorInfo.camera.cameraModel);
}

// The DEBUG description of one correction.
std::string describeCorrection(const std::string& path, optical::CorrectionType type,
                               const optical::Inputs& inputs) {
  const optical::Camera& camera = inputs.sensorInfo.camera;
  const optical::SkySensor& sky = inputs.sensorInfo.skySensor;
  // Follows the parameters that were found, not the camera model: a version 2 camera without a
  // matching entry in the thermal files is described by its ordinary camera values.
  const bool thermal = inputs.alderwickPlusModel != nullptr;
  std::ostringstream text;
  text << "Corrected " << path << " with type " << optical::toString(type) << '\n';
  text << "ISO " << camera.iso << " exposure " << camera.exposureTime << " f-num " << camera.fNumber
       << " sensitivity "
       << (thermal ? listText(std::vector<float>{
                         static_cast<float>(inputs.alderwickPlusModel->cmos.sensitivity)})
                   : listText(camera.sensitivity))
       << '\n';
  text << "Sun value " << listText(sky.values) << " exposure " << sky.exposureTime
       << " sensitivity " << listText(sky.sensitivities) << '\n';
  text << "Normalization: " << inputs.normalization.scale << " offset "
       << inputs.normalization.offset << '\n';
  if (!thermal) {
    text << "Dark current " << listText(camera.darkCurrent) << '\n';
    if (const auto* radial =
            std::get_if<optical::RadialPolynomialVignettingData>(&camera.vignetting)) {
      text << "Vignetting: Radial polynomial center " << radial->center.transpose() << " poly "
           << radial->coefficients.transpose() << '\n';
    } else if (const auto* poly =
                   std::get_if<optical::Polynomial2dVignettingData>(&camera.vignetting)) {
      text << "Vignetting: 2D polynomial\n" << poly->coefficients << '\n';
    }
  }
  if (const auto* micaSense = std::get_if<optical::MicaSense3kModel>(&camera.cameraModel)) {
    text << "MicaSense model: " << micaSense->a2 << ' ' << micaSense->a3 << '\n';
  } else if (const optical::AlderwickCameraModel* alderwick = alderwickModel(inputs.sensorInfo)) {
    // Version 2 is the only one with thermal parameters, so the thermal branch below is reached
    // for "Alderwick+" alone.
    text << (alderwick->version == 2 ? "Alderwick+" : "Alderwick v1");
    if (thermal) {
      text << " with alderwick_therm.dat";
    } else {
      text << " with g_E " << alderwick->additiveTerm;
    }
    text << '\n';
  }
  if (camera.colorMatrix.size() > 0)
    text << "Colour correction matrix:\n" << camera.colorMatrix << '\n';
  // Filled by correctImage() only when the rig camera has a target result.
  const std::vector<double>& sensitivities = inputs.reflectanceTargetResult.sensitivities;
  if (sensitivities.empty()) {
    text << "No reflectance target\n";
  } else {
    text << "Reflectance target derived sensitivity " << listText(sensitivities) << '\n';
  }
  return text.str();
}

}  // namespace

// The steps build on each other: the types decide which images are collected, the collected images
// feed the sky models, and the thermal parameters must be loaded before the targets are evaluated
// with them. Cameras of the caller may come back disabled although the map is const, because the
// map only holds pointers to them.
RadiometryWrapper::RadiometryWrapper(const CameraMap& cameras,
                                     const LinearTransformations& linearTransformations,
                                     const RadiometricCorrectionSettings& settings,
                                     const RadiometryInfo& info,
                                     const coordinates::ProjectedCoordinates& projection)
    : m_linearTransformations(linearTransformations) {
  // Room for every image file of every capture, so that long flights do not reallocate.
  const std::size_t reserve =
      cameras.empty() ? 0 : cameras.size() * cameras.begin()->second->filenames().size();

  // Also fills m_correctionTypes, which the at(id) in the loop below relies on.
  const std::vector<CorrectionType> typesInUse = getCorrectionTypesToUse(cameras, info);
  // Holds for an empty camera map too, since there is then no type at all, so a run without
  // cameras throws here.
  if (std::none_of(typesInUse.begin(), typesInUse.end(),
                   [](CorrectionType type) { return type != kNone; })) {
    throw std::runtime_error("No radiometric correction to be performed.");
  }

  ImagesByType imagesByType;
  imagesByType.reserve(typesInUse.size());
  m_sensorInfos.reserve(reserve);
  m_photogrammetryInfos.reserve(reserve);
  for (const auto& [key, camera] : cameras) {
    // The types of a disabled camera were still checked above, but its paths do not enter the
    // tables, so correctImage() refuses them unless their type is None.
    if (!camera->enabled()) continue;
    // Computed once per capture and shared by its images.
    const PhotogrammetryInfo pose = toPhotogrammetryInfo(*camera, projection);
    const std::vector<std::string>& paths = camera->filenames();
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // The position of a file within its capture is its camera index. The order of filenames()
      // must therefore agree with the ids in the settings and with the paths given to
      // correctCapture().
      const geocamera::RigCameraId id{camera->rigId(), i};
      const CorrectionType type = m_correctionTypes.at(id);
      if (type == kNone) continue;
      const auto sensorInfo = info.sensorInfos.find(paths[i]);
      // No error at this point: the capture stays enabled, and correctImage() throws if it is
      // asked for this path.
      if (sensorInfo == info.sensorInfos.end()) continue;
      // Stored before the completeness check, so the images of a capture discarded below can still
      // have entries in both tables.
      m_sensorInfos.emplace(paths[i], sensorInfo->second);
      m_photogrammetryInfos.emplace(paths[i], pose);

      const auto missing = optical::isInformationMissingForCorrectionType(sensorInfo->second, type);
      if (missing != 0) {
        QUARN_LOG(log::LogLevel::WARNING)
            << "Discarding image " << paths[i] << " with Rig ID '" << id.rigId
            << "', Camera index '" << i << "' and correction type '" << optical::toString(type)
            << "' for radiometry correction. Missing: " << missingInformationToString(missing);
        // One incomplete image disables the whole capture, not just that image.
        discard(key, *camera);
        continue;
      }
      // The entry appears with the first complete image of a type. A type without one has no entry
      // and so gets no sky model.
      auto [entry, first] = imagesByType.try_emplace(type);
      TypeImages& images = entry->second;
      if (first) images.reserve(reserve);
      images.sensorInfos.push_back(sensorInfo->second);
      images.photogrammetryInfos.push_back(pose);
      images.cameraKeys.push_back(key);
    }
  }

  checkThermFilesInfo(info.thermFiles);
  createSkyModelForCorrectionTypes(settings.weatherCondition, imagesByType, cameras, projection);

  TargetSensorInfos targetSensorInfos;
  targetSensorInfos.reserve(info.reflectanceTargets.size());
  for (const ReflectanceTargetInfo& target : info.reflectanceTargets) {
    // Stricter than for flight images: at() throws for a target image without sensor information.
    const SensorInfo& sensorInfo = info.sensorInfos.at(target.imagePath);
    // Results are stored per rig camera, so a second target would silently replace the first.
    if (!targetSensorInfos.emplace(target.rigCameraId, sensorInfo).second) {
      throw std::runtime_error("multiple reflectance targets for rig camera");
    }
  }
  computeReflectanceTargetResults(settings.weatherCondition, info.reflectanceTargets,
                                  targetSensorInfos, projection);
}

// Records the type of each rig camera in m_correctionTypes and returns the distinct types in
// ascending order; types met as 3, 1, 3 come back as 1, 3. Disabled cameras are visited as well,
// so the settings must cover every file of every capture. Captures of the same rig write the same
// entries again.
std::vector<optical::CorrectionType> RadiometryWrapper::getCorrectionTypesToUse(
    const CameraMap& cameras, const RadiometryInfo& info) {
  std::vector<CorrectionType> types;
  for (const auto& [key, camera] : cameras) {
    for (std::size_t i = 0; i < camera->filenames().size(); ++i) {
      const geocamera::RigCameraId id{camera->rigId(), i};
      const auto type = info.correctionTypes.find(id);
      if (type == info.correctionTypes.end()) {
        throw std::runtime_error("Correction type was not provided for image with " +
                                 rigCameraText(id));
      }
      m_correctionTypes[id] = type->second;
      // Checked up front, even for type None, so that the at(id) in correctImage() finds a
      // transformation for each id that has a type.
      if (m_linearTransformations.count(id) == 0) {
        throw std::runtime_error("Linear transformation was not provided for image with " +
                                 rigCameraText(id));
      }
      if (std::find(types.begin(), types.end(), type->second) == types.end()) {
        types.push_back(type->second);
        std::sort(types.begin(), types.end());
      }
    }
  }
  return types;
}

// Merges the files into one table keyed by serial number and band name. Those keys come from the
// contents of the files; the serial number passed in only goes to the log. An exception while
// reading is not caught here and ends the construction.
void RadiometryWrapper::checkThermFilesInfo(
    const std::unordered_map<std::string, std::string>& thermFiles) {
  for (const auto& [serialNumber, path] : thermFiles) {
    // a band already known keeps the parameters of the file read first
    for (auto& entry : optical::readAlderwickPlusModel(path)) {
      m_alderwickPlusModels.emplace(entry.first, std::move(entry.second));
    }
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Loaded Alderwick+ file " << path << " for serial number " << serialNumber;
  }
}

// Each type gets its model from all of its images together and from no image of another type. The
// model then serves every image of that type in correctImage().
void RadiometryWrapper::createSkyModelForCorrectionTypes(
    WeatherCondition weather, const ImagesByType& imagesByType, const CameraMap& cameras,
    const coordinates::ProjectedCoordinates& projection) {
  m_skyModels.reserve(m_correctionTypes.size());
  // Holds projection by reference, so a copy of this function must not be called after projection
  // is gone.
  const optical::CoordinateSystemFunction frameAt =
      [&projection](const velmora::radiometry::Location& location) {
        return toCoordinateSystemInfo(location, projection);
      };
  for (const auto& [type, images] : imagesByType) {
    // One flag picks both the fraction and the model type, because the two belong together: sunny
    // weather with an angle corrected type gives a computed fraction and LinearClearSky, anything
    // else 0.1 and DirectMeasurement.
    const bool clearSky = usesClearSkyModel(weather, type);
    const double fraction = clearSky ? computeClearSkyDirectSunlightFraction(
                                           images.sensorInfos, images.photogrammetryInfos)
                                     : kOvercastDirectSunlightFraction;
    optical::SkyModelCreationResult result = optical::createSkyModel(
        images.sensorInfos, images.photogrammetryInfos, frameAt, fraction, type,
        clearSky ? optical::SkyModelType::LinearClearSky
                 : optical::SkyModelType::DirectMeasurement);
    QUARN_LOG(log::LogLevel::INFO)
        << "Creating sky model " << (clearSky ? "Clear sky" : "Measurements")
        << " for correction type " << optical::toString(type);
    for (const optical::SkyModelWarningEntry& warning : result.warnings) {
      // Counts within the lists of this type, not within the camera map: with cameraKeys 7, 7, 9 a
      // warning at index 2 disables camera 9. An index outside the lists makes at() throw.
      const auto position = static_cast<std::size_t>(warning.index);
      const unsigned long key = images.cameraKeys.at(position);
      QUARN_LOG(log::LogLevel::WARNING)
          << "Discarding geocamera with index " << key
          << " during sky model creation. Warning: " << optical::toString(warning.type);
      discard(key, *cameras.at(key));
    }
    m_skyModels[type] = std::move(result.skyModel);
  }
}

// Leaves two traces: the disabled flag on the camera object, which is shared with the caller, and
// the key, from which the report takes its number of discarded images.
void RadiometryWrapper::discard(unsigned long key, geocamera::GeolocatedCamera& camera) {
  camera.setDisabled();
  m_discardedCaptures.insert(key);
}

// Compares images of panels with known reflectance to what the camera recorded, and keeps the
// resulting sensitivities per rig camera for correctImage(). A failure throws and so ends the
// construction, rather than letting the rig camera go on without its calibration.
void RadiometryWrapper::computeReflectanceTargetResults(
    WeatherCondition weather, const std::vector<ReflectanceTargetInfo>& targets,
    const TargetSensorInfos& sensorInfos, const coordinates::ProjectedCoordinates& projection) {
  if (targets.empty()) {
    QUARN_LOG(log::LogLevel::NOTICE) << "No reflectance targets";
    return;
  }
  const velmora::ioimage::readers::ImageReader reader =
      velmora::ioimage::readers::defaultImageReader();
  for (const ReflectanceTargetInfo& target : targets) {
    const velmora::ioimage::LinearTransformation& normalization =
        m_linearTransformations.at(target.rigCameraId);
    // The panel goes through the same linear transformation as the flight images of its rig
    // camera. Sensitivities derived on another scale would not fit them.
    const optical::BandImages bands = velmora::ioimage::converters::toNormalized(
        reader.read({target.imagePath}, velmora::ioimage::DriverFeatures::None), normalization);

    optical::ReflectanceTarget panel;
    panel.reflectArea = target.reflectArea;
    panel.reflectanceFactors = target.nominalReflectance;
    panel.cameraOrientation = target.cameraOrientation;

    const SensorInfo& sensorInfo = sensorInfos.at(target.rigCameraId);
    // There is no fallback position: value() throws when the sensor information holds no location.
    const velmora::radiometry::Location location = sensorInfo.location.value();
    optical::Inputs inputs;
    inputs.sensorInfo = sensorInfo;
    inputs.location = location;
    inputs.alderwickPlusModel = getAlderwickPlusModelParameters(sensorInfo);
    inputs.normalization = normalization;

    // Contains only rig cameras met in the captures, so a target for any other one makes at()
    // throw.
    const CorrectionType type = m_correctionTypes.at(target.rigCameraId);
    const optical::UserSettings userSettings{type};
    double fraction = kOvercastDirectSunlightFraction;
    if (usesClearSkyModel(weather, type)) {
      // An identity orientation at the panel's own location takes the place of an estimated pose,
      // and the fraction comes from this one image instead of the whole flight.
      PhotogrammetryInfo pose;
      pose.orientation = Eigen::Quaterniond::Identity();
      pose.location = location;
      fraction = computeClearSkyDirectSunlightFraction({sensorInfo}, {pose});
    }
    const velmora::radiometry::CoordinateSystemInfo frame =
        toCoordinateSystemInfo(location, projection);

    std::vector<double> sensitivities;
    // Caught only to add the image path to the message; exceptions of other types pass through
    // unchanged.
    try {
      sensitivities = optical::computeReflectanceTargetResults(panel, inputs, frame, fraction,
                                                               userSettings, bands, {0, 0})
                          .sensitivities;
    } catch (const velmora::radiometry::Error& error) {
      throw std::runtime_error("Evaluating reflectance target image " + target.imagePath + ": " +
                               error.what());
    }
    // a NaN or infinite sensitivity would turn every image of the rig camera into NaN
    if (std::any_of(sensitivities.begin(), sensitivities.end(),
                    [](double s) { return !(s > 0.0) || !std::isfinite(s); })) {
      // Reached for zero, negative, infinite and NaN values. The test is written as !(s > 0.0)
      // because each comparison with NaN is false, so s <= 0.0 would let NaN through that half.
      throw std::runtime_error("Invalid sensitivity obtained for reflectance target " +
                               target.imagePath);
    }
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Using reflectance target " << target.imagePath << " of type " << target.targetType
        << " for " << target.rigCameraId.rigId << "," << target.rigCameraId.cameraIndex
        << ": Reflect area " << pointsText(target.reflectArea) << " nominal reflectance "
        << listText(target.nominalReflectance) << ", sensitivity " << listText(sensitivities);
    // Moved last, since the log line above still reads the values.
    m_reflectanceTargetResults[target.rigCameraId] = std::move(sensitivities);
  }
}

// Gives a snapshot. The counter of corrected images grows while images are processed, so the final
// numbers are there only once the last correctImage() call has returned.
RadiometryReport RadiometryWrapper::getRadiometryReport() const {
  RadiometryReport report;
  report.numberOfCorrectedImages = m_numberOfCorrectedImages.load();
  // Counts the recorded capture keys, not single image files.
  report.numberOfDiscardedImages = m_discardedCaptures.size();
  // Stays false after a successful set-up until an image has actually been corrected; images of
  // type None do not count.
  report.radiometricCorrectionApplied = report.numberOfCorrectedImages != 0;
  report.reflectanceTargetsUsed = !m_reflectanceTargetResults.empty();
  for (const auto& [id, type] : m_correctionTypes) {
    report.correctionTypes.emplace(id, optical::toString(type));
  }
  return report;
}

// Null is an ordinary answer here: the camera has another model, another version, or no entry in
// the thermal files. A non-null pointer refers into m_alderwickPlusModels and stays valid while
// that table keeps the entry.
const optical::AlderwickPlusCameraModel* RadiometryWrapper::getAlderwickPlusModelParameters(
    const SensorInfo& sensorInfo) const {
  constexpr std::int32_t kAlderwickPlus = 2;
  const optical::AlderwickCameraModel* model = alderwickModel(sensorInfo);
  if (model == nullptr || model->version != kAlderwickPlus) return nullptr;
  const std::vector<std::string>& bandNames = sensorInfo.camera.bandNames;
  // Only the first band name takes part in the key, even when the image has several.
  const auto parameters = m_alderwickPlusModels.find(
      {sensorInfo.camera.serialNumber, bandNames.empty() ? std::string() : bandNames.front()});
  return parameters == m_alderwickPlusModels.end() ? nullptr : &parameters->second;
}

// Position i links a path, its image and its camera index. Too few images make at() throw, and
// images beyond the last path stay as they are. When one image throws, those before it have
// already been changed.
void RadiometryWrapper::correctCapture(std::uint64_t rigId, const std::vector<std::string>& paths,
                                       CaptureBandImages& images) const {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    correctImage({rigId, i}, paths[i], images.at(i));
  }
}

// Must run once per image, because the layers are normalized and corrected in place and a second
// call would do both again. The tables are only read here; the one member that changes is the
// atomic counter.
void RadiometryWrapper::correctImage(const geocamera::RigCameraId& id, const std::string& path,
                                     optical::BandImages& layers) const {
  const CorrectionType type = m_correctionTypes.at(id);
  // The layers stay exactly as they came, not even normalized.
  if (type == kNone) return;
  const auto pose = m_photogrammetryInfos.find(path);
  const auto sensorInfo = m_sensorInfos.find(path);
  // An entry is absent when the capture was already disabled at set-up or the path had no sensor
  // information.
  if (pose == m_photogrammetryInfos.end() || sensorInfo == m_sensorInfos.end()) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Cannot radiometrically correct " << path << ": Missing information";
    throw std::runtime_error("Radiometric correction failed");
  }

  optical::Inputs inputs;
  inputs.sensorInfo = sensorInfo->second;
  inputs.location = pose->second.location;
  inputs.alderwickPlusModel = getAlderwickPlusModelParameters(sensorInfo->second);
  const auto skyModel = m_skyModels.find(type);
  // Borrowed from m_skyModels, which keeps the ownership. Null when no image of this type had
  // complete information.
  inputs.skyModel = skyModel == m_skyModels.end() ? nullptr : skyModel->second.get();
  inputs.normalization = m_linearTransformations.at(id);
  const auto target = m_reflectanceTargetResults.find(id);
  if (target != m_reflectanceTargetResults.end()) {
    inputs.reflectanceTargetResult.sensitivities = target->second;
  }

  // Has to precede the correction: the panel sensitivities were derived from normalized values, so
  // the layers must be on that scale too.
  applyNormalization(inputs.normalization, layers);
  optical::correct(inputs, optical::UserSettings{type}, layers, {0, 0});
  // Reached only when correct() did not throw, so failed images are not counted.
  ++m_numberOfCorrectedImages;
  QUARN_LOG(log::LogLevel::DEBUG) << describeCorrection(path, type, inputs);
}

// Looks up the actual pixel type of each image and casts its layers to float without scaling: an
// integer 1000 becomes 1000.0, and normalization is left to correctImage(). The result keeps the
// order of the input, which correctCapture() needs. Each pointer is dereferenced, so none may be
// null.
CaptureBandImages toFMatrices(const std::vector<std::unique_ptr<image::ImageBase>>& images) {
  CaptureBandImages result;
  result.reserve(images.size());
  for (const auto& image : images) {
    result.push_back(image::visitImage(*image, optical::BandImages{}, [](const auto& typed) {
      optical::BandImages layers;
      layers.reserve(typed.layers.size());
      for (const auto& layer : typed.layers) layers.emplace_back(layer.data.template cast<float>());
      return layers;
    }));
  }
  return result;
}

// Produces float images whatever the pixel type was before toFMatrices(). The dimensions are taken
// from the first layer, so the layers of one image are expected to have the same size.
std::vector<std::unique_ptr<image::ImageBase>> fromFMatrices(const CaptureBandImages& images) {
  std::vector<std::unique_ptr<image::ImageBase>> result;
  result.reserve(images.size());
  for (const optical::BandImages& layers : images) {
    auto floatImage = std::make_unique<image::Image<float>>();
    // An image without layers still yields an entry, left unallocated, so that the positions match
    // the input.
    if (!layers.empty()) {
      floatImage->allocate(layers.size(), static_cast<long>(layers.front().rows()),
                           static_cast<long>(layers.front().cols()), false);
      for (std::size_t i = 0; i < layers.size(); ++i) {
        // The matrices carry no band information, so a default band is set; a caller that needs
        // the original bands has to copy them over.
        floatImage->layers[i].band = image::Band{};
        floatImage->layers[i].data = layers[i].array();
      }
    }
    result.push_back(std::move(floatImage));
  }
  return result;
}

}  // namespace quarn::stitching
