#pragma once

#include <memory>
#include <vector>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"

namespace velmora::radiometry::optical::corrector {

using Chain = std::vector<std::unique_ptr<ICorrector>>;

// The correctors a sensor gets, in the order they run; only the camera model is looked at.
Chain create(const SensorInfo& info);

// Offers every data source to each corrector in turn and applies the applicable ones.
// Lets every error pass: the images then hold what the correctors before the failing
// one (and the failing one, partly) wrote.
void apply(const Chain& correctors, const datasource::DataSources& dataSources, BandImages& images,
           const Eigen::Vector2i& offset);

}  // namespace velmora::radiometry::optical::corrector
