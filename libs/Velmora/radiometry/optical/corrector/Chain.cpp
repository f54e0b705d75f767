/*
 * Builds the ordered list of correctors for a sensor and runs it over the band images. Each
 * corrector rewrites the images in place, so the next one works on its output and the order in
 * create is part of the result. The camera model selects only the optical-camera step; the others
 * are added regardless and drop out through isApplicable.
 */
#include "Velmora/radiometry/optical/corrector/Chain.h"

#include "Velmora/radiometry/optical/corrector/BadExposureMasking.h"
#include "Velmora/radiometry/optical/corrector/BadPixelMasking.h"
#include "Velmora/radiometry/optical/corrector/BasicOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/ColorMatrix.h"
#include "Velmora/radiometry/optical/corrector/DarkCurrent.h"
#include "Velmora/radiometry/optical/corrector/GammaRelinearization.h"
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickPlusOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickV1OpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/MicaSenseRedEdgeOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/ReflectanceTarget.h"
#include "Velmora/radiometry/optical/corrector/SkyModel.h"
#include "Velmora/radiometry/optical/corrector/Vignetting.h"

namespace velmora::radiometry::optical::corrector {

Chain create(const SensorInfo& info) {
  Chain chain;
  chain.push_back(std::make_unique<GammaRelinearization>());
  chain.push_back(std::make_unique<BadPixelMasking>());
  // Stays after the gamma step, whose output units its limits use, and before DarkCurrent, which
  // subtracts the dark level that those limits include.
  chain.push_back(std::make_unique<BadExposureMasking>());
  chain.push_back(std::make_unique<DarkCurrent>());
  chain.push_back(std::make_unique<Vignetting>());
  chain.push_back(std::make_unique<ColorMatrix>());
  const CameraModel& model = info.camera.cameraModel;
  // Both Alderwick correctors are added; the Plus one applies only once a data source has supplied
  // its CMOS parameters.
  if (std::holds_alternative<AlderwickCameraModel>(model)) {
    chain.push_back(std::make_unique<KestraneAlderwickV1OpticalCamera>());
    chain.push_back(std::make_unique<KestraneAlderwickPlusOpticalCamera>());
  } else if (std::holds_alternative<MicaSense3kModel>(model)) {
    chain.push_back(std::make_unique<MicaSenseRedEdgeOpticalCamera>());
  } else {
    chain.push_back(std::make_unique<BasicOpticalCamera>());
  }
  chain.push_back(std::make_unique<SkyModel>());
  chain.push_back(std::make_unique<ReflectanceTarget>());
  return chain;
}

void apply(const Chain& correctors, const datasource::DataSources& dataSources, BandImages& images,
           const Eigen::Vector2i& offset) {
  for (const auto& corrector : correctors) {
    // All sources are offered before isApplicable is asked, because its answer depends on them;
    // the correction type, for one, is None until the user settings arrive.
    for (const auto& source : dataSources) source->accept(*corrector);
    if (corrector->isApplicable()) corrector->apply(images, offset);
  }
}

}  // namespace velmora::radiometry::optical::corrector
