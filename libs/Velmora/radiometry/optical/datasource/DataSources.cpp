/*
 * Wraps the inputs of a correction as data sources and builds the list that correctors are fed
 * from. create decides which sources exist; each one then hands itself to a corrector through
 * accept, which selects the matching useData overload. Some sources copy or compute their data at
 * construction, while the CMOS, sky model and surface normals sources only point at what the
 * inputs refer to. Those objects must therefore outlive the list and the correctors that took
 * pointers from it.
 */
#include "Velmora/radiometry/optical/datasource/DataSources.h"

#include <utility>

#include "Velmora/radiometry/optical/corrector/ICorrector.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::datasource {

DarkCurrentModel::DarkCurrentModel(const IDarkCurrentModel& model) : m_maps(model.map()) {}

// The overload is chosen by the static type of *this, so each source class needs its own copy of
// this line; in a shared base class it would no longer name the concrete type.
void DarkCurrentModel::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

ImageNormalization::ImageNormalization(const velmora::ioimage::LinearTransformation& both)
    : ImageNormalization(both, both) {}

ImageNormalization::ImageNormalization(const velmora::ioimage::LinearTransformation& first,
                                       const velmora::ioimage::LinearTransformation& second)
    : m_first(first), m_second(second) {}

void ImageNormalization::accept(corrector::ICorrector& corrector) const {
  corrector.useData(*this);
}

Location::Location(const velmora::radiometry::Location& location) : m_location(location) {}

void Location::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

KestraneAlderwickPlusCMOS::KestraneAlderwickPlusCMOS(const alderwick::CMOSParameters& parameters)
    : m_parameters(&parameters) {}

void KestraneAlderwickPlusCMOS::accept(corrector::ICorrector& corrector) const {
  corrector.useData(*this);
}

ReflectanceTarget::ReflectanceTarget(const ReflectanceTargetResult& result) {
  m_inverseSensitivities.reserve(result.sensitivities.size());
  for (double sensitivity : result.sensitivities) {
    // The division is done in double and only the result is narrowed; a sensitivity of 0.25 is
    // stored as 4.
    m_inverseSensitivities.push_back(static_cast<float>(1.0 / sensitivity));
  }
}

void ReflectanceTarget::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

Sensor::Sensor(SensorInfo info) : m_info(std::move(info)) {}

void Sensor::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

SkyModel::SkyModel(const ISkyModel& model) : m_model(&model) {}

void SkyModel::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

SurfaceNormals::SurfaceNormals(const SurfaceNormalMap& normals) : m_normals(&normals) {}

void SurfaceNormals::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

UserSettings::UserSettings(optical::UserSettings settings) : m_settings(settings) {}

void UserSettings::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

VignettingModel::VignettingModel(const IVignettingModel& model) : m_inverseMap(model.map()) {
  // Inverted in place, so that the map and its inverse never exist side by side.
  m_inverseMap.array() = m_inverseMap.array().inverse();
}

void VignettingModel::accept(corrector::ICorrector& corrector) const { corrector.useData(*this); }

DataSources create(const Inputs& inputs, const optical::UserSettings& settings) {
  const Camera& camera = inputs.sensorInfo.camera;
  DataSources sources;
  // Only gamma-transformed images with a non-identity normalization need two different
  // transformations: correctors read the camera's original one as first, and the loaded one stays
  // available as second. In the other cases both are the same.
  if (!inputs.normalization.isIdentity() && isGammaTransformationApplied(camera)) {
    sources.push_back(std::make_shared<ImageNormalization>(
        originalImageNormalizationTransformation(camera), inputs.normalization));
  } else {
    sources.push_back(std::make_shared<ImageNormalization>(inputs.normalization));
  }
  sources.push_back(std::make_shared<Sensor>(inputs.sensorInfo));
  sources.push_back(std::make_shared<UserSettings>(settings));
  if (inputs.alderwickPlusModel) {
    // Offered even when the parameters are not usable; the corrector that receives them makes that
    // test.
    sources.push_back(std::make_shared<KestraneAlderwickPlusCMOS>(inputs.alderwickPlusModel->cmos));
  }
  // An Alderwick+ model brings its own dark current, so it is enough even when the camera lists no
  // patterns. The model object is a temporary that lives until the end of the statement, which
  // suffices because DarkCurrentModel takes the maps in its constructor.
  if (!camera.darkCurrent.empty() || inputs.alderwickPlusModel) {
    sources.push_back(std::make_shared<DarkCurrentModel>(
        *createDarkCurrentModel(camera, inputs.alderwickPlusModel)));
  }
  // A null result means there is no vignetting to correct, and the source is left out.
  if (const auto vignetting = createVignettingModel(camera, inputs.alderwickPlusModel)) {
    sources.push_back(std::make_shared<VignettingModel>(*vignetting));
  }
  if (inputs.skyModel) sources.push_back(std::make_shared<SkyModel>(*inputs.skyModel));
  if (inputs.surfaceNormals) {
    sources.push_back(std::make_shared<SurfaceNormals>(*inputs.surfaceNormals));
  }
  sources.push_back(std::make_shared<Location>(inputs.location));
  // Without target sensitivities no source is added, so the reflectance target corrector keeps its
  // null pointer and is not applicable.
  if (!inputs.reflectanceTargetResult.sensitivities.empty()) {
    sources.push_back(std::make_shared<ReflectanceTarget>(inputs.reflectanceTargetResult));
  }
  return sources;
}

}  // namespace velmora::radiometry::optical::datasource
