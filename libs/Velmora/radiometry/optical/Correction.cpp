#include "Velmora/radiometry/optical/Correction.h"

#include "Velmora/radiometry/optical/corrector/Chain.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/sys/GlobalStateLifetimeManager.h"

namespace velmora::radiometry::optical {
namespace {

velmora::sys::GlobalStateLifetimeManager& lifetimeManager() {
  // Nothing of the correction itself is process-wide; the manager keeps the count so that
  // state added later (the sun position's tables) starts and stops once.
  static velmora::sys::GlobalStateLifetimeManager manager({}, {});
  return manager;
}

}  // namespace

void correct(const Inputs& inputs, const UserSettings& settings, BandImages& images,
             const Eigen::Vector2i& offset) {
  settings.check();
  if (settings.correctionType == CorrectionType::None) return;
  const datasource::DataSources dataSources = datasource::create(inputs, settings);
  // Declared after the data sources so that the correctors, which point into them, go first.
  const corrector::Chain chain = corrector::create(inputs.sensorInfo);
  corrector::apply(chain, dataSources, images, offset);
}

void init() { lifetimeManager().init(); }

void finalize() { lifetimeManager().finalize(); }

}  // namespace velmora::radiometry::optical
