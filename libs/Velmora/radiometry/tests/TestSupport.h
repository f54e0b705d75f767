#pragma once

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"

namespace velmora::radiometry::optical::testing {

// Offers every data source to the corrector, as the chain does.
inline void offer(corrector::ICorrector& corrector, const datasource::DataSources& sources) {
  for (const auto& source : sources) source->accept(corrector);
}

// A corrector that owns the data sources it was offered, since it points into them.
template <typename Corrector>
class Prepared : public Corrector {
 public:
  explicit Prepared(datasource::DataSources sources) : m_sources(std::move(sources)) {
    offer(*this, m_sources);
  }
  void offerMore(const datasource::DataSources& sources) {
    offer(*this, sources);
    m_sources.insert(m_sources.end(), sources.begin(), sources.end());
  }

 private:
  datasource::DataSources m_sources;
};

inline std::shared_ptr<const datasource::IDataSource> settingsSource(CorrectionType type) {
  return std::make_shared<datasource::UserSettings>(UserSettings{type});
}

inline std::shared_ptr<const datasource::IDataSource> normalizationSource(double scale,
                                                                          double offset) {
  return std::make_shared<datasource::ImageNormalization>(
      velmora::ioimage::LinearTransformation{scale, offset});
}

inline std::shared_ptr<const datasource::IDataSource> sensorSource(const Camera& camera) {
  SensorInfo info;
  info.camera = camera;
  return std::make_shared<datasource::Sensor>(info);
}

inline BandImage filled(long rows, long cols, float value) {
  return BandImage::Constant(rows, cols, value);
}

// A camera of `channels` bands of rows x cols pixels, 16-bit.
inline Camera makeCamera(long channels, long rows = 4, long cols = 5) {
  Camera camera;
  camera.width = cols;
  camera.height = rows;
  camera.channelCount = channels;
  camera.pixelType = 2;
  camera.exposureTime = 0.01f;
  camera.iso = 100;
  return camera;
}

}  // namespace velmora::radiometry::optical::testing
