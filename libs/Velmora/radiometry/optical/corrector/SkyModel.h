#pragma once

#include <cstdint>
#include <vector>

#include "Velmora/radiometry/optical/ISkyModel.h"
#include "Velmora/radiometry/optical/corrector/ICorrector.h"

namespace velmora::radiometry::optical::corrector {

// Divides by the sky's downwelling irradiance, horizontal or onto the surface normals.
// Lets the sky model's errors pass; throws InvalidData when the normals do not have the
// images' size.
class SkyModel : public CorrectorBase {
 public:
  using CorrectorBase::useData;
  void useData(const datasource::SkyModel& model) override;
  void useData(const datasource::SurfaceNormals& normals) override;
  void useData(const datasource::Sensor& sensor) override;
  void useData(const datasource::Location& location) override;
  bool isApplicable() const override;
  void apply(BandImages& images, const Eigen::Vector2i& offset) const override;

 private:
  const ISkyModel* m_skyModel = nullptr;
  const SurfaceNormalMap* m_normals = nullptr;
  std::int64_t m_captureTime = 0;
  std::vector<Band> m_bands;
  Location m_location;
};

}  // namespace velmora::radiometry::optical::corrector
